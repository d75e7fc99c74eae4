// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/OdbcConfig.h"

#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace OdbcConfig {

namespace {

// unixODBC's SQLGetPrivateProfileString, looked up at run time: the program does not link the
// driver manager, the database driver plugin does.
using ProfileString = int (*)(const char*, const char*, const char*, char*, int, const char*);

ProfileString profileString()
{
    void* library = dlopen("libodbcinst.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        library = dlopen("libodbcinst.so.2", RTLD_LAZY);
    if (!library)
        return nullptr;
    return reinterpret_cast<ProfileString>(dlsym(library, "SQLGetPrivateProfileString"));
}

QByteArray entry(ProfileString read, const QByteArray& section, const char* key, const char* file)
{
    char value[1024] = {};
    if (read(section.constData(), key, "", value, static_cast<int>(sizeof value), file) <= 0)
        return {};
    return QByteArray(value).trimmed();
}

// The attribute `key` of a connect string ("KEY=value;…", a value possibly in braces).
QString attribute(const QString& connectString, QLatin1String key)
{
    for (const QString& pair : connectString.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals <= 0 || pair.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = pair.mid(equals + 1).trimmed();
        if (value.startsWith(u'{') && value.endsWith(u'}'))
            value = value.mid(1, value.size() - 2).trimmed();
        return value;
    }
    return {};
}

// The folder where the driver manager looks for a driver given by its file name alone: the
// "odbc" folder beside its own library.
QByteArray driverFolder(ProfileString read)
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(read), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath().toLocal8Bit() + "/odbc/";
}

} // namespace

QByteArray driverLibrary(const QString& connectString)
{
    const ProfileString read = profileString();
    if (!read)
        return {};
    QByteArray driver = attribute(connectString, QLatin1String("DRIVER")).toLocal8Bit();
    if (driver.isEmpty()) {
        const QByteArray dsn = attribute(connectString, QLatin1String("DSN")).toLocal8Bit();
        if (dsn.isEmpty())
            return {};
        driver = entry(read, dsn, "Driver", "ODBC.INI");
    }
    if (driver.isEmpty())
        return {};
    if (!driver.contains('/')) {
        // An installed driver's name, or a library's file name.
        const QByteArray installed = entry(read, driver, "Driver", "ODBCINST.INI");
        if (!installed.isEmpty())
            driver = installed;
    }
    if (!driver.contains('/')) {
        const QByteArray inFolder = driverFolder(read) + driver;
        if (QFileInfo::exists(QString::fromLocal8Bit(inFolder)))
            driver = inFolder;
    }
    return driver;
}

QString dataSourceValue(const QString& connectString, const char* key)
{
    const QString given = attribute(connectString, QLatin1String(key));
    if (!given.isEmpty())
        return given;
    const ProfileString read = profileString();
    const QByteArray dsn = attribute(connectString, QLatin1String("DSN")).toLocal8Bit();
    if (!read || dsn.isEmpty())
        return {};
    return QString::fromLocal8Bit(entry(read, dsn, key, "ODBC.INI"));
}

} // namespace OdbcConfig
