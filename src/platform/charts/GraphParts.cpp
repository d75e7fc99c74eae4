// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charts/GraphParts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int swatchSize = 8;
constexpr int swatchGap = 3;
constexpr int entryGap = 8;
constexpr int wrapFlags = Qt::TextWordWrap;
constexpr int oneLineFlags = Qt::TextSingleLine;

// Texts measured before the measured widths are forgotten, so that they stay a small table.
constexpr qsizetype measuredTextsKept = 10000;

/**
 * Widths of texts in one font. Each text's width is measured once and then shared by every
 * category strip that writes it in the same font: a chart's dates come back in the next chart
 * that shows them, and measuring a text lays it out.
 */
class MeasuredWidths {
public:
    explicit MeasuredWidths(const QFont& font)
        : m_metrics(font)
    {
        Table& table = shared();
        if (table.count > measuredTextsKept) {
            table.widths.clear();
            table.count = 0;
        }
        // The font's key names its family, size and style; the line height tells the resolution it
        // is measured at.
        m_widths
            = &table.widths[font.key() + QLatin1Char('/') + QString::number(QFontMetricsF(font).height(), 'g', 17)];
    }

    int width(const QString& text)
    {
        auto found = m_widths->constFind(text);
        if (found == m_widths->constEnd()) {
            found = m_widths->insert(text, m_metrics.horizontalAdvance(text));
            ++shared().count;
        }
        return *found;
    }

private:
    // Widths by font, then by text, and how many texts they hold.
    struct Table {
        QHash<QString, QHash<QString, int>> widths;
        qsizetype count = 0;
    };
    static Table& shared()
    {
        static Table table;
        return table;
    }

    QFontMetrics m_metrics;
    QHash<QString, int>* m_widths = nullptr;
};

} // namespace

GraphLegend::GraphLegend(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

GraphLegend::~GraphLegend() = default;

void GraphLegend::setEntries(const QList<Entry>& entries)
{
    m_entries = entries;
    setAccessibleName(texts().join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

QStringList GraphLegend::texts() const
{
    QStringList result;
    for (const Entry& entry : m_entries)
        result << entry.text;
    return result;
}

QList<GraphLegend::Placed> GraphLegend::layoutFor(int width) const
{
    const QFontMetrics metrics(font());
    const int textRoom = std::max(1, width - swatchSize - swatchGap);
    QList<Placed> placed;
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    for (const Entry& entry : m_entries) {
        const QString text = entry.text.isEmpty() ? QStringLiteral(" ") : entry.text;
        // One line when it fits a line of its own, measured as the painter lays out one line;
        // else wrapped at the width of a line.
        const QSize oneLine = metrics.boundingRect(QRect(0, 0, 100000, 100000), oneLineFlags, text).size();
        QSize textSize(oneLine.width() + 1, std::max(oneLine.height(), metrics.height()));
        const bool wrapped = textSize.width() > textRoom;
        if (wrapped)
            textSize = metrics.boundingRect(QRect(0, 0, textRoom, 100000), wrapFlags, text).size();
        const int entryWidth = swatchSize + swatchGap + textSize.width();
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            y += lineHeight + 1;
            lineHeight = 0;
        }
        const int top = y;
        placed.append({QRect(x, top + (metrics.height() - swatchSize) / 2, swatchSize, swatchSize),
            QRect(x + swatchSize + swatchGap, top, textSize.width(), textSize.height()), wrapped ? textRoom : 0});
        lineHeight = std::max(lineHeight, textSize.height());
        x += entryWidth + entryGap;
    }
    return placed;
}

int GraphLegend::heightForWidth(int width) const
{
    int bottom = 0;
    for (const Placed& p : layoutFor(width))
        bottom = std::max(bottom, p.text.bottom() + 1);
    return bottom;
}

QSize GraphLegend::sizeHint() const
{
    const int width = std::max(40, parentWidget() ? parentWidget()->width() : 200);
    return {width, heightForWidth(width)};
}

QSize GraphLegend::minimumSizeHint() const
{
    return {20, m_entries.isEmpty() ? 0 : QFontMetrics(font()).height()};
}

void GraphLegend::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QList<Placed> placed = layoutFor(width());
    // Centre the lines as a block, as the chart's own legend did.
    int widest = 0;
    for (const Placed& p : placed)
        widest = std::max(widest, p.text.right() + 1);
    const int shift = std::max(0, (width() - widest) / 2);
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Entry& entry = m_entries.at(i);
        painter.fillRect(placed.at(i).swatch.translated(shift, 0), entry.colour);
        painter.setPen(palette().color(QPalette::WindowText));
        // An entry sized as one line is drawn as one line, and a wrapped one at the width it was
        // wrapped at: wrapping it anew in its own width could push its last word below it.
        const Placed& at = placed.at(i);
        QRect text = at.text.translated(shift, 0);
        if (at.wrapWidth > 0)
            text.setWidth(at.wrapWidth);
        painter.drawText(text,
            (at.wrapWidth > 0 ? wrapFlags : oneLineFlags) | Qt::TextDontClip | Qt::AlignLeft | Qt::AlignTop,
            entry.text);
    }
}

VerticalLabel::VerticalLabel(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

VerticalLabel::~VerticalLabel() = default;

void VerticalLabel::setText(const QString& text)
{
    m_text = text;
    setAccessibleName(text);
    fitToHeight(height());
    update();
}

QRect VerticalLabel::textBounds(int height) const
{
    const QFontMetrics metrics(font());
    return metrics.boundingRect(QRect(0, 0, std::max(1, height), 100000), wrapFlags | Qt::AlignHCenter, m_text);
}

int VerticalLabel::neededWidth(int height) const
{
    return m_text.isEmpty() ? 0 : textBounds(height).height() + 2;
}

void VerticalLabel::fitToHeight(int height)
{
    const int needed = neededWidth(height);
    if (needed != width())
        setFixedWidth(needed);
}

void VerticalLabel::paintEvent(QPaintEvent* /*event*/)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.translate(0, height());
    painter.rotate(-90);
    painter.drawText(QRect(0, 1, height(), width() - 1), wrapFlags | Qt::AlignCenter, m_text);
}

ValueStrip::ValueStrip(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

ValueStrip::~ValueStrip() = default;

void ValueStrip::setTicks(const QList<Tick>& ticks)
{
    const bool sameTexts = ticks.size() == m_ticks.size()
        && std::equal(
            ticks.begin(), ticks.end(), m_ticks.begin(), [](const Tick& a, const Tick& b) { return a.text == b.text; });
    m_ticks = ticks;
    if (!sameTexts) {
        QStringList texts;
        for (const Tick& tick : m_ticks)
            texts << tick.text;
        setAccessibleName(texts.join(QStringLiteral(", ")));
        refit();
    }
    update();
}

int ValueStrip::neededWidth() const
{
    if (m_ticks.isEmpty())
        return 0;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const Tick& tick : m_ticks)
        widest = std::max(widest, metrics.boundingRect(tick.text).width());
    return widest + 4;
}

void ValueStrip::refit()
{
    const int needed = neededWidth();
    if (needed != width() || minimumWidth() != needed)
        setFixedWidth(needed);
}

void ValueStrip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        refit();
    QWidget::changeEvent(event);
}

void ValueStrip::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int lineHeight = QFontMetrics(font()).height();
    for (const Tick& tick : m_ticks) {
        painter.drawText(QRect(0, tick.y - lineHeight / 2, width() - 2, lineHeight),
            Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, tick.text);
    }
}

CategoryStrip::CategoryStrip(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

CategoryStrip::~CategoryStrip() = default;

void CategoryStrip::setTexts(const QStringList& texts)
{
    m_texts = texts;
    m_measured = false;
    setAccessibleName(texts.join(QStringLiteral(", ")));
    refit();
}

void CategoryStrip::setSpan(int left, int width)
{
    if (left == m_left && width == m_width)
        return;
    m_left = left;
    m_width = width;
    // Which texts are drawn, and whether they stand upright, follow the columns' width.
    m_measured = false;
    refit();
}

void CategoryStrip::measure() const
{
    if (m_measured)
        return;
    m_measured = true;
    m_upright = false;
    m_widest = 0;
    if (m_texts.isEmpty())
        return;
    MeasuredWidths widths(font());
    // The texts stand upright once one of them is too wide for its column; lying, every text is
    // drawn and measured.
    const int column = std::max(1, m_width) / int(m_texts.size());
    for (const QString& text : m_texts) {
        const int width = widths.width(text);
        if (width + 4 > column) {
            m_upright = true;
            break;
        }
        m_widest = std::max(m_widest, width);
    }
    if (!m_upright)
        return;
    // Upright, only the texts drawn are measured: the strip is as high as the widest of them.
    m_widest = 0;
    const qsizetype every = drawnEvery();
    for (qsizetype i = 0; i < m_texts.size(); i += every)
        m_widest = std::max(m_widest, widths.width(m_texts.at(i)));
}

qsizetype CategoryStrip::drawnEvery() const
{
    // Upright texts closer than a line would lie on one another: then only every n-th is drawn.
    const double step = double(m_width) / double(m_texts.size());
    if (!isUpright() || step <= 0)
        return 1;
    return std::max(1, int(std::ceil(double(QFontMetrics(font()).height()) / step)));
}

bool CategoryStrip::isUpright() const
{
    measure();
    return m_upright;
}

int CategoryStrip::neededHeight() const
{
    if (m_texts.isEmpty())
        return 0;
    if (!isUpright())
        return QFontMetrics(font()).height() + 2;
    return m_widest + 4;
}

void CategoryStrip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_measured = false;
        refit();
    }
    QWidget::changeEvent(event);
}

void CategoryStrip::refit()
{
    const int needed = neededHeight();
    if (needed != height() || minimumHeight() != needed)
        setFixedHeight(needed);
    update();
}

void CategoryStrip::paintEvent(QPaintEvent* /*event*/)
{
    if (m_texts.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const double step = double(m_width) / double(m_texts.size());
    const bool upright = isUpright();
    const qsizetype every = drawnEvery();
    for (qsizetype i = 0; i < m_texts.size(); i += every) {
        const int centre = m_left + int(step * (double(i) + 0.5));
        if (upright) {
            painter.save();
            painter.translate(centre, 2);
            painter.rotate(-90);
            painter.drawText(QRect(-(height() - 4), -metrics.height() / 2, height() - 4, metrics.height()),
                Qt::AlignRight | Qt::AlignVCenter, m_texts.at(i));
            painter.restore();
        } else {
            const int half = int(step / 2);
            painter.drawText(
                QRect(centre - half, 1, 2 * half, metrics.height()), Qt::AlignHCenter | Qt::AlignTop, m_texts.at(i));
        }
    }
}
