// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/ProgramPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The entry of `folder` whose name equals `part` without regard to case, or an empty string.
// Entries are compared in sorted order, so the choice among several is the same on every run.
QString findWithoutCase(const QString& folder, const QString& part)
{
    const QStringList entries
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString ProgramPath::resolve(const QString& path)
{
    if (path.isEmpty())
        return {};
    QString given = path;
    given.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(given))
        given = QDir::currentPath() + QLatin1Char('/') + given;
    given = QDir::cleanPath(given);

    const QStringList parts = given.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString result = QStringLiteral("/");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        QString candidate = result + part;
        if (!QFileInfo::exists(candidate)) {
            const QString match = findWithoutCase(result, part);
            if (match.isEmpty()) {
                // Nothing further down can exist: keep the rest as it was written.
                return result + parts.sliced(i).join(QLatin1Char('/'));
            }
            candidate = result + match;
        }
        result = candidate;
        if (i + 1 < parts.size())
            result += QLatin1Char('/');
    }
    return result;
}

QString ProgramPath::normaliseFolder(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    QString normalised = folder;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!normalised.endsWith(QLatin1Char('/')))
        normalised += QLatin1Char('/');
    return normalised;
}

bool ProgramPath::isBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(u'\0'));
}
