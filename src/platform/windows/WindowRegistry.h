// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

/**
 * The runtime's Open and Close on window classes. Every window class registers a factory under its
 * name (VEK_REGISTER_WINDOW in the window's .cpp), so windows open one another by name without
 * including each other.
 *
 * Lifetime rules:
 * - At most one open instance per class. Opening a class that is open brings that window to the
 *   front and does not run its open event again.
 * - Closing makes the registry forget the window at once, so opening its class again, even from
 *   the closed window's own handler, builds a new instance that runs its open event. A second
 *   close of a closed window does nothing.
 * - Deletion is always deferred (deleteLater), never inside a handler of the window. While a modal
 *   loop opened through the registry runs, closed windows wait until the outermost such loop has
 *   returned, since the handler that opened it may belong to one of them.
 * - A window opened with a parent closes with it (before it).
 * - Closing the main window class (setMainWindowClass) closes every window, parentless ones and
 *   those in a modal loop included, and quits the application's event loop, nested loops too.
 *
 * Windows opened here are built on the heap by their factory and never deleted by their caller.
 * A Window or ResponseWindow made by other code is closed (hidden) here but never deleted.
 */
class WindowRegistry {
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    /**
     * Registers the window class `className`; `factory` builds a Window or ResponseWindow with
     * the given parent. Returns false and changes nothing when the name is taken.
     */
    static bool registerClass(const QString& className, Factory factory);

    /** Registers a plain, empty Window titled `title` under `className` (a stand-in for tests). */
    static bool registerStandIn(const QString& className, const QString& title);

    /** True when a factory is registered under `className`. */
    static bool isRegistered(const QString& className);

    /** The names of every registered window class, in alphabetical order. */
    static QStringList registeredClasses();

    /**
     * Open(className, parent): returns the window once its open event has run; a response window
     * returns when its modal loop ended (the window is then closed and deleted later, so keep it in
     * a QPointer). Returns the open instance, brought to the front, when the class is open, and
     * nullptr with a warning (once per name) when the class is not registered.
     */
    static QWidget* open(const QString& className, QWidget* parent = nullptr);

    /** IsValid(w): true when a window of the class is open (not closed). */
    static bool isOpen(const QString& className);

    /** The open window of the class, or nullptr. */
    static QWidget* find(const QString& className);

    /** Close(w) by class name: closes the open window of the class; nothing when none is open. */
    static void close(const QString& className);

    /** Close(w): closes this window (and the windows opened with it as parent); nothing when closed. */
    static void close(QWidget* window);

    /** The user's answer when a way of leaving finds a window with unsaved edits. */
    enum class LeaveAnswer { Save, Discard, Stay };
    /** Asks the user about the unsaved edits of `window` (the question lives with the texts). */
    using LeaveQuestion = std::function<LeaveAnswer(QWidget* window)>;
    /** Sets the question mayClose() asks; without one, leaving goes on as if the user discarded. */
    static void setLeaveQuestion(LeaveQuestion question);

    /**
     * The windows that close(window) closes: those opened with it as parent, the most recently
     * opened first, then `window`; for the main window class, every open window from the top down.
     */
    static QList<QWidget*> closedWith(QWidget* window);

    /**
     * Before a way of leaving that stores nothing: asks once about each window of closedWith()
     * that holds unsaved edits, from the top down. Save runs that window's save; a refused save or
     * "stay" ends the asking and returns false (the caller leaves nothing). True when every such
     * window was saved or discarded, or none holds unsaved edits; the discarded ones are then not
     * asked about again while they close.
     */
    [[nodiscard]] static bool mayClose(QWidget* window);
    /** mayClose() on the open window of `className`; true when none is open. */
    [[nodiscard]] static bool mayClose(const QString& className);

    /** A way of leaving that stores nothing: close(window) once mayClose(window) lets it; false when the user stayed.
     */
    static bool leave(QWidget* window);
    /** leave() on the open window of `className`; true when none is open. */
    static bool leave(const QString& className);

    /** Closes every open window without ending the program. */
    static void closeAll();

    /** The class whose closing ends the program ("w_menu"); empty for none. */
    static void setMainWindowClass(const QString& className);
    static QString mainWindowClass();
};

/** Registers window class `Class` (constructible from a QWidget* parent) under its own name. */
#define VEK_REGISTER_WINDOW(Class)                                                                                     \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool vekWindowRegistered_##Class = WindowRegistry::registerClass(                           \
        QStringLiteral(#Class), [](QWidget* parent) -> QWidget* { return new Class(parent); });                        \
    }
