// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

/** One wedge of the radar chart. */
struct RadarSection {
    QString label; ///< the running number shown beside the wedge
    double value = 0; ///< per cent of the outer radius
    QColor color; ///< invalid when the file gives none, so the group's colour applies
    QString link;
    QString hoverCapText;
};

/** A run of wedges in one colour: one vector of the chart. */
struct RadarGroup {
    QString label;
    QColor color;
    bool showSectionLabels = true;
    QList<RadarSection> sections;
};

/**
 * What a chart data file describes: the settings of its `graph` element and its groups of
 * sections, as plain values. Attributes missing from the file keep the defaults below, which are
 * the values the list windows write. A file that could not be read gives a description that is
 * not valid and has no groups: an empty chart.
 */
struct RadarChartData {
    bool valid = false;

    QColor bgColor{0xff, 0xff, 0xff};
    QColor canvasBgColor{0xff, 0xff, 0xff};
    QColor canvasBorderColor{0x99, 0x99, 0x99};
    QString centerLabel;
    QColor centerCircleBg{0xff, 0xff, 0xff};
    QColor centerCircleBorder{0x33, 0x33, 0x33};
    double innerRadius = 1;
    double outerRadius = 300;
    QColor groupDivLineColor{0, 0, 0};
    double groupDivLineThickness = 2;
    QColor sectionDivLineColor{0, 0, 0};
    double sectionDivLineThickness = 0.5;
    QString baseFont = QStringLiteral("Verdana");
    QColor baseFontColor{0, 0, 0};
    double baseFontSize = 16;
    QString groupNameFont = QStringLiteral("Verdana");
    QColor groupNameFontColor{0, 0, 0};
    double groupNameFontSize = 22;
    QString labelNameFont = QStringLiteral("Arial");
    QColor labelNameFontColor{0x66, 0x66, 0x66};
    double labelNameFontSize = 16;
    int numCircularDivLines = 2;
    QColor circularDivLinesColor{0x99, 0x99, 0x99};
    bool showGroupLabels = true;
    bool showSectionLabels = true;
    bool showHoverCap = true;
    QColor hoverCapBg{0xff, 0xff, 0xff};
    QColor hoverCapBorder{0xff, 0, 0};
    QString hoverCapSepChar = QStringLiteral(", ");
    double wedgeFillAlpha = 55; ///< per cent
    QString numberPrefix;
    QString numberSuffix;
    double canvasShadowAlpha = 60; ///< per cent
    QColor canvasShadowColor{0x99, 0x99, 0x99};
    double canvasShadowXOffset = 4;
    double canvasShadowYOffset = 4;

    QList<RadarGroup> groups;

    /** Sections of all groups together. */
    int sectionCount() const;

    /**
     * Reads a chart data file's bytes: Windows-1252, decoded before the XML is parsed. Element and
     * attribute names are matched without regard to case; unknown ones are passed over. Returns an
     * invalid, empty description (with `error` set) for anything that is not a well-formed `graph`.
     */
    static RadarChartData fromBytes(const QByteArray& bytes, QString* error = nullptr);
    /**
     * fromBytes() on the file at `path`; a missing or unreadable file, and one that is not a
     * regular file (a link included) or is larger than 4 MB, gives an empty description.
     */
    static RadarChartData fromFile(const QString& path, QString* error = nullptr);
};
