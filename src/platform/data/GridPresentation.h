// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

/** Horizontal alignment of a text or a cell's content inside its object. */
enum class GridAlignment { Left, Center, Right };

/** How a column object shows its value. */
enum class GridEditStyle { Edit, RadioButtons, CheckBox };

/** A font asked for by family name; fontconfig substitutes a family that is not installed. */
struct GridFont {
    QString family = QStringLiteral("Verdana");
    int pointSize = 10;
    bool bold = false;
};

/** One entry of a code table: the label shown and the data value it stands for. */
struct GridCode {
    QString label{};
    QVariant value{};
};

/**
 * A text object of the header band, such as "vector_t". Positions are in layout units from the
 * left edge of the grid and the top of the band; a height of 0 fills the band. An invalid `color`
 * is the window-text colour; an invalid or transparent `background` paints nothing.
 */
struct GridTextObject {
    QString name{};
    QString text{};
    int x = 0;
    int width = 0;
    int y = 0;
    int height = 0;
    GridFont font{};
    QColor color{};
    QColor background{};
    GridAlignment alignment = GridAlignment::Left;
    bool visible = true;
};

/**
 * A column object of the detail band: shows the column of the same name in every row.
 *
 * Radio buttons show one button per code-table entry, laid out in `radioColumns` columns (0 puts
 * them all side by side) in equal parts of the object; the entry whose value equals the row's value
 * is marked, and none for null or a value outside the table. A check box is on for `checkOn`, in its
 * third state for `checkThird` (when that is not null) and off for anything else.
 */
struct GridColumnObject {
    QString name{};
    int x = 0;
    int width = 0;
    int y = 0;
    int height = 0;
    GridFont font{};
    QColor color{};
    QColor background{};
    GridAlignment alignment = GridAlignment::Left;
    GridEditStyle editStyle = GridEditStyle::Edit;
    /** Only "[general]" (or empty) is known: the value's plain text. */
    QString displayFormat = QStringLiteral("[general]");
    QList<GridCode> codeTable{};
    int radioColumns = 0;
    QVariant checkOn = 1;
    QVariant checkOff = 0;
    QVariant checkThird{};
    bool handPointer = false;
    bool visible = true;
};

/** A picture object repeated in every detail row, such as the indicator icon "p_1". */
struct GridPictureObject {
    QString name{};
    /** The picture file as the design names it, relative to the working directory or absolute. */
    QString file{};
    int x = 0;
    int width = 0;
    int y = 0;
    int height = 0;
    QString tag{};
    bool handPointer = false;
    bool visible = true;
};

/**
 * How a grid DataWindow object looks: its bands, the text objects of the header band, the column
 * and picture objects of the detail band, and the grid-wide settings. A plain description without
 * widgets; DataWindowControl draws it. Objects are found by name without regard to case.
 *
 * The grid background `gridColor` shows wherever no object paints; an invalid colour stands for the
 * window background of the desktop theme. Presentations are registered by DataWindow object name
 * with add() and found with find(), like their DataWindowDef.
 */
class GridPresentation {
public:
    GridPresentation() = default;
    explicit GridPresentation(const QString& name);

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    /** Height of the header band in layout units; 0 for a grid without a header. */
    int headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(int height) { m_headerHeight = height; }
    /** Height of one detail row in layout units. */
    int detailHeight() const { return m_detailHeight; }
    void setDetailHeight(int height) { m_detailHeight = height; }

    QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor& color) { m_gridColor = color; }
    /** The hand pointer over the whole grid (besides the objects that ask for it themselves). */
    bool handPointer() const { return m_handPointer; }
    void setHandPointer(bool hand) { m_handPointer = hand; }
    bool verticalScrollBar() const { return m_verticalScrollBar; }
    void setVerticalScrollBar(bool on) { m_verticalScrollBar = on; }
    bool border() const { return m_border; }
    void setBorder(bool on) { m_border = on; }

    GridPresentation& addText(const GridTextObject& text);
    GridPresentation& addColumn(const GridColumnObject& column);
    GridPresentation& addPicture(const GridPictureObject& picture);

    const QList<GridTextObject>& texts() const { return m_texts; }
    const QList<GridColumnObject>& columns() const { return m_columns; }
    const QList<GridPictureObject>& pictures() const { return m_pictures; }

    /** The object called `name` of each kind, or nullptr. */
    const GridTextObject* text(const QString& name) const;
    GridTextObject* text(const QString& name);
    const GridColumnObject* column(const QString& name) const;
    GridColumnObject* column(const QString& name);
    const GridPictureObject* picture(const QString& name) const;
    GridPictureObject* picture(const QString& name);

    /** Registers a presentation under its name, replacing one of the same name. */
    static void add(const GridPresentation& presentation);
    /** The registered presentation called `name` (case-insensitive), or nullptr. */
    static const GridPresentation* find(const QString& name);

private:
    QString m_name;
    int m_headerHeight = 72;
    int m_detailHeight = 68;
    QColor m_gridColor = Qt::white;
    bool m_handPointer = false;
    bool m_verticalScrollBar = true;
    bool m_border = false;
    QList<GridTextObject> m_texts;
    QList<GridColumnObject> m_columns;
    QList<GridPictureObject> m_pictures;
};
