// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/RtfWriter.h"

#include "platform/desktop/SaveFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/RtfReader.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double TwipsPerPixel = 15.0;
// Width given to table columns that have no width of their own: a 6.25-inch text area.
constexpr int DefaultTableTwips = 9000;

int twips(double pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerPixel));
}

int levelFormat(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
        return 0;
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    default:
        return 23; // bullet
    }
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
    void writeFrame(const QTextFrame* frame);
    void writeTable(const QTextTable* table);
    void writeBlock(const QTextBlock& block, bool inTable, const char* terminator);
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

// Fonts, colours and lists go into tables ahead of the text, so they are gathered first.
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
        }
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
        } else if (const int byte = Cp1252::fromUnicode(u); byte >= 0x80) {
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
        } else if (const int byte = Cp1252::fromUnicode(u); byte >= 0x80) {
            m_out += "\\'";
            m_out += QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            keyword("u", static_cast<int>(static_cast<qint16>(u)));
            m_out += '?';
        }
    }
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
            const int nfc = levelFormat(m_listOrder[i]->format().style());
            m_out += "{\\list";
            keyword("listtemplateid", static_cast<int>(i) + 1);
            for (int level = 0; level < 9; ++level) {
                m_out += "{\\listlevel";
                keyword("levelnfc", nfc);
                keyword("levelnfcn", nfc);
                m_out += "\\leveljc0\\levelfollow0\\levelstartat1";
                if (nfc == 23)
                    m_out += "{\\leveltext\\'01\\'95;}{\\levelnumbers;}";
                else
                    m_out += "{\\leveltext\\'02\\'0" + QByteArray::number(level) + ".;}{\\levelnumbers\\'01;}";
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
    keyword("f", fontIndex(format));
    double points = format.fontPointSize();
    if (points <= 0)
        points = m_document.defaultFont().pointSizeF();
    if (points <= 0)
        points = 12;
    keyword("fs", std::clamp(static_cast<int>(std::lround(points * 2)), 2, 3276));
    if (format.fontWeight() > QFont::Medium)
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
        const QString marker
            = levelFormat(list->format().style()) == 23 ? QStringLiteral("\u2022") : list->itemText(block);
        writeText(marker);
        m_out += "\\tab}";
    }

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
        writeText(fragment.text());
        m_out += '}';
    }
    if (empty)
        writeCharProperties(block.charFormat());
    m_out += terminator;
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
        m_out += "\\trowd\\trgaph108";
        for (const int x : rights)
            keyword("cellx", x);
        m_out += "\r\n";
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (!cell.isValid() || cell.row() != r || cell.column() != c) {
                m_out += "\\pard\\intbl\\plain\\cell\r\n"; // covered by a spanning cell
                continue;
            }
            // Blocks of nested frames are written as paragraphs of the cell.
            std::vector<QTextBlock> blocks;
            for (QTextBlock block = m_document.findBlock(cell.firstPosition());
                 block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
                blocks.push_back(block);
            if (blocks.empty()) {
                m_out += "\\pard\\intbl\\plain\\cell\r\n";
                continue;
            }
            for (size_t i = 0; i < blocks.size(); ++i)
                writeBlock(blocks[i], true, i + 1 == blocks.size() ? "\\cell\r\n" : "\\par\r\n");
        }
        m_out += "\\row\r\n";
    }
}

void Writer::writeFrame(const QTextFrame* frame)
{
    const QTextBlock last = m_document.lastBlock();
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child))
                writeTable(table);
            else
                writeFrame(child);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        // The empty block between two parts of one long table as read: the rows go on.
        if (block != last && block.length() == 1 && block.blockFormat().boolProperty(RtfReader::TableJoinProperty))
            continue;
        writeBlock(block, false, block == last ? "" : "\\par\r\n");
    }
}

QByteArray Writer::run()
{
    collect();
    QByteArray body;
    std::swap(body, m_out);
    writeFrame(m_document.rootFrame());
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
    const QByteArray data = toRtf(document);
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 written = device->write(data.constData() + done, data.size() - done);
        if (written <= 0) {
            m_error = QStringLiteral("The document could not be written: %1").arg(device->errorString());
            return false;
        }
        done += written;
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
    if (!SaveFile::commit(file)) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
