// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

/** Order in which the chart shows its categories or series (the design's sort codes 0, 1, 2). */
enum class GraphSort { Unsorted = 0, Ascending = 1, Descending = 2 };

/** Graph type codes the windows use; other codes are kept and drawn as columns. */
namespace GraphType {
constexpr int Column = 6;
constexpr int StackedColumn = 9;
constexpr int Line = 11;
constexpr int Pie = 12;
constexpr int Design = 14; // the report chart's design type, drawn as columns
} // namespace GraphType

/** A category: the value it was inserted with (text, number or date) and the text shown for it. */
struct GraphCategory {
    QVariant value;
    QString text;
};

/** The point of one series in one category: absent, present without a value (null), or a number. */
struct GraphPoint {
    bool exists = false;
    std::optional<double> value;
};

/** A series: its name, its colour (invalid: the chart's own) and one point slot per category. */
struct GraphSeries {
    QString name;
    QColor colour;
    QList<GraphPoint> points;
};

/**
 * What a chart control shows, without drawing it: type, texts, design settings, series and
 * categories. Graph draws it; tests read it.
 *
 * Series and categories are numbered from 1 in the order in which they stand (an insertion at a
 * position shifts the later ones), and every series keeps exactly one point slot per category.
 * The shown order is a separate matter: categoryOrder() and seriesOrder() apply the design's
 * sorting. Categories are compared by text when data is placed, but sorted by value, so date
 * categories stay chronological and numbers numeric.
 *
 * Two points of one series under the same category text are never merged: the second one opens a
 * new category of that text. Calls that name a series or a category that does not exist, or give a
 * value that is not a finite number, change nothing and return -1.
 */
class GraphDescription {
public:
    GraphDescription();

    int graphType = GraphType::Column;
    QString title = noneText();
    QString categoryLabel = noneText();
    QString valuesLabel = noneText();
    QString seriesLabel = noneText();
    /** Legend position: 0 none, 1 top, 2 left, 3 right, 4 bottom. */
    int legend = 4;
    GraphSort seriesSort = GraphSort::Ascending;
    GraphSort categorySort = GraphSort::Ascending;
    /** Dotted lines across the plot at the major divisions of the values axis. */
    bool valueGridDotted = false;
    /** Background of the chart; invalid for the default. */
    QColor backColour;
    /** The series axis' scale-type setting; kept, nothing draws it. */
    int seriesScaleType = 0;
    /** Decimal separator of numbers shown in category texts, pie labels and value axis. */
    QChar decimalSeparator;

    QList<GraphCategory> categories;
    QList<GraphSeries> series;

    /** The text the design uses for "no text"; such a title or label is not drawn. */
    static QString noneText() { return QStringLiteral("(None)"); }
    /** A title or axis label as drawn: empty for the "(None)" placeholder. */
    static QString shownText(const QString& text);

    /** InsertSeries(name, position): position 1..count+1 inserts there, 0 or beyond appends. Returns the series number.
     */
    int insertSeries(const QString& name, int position = 0);
    /** InsertCategory(value, position): as insertSeries, for a category. Returns the category number. */
    int insertCategory(const QVariant& value, int position = 0);
    /**
     * InsertData(series, point, value, category): places the value under the category of that text.
     * Category `point` is used when it has this text and no point of the series; else the first such
     * category; else a new category is appended. Returns the category number, -1 when refused.
     */
    int insertData(int seriesNumber, int point, const QVariant& value, const QVariant& category);
    /** InsertData(series, point, value): sets the point of the series in category `point`. Returns point, or -1. */
    int insertData(int seriesNumber, int point, const QVariant& value);
    /** Reset: removes all series, categories and data; keeps type, texts and design settings. */
    void reset();
    /** SetSeriesStyle(name, colour type 0, colour): colours every series of that name. Returns 1, or -1 if none. */
    int setSeriesStyle(const QString& name, const QColor& colour);

    /** Category indexes (0-based) in the order shown. */
    QList<int> categoryOrder() const;
    /** Series indexes (0-based) in the order shown. */
    QList<int> seriesOrder() const;

    /** The text shown for a category value: dates dd/MM/yyyy, numbers as numberText() writes them. */
    QString categoryText(const QVariant& value) const;
    /** A number in its shortest form of at most 15 significant digits, with the decimal separator. */
    QString numberText(double value) const;
    /**
     * The label of a pie slice (0-based series and category): the series name when the chart has
     * more than one series, else the slice's share of the series' positive values as "0.00%".
     * Empty for a slice that is not drawn (no positive value).
     */
    QString pieLabel(int seriesIndex, int categoryIndex) const;

    /** Call after changing category texts in place, so that data finds its category by the new text. */
    void categoryTextsChanged() { m_textIndexValid = false; }

private:
    int findCategory(int seriesIndex, int point, const QString& text) const;

    // Category numbers (0-based, ascending) by text, kept while categories are only appended.
    mutable QHash<QString, QList<int>> m_textIndex;
    mutable bool m_textIndexValid = false;
    // The last category value made into text: rows offer one category to every series in turn.
    mutable QVariant m_lastCategoryValue;
    mutable QString m_lastCategoryText;
    mutable QChar m_lastSeparator;
};
