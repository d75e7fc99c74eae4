// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/**
 * The desktop's programs for files and addresses, through GLib's GIO: the default application
 * for a file's type (MIME detection, aliases and subclasses, the mimeapps.list files of every
 * XDG folder, the application index), started with the file by GIO, which also expands the
 * entry's Exec field codes and quoting. Nothing here builds a command line.
 *
 * GIO learns which types an installed entry declares in its MimeType= line from the
 * application folders' mimeinfo.cache only. Where no cache lists the type, the entries that GIO
 * read are asked for their declared types, and one that declares the file's type, an alias of
 * it (compared without regard to case, as MIME names are) or a type it is a kind of is taken.
 */
class DesktopApp {
public:
    enum class Outcome { started, noProgram, startFailed };
    /** Whether the started process is left for the caller to reap (its pid reported) or not. */
    enum class Child { detached, kept };

    struct Launch {
        Outcome outcome = Outcome::startFailed;
        /** The process GIO spawned, when `Child::kept`; 0 when none was (a D-Bus activation). */
        qint64 pid = 0;
        /** The desktop entry's id, when one was found. */
        QString program;
        /** Why the start failed, as GIO tells it. */
        QString error;
    };

    /**
     * Starts the default program for the existing local file at `path` with that file. With
     * `Child::kept` the spawned process is not reaped: the caller waits for `pid`.
     */
    static Launch openFile(const QString& path, Child child = Child::detached);

    /** Starts the default program for the scheme of `uri` (http, https, mailto) with it. */
    static Launch openUri(const QString& uri);
};
