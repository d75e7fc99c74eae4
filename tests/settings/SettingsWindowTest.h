// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace settingstest {

/**
 * Waits, from whatever event loop runs (a modal window's included), until the window of
 * `className` shows, hands it to `act`, and then closes it unless `act` closed it already.
 * Gives up after `timeoutMs`, so a window that never shows leaves the test to fail on its checks.
 */
inline void actWhenShown(const QString& className, std::function<void(QWidget*)> act, int timeoutMs = 5000)
{
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QPointer<QWidget> window = WindowRegistry::find(className);
        const bool shown = window && window->isVisible();
        if (!shown && clock->elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (!shown)
            return;
        act(window);
        if (window && WindowRegistry::find(className) == window)
            WindowRegistry::close(window);
    });
    timer->start(10);
}

/** Opens a modal window of `className`, runs `act` on it once it shows, and returns when it has closed. */
inline void runModal(const QString& className, std::function<void(QWidget*)> act, QWidget* parent = nullptr)
{
    actWhenShown(className, std::move(act));
    WindowRegistry::open(className, parent);
}

/** Clicks the button called `name` of `window`; false when there is none. */
inline bool click(QWidget* window, const QString& name)
{
    auto* button = window ? window->findChild<QAbstractButton*>(name) : nullptr;
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return true;
}

/** Loads the literals and the palette from the connected fixture, as the main window does. */
inline void loadLiteralsAndPalette()
{
    carrega_literals();
    carrega_colors();
}

} // namespace settingstest
