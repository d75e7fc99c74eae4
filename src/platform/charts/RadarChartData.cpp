// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charts/RadarChartData.h"

#include "platform/desktop/ReadFile.h"
#include "platform/text/Cp1252.h"

#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

// Far above any chart data file the program writes (a thousand long questions stay under 2 MB);
// a larger file is refused before it is read, which would take seconds.
constexpr qint64 MaximumFileSize = 4 * 1024 * 1024;

class Attributes {
public:
    explicit Attributes(const QXmlStreamAttributes& attributes)
        : m_attributes(attributes)
    {
    }

    const QXmlStreamAttribute* find(QLatin1StringView name) const
    {
        for (const QXmlStreamAttribute& attribute : m_attributes) {
            if (attribute.name().compare(name, Qt::CaseInsensitive) == 0)
                return &attribute;
        }
        return nullptr;
    }

    void text(QLatin1StringView name, QString& target) const
    {
        if (const QXmlStreamAttribute* a = find(name))
            target = a->value().toString();
    }

    // Six hex digits, with or without '#'. An empty value gives an invalid colour when `emptyClears`.
    void color(QLatin1StringView name, QColor& target, bool emptyClears = false) const
    {
        const QXmlStreamAttribute* a = find(name);
        if (!a)
            return;
        QStringView value = a->value().trimmed();
        if (value.startsWith(u'#'))
            value = value.sliced(1);
        bool ok = false;
        const uint rgb = value.size() == 6 ? value.toUInt(&ok, 16) : 0;
        if (ok)
            target = QColor::fromRgb(rgb);
        else if (emptyClears && value.isEmpty())
            target = QColor();
    }

    void number(QLatin1StringView name, double& target) const
    {
        if (const QXmlStreamAttribute* a = find(name)) {
            bool ok = false;
            const double value = QLocale::c().toDouble(a->value().trimmed(), &ok);
            if (ok && std::isfinite(value))
                target = value;
        }
    }

    void count(QLatin1StringView name, int& target) const
    {
        double value = target;
        number(name, value);
        target = static_cast<int>(std::clamp(value, 0.0, 100.0));
    }

    void flag(QLatin1StringView name, bool& target) const
    {
        if (const QXmlStreamAttribute* a = find(name))
            target = a->value().trimmed() != u"0";
    }

private:
    const QXmlStreamAttributes& m_attributes;
};

bool isElement(const QXmlStreamReader& xml, QLatin1StringView name)
{
    return xml.name().compare(name, Qt::CaseInsensitive) == 0;
}

void readGraphAttributes(const Attributes& a, RadarChartData& chart)
{
    using namespace Qt::Literals::StringLiterals;
    a.color("bgColor"_L1, chart.bgColor);
    a.color("canvasBgColor"_L1, chart.canvasBgColor);
    a.color("canvasBorderColor"_L1, chart.canvasBorderColor);
    a.text("centerLabel"_L1, chart.centerLabel);
    a.color("centerCircleBg"_L1, chart.centerCircleBg);
    a.color("centerCircleBorder"_L1, chart.centerCircleBorder);
    a.number("innerRadius"_L1, chart.innerRadius);
    a.number("outerRadius"_L1, chart.outerRadius);
    a.color("groupDivLineColor"_L1, chart.groupDivLineColor);
    a.number("groupDivLineThickness"_L1, chart.groupDivLineThickness);
    a.color("sectionDivLineColor"_L1, chart.sectionDivLineColor);
    a.number("sectionDivLineThickness"_L1, chart.sectionDivLineThickness);
    a.text("baseFont"_L1, chart.baseFont);
    a.color("baseFontColor"_L1, chart.baseFontColor);
    a.number("baseFontSize"_L1, chart.baseFontSize);
    a.text("groupNameFont"_L1, chart.groupNameFont);
    a.color("groupNameFontColor"_L1, chart.groupNameFontColor);
    a.number("groupNameFontSize"_L1, chart.groupNameFontSize);
    a.text("labelNameFont"_L1, chart.labelNameFont);
    a.color("labelNameFontColor"_L1, chart.labelNameFontColor);
    a.number("labelNameFontSize"_L1, chart.labelNameFontSize);
    a.count("numCircularDivLines"_L1, chart.numCircularDivLines);
    a.color("circularDivLinesColor"_L1, chart.circularDivLinesColor);
    a.flag("showGroupLabels"_L1, chart.showGroupLabels);
    a.flag("showSectionLabels"_L1, chart.showSectionLabels);
    a.flag("showHoverCap"_L1, chart.showHoverCap);
    a.color("hoverCapBg"_L1, chart.hoverCapBg);
    a.color("hoverCapBorder"_L1, chart.hoverCapBorder);
    a.text("hoverCapSepChar"_L1, chart.hoverCapSepChar);
    a.number("wedgeFillAlpha"_L1, chart.wedgeFillAlpha);
    a.text("numberPrefix"_L1, chart.numberPrefix);
    a.text("numberSuffix"_L1, chart.numberSuffix);
    a.number("canvasShadowAlpha"_L1, chart.canvasShadowAlpha);
    a.color("canvasShadowColor"_L1, chart.canvasShadowColor);
    a.number("canvasShadowXOffset"_L1, chart.canvasShadowXOffset);
    a.number("canvasShadowYOffset"_L1, chart.canvasShadowYOffset);
}

RadarSection readSection(const Attributes& a)
{
    using namespace Qt::Literals::StringLiterals;
    RadarSection section;
    a.text("label"_L1, section.label);
    a.number("value"_L1, section.value);
    a.color("color"_L1, section.color, true);
    a.text("link"_L1, section.link);
    a.text("hoverCapText"_L1, section.hoverCapText);
    return section;
}

void readGroup(QXmlStreamReader& xml, RadarChartData& chart)
{
    using namespace Qt::Literals::StringLiterals;
    RadarGroup group;
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        const Attributes a(attributes);
        a.text("label"_L1, group.label);
        a.color("color"_L1, group.color, true);
        a.flag("showSectionLabels"_L1, group.showSectionLabels);
    }
    while (xml.readNextStartElement()) {
        if (isElement(xml, "section"_L1)) {
            const QXmlStreamAttributes attributes = xml.attributes();
            group.sections.append(readSection(Attributes(attributes)));
        }
        xml.skipCurrentElement();
    }
    chart.groups.append(group);
}

} // namespace

int RadarChartData::sectionCount() const
{
    int count = 0;
    for (const RadarGroup& group : groups)
        count += static_cast<int>(group.sections.size());
    return count;
}

RadarChartData RadarChartData::fromBytes(const QByteArray& bytes, QString* error)
{
    using namespace Qt::Literals::StringLiterals;
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(Cp1252::toUnicode(static_cast<unsigned char>(byte))));

    RadarChartData chart;
    QXmlStreamReader xml(text);
    if (xml.readNextStartElement()) {
        if (!isElement(xml, "graph"_L1)) {
            xml.raiseError(QStringLiteral("The root element is not a graph"));
        } else {
            const QXmlStreamAttributes attributes = xml.attributes();
            readGraphAttributes(Attributes(attributes), chart);
            while (xml.readNextStartElement()) {
                if (!isElement(xml, "primary"_L1)) {
                    xml.skipCurrentElement();
                    continue;
                }
                while (xml.readNextStartElement()) {
                    if (isElement(xml, "group"_L1))
                        readGroup(xml, chart);
                    else
                        xml.skipCurrentElement();
                }
            }
        }
    }
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError() || xml.error() != QXmlStreamReader::NoError) {
        if (error)
            *error = QStringLiteral("Line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return {};
    }
    if (error)
        error->clear();
    chart.valid = true;
    return chart;
}

RadarChartData RadarChartData::fromFile(const QString& path, QString* error)
{
    // The chart file is the program's own: a link, a FIFO or an outsize file in its place is not
    // read, and the chart shows as it does when the file is missing.
    QByteArray bytes;
    if (!ReadFile::readAll(path, MaximumFileSize, &bytes, error, ReadFile::Links::Refuse))
        return {};
    QString parseError;
    RadarChartData chart = fromBytes(bytes, &parseError);
    if (error)
        *error = parseError.isEmpty() ? QString() : path + QStringLiteral(": ") + parseError;
    return chart;
}
