// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfCompare.h"

#include "platform/text/ListNumbering.h"
#include "platform/text/RtfReader.h"

#include <QDir>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace {

QString number(double value)
{
    return QString::number(std::round(value * 100) / 100);
}

QString charDescription(const QTextDocument& document, const QTextCharFormat& format)
{
    QStringList parts;
    if (format.fontWeight() > QFont::Medium)
        parts << QStringLiteral("b");
    if (format.fontItalic())
        parts << QStringLiteral("i");
    if (format.fontUnderline())
        parts << QStringLiteral("u");
    if (format.fontStrikeOut())
        parts << QStringLiteral("s");
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        parts << QStringLiteral("sub");
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        parts << QStringLiteral("super");
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : document.defaultFont().pointSizeF();
    parts << number(points) + QStringLiteral("pt");
    const QStringList families = format.fontFamilies().toStringList();
    parts << (families.isEmpty() ? document.defaultFont().family() : families.first());
    if (format.foreground().style() != Qt::NoBrush)
        parts << QStringLiteral("fg") + format.foreground().color().name();
    if (format.background().style() != Qt::NoBrush)
        parts << QStringLiteral("bg") + format.background().color().name();
    if (const int script = format.intProperty(RtfReader::ScriptProperty); script != 0)
        parts << (script == 1 ? QStringLiteral("rtl") : QStringLiteral("east-asian"));
    if (format.hasProperty(RtfReader::NoteAnchorProperty))
        parts << QStringLiteral("note=%1").arg(format.intProperty(RtfReader::NoteAnchorProperty));
    return QLatin1Char('[') + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

QString listName(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
        return QStringLiteral("decimal");
    case QTextListFormat::ListLowerAlpha:
        return QStringLiteral("lower-alpha");
    case QTextListFormat::ListUpperAlpha:
        return QStringLiteral("upper-alpha");
    case QTextListFormat::ListLowerRoman:
        return QStringLiteral("lower-roman");
    case QTextListFormat::ListUpperRoman:
        return QStringLiteral("upper-roman");
    case QTextListFormat::ListCircle:
        return QStringLiteral("circle");
    case QTextListFormat::ListSquare:
        return QStringLiteral("square");
    case QTextListFormat::ListStyleUndefined:
        return QStringLiteral("own");
    default:
        return QStringLiteral("bullet");
    }
}

QString blockDescription(const QTextDocument& document, const QTextBlock& block, ListNumbering& numbering)
{
    const QTextBlockFormat format = block.blockFormat();
    QStringList parts;
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        parts << QStringLiteral("center");
    else if (align & (Qt::AlignRight | Qt::AlignTrailing))
        parts << QStringLiteral("right");
    else if (align & Qt::AlignJustify)
        parts << QStringLiteral("justify");
    const auto length = [&parts](const char* name, double value) {
        if (std::abs(value) > 0.01)
            parts << QString::fromLatin1(name) + QLatin1Char('=') + number(value);
    };
    length("left", format.leftMargin());
    length("right", format.rightMargin());
    length("first", format.textIndent());
    length("before", format.topMargin());
    length("after", format.bottomMargin());
    // Tab positions as the layout uses them, from the first line's start; the hanging indent's
    // own stop follows from left and first and is left out.
    const QVariant hanging = format.property(RtfReader::HangingIndentTabProperty);
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        if (!hanging.isValid() || std::abs(tab.position - hanging.toDouble()) > 0.001)
            parts << QStringLiteral("tab=") + number(tab.position);
    }
    if (const QTextList* list = block.textList()) {
        parts << QStringLiteral("list=%1/%2").arg(listName(list->format().style())).arg(list->format().indent());
        if (ListNumbering::numberFormat(list->format()) != ListNumbering::Bullet)
            parts << QStringLiteral("marker=") + numbering.itemText(block);
    }
    if (format.hasProperty(RtfReader::NoteProperty))
        parts << QStringLiteral("note=%1").arg(format.intProperty(RtfReader::NoteProperty));
    if (format.boolProperty(RtfReader::EndnoteProperty))
        parts << QStringLiteral("endnote");

    QString runs;
    QString lastDescription;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat charFormat = fragment.charFormat();
        if (charFormat.isImageFormat()) {
            const QTextImageFormat image = charFormat.toImageFormat();
            const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
            QImage picture;
            if (resource.userType() == QMetaType::QImage)
                picture = resource.value<QImage>();
            else
                picture.loadFromData(resource.toByteArray());
            for (qsizetype i = 0; i < fragment.length(); ++i) {
                runs += QStringLiteral("<picture %1x%2 natural=%3x%4>")
                            .arg(number(image.width()), number(image.height()))
                            .arg(picture.width())
                            .arg(picture.height());
            }
            lastDescription.clear();
            continue;
        }
        const QString description = charDescription(document, charFormat);
        if (description != lastDescription)
            runs += description;
        runs += fragment.text();
        lastDescription = description;
    }
    return QStringLiteral("p(%1) %2").arg(parts.join(QLatin1Char(' ')), runs);
}

void describeFrame(
    const QTextDocument& document, const QTextFrame* frame, QStringList& lines, ListNumbering& numbering);

void describeTable(const QTextDocument& document, const QTextTable* table, QStringList& lines, ListNumbering& numbering)
{
    lines << QStringLiteral("table %1x%2").arg(table->rows()).arg(table->columns());
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue; // covered by a merged cell, described where it begins
            QString line = QStringLiteral("cell %1,%2").arg(r).arg(c);
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                line += QStringLiteral(" span=%1x%2").arg(cell.rowSpan()).arg(cell.columnSpan());
            if (cell.format().boolProperty(RtfReader::FillerCellProperty))
                line += QStringLiteral(" filler");
            lines << line;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const QTextFrame* child = it.currentFrame())
                    describeFrame(document, child, lines, numbering);
                else
                    lines << blockDescription(document, it.currentBlock(), numbering);
            }
        }
    }
    lines << QStringLiteral("end table");
}

void describeFrame(const QTextDocument& document, const QTextFrame* frame, QStringList& lines, ListNumbering& numbering)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child)) {
                describeTable(document, table, lines, numbering);
            } else if (child->frameFormat().hasProperty(RtfReader::TextBoxProperty)) {
                lines << QStringLiteral("box");
                describeFrame(document, child, lines, numbering);
                lines << QStringLiteral("end box");
            } else if (child->frameFormat().boolProperty(RtfReader::NotesFrameProperty)) {
                lines << QStringLiteral("notes");
                describeFrame(document, child, lines, numbering);
                lines << QStringLiteral("end notes");
            } else {
                describeFrame(document, child, lines, numbering);
            }
        } else {
            lines << blockDescription(document, it.currentBlock(), numbering);
        }
    }
}

} // namespace

namespace RtfCompare {

QStringList describe(const QTextDocument& document)
{
    QStringList lines;
    ListNumbering numbering;
    describeFrame(document, document.rootFrame(), lines, numbering);
    return lines;
}

QStringList shippedDocuments()
{
    QStringList files;
    const QDir docs(QStringLiteral(VEK_SOURCE_DIR "/programfolder/docs"));
    for (const QString& language : docs.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(docs.filePath(language));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
                files << folder.filePath(name);
        }
    }
    return files;
}

QString fixture(const QString& name)
{
    return QStringLiteral(VEK_SOURCE_DIR "/tests/platform/text/fixtures/rtf/") + name;
}

} // namespace RtfCompare
