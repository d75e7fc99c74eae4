// SPDX-License-Identifier: GPL-3.0-or-later
#include "XdgSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The variables that point GLib at the desktop's folders.
const char* const xdgNames[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"};

} // namespace

XdgSandbox::XdgSandbox()
{
    if (!m_dir.isValid())
        return;
    QDir root(m_dir.path());
    m_valid = root.mkpath(QStringLiteral("config")) && root.mkpath(QStringLiteral("etc"))
        && root.mkpath(QStringLiteral("data/applications")) && root.mkpath(QStringLiteral("system"))
        && root.mkpath(QStringLiteral("bin"))
        && QFile::link(QStringLiteral("/usr/share/mime"), path(QStringLiteral("system/mime")));
}

QString XdgSandbox::path(const QString& relative) const
{
    return m_dir.filePath(relative);
}

bool XdgSandbox::write(const QString& relative, const QByteArray& text) const
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text) == text.size();
}

bool XdgSandbox::writeEntry(const QString& id, const QByteArray& exec, const QByteArray& mimeTypes) const
{
    QByteArray entry = "[Desktop Entry]\nType=Application\nName=Test Viewer\nExec=" + exec + "\n";
    if (!mimeTypes.isEmpty())
        entry += "MimeType=" + mimeTypes + "\n";
    return write(QStringLiteral("data/applications/") + id, entry);
}

bool XdgSandbox::writeViewer(QByteArray exec, const QByteArray& mimeTypes) const
{
    const QString recorder = writeRecorder(QStringLiteral("viewer"));
    if (mimeTypes == "-")
        return true;
    return writeEntry(QStringLiteral("viewer.desktop"), exec.replace("$R", QFile::encodeName(recorder)), mimeTypes);
}

QString XdgSandbox::recordFor(const QString& name) const
{
    return path(QStringLiteral("record-") + name);
}

QString XdgSandbox::writeRecorder(const QString& name) const
{
    const QString program = path(QStringLiteral("bin/") + name);
    const QByteArray script = "#!/bin/sh\n"
                              "record='"
        + QFile::encodeName(recordFor(name))
        + "'\n"
          "{\n"
          "    echo \"stdin $(readlink /proc/$$/fd/0)\"\n"
          "    for arg in \"$@\"; do echo \"arg $arg\"; done\n"
          "} >\"$record.part\"\n"
          "mv \"$record.part\" \"$record\"\n";
    if (!write(QStringLiteral("bin/") + name, script))
        return {};
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}

QStringList XdgSandbox::recorded(const QString& name) const
{
    QFile file(recordFor(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QProcessEnvironment XdgSandbox::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), path(QStringLiteral("etc")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), path(QStringLiteral("system")));
    // No session bus: GIO then reports a launch to nobody and starts no bus of its own.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return env;
}

void XdgSandbox::applyToThisProcess() const
{
    const QProcessEnvironment env = environment();
    for (const char* name : xdgNames)
        qputenv(name, QFile::encodeName(env.value(QString::fromLatin1(name))));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
