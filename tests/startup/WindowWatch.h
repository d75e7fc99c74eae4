// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

/**
 * Waits, from whatever event loop runs (a modal window's included), until the window of
 * `className` is shown, hands it to `inspect` and closes it through the registry. Gives up after
 * `timeoutMs`, so a window that never opens leaves the test to fail on its own checks.
 */
inline void closeWhenShown(const QString& className, std::function<void(QWidget*)> inspect = {}, int timeoutMs = 5000)
{
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* window = WindowRegistry::find(className);
        const bool shown = window && window->isVisible();
        if (!shown && clock->elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (shown) {
            if (inspect)
                inspect(window);
            WindowRegistry::close(window);
        }
    });
    timer->start(10);
}
