// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempDatabase.h"

#include "platform/Transaction.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

namespace {

QString temporaryTemplate()
{
    const QString base = qEnvironmentVariable("VEK_TEST_TMP");
    if (base.isEmpty())
        return QDir::tempPath() + QStringLiteral("/vek_db-XXXXXX");
    QDir().mkpath(base);
    return base + QStringLiteral("/vek_db-XXXXXX");
}

// unixODBC keeps the attributes of a DSN it has read for as long as any ODBC environment of the
// process is alive, whatever ODBCINI says later. So a DSN name always leads to one file per process,
// and a later instance that registers the same name re-creates that file.
QString sharedDatabaseDir()
{
    static QTemporaryDir dir(temporaryTemplate());
    return dir.path();
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool readSqlFiles(const QStringList& files, const QString& extraSql, QString& sql, QString* error)
{
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            setError(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            return false;
        }
        sql += QString::fromUtf8(file.readAll());
        sql += u'\n';
    }
    sql += extraSql;
    return true;
}

} // namespace

TempDatabase::TempDatabase(const QString& dsnName)
    : m_dsn(dsnName)
    , m_dir(temporaryTemplate())
{
    m_hadOdbcIni = qEnvironmentVariableIsSet("ODBCINI");
    m_previousOdbcIni = qgetenv("ODBCINI");
}

TempDatabase::~TempDatabase()
{
    if (m_hadOdbcIni)
        qputenv("ODBCINI", m_previousOdbcIni);
    else
        qunsetenv("ODBCINI");
}

bool TempDatabase::runSqlite(const QString& databaseFile, const QString& sql, QString* error, QString* output)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), QStringLiteral("-batch"), databaseFile});
    if (!sqlite.waitForStarted(10000)) {
        setError(error, QStringLiteral("cannot start sqlite3: %1").arg(sqlite.errorString()));
        return false;
    }
    sqlite.write(sql.toUtf8());
    sqlite.write("\n");
    sqlite.closeWriteChannel();
    if (!sqlite.waitForFinished(120000)) {
        sqlite.kill();
        sqlite.waitForFinished();
        setError(error, QStringLiteral("sqlite3 did not finish"));
        return false;
    }
    const QString out = QString::fromUtf8(sqlite.readAllStandardOutput());
    const QString err = QString::fromUtf8(sqlite.readAllStandardError()).trimmed();
    if (output)
        *output = out;
    if (sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0 || !err.isEmpty()) {
        setError(error, err.isEmpty() ? QStringLiteral("sqlite3 failed") : err);
        return false;
    }
    return true;
}

bool TempDatabase::create(const QStringList& sqlFiles, const QString& extraSql, QString* error)
{
    return addDsn(m_dsn, sqlFiles, extraSql, error);
}

bool TempDatabase::addDsn(const QString& dsnName, const QStringList& sqlFiles, const QString& extraSql, QString* error)
{
    if (!m_dir.isValid()) {
        setError(error, QStringLiteral("no temporary folder: %1").arg(m_dir.errorString()));
        return false;
    }
    for (const auto& entry : std::as_const(m_dsns)) {
        if (entry.first == dsnName) {
            setError(error, QStringLiteral("DSN %1 exists already").arg(dsnName));
            return false;
        }
    }
    QString sql;
    if (!readSqlFiles(sqlFiles, extraSql, sql, error))
        return false;
    const QString dir = sharedDatabaseDir();
    if (dir.isEmpty()) {
        setError(error, QStringLiteral("no temporary folder for the database files"));
        return false;
    }
    const QString path = dir + u'/' + dsnName + QStringLiteral(".db");
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    if (!runSqlite(path, sql, error))
        return false;
    m_dsns.append({dsnName, path});
    return writeOdbcIni(error);
}

bool TempDatabase::writeOdbcIni(QString* error)
{
    QString text;
    for (const auto& [name, path] : std::as_const(m_dsns)) {
        text += QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\nTimeout=%3\n\n").arg(name, path).arg(busyTimeoutMs);
    }
    QSaveFile file(odbcIniPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        setError(error, QStringLiteral("cannot write %1: %2").arg(odbcIniPath(), file.errorString()));
        return false;
    }
    qputenv("ODBCINI", QFile::encodeName(odbcIniPath()));
    return true;
}

bool TempDatabase::execute(const QString& sql, QString* error, const QString& dsnName)
{
    const QString path = databasePath(dsnName);
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no database for DSN %1").arg(dsnName.isEmpty() ? m_dsn : dsnName));
        return false;
    }
    return runSqlite(path, sql, error);
}

QString TempDatabase::query(const QString& sql, const QString& dsnName) const
{
    QString output;
    const QString path = databasePath(dsnName);
    if (path.isEmpty() || !runSqlite(path, sql, nullptr, &output))
        return {};
    if (output.endsWith(u'\n'))
        output.chop(1);
    return output;
}

std::unique_ptr<Transaction> TempDatabase::connect(bool autoCommit, QString* error, const QString& dsnName) const
{
    auto t = std::make_unique<Transaction>();
    t->setDbms(QStringLiteral("ODBC"));
    t->setDbParm(dbParm(dsnName));
    t->setAutoCommit(autoCommit);
    if (t->connect() != 0) {
        setError(error, t->sqlErrText());
        return nullptr;
    }
    return t;
}

QString TempDatabase::databasePath(const QString& dsnName) const
{
    const QString name = dsnName.isEmpty() ? m_dsn : dsnName;
    for (const auto& [dsn, path] : m_dsns) {
        if (dsn == name)
            return path;
    }
    return {};
}

QString TempDatabase::dbParm(const QString& dsnName) const
{
    return QStringLiteral("ConnectString='DSN=%1;UID=;PWD='").arg(dsnName.isEmpty() ? m_dsn : dsnName);
}

QString TempDatabase::odbcIniPath() const
{
    return m_dir.filePath(QStringLiteral("odbc.ini"));
}
