// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/**
 * The runtime's profile functions on an ini file ("vekdalu.ini"). A section starts with a line
 * `[name]`; a key line is `key=value`. Section and key names are matched without regard to case,
 * and the first match wins. Values are taken as written: no quoting and no escapes, so a value
 * such as `C:\a\b\` round-trips. A write keeps every other line of the file as it stands.
 *
 * A file named without a folder is taken in the working directory.
 */
class Profile {
public:
    /**
     * ProfileString(file, section, key, default): the value of the first matching key with the
     * blanks around it trimmed, or `def` when the file, the section or the key is missing.
     */
    static QString profileString(const QString& file, const QString& section, const QString& key, const QString& def);

    /**
     * SetProfileString(file, section, key, value): replaces the first matching key line in place
     * (the section keeps its spelling, the key is written as given), or adds the key at the end
     * of its section, or adds the section at the end of the file; creates the file when missing.
     * The file is replaced as a whole, so a failed write leaves it as it was. Returns 1, or -1 on
     * failure with the reason in `error`.
     */
    static int setProfileString(const QString& file, const QString& section, const QString& key, const QString& value,
        QString* error = nullptr);

    /**
     * Integer(text): the text, trimmed, as a decimal integer with an optional sign; 0 when it is
     * empty, not a decimal number or out of range.
     */
    static int toInteger(const QString& text);
};
