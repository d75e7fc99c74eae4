// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/DataWindowControl.h"

#include "platform/controls/units.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataStoreModel.h"
#include "platform/data/DataWindowAccessible.h"
#include "platform/desktop/ProgramPath.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Where an object stands in its band, in pixels from the band's top left corner; a height of 0
// reaches to the bottom of the band.
template <typename Object> QRect bandRect(const Object& object, int bandHeight)
{
    const int top = uy(object.y);
    const int height = object.height > 0 ? uy(object.height) : bandHeight - top;
    return QRect(ux(object.x), top, ux(object.width), height);
}

// The smallest layout unit whose pixel is `px`, so that ux() of the result gives `px` again.
int unitsX(int px)
{
    return (px * 32 + 6) / 7;
}

int unitsY(int py)
{
    return py * 4;
}

QFont toFont(const GridFont& font)
{
    QFont result(font.family);
    if (font.pointSize > 0)
        result.setPointSize(font.pointSize);
    result.setBold(font.bold);
    return result;
}

Qt::Alignment toAlignment(GridAlignment alignment)
{
    switch (alignment) {
    case GridAlignment::Left:
        break;
    case GridAlignment::Center:
        return Qt::AlignHCenter;
    case GridAlignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// Values are equal as numbers when both are numbers, else as texts; null equals nothing.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || a.isNull() || !b.isValid() || b.isNull())
        return false;
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    if (aNumber && bNumber)
        return x == y;
    return a.toString() == b.toString();
}

// A grid that takes no input keeps the colours of its texts: its values stay as readable as
// those of a grid that does.
QColor textColor(const QColor& color, const QPalette& palette)
{
    return color.isValid() ? color : palette.color(QPalette::Active, QPalette::WindowText);
}

void fillBackground(QPainter* painter, const QRect& rect, const QColor& background)
{
    if (background.isValid() && background.alpha() > 0)
        painter->fillRect(rect, background);
}

/** The room that drawText() gives a text in `rect`. */
QRect textRoom(const QRect& rect)
{
    return rect.adjusted(1, 0, -1, 0);
}

/** How a text is laid out: cells keep one line; header texts wrap where their height allows. */
enum class Lines { One, Wrap };

int textFlags(GridAlignment alignment, Lines lines)
{
    return int(toAlignment(alignment)) | Qt::AlignVCenter
        | (lines == Lines::Wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

/** A header text wraps only where its height holds two lines or more. */
Lines linesFor(const QRect& rect, const GridFont& font, Lines wanted)
{
    return wanted == Lines::Wrap && rect.height() >= 2 * QFontMetrics(toFont(font)).lineSpacing() ? Lines::Wrap
                                                                                                  : Lines::One;
}

/** True when `text` in `font` does not fit the room that drawText() leaves it in `rect`. */
bool textIsCut(const QRect& rect, const QString& text, const GridFont& font, Lines wanted)
{
    if (text.isEmpty())
        return false;
    const Lines lines = linesFor(rect, font, wanted);
    const QRect room = textRoom(rect);
    const QRect needed = QFontMetrics(toFont(font))
                             .boundingRect(QRect(room.topLeft(), QSize(room.width(), QWIDGETSIZE_MAX / 2)),
                                 textFlags(GridAlignment::Left, lines), text);
    return needed.width() > room.width() || (lines == Lines::Wrap && needed.height() > room.height());
}

void drawText(
    QPainter* painter, const QRect& rect, const QString& text, const QFont& font, const QColor& color, int flags)
{
    if (text.isEmpty())
        return;
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(textRoom(rect), flags, text);
    painter->restore();
}

void drawText(QPainter* painter, const QRect& rect, const QString& text, const GridFont& font, const QColor& color,
    GridAlignment alignment, Lines lines = Lines::One)
{
    drawText(painter, rect, text, toFont(font), color, textFlags(alignment, linesFor(rect, font, lines)));
}

// The smallest size that a number is drawn at to fit its cell, as a share of its own size and in
// pixels: smaller, it is no longer easy to read, and the cell shows the fill mark instead.
constexpr double smallestNumberShare = 0.8;
constexpr double smallestNumberPixels = 7.0;

/**
 * The font in which a number is drawn whole in `rect` on a device of `dpi`: its own when it
 * fits, else the largest smaller one that fits, down to the smallest readable size; none when not
 * even that fits.
 */
std::optional<QFont> numberFont(const QRect& rect, const QString& text, const GridFont& font, int dpi)
{
    QFont shown = toFont(font);
    const int room = textRoom(rect).width();
    const double size = shown.pointSizeF();
    const double smallest = std::max(size * smallestNumberShare, smallestNumberPixels * 72.0 / std::max(dpi, 1));
    for (double points = size; points >= smallest - 1e-9; points -= 0.5) {
        shown.setPointSizeF(points);
        if (QFontMetrics(shown).boundingRect(QRect(), Qt::TextSingleLine, text).width() <= room)
            return shown;
    }
    return std::nullopt;
}

/** The fill mark drawn in place of a number that no size fits: "###", or as many marks as fit. */
QString fillMark(const QRect& rect, const GridFont& font)
{
    const int mark = std::max(1, QFontMetrics(toFont(font)).horizontalAdvance(QLatin1Char('#')));
    return QString(std::clamp(textRoom(rect).width() / mark, 1, 3), QLatin1Char('#'));
}

/**
 * A header text: wrapped where its height holds two lines, and where it does not fit, cut at the
 * end of its last line with "…", so that it reads from its start (its tooltip shows it whole).
 */
void drawHeaderText(QPainter* painter, const QRect& rect, const QString& text, const GridFont& gridFont,
    const QColor& color, GridAlignment alignment)
{
    if (!textIsCut(rect, text, gridFont, Lines::Wrap)) {
        drawText(painter, rect, text, gridFont, color, alignment, Lines::Wrap);
        return;
    }
    const QFont font = toFont(gridFont);
    const QFontMetrics metrics(font);
    const QRect room = textRoom(rect);
    const int lineSpacing = metrics.lineSpacing();
    const int maxLines
        = linesFor(rect, gridFont, Lines::Wrap) == Lines::Wrap ? std::max(1, room.height() / lineSpacing) : 1;
    QStringList shown;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        const QString rest = int(shown.size()) + 1 == maxLines
            ? text.mid(line.textStart()).simplified()
            : text.mid(line.textStart(), line.textLength()).trimmed();
        shown << metrics.elidedText(rest, Qt::ElideRight, room.width());
        if (int(shown.size()) == maxLines)
            break;
    }
    layout.endLayout();
    const int top = room.top() + (room.height() - int(shown.size()) * lineSpacing) / 2;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QRect line(room.left() - 1, top + int(i) * lineSpacing, room.width() + 2, lineSpacing);
        drawText(painter, line, shown.at(i), font, color,
            int(toAlignment(alignment)) | Qt::AlignVCenter | Qt::TextSingleLine);
    }
}

/** The part of a radio-button cell `rect` in which the button of code `index` and its label stand. */
QRect codePart(const QRect& rect, const GridColumnObject& column, int index)
{
    const auto count = static_cast<int>(column.codeTable.size());
    const int columns = column.radioColumns > 0 ? std::min(column.radioColumns, count) : count;
    const int lines = (count + columns - 1) / columns;
    const int partWidth = rect.width() / columns;
    const int partHeight = rect.height() / lines;
    return QRect(rect.left() + (index % columns) * partWidth, rect.top() + (index / columns) * partHeight, partWidth,
        partHeight);
}

QRect indicatorRect(const QRect& area, QSize size, GridAlignment alignment)
{
    int x = area.left() + 1;
    if (alignment == GridAlignment::Center)
        x = area.left() + (area.width() - size.width()) / 2;
    else if (alignment == GridAlignment::Right)
        x = area.right() - size.width();
    return QRect(QPoint(x, area.top() + (area.height() - size.height()) / 2), size);
}

} // namespace

/** Paints the part of a detail row that falls into one cell. */
class DataWindowControl::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DataWindowControl& control)
        : QStyledItemDelegate(&control)
        , m_control(control)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const GridPresentation& presentation = m_control.m_presentation;
        const DataWindowDef& def = m_control.m_store->definition();
        const int offset = m_control.m_view->horizontalHeader()->offset();
        const QPoint origin(-offset, option.rect.top());
        const int rowHeight = option.rect.height();

        painter->save();
        painter->setClipRect(option.rect);
        for (const GridColumnObject& column : presentation.columns()) {
            const QRect rect = bandRect(column, rowHeight).translated(origin);
            if (!column.visible || !rect.intersects(option.rect))
                continue;
            fillBackground(painter, rect, column.background);
            const int col = def.columnIndex(column.name);
            if (col > 0)
                paintColumn(painter, option, m_control.inView(rect), column, index.sibling(index.row(), col - 1));
        }
        for (const GridPictureObject& picture : presentation.pictures()) {
            const QRect rect = bandRect(picture, rowHeight).translated(origin);
            if (!picture.visible || !rect.intersects(option.rect))
                continue;
            const QPixmap& pixmap = m_control.pixmap(picture.file);
            if (pixmap.isNull())
                continue;
            const QSize size = pixmap.size().scaled(rect.size(), Qt::KeepAspectRatio);
            painter->drawPixmap(QRect(rect.topLeft() + QPoint(0, (rect.height() - size.height()) / 2), size), pixmap);
        }
        painter->restore();
    }

private:
    void paintColumn(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
        const GridColumnObject& column, const QModelIndex& cell) const
    {
        const QColor color = textColor(column.color, option.palette);
        switch (column.editStyle) {
        case GridEditStyle::Edit:
            paintEditText(painter, rect, column, cell, color);
            return;
        case GridEditStyle::RadioButtons:
            paintRadioButtons(painter, option, rect, column, cell.data(Qt::EditRole), color);
            return;
        case GridEditStyle::CheckBox:
            paintCheckBox(painter, option, rect, column, cell.data(Qt::EditRole));
            return;
        }
    }

    /**
     * A number is never shown in part: a little smaller where its size does not fit, else as a
     * fill mark (its tooltip and accessible text keep it whole).
     */
    void paintEditText(QPainter* painter, const QRect& rect, const GridColumnObject& column, const QModelIndex& cell,
        const QColor& color) const
    {
        const QString text = cell.data(Qt::DisplayRole).toString();
        if (!m_control.isNumberColumn(column.name) || !textIsCut(rect, text, column.font, Lines::One)) {
            drawText(painter, rect, text, column.font, color, column.alignment);
            return;
        }
        const int flags = textFlags(column.alignment, Lines::One);
        if (const std::optional<QFont> font = numberFont(rect, text, column.font, painter->device()->logicalDpiY()))
            drawText(painter, rect, text, *font, color, flags);
        else
            drawText(painter, rect, fillMark(rect, column.font), toFont(column.font), color, flags);
    }

    void paintRadioButtons(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
        const GridColumnObject& column, const QVariant& value, const QColor& color) const
    {
        const auto count = static_cast<int>(column.codeTable.size());
        if (count == 0)
            return;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const QSize size(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option.widget),
            style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, option.widget));
        for (int i = 0; i < count; ++i) {
            const GridCode& code = column.codeTable.at(i);
            const QRect part = codePart(rect, column, i);
            QStyleOptionButton button;
            button.rect = indicatorRect(part, size, GridAlignment::Left);
            button.palette = indicatorPalette();
            button.state = (sameValue(value, code.value) ? QStyle::State_On : QStyle::State_Off)
                | (m_control.isEnabled() ? QStyle::State_Enabled : QStyle::State_None);
            painter->save();
            painter->setClipRect(part, Qt::IntersectClip);
            style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &button, painter, option.widget);
            painter->restore();
            const QRect label(
                button.rect.right() + 3, part.top(), part.right() - button.rect.right() - 2, part.height());
            drawText(painter, label, code.label, column.font, color, GridAlignment::Left);
        }
    }

    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
        const GridColumnObject& column, const QVariant& value) const
    {
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option.widget),
            style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, option.widget));
        QStyleOptionButton box;
        box.rect = indicatorRect(rect, size, column.alignment);
        box.palette = indicatorPalette();
        if (sameValue(value, column.checkOn))
            box.state = QStyle::State_On;
        else if (column.checkThird.isValid() && sameValue(value, column.checkThird))
            box.state = QStyle::State_NoChange;
        else
            box.state = QStyle::State_Off;
        if (m_control.isEnabled())
            box.state |= QStyle::State_Enabled;
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
        painter->restore();
    }

    /**
     * Radio buttons and check boxes keep the desktop's colours (white face, dark mark) whatever
     * the grid's background, so that they show on a dark grid as on a light one.
     */
    static QPalette indicatorPalette() { return QGuiApplication::palette(); }

    DataWindowControl& m_control;
};

/** The header band: its sections give the view its columns, its text objects are painted where they stand. */
class DataWindowControl::Header : public QHeaderView {
public:
    explicit Header(DataWindowControl& control)
        : QHeaderView(Qt::Horizontal)
        , m_control(control)
    {
    }

    QSize sizeHint() const override
    {
        return QSize(QHeaderView::sizeHint().width(), uy(m_control.m_presentation.headerHeight()));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Q_UNUSED(event)
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), m_control.m_view->palette().color(QPalette::Base));
        const QPoint origin(-offset(), 0);
        for (const GridTextObject& text : m_control.m_presentation.texts()) {
            if (!text.visible)
                continue;
            const QRect rect = bandRect(text, viewport()->height()).translated(origin);
            fillBackground(&painter, rect, text.background);
            drawHeaderText(&painter, rect, text.text, text.font, textColor(text.color, palette()), text.alignment);
        }
    }

private:
    DataWindowControl& m_control;
};

DataWindowControl::DataWindowControl(QWidget* parent)
    : QWidget(parent)
    , m_store(new DataStore(this))
    , m_model(new DataStoreModel(*m_store, this))
    , m_view(new QTableView(this))
    , m_header(new Header(*this))
    , m_delegate(new Delegate(*this))
{
    DataWindowAccessible::install();
    m_view->setObjectName(QStringLiteral("grid"));
    m_view->setHorizontalHeader(m_header);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setAutoScroll(false);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setMinimumSectionSize(1);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_header->setMinimumSectionSize(0);
    m_header->setSectionResizeMode(QHeaderView::Fixed);
    m_header->setStretchLastSection(false);
    m_header->setSectionsClickable(false);
    m_header->setHighlightSections(false);
    m_view->viewport()->setMouseTracking(true);
    m_header->viewport()->setMouseTracking(true);
    m_view->viewport()->installEventFilter(this);
    m_header->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(m_model, &QAbstractItemModel::modelReset, this, &DataWindowControl::layoutSections);
    applyPresentation();
}

DataWindowControl::~DataWindowControl()
{
    // The view goes first, while the model and the store it shows still exist; its viewports stop
    // reporting to this half-destroyed object before that.
    m_view->viewport()->removeEventFilter(this);
    m_header->viewport()->removeEventFilter(this);
    delete m_view;
}

bool DataWindowControl::setDataObject(const QString& name)
{
    const DataWindowDef* def = DataWindowDef::find(name);
    if (!def)
        return false;
    if (const GridPresentation* found = GridPresentation::find(name)) {
        m_presentation = *found;
    } else {
        // A plain grid: each column beside the previous one under a header text of its name.
        m_presentation = GridPresentation(def->name());
        int x = 9;
        for (const ColumnDef& column : def->columns()) {
            const int width = 457;
            m_presentation.addText(
                {.name = column.name + QStringLiteral("_t"), .text = column.name, .x = x, .width = width});
            m_presentation.addColumn({.name = column.name, .x = x, .width = width});
            x += width + 9;
        }
    }
    m_presentation.setName(def->name());
    m_store->setDefinition(*def);
    applyPresentation();
    return true;
}

long DataWindowControl::scrollToRow(long row)
{
    if (m_store->scrollToRow(row) < 0)
        return -1;
    scrollViewTo(m_store->getRow());
    return 1;
}

void DataWindowControl::setRedraw(bool on)
{
    m_model->setRedraw(on);
    m_view->setUpdatesEnabled(on);
    if (on) {
        // Lay the rows out now, so that a scroll right after this reaches the last of them.
        m_view->doItemsLayout();
        repaintGrid();
    }
}

void DataWindowControl::reset()
{
    m_store->reset();
}

int DataWindowControl::setObjectText(const QString& name, const QString& text)
{
    GridTextObject* object = m_presentation.text(name);
    if (!object)
        return -1;
    object->text = text;
    updateHeaderTexts();
    repaintGrid();
    return 1;
}

QString DataWindowControl::objectText(const QString& name) const
{
    const GridTextObject* object = m_presentation.text(name);
    return object ? object->text : QString();
}

int DataWindowControl::setObjectColor(const QString& name, const QColor& color)
{
    if (GridTextObject* text = m_presentation.text(name))
        text->color = color;
    else if (GridColumnObject* column = m_presentation.column(name))
        column->color = color;
    else
        return -1;
    repaintGrid();
    return 1;
}

QColor DataWindowControl::objectColor(const QString& name) const
{
    if (const GridTextObject* text = m_presentation.text(name))
        return text->color;
    if (const GridColumnObject* column = m_presentation.column(name))
        return column->color;
    return {};
}

int DataWindowControl::setObjectBackground(const QString& name, const QColor& color)
{
    if (GridTextObject* text = m_presentation.text(name))
        text->background = color;
    else if (GridColumnObject* column = m_presentation.column(name))
        column->background = color;
    else
        return -1;
    repaintGrid();
    return 1;
}

QColor DataWindowControl::objectBackground(const QString& name) const
{
    if (const GridTextObject* text = m_presentation.text(name))
        return text->background;
    if (const GridColumnObject* column = m_presentation.column(name))
        return column->background;
    return {};
}

int DataWindowControl::setObjectVisible(const QString& name, bool visible)
{
    if (GridTextObject* text = m_presentation.text(name)) {
        text->visible = visible;
    } else if (GridColumnObject* column = m_presentation.column(name)) {
        column->visible = visible;
        layoutSections();
    } else if (GridPictureObject* picture = m_presentation.picture(name)) {
        picture->visible = visible;
        layoutSections();
    } else {
        return -1;
    }
    repaintGrid();
    return 1;
}

bool DataWindowControl::isObjectVisible(const QString& name) const
{
    if (const GridTextObject* text = m_presentation.text(name))
        return text->visible;
    if (const GridColumnObject* column = m_presentation.column(name))
        return column->visible;
    const GridPictureObject* picture = m_presentation.picture(name);
    return picture && picture->visible;
}

void DataWindowControl::setGridColor(const QColor& color)
{
    m_presentation.setGridColor(color);
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, color.isValid() ? color : QGuiApplication::palette().color(QPalette::Base));
    m_view->setPalette(palette);
    repaintGrid();
}

QRect DataWindowControl::objectRect(long row, const QString& name) const
{
    const QPoint offset(-m_header->offset(), 0);
    if (row == 0) {
        const GridTextObject* text = m_presentation.text(name);
        if (!text || !text->visible || m_header->isHidden())
            return {};
        const QRect rect = bandRect(*text, m_header->viewport()->height()).translated(offset);
        return rect.translated(m_header->viewport()->mapTo(this, QPoint(0, 0)));
    }
    if (row < 0 || row > m_model->rowCount())
        return {};
    const int line = static_cast<int>(row - 1);
    const QPoint origin = m_view->viewport()->mapTo(this, QPoint(0, m_view->rowViewportPosition(line))) + offset;
    const int height = m_view->rowHeight(line);
    if (const GridColumnObject* column = m_presentation.column(name))
        return column->visible ? bandRect(*column, height).translated(origin) : QRect();
    if (const GridPictureObject* picture = m_presentation.picture(name))
        return picture->visible ? bandRect(*picture, height).translated(origin) : QRect();
    return {};
}

bool DataWindowControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view->viewport() && watched != m_header->viewport())
        return QWidget::eventFilter(watched, event);
    auto* source = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !isEnabled() || !isVisible())
            return true;
        const QPoint pos = mouse->position().toPoint();
        const Hit hit = hitTest(source, pos);
        const QPoint at = source->mapTo(this, pos);
        // A handler may close the window that holds this control, or delete it: nothing of this
        // object is touched after the signal.
        if (event->type() == QEvent::MouseButtonPress)
            emit clicked(unitsX(at.x()), unitsY(at.y()), hit.row, hit.object);
        else
            emit doubleClicked(unitsX(at.x()), unitsY(at.y()), hit.row, hit.object);
        return true;
    }
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::ToolTip: {
        // A cell or header text that does not fit shows whole in a tooltip.
        const auto* help = static_cast<QHelpEvent*>(event);
        const Hit hit = hitTest(source, help->pos());
        const QString whole = hit.object.isEmpty() ? QString() : cutText(hit.row, hit.object);
        if (whole.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), whole, source);
        }
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::CursorShape shape
            = handAt(hitTest(source, mouse->position().toPoint())) ? Qt::PointingHandCursor : Qt::ArrowCursor;
        if (source->cursor().shape() != shape)
            source->setCursor(shape);
        return false;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void DataWindowControl::applyPresentation()
{
    m_pixmaps.clear();
    m_view->setVerticalScrollBarPolicy(
        m_presentation.verticalScrollBar() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_view->setFrameShape(m_presentation.border() ? QFrame::StyledPanel : QFrame::NoFrame);
    m_view->verticalHeader()->setDefaultSectionSize(std::max(1, uy(m_presentation.detailHeight())));
    const int headerHeight = uy(m_presentation.headerHeight());
    m_header->setHidden(headerHeight <= 0);
    if (headerHeight > 0)
        m_header->setFixedHeight(headerHeight);
    setGridColor(m_presentation.gridColor());
    layoutSections();
    updateHeaderTexts();
    unsetCursor();
}

void DataWindowControl::layoutSections()
{
    const DataWindowDef& def = m_store->definition();
    struct Section {
        int logical;
        int x;
    };
    std::vector<Section> shown;
    int extent = 0;
    for (int logical = 0; logical < m_model->columnCount(); ++logical) {
        const GridColumnObject* column = m_presentation.column(def.column(logical + 1)->name);
        const bool visible = column && column->visible;
        m_header->setSectionHidden(logical, !visible);
        if (visible)
            shown.push_back({logical, column->x});
    }
    for (const GridColumnObject& column : m_presentation.columns()) {
        if (column.visible)
            extent = std::max(extent, ux(column.x) + ux(column.width));
    }
    for (const GridPictureObject& picture : m_presentation.pictures()) {
        if (picture.visible)
            extent = std::max(extent, ux(picture.x) + ux(picture.width));
    }
    std::stable_sort(shown.begin(), shown.end(), [](const Section& a, const Section& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int logical = shown[i].logical;
        const int visual = m_header->visualIndex(logical);
        if (visual != static_cast<int>(i))
            m_header->moveSection(visual, static_cast<int>(i));
        const int start = i == 0 ? 0 : ux(shown[i].x);
        const int end = i + 1 < shown.size() ? ux(shown[i + 1].x) : std::max(extent, start);
        m_header->resizeSection(logical, end - start);
    }
}

void DataWindowControl::updateHeaderTexts()
{
    const DataWindowDef& def = m_store->definition();
    for (int logical = 0; logical < m_model->columnCount(); ++logical) {
        const QString& name = def.column(logical + 1)->name;
        const GridTextObject* text = m_presentation.text(name + QStringLiteral("_t"));
        if (!text) {
            if (const GridColumnObject* column = m_presentation.column(name)) {
                for (const GridTextObject& candidate : m_presentation.texts()) {
                    if (candidate.x <= column->x && column->x < candidate.x + candidate.width) {
                        text = &candidate;
                        break;
                    }
                }
            }
        }
        m_model->setHeaderData(logical, Qt::Horizontal, text ? text->text.trimmed() : QString());
    }
}

void DataWindowControl::repaintGrid()
{
    m_header->viewport()->update();
    m_view->viewport()->update();
}

void DataWindowControl::scrollViewTo(long row)
{
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (m_header->isSectionHidden(logical))
            continue;
        const QModelIndex index = m_model->index(static_cast<int>(row - 1), logical);
        m_view->scrollTo(index, QAbstractItemView::EnsureVisible);
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        return;
    }
}

DataWindowControl::Hit DataWindowControl::hitTest(const QWidget* source, const QPoint& pos) const
{
    Hit hit;
    const QPoint at(pos.x() + m_header->offset(), pos.y());
    if (source == m_header->viewport()) {
        for (const GridTextObject& text : m_presentation.texts()) {
            if (text.visible && bandRect(text, source->height()).contains(at)) {
                hit.object = text.name;
                break;
            }
        }
        return hit;
    }
    const int line = m_view->rowAt(pos.y());
    if (line < 0)
        return hit;
    hit.row = line + 1;
    const QPoint inBand(at.x(), pos.y() - m_view->rowViewportPosition(line));
    const int height = m_view->rowHeight(line);
    for (const GridColumnObject& column : m_presentation.columns()) {
        if (column.visible && bandRect(column, height).contains(inBand)) {
            hit.object = column.name;
            return hit;
        }
    }
    for (const GridPictureObject& picture : m_presentation.pictures()) {
        if (picture.visible && bandRect(picture, height).contains(inBand)) {
            hit.object = picture.name;
            return hit;
        }
    }
    return hit;
}

QRect DataWindowControl::inView(const QRect& rect) const
{
    // The part of a detail object that the vertical scroll bar leaves in view.
    const int right = m_view->viewport()->width() - 1;
    if (rect.right() <= right)
        return rect;
    QRect shown = rect;
    shown.setRight(std::max(rect.left(), right));
    return shown;
}

QString DataWindowControl::cutText(long row, const QString& name) const
{
    QRect rect = objectRect(row, name);
    if (row > 0 && !rect.isEmpty()) {
        const QPoint viewport = m_view->viewport()->mapTo(this, QPoint(0, 0));
        rect = inView(rect.translated(-viewport)).translated(viewport);
    }
    if (rect.isEmpty())
        return {};
    if (row == 0) {
        const GridTextObject* text = m_presentation.text(name);
        return text && textIsCut(rect, text->text, text->font, Lines::Wrap) ? text->text : QString();
    }
    const GridColumnObject* column = m_presentation.column(name);
    if (!column || column->editStyle != GridEditStyle::Edit)
        return {};
    const int col = m_store->definition().columnIndex(name);
    if (col <= 0 || row < 1 || row > m_model->rowCount())
        return {};
    const QString text = m_model->index(static_cast<int>(row - 1), col - 1).data(Qt::DisplayRole).toString();
    if (!textIsCut(rect, text, column->font, Lines::One))
        return {};
    // A number drawn smaller shows whole; one drawn as a fill mark shows in the tooltip.
    return isNumberColumn(name) && numberFont(rect, text, column->font, m_view->viewport()->logicalDpiY()) ? QString()
                                                                                                           : text;
}

QRect DataWindowControl::codeRect(long row, const QString& name, int index) const
{
    const GridColumnObject* column = m_presentation.column(name);
    if (!column || column->editStyle != GridEditStyle::RadioButtons || index < 0 || index >= column->codeTable.size())
        return {};
    const QRect cell = objectRect(row, name);
    return cell.isEmpty() ? QRect() : codePart(cell, *column, index);
}

bool DataWindowControl::isCodeChosen(long row, const QString& name, int index) const
{
    const GridColumnObject* column = m_presentation.column(name);
    if (!column || index < 0 || index >= column->codeTable.size())
        return false;
    return sameValue(m_store->getItem(row, name), column->codeTable.at(index).value);
}

bool DataWindowControl::isNumberColumn(const QString& name) const
{
    const DataWindowDef& def = m_store->definition();
    const ColumnDef* column = def.column(def.columnIndex(name));
    return column && (column->type == ColumnType::Number || column->type == ColumnType::Long);
}

bool DataWindowControl::handAt(const Hit& hit) const
{
    if (m_presentation.handPointer())
        return true;
    if (hit.row == 0 || hit.object.isEmpty())
        return false;
    if (const GridColumnObject* column = m_presentation.column(hit.object))
        return column->handPointer;
    const GridPictureObject* picture = m_presentation.picture(hit.object);
    return picture && picture->handPointer;
}

const QPixmap& DataWindowControl::pixmap(const QString& file) const
{
    auto it = m_pixmaps.find(file);
    if (it == m_pixmaps.end())
        it = m_pixmaps.insert(file, QPixmap(ProgramPath::resolve(file)));
    return *it;
}
