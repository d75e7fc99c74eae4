// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

/**
 * The legend of a chart control: one entry per series (or pie slice), a colour square and the
 * name beside it. Entries flow in lines as wide as the legend; a name too long for a line wraps
 * onto further lines, so every name is drawn whole, never cut short.
 */
class GraphLegend : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GraphLegend)

public:
    struct Entry {
        QColor colour;
        QString text;
    };

    explicit GraphLegend(QWidget* parent = nullptr);
    ~GraphLegend() override;

    void setEntries(const QList<Entry>& entries);
    const QList<Entry>& entries() const { return m_entries; }
    /** The entries' texts, in the order drawn. */
    QStringList texts() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placed {
        QRect swatch;
        QRect text;
        int wrapWidth = 0; // the width a wrapped text was laid out at; 0 for one line
    };
    QList<Placed> layoutFor(int width) const;

    QList<Entry> m_entries;
};

/**
 * A text turned upright, reading from bottom to top (the values axis' label). Lines wrap at the
 * height it is given, and it takes the width its lines need, so the text is drawn whole.
 */
class VerticalLabel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VerticalLabel)

public:
    explicit VerticalLabel(QWidget* parent = nullptr);
    ~VerticalLabel() override;

    void setText(const QString& text);
    QString text() const { return m_text; }
    /** Sets the width the text needs when its lines are at most `height` long. */
    void fitToHeight(int height);
    /** The width the text needs at `height`. */
    int neededWidth(int height) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textBounds(int height) const;

    QString m_text;
};

/**
 * The values axis' tick texts beside a chart's plot, each drawn whole and right-aligned beside its
 * tick; the strip is as wide as the widest text. The chart gives it as many ticks as its height
 * holds apart, so texts never lie over one another.
 */
class ValueStrip : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ValueStrip)

public:
    struct Tick {
        QString text;
        int y = 0; // the tick's height, in this widget's coordinates
    };

    explicit ValueStrip(QWidget* parent = nullptr);
    ~ValueStrip() override;

    void setTicks(const QList<Tick>& ticks);
    const QList<Tick>& ticks() const { return m_ticks; }
    /** The width the widest text needs. */
    int neededWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refit();

    QList<Tick> m_ticks;
};

/**
 * The category texts under a chart's plot, one centred under each category's column. When the
 * widest text does not fit its column the texts stand upright, reading from bottom to top; the
 * strip is as high as its texts need, so every text is drawn whole. Where the columns are
 * narrower than a line, only every n-th text is drawn, so that none lies over another, and only the
 * texts drawn are measured.
 */
class CategoryStrip : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategoryStrip)

public:
    explicit CategoryStrip(QWidget* parent = nullptr);
    ~CategoryStrip() override;

    void setTexts(const QStringList& texts);
    const QStringList& texts() const { return m_texts; }
    /** The span of the plot, in this widget's x coordinates, that the categories share. */
    void setSpan(int left, int width);
    /** True when the texts stand upright. */
    bool isUpright() const;
    /** The height the texts drawn need. */
    int neededHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refit();
    /** Decides whether the texts stand upright and measures the widest text drawn, once. */
    void measure() const;
    /** Every how many texts one is drawn, from the first. */
    qsizetype drawnEvery() const;

    QStringList m_texts;
    // Whether the texts, font and span were measured; then whether the texts stand upright, and
    // the width of the widest text drawn in the font.
    mutable bool m_measured = false;
    mutable bool m_upright = false;
    mutable int m_widest = 0;
    int m_left = 0;
    int m_width = 0;
};
