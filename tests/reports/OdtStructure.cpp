// SPDX-License-Identifier: GPL-3.0-or-later
#include "OdtStructure.h"

#include <QHash>
#include <QXmlStreamReader>

namespace odt {

QString Paragraph::text() const
{
    QString all;
    for (const Run& run : runs)
        all += run.text;
    return all;
}

bool Paragraph::allBold() const
{
    bool any = false;
    for (const Run& run : runs) {
        if (run.text.trimmed().isEmpty())
            continue;
        if (!run.bold)
            return false;
        any = true;
    }
    return any;
}

QString Table::cellText(int row, int column) const
{
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows.at(row).size())
        return QStringLiteral("<no cell>");
    QStringList texts;
    for (const Paragraph& paragraph : rows.at(row).at(column))
        texts << paragraph.text();
    return texts.join(QLatin1Char('\n'));
}

namespace {

struct Style {
    bool bold = false;
    bool italic = false;
    QString size;
    QString colour;
    bool pageBreakBefore = false;
};

Run textRun(const QString& text)
{
    Run run;
    run.text = text;
    return run;
}

} // namespace

QList<Block> parse(const QByteArray& contentXml)
{
    QHash<QString, Style> styles;
    QList<Block> blocks;
    QXmlStreamReader xml(contentXml);
    QString styleName;
    int tableDepth = 0;
    int paragraphDepth = 0;
    Paragraph* paragraph = nullptr;
    QList<QString> spanStyles;
    Paragraph cellParagraph;

    const auto current = [&]() -> Paragraph& {
        if (tableDepth > 0)
            return cellParagraph;
        return blocks.last().paragraph;
    };

    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.qualifiedName();
            const QXmlStreamAttributes a = xml.attributes();
            if (name == u"style:style") {
                styleName = a.value(QStringLiteral("style:name")).toString();
            } else if (name == u"style:text-properties" && !styleName.isEmpty()) {
                Style& style = styles[styleName];
                style.bold = a.value(QStringLiteral("fo:font-weight")) == u"bold"
                    || a.value(QStringLiteral("fo:font-weight")).toInt() >= 600;
                style.italic = a.value(QStringLiteral("fo:font-style")) == u"italic";
                style.size = a.value(QStringLiteral("fo:font-size")).toString();
                style.colour = a.value(QStringLiteral("fo:color")).toString();
            } else if (name == u"style:paragraph-properties" && !styleName.isEmpty()) {
                styles[styleName].pageBreakBefore = a.value(QStringLiteral("fo:break-before")) == u"page";
            } else if (name == u"table:table") {
                if (tableDepth == 0) {
                    Block block;
                    block.isTable = true;
                    blocks.append(block);
                }
                ++tableDepth;
            } else if (name == u"table:table-row" && tableDepth == 1) {
                blocks.last().table.rows.append(QList<QList<Paragraph>>());
            } else if (name == u"table:table-cell" && tableDepth == 1) {
                blocks.last().table.rows.last().append(QList<Paragraph>());
            } else if (name == u"text:p" || name == u"text:h") {
                if (paragraphDepth == 0) {
                    Paragraph fresh;
                    fresh.pageBreakBefore
                        = styles.value(a.value(QStringLiteral("text:style-name")).toString()).pageBreakBefore;
                    if (tableDepth > 0) {
                        cellParagraph = fresh;
                    } else {
                        Block block;
                        block.paragraph = fresh;
                        blocks.append(block);
                    }
                    paragraph = &current();
                }
                ++paragraphDepth;
            } else if (paragraphDepth > 0) {
                if (name == u"text:span") {
                    spanStyles.append(a.value(QStringLiteral("text:style-name")).toString());
                } else if (name == u"draw:image") {
                    paragraph->pictures << a.value(QStringLiteral("xlink:href")).toString();
                } else if (name == u"text:s") {
                    const int count = a.value(QStringLiteral("text:c")).toInt();
                    Run run;
                    run.text = QString(count > 0 ? count : 1, QLatin1Char(' '));
                    const Style style = styles.value(spanStyles.isEmpty() ? QString() : spanStyles.last());
                    run.bold = style.bold;
                    paragraph->runs.append(run);
                } else if (name == u"text:tab") {
                    paragraph->runs.append(textRun(QStringLiteral("\t")));
                } else if (name == u"text:line-break") {
                    paragraph->runs.append(textRun(QStringLiteral("\n")));
                }
            }
        } else if (xml.isEndElement()) {
            const QStringView name = xml.qualifiedName();
            if (name == u"style:style") {
                styleName.clear();
            } else if (name == u"table:table") {
                --tableDepth;
            } else if ((name == u"text:p" || name == u"text:h") && paragraphDepth > 0) {
                --paragraphDepth;
                if (paragraphDepth == 0 && tableDepth > 0 && !blocks.last().table.rows.isEmpty()
                    && !blocks.last().table.rows.last().isEmpty())
                    blocks.last().table.rows.last().last().append(cellParagraph);
            } else if (name == u"text:span" && !spanStyles.isEmpty()) {
                spanStyles.removeLast();
            }
        } else if (xml.isCharacters() && paragraphDepth > 0) {
            if (xml.isWhitespace() && xml.text().contains(QLatin1Char('\n')))
                continue; // the file's own indentation
            const Style style = styles.value(spanStyles.isEmpty() ? QString() : spanStyles.last());
            Run run;
            run.text = xml.text().toString();
            run.bold = style.bold;
            run.italic = style.italic;
            run.size = style.size;
            run.colour = style.colour;
            paragraph->runs.append(run);
        }
    }
    return blocks;
}

QString describe(const QList<Block>& blocks)
{
    QStringList lines;
    for (qsizetype k = 0; k < blocks.size(); ++k) {
        const Block& block = blocks.at(k);
        if (block.isTable) {
            QStringList rows;
            for (int r = 0; r < block.table.rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < block.table.rows.at(r).size(); ++c)
                    cells << block.table.cellText(r, c);
                rows << cells.join(QLatin1String(" | "));
            }
            lines << QStringLiteral("%1 TABLE [%2]").arg(k).arg(rows.join(QLatin1String(" / ")));
        } else {
            const Paragraph& p = block.paragraph;
            QString flags;
            if (p.pageBreakBefore)
                flags += QLatin1String("break ");
            if (p.allBold())
                flags += QLatin1String("b ");
            if (!p.runs.isEmpty())
                flags += p.runs.first().size;
            lines << QStringLiteral("%1 [%2] %3%4")
                         .arg(k)
                         .arg(flags, p.text(), p.pictures.isEmpty() ? QString() : QStringLiteral(" [picture]"));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace odt
