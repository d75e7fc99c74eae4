// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/charts/RadarChartData.h"

#include <QPointF>
#include <QString>
#include <QWidget>

/**
 * Stands in for the browser control that showed the chart movie: navigate() reads the chart data
 * file `data.xml` from the movie's folder and the widget draws it as a radar chart.
 *
 * The circle is shared out evenly among all sections, clockwise from the top, group after group
 * in file order. A section's wedge reaches value/100 of the outer radius (clamped to the rim);
 * its colour is its own or else its group's, filled at the file's wedge alpha. Around the rim
 * each group has an arc in its colour and each section its label. Sizes in the file (radius,
 * fonts, line thickness, shadow offset) are in the file's units, where the outer radius is
 * `outerRadius`, and are scaled to the widget.
 *
 * What was read is kept in chart(); a missing or broken file leaves it empty and the widget blank.
 */
class RadarChart : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RadarChart)

public:
    explicit RadarChart(QWidget* parent = nullptr);
    ~RadarChart() override;

    /**
     * The browser's navigate to the chart movie: `moviePath` is a program-folder path (resolved
     * through ProgramPath); the movie itself need not exist. Reads the `data.xml` in its folder and
     * shows that chart, or an empty one when the file is missing or broken. Returns nothing.
     */
    void navigate(const QString& moviePath);

    /** The description read by the last navigate(); not valid and without groups for an empty chart. */
    const RadarChartData& chart() const { return m_chart; }
    /** The data file that the last navigate() read or looked for. */
    QString dataFilePath() const { return m_dataFile; }
    /** Why the last navigate() shows an empty chart; empty when it read a chart. */
    QString errorString() const { return m_error; }

    /** The section under `pos` (0-based over all groups, in file order), or -1 outside the canvas. */
    int sectionAt(const QPointF& pos) const;
    /** The point on the middle of section `index`'s angle at `fraction` of the outer radius. */
    QPointF sectionPoint(int index, double fraction) const;
    /** The hover caption of section `index`: label, text and value with prefix and suffix; empty if none. */
    QString hoverText(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Geometry {
        QPointF centre;
        double radius = 0; // outer radius in pixels
        double innerRadius = 0;
        double scale = 1; // pixels per file unit
    };

    Geometry chartGeometry() const;
    const RadarSection* section(int index, const RadarGroup** group = nullptr) const;
    void applyHoverCapStyle();

    RadarChartData m_chart;
    QString m_dataFile;
    QString m_error;
};
