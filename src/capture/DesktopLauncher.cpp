// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/DesktopLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

namespace DesktopLauncher {

namespace {

using Group = QHash<QString, QString>;
using IniFile = QHash<QString, Group>;

QString envOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList pathList(const char* name, const QString& fallback)
{
    QStringList dirs;
    for (const QString& dir : envOr(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            dirs.append(dir);
    }
    return dirs;
}

QString configHome()
{
    return envOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
}

QString dataHome()
{
    return envOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
}

QStringList applicationDirs()
{
    QStringList dirs{dataHome() + QStringLiteral("/applications")};
    for (const QString& dir : pathList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        dirs.append(dir + QStringLiteral("/applications"));
    return dirs;
}

QStringList mimeappsFiles()
{
    QStringList files{configHome() + QStringLiteral("/mimeapps.list")};
    for (const QString& dir : pathList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        files.append(dir + QStringLiteral("/mimeapps.list"));
    for (const QString& dir : applicationDirs())
        files.append(dir + QStringLiteral("/mimeapps.list"));
    return files;
}

// The groups and keys of a desktop-entry style file; later duplicates of a key are ignored.
IniFile readIni(const QString& path)
{
    IniFile ini;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ini;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || group.isEmpty())
            continue;
        const QString key = line.left(eq).trimmed();
        Group& entries = ini[group];
        if (!entries.contains(key))
            entries.insert(key, line.mid(eq + 1).trimmed());
    }
    return ini;
}

// The escapes of a desktop entry value: \s \n \t \r \\.
QString unescapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default:
            out += next;
            break;
        }
    }
    return out;
}

QStringList idList(const QString& value)
{
    QStringList ids;
    for (const QString& id : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = id.trimmed();
        if (!trimmed.isEmpty())
            ids.append(trimmed);
    }
    return ids;
}

void appendNew(QStringList* list, const QStringList& more, const QStringList& removed)
{
    for (const QString& id : more) {
        if (!list->contains(id) && !removed.contains(id))
            list->append(id);
    }
}

// True when the entry at `path` is an application that may be started.
bool launchable(const Group& entry)
{
    if (entry.value(QStringLiteral("Type")) != QLatin1String("Application"))
        return false;
    if (entry.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return false;
    const QString tryExec = unescapeValue(entry.value(QStringLiteral("TryExec")));
    if (!tryExec.isEmpty()) {
        const bool found = QDir::isAbsolutePath(tryExec) ? QFileInfo(tryExec).isExecutable()
                                                         : !QStandardPaths::findExecutable(tryExec).isEmpty();
        if (!found)
            return false;
    }
    return entry.contains(QStringLiteral("Exec"));
}

} // namespace

QStringList associatedEntries(const QString& mimeType)
{
    QStringList defaults;
    QStringList added;
    QStringList removed;
    for (const QString& path : mimeappsFiles()) {
        const IniFile ini = readIni(path);
        const QStringList removedHere = idList(ini.value(QStringLiteral("Removed Associations")).value(mimeType));
        appendNew(&defaults, idList(ini.value(QStringLiteral("Default Applications")).value(mimeType)), removed);
        appendNew(&added, idList(ini.value(QStringLiteral("Added Associations")).value(mimeType)), removed);
        // An association removed in one file hides it in the files of lower precedence only.
        removed.append(removedHere);
    }
    QStringList result = defaults;
    appendNew(&result, added, {});
    for (const QString& dir : applicationDirs()) {
        const IniFile cache = readIni(dir + QStringLiteral("/mimeinfo.cache"));
        appendNew(&result, idList(cache.value(QStringLiteral("MIME Cache")).value(mimeType)), removed);
    }
    return result;
}

QString findEntry(const QString& id)
{
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.')))
        return {};
    for (const QString& dir : applicationDirs()) {
        const QString path = dir + QLatin1Char('/') + id;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool splitExec(const QString& exec, QStringList* arguments)
{
    QStringList args;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()
                && QStringLiteral("\"`$\\").contains(exec.at(i + 1))) {
                current += exec.at(++i);
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArgument)
                args.append(current);
            current.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return false;
    if (inArgument)
        args.append(current);
    *arguments = args;
    return true;
}

QStringList commandFor(const QString& entryPath, const QString& file)
{
    const Group entry = readIni(entryPath).value(QStringLiteral("Desktop Entry"));
    if (!launchable(entry))
        return {};
    QStringList split;
    if (!splitExec(unescapeValue(entry.value(QStringLiteral("Exec"))), &split) || split.isEmpty())
        return {};

    const QString path = QFileInfo(file).absoluteFilePath();
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    const QString icon = unescapeValue(entry.value(QStringLiteral("Icon")));
    const QString name = unescapeValue(entry.value(QStringLiteral("Name")));

    QStringList command;
    bool fileGiven = false;
    for (const QString& arg : split) {
        if (arg == QLatin1String("%i")) {
            if (!icon.isEmpty())
                command << QStringLiteral("--icon") << icon;
            continue;
        }
        QString expanded;
        bool dropped = false;
        for (qsizetype i = 0; i < arg.size(); ++i) {
            if (arg.at(i) != QLatin1Char('%') || i + 1 == arg.size()) {
                expanded += arg.at(i);
                continue;
            }
            const QChar code = arg.at(++i);
            switch (code.unicode()) {
            case '%':
                expanded += QLatin1Char('%');
                break;
            case 'f':
            case 'F':
                expanded += path;
                fileGiven = true;
                break;
            case 'u':
            case 'U':
                expanded += url;
                fileGiven = true;
                break;
            case 'c':
                expanded += name;
                break;
            case 'k':
                expanded += entryPath;
                break;
            default:
                // Deprecated and unknown codes are removed; an argument of nothing else goes too.
                dropped = true;
                break;
            }
        }
        if (dropped && expanded.isEmpty())
            continue;
        command.append(expanded);
    }
    if (command.isEmpty())
        return {};
    if (!fileGiven)
        command.append(path);
    return command;
}

QStringList openCommand(const QString& file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    QStringList types{type.name()};
    types.append(type.allAncestors());
    for (const QString& mime : types) {
        for (const QString& id : associatedEntries(mime)) {
            const QString entry = findEntry(id);
            if (entry.isEmpty())
                continue;
            const QStringList command = commandFor(entry, file);
            if (!command.isEmpty())
                return command;
        }
    }
    return {};
}

} // namespace DesktopLauncher
