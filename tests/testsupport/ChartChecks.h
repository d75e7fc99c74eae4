// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/charts/Graph.h"
#include "platform/charts/GraphParts.h"

#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QPieSeries>
#include <QStringList>

#include <cmath>

/** Checks on a painted chart control, shared by the detail's and the summary's tests. */
namespace chartchecks {

/** Texts of the chart's plot that were cut short with an ellipsis, each with where it stands and whether it shows. */
inline QStringList cutTexts(const Graph& graph)
{
    QStringList cut;
    QGraphicsScene* scene = graph.chart()->scene();
    if (!scene)
        return cut;
    for (QGraphicsItem* item : scene->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible())
            continue;
        const QString plain = text->toPlainText();
        if (plain.contains(QChar(0x2026)) || plain.contains(QLatin1String("...")))
            cut << plain
                    + QStringLiteral("@%1,%2 %3")
                          .arg(text->scenePos().x())
                          .arg(text->scenePos().y())
                          .arg(text->isVisibleTo(nullptr));
    }
    return cut;
}

/** The category texts drawn under the plot, left to right; empty when none are shown. */
inline QStringList plotTexts(const Graph& graph)
{
    return graph.categoryTexts().isVisible() ? graph.categoryTexts().texts() : QStringList();
}

/** A problem with the texts drawn around the plot, or empty when every one is drawn whole. */
inline QString wrappedTextProblem(const Graph& graph)
{
    for (const char* name : {"title", "categoryLabel"}) {
        auto* label = graph.findChild<QLabel*>(QLatin1String(name));
        if (label && label->isVisible() && label->height() < label->heightForWidth(label->width()))
            return QStringLiteral("%1 is %2 high, needs %3")
                .arg(name)
                .arg(label->height())
                .arg(label->heightForWidth(label->width()));
    }
    const CategoryStrip& categories = graph.categoryTexts();
    if (categories.isVisible() && categories.height() < categories.neededHeight())
        return QStringLiteral("categories are %1 high, need %2")
            .arg(categories.height())
            .arg(categories.neededHeight());
    auto* values = graph.findChild<VerticalLabel*>(QStringLiteral("valuesLabel"));
    if (values && values->isVisible() && values->width() < values->neededWidth(values->height()))
        return QStringLiteral("values label is %1 wide, needs %2")
            .arg(values->width())
            .arg(values->neededWidth(values->height()));
    const GraphLegend& legend = graph.legend();
    if (legend.isVisible() && legend.height() < legend.heightForWidth(legend.width()))
        return QStringLiteral("legend is %1 high, needs %2")
            .arg(legend.height())
            .arg(legend.heightForWidth(legend.width()));
    return {};
}

/** Pixels of `image` within `area` that are `colour`, give or take `tolerance` per channel. */
inline int pixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 12)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

/** The labels of the pie's slices as last built, ring by ring; empty for a chart that is no pie. */
inline QStringList pieLabels(const Graph& graph)
{
    QStringList labels;
    for (QAbstractSeries* series : graph.chart()->series()) {
        if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            for (const QPieSlice* slice : pie->slices())
                labels << slice->label();
        }
    }
    return labels;
}

/** A chart's content: "type|title|values label|category label", then "series: category=value ..." each. */
inline QStringList chartContent(const Graph& graph)
{
    const GraphDescription& d = graph.description();
    QStringList lines{QStringLiteral("%1|%2|%3|%4").arg(d.graphType).arg(d.title, d.valuesLabel, d.categoryLabel)};
    for (int s : d.seriesOrder()) {
        QStringList points;
        const GraphSeries& series = d.series.at(s);
        for (int c : d.categoryOrder()) {
            const GraphPoint& point = series.points.at(c);
            if (point.exists)
                points << d.categories.at(c).text + QLatin1Char('=')
                        + (point.value ? QString::number(*point.value) : QStringLiteral("null"));
        }
        lines << series.name + QStringLiteral(": ") + points.join(QLatin1Char(' '));
    }
    return lines;
}

} // namespace chartchecks
