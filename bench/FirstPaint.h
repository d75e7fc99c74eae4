// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>

/**
 * When a window has been painted on screen: the first paint event of the window, or of a widget
 * in it, that arrives once the window is exposed. A paint done before then (repaint() on a window
 * the display has not mapped yet) draws what nobody sees, so it does not count. The moment is
 * taken one event turn after that paint, once the whole window has been painted and flushed, and
 * once whatever the window posted for itself before that paint has run.
 */
class PaintWatch : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }

    /**
     * Forgets every window painted so far; call it before opening the window to wait for, since a
     * window that paints while it opens is painted before waitFor() is called.
     */
    void reset()
    {
        m_painted.clear();
        m_waiting = nullptr;
    }

    /**
     * Runs the event loop until `window` (or the window it is in) has been painted on screen since
     * the last reset(); false when that took longer than `timeoutMs`.
     */
    [[nodiscard]] bool waitFor(QWidget* window, int timeoutMs = 30000)
    {
        QWidget* top = window->window();
        QEventLoop loop;
        m_waiting = top;
        m_loop = &loop;
        if (m_painted.contains(top))
            QTimer::singleShot(0, &loop, [&loop] { loop.exit(0); });
        QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
        const int result = loop.exec();
        m_loop = nullptr;
        m_waiting = nullptr;
        return result == 0;
    }

    /** Called once, one event turn after the first on-screen paint of `window`. */
    void onFirstPaint(QWidget* window, std::function<void()> done)
    {
        m_waiting = window->window();
        m_done = std::move(done);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* top = static_cast<QWidget*>(watched)->window();
            const QWindow* handle = top->windowHandle();
            if (handle && handle->isExposed() && !m_painted.contains(top)) {
                m_painted.append(top);
                if (top == m_waiting && m_loop) {
                    QPointer<QEventLoop> loop = m_loop;
                    QTimer::singleShot(0, loop, [loop] { loop->exit(0); });
                }
                if (top == m_waiting && m_done) {
                    QTimer::singleShot(0, this, [done = std::move(m_done)] { done(); });
                    m_done = nullptr;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QWidget*> m_painted;
    QWidget* m_waiting = nullptr;
    QEventLoop* m_loop = nullptr;
    std::function<void()> m_done;
};

/**
 * Tells the benchmark that a window is on screen: once it has been painted there (PaintWatch) it
 * writes "shown" on standard output and ends the event loop. Gives up with exit code 2 after 30 s.
 */
class FirstPaint : public PaintWatch {
public:
    explicit FirstPaint(QWidget* window)
    {
        setParent(window);
        onFirstPaint(window, [] {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        QTimer::singleShot(30000, this, [] { QCoreApplication::exit(2); });
    }
};
