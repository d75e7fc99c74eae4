// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManagedDisplay.h"

#include <QTest>

ManagedDisplay::~ManagedDisplay()
{
    stop(m_manager);
    stop(m_server);
}

void ManagedDisplay::stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

bool ManagedDisplay::start(const QString& xvfb, const QString& openbox, const QString& xprop)
{
    if (!m_home.isValid()) {
        m_error = QStringLiteral("no temporary home folder");
        return false;
    }
    m_server.start(xvfb,
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(5000)) {
        m_error = QStringLiteral("the X server did not start");
        return false;
    }
    QString display;
    for (int i = 0; i < 100 && display.isEmpty(); ++i) {
        m_server.waitForReadyRead(100);
        display = QString::fromLatin1(m_server.readAllStandardOutput()).trimmed();
    }
    if (display.isEmpty()) {
        m_error = QStringLiteral("the X server gave no display number");
        return false;
    }
    display.prepend(QLatin1Char(':'));

    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), display);
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_environment.remove(QStringLiteral("XAUTHORITY"));

    m_manager.setProcessEnvironment(m_environment);
    m_manager.start(openbox, {});
    if (!m_manager.waitForStarted(5000)) {
        m_error = QStringLiteral("openbox did not start");
        return false;
    }
    // The window manager is up once it has announced itself on the root window.
    for (int i = 0; i < 100; ++i) {
        QProcess check;
        check.setProcessEnvironment(m_environment);
        check.start(xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        check.waitForFinished(3000);
        if (check.readAllStandardOutput().contains("window id"))
            return true;
        QTest::qWait(100);
    }
    m_error = QStringLiteral("openbox did not announce itself");
    return false;
}

bool ManagedDisplay::run(
    const QString& program, const QStringList& arguments, int timeoutMs, QString* output, QString* errors)
{
    QProcess probe;
    probe.setProcessEnvironment(m_environment);
    probe.start(program, arguments);
    const bool finished = probe.waitForFinished(timeoutMs);
    stop(probe);
    if (output)
        *output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    if (errors)
        *errors = QString::fromLocal8Bit(probe.readAllStandardError());
    return finished && probe.exitStatus() == QProcess::NormalExit;
}
