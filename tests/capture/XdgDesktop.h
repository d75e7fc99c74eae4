// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

/**
 * A throw-away desktop configuration: XDG config and data folders of a temporary folder, with
 * mimeapps.list and .desktop entries written by the test. The system's data folder stays last in
 * XDG_DATA_DIRS for the MIME database only. The variables are restored on destruction.
 */
class XdgDesktop {
public:
    XdgDesktop()
    {
        for (const char* name : names)
            m_saved.insert(name, qgetenv(name));
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("config"));
        root.mkpath(QStringLiteral("data/applications"));
        root.mkpath(QStringLiteral("shared/applications"));
        root.mkpath(QStringLiteral("etc"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path("etc")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(path("shared") + QStringLiteral(":/usr/share")));
    }

    ~XdgDesktop()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key());
            else
                qputenv(it.key(), it.value());
        }
    }

    XdgDesktop(const XdgDesktop&) = delete;
    XdgDesktop& operator=(const XdgDesktop&) = delete;

    bool isValid() const { return m_dir.isValid(); }

    /** A path inside the temporary folder. */
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    /** Writes `text` to the file at `relative`, creating its folder. */
    bool write(const QString& relative, const QByteArray& text) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text) == text.size();
    }

    /** An application entry data/applications/<id> with the given Exec line. */
    bool writeEntry(const QString& id, const QByteArray& exec, const QByteArray& extra = {}) const
    {
        return write(QStringLiteral("data/applications/") + id,
            "[Desktop Entry]\nType=Application\nName=Test Viewer\nExec=" + exec + "\n" + extra);
    }

    /** An Exec line that runs the viewer fixture with `arguments`. */
    static QByteArray viewerExec(const QByteArray& arguments)
    {
        return "sh \"" CAPTURE_FIXTURES "/viewer.sh\" " + arguments;
    }

private:
    static constexpr const char* names[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    QTemporaryDir m_dir;
    QHash<const char*, QByteArray> m_saved;
};
