// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/RtfWriter.h"

#include "platform/desktop/SaveFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/ListNumbering.h"
#include "platform/text/RtfReader.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRect>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr double TwipsPerPixel = 15.0;
// Width given to table columns that have no width of their own: a 6.25-inch text area.
constexpr int DefaultTableTwips = 9000;

int twips(double pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerPixel));
}

// Windows-1252 leaves these bytes undefined: other programs read them as other characters, so
// their code points are written as \u.
bool definedInCodePage(int byte)
{
    return byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

// What a frame holds, in the order it is written.
struct Item {
    enum class Kind { Block, Table, Box };
    Kind kind = Kind::Block;
    QTextBlock block;
    const QTextFrame* frame = nullptr;
};

bool isNotesFrame(const QTextFrame* frame)
{
    return frame->frameFormat().boolProperty(RtfReader::NotesFrameProperty);
}

bool isBox(const QTextFrame* frame)
{
    return frame->frameFormat().hasProperty(RtfReader::TextBoxProperty);
}

class Writer {
public:
    explicit Writer(const QTextDocument& document)
        : m_document(document)
    {
    }

    QByteArray run();

private:
    void collect();
    int fontIndex(const QTextCharFormat& format);
    int colorIndex(const QBrush& brush);
    void writeHeader();
    void writeLevelText(const QString& text);
    void collectNotes(const QTextFrame* frame);
    void collectItems(const QTextFrame* frame, std::vector<Item>& items);
    void flattenFrame(const QTextFrame* frame, std::vector<Item>& items);
    void writeItems(const std::vector<Item>& items, bool inTable, const char* last, const char* between);
    void writeTable(const QTextTable* table);
    void writeBlock(const QTextBlock& block, bool inTable, const char* terminator);
    void writeBox(const QTextFrame* frame);
    void writeNote(int number);
    void writeCharProperties(const QTextCharFormat& format);
    void writePicture(const QTextImageFormat& format);
    void writeText(const QString& text);
    void writeEscapedAscii(const QString& text);
    void keyword(const char* word, int value);

    const QTextDocument& m_document;
    QByteArray m_out;
    QString m_defaultFamily;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    std::vector<QColor> m_colors;
    QHash<QRgb, int> m_colorIndex;
    QHash<const QTextList*, int> m_lists;
    std::vector<const QTextList*> m_listOrder;
    ListNumbering m_numbering;
    // Footnotes: the paragraphs of each note in the notes frame, the notes whose marks are in the
    // text (the others are written as paragraphs where the frame stands), those written so far.
    std::map<int, std::vector<QTextBlock>> m_notes;
    std::set<int> m_anchors;
    std::set<int> m_notesWritten;
    std::vector<const QTextFrame*> m_pendingBoxes; // written at the start of the next paragraph
};

void Writer::keyword(const char* word, int value)
{
    m_out += '\\';
    m_out += word;
    m_out += QByteArray::number(value);
}

int Writer::fontIndex(const QTextCharFormat& format)
{
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() || families.first().isEmpty() ? m_defaultFamily : families.first();
    const auto found = m_fontIndex.constFind(family);
    if (found != m_fontIndex.constEnd())
        return found.value();
    m_fonts.append(family);
    const int index = static_cast<int>(m_fonts.size()) - 1;
    m_fontIndex.insert(family, index);
    return index;
}

int Writer::colorIndex(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return 0;
    const QColor color = brush.color().toRgb();
    const auto found = m_colorIndex.constFind(color.rgb());
    if (found != m_colorIndex.constEnd())
        return found.value();
    m_colors.push_back(color);
    const int index = static_cast<int>(m_colors.size()); // 0 is the automatic colour
    m_colorIndex.insert(color.rgb(), index);
    return index;
}

// Fonts, colours and lists go into tables ahead of the text, so they are gathered first; so are
// the footnotes, which are written where their marks stand.
void Writer::collect()
{
    m_defaultFamily = m_document.defaultFont().family();
    m_fonts.append(m_defaultFamily);
    m_fontIndex.insert(m_defaultFamily, 0);
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        if (const QTextList* list = block.textList(); list != nullptr && !m_lists.contains(list)) {
            m_lists.insert(list, static_cast<int>(m_listOrder.size()) + 1);
            m_listOrder.push_back(list);
        }
        fontIndex(block.charFormat());
        colorIndex(block.charFormat().foreground());
        colorIndex(block.charFormat().background());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            fontIndex(format);
            colorIndex(format.foreground());
            colorIndex(format.background());
            if (format.hasProperty(RtfReader::NoteAnchorProperty))
                m_anchors.insert(format.intProperty(RtfReader::NoteAnchorProperty));
        }
    }
    for (auto it = m_document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame(); child != nullptr && isNotesFrame(child))
            collectNotes(child);
    }
}

// A paragraph of the notes frame belongs to the note its property names; one without (typed after
// a note's last paragraph) to the note before it.
void Writer::collectNotes(const QTextFrame* frame)
{
    int number = 0;
    for (QTextBlock block = m_document.findBlock(frame->firstPosition());
         block.isValid() && block.position() <= frame->lastPosition(); block = block.next()) {
        if (block.blockFormat().hasProperty(RtfReader::NoteProperty))
            number = block.blockFormat().intProperty(RtfReader::NoteProperty);
        m_notes[number].push_back(block);
    }
}

void Writer::writeEscapedAscii(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            m_out += '\\';
            m_out += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x80) {
            m_out += static_cast<char>(u);
        } else if (const int byte = Cp1252::fromUnicode(u); byte >= 0x80 && definedInCodePage(byte)) {
            m_out += "\\'";
            m_out += QByteArray::number(byte, 16).rightJustified(2, '0');
        } else if (u >= 0x80) {
            keyword("u", static_cast<int>(static_cast<qint16>(u)));
            m_out += '?';
        }
    }
}

void Writer::writeText(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
        case u'{':
        case u'}':
            m_out += '\\';
            m_out += static_cast<char>(u);
            continue;
        case u'\t':
            m_out += "\\tab ";
            continue;
        case u'\n':
        case 0x2028:
            m_out += "\\line ";
            continue;
        case 0x00A0:
            m_out += "\\~";
            continue;
        case 0x00AD:
            m_out += "\\-";
            continue;
        case 0x2011:
            m_out += "\\_";
            continue;
        default:
            break;
        }
        if (u == 0)
            continue;
        if (u < 0x20) {
            // Other control characters are kept, as 8-bit characters.
            m_out += "\\'";
            m_out += QByteArray::number(u, 16).rightJustified(2, '0');
        } else if (u < 0x80) {
            m_out += static_cast<char>(u);
        } else if (const int byte = Cp1252::fromUnicode(u); byte >= 0x80 && definedInCodePage(byte)) {
            m_out += "\\'";
            m_out += QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            keyword("u", static_cast<int>(static_cast<qint16>(u)));
            m_out += '?';
        }
    }
}

// A level text: its length, then its characters, the levels' numbers as \'00 ... \'08.
void Writer::writeLevelText(const QString& text)
{
    m_out += "{\\leveltext";
    m_out += "\\'" + QByteArray::number(std::min<qsizetype>(text.size(), 255), 16).rightJustified(2, '0');
    QByteArray numbers;
    for (qsizetype i = 0; i < text.size() && i < 255; ++i) {
        const char16_t u = text[i].unicode();
        if (u <= 8) {
            m_out += "\\'0" + QByteArray::number(u);
            numbers += "\\'" + QByteArray::number(i + 1, 16).rightJustified(2, '0');
        } else if (u == u';') {
            m_out += "\\'3b";
        } else {
            writeText(QString(text[i]));
        }
    }
    m_out += ";}{\\levelnumbers" + numbers + ";}";
}

void Writer::writeHeader()
{
    m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out += "{";
        keyword("f", i);
        m_out += "\\fnil\\fcharset0 ";
        writeEscapedAscii(m_fonts[i]);
        m_out += ";}";
    }
    m_out += "}\r\n{\\colortbl;";
    for (const QColor& color : m_colors) {
        keyword("red", color.red());
        keyword("green", color.green());
        keyword("blue", color.blue());
        m_out += ';';
    }
    m_out += "}\r\n";
    if (!m_listOrder.empty()) {
        m_out += "{\\*\\listtable";
        for (size_t i = 0; i < m_listOrder.size(); ++i) {
            // A list is one level of a list table's list: that level as the list has it, the
            // others numbered or marked in the same way from 1.
            const QTextListFormat format = m_listOrder[i]->format();
            const int own = std::clamp(format.indent() - 1, 0, 8);
            const int nfc = ListNumbering::numberFormat(format);
            m_out += "{\\list";
            keyword("listtemplateid", static_cast<int>(i) + 1);
            for (int level = 0; level < 9; ++level) {
                m_out += "{\\listlevel";
                keyword("levelnfc", nfc);
                keyword("levelnfcn", nfc);
                m_out += "\\leveljc0\\levelfollow0";
                keyword("levelstartat", level == own ? ListNumbering::start(format) : 1);
                QString text = ListNumbering::levelText(format, level);
                if (level != own) {
                    for (QChar& c : text) {
                        if (c.unicode() <= 8)
                            c = QChar(char16_t(level));
                    }
                }
                writeLevelText(text);
                keyword("fi", -360);
                keyword("li", 720 * (level + 1));
                m_out += '}';
            }
            keyword("listid", static_cast<int>(i) + 1);
            m_out += "}\r\n";
        }
        m_out += "}\r\n{\\*\\listoverridetable";
        for (size_t i = 0; i < m_listOrder.size(); ++i) {
            m_out += "{\\listoverride";
            keyword("listid", static_cast<int>(i) + 1);
            m_out += "\\listoverridecount0";
            keyword("ls", static_cast<int>(i) + 1);
            m_out += '}';
        }
        m_out += "}\r\n";
    }
    m_out += "\\viewkind4\r\n";
}

void Writer::writeCharProperties(const QTextCharFormat& format)
{
    const int font = fontIndex(format);
    keyword("f", font);
    double points = format.fontPointSize();
    if (points <= 0)
        points = m_document.defaultFont().pointSizeF();
    if (points <= 0)
        points = 12;
    const int halfPoints = std::clamp(static_cast<int>(std::lround(points * 2)), 2, 3276);
    keyword("fs", halfPoints);
    const bool bold = format.fontWeight() > QFont::Medium;
    if (bold)
        m_out += "\\b";
    if (format.fontItalic())
        m_out += "\\i";
    if (format.fontUnderline())
        m_out += "\\ul";
    if (format.fontStrikeOut())
        m_out += "\\strike";
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        m_out += "\\sub";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        m_out += "\\super";
    if (const int fg = colorIndex(format.foreground()); fg > 0)
        keyword("cf", fg);
    if (const int bg = colorIndex(format.background()); bg > 0)
        keyword("highlight", bg);
    // Right-to-left and East Asian text have their properties as associated ones too, which is
    // where word processors look for them.
    if (const int script = format.intProperty(RtfReader::ScriptProperty); script == 1 || script == 2) {
        m_out += script == 1 ? "\\rtlch" : "\\dbch";
        keyword("af", font);
        keyword("afs", halfPoints);
        if (bold)
            m_out += "\\ab";
        if (format.fontItalic())
            m_out += "\\ai";
    }
    m_out += ' ';
}

void Writer::writePicture(const QTextImageFormat& format)
{
    const QVariant resource = m_document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QByteArray data;
    const char* blip = "\\pngblip";
    if (resource.userType() == QMetaType::QByteArray) {
        data = resource.toByteArray();
        if (data.startsWith("\xFF\xD8"))
            blip = "\\jpegblip";
        else if (!data.startsWith("\x89PNG"))
            data = QByteArray(); // another format: written as PNG below
    }
    QSize natural;
    if (data.isEmpty()) {
        QImage image;
        if (resource.userType() == QMetaType::QImage)
            image = resource.value<QImage>();
        else if (resource.userType() == QMetaType::QPixmap)
            image = resource.value<QPixmap>().toImage();
        else if (resource.userType() == QMetaType::QByteArray)
            image.loadFromData(resource.toByteArray());
        if (image.isNull())
            return;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return;
        natural = image.size();
        blip = "\\pngblip";
    } else {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        natural = QImageReader(&buffer).size();
    }
    if (!natural.isValid())
        return;
    const double width = format.width() > 0 ? format.width() : natural.width();
    const double height = format.height() > 0 ? format.height() : natural.height();

    m_out += "{\\pict";
    m_out += blip;
    keyword("picw", natural.width());
    keyword("pich", natural.height());
    keyword("picwgoal", twips(width));
    keyword("pichgoal", twips(height));
    m_out += "\r\n";
    const QByteArray hex = data.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        m_out += hex.mid(i, 128);
        m_out += "\r\n";
    }
    m_out += '}';
}

void Writer::writeBlock(const QTextBlock& block, bool inTable, const char* terminator)
{
    const QTextBlockFormat format = block.blockFormat();
    m_out += "\\pard";
    if (inTable)
        m_out += "\\intbl";
    if (format.hasProperty(QTextFormat::BlockAlignment)) {
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignHCenter)
            m_out += "\\qc";
        else if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
            m_out += "\\qr";
        else if (horizontal & Qt::AlignJustify)
            m_out += "\\qj";
        else
            m_out += "\\ql";
    }
    if (const int v = twips(format.leftMargin()); v != 0)
        keyword("li", v);
    if (const int v = twips(format.rightMargin()); v != 0)
        keyword("ri", v);
    if (const int v = twips(format.textIndent()); v != 0)
        keyword("fi", v);
    // Tab positions count from the first line's start (see RtfReader); RTF's from the margin.
    const double firstLineStart = format.leftMargin() + format.textIndent();
    const QVariant hangingStop = format.property(RtfReader::HangingIndentTabProperty);
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        if (hangingStop.isValid() && qFuzzyCompare(1.0 + tab.position, 1.0 + hangingStop.toDouble()))
            continue;
        keyword("tx", twips(tab.position + firstLineStart));
    }
    if (const int v = twips(format.topMargin()); v != 0)
        keyword("sb", v);
    if (const int v = twips(format.bottomMargin()); v != 0)
        keyword("sa", v);
    const QTextList* list = block.textList();
    if (list != nullptr) {
        keyword("ls", m_lists.value(list));
        keyword("ilvl", std::clamp(list->format().indent() - 1, 0, 8));
    }
    m_out += "\\plain";
    if (list != nullptr) {
        // Readers that know no list table show this text in front of the item.
        m_out += "{\\listtext ";
        const QString marker = ListNumbering::numberFormat(list->format()) == ListNumbering::Bullet
            ? QStringLiteral("\u2022")
            : m_numbering.itemText(block);
        writeText(marker);
        m_out += "\\tab}";
    }
    // The text boxes anchored in the paragraph.
    std::vector<const QTextFrame*> boxes;
    std::swap(boxes, m_pendingBoxes);
    for (const QTextFrame* box : boxes)
        writeBox(box);

    bool empty = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat charFormat = fragment.charFormat();
        empty = false;
        if (charFormat.isImageFormat()) {
            const QTextImageFormat image = charFormat.toImageFormat();
            // One fragment may hold several pictures of the same format.
            for (const QChar c : fragment.text()) {
                if (c == QChar::ObjectReplacementCharacter)
                    writePicture(image);
            }
            continue;
        }
        m_out += '{';
        writeCharProperties(charFormat);
        // A footnote's automatic number stays one, so other programs number the notes as they
        // stand: the mark's own, or the number of the note whose text holds it.
        const int anchor = charFormat.intProperty(RtfReader::NoteAnchorProperty);
        const int number = anchor > 0 ? anchor : block.blockFormat().intProperty(RtfReader::NoteProperty);
        const QString text = fragment.text();
        const bool noteNumber
            = charFormat.boolProperty(RtfReader::NoteNumberProperty) && number > 0 && text == QString::number(number);
        if (noteNumber)
            m_out += "\\chftn ";
        else
            writeText(text);
        m_out += '}';
        if (anchor > 0)
            writeNote(anchor);
    }
    if (empty)
        writeCharProperties(block.charFormat());
    m_out += terminator;
}

// A text box as a shape of its own: its place, and its paragraphs as the shape's text.
void Writer::writeBox(const QTextFrame* frame)
{
    QRect place = frame->frameFormat().property(RtfReader::TextBoxProperty).toRect();
    if (place.width() <= 0 || place.height() <= 0)
        place = QRect(0, 0, std::max(place.width(), 2880), std::max(place.height(), 720));
    m_out += "{\\shp{\\*\\shpinst";
    keyword("shpleft", place.left());
    keyword("shptop", place.top());
    keyword("shpright", place.left() + place.width());
    keyword("shpbottom", place.top() + place.height());
    m_out += "\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore\\shpwr3\\shpz0"
             "{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn fFitShapeToText}{\\sv 1}}\r\n{\\shptxt ";
    std::vector<Item> items;
    collectItems(frame, items);
    writeItems(items, false, "\\par\r\n", "\\par\r\n");
    m_out += "}}}";
}

// A footnote, where its mark stands; its paragraphs each end with \par (see RtfReader).
void Writer::writeNote(int number)
{
    const auto found = m_notes.find(number);
    if (found == m_notes.end() || !m_notesWritten.insert(number).second)
        return;
    const std::vector<const QTextFrame*> pending = std::exchange(m_pendingBoxes, {});
    m_out += "{\\footnote";
    if (!found->second.empty() && found->second.front().blockFormat().boolProperty(RtfReader::EndnoteProperty))
        m_out += "\\ftnalt";
    m_out += "\r\n";
    for (const QTextBlock& block : found->second)
        writeBlock(block, false, "\\par\r\n");
    m_out += '}';
    m_pendingBoxes = pending;
}

void Writer::writeTable(const QTextTable* table)
{
    const QTextTableFormat format = table->format();
    const QList<QTextLength> widths = format.columnWidthConstraints();
    const int columns = table->columns();
    std::vector<int> rights;
    int right = 0;
    for (int c = 0; c < columns; ++c) {
        int width = DefaultTableTwips / std::max(columns, 1);
        if (c < widths.size()) {
            const QTextLength& length = widths[c];
            if (length.type() == QTextLength::FixedLength && length.rawValue() > 0)
                width = twips(length.rawValue());
            else if (length.type() == QTextLength::PercentageLength && length.rawValue() > 0)
                width = static_cast<int>(std::lround(DefaultTableTwips * length.rawValue() / 100.0));
        }
        right += std::max(width, 1);
        rights.push_back(right);
    }

    for (int r = 0; r < table->rows(); ++r) {
        // A row that is shorter than the table's grid ends with its last cell: the empty cells
        // that only fill the grid are not written.
        int used = columns;
        while (used > 0) {
            const QTextTableCell cell = table->cellAt(r, used - 1);
            if (!cell.isValid() || cell.row() != r || cell.rowSpan() != 1 || cell.columnSpan() != 1
                || !cell.format().boolProperty(RtfReader::FillerCellProperty)
                || cell.firstPosition() != cell.lastPosition())
                break;
            --used;
        }
        if (used == 0)
            used = columns;
        // Merged cells are written as the cells of the grid they cover: the first of a merge
        // across \clmgf, the others \clmrg; the first row of a merge down \clvmgf, the others \clvmrg.
        m_out += "\\trowd\\trgaph108";
        for (int c = 0; c < used; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.isValid()) {
                if (cell.columnSpan() > 1)
                    m_out += cell.column() == c ? "\\clmgf" : "\\clmrg";
                if (cell.rowSpan() > 1)
                    m_out += cell.row() == r ? "\\clvmgf" : "\\clvmrg";
            }
            keyword("cellx", rights[static_cast<size_t>(c)]);
        }
        m_out += "\r\n";
        for (int c = 0; c < used; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (!cell.isValid() || cell.row() != r || cell.column() != c) {
                m_out += "\\pard\\intbl\\plain\\cell\r\n"; // covered by a merged cell
                continue;
            }
            std::vector<Item> items;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const QTextFrame* child = it.currentFrame()) {
                    if (isBox(child))
                        items.push_back(Item{Item::Kind::Box, {}, child});
                    else
                        flattenFrame(child, items); // nested tables as paragraphs of the cell
                } else {
                    items.push_back(Item{Item::Kind::Block, it.currentBlock(), nullptr});
                }
            }
            if (std::none_of(
                    items.begin(), items.end(), [](const Item& item) { return item.kind == Item::Kind::Block; })) {
                m_pendingBoxes.clear();
                m_out += "\\pard\\intbl\\plain\\cell\r\n";
                continue;
            }
            writeItems(items, true, "\\cell\r\n", "\\par\r\n");
        }
        m_out += "\\row\r\n";
    }
}

// The blocks of a frame that RTF has no place for, as paragraphs.
void Writer::flattenFrame(const QTextFrame* frame, std::vector<Item>& items)
{
    for (QTextBlock block = m_document.findBlock(frame->firstPosition());
         block.isValid() && block.position() <= frame->lastPosition(); block = block.next())
        items.push_back(Item{Item::Kind::Block, block, nullptr});
}

// The frame's paragraphs, tables and text boxes. In the root frame the notes frame stands for the
// notes whose marks are gone, whose paragraphs go there, and the empty paragraph that follows it
// is no paragraph of the file.
void Writer::collectItems(const QTextFrame* frame, std::vector<Item>& items)
{
    const bool root = frame == m_document.rootFrame();
    const QTextBlock last = m_document.lastBlock();
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child)) {
                items.push_back(Item{Item::Kind::Table, {}, table});
            } else if (isBox(child)) {
                items.push_back(Item{Item::Kind::Box, {}, child});
            } else if (root && isNotesFrame(child)) {
                for (const auto& [number, blocks] : m_notes) {
                    if (m_anchors.count(number) == 0) {
                        for (const QTextBlock& block : blocks)
                            items.push_back(Item{Item::Kind::Block, block, nullptr});
                    }
                }
            } else {
                collectItems(child, items);
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        // The empty block between two parts of one long table as read: the rows go on.
        if (block != last && block.length() == 1 && block.blockFormat().boolProperty(RtfReader::TableJoinProperty))
            continue;
        items.push_back(Item{Item::Kind::Block, block, nullptr});
    }
    if (!root || items.size() < 2 || items.back().block != last || last.length() != 1
        || items[items.size() - 2].kind != Item::Kind::Block)
        return;
    const QList<QTextFrame*> children = m_document.rootFrame()->childFrames();
    if (!children.isEmpty() && isNotesFrame(children.back()) && children.back()->lastPosition() + 1 == last.position())
        items.pop_back();
}

// Each block ends with `between`, the last with `last`; a text box goes into the paragraph after it.
void Writer::writeItems(const std::vector<Item>& items, bool inTable, const char* lastTerminator, const char* between)
{
    size_t lastBlock = items.size();
    for (size_t i = items.size(); i > 0; --i) {
        if (items[i - 1].kind == Item::Kind::Block) {
            lastBlock = i - 1;
            break;
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        switch (item.kind) {
        case Item::Kind::Block:
            writeBlock(item.block, inTable, i == lastBlock ? lastTerminator : between);
            break;
        case Item::Kind::Table:
            writeTable(static_cast<const QTextTable*>(item.frame));
            break;
        case Item::Kind::Box:
            m_pendingBoxes.push_back(item.frame);
            break;
        }
    }
}

QByteArray Writer::run()
{
    collect();
    QByteArray body;
    std::swap(body, m_out);
    std::vector<Item> items;
    collectItems(m_document.rootFrame(), items);
    writeItems(items, false, "", "\\par\r\n");
    std::swap(body, m_out);
    // The body is written before the header, since writing it may still add fonts or colours.
    writeHeader();
    m_out += body;
    m_out += "}\r\n";
    return m_out;
}

} // namespace

QByteArray RtfWriter::toRtf(const QTextDocument& document)
{
    return Writer(document).run();
}

bool RtfWriter::write(const QTextDocument& document, QIODevice* device)
{
    m_error.clear();
    if (device == nullptr) {
        m_error = QStringLiteral("No device to write to.");
        return false;
    }
    if (!device->isOpen() && !device->open(QIODevice::WriteOnly)) {
        m_error = device->errorString();
        return false;
    }
    if (!device->isWritable()) {
        m_error = QStringLiteral("The device is not open for writing.");
        return false;
    }
    QString reason;
    if (!SaveFile::write(*device, toRtf(document), &reason)) {
        m_error = QStringLiteral("The document could not be written: %1").arg(reason);
        return false;
    }
    return true;
}

bool RtfWriter::write(const QTextDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!SaveFile::open(file, {}, &m_error))
        return false;
    if (!write(document, &file)) {
        file.cancelWriting();
        return false;
    }
    QString reason;
    if (!SaveFile::commit(file, &reason)) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(path, reason);
        return false;
    }
    return true;
}
