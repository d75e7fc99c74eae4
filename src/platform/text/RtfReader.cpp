// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/RtfReader.h"

#include "platform/desktop/ReadFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/ListNumbering.h"
#include "platform/text/WholeCharacters.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QRect>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Twips (1/1440 inch) to document pixels at 96 dpi.
constexpr double TwipsPerPixel = 15.0;
constexpr qsizetype MaxTabStops = 64; // per paragraph; more are ignored
// Indents and spacing beyond 22 inches are taken as 22 inches.
constexpr int MaxTwips = 31680;
// Word's own limit on the columns of a table row.
constexpr int MaxColumns = 63;
// Control words longer than this are not RTF; the rest of the letters are read and dropped.
constexpr int MaxKeywordLength = 32;
// The narrow width, in pixels, at which the height of a document to be shown is estimated.
constexpr double WrapWidth = 600;
// Items of one list in one QTextList at the most (see Parser::applyList).
constexpr int ListPartItems = 500;
// Cell edges of the rows of one table this close together, in twips, are one edge of its grid.
constexpr int EdgeTolerance = 15;
// Bound on a cell edge or a shape's place, in twips (22 inches, ten times over).
constexpr int MaxCellTwips = 22 * 1440 * 10;

using LeftOut = RtfReader::LeftOut;

// Names pictures uniquely across documents, so that inserting one document into another never
// lets two pictures share a resource name.
std::atomic<quint64> s_pictureCounter{0};

enum class Destination {
    Text,
    Skip,
    FontTable,
    ColorTable,
    ListTable,
    ListOverrideTable,
    Picture,
    LegacyList,
    LevelText,
    ShapeInstance, // a shape's properties: its place, and the text box or picture it holds
};

enum class Alignment { None, Left, Center, Right, Justify };

// The associated properties (\ab, \ai, \af, \afs) of right-to-left or East Asian text; -1 and 0 for
// one that was not given, so the run's own property holds.
struct AssociatedState {
    int bold = -1;
    int italic = -1;
    int font = -1;
    int halfPoints = 0;

    bool operator==(const AssociatedState&) const = default;
};

enum class Script { None, RightToLeft, DoubleByte };

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false; // \v
    bool deleted = false; // a tracked deletion
    int vertical = 0; // 0 normal, 1 subscript, 2 superscript
    int font = -1; // -1: the default font
    int halfPoints = 24;
    int foreground = 0; // colour table index; 0 is the automatic colour
    int background = 0;
    bool rightToLeft = false; // \rtlch, until \ltrch
    bool doubleByte = false; // \dbch, until \loch or \hich
    Script associatedTarget = Script::None; // what the last of those words makes \ab ... \afs set
    AssociatedState rightToLeftAssociated;
    AssociatedState doubleByteAssociated;

    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Alignment alignment = Alignment::None;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    QList<int> tabStops; // \tx positions in twips
    bool inTable = false;
    int listOverride = 0; // \ls; 0 for none
    int listLevel = 0;
    int legacyKind = 0; // \pn lists: 0 none, else the number format (see legacyStyle)
    int legacyLevel = 0;

    bool operator==(const ParaState&) const = default;
};

struct GroupState {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
    // The group began a field, a footnote or text box (a story), or a shape; its end ends them.
    bool ownsField = false;
    bool ownsStory = false;
    bool ownsShape = false;
};

struct Run {
    QString text;
    QTextCharFormat format;
    bool picture = false;
};

struct Story;

struct Paragraph {
    std::vector<Run> runs;
    QTextBlockFormat blockFormat;
    QTextCharFormat blockCharFormat;
    ParaState para;
    std::vector<Story> boxes; // text boxes anchored in the paragraph, shown before it
    bool listText = false; // it had its own list text (\listtext, \pntext)

    bool isEmpty() const { return runs.empty() && boxes.empty(); }
};

// A footnote's or a text box's paragraphs.
struct Story {
    bool box = false;
    int number = 0; // a footnote's
    bool endnote = false;
    QRect place; // a text box's, in twips: left, top, width, height
    std::vector<Paragraph> paragraphs;
};

using TableCell = std::vector<Paragraph>;

// A cell as its row defines it: its right edge and whether it is merged with its neighbours,
// across (\clmgf, \clmrg) or down (\clvmgf, \clvmrg): 0 not, 1 the first cell, 2 one merged into it.
struct CellDefinition {
    int right = 0;
    quint8 across = 0;
    quint8 down = 0;
};

struct TableRow {
    std::vector<TableCell> cells;
    std::vector<CellDefinition> definitions;
    int left = 0; // \trleft
};

// A cell of the table as it goes into the document.
struct PlacedCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    quint8 down = 0; // as CellDefinition::down
    TableCell content;
};

struct FontEntry {
    QString name;
};

struct ListLevel {
    int numberFormat = 0; // \levelnfc
    int start = 1; // \levelstartat
    QString text; // \leveltext, numbers as U+0000 ... U+0008
    bool hasText = false;
};

struct ListDefinition {
    int id = 0;
    std::vector<ListLevel> levels;
};

// What a shape holds, while its group is read.
struct ShapeState {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool picture = false;
    bool hasText = false;
    Story box;
};

bool hasContent(const TableCell& cell)
{
    return std::any_of(cell.begin(), cell.end(), [](const Paragraph& p) { return !p.isEmpty(); });
}

// Characters that a double-byte font shows: CJK ideographs, kana, hangul and their punctuation.
bool isWide(char16_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xA960 && c <= 0xA97F)
        || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xD840 && c <= 0xD8BF) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

enum class Keyword {
    Unknown,
    SkipDestination,
    FontTable,
    ColorTable,
    ListTable,
    ListOverrideTable,
    Picture,
    LegacyList,
    ShapePicture,
    Bin,
    Par,
    Line,
    Tab,
    Cell,
    NestCell,
    Row,
    Unicode,
    UnicodeSkip,
    Symbol,
    AnsiCodePage,
    DefaultFont,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Sub,
    Super,
    NoSuperSub,
    Font,
    FontSize,
    Foreground,
    Background,
    Pard,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    TabStop,
    SpaceBefore,
    SpaceAfter,
    InTable,
    ListOverride,
    ListLevel,
    RowDefaults,
    CellRight,
    Red,
    Green,
    Blue,
    List,
    ListId,
    ListLevelDefinition,
    LevelFormat,
    LegacyBullet,
    LegacyDecimal,
    LegacyLowerLetter,
    LegacyUpperLetter,
    LegacyLowerRoman,
    LegacyUpperRoman,
    LegacyLevel,
    PngBlip,
    JpegBlip,
    PicWidth,
    PicHeight,
    PicGoalWidth,
    PicGoalHeight,
    PicScaleX,
    PicScaleY,
    OtherPicture,
    Break,
    ListText,
    HeaderFooter,
    ObjectData,
    Annotation,
    Drawing,
    Footnote,
    NoteNumber,
    Endnote,
    Shape,
    ShapeInstance,
    ShapeText,
    ShapeResult,
    ShapeGroup,
    ShapeLeft,
    ShapeTop,
    ShapeRight,
    ShapeBottom,
    Field,
    FieldResult,
    Hidden,
    Deleted,
    RightToLeft,
    LeftToRight,
    LowAnsi,
    HighAnsi,
    DoubleByte,
    AssociatedBold,
    AssociatedItalic,
    AssociatedFont,
    AssociatedFontSize,
    MergeFirst,
    Merged,
    MergeDownFirst,
    MergedDown,
    RowLeft,
    LevelStart,
    LevelTextDestination,
};

struct KeywordInfo {
    Keyword keyword = Keyword::Unknown;
    char16_t symbol = 0; // for Keyword::Symbol
};

const std::unordered_map<std::string_view, KeywordInfo>& keywordTable()
{
    static const std::unordered_map<std::string_view, KeywordInfo> table = [] {
        std::unordered_map<std::string_view, KeywordInfo> t;
        for (const char* name : {"stylesheet", "info", "nonshppict", "fldinst", "author", "operator", "title",
                 "subject", "keywords", "comment", "doccomm", "creatim", "revtim", "printim", "buptim", "private", "xe",
                 "tc", "rxe", "txe", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "ftncn", "aftncn", "nonesttables",
                 "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "rsidtbl", "generator",
                 "filetbl", "revtbl", "mmathPr", "template", "userprops", "docvar", "bkmkstart", "bkmkend"})
            t[name] = {Keyword::SkipDestination};
        const std::pair<const char*, Keyword> plain[] = {{"fonttbl", Keyword::FontTable},
            {"colortbl", Keyword::ColorTable}, {"listtable", Keyword::ListTable},
            {"listoverridetable", Keyword::ListOverrideTable}, {"pict", Keyword::Picture}, {"pn", Keyword::LegacyList},
            {"shppict", Keyword::ShapePicture}, {"bin", Keyword::Bin}, {"par", Keyword::Par}, {"sect", Keyword::Break},
            {"page", Keyword::Break}, {"line", Keyword::Line}, {"tab", Keyword::Tab}, {"cell", Keyword::Cell},
            {"nestcell", Keyword::NestCell}, {"row", Keyword::Row}, {"u", Keyword::Unicode},
            {"uc", Keyword::UnicodeSkip}, {"ansicpg", Keyword::AnsiCodePage}, {"deff", Keyword::DefaultFont},
            {"plain", Keyword::Plain}, {"b", Keyword::Bold}, {"i", Keyword::Italic}, {"ul", Keyword::Underline},
            {"uld", Keyword::Underline}, {"uldb", Keyword::Underline}, {"ulw", Keyword::Underline},
            {"uldash", Keyword::Underline}, {"ulth", Keyword::Underline}, {"ulwave", Keyword::Underline},
            {"ulnone", Keyword::UnderlineNone}, {"strike", Keyword::Strike}, {"striked", Keyword::Strike},
            {"sub", Keyword::Sub}, {"super", Keyword::Super}, {"nosupersub", Keyword::NoSuperSub}, {"f", Keyword::Font},
            {"fs", Keyword::FontSize}, {"cf", Keyword::Foreground}, {"highlight", Keyword::Background},
            {"cb", Keyword::Background}, {"chcbpat", Keyword::Background}, {"pard", Keyword::Pard},
            {"ql", Keyword::AlignLeft}, {"qc", Keyword::AlignCenter}, {"qr", Keyword::AlignRight},
            {"qj", Keyword::AlignJustify}, {"li", Keyword::LeftIndent}, {"ri", Keyword::RightIndent},
            {"fi", Keyword::FirstIndent}, {"tx", Keyword::TabStop}, {"sb", Keyword::SpaceBefore},
            {"sa", Keyword::SpaceAfter}, {"intbl", Keyword::InTable}, {"ls", Keyword::ListOverride},
            {"ilvl", Keyword::ListLevel}, {"trowd", Keyword::RowDefaults}, {"cellx", Keyword::CellRight},
            {"red", Keyword::Red}, {"green", Keyword::Green}, {"blue", Keyword::Blue}, {"list", Keyword::List},
            {"listid", Keyword::ListId}, {"listlevel", Keyword::ListLevelDefinition},
            {"levelnfc", Keyword::LevelFormat}, {"levelnfcn", Keyword::LevelFormat},
            {"pnlvlblt", Keyword::LegacyBullet}, {"pndec", Keyword::LegacyDecimal},
            {"pnlcltr", Keyword::LegacyLowerLetter}, {"pnucltr", Keyword::LegacyUpperLetter},
            {"pnlcrm", Keyword::LegacyLowerRoman}, {"pnucrm", Keyword::LegacyUpperRoman},
            {"pnlvl", Keyword::LegacyLevel}, {"pngblip", Keyword::PngBlip}, {"jpegblip", Keyword::JpegBlip},
            {"picw", Keyword::PicWidth}, {"pich", Keyword::PicHeight}, {"picwgoal", Keyword::PicGoalWidth},
            {"pichgoal", Keyword::PicGoalHeight}, {"picscalex", Keyword::PicScaleX}, {"picscaley", Keyword::PicScaleY},
            {"wmetafile", Keyword::OtherPicture}, {"emfblip", Keyword::OtherPicture},
            {"macpict", Keyword::OtherPicture}, {"pmmetafile", Keyword::OtherPicture},
            {"dibitmap", Keyword::OtherPicture}, {"wbitmap", Keyword::OtherPicture}, {"listtext", Keyword::ListText},
            {"pntext", Keyword::ListText}, {"header", Keyword::HeaderFooter}, {"headerl", Keyword::HeaderFooter},
            {"headerr", Keyword::HeaderFooter}, {"headerf", Keyword::HeaderFooter}, {"footer", Keyword::HeaderFooter},
            {"footerl", Keyword::HeaderFooter}, {"footerr", Keyword::HeaderFooter}, {"footerf", Keyword::HeaderFooter},
            {"objdata", Keyword::ObjectData}, {"annotation", Keyword::Annotation}, {"do", Keyword::Drawing},
            {"footnote", Keyword::Footnote}, {"chftn", Keyword::NoteNumber}, {"ftnalt", Keyword::Endnote},
            {"shp", Keyword::Shape}, {"shpinst", Keyword::ShapeInstance}, {"shptxt", Keyword::ShapeText},
            {"shprslt", Keyword::ShapeResult}, {"shpgrp", Keyword::ShapeGroup}, {"shpleft", Keyword::ShapeLeft},
            {"shptop", Keyword::ShapeTop}, {"shpright", Keyword::ShapeRight}, {"shpbottom", Keyword::ShapeBottom},
            {"field", Keyword::Field}, {"fldrslt", Keyword::FieldResult}, {"v", Keyword::Hidden},
            {"deleted", Keyword::Deleted}, {"rtlch", Keyword::RightToLeft}, {"ltrch", Keyword::LeftToRight},
            {"loch", Keyword::LowAnsi}, {"hich", Keyword::HighAnsi}, {"dbch", Keyword::DoubleByte},
            {"ab", Keyword::AssociatedBold}, {"ai", Keyword::AssociatedItalic}, {"af", Keyword::AssociatedFont},
            {"afs", Keyword::AssociatedFontSize}, {"clmgf", Keyword::MergeFirst}, {"clmrg", Keyword::Merged},
            {"clvmgf", Keyword::MergeDownFirst}, {"clvmrg", Keyword::MergedDown}, {"trleft", Keyword::RowLeft},
            {"levelstartat", Keyword::LevelStart}, {"leveltext", Keyword::LevelTextDestination}};
        for (const auto& [name, keyword] : plain)
            t[name] = {keyword};
        const std::pair<const char*, char16_t> symbols[]
            = {{"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
                {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}};
        for (const auto& [name, symbol] : symbols)
            t[name] = {Keyword::Symbol, symbol};
        return t;
    }();
    return table;
}

KeywordInfo lookup(std::string_view word)
{
    const auto& table = keywordTable();
    const auto found = table.find(word);
    return found == table.end() ? KeywordInfo{} : found->second;
}

enum class Stop { None, Error };

class Parser {
public:
    Parser(const QByteArray& data, QTextDocument* document, const RtfReader::Limits& limits)
        : m_data(data.constData())
        , m_end(data.constData() + data.size())
        , m_pos(data.constData())
        , m_document(document)
        , m_cursor(document)
        , m_limits(limits)
    {
    }

    bool parse();
    QString error() const { return m_error; }
    RtfReader::LeftOutKinds leftOut() const { return m_leftOut; }

private:
    // Tokens
    void parseControl();
    void handleKeyword(std::string_view word, bool hasParam, int param);
    void handleStarredKeyword(std::string_view word, bool hasParam, int param);
    bool startDestination(Keyword keyword);
    void handleText(char16_t c);
    void handleByte(unsigned char byte);
    void skipBinary(int count);
    void openGroup();
    void closeGroup();

    // Stories, shapes and fields
    void startNote();
    void anchorNote(int number);
    void startBox();
    void beginStory(Story story);
    void finishStory(const GroupState& closed);
    void finishShape();
    void finishField();
    void leave(LeftOut kind) { m_leftOut |= kind; }

    // Document building
    void addChar(char16_t c);
    void addText(const char* text, qsizetype length);
    bool dropped(); // the current text is hidden or deleted, so it is left out
    void startRun(bool wide = false);
    void endParagraph();
    void endCell();
    void endRow();
    void flushRow();
    void emitTable();
    bool placeTable(std::vector<PlacedCell>& placed, std::vector<std::pair<int, int>>& fillers,
        QList<QTextLength>& widths, int& columns);
    void placeByIndex(std::vector<PlacedCell>& placed, QList<QTextLength>& widths, int& columns);
    void emitParagraph(Paragraph& paragraph);
    void emitNotes();
    void fillBlock(QTextCursor& cursor, Paragraph& paragraph, bool fresh, bool counted = false);
    void insertBox(QTextCursor& cursor, Story& box);
    void applyList(QTextCursor& cursor, const ParaState& para);
    void finishPicture();
    void finishLevelText();
    Paragraph takeParagraph();
    Paragraph paragraphFrom(const GroupState& state);
    QTextCharFormat charFormat(const CharState& chars, bool wide = false);
    QTextCharFormat makeCharFormat(const CharState& chars, bool wide) const;
    QTextBlockFormat blockFormat(const ParaState& para);
    QTextBlockFormat makeBlockFormat(const ParaState& para) const;
    void fontsOrColorsChanged() { m_charFormats.clear(); }
    QTextListFormat listFormat(int overrideIndex, int level) const;
    bool countOutput(qint64 amount);
    bool countBlock();
    double paragraphHeight(const Paragraph& paragraph, double wrapWidth) const;
    bool countHeight(double height);
    bool countRowHeight(const TableRow& row);
    void closeSurrogate();
    void fail(const QString& message);

    GroupState& state() { return m_stack.back(); }

    const char* m_data;
    const char* m_end;
    const char* m_pos;
    QTextDocument* m_document;
    QTextCursor m_cursor;
    RtfReader::Limits m_limits;

    std::vector<GroupState> m_stack;
    Stop m_stop = Stop::None;
    QString m_error;
    RtfReader::LeftOutKinds m_leftOut;
    bool m_ended = false;
    bool m_starPending = false;
    int m_skipCount = 0; // characters still to drop after \u
    bool m_latin1 = false;
    qint64 m_output = 0;
    qint64 m_blocks = 0;
    qint64 m_pictureTotal = 0;
    double m_height = 0; // estimated layout height in pixels

    // Font and colour tables
    std::map<int, FontEntry> m_fonts;
    int m_defaultFont = 0;
    int m_fontBeingRead = -1;
    QString m_fontName;
    std::vector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;

    // List tables
    std::vector<ListDefinition> m_lists;
    std::map<int, int> m_overrides; // \ls -> \listid
    int m_overrideId = 0;
    int m_overrideLs = 0;
    // The lists items go on in, by list and level: the list format they were read with, the
    // QTextList of the latest part and how many items came before it.
    struct OpenList {
        QTextListFormat format;
        QTextList* list = nullptr;
        int before = 0;
    };
    std::map<std::pair<int, int>, OpenList> m_openLists;
    std::map<std::pair<int, int>, OpenList> m_legacyLists;
    QString m_levelText;

    // The formats made so far, by the state they were made for: a document goes back and forth
    // between a few, and a format made once is shared by every run and paragraph that has it.
    // The character formats hold fonts and colours of the tables, so a change of those drops them.
    struct CachedCharFormat {
        CharState chars;
        bool wide = false;
        QTextCharFormat format;
    };
    struct CachedBlockFormat {
        ParaState para;
        QTextBlockFormat format;
    };
    std::vector<CachedCharFormat> m_charFormats;
    std::vector<CachedBlockFormat> m_blockFormats;

    // The paragraph being read, and its run format cache
    Paragraph m_paragraph;
    CharState m_runChars;
    bool m_runWide = false;
    QTextCharFormat m_runFormat;
    bool m_runFormatValid = false;

    // A footnote or text box being read (one at a time: those inside them are left out), with the
    // paragraph of the text it stands in; the footnotes read, for the end of the document.
    bool m_inStory = false;
    Story m_story;
    Paragraph m_waitingParagraph;
    std::vector<Story> m_notes;
    std::set<int> m_anchored; // notes whose mark went into the document
    int m_noteCount = 0;
    bool m_inShape = false;
    ShapeState m_shape;
    // The fields whose groups are open: where each one's result began in the text (-1: not yet),
    // and whether it held something left out already (a floating shape).
    struct OpenField {
        qint64 resultStart = -1;
        bool leftOut = false;
    };
    std::vector<OpenField> m_fields;

    // Tables. The rows of a table are gathered until the table ends and then go into the document
    // as one table of that many rows: a table grown row by row costs Qt a rebuild of its cell grid
    // for every row.
    std::vector<CellDefinition> m_cellDefinitions; // of the current row definition
    int m_rowLeft = 0;
    quint8 m_mergeAcross = 0; // for the next \cellx
    quint8 m_mergeDown = 0;
    TableCell m_cell;
    std::vector<TableCell> m_row;
    std::vector<TableRow> m_tableRows;
    qint64 m_tableCells = 0;
    bool m_highPending = false; // the last character read is the first half of a surrogate pair
    bool m_fresh = true; // the cursor's block is empty and not yet used

    // Picture being read
    QByteArray m_picture;
    QByteArray m_pictureFormat;
    int m_nibble = -1;
    int m_picGoalWidth = 0, m_picGoalHeight = 0;
    int m_picScaleX = 100, m_picScaleY = 100;
};

int clampTwips(int value, int low = 0)
{
    return std::clamp(value, low, MaxTwips);
}

// Printable ASCII that is text wherever it stands in the text destination.
bool isPlainText(char c)
{
    return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\0';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The list style for a level of a list table: the one Qt numbers or marks the level with itself,
// or none, for a level whose start, number format or text only our own markers show.
QTextListFormat listFormatFor(const ListLevel& level, int index)
{
    QTextListFormat format;
    if (level.numberFormat == ListNumbering::Bullet) {
        const QChar bullet = level.text.isEmpty() ? QChar() : level.text.back();
        if (bullet == u'o')
            format.setStyle(QTextListFormat::ListCircle);
        else if (bullet == QChar(0xF0A7) || bullet == QChar(0x25AA) || bullet == QChar(0x25A0) || bullet == u'\u00a7')
            format.setStyle(QTextListFormat::ListSquare);
        else
            format.setStyle(QTextListFormat::ListDisc);
        return format;
    }
    static const QTextListFormat::Style numbered[] = {QTextListFormat::ListDecimal, QTextListFormat::ListUpperRoman,
        QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerAlpha};
    const bool qtNumbers = level.numberFormat >= 0 && level.numberFormat <= 4 && level.start == 1;
    if (qtNumbers && !level.hasText) {
        format.setStyle(numbered[level.numberFormat]);
        return format;
    }
    // Qt shows a prefix, the level's own number and a suffix.
    const QString text = level.hasText ? level.text : QString(QChar(char16_t(index))) + QLatin1Char('.');
    const qsizetype own = text.indexOf(QChar(char16_t(index)));
    const bool otherNumbers
        = std::any_of(text.begin(), text.end(), [index](QChar c) { return c.unicode() <= 8 && c.unicode() != index; });
    if (qtNumbers && own >= 0 && !otherNumbers && text.count(QChar(char16_t(index))) == 1) {
        format.setStyle(numbered[level.numberFormat]);
        format.setNumberPrefix(text.left(own));
        format.setNumberSuffix(text.mid(own + 1));
        return format;
    }
    format.setStyle(QTextListFormat::ListStyleUndefined);
    format.setProperty(ListNumbering::NumberFormatProperty, level.numberFormat);
    format.setProperty(ListNumbering::StartProperty, level.start);
    format.setProperty(ListNumbering::LevelTextProperty, text);
    return format;
}

// \pn number formats: 1 bullet, 2 decimal, 3 lower letter, 4 upper letter, 5 lower roman,
// 6 upper roman.
QTextListFormat::Style legacyStyle(int kind)
{
    switch (kind) {
    case 2:
        return QTextListFormat::ListDecimal;
    case 3:
        return QTextListFormat::ListLowerAlpha;
    case 4:
        return QTextListFormat::ListUpperAlpha;
    case 5:
        return QTextListFormat::ListLowerRoman;
    case 6:
        return QTextListFormat::ListUpperRoman;
    default:
        return QTextListFormat::ListDisc;
    }
}

void Parser::fail(const QString& message)
{
    if (m_stop == Stop::None) {
        m_stop = Stop::Error;
        m_error = message;
    }
}

bool Parser::countBlock()
{
    if (++m_blocks > m_limits.maxBlocks) {
        fail(QStringLiteral("The document holds more paragraphs than can be shown."));
        return false;
    }
    return true;
}

// A generous guess at the paragraph's height: its lines at their largest font size, with the
// text wrapped at `wrapWidth` and characters half an em wide, its spacing and its pictures.
double Parser::paragraphHeight(const Paragraph& paragraph, double wrapWidth) const
{
    constexpr double PixelsPerPoint = 96.0 / 72.0;
    constexpr double LineSpacing = 1.17;
    const auto points
        = [](const QTextCharFormat& format) { return format.fontPointSize() > 0 ? format.fontPointSize() : 12.0; };
    double tallest = points(paragraph.blockCharFormat);
    double width = 0;
    double pictures = 0;
    for (const Run& run : paragraph.runs) {
        if (run.picture) {
            pictures += run.format.toImageFormat().height();
            continue;
        }
        const double size = points(run.format);
        tallest = std::max(tallest, size);
        width += static_cast<double>(run.text.size()) * size * PixelsPerPoint * 0.5;
    }
    const double lines = std::max(1.0, std::ceil(width / wrapWidth));
    double boxes = 0;
    for (const Story& box : paragraph.boxes) {
        for (const Paragraph& inBox : box.paragraphs)
            boxes += paragraphHeight(inBox, wrapWidth);
    }
    return boxes + pictures + lines * tallest * PixelsPerPoint * LineSpacing + paragraph.blockFormat.topMargin()
        + paragraph.blockFormat.bottomMargin();
}

bool Parser::countHeight(double height)
{
    if (m_limits.maxLayoutHeight <= 0)
        return true;
    m_height += height;
    if (m_height > static_cast<double>(m_limits.maxLayoutHeight)) {
        fail(QStringLiteral("The document is too long to be shown."));
        return false;
    }
    return true;
}

// A table row is as high as its highest cell, each cell's text wrapped at its own width (at least
// a narrow word's), with the cell's padding and border.
bool Parser::countRowHeight(const TableRow& row)
{
    if (m_limits.maxLayoutHeight <= 0)
        return true;
    constexpr double MinimumCellWidth = 60;
    constexpr double CellFrame = 2 * 3 + 1;
    const double columns = std::max<double>(1, static_cast<double>(row.cells.size()));
    double highest = 0;
    int left = row.left;
    for (size_t c = 0; c < row.cells.size(); ++c) {
        double wrapWidth = WrapWidth / columns;
        if (c < row.definitions.size()) {
            if (row.definitions[c].right > left)
                wrapWidth = (row.definitions[c].right - left) / TwipsPerPixel;
            left = row.definitions[c].right;
        }
        wrapWidth = std::max(wrapWidth, MinimumCellWidth);
        double cell = CellFrame;
        for (const Paragraph& paragraph : row.cells[c])
            cell += paragraphHeight(paragraph, wrapWidth);
        highest = std::max(highest, cell);
    }
    return countHeight(highest);
}

bool Parser::countOutput(qint64 amount)
{
    m_output += amount;
    if (m_output > m_limits.maxTextCharacters) {
        fail(QStringLiteral("The document holds more text than can be shown."));
        return false;
    }
    return true;
}

bool Parser::parse()
{
    while (m_pos < m_end && isSpace(*m_pos))
        ++m_pos;
    if (m_end - m_pos < 5 || std::string_view(m_pos, 5) != std::string_view("{\\rtf")) {
        m_error = QStringLiteral("The file is not an RTF document.");
        return false;
    }

    while (m_pos < m_end && m_stop == Stop::None && !m_ended) {
        const char c = *m_pos;
        if (c == '{') {
            ++m_pos;
            openGroup();
        } else if (c == '}') {
            ++m_pos;
            closeGroup();
        } else if (c == '\\') {
            parseControl();
        } else if (c == '\r' || c == '\n' || c == '\0') {
            ++m_pos;
        } else if (isPlainText(c) && state().destination == Destination::Text && m_skipCount == 0) {
            // Most of a document is plain text between control words: it is taken in one piece.
            const char* start = m_pos;
            while (m_pos < m_end && isPlainText(*m_pos))
                ++m_pos;
            addText(start, m_pos - start);
        } else {
            ++m_pos;
            handleByte(static_cast<unsigned char>(c));
        }
    }

    if (m_stop == Stop::None && !m_ended)
        fail(QStringLiteral("The document ends before all its groups are closed."));
    if (m_ended) {
        while (m_pos < m_end && isSpace(*m_pos))
            ++m_pos;
        if (m_pos < m_end)
            fail(QStringLiteral("The file goes on after the end of the document."));
    }

    // Keep what was read: a footnote or text box cut short, the open table row and the last
    // paragraph, then the footnotes.
    const GroupState last = m_stack.empty() ? GroupState{} : state();
    if (m_inStory)
        finishStory(last);
    if (m_inShape)
        finishShape();
    if (last.para.inTable && !m_paragraph.isEmpty())
        endCell();
    if (!m_row.empty() || !m_cell.empty())
        flushRow();
    Paragraph paragraph = paragraphFrom(last);
    paragraph.para.inTable = false;
    // The empty paragraph after the last \par is no list item, unless it has a list text of its own.
    if (paragraph.isEmpty() && !paragraph.listText) {
        paragraph.para.listOverride = 0;
        paragraph.para.legacyKind = 0;
    }
    paragraph.blockFormat = blockFormat(paragraph.para);
    emitParagraph(paragraph);
    emitNotes();
    return m_stop == Stop::None;
}

void Parser::openGroup()
{
    if (m_stack.empty()) {
        m_stack.emplace_back();
        return;
    }
    if (static_cast<int>(m_stack.size()) >= m_limits.maxGroupDepth) {
        fail(QStringLiteral("The document's groups are nested too deeply."));
        return;
    }
    m_stack.push_back(m_stack.back());
    GroupState& opened = m_stack.back();
    opened.ownsField = false;
    opened.ownsStory = false;
    opened.ownsShape = false;
    m_starPending = false;
    m_skipCount = 0;
}

void Parser::closeGroup()
{
    m_skipCount = 0;
    m_starPending = false;
    if (m_stack.empty())
        return;
    const GroupState closed = m_stack.back();
    m_stack.pop_back();
    if (m_stack.empty()) {
        m_stack.push_back(closed); // the last paragraph keeps the properties it ended with
        m_ended = true;
        return;
    }
    GroupState& top = state();
    if (closed.ownsStory)
        finishStory(closed);
    if (closed.ownsShape)
        finishShape();
    if (closed.ownsField)
        finishField();
    if (closed.destination == Destination::LevelText && top.destination != Destination::LevelText)
        finishLevelText();
    if (closed.destination == Destination::Picture && top.destination != Destination::Picture)
        finishPicture();
    if (closed.destination == Destination::FontTable) {
        if (m_fontBeingRead >= 0 && !m_fontName.trimmed().isEmpty() && m_fonts.size() < 4096)
            m_fonts[m_fontBeingRead].name = WholeCharacters::forXml(m_fontName.trimmed());
        m_fontName.clear();
        m_fontBeingRead = -1;
        fontsOrColorsChanged();
    }
    if (closed.destination == Destination::LegacyList && top.destination == Destination::Text) {
        top.para.legacyKind = closed.para.legacyKind;
        top.para.legacyLevel = closed.para.legacyLevel;
    }
    if (closed.destination == Destination::ListOverrideTable && top.destination == Destination::ListOverrideTable
        && m_overrideLs != 0) {
        m_overrides[m_overrideLs] = m_overrideId;
        m_overrideLs = 0;
        m_overrideId = 0;
    }
}

void Parser::parseControl()
{
    ++m_pos; // the backslash
    if (m_pos >= m_end) {
        fail(QStringLiteral("The document ends inside a control word."));
        return;
    }
    const char c = *m_pos;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter) {
        ++m_pos;
        if (state().destination == Destination::Skip && c != '\'')
            return;
        switch (c) {
        case '\'': {
            if (m_end - m_pos < 2) {
                fail(QStringLiteral("The document ends inside a character code."));
                return;
            }
            const int high = hexValue(m_pos[0]);
            const int low = hexValue(m_pos[1]);
            m_pos += 2;
            if (high < 0 || low < 0)
                return;
            if (state().destination == Destination::Skip)
                return;
            const auto byte = static_cast<unsigned char>(high * 16 + low);
            handleText(m_latin1 ? char16_t(byte) : Cp1252::toUnicode(byte));
            return;
        }
        case '*':
            m_starPending = true;
            return;
        case '\\':
        case '{':
        case '}':
            handleText(char16_t(c));
            return;
        case '~':
            handleText(0x00A0);
            return;
        case '-':
            handleText(0x00AD);
            return;
        case '_':
            handleText(0x2011);
            return;
        case '\r':
        case '\n':
            endParagraph();
            return;
        case '\t':
            handleText(u'\t');
            return;
        default:
            return; // \: \| and unknown symbols
        }
    }

    const char* start = m_pos;
    while (m_pos < m_end && ((*m_pos >= 'a' && *m_pos <= 'z') || (*m_pos >= 'A' && *m_pos <= 'Z')))
        ++m_pos;
    const std::string_view word(start, static_cast<size_t>(std::min<qsizetype>(m_pos - start, MaxKeywordLength)));

    bool negative = false;
    bool hasParam = false;
    qint64 value = 0;
    if (m_pos < m_end && *m_pos == '-' && m_pos + 1 < m_end && m_pos[1] >= '0' && m_pos[1] <= '9') {
        negative = true;
        ++m_pos;
    }
    while (m_pos < m_end && *m_pos >= '0' && *m_pos <= '9') {
        hasParam = true;
        if (value < 10'000'000'000LL)
            value = value * 10 + (*m_pos - '0');
        ++m_pos;
    }
    if (m_pos < m_end && *m_pos == ' ')
        ++m_pos;
    value = std::clamp<qint64>(negative ? -value : value, INT32_MIN, INT32_MAX);
    const int param = static_cast<int>(value);

    if (m_starPending) {
        m_starPending = false;
        handleStarredKeyword(word, hasParam, param);
        return;
    }
    handleKeyword(word, hasParam, param);
}

void Parser::handleStarredKeyword(std::string_view word, bool hasParam, int param)
{
    if (state().destination == Destination::Skip)
        return;
    const KeywordInfo info = lookup(word);
    if (info.keyword == Keyword::Bin) {
        handleKeyword(word, hasParam, param);
        return;
    }
    if (startDestination(info.keyword))
        return;
    state().destination = Destination::Skip;
}

// Destinations we read, and those we skip that are not marked with \*.
bool Parser::startDestination(Keyword keyword)
{
    GroupState& s = state();
    switch (keyword) {
    case Keyword::SkipDestination:
        s.destination = Destination::Skip;
        return true;
    case Keyword::FontTable:
        s.destination = Destination::FontTable;
        return true;
    case Keyword::ColorTable:
        s.destination = Destination::ColorTable;
        m_colors.clear();
        fontsOrColorsChanged();
        m_colorSet = false;
        return true;
    case Keyword::ListTable:
        s.destination = Destination::ListTable;
        return true;
    case Keyword::ListOverrideTable:
        s.destination = Destination::ListOverrideTable;
        return true;
    case Keyword::Picture:
        if (s.destination != Destination::Text) {
            // A shape's picture floats over the text, where the document cannot show it.
            if (s.destination == Destination::ShapeInstance)
                m_shape.picture = true;
            s.destination = Destination::Skip;
            return true;
        }
        s.destination = Destination::Picture;
        m_picture.clear();
        m_pictureFormat.clear();
        m_nibble = -1;
        m_picGoalWidth = m_picGoalHeight = 0;
        m_picScaleX = m_picScaleY = 100;
        return true;
    case Keyword::LegacyList:
        if (s.destination != Destination::Text) {
            s.destination = Destination::Skip;
            return true;
        }
        s.destination = Destination::LegacyList;
        s.para.legacyKind = 2;
        s.para.legacyLevel = 0;
        return true;
    case Keyword::ShapePicture:
        return true; // a picture in a form we may read: its content is read as it stands
    case Keyword::LevelTextDestination:
        if (s.destination != Destination::ListTable)
            return false;
        s.destination = Destination::LevelText;
        m_levelText.clear();
        return true;
    case Keyword::ListText:
        if (s.destination == Destination::Text)
            m_paragraph.listText = true;
        s.destination = Destination::Skip;
        return true;
    case Keyword::HeaderFooter:
    case Keyword::ObjectData:
    case Keyword::Annotation:
    case Keyword::Drawing:
    case Keyword::ShapeGroup:
        if (s.destination == Destination::Text) {
            leave(keyword == Keyword::HeaderFooter   ? LeftOut::HeaderFooter
                    : keyword == Keyword::ObjectData ? LeftOut::EmbeddedObject
                    : keyword == Keyword::Annotation ? LeftOut::Comment
                                                     : LeftOut::Picture);
        }
        s.destination = Destination::Skip;
        return true;
    case Keyword::Footnote:
        if (s.destination != Destination::Text)
            return false;
        if (m_inStory || m_inShape) {
            leave(LeftOut::NestedStory);
            s.destination = Destination::Skip;
            return true;
        }
        startNote();
        return true;
    case Keyword::Shape:
        if (s.destination != Destination::Text)
            return false;
        if (m_inStory || m_inShape) {
            leave(LeftOut::NestedStory);
            s.destination = Destination::Skip;
            return true;
        }
        m_inShape = true;
        m_shape = ShapeState{};
        s.ownsShape = true;
        return true;
    case Keyword::ShapeInstance:
        s.destination
            = m_inShape && s.destination == Destination::Text ? Destination::ShapeInstance : Destination::Skip;
        return true;
    case Keyword::ShapeText:
        if (s.destination != Destination::ShapeInstance || m_shape.hasText || m_inStory) {
            s.destination = Destination::Skip;
            return true;
        }
        s.destination = Destination::Text;
        startBox();
        return true;
    case Keyword::ShapeResult:
        // What a shape looks like for readers that know no shapes; the shape itself is read.
        if (m_inShape)
            s.destination = Destination::Skip;
        return m_inShape;
    default:
        return false;
    }
}

// A footnote: its paragraphs go to a story of their own, its mark stays in the paragraph.
void Parser::startNote()
{
    closeSurrogate();
    const int number = ++m_noteCount;
    anchorNote(number);
    Story note;
    note.number = number;
    beginStory(std::move(note));
}

// The note stands after the last character of the paragraph: the mark that \chftn gave it, or one
// the file wrote as text; without either, its number becomes its mark.
void Parser::anchorNote(int number)
{
    m_runFormatValid = false;
    std::vector<Run>& runs = m_paragraph.runs;
    if (!runs.empty() && !runs.back().picture && !runs.back().text.isEmpty()) {
        Run& last = runs.back();
        if (last.format.hasProperty(RtfReader::NoteNumberProperty)) {
            last.format.setProperty(RtfReader::NoteAnchorProperty, number);
            return;
        }
        qsizetype length = 1;
        if (last.text.size() >= 2 && last.text.back().isLowSurrogate())
            length = 2;
        Run mark{last.text.right(length), last.format, false};
        last.text.chop(length);
        mark.format.setProperty(RtfReader::NoteAnchorProperty, number);
        if (last.text.isEmpty())
            runs.back() = std::move(mark);
        else
            runs.push_back(std::move(mark));
        return;
    }
    if (!countOutput(1))
        return;
    QTextCharFormat format = charFormat(state().chars);
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    format.setProperty(RtfReader::NoteNumberProperty, true);
    format.setProperty(RtfReader::NoteAnchorProperty, number);
    runs.push_back(Run{QString::number(number), format, false});
}

// A text box's text: a story like a footnote's, which goes before the paragraph it stands in.
void Parser::startBox()
{
    closeSurrogate();
    m_shape.hasText = true;
    Story box;
    box.box = true;
    beginStory(std::move(box));
}

// The story's paragraphs are read from here until its group ends; the paragraph it stands in waits.
void Parser::beginStory(Story story)
{
    m_inStory = true;
    m_story = std::move(story);
    m_waitingParagraph = std::move(m_paragraph);
    m_paragraph = Paragraph{};
    m_runFormatValid = false;
    state().ownsStory = true;
}

// The story's last paragraph is the text after its last \par, when there is any: "a\par}" is one
// paragraph, as word processors write a footnote, and the writer ends each of its own with \par.
void Parser::finishStory(const GroupState& closed)
{
    m_inStory = false;
    m_skipCount = 0;
    Paragraph last = paragraphFrom(closed);
    if ((!last.isEmpty() || m_story.paragraphs.empty()) && countBlock())
        m_story.paragraphs.push_back(std::move(last));
    m_paragraph = std::move(m_waitingParagraph);
    m_waitingParagraph = Paragraph{};
    m_runFormatValid = false;
    if (m_story.box)
        m_shape.box = std::move(m_story);
    else
        m_notes.push_back(std::move(m_story));
    m_story = Story{};
}

// A shape with a text box puts it before the paragraph it is anchored in; one without (a picture,
// a line, an empty shape) is left out.
void Parser::finishShape()
{
    m_inShape = false;
    if (m_shape.picture || !m_shape.hasText) {
        leave(LeftOut::Picture);
        if (!m_fields.empty())
            m_fields.back().leftOut = true; // the shape a SHAPE field shows
    }
    if (m_shape.hasText) {
        Story box = std::move(m_shape.box);
        box.box = true;
        box.place = QRect(m_shape.left, m_shape.top, std::max(m_shape.right - m_shape.left, 0),
            std::max(m_shape.bottom - m_shape.top, 0));
        m_paragraph.boxes.push_back(std::move(box));
    }
    m_shape = ShapeState{};
}

// A field whose result holds nothing shows nothing: what it stands for is left out.
void Parser::finishField()
{
    if (m_fields.empty())
        return;
    const OpenField field = m_fields.back();
    m_fields.pop_back();
    if (!field.leftOut && (field.resultStart < 0 || field.resultStart == m_output))
        leave(LeftOut::FieldWithoutResult);
}

void Parser::handleKeyword(std::string_view word, bool hasParam, int param)
{
    const KeywordInfo info = lookup(word);
    const Keyword keyword = info.keyword;
    GroupState& s = state();
    const Destination dest = s.destination;

    if (keyword == Keyword::Bin) {
        skipBinary(hasParam ? param : 0);
        return;
    }
    if (dest == Destination::Skip)
        return;

    if (dest == Destination::Text && m_skipCount > 0) {
        // A control word counts as one of the characters that stand in for \u; breaks end them.
        if (keyword != Keyword::Par && keyword != Keyword::Cell && keyword != Keyword::Row) {
            --m_skipCount;
            return;
        }
        m_skipCount = 0;
    }

    if (startDestination(keyword))
        return;

    switch (dest) {
    case Destination::FontTable:
        if (keyword == Keyword::Font) {
            m_fontBeingRead = hasParam ? param : 0;
            m_fontName.clear();
        }
        return;
    case Destination::ColorTable:
        if (keyword == Keyword::Red || keyword == Keyword::Green || keyword == Keyword::Blue) {
            const int value = std::clamp(param, 0, 255);
            (keyword == Keyword::Red ? m_red : keyword == Keyword::Green ? m_green : m_blue) = value;
            m_colorSet = true;
        }
        return;
    case Destination::ListTable:
        if (keyword == Keyword::List) {
            if (m_lists.size() < 1024)
                m_lists.emplace_back();
        } else if (keyword == Keyword::ListId && !m_lists.empty()) {
            m_lists.back().id = param;
        } else if (keyword == Keyword::ListLevelDefinition && !m_lists.empty()) {
            if (m_lists.back().levels.size() < 9)
                m_lists.back().levels.emplace_back();
        } else if (keyword == Keyword::LevelFormat && !m_lists.empty() && !m_lists.back().levels.empty()) {
            m_lists.back().levels.back().numberFormat = std::clamp(param, 0, 255);
        } else if (keyword == Keyword::LevelStart && !m_lists.empty() && !m_lists.back().levels.empty()) {
            m_lists.back().levels.back().start = std::clamp(param, 0, 32767);
        }
        return;
    case Destination::LevelText:
        return;
    case Destination::ShapeInstance:
        switch (keyword) {
        case Keyword::ShapeLeft:
            m_shape.left = std::clamp(param, -MaxCellTwips, MaxCellTwips);
            break;
        case Keyword::ShapeTop:
            m_shape.top = std::clamp(param, -MaxCellTwips, MaxCellTwips);
            break;
        case Keyword::ShapeRight:
            m_shape.right = std::clamp(param, -MaxCellTwips, MaxCellTwips);
            break;
        case Keyword::ShapeBottom:
            m_shape.bottom = std::clamp(param, -MaxCellTwips, MaxCellTwips);
            break;
        default:
            break;
        }
        return;
    case Destination::ListOverrideTable:
        if (keyword == Keyword::ListId)
            m_overrideId = param;
        else if (keyword == Keyword::ListOverride)
            m_overrideLs = param;
        return;
    case Destination::LegacyList:
        switch (keyword) {
        case Keyword::LegacyBullet:
            s.para.legacyKind = 1;
            break;
        case Keyword::LegacyDecimal:
            s.para.legacyKind = 2;
            break;
        case Keyword::LegacyLowerLetter:
            s.para.legacyKind = 3;
            break;
        case Keyword::LegacyUpperLetter:
            s.para.legacyKind = 4;
            break;
        case Keyword::LegacyLowerRoman:
            s.para.legacyKind = 5;
            break;
        case Keyword::LegacyUpperRoman:
            s.para.legacyKind = 6;
            break;
        case Keyword::LegacyLevel:
            s.para.legacyLevel = std::clamp(param - 1, 0, 8);
            break;
        default:
            break;
        }
        return;
    case Destination::Picture:
        switch (keyword) {
        case Keyword::PngBlip:
            m_pictureFormat = "png";
            break;
        case Keyword::JpegBlip:
            m_pictureFormat = "jpeg";
            break;
        case Keyword::OtherPicture:
            m_pictureFormat = "other";
            break;
        case Keyword::PicGoalWidth:
            m_picGoalWidth = std::clamp(param, 0, 22 * 1440 * 10);
            break;
        case Keyword::PicGoalHeight:
            m_picGoalHeight = std::clamp(param, 0, 22 * 1440 * 10);
            break;
        case Keyword::PicScaleX:
            m_picScaleX = std::clamp(param, 1, 100000);
            break;
        case Keyword::PicScaleY:
            m_picScaleY = std::clamp(param, 1, 100000);
            break;
        default:
            break;
        }
        return;
    case Destination::Skip:
        return;
    case Destination::Text:
        break;
    }

    CharState& ch = s.chars;
    ParaState& pa = s.para;
    const bool on = !hasParam || param != 0;

    switch (keyword) {
    case Keyword::Par:
        endParagraph();
        break;
    case Keyword::Break:
        // A section or page break ends the paragraph it stands in, if that has begun.
        if (m_paragraph.isEmpty())
            m_skipCount = 0;
        else
            endParagraph();
        break;
    case Keyword::Line:
        handleText(0x2028);
        break;
    case Keyword::Tab:
        handleText(u'\t');
        break;
    case Keyword::Cell:
        endCell();
        break;
    case Keyword::NestCell:
        leave(LeftOut::NestedTable);
        endParagraph(); // nested tables are read as paragraphs of the outer cell
        break;
    case Keyword::Row:
        endRow();
        break;
    case Keyword::Unicode: {
        int code = param;
        if (code < 0)
            code += 65536;
        handleText(static_cast<char16_t>(code & 0xFFFF));
        m_skipCount = s.unicodeSkip;
        break;
    }
    case Keyword::UnicodeSkip:
        s.unicodeSkip = std::clamp(param, 0, 16);
        break;
    case Keyword::Symbol:
        handleText(info.symbol);
        break;
    case Keyword::AnsiCodePage:
        m_latin1 = param == 28591;
        break;
    case Keyword::DefaultFont:
        m_defaultFont = param;
        fontsOrColorsChanged();
        break;
    case Keyword::Plain:
        ch = CharState{};
        break;
    case Keyword::Bold:
        ch.bold = on;
        break;
    case Keyword::Italic:
        ch.italic = on;
        break;
    case Keyword::Hidden:
        ch.hidden = on;
        break;
    case Keyword::Deleted:
        ch.deleted = on;
        break;
    case Keyword::RightToLeft:
    case Keyword::LeftToRight:
        // The direction of the text, and whether the associated properties that follow are its.
        ch.rightToLeft = keyword == Keyword::RightToLeft;
        ch.associatedTarget = ch.rightToLeft ? Script::RightToLeft : Script::None;
        break;
    case Keyword::LowAnsi:
    case Keyword::HighAnsi:
    case Keyword::DoubleByte:
        // The character set: the same for East Asian text.
        ch.doubleByte = keyword == Keyword::DoubleByte;
        ch.associatedTarget = ch.doubleByte ? Script::DoubleByte : Script::None;
        break;
    case Keyword::AssociatedBold:
    case Keyword::AssociatedItalic:
    case Keyword::AssociatedFont:
    case Keyword::AssociatedFontSize: {
        // \loch and \hich name the fonts of the run's own text, which \f gives.
        if (ch.associatedTarget == Script::None)
            break;
        AssociatedState& associated
            = ch.associatedTarget == Script::RightToLeft ? ch.rightToLeftAssociated : ch.doubleByteAssociated;
        if (keyword == Keyword::AssociatedBold)
            associated.bold = on ? 1 : 0;
        else if (keyword == Keyword::AssociatedItalic)
            associated.italic = on ? 1 : 0;
        else if (keyword == Keyword::AssociatedFont)
            associated.font = std::max(hasParam ? param : 0, 0);
        else
            associated.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
        break;
    }
    case Keyword::NoteNumber: {
        // The automatic number of the footnote that follows, or of the one being read.
        const int number = m_inStory && !m_story.box ? m_story.number : m_noteCount + 1;
        if (dropped() || !countOutput(1))
            break;
        closeSurrogate();
        QTextCharFormat format = charFormat(ch);
        format.setProperty(RtfReader::NoteNumberProperty, true);
        m_paragraph.runs.push_back(Run{QString::number(number), format, false});
        m_runFormatValid = false;
        break;
    }
    case Keyword::Endnote:
        if (m_inStory && !m_story.box)
            m_story.endnote = true;
        break;
    case Keyword::Field:
        if (!s.ownsField) {
            s.ownsField = true;
            m_fields.emplace_back();
        }
        break;
    case Keyword::FieldResult:
        if (!m_fields.empty() && m_fields.back().resultStart < 0)
            m_fields.back().resultStart = m_output;
        break;
    case Keyword::Underline:
        ch.underline = on;
        break;
    case Keyword::UnderlineNone:
        ch.underline = false;
        break;
    case Keyword::Strike:
        ch.strike = on;
        break;
    case Keyword::Sub:
        ch.vertical = on ? 1 : 0;
        break;
    case Keyword::Super:
        ch.vertical = on ? 2 : 0;
        break;
    case Keyword::NoSuperSub:
        ch.vertical = 0;
        break;
    case Keyword::Font:
        ch.font = hasParam ? param : 0;
        break;
    case Keyword::FontSize:
        ch.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
        break;
    case Keyword::Foreground:
        ch.foreground = std::max(param, 0);
        break;
    case Keyword::Background:
        ch.background = std::max(param, 0);
        break;
    case Keyword::Pard:
        pa = ParaState{};
        break;
    case Keyword::AlignLeft:
        pa.alignment = Alignment::Left;
        break;
    case Keyword::AlignCenter:
        pa.alignment = Alignment::Center;
        break;
    case Keyword::AlignRight:
        pa.alignment = Alignment::Right;
        break;
    case Keyword::AlignJustify:
        pa.alignment = Alignment::Justify;
        break;
    case Keyword::LeftIndent:
        pa.leftIndent = clampTwips(param);
        break;
    case Keyword::RightIndent:
        pa.rightIndent = clampTwips(param);
        break;
    case Keyword::FirstIndent:
        pa.firstIndent = clampTwips(param, -MaxTwips);
        break;
    case Keyword::TabStop:
        if (pa.tabStops.size() < MaxTabStops)
            pa.tabStops.append(clampTwips(param));
        break;
    case Keyword::SpaceBefore:
        pa.spaceBefore = clampTwips(param);
        break;
    case Keyword::SpaceAfter:
        pa.spaceAfter = clampTwips(param);
        break;
    case Keyword::InTable:
        pa.inTable = true;
        break;
    case Keyword::ListOverride:
        pa.listOverride = std::max(param, 0);
        break;
    case Keyword::ListLevel:
        pa.listLevel = std::clamp(param, 0, 8);
        break;
    case Keyword::RowDefaults:
        m_cellDefinitions.clear();
        m_rowLeft = 0;
        m_mergeAcross = m_mergeDown = 0;
        break;
    case Keyword::RowLeft:
        m_rowLeft = std::clamp(param, -MaxCellTwips, MaxCellTwips);
        break;
    case Keyword::MergeFirst:
        m_mergeAcross = 1;
        break;
    case Keyword::Merged:
        m_mergeAcross = 2;
        break;
    case Keyword::MergeDownFirst:
        m_mergeDown = 1;
        break;
    case Keyword::MergedDown:
        m_mergeDown = 2;
        break;
    case Keyword::CellRight:
        if (static_cast<int>(m_cellDefinitions.size()) < MaxColumns)
            m_cellDefinitions.push_back(CellDefinition{std::clamp(param, 0, MaxCellTwips), m_mergeAcross, m_mergeDown});
        m_mergeAcross = m_mergeDown = 0;
        break;
    default:
        break;
    }
}

void Parser::skipBinary(int count)
{
    count = std::max(count, 0);
    if (m_end - m_pos < count) {
        m_pos = m_end;
        fail(QStringLiteral("The document ends inside binary data."));
        return;
    }
    if (state().destination == Destination::Picture) {
        if (m_picture.size() + count > m_limits.maxPictureBytes) {
            fail(QStringLiteral("A picture of the document is too large."));
            return;
        }
        m_picture.append(m_pos, count);
    }
    m_pos += count;
}

void Parser::handleByte(unsigned char byte)
{
    const Destination dest = state().destination;
    if (dest == Destination::Skip)
        return;
    if (dest == Destination::Picture) {
        const int value = hexValue(static_cast<char>(byte));
        if (value < 0)
            return;
        if (m_nibble < 0) {
            m_nibble = value;
            return;
        }
        if (m_picture.size() >= m_limits.maxPictureBytes) {
            fail(QStringLiteral("A picture of the document is too large."));
            return;
        }
        m_picture.append(static_cast<char>(m_nibble * 16 + value));
        m_nibble = -1;
        return;
    }
    if (byte < 0x20 && byte != '\t')
        return;
    handleText(byte >= 0x80 && !m_latin1 ? Cp1252::toUnicode(byte) : char16_t(byte));
}

void Parser::handleText(char16_t c)
{
    switch (state().destination) {
    case Destination::Text:
        if (m_skipCount > 0) {
            --m_skipCount;
            return;
        }
        addChar(c);
        return;
    case Destination::FontTable:
        if (c == u';') {
            if (m_fontBeingRead >= 0 && m_fonts.size() < 4096)
                m_fonts[m_fontBeingRead].name = WholeCharacters::forXml(m_fontName.trimmed());
            m_fontName.clear();
            fontsOrColorsChanged();
        } else if (m_fontName.size() < 256) {
            m_fontName.append(QChar(c));
        }
        return;
    case Destination::ColorTable:
        if (c == u';') {
            if (m_colors.size() < 4096)
                m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
            fontsOrColorsChanged();
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        }
        return;
    case Destination::LevelText:
        // Its first character is its length; the numbers of the levels are the characters 0 to 8.
        if (m_skipCount > 0) {
            --m_skipCount;
            return;
        }
        if (m_levelText.size() < 256)
            m_levelText.append(QChar(c));
        return;
    default:
        return;
    }
}

void Parser::finishLevelText()
{
    if (m_lists.empty() || m_lists.back().levels.empty() || m_levelText.isEmpty())
        return;
    ListLevel& level = m_lists.back().levels.back();
    const qsizetype length = std::min<qsizetype>(m_levelText.front().unicode(), m_levelText.size() - 1);
    QString text = m_levelText.mid(1, length);
    if (text.endsWith(QLatin1Char(';')) && length == m_levelText.size() - 1 && m_levelText.front().unicode() > length)
        text.chop(1);
    // The numbers stay; other control characters, and those XML forbids, are no marker.
    text = WholeCharacters::withoutLoneHalves(text.left(64));
    text.removeIf([](QChar c) {
        return (c.unicode() > 8 && c.unicode() < 0x20) || c.unicode() == 0x2029 || c.unicode() >= 0xFFFE;
    });
    level.text = text;
    level.hasText = true;
    m_levelText.clear();
}

bool Parser::dropped()
{
    const CharState& chars = state().chars;
    if (!chars.hidden && !chars.deleted)
        return false;
    leave(chars.deleted ? LeftOut::DeletedText : LeftOut::HiddenText);
    return true;
}

void Parser::addChar(char16_t c)
{
    // Characters that would change the document's structure are dropped; other control
    // characters are text (the writer escapes them), except NUL.
    if (c == 0 || c == u'\n' || c == u'\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC)
        return;
    if (dropped())
        return;
    // A surrogate pair may come as two \u, also from two groups: the second half joins the first
    // in its run. A half without its other half becomes U+FFFD.
    if (QChar::isLowSurrogate(c) && m_highPending) {
        if (!countOutput(1))
            return;
        m_highPending = false;
        m_paragraph.runs.back().text.append(QChar(c));
        return;
    }
    closeSurrogate();
    if (QChar::isLowSurrogate(c))
        c = WholeCharacters::Replacement;
    if (!countOutput(1))
        return;
    startRun(isWide(c));
    m_paragraph.runs.back().text.append(QChar(c));
    m_highPending = QChar::isHighSurrogate(c);
}

// The first half of a pair that the next character did not complete becomes U+FFFD.
void Parser::closeSurrogate()
{
    if (!m_highPending)
        return;
    m_highPending = false;
    if (!m_paragraph.runs.empty() && !m_paragraph.runs.back().text.isEmpty()
        && m_paragraph.runs.back().text.back().isHighSurrogate())
        m_paragraph.runs.back().text.back() = QChar(WholeCharacters::Replacement);
}

void Parser::addText(const char* text, qsizetype length)
{
    if (dropped())
        return;
    if (m_output + length > m_limits.maxTextCharacters) {
        // Up to the limit, as a character at a time would have it.
        for (qsizetype i = 0; i < length && m_stop == Stop::None; ++i)
            addChar(char16_t(static_cast<unsigned char>(text[i])));
        return;
    }
    closeSurrogate();
    m_output += length;
    startRun();
    m_paragraph.runs.back().text.append(QLatin1StringView(text, length));
}

// Makes the last run of the paragraph one that takes text in the current character format, for
// a character that a double-byte font shows or not.
void Parser::startRun(bool wide)
{
    const CharState& chars = state().chars;
    // Only East Asian text takes the associated properties of \dbch.
    wide = wide && chars.doubleByte;
    std::vector<Run>& runs = m_paragraph.runs;
    const bool sameChars = m_runFormatValid && m_runChars == chars && m_runWide == wide;
    if (!runs.empty() && !runs.back().picture && sameChars)
        return;
    if (!sameChars) {
        m_runChars = chars;
        m_runWide = wide;
        m_runFormat = charFormat(chars, wide);
        m_runFormatValid = true;
    }
    runs.push_back(Run{QString(), m_runFormat, false});
}

// At most this many formats of each kind are kept; a document with more makes them again.
constexpr size_t MaxCachedFormats = 32;

QTextCharFormat Parser::charFormat(const CharState& chars, bool wide)
{
    for (const CachedCharFormat& cached : m_charFormats) {
        if (cached.wide == wide && cached.chars == chars)
            return cached.format;
    }
    if (m_charFormats.size() >= MaxCachedFormats)
        m_charFormats.clear();
    m_charFormats.push_back(CachedCharFormat{chars, wide, makeCharFormat(chars, wide)});
    return m_charFormats.back().format;
}

// The run's properties: its own, or for right-to-left text and East Asian text in the \dbch state
// the associated ones that were given.
QTextCharFormat Parser::makeCharFormat(const CharState& chars, bool wide) const
{
    const AssociatedState* associated = chars.rightToLeft ? &chars.rightToLeftAssociated
        : chars.doubleByte && wide                        ? &chars.doubleByteAssociated
                                                          : nullptr;
    bool bold = chars.bold;
    bool italic = chars.italic;
    int font = chars.font;
    int halfPoints = chars.halfPoints;
    if (associated != nullptr) {
        if (associated->bold >= 0)
            bold = associated->bold > 0;
        if (associated->italic >= 0)
            italic = associated->italic > 0;
        if (associated->font >= 0)
            font = associated->font;
        if (associated->halfPoints > 0)
            halfPoints = associated->halfPoints;
    }
    QTextCharFormat format;
    if (associated != nullptr)
        format.setProperty(RtfReader::ScriptProperty, chars.rightToLeft ? 1 : 2);
    if (bold)
        format.setFontWeight(QFont::Bold);
    if (italic)
        format.setFontItalic(true);
    if (chars.underline)
        format.setFontUnderline(true);
    if (chars.strike)
        format.setFontStrikeOut(true);
    if (chars.vertical == 1)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (chars.vertical == 2)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    format.setFontPointSize(halfPoints / 2.0);
    auto found = m_fonts.find(font < 0 ? m_defaultFont : font);
    if (found == m_fonts.end())
        found = m_fonts.find(m_defaultFont);
    if (found != m_fonts.end() && !found->second.name.isEmpty())
        format.setFontFamilies(QStringList{found->second.name});
    if (chars.foreground > 0 && chars.foreground < static_cast<int>(m_colors.size())
        && m_colors[chars.foreground].isValid())
        format.setForeground(m_colors[chars.foreground]);
    if (chars.background > 0 && chars.background < static_cast<int>(m_colors.size())
        && m_colors[chars.background].isValid())
        format.setBackground(m_colors[chars.background]);
    return format;
}

QTextBlockFormat Parser::blockFormat(const ParaState& para)
{
    for (const CachedBlockFormat& cached : m_blockFormats) {
        if (cached.para == para)
            return cached.format;
    }
    if (m_blockFormats.size() >= MaxCachedFormats)
        m_blockFormats.clear();
    m_blockFormats.push_back(CachedBlockFormat{para, makeBlockFormat(para)});
    return m_blockFormats.back().format;
}

QTextBlockFormat Parser::makeBlockFormat(const ParaState& para) const
{
    QTextBlockFormat format;
    switch (para.alignment) {
    case Alignment::None:
        break;
    case Alignment::Left:
        format.setAlignment(Qt::AlignLeft);
        break;
    case Alignment::Center:
        format.setAlignment(Qt::AlignHCenter);
        break;
    case Alignment::Right:
        format.setAlignment(Qt::AlignRight);
        break;
    case Alignment::Justify:
        format.setAlignment(Qt::AlignJustify);
        break;
    }
    if (para.leftIndent != 0)
        format.setLeftMargin(para.leftIndent / TwipsPerPixel);
    if (para.rightIndent != 0)
        format.setRightMargin(para.rightIndent / TwipsPerPixel);
    if (para.firstIndent != 0)
        format.setTextIndent(para.firstIndent / TwipsPerPixel);
    // RTF counts tab stops from the margin, Qt from the start of the line: the stops are moved
    // by where the first line starts, so the text after a tab in the first line (a bullet's)
    // lines up as the file says. A hanging indent is a tab stop of its own in RTF; it is added
    // and marked, so that the writer leaves it out again.
    const int firstLineStart = para.leftIndent + para.firstIndent;
    QList<int> stops = para.tabStops;
    const bool implicitStop = para.firstIndent < 0 && !stops.contains(para.leftIndent);
    if (implicitStop)
        stops.append(para.leftIndent);
    if (!stops.isEmpty()) {
        std::stable_sort(stops.begin(), stops.end());
        QList<QTextOption::Tab> tabs;
        for (const int stop : stops)
            tabs.append(QTextOption::Tab((stop - firstLineStart) / TwipsPerPixel, QTextOption::LeftTab));
        format.setTabPositions(tabs);
        if (implicitStop)
            format.setProperty(RtfReader::HangingIndentTabProperty, (para.leftIndent - firstLineStart) / TwipsPerPixel);
    }
    if (para.spaceBefore != 0)
        format.setTopMargin(para.spaceBefore / TwipsPerPixel);
    if (para.spaceAfter != 0)
        format.setBottomMargin(para.spaceAfter / TwipsPerPixel);
    return format;
}

Paragraph Parser::takeParagraph()
{
    closeSurrogate();
    Paragraph paragraph = std::move(m_paragraph);
    m_paragraph = Paragraph{};
    return paragraph;
}

// The paragraph read so far, with the properties of `from`.
Paragraph Parser::paragraphFrom(const GroupState& from)
{
    Paragraph paragraph = takeParagraph();
    paragraph.para = from.para;
    paragraph.blockFormat = blockFormat(from.para);
    paragraph.blockCharFormat = charFormat(from.chars);
    return paragraph;
}

void Parser::endParagraph()
{
    m_skipCount = 0;
    if (!countBlock())
        return;
    const GroupState& s = state();
    Paragraph paragraph = paragraphFrom(s);
    if (m_inStory) {
        m_story.paragraphs.push_back(std::move(paragraph));
        return;
    }
    if (s.para.inTable) {
        m_cell.push_back(std::move(paragraph));
        return;
    }
    if (!m_row.empty() || !m_cell.empty())
        flushRow();
    emitParagraph(paragraph);
}

void Parser::endCell()
{
    // A table in a footnote or text box is read as its paragraphs.
    if (m_inStory) {
        leave(LeftOut::NestedTable);
        endParagraph();
        return;
    }
    m_skipCount = 0;
    Paragraph paragraph = paragraphFrom(state());
    if (!countBlock())
        return;
    m_cell.push_back(std::move(paragraph));
    if (static_cast<int>(m_row.size()) < MaxColumns) {
        m_row.push_back(std::move(m_cell));
    } else {
        for (Paragraph& p : m_cell)
            m_row.back().push_back(std::move(p));
    }
    m_cell.clear();
}

void Parser::endRow()
{
    if (m_inStory)
        return;
    if (!m_cell.empty() || !m_paragraph.isEmpty())
        endCell();
    flushRow();
    m_paragraph = Paragraph{};
}

void Parser::flushRow()
{
    if (!m_cell.empty()) {
        if (static_cast<int>(m_row.size()) < MaxColumns)
            m_row.push_back(std::move(m_cell));
        m_cell.clear();
    }
    if (m_row.empty())
        return;
    m_tableCells += static_cast<qint64>(m_row.size());
    if (m_limits.maxTableCells > 0 && m_tableCells > m_limits.maxTableCells) {
        fail(QStringLiteral("The document's tables hold more cells than can be shown."));
        m_row.clear();
        return;
    }
    TableRow row{std::move(m_row), m_cellDefinitions, m_rowLeft};
    m_row.clear();
    if (countRowHeight(row))
        m_tableRows.push_back(std::move(row));
}

// Places the cells on the grid of the edges of all rows' cells: a cell as wide as several of its
// neighbours in other rows spans their columns, so do cells merged across, and cells merged down
// span the rows. False when the rows give no such grid (cells without edges, edges out of order,
// more columns than a table has), and the cells are placed one a column instead.
bool Parser::placeTable(std::vector<PlacedCell>& placed, std::vector<std::pair<int, int>>& fillers,
    QList<QTextLength>& widths, int& columns)
{
    std::vector<int> edges;
    for (const TableRow& row : m_tableRows) {
        if (row.cells.size() > row.definitions.size())
            return false;
        int left = row.left;
        edges.push_back(left);
        for (size_t i = 0; i < row.cells.size(); ++i) {
            if (row.definitions[i].right <= left)
                return false;
            left = row.definitions[i].right;
            edges.push_back(left);
        }
    }
    std::sort(edges.begin(), edges.end());
    std::vector<int> grid;
    for (const int edge : edges) {
        if (grid.empty() || edge - grid.back() > EdgeTolerance)
            grid.push_back(edge);
        if (static_cast<int>(grid.size()) > MaxColumns + 1)
            return false;
    }
    columns = static_cast<int>(grid.size()) - 1;
    if (columns < 1)
        return false;
    const auto columnOf = [&grid](int edge) {
        return static_cast<int>(std::lower_bound(grid.begin(), grid.end(), edge - EdgeTolerance) - grid.begin());
    };
    // Check every cell before moving any.
    for (const TableRow& row : m_tableRows) {
        int left = row.left;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            if (columnOf(row.definitions[i].right) <= columnOf(left))
                return false;
            left = row.definitions[i].right;
        }
    }

    // Per column, the cell that covers it in the row above, to continue a merge down.
    std::vector<int> above(static_cast<size_t>(columns), -1);
    std::vector<int> current(static_cast<size_t>(columns), -1);
    const int rows = static_cast<int>(m_tableRows.size());
    for (int r = 0; r < rows; ++r) {
        TableRow& row = m_tableRows[static_cast<size_t>(r)];
        std::fill(current.begin(), current.end(), -1);
        int left = row.left;
        const size_t rowBegin = placed.size();
        int lastStarted = -1; // the cell a cell merged across joins
        for (size_t i = 0; i < row.cells.size(); ++i) {
            const CellDefinition& definition = row.definitions[i];
            const int first = columnOf(left);
            const int end = columnOf(definition.right);
            left = definition.right;
            if (definition.across == 2 && lastStarted >= 0) {
                PlacedCell& joined = placed[static_cast<size_t>(lastStarted)];
                if (joined.row == r && joined.column + joined.columnSpan == first) {
                    joined.columnSpan = end - joined.column;
                    for (int c = first; c < end; ++c)
                        current[static_cast<size_t>(c)] = lastStarted;
                    if (hasContent(row.cells[i]))
                        std::move(row.cells[i].begin(), row.cells[i].end(), std::back_inserter(joined.content));
                    continue;
                }
            }
            PlacedCell cell;
            cell.row = r;
            cell.column = first;
            cell.columnSpan = end - first;
            cell.down = definition.down;
            cell.content = std::move(row.cells[i]);
            placed.push_back(std::move(cell));
            lastStarted = static_cast<int>(placed.size()) - 1;
            for (int c = first; c < end; ++c)
                current[static_cast<size_t>(c)] = lastStarted;
        }
        // A later part of a merge down (\clvmrg) joins the cell above it when that one is part of
        // the merge and covers the same columns; the merge ends with a part of a long table
        // (RtfReader::TableChunkRows).
        for (size_t index = rowBegin; index < placed.size(); ++index) {
            PlacedCell& cell = placed[index];
            if (cell.down != 2)
                continue;
            const int topIndex = above[static_cast<size_t>(cell.column)];
            if (topIndex < 0)
                continue;
            PlacedCell& top = placed[static_cast<size_t>(topIndex)];
            if (top.down == 0 || top.column != cell.column || top.columnSpan != cell.columnSpan
                || top.row + top.rowSpan != r || top.row / RtfReader::TableChunkRows != r / RtfReader::TableChunkRows)
                continue;
            ++top.rowSpan;
            if (hasContent(cell.content))
                std::move(cell.content.begin(), cell.content.end(), std::back_inserter(top.content));
            cell.content.clear();
            cell.rowSpan = 0; // taken into the cell above
            for (int k = cell.column; k < cell.column + cell.columnSpan; ++k)
                current[static_cast<size_t>(k)] = topIndex;
        }
        for (int c = 0; c < columns; ++c) {
            if (current[static_cast<size_t>(c)] < 0)
                fillers.emplace_back(r, c);
        }
        std::swap(above, current);
    }
    for (int c = 0; c < columns; ++c)
        widths.append(QTextLength(QTextLength::FixedLength,
            (grid[static_cast<size_t>(c) + 1] - grid[static_cast<size_t>(c)]) / TwipsPerPixel));
    return true;
}

// One cell a column, in the order the row has them; the first row's edges give the widths.
void Parser::placeByIndex(std::vector<PlacedCell>& placed, QList<QTextLength>& widths, int& columns)
{
    columns = 0;
    for (const TableRow& row : m_tableRows)
        columns = std::max({columns, static_cast<int>(row.cells.size()), static_cast<int>(row.definitions.size())});
    const TableRow& first = m_tableRows.front();
    int left = first.left;
    for (int c = 0; c < columns; ++c) {
        if (c < static_cast<int>(first.definitions.size()) && first.definitions[c].right > left) {
            widths.append(QTextLength(QTextLength::FixedLength, (first.definitions[c].right - left) / TwipsPerPixel));
            left = first.definitions[c].right;
        } else {
            widths.append(QTextLength(QTextLength::VariableLength, 0));
        }
    }
    for (int r = 0; r < static_cast<int>(m_tableRows.size()); ++r) {
        TableRow& row = m_tableRows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) {
            PlacedCell cell;
            cell.row = r;
            cell.column = c;
            cell.content = std::move(row.cells[static_cast<size_t>(c)]);
            placed.push_back(std::move(cell));
        }
    }
}

// The gathered rows go into the document as tables of at most TableChunkRows rows each (see
// RtfReader::TableJoinProperty), and the cursor goes on after the last.
void Parser::emitTable()
{
    if (m_tableRows.empty())
        return;
    std::vector<PlacedCell> placed;
    std::vector<std::pair<int, int>> fillers;
    QList<QTextLength> widths;
    int columns = 0;
    if (!placeTable(placed, fillers, widths, columns)) {
        placed.clear();
        fillers.clear();
        widths.clear();
        placeByIndex(placed, widths, columns);
    }
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setColumnWidthConstraints(widths);
    QTextBlockFormat join;
    join.setLineHeight(0, QTextBlockFormat::FixedHeight);
    join.setProperty(RtfReader::TableJoinProperty, true);
    QTextTableCellFormat filler;
    filler.setProperty(RtfReader::FillerCellProperty, true);
    const int total = static_cast<int>(m_tableRows.size());
    size_t next = 0;
    size_t nextFiller = 0;
    for (int first = 0; first < total; first += RtfReader::TableChunkRows) {
        if (first > 0)
            m_cursor.setBlockFormat(join);
        const int rows = std::min(RtfReader::TableChunkRows, total - first);
        QTextTable* table = m_cursor.insertTable(rows, columns, format);
        const size_t begin = next;
        while (next < placed.size() && placed[next].row < first + rows)
            ++next;
        for (size_t i = begin; i < next; ++i) {
            PlacedCell& cell = placed[i];
            if (cell.rowSpan == 0)
                continue;
            QTextCursor cellCursor = table->cellAt(cell.row - first, cell.column).firstCursorPosition();
            bool fresh = true;
            for (Paragraph& paragraph : cell.content) {
                fillBlock(cellCursor, paragraph, fresh, true);
                fresh = false;
            }
            cell.content.clear();
        }
        // Cells are merged once they hold their text: filling a cell's first block sets the
        // cell's format, spans included.
        for (size_t i = begin; i < next; ++i) {
            const PlacedCell& cell = placed[i];
            if (cell.rowSpan >= 1 && (cell.rowSpan > 1 || cell.columnSpan > 1))
                table->mergeCells(cell.row - first, cell.column, cell.rowSpan, cell.columnSpan);
        }
        for (; nextFiller < fillers.size() && fillers[nextFiller].first < first + rows; ++nextFiller) {
            QTextTableCell cell = table->cellAt(fillers[nextFiller].first - first, fillers[nextFiller].second);
            QTextCharFormat cellFormat = cell.format();
            cellFormat.merge(filler);
            cell.setFormat(cellFormat);
        }
        m_cursor.setPosition(table->lastPosition() + 1);
    }
    m_tableRows.clear();
    m_fresh = true;
}

void Parser::emitParagraph(Paragraph& paragraph)
{
    emitTable();
    if (paragraph.para.legacyKind == 0)
        m_legacyLists.clear();
    fillBlock(m_cursor, paragraph, m_fresh);
    m_fresh = false;
}

// The footnotes whose marks are in the document, in a frame after its last paragraph.
void Parser::emitNotes()
{
    if (std::none_of(
            m_notes.begin(), m_notes.end(), [this](const Story& note) { return m_anchored.count(note.number) > 0; }))
        return;
    emitTable();
    QTextFrameFormat format;
    format.setProperty(RtfReader::NotesFrameProperty, true);
    format.setTopMargin(12);
    format.setBorder(0);
    QTextFrame* frame = m_cursor.insertFrame(format);
    QTextCursor cursor = frame->firstCursorPosition();
    bool fresh = true;
    for (Story& note : m_notes) {
        if (m_anchored.count(note.number) == 0)
            continue;
        for (Paragraph& paragraph : note.paragraphs) {
            paragraph.blockFormat.setProperty(RtfReader::NoteProperty, note.number);
            if (note.endnote)
                paragraph.blockFormat.setProperty(RtfReader::EndnoteProperty, true);
            paragraph.boxes.clear();
            fillBlock(cursor, paragraph, fresh);
            fresh = false;
        }
    }
    m_cursor.setPosition(frame->lastPosition() + 1);
    m_notes.clear();
    m_fresh = true;
}

// `counted`: the paragraph's height was counted with its table row's.
void Parser::fillBlock(QTextCursor& cursor, Paragraph& paragraph, bool fresh, bool counted)
{
    if (!counted && !countHeight(m_limits.maxLayoutHeight > 0 ? paragraphHeight(paragraph, WrapWidth) : 0))
        return;
    for (Story& box : paragraph.boxes) {
        insertBox(cursor, box);
        fresh = true;
    }
    if (fresh) {
        // A table cell's block, or the one after a table or frame, mostly has the format already.
        if (cursor.blockFormat() != paragraph.blockFormat)
            cursor.setBlockFormat(paragraph.blockFormat);
        cursor.setBlockCharFormat(paragraph.blockCharFormat);
    } else {
        cursor.insertBlock(paragraph.blockFormat, paragraph.blockCharFormat);
    }
    for (const Run& run : paragraph.runs) {
        cursor.insertText(run.text, run.format);
        if (run.format.hasProperty(RtfReader::NoteAnchorProperty))
            m_anchored.insert(run.format.intProperty(RtfReader::NoteAnchorProperty));
    }
    applyList(cursor, paragraph.para);
}

// A text box is a frame of its paragraphs (their height counted with the paragraph it is anchored
// in); the cursor goes on in the block after it.
void Parser::insertBox(QTextCursor& cursor, Story& box)
{
    QTextFrameFormat format;
    format.setProperty(RtfReader::TextBoxProperty, box.place);
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setPadding(4);
    format.setMargin(2);
    if (box.place.width() > 0)
        format.setWidth(QTextLength(QTextLength::FixedLength, box.place.width() / TwipsPerPixel));
    QTextFrame* frame = cursor.insertFrame(format);
    QTextCursor inner = frame->firstCursorPosition();
    bool innerFresh = true;
    for (Paragraph& paragraph : box.paragraphs) {
        paragraph.boxes.clear();
        fillBlock(inner, paragraph, innerFresh, true);
        innerFresh = false;
    }
    cursor.setPosition(frame->lastPosition() + 1);
}

QTextListFormat Parser::listFormat(int overrideIndex, int level) const
{
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListDisc);
    const auto found = m_overrides.find(overrideIndex);
    if (found != m_overrides.end()) {
        for (const ListDefinition& list : m_lists) {
            if (list.id == found->second) {
                if (level < static_cast<int>(list.levels.size()))
                    format = listFormatFor(list.levels[static_cast<size_t>(level)], level);
                break;
            }
        }
    }
    format.setIndent(level + 1);
    format.setProperty(ListNumbering::ListIdProperty, overrideIndex);
    return format;
}

void Parser::applyList(QTextCursor& cursor, const ParaState& para)
{
    if (para.listOverride <= 0 && para.legacyKind <= 0)
        return;
    std::map<std::pair<int, int>, OpenList>* lists = nullptr;
    std::pair<int, int> key;
    QTextListFormat format;
    if (para.listOverride > 0) {
        lists = &m_openLists;
        key = {para.listOverride, para.listLevel};
        format = listFormat(para.listOverride, para.listLevel);
        // An item of a level ends the lists of the levels below it, so that they start again
        // under the next item.
        m_openLists.erase(m_openLists.upper_bound({para.listOverride, para.listLevel}),
            m_openLists.lower_bound({para.listOverride + 1, 0}));
    } else if (para.legacyKind > 0) {
        lists = &m_legacyLists;
        key = {para.legacyKind, para.legacyLevel};
        format.setStyle(legacyStyle(para.legacyKind));
        format.setIndent(para.legacyLevel + 1);
    } else {
        return;
    }
    const auto found = lists->find(key);
    if (found == lists->end() || found->second.format != format) {
        (*lists)[key] = OpenList{format, cursor.createList(format), 0};
        return;
    }
    OpenList& open = found->second;
    if (open.list->count() < ListPartItems) {
        open.list->add(cursor.block());
        return;
    }
    // Qt's list takes an item in a time that grows with its items, so a long list goes on as lists
    // of ListPartItems items, each numbered on from where the one before ended.
    open.before += open.list->count();
    QTextListFormat part = format;
    const int numberFormat = ListNumbering::numberFormat(format);
    if (numberFormat != ListNumbering::Bullet) {
        part.setStyle(QTextListFormat::ListStyleUndefined);
        part.setProperty(ListNumbering::NumberFormatProperty, numberFormat);
        part.setProperty(ListNumbering::StartProperty, ListNumbering::start(format) + open.before);
        part.setProperty(ListNumbering::LevelTextProperty, ListNumbering::levelText(format, format.indent() - 1));
    }
    open.list = cursor.createList(part);
}

void Parser::finishPicture()
{
    QByteArray data = std::move(m_picture);
    m_picture = QByteArray();
    if (data.isEmpty())
        return;
    if (dropped())
        return;
    m_pictureTotal += data.size();
    if (m_pictureTotal > m_limits.maxPictureBytes) {
        fail(QStringLiteral("The pictures of the document are too large."));
        return;
    }
    // The data decides the format; a picture whose bytes are neither PNG nor JPEG is left out.
    QByteArray imageFormat;
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        imageFormat = "png";
    else if (data.startsWith("\xFF\xD8\xFF"))
        imageFormat = "jpeg";
    if (imageFormat.isEmpty()) {
        leave(LeftOut::Picture);
        return;
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, imageFormat);
    reader.setAutoDetectImageFormat(false);
    const QSize natural = reader.size();
    if (!natural.isValid() || natural.isEmpty()) {
        leave(LeftOut::Picture);
        return;
    }
    if (!countOutput(1))
        return;

    // In whole twips, as the writer writes the size again.
    const double goalWidth = m_picGoalWidth > 0 ? m_picGoalWidth : natural.width() * TwipsPerPixel;
    const double goalHeight = m_picGoalHeight > 0 ? m_picGoalHeight : natural.height() * TwipsPerPixel;
    const double width = std::clamp(std::round(goalWidth * m_picScaleX / 100.0) / TwipsPerPixel, 1.0, 20000.0);
    const double height = std::clamp(std::round(goalHeight * m_picScaleY / 100.0) / TwipsPerPixel, 1.0, 20000.0);

    const QString name = QStringLiteral("rtfpicture:%1").arg(++s_pictureCounter);
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), data);
    QTextImageFormat format;
    format.merge(charFormat(state().chars));
    format.setName(name);
    format.setWidth(width);
    format.setHeight(height);
    closeSurrogate();
    m_paragraph.runs.push_back(Run{QString(QChar::ObjectReplacementCharacter), format, true});
}

} // namespace

bool RtfReader::read(QIODevice* device, QTextDocument* document)
{
    m_error.clear();
    m_leftOut = {};
    if (document == nullptr) {
        m_error = QStringLiteral("No document to read into.");
        return false;
    }
    if (device == nullptr) {
        document->clear();
        m_error = QStringLiteral("No device to read from.");
        return false;
    }
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        document->clear();
        m_error = device->errorString();
        return false;
    }
    if (!device->isReadable()) {
        document->clear();
        m_error = QStringLiteral("The device is not open for reading.");
        return false;
    }
    QByteArray data;
    if (!device->isSequential() && device->size() > m_limits.maxInputBytes) {
        document->clear();
        m_error = QStringLiteral("The file is too large for an RTF document.");
        return false;
    }
    char chunk[65536];
    for (;;) {
        const qint64 got = device->read(chunk, sizeof chunk);
        if (got < 0) {
            // Read what arrived, but the document counts as not read.
            const QString deviceError = device->errorString();
            (void)readData(data, document);
            m_error = QStringLiteral("The document could not be read: %1").arg(deviceError);
            return false;
        }
        if (got == 0 && (!device->isSequential() || device->atEnd()))
            break;
        if (got == 0 && !device->waitForReadyRead(30000))
            break;
        if (data.size() + got > m_limits.maxInputBytes) {
            document->clear();
            m_error = QStringLiteral("The file is too large for an RTF document.");
            return false;
        }
        data.append(chunk, got);
    }
    return readData(data, document);
}

bool RtfReader::read(const QString& path, QTextDocument* document)
{
    m_leftOut = {};
    // Only a regular file is read: a FIFO in a document's place would block the open for ever.
    QByteArray data;
    QString error;
    if (!ReadFile::readAll(path, m_limits.maxInputBytes, &data, &error)) {
        if (document != nullptr)
            document->clear();
        m_error = error;
        return false;
    }
    return readData(data, document);
}

bool RtfReader::readData(const QByteArray& data, QTextDocument* document)
{
    m_error.clear();
    m_leftOut = {};
    if (document == nullptr) {
        m_error = QStringLiteral("No document to read into.");
        return false;
    }
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    // One edit block for the whole read: the document tells its layout and cursors of the change
    // once, at the end, instead of after every insert.
    QTextCursor block(document);
    block.beginEditBlock();
    Parser parser(data, document, m_limits);
    const bool ok = parser.parse();
    block.endEditBlock();
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
    m_leftOut = parser.leftOut();
    if (!ok)
        m_error = parser.error();
    return ok;
}

void RtfReader::copyPictures(const QTextDocument& source, QTextDocument& target)
{
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            const QVariant picture = source.resource(QTextDocument::ImageResource, name);
            if (picture.isValid())
                target.addResource(QTextDocument::ImageResource, name, picture);
        }
    }
}
