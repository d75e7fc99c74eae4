// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/Color.h"

#include <QMargins>
#include <QSize>
#include <QString>

class QObject;
class QPainter;
class QRect;
class QWidget;

/**
 * What Window and ResponseWindow share: the design properties of a window and the events the
 * registry runs. A window of the designs is opened by class name through WindowRegistry, which
 * constructs it, runs openEvent() once, then shows it (or runs its modal loop).
 *
 * Inheritance: a descendant that extends an event calls its ancestor's handler first, then does
 * its own steps. The title bar's close box closes the window, once the question about unsaved edits let it
 * (WindowRegistry::mayClose), and runs no handler of the system.
 */
class WindowBase {
public:
    virtual ~WindowBase();
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    /** ClassName(): the name the window was opened by; empty when it was not opened by the registry. */
    QString className() const { return m_className; }

    /**
     * BackColor = colour (a colour long or a theme code): fills the client area. Only the window
     * paints it; its controls do not inherit it.
     */
    void setBackColor(long colour);
    long backColor() const { return m_backColor; }

    /** Icon = picture name; the name is resolved as a program-folder path. */
    void setIconName(const QString& pictureName);
    QString iconName() const { return m_iconName; }

    /** WindowState = maximized!: at once when shown, otherwise when the registry shows the window. */
    void setMaximized();

    /**
     * Width and Height in layout units: the window's outer size (title bar and frame included)
     * while it is not maximised. The client area is that size less the frame: the frame that the
     * window manager reports once the window is shown, and nominalFrame() until then or where
     * there is no window manager. A design larger than the screen's work area is cut to it.
     */
    void setDesignSize(int width, int height);
    /** The outer size in pixels that the design asks for; empty when it set none. */
    QSize designSize() const { return m_designSize; }

    /** The frame assumed where the window manager reports none: 4 pixels, and a 24-pixel title bar. */
    static QMargins nominalFrame() { return QMargins(4, 24, 4, 4); }

    /** Center: the window opens centred on its screen. */
    void setCentered(bool centered) { m_centered = centered; }
    bool isCentered() const { return m_centered; }

    /** Resizable: when false the design size is fixed. */
    void setResizable(bool resizable);
    bool isResizable() const { return m_resizable; }

    /** ControlMenu (with the close box), MinBox and MaxBox of the title bar. */
    void setTitleBarButtons(bool controlMenu, bool minBox, bool maxBox);

    /** True once the window was closed; it may still wait for its deferred deletion. */
    bool isClosed() const { return m_closed; }

    /**
     * True when the window holds edits that its save would store and that are not stored: what
     * it would store differs from what it read, so typing and undoing leaves none. A way of
     * leaving that stores nothing asks about them first (WindowRegistry::mayClose). None here.
     */
    virtual bool hasUnsavedEdits() const { return false; }
    /** Stores those edits as the window's own save does; false when the save was refused (the user was told). */
    [[nodiscard]] virtual bool saveUnsavedEdits() { return true; }

protected:
    explicit WindowBase(QWidget* host);

    /** Fills `area` with the back colour; the host's paint event calls it first. */
    void paintBackColor(QPainter& painter, const QRect& area) const;

    /** The open event: run once by the registry after construction, before the window shows. */
    virtual void openEvent() { }

private:
    friend class WindowRegistry;

    /** Shows the window; a response window runs its modal loop here and returns when closed. */
    virtual void present() = 0;
    /** Hides the window (ends a modal loop) without calling back into the registry. */
    virtual void dismiss() = 0;
    /** Centres the window on its screen when the design asks for it. */
    void placeOnScreen();
    /** Gives the client area the design size less `frame`. */
    void applyDesignSize(const QMargins& frame);
    /** Once shown: takes the frame the window manager reports, when it reports one. */
    void takeReportedFrame();
    /** Checks the reported frame a few times after the window shows (see takeReportedFrame). */
    void watchFrame();

    class FrameWatcher;

    QWidget* m_host;
    QString m_className;
    QString m_iconName;
    long m_backColor = Color::WindowBackground;
    bool m_centered = false;
    bool m_resizable = true;
    bool m_closed = false;
    bool m_editsDiscarded = false; // the user chose to leave without the edits; the window is closing
    QSize m_designSize;
    QMargins m_frame = nominalFrame();
    QObject* m_frameWatcher = nullptr;
};
