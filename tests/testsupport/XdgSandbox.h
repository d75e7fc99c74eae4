// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/**
 * A throw-away desktop: XDG config and data folders of its own, application entries and
 * mimeapps.list files written by the test, and recording fake programs. The system's MIME
 * database is reached through a data folder that holds only it, so no installed application
 * is seen. GLib keeps what it read of these folders for the life of a process, so a set-up is
 * tried in a child process started with environment(), or set once for the whole test process
 * with applyToThisProcess() before anything asks GIO.
 */
class XdgSandbox {
public:
    XdgSandbox();
    XdgSandbox(const XdgSandbox&) = delete;
    XdgSandbox& operator=(const XdgSandbox&) = delete;

    bool isValid() const { return m_valid; }

    /** A path inside the sandbox. */
    QString path(const QString& relative) const;

    /** Writes `text` to the file at `relative`, creating its folder. */
    bool write(const QString& relative, const QByteArray& text) const;

    /**
     * An application entry data/applications/<id> with the given Exec line, and a MimeType=
     * line when `mimeTypes` is not empty. No mimeinfo.cache is written.
     */
    bool writeEntry(const QString& id, const QByteArray& exec, const QByteArray& mimeTypes = {}) const;

    /**
     * A fake program bin/<name>: it writes each argument it was given on a line "arg <text>" of
     * recordFor(name), after its standard input as "stdin <path>", then ends. Returns its path.
     */
    QString writeRecorder(const QString& name) const;
    /**
     * The fake program "viewer" and, unless `mimeTypes` is "-", an entry viewer.desktop for those
     * types whose Exec line is `exec` with "$R" replaced by the fake program's path.
     */
    bool writeViewer(QByteArray exec, const QByteArray& mimeTypes) const;
    /** Where the fake program `name` records its arguments. */
    QString recordFor(const QString& name) const;
    /** The lines the fake program `name` recorded, or empty when it never ran. */
    QStringList recorded(const QString& name) const;

    /** The environment of a child process that sees this desktop (and the parent's PATH). */
    QProcessEnvironment environment() const;
    /** Points this process's XDG variables at the sandbox. */
    void applyToThisProcess() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
