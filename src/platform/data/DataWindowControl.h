// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/data/GridPresentation.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class DataStore;
class DataStoreModel;
class QTableView;

/**
 * The DataWindow control for grid objects: a DataStore shown as the header band and detail rows
 * that its GridPresentation describes.
 *
 * The rows are a QTableView over a DataStoreModel, one section per visible column object. Each
 * section starts at its object's x and reaches to the next visible object's x (the first from the
 * left edge, the last to the rightmost object), so cells, gaps and pictures keep the positions of
 * the design; a cell paints every object of its row that falls into it. The header band is
 * painted from the header text objects, wherever they stand; a header text wraps onto more lines
 * where its height holds them. A text that still does not fit, and a cell text wider than its
 * cell, shows whole in a tooltip.
 *
 * Screen readers read the rows as a table (DataWindowAccessible), with a radio button for each
 * code of a radio-button cell.
 *
 * The view shows and never edits: values change through the store, and every change repaints.
 * Mouse buttons over the header and the rows become the clicked and doubleClicked signals; the
 * view itself never sees them. Object properties changed at run time last until the next
 * setDataObject(), whatever happens to the rows.
 */
class DataWindowControl : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataWindowControl)

public:
    explicit DataWindowControl(QWidget* parent = nullptr);
    ~DataWindowControl() override;

    /** The control's buffer: Retrieve, InsertRow, SetItem, GetItem… go through it. */
    DataStore& store() { return *m_store; }
    const DataStore& store() const { return *m_store; }
    DataStoreModel& model() { return *m_model; }
    /** The view that shows the rows (for accessibility and tests). */
    QTableView* view() const { return m_view; }

    /**
     * DataObject property: takes the registered definition `name` and its presentation (a plain
     * one, one column beside the other, when none is registered); the grid is empty and in its
     * design state. Returns false, changing nothing, when no definition has that name.
     */
    bool setDataObject(const QString& name);
    /** The DataWindow object's name, empty before the first setDataObject(). */
    QString dataObject() const { return m_presentation.name(); }
    /** The presentation as it stands now, with the run-time changes. */
    const GridPresentation& presentation() const { return m_presentation; }

    /** ScrollToRow: makes `row` (clamped to the rows there are) current and scrolls it into view; 1, or -1 when empty.
     */
    long scrollToRow(long row);
    /** SetRedraw: off, changes to the rows are not shown until it is on again; on, the grid shows them all. */
    void setRedraw(bool on);
    /** Reset: removes all rows. */
    void reset();

    /** Object.name.Text = text for a header text object; returns 1, or -1 when there is none. */
    int setObjectText(const QString& name, const QString& text);
    /** Object.name.Text; a null string when there is no such text object. */
    QString objectText(const QString& name) const;
    /** Object.name.Color = color (text colour of a text or column object); returns 1 or -1. */
    int setObjectColor(const QString& name, const QColor& color);
    /** Object.name.Color; invalid for the window-text default or an unknown object. */
    QColor objectColor(const QString& name) const;
    /** Object.name.Background.Color = color (text or column object); returns 1 or -1. */
    int setObjectBackground(const QString& name, const QColor& color);
    QColor objectBackground(const QString& name) const;
    /** Object.name.Visible = visible (text, column or picture object); returns 1 or -1. */
    int setObjectVisible(const QString& name, bool visible);
    /** Object.name.Visible; false for an unknown object. */
    bool isObjectVisible(const QString& name) const;
    /** Object.DataWindow.Color = color: the grid's background. */
    void setGridColor(const QColor& color);
    QColor gridColor() const { return m_presentation.gridColor(); }

    /**
     * Where the object `name` is drawn in `row` (0 for the header band), in this widget's
     * coordinates; it may lie outside the visible area. Empty for a hidden object, an object of
     * another band or a row that does not exist.
     */
    QRect objectRect(long row, const QString& name) const;

    /**
     * The whole text of the object `name` in `row` (0 for a header text) when the grid shows it
     * cut, as the tooltip over it shows it; empty when it fits, is a number drawn smaller to fit, or
     * is no text.
     */
    QString cutText(long row, const QString& name) const;
    /** True when the column object `name` shows a number column. */
    bool isNumberColumn(const QString& name) const;

    /**
     * Where the radio button of code `index` of the radio-button column object `name` stands in
     * `row`, with its label, in this widget's coordinates; empty where there is none.
     */
    QRect codeRect(long row, const QString& name, int index) const;
    /** True when `row` holds the value of code `index` of the column object `name`: that button is marked. */
    bool isCodeChosen(long row, const QString& name, int index) const;

signals:
    /**
     * Clicked event: the left button went down over the grid. `xpos`, `ypos` are layout units from
     * this widget's left and top edges (the smallest unit value of the pixel); `row` is the row
     * under the pointer, counted from the first row whatever the scrolling, 0 over the header band,
     * below the last row or in an empty grid; `objectName` the object under the pointer or empty.
     * Not emitted while the control is disabled or hidden. A handler may close the window.
     */
    void clicked(int xpos, int ypos, long row, const QString& objectName);
    /** DoubleClicked event, with the same arguments as clicked. */
    void doubleClicked(int xpos, int ypos, long row, const QString& objectName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Delegate;
    class Header;

    struct Hit {
        long row = 0;
        QString object;
    };

    void applyPresentation();
    void layoutSections();
    void updateHeaderTexts();
    void repaintGrid();
    void scrollViewTo(long row);
    Hit hitTest(const QWidget* source, const QPoint& pos) const;
    /** `rect`, in the view's coordinates, less what lies under the vertical scroll bar. */
    QRect inView(const QRect& rect) const;
    bool handAt(const Hit& hit) const;
    const QPixmap& pixmap(const QString& file) const;

    DataStore* m_store;
    DataStoreModel* m_model;
    QTableView* m_view;
    Header* m_header;
    Delegate* m_delegate;
    GridPresentation m_presentation;
    mutable QHash<QString, QPixmap> m_pixmaps;
};
