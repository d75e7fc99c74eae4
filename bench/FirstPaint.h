// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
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
 *
 * A window that paints again once it is on screen (when it is activated, or lays itself out
 * anew) is still opening: waitForLastPaint() waits until it has settled and gives the moment of
 * its last paint, taken the same way.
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
        m_paints.clear();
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

    /**
     * Runs the event loop until `window` (or the window it is in) has been painted on screen since
     * the last reset(), then until it has settled: until a round trip to the window system, with
     * every event it brought and every event posted meanwhile delivered, delivers no event at all.
     * Returns the milliseconds of `clock` one event turn after the window's last paint on screen,
     * or -1 when it was not painted, or did not settle, within `timeoutMs` each.
     */
    [[nodiscard]] double waitForLastPaint(QWidget* window, const QElapsedTimer& clock, int timeoutMs = 30000)
    {
        m_settling = window->window();
        m_clock = &clock;
        m_lastPaintMs = -1;
        bool settled = waitFor(window, timeoutMs);
        QElapsedTimer waited;
        waited.start();
        while (settled) {
            const qint64 before = m_events;
            QGuiApplication::sync();
            QCoreApplication::sendPostedEvents();
            if (m_events == before)
                break;
            settled = waited.elapsed() < timeoutMs;
        }
        m_settling = nullptr;
        m_clock = nullptr;
        return settled ? m_lastPaintMs : -1;
    }

    /** The paint events on screen of `widget` itself since the last reset(). */
    int paintsOf(const QWidget* widget) const { return m_paints.value(widget); }

    /** Called once, one event turn after the first on-screen paint of `window`. */
    void onFirstPaint(QWidget* window, std::function<void()> done)
    {
        m_waiting = window->window();
        m_done = std::move(done);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++m_events;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* top = static_cast<QWidget*>(watched)->window();
            const QWindow* handle = top->windowHandle();
            if (handle && handle->isExposed())
                ++m_paints[static_cast<QWidget*>(watched)];
            if (handle && handle->isExposed() && top == m_settling && !m_stampPending) {
                m_stampPending = true;
                QTimer::singleShot(0, this, [this] {
                    m_stampPending = false;
                    if (m_clock)
                        m_lastPaintMs = static_cast<double>(m_clock->nsecsElapsed()) / 1e6;
                });
            }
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
    QHash<const QWidget*, int> m_paints;
    QWidget* m_waiting = nullptr;
    QWidget* m_settling = nullptr;
    const QElapsedTimer* m_clock = nullptr;
    double m_lastPaintMs = -1;
    bool m_stampPending = false;
    qint64 m_events = 0;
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
