// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowRegistry.h"

#include "platform/windows/Window.h"
#include "platform/windows/WindowBase.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <map>
#include <utility>

namespace {

struct OpenWindow {
    QString className;
    QPointer<QWidget> widget;
    WindowBase* window;
};

struct State {
    std::map<QString, WindowRegistry::Factory> factories;
    QList<OpenWindow> open;
    QList<QPointer<QWidget>> closedAwaitingDeletion;
    QSet<QString> warned;
    QString mainClass;
    int modalDepth = 0;
    WindowRegistry::LeaveQuestion leaveQuestion;
};

State& state()
{
    static State s;
    return s;
}

void forgetDeleted()
{
    state().open.removeIf([](const OpenWindow& entry) { return entry.widget.isNull(); });
}

qsizetype indexOf(const QWidget* widget)
{
    const auto& open = state().open;
    for (qsizetype i = 0; i < open.size(); ++i) {
        if (open.at(i).widget == widget)
            return i;
    }
    return -1;
}

qsizetype indexOf(const QString& className)
{
    const auto& open = state().open;
    for (qsizetype i = 0; i < open.size(); ++i) {
        if (open.at(i).className == className && open.at(i).widget)
            return i;
    }
    return -1;
}

void deleteClosedWindows()
{
    auto& s = state();
    if (s.modalDepth > 0)
        return;
    const auto closed = std::exchange(s.closedAwaitingDeletion, {});
    for (const auto& widget : closed) {
        if (widget)
            widget->deleteLater();
    }
}

bool isAncestor(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

void bringToFront(QWidget* widget)
{
    if (widget->windowState() & Qt::WindowMinimized)
        widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->show();
    widget->raise();
    widget->activateWindow();
}

} // namespace

bool WindowRegistry::registerClass(const QString& className, Factory factory)
{
    auto& factories = state().factories;
    if (className.isEmpty() || !factory || factories.count(className) > 0)
        return false;
    factories.emplace(className, std::move(factory));
    return true;
}

bool WindowRegistry::registerStandIn(const QString& className, const QString& title)
{
    return registerClass(className, [title](QWidget* parent) -> QWidget* {
        auto* window = new Window(parent);
        window->setWindowTitle(title);
        return window;
    });
}

bool WindowRegistry::isRegistered(const QString& className)
{
    return state().factories.count(className) > 0;
}

QStringList WindowRegistry::registeredClasses()
{
    QStringList names;
    for (const auto& entry : state().factories)
        names.append(entry.first);
    return names;
}

QWidget* WindowRegistry::open(const QString& className, QWidget* parent)
{
    auto& s = state();
    forgetDeleted();
    if (QWidget* already = find(className)) {
        bringToFront(already);
        return already;
    }
    const auto factory = s.factories.find(className);
    if (factory == s.factories.end()) {
        if (!s.warned.contains(className)) {
            s.warned.insert(className);
            qWarning("WindowRegistry: no window class named %s", qUtf8Printable(className));
        }
        return nullptr;
    }
    QWidget* widget = factory->second(parent);
    auto* window = dynamic_cast<WindowBase*>(widget);
    if (!window) {
        qWarning("WindowRegistry: the factory of %s made no window", qUtf8Printable(className));
        delete widget;
        return nullptr;
    }
    window->m_className = className;
    widget->setObjectName(className);
    s.open.append({className, widget, window});

    QPointer<QWidget> guard(widget);
    window->openEvent();
    if (!guard || window->isClosed())
        return guard.data();
    window->placeOnScreen();
    ++s.modalDepth;
    window->present();
    --s.modalDepth;
    deleteClosedWindows();
    return guard.data();
}

bool WindowRegistry::isOpen(const QString& className)
{
    return find(className) != nullptr;
}

QWidget* WindowRegistry::find(const QString& className)
{
    const qsizetype at = indexOf(className);
    return at < 0 ? nullptr : state().open.at(at).widget.data();
}

void WindowRegistry::close(const QString& className)
{
    if (QWidget* widget = find(className))
        close(widget);
}

void WindowRegistry::close(QWidget* widget)
{
    auto* window = dynamic_cast<WindowBase*>(widget);
    if (!window || window->isClosed())
        return;
    auto& s = state();
    window->m_closed = true;
    const qsizetype at = indexOf(widget);
    const bool isMain = at >= 0 && !s.mainClass.isEmpty() && s.open.at(at).className == s.mainClass;
    if (at >= 0)
        s.open.removeAt(at);

    // Windows opened with this one as parent close first, the most recently opened first.
    for (qsizetype i = s.open.size() - 1; i >= 0; --i) {
        if (i < s.open.size() && isAncestor(widget, s.open.at(i).widget))
            close(s.open.at(i).widget.data());
    }

    window->dismiss();
    // Only what the registry built is deleted; a window made by other code stays its owner's.
    if (!window->className().isEmpty()) {
        s.closedAwaitingDeletion.append(widget);
        deleteClosedWindows();
    }

    if (isMain) {
        closeAll();
        QCoreApplication::quit();
    }
}

void WindowRegistry::setLeaveQuestion(LeaveQuestion question)
{
    state().leaveQuestion = std::move(question);
}

QList<QWidget*> WindowRegistry::closedWith(QWidget* window)
{
    forgetDeleted();
    const auto& s = state();
    const qsizetype at = indexOf(window);
    const bool isMain = at >= 0 && !s.mainClass.isEmpty() && s.open.at(at).className == s.mainClass;
    QList<QWidget*> windows;
    for (qsizetype i = s.open.size() - 1; i >= 0; --i) {
        QWidget* widget = s.open.at(i).widget.data();
        if (widget && widget != window && (isMain || isAncestor(window, widget)))
            windows.append(widget);
    }
    if (window)
        windows.append(window);
    return windows;
}

bool WindowRegistry::mayClose(QWidget* window)
{
    // A save may close and open windows while the question shows, so each is held by a guard.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : closedWith(window))
        windows.append(widget);
    QList<QPointer<QWidget>> discarded;
    for (const QPointer<QWidget>& widget : windows) {
        auto* base = dynamic_cast<WindowBase*>(widget.data());
        if (!base || base->isClosed() || base->m_editsDiscarded || !base->hasUnsavedEdits())
            continue;
        const LeaveAnswer answer = state().leaveQuestion ? state().leaveQuestion(widget) : LeaveAnswer::Discard;
        if (!widget) // gone while the question showed
            continue;
        if (answer == LeaveAnswer::Stay)
            return false;
        if (answer == LeaveAnswer::Save && !base->saveUnsavedEdits())
            return false;
        if (answer == LeaveAnswer::Discard)
            discarded.append(widget);
    }
    for (const QPointer<QWidget>& widget : discarded) {
        if (auto* base = dynamic_cast<WindowBase*>(widget.data()))
            base->m_editsDiscarded = true;
    }
    return true;
}

bool WindowRegistry::mayClose(const QString& className)
{
    QWidget* widget = find(className);
    return !widget || mayClose(widget);
}

bool WindowRegistry::leave(QWidget* window)
{
    if (!mayClose(window))
        return false;
    close(window);
    return true;
}

bool WindowRegistry::leave(const QString& className)
{
    QWidget* widget = find(className);
    return !widget || leave(widget);
}

void WindowRegistry::closeAll()
{
    auto& s = state();
    while (!s.open.isEmpty()) {
        forgetDeleted();
        if (s.open.isEmpty())
            break;
        close(s.open.last().widget.data());
    }
}

void WindowRegistry::setMainWindowClass(const QString& className)
{
    state().mainClass = className;
}

QString WindowRegistry::mainWindowClass()
{
    return state().mainClass;
}
