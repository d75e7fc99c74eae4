// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/**
 * Paths inside the program folder. The stored paths were written for a file system that ignores
 * case and uses `\`; here every part is matched against what exists on disk, without regard to
 * case. Nothing is cached, so a file created or renamed a moment ago is found.
 */
class ProgramPath {
public:
    /**
     * Turns a stored path (`gs_dir + "ICONES\\foto.JPG"`) into the path of what exists on disk:
     * `\` becomes `/`, a relative path is taken against the working directory, and each part is
     * matched exactly first, then without regard to case. From the first part that matches
     * nothing on, the rest is kept as given, so the result names a file that does not exist.
     * Returns an absolute path; an empty path stays empty.
     */
    static QString resolve(const QString& path);

    /**
     * Normalises the program folder (`gs_dir`) once at start-up: empty stays empty (paths then
     * stay relative to the working directory); otherwise every `\` becomes `/` and a final `/` is
     * added when missing.
     */
    static QString normaliseFolder(const QString& folder);

    /** True for a plain file name: not empty, no `/` or `\`, not `.` or `..`. */
    static bool isBareFileName(const QString& name);
};
