// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

/**
 * An X server of its own with a window manager (openbox) on it, for probes that must run under
 * one, so the other tests never see a window manager. environment() is what a probe runs with.
 */
class ManagedDisplay {
public:
    ManagedDisplay() = default;
    ~ManagedDisplay();
    ManagedDisplay(const ManagedDisplay&) = delete;
    ManagedDisplay& operator=(const ManagedDisplay&) = delete;

    /**
     * Starts the server (`xvfb`, 1024x768) and the window manager (`openbox`), and waits until the
     * manager has announced itself on the root window (`xprop`). False, with errorString(), when
     * either did not start.
     */
    [[nodiscard]] bool start(const QString& xvfb, const QString& openbox, const QString& xprop);
    QString errorString() const { return m_error; }

    QProcessEnvironment environment() const { return m_environment; }

    /**
     * Runs `program` with `arguments` on the display; returns whether it finished within
     * `timeoutMs`, with what it printed.
     */
    bool run(const QString& program, const QStringList& arguments, int timeoutMs, QString* output, QString* errors);

private:
    static void stop(QProcess& process);

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_manager;
    QProcessEnvironment m_environment;
    QString m_error;
};
