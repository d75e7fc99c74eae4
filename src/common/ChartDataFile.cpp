// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ChartDataFile.h"

#include "common/globals.h"
#include "platform/data/DataStore.h"
#include "platform/desktop/ProgramPath.h"
#include "platform/desktop/SaveFile.h"
#include "platform/text/Cp1252.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct KindParameters {
    const char* centerCircleBg;
    const char* labelNameFontSize;
    const char* secondaryDataLineAlpha;
    const char* secondGroupColor;
    const char* sectionEnd;
    bool trailingEmptyLine;
    const char* textColumn;
    bool notApplicable; // rows carry `aplica`
};

constexpr KindParameters QuestionChart{"ffffff", "16", "99", "bdbc48", "'/> \t\t", false, "preg_cat", false};
constexpr KindParameters CommitmentChart{"f1f1f1", "14", "100", "bdbc46", "' />", true, "nom_cat", true};

void appendLine(QByteArray& out, const QByteArray& line)
{
    out += line;
    out += "\r\n";
}

// A number column as a whole number, the fraction dropped toward zero; nullopt for null.
std::optional<qint64> wholeNumber(const DataStore& rows, long row, const QString& column)
{
    const std::optional<double> number = rows.getItemNumber(row, column);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    constexpr double limit = 9.0e15; // well inside qint64, and far beyond any stored answer or vector
    return static_cast<qint64>(std::trunc(std::clamp(*number, -limit, limit)));
}

void appendCharacterReference(QByteArray& out, char32_t character)
{
    out += "&#x";
    out += QByteArray::number(static_cast<uint>(character), 16).toUpper();
    out += ';';
}

// The text of an attribute between apostrophes, in Windows-1252.
void appendAttributeText(QByteArray& out, const QString& text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i; // one character outside the code page
            out += '?';
            continue;
        }
        switch (unit) {
        case u'&':
            out += "&amp;";
            continue;
        case u'<':
            out += "&lt;";
            continue;
        case u'\'':
            out += "&apos;";
            continue;
        case u'"':
            out += "&quot;";
            continue;
        case u'\t':
        case u'\n':
        case u'\r':
            appendCharacterReference(out, unit);
            continue;
        default:
            break;
        }
        if (unit < 0x20) {
            out += '?';
        } else if (unit >= 0x7F && unit <= 0x9F) {
            appendCharacterReference(out, unit);
        } else {
            const int byte = Cp1252::fromUnicode(unit);
            out += byte < 0 ? '?' : static_cast<char>(byte);
        }
    }
}

} // namespace

QByteArray ChartDataFile::bytes(ChartKind kind, const DataStore& rows)
{
    const KindParameters& p = kind == ChartKind::Questions ? QuestionChart : CommitmentChart;
    const QString vectorColumn = QStringLiteral("vector");
    const QString valueColumn = QStringLiteral("valor");
    const QString applyColumn = QStringLiteral("aplica");
    const QString textColumn = QString::fromLatin1(p.textColumn);

    QByteArray out;
    appendLine(out, "<graph bgColor='ffffff' canvasBgColor='ffffff' canvasBorderColor='999999'");
    appendLine(out, QByteArray("centerLabel='' centerCircleBg='") + p.centerCircleBg + "' centerCircleBorder='333333'");
    appendLine(out, "innerRadius='1' outerRadius='300'");
    appendLine(out, "groupDivLineColor='000000' groupDivLineThickness='2' ");
    appendLine(out, "sectionDivLineColor='000000' sectionDivLineThickness='0.5'");
    appendLine(out, "baseFont='Verdana' baseFontColor='000000' baseFontSize='16'");
    appendLine(out, "groupNameFont='Verdana' groupNameFontColor='000000' groupNameFontSize='22'");
    appendLine(out,
        QByteArray("labelNameFont='Arial' labelNameFontColor='666666' labelNameFontSize='") + p.labelNameFontSize
            + "'");
    appendLine(out, "numCircularDivLines='2' CircularDivLinesColor='999999'");
    appendLine(out,
        QByteArray("secondaryDataLineColor='000000' secondaryDataLineThickness='3' secondaryDataLineAlpha='")
            + p.secondaryDataLineAlpha + "'");
    appendLine(out, "showGroupLabels='1' showSectionLabels='1' ");
    appendLine(
        out, "showHoverCap='1' hovercapbg='ffffff' hovercapborder='ff0000' hoverCapSepChar=', ' wedgeFillAlpha='55'");
    appendLine(out, "numberPrefix=' ' numberSuffix='%' ");
    appendLine(
        out, "canvasShadowAlpha='60' canvasShadowColor='999999' canvasShadowXOffset='4' canvasShadowYOffset='4'");
    appendLine(out, "bgSWF='Skin.swf'>");
    appendLine(out, "<primary>");

    const char* const groupColors[3] = {"005ae6", p.secondGroupColor, "fe860c"};
    qint64 label = 1;
    for (int vector = 1; vector <= 3; ++vector) {
        appendLine(out, QByteArray("\t<group label='' color='") + groupColors[vector - 1] + "' showSectionLabels='1'>");
        for (long row = 1; row <= rows.rowCount(); ++row) {
            if (wholeNumber(rows, row, vectorColumn) != vector)
                continue;
            const qint64 rowLabel = label++;
            const QVariant text = rows.getItem(row, textColumn);
            if (!text.isValid())
                continue;
            bool notApplicable = false;
            if (p.notApplicable) {
                const std::optional<qint64> apply = wholeNumber(rows, row, applyColumn);
                notApplicable = !apply || *apply != 0;
            }
            qint64 value = 100;
            if (!notApplicable) {
                const std::optional<qint64> answer = wholeNumber(rows, row, valueColumn);
                if (!answer)
                    continue;
                value = *answer * 33;
            }
            QByteArray line = "\t\t<section label='" + QByteArray::number(rowLabel) + "' value='"
                + QByteArray::number(value)
                + (notApplicable ? "' color='ffffff' link='' hoverCapText='" : "' color='' link='' hoverCapText='");
            appendAttributeText(line, text.toString());
            line += p.sectionEnd;
            appendLine(out, line);
        }
        appendLine(out, "\t</group>");
        if (vector < 3)
            appendLine(out, QByteArray());
    }
    appendLine(out, "</primary>");
    appendLine(out, "</graph>");
    if (p.trailingEmptyLine)
        appendLine(out, QByteArray());
    return out;
}

bool ChartDataFile::write(const QString& path, ChartKind kind, const DataStore& rows, QString* error)
{
    const QString target = ProgramPath::resolve(path);
    if (target.isEmpty()) {
        if (error)
            *error = QStringLiteral("No path for the chart data file");
        return false;
    }
    // The chart folders (grafic_1 …) lie in the program folder: neither they nor the file may be links.
    const QString programFolder = gs_dir.isEmpty() ? QDir::currentPath() : ProgramPath::resolve(gs_dir);
    return SaveFile::writeAll(target, bytes(kind, rows), error, programFolder);
}

void escriu_dades_grafic(const QString& path, ChartKind kind, const DataStore& rows)
{
    // The windows go on whatever happens to the file; a failed write leaves the previous chart.
    static_cast<void>(ChartDataFile::write(path, kind, rows));
}
