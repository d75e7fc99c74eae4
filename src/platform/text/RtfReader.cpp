// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/RtfReader.h"

#include "platform/desktop/ReadFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/WholeCharacters.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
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
};

enum class Alignment { None, Left, Center, Right, Justify };

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0; // 0 normal, 1 subscript, 2 superscript
    int font = -1; // -1: the default font
    int halfPoints = 24;
    int foreground = 0; // colour table index; 0 is the automatic colour
    int background = 0;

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
};

struct GroupState {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

struct Run {
    QString text;
    QTextCharFormat format;
    bool picture = false;
};

struct Paragraph {
    std::vector<Run> runs;
    QTextBlockFormat blockFormat;
    QTextCharFormat blockCharFormat;
    ParaState para;
};

using TableCell = std::vector<Paragraph>;

struct FontEntry {
    QString name;
};

struct ListDefinition {
    int id = 0;
    std::vector<int> levelFormats; // \levelnfc per level
};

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
};

struct KeywordInfo {
    Keyword keyword = Keyword::Unknown;
    char16_t symbol = 0; // for Keyword::Symbol
};

const std::unordered_map<std::string_view, KeywordInfo>& keywordTable()
{
    static const std::unordered_map<std::string_view, KeywordInfo> table = [] {
        std::unordered_map<std::string_view, KeywordInfo> t;
        for (const char* name : {"stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
                 "footerr", "footerf", "footnote", "annotation", "pntext", "listtext", "nonshppict", "objdata",
                 "fldinst", "author", "operator", "title", "subject", "keywords", "comment", "doccomm", "creatim",
                 "revtim", "printim", "buptim", "private", "xe", "tc", "rxe", "txe", "ftnsep", "ftnsepc", "aftnsep",
                 "aftnsepc", "ftncn", "aftncn", "nonesttables", "themedata", "colorschememapping", "latentstyles",
                 "datastore", "xmlnstbl", "rsidtbl", "generator", "filetbl", "revtbl", "mmathPr", "template",
                 "userprops", "docvar", "bkmkstart", "bkmkend"})
            t[name] = {Keyword::SkipDestination};
        const std::pair<const char*, Keyword> plain[] = {{"fonttbl", Keyword::FontTable},
            {"colortbl", Keyword::ColorTable}, {"listtable", Keyword::ListTable},
            {"listoverridetable", Keyword::ListOverrideTable}, {"pict", Keyword::Picture}, {"pn", Keyword::LegacyList},
            {"shppict", Keyword::ShapePicture}, {"bin", Keyword::Bin}, {"par", Keyword::Par}, {"sect", Keyword::Par},
            {"page", Keyword::Par}, {"line", Keyword::Line}, {"tab", Keyword::Tab}, {"cell", Keyword::Cell},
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
            {"pichgoal", Keyword::PicGoalHeight}, {"picscalex", Keyword::PicScaleX}, {"picscaley", Keyword::PicScaleY}};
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

    // Document building
    void addChar(char16_t c);
    void addText(const char* text, qsizetype length);
    void startRun();
    void endParagraph();
    void endCell();
    void endRow();
    void flushRow();
    void emitTable();
    void emitParagraph(Paragraph& paragraph);
    void fillBlock(QTextCursor& cursor, Paragraph& paragraph, bool fresh, bool counted = false);
    void applyList(QTextCursor& cursor, const ParaState& para);
    void finishPicture();
    Paragraph takeParagraph();
    QTextCharFormat charFormat(const CharState& chars) const;
    QTextBlockFormat blockFormat(const ParaState& para) const;
    QTextListFormat::Style listStyle(int overrideIndex, int level) const;
    bool countOutput(qint64 amount);
    bool countBlock();
    double paragraphHeight(const Paragraph& paragraph, double wrapWidth) const;
    bool countHeight(double height);
    bool countRowHeight(const std::vector<TableCell>& row);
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
    std::map<std::pair<int, int>, QTextList*> m_openLists;
    std::map<std::pair<int, int>, QTextList*> m_legacyLists;

    // The paragraph being read, and its run format cache
    Paragraph m_paragraph;
    CharState m_runChars;
    QTextCharFormat m_runFormat;
    bool m_runFormatValid = false;

    // Tables. The rows of a table are gathered until the table ends and then go into the document
    // as one table of that many rows: a table grown row by row costs Qt a rebuild of its cell grid
    // for every row.
    std::vector<int> m_cellRight;
    TableCell m_cell;
    std::vector<TableCell> m_row;
    std::vector<std::vector<TableCell>> m_tableRows;
    QList<QTextLength> m_tableWidths; // from the first row's \cellx
    int m_tableColumns = 0;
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

QTextListFormat::Style styleForLevelFormat(int nfc)
{
    switch (nfc) {
    case 0:
        return QTextListFormat::ListDecimal;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDisc;
    }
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
        tallest = std::max(tallest, points(run.format));
        width += static_cast<double>(run.text.size()) * points(run.format) * PixelsPerPoint * 0.5;
    }
    const double lines = std::max(1.0, std::ceil(width / wrapWidth));
    return pictures + lines * tallest * PixelsPerPoint * LineSpacing + paragraph.blockFormat.topMargin()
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

// A table row is as high as its highest cell, each cell's text wrapped at its column's width (at
// least a narrow word's), with the cell's padding and border.
bool Parser::countRowHeight(const std::vector<TableCell>& row)
{
    if (m_limits.maxLayoutHeight <= 0)
        return true;
    constexpr double MinimumCellWidth = 60;
    constexpr double CellFrame = 2 * 3 + 1;
    const double columns = std::max<double>(1, static_cast<double>(row.size()));
    double highest = 0;
    for (qsizetype c = 0; c < static_cast<qsizetype>(row.size()); ++c) {
        double wrapWidth = WrapWidth / columns;
        if (c < m_tableWidths.size() && m_tableWidths[c].type() == QTextLength::FixedLength)
            wrapWidth = m_tableWidths[c].rawValue();
        wrapWidth = std::max(wrapWidth, MinimumCellWidth);
        double cell = CellFrame;
        for (const Paragraph& paragraph : row[c])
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

    // Keep what was read: the open table row and the last paragraph.
    const GroupState last = m_stack.empty() ? GroupState{} : state();
    if (last.para.inTable && !m_paragraph.runs.empty())
        endCell();
    if (!m_row.empty() || !m_cell.empty())
        flushRow();
    Paragraph paragraph = takeParagraph();
    paragraph.para = last.para;
    paragraph.para.inTable = false;
    paragraph.blockFormat = blockFormat(paragraph.para);
    paragraph.blockCharFormat = charFormat(last.chars);
    emitParagraph(paragraph);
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
    if (closed.destination == Destination::Picture && top.destination != Destination::Picture)
        finishPicture();
    if (closed.destination == Destination::FontTable) {
        if (m_fontBeingRead >= 0 && !m_fontName.trimmed().isEmpty() && m_fonts.size() < 4096)
            m_fonts[m_fontBeingRead].name = WholeCharacters::forXml(m_fontName.trimmed());
        m_fontName.clear();
        m_fontBeingRead = -1;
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
    default:
        return false;
    }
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
            if (m_lists.back().levelFormats.size() < 9)
                m_lists.back().levelFormats.push_back(0);
        } else if (keyword == Keyword::LevelFormat && !m_lists.empty() && !m_lists.back().levelFormats.empty()) {
            m_lists.back().levelFormats.back() = param;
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
        case Keyword::PicGoalWidth:
            m_picGoalWidth = std::clamp(param, 0, 22 * 1440 * 10);
            break;
        case Keyword::PicGoalHeight:
            m_picGoalHeight = std::clamp(param, 0, 22 * 1440 * 10);
            break;
        case Keyword::PicScaleX:
            m_picScaleX = std::clamp(param, 1, 1000);
            break;
        case Keyword::PicScaleY:
            m_picScaleY = std::clamp(param, 1, 1000);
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
        m_cellRight.clear();
        break;
    case Keyword::CellRight:
        if (static_cast<int>(m_cellRight.size()) < MaxColumns)
            m_cellRight.push_back(std::clamp(param, 0, 22 * 1440 * 10));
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
        } else if (m_fontName.size() < 256) {
            m_fontName.append(QChar(c));
        }
        return;
    case Destination::ColorTable:
        if (c == u';') {
            if (m_colors.size() < 4096)
                m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        }
        return;
    default:
        return;
    }
}

void Parser::addChar(char16_t c)
{
    // Characters that would change the document's structure are dropped; other control
    // characters are text (the writer escapes them), except NUL.
    if (c == 0 || c == u'\n' || c == u'\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC)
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
    startRun();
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

// Makes the last run of the paragraph one that takes text in the current character format.
void Parser::startRun()
{
    const CharState& chars = state().chars;
    std::vector<Run>& runs = m_paragraph.runs;
    const bool sameChars = m_runFormatValid && m_runChars == chars;
    if (!runs.empty() && !runs.back().picture && sameChars)
        return;
    if (!sameChars) {
        m_runChars = chars;
        m_runFormat = charFormat(chars);
        m_runFormatValid = true;
    }
    runs.push_back(Run{QString(), m_runFormat, false});
}

QTextCharFormat Parser::charFormat(const CharState& chars) const
{
    QTextCharFormat format;
    if (chars.bold)
        format.setFontWeight(QFont::Bold);
    if (chars.italic)
        format.setFontItalic(true);
    if (chars.underline)
        format.setFontUnderline(true);
    if (chars.strike)
        format.setFontStrikeOut(true);
    if (chars.vertical == 1)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (chars.vertical == 2)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    format.setFontPointSize(chars.halfPoints / 2.0);
    auto font = m_fonts.find(chars.font < 0 ? m_defaultFont : chars.font);
    if (font == m_fonts.end())
        font = m_fonts.find(m_defaultFont);
    if (font != m_fonts.end() && !font->second.name.isEmpty())
        format.setFontFamilies(QStringList{font->second.name});
    if (chars.foreground > 0 && chars.foreground < static_cast<int>(m_colors.size())
        && m_colors[chars.foreground].isValid())
        format.setForeground(m_colors[chars.foreground]);
    if (chars.background > 0 && chars.background < static_cast<int>(m_colors.size())
        && m_colors[chars.background].isValid())
        format.setBackground(m_colors[chars.background]);
    return format;
}

QTextBlockFormat Parser::blockFormat(const ParaState& para) const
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

void Parser::endParagraph()
{
    m_skipCount = 0;
    if (!countBlock())
        return;
    const GroupState& s = state();
    Paragraph paragraph = takeParagraph();
    paragraph.para = s.para;
    paragraph.blockFormat = blockFormat(s.para);
    paragraph.blockCharFormat = charFormat(s.chars);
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
    m_skipCount = 0;
    const GroupState& s = state();
    Paragraph paragraph = takeParagraph();
    paragraph.para = s.para;
    paragraph.blockFormat = blockFormat(s.para);
    paragraph.blockCharFormat = charFormat(s.chars);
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
    if (!m_cell.empty() || !m_paragraph.runs.empty())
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
    const int columns = std::max<int>(static_cast<int>(m_row.size()), static_cast<int>(m_cellRight.size()));
    if (m_tableRows.empty()) {
        // The first row's \cellx give the table its column widths.
        m_tableWidths.clear();
        int left = 0;
        for (int c = 0; c < columns; ++c) {
            if (c < static_cast<int>(m_cellRight.size()) && m_cellRight[c] > left) {
                m_tableWidths.append(QTextLength(QTextLength::FixedLength, (m_cellRight[c] - left) / TwipsPerPixel));
                left = m_cellRight[c];
            } else {
                m_tableWidths.append(QTextLength(QTextLength::VariableLength, 0));
            }
        }
    }
    m_tableColumns = std::max(m_tableColumns, columns);
    m_tableCells += static_cast<qint64>(m_row.size());
    if (m_limits.maxTableCells > 0 && m_tableCells > m_limits.maxTableCells) {
        fail(QStringLiteral("The document's tables hold more cells than can be shown."));
        m_row.clear();
        return;
    }
    if (countRowHeight(m_row))
        m_tableRows.push_back(std::move(m_row));
    m_row.clear();
}

// The gathered rows go into the document as tables of at most TableChunkRows rows each (see
// RtfReader::TableJoinProperty), and the cursor goes on after the last.
void Parser::emitTable()
{
    if (m_tableRows.empty())
        return;
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setColumnWidthConstraints(m_tableWidths);
    QTextBlockFormat join;
    join.setLineHeight(0, QTextBlockFormat::FixedHeight);
    join.setProperty(RtfReader::TableJoinProperty, true);
    const int total = static_cast<int>(m_tableRows.size());
    for (int first = 0; first < total; first += RtfReader::TableChunkRows) {
        if (first > 0)
            m_cursor.setBlockFormat(join);
        const int rows = std::min(RtfReader::TableChunkRows, total - first);
        QTextTable* table = m_cursor.insertTable(rows, m_tableColumns, format);
        for (int row = 0; row < rows; ++row) {
            std::vector<TableCell>& cells = m_tableRows[first + row];
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                QTextCursor cellCursor = table->cellAt(row, c).firstCursorPosition();
                bool fresh = true;
                for (Paragraph& paragraph : cells[c]) {
                    fillBlock(cellCursor, paragraph, fresh, true);
                    fresh = false;
                }
            }
            cells.clear();
        }
        m_cursor.setPosition(table->lastPosition() + 1);
    }
    m_tableRows.clear();
    m_tableWidths.clear();
    m_tableColumns = 0;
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

// `counted`: the paragraph's height was counted with its table row's.
void Parser::fillBlock(QTextCursor& cursor, Paragraph& paragraph, bool fresh, bool counted)
{
    if (!counted && !countHeight(m_limits.maxLayoutHeight > 0 ? paragraphHeight(paragraph, WrapWidth) : 0))
        return;
    if (fresh) {
        cursor.setBlockFormat(paragraph.blockFormat);
        cursor.setBlockCharFormat(paragraph.blockCharFormat);
    } else {
        cursor.insertBlock(paragraph.blockFormat, paragraph.blockCharFormat);
    }
    for (const Run& run : paragraph.runs)
        cursor.insertText(run.text, run.format);
    applyList(cursor, paragraph.para);
}

QTextListFormat::Style Parser::listStyle(int overrideIndex, int level) const
{
    const auto found = m_overrides.find(overrideIndex);
    if (found == m_overrides.end())
        return QTextListFormat::ListDisc;
    for (const ListDefinition& list : m_lists) {
        if (list.id == found->second) {
            if (level < static_cast<int>(list.levelFormats.size()))
                return styleForLevelFormat(list.levelFormats[level]);
            return QTextListFormat::ListDisc;
        }
    }
    return QTextListFormat::ListDisc;
}

void Parser::applyList(QTextCursor& cursor, const ParaState& para)
{
    std::map<std::pair<int, int>, QTextList*>* lists = nullptr;
    std::pair<int, int> key;
    QTextListFormat format;
    if (para.listOverride > 0) {
        lists = &m_openLists;
        key = {para.listOverride, para.listLevel};
        format.setStyle(listStyle(para.listOverride, para.listLevel));
        format.setIndent(para.listLevel + 1);
    } else if (para.legacyKind > 0) {
        lists = &m_legacyLists;
        key = {para.legacyKind, para.legacyLevel};
        format.setStyle(legacyStyle(para.legacyKind));
        format.setIndent(para.legacyLevel + 1);
    } else {
        return;
    }
    const auto found = lists->find(key);
    if (found != lists->end() && found->second->format().style() == format.style()) {
        found->second->add(cursor.block());
        return;
    }
    (*lists)[key] = cursor.createList(format);
}

void Parser::finishPicture()
{
    QByteArray data = std::move(m_picture);
    m_picture = QByteArray();
    if (m_pictureFormat.isEmpty() || data.isEmpty())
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
    else
        return;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, imageFormat);
    reader.setAutoDetectImageFormat(false);
    const QSize natural = reader.size();
    if (!natural.isValid() || natural.isEmpty())
        return;
    if (!countOutput(1))
        return;

    double width = m_picGoalWidth > 0 ? m_picGoalWidth / TwipsPerPixel : natural.width();
    double height = m_picGoalHeight > 0 ? m_picGoalHeight / TwipsPerPixel : natural.height();
    width = std::clamp(width * m_picScaleX / 100.0, 1.0, 20000.0);
    height = std::clamp(height * m_picScaleY / 100.0, 1.0, 20000.0);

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
