// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempDatabase.h"

#include "platform/data/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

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

/**
 * The process's PostgreSQL cluster: started by the first database that needs it, stopped at exit
 * (and by the watcher of scripts/pg_cluster.sh when the process dies otherwise).
 */
class PgCluster {
public:
    static PgCluster& instance()
    {
        static PgCluster cluster;
        return cluster;
    }

    bool start(QString* error)
    {
        if (m_started)
            return true;
        if (!m_error.isEmpty()) {
            setError(error, m_error);
            return false;
        }
        // In the system's temporary folder, not the build tree: when the tests run as root the server
        // runs as the postgres user, who cannot enter a build tree under /root.
        QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/vek_pg-XXXXXX"));
        if (!mkdtemp(folder.data())) {
            m_error = QStringLiteral("cannot create a folder for the PostgreSQL cluster");
            setError(error, m_error);
            return false;
        }
        m_folder = QFile::decodeName(folder);
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("bash"),
            {QStringLiteral(VEK_SOURCE_DIR "/scripts/pg_cluster.sh"), QStringLiteral("start"), m_folder,
                QString::number(QCoreApplication::applicationPid())});
        if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
            m_error = QStringLiteral("the PostgreSQL test server did not start: %1")
                          .arg(QString::fromUtf8(script.readAll()).trimmed() + script.errorString());
            setError(error, m_error);
            return false;
        }
        m_started = true;
        return true;
    }

    ~PgCluster()
    {
        if (m_started) {
            const QByteArray command = "bash '" VEK_SOURCE_DIR "/scripts/pg_cluster.sh' stop '"
                + QFile::encodeName(m_folder) + "' >/dev/null 2>&1";
            (void)std::system(command.constData());
        }
    }

    QString socketFolder() const { return m_folder + QStringLiteral("/socket"); }
    QString serverLog() const { return m_started ? m_folder + QStringLiteral("/log/server.log") : QString(); }

    /** The server stopped and started again by the script; the folder and its databases stay. */
    bool restart(QString* error)
    {
        if (!m_started) {
            setError(error, QStringLiteral("the PostgreSQL test server is not running"));
            return false;
        }
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral("bash"),
            {QStringLiteral(VEK_SOURCE_DIR "/scripts/pg_cluster.sh"), QStringLiteral("restart"), m_folder});
        if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
            setError(error,
                QStringLiteral("the PostgreSQL test server did not restart: %1")
                    .arg(QString::fromUtf8(script.readAll()).trimmed() + script.errorString()));
            return false;
        }
        return true;
    }

    /** The configuration read again, returning once a new session sees it read. */
    bool reload(QString* error)
    {
        const QString loaded = QStringLiteral("SELECT pg_conf_load_time();");
        QString before;
        if (!psql(userName(), loaded, error, &before)
            || !psql(userName(), QStringLiteral("SELECT pg_reload_conf();"), error, nullptr))
            return false;
        for (int attempt = 0; attempt < 3000; ++attempt) {
            QString now;
            if (!psql(userName(), loaded, error, &now))
                return false;
            if (now != before)
                return true;
        }
        setError(error, QStringLiteral("the PostgreSQL test server did not read its configuration again"));
        return false;
    }

    /** Returns once no session but psql's own is connected to `database`. */
    bool waitForNoSessions(const QString& database, QString* error)
    {
        const QString count = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = '%1' "
                                             "AND pid <> pg_backend_pid();")
                                  .arg(database);
        for (int attempt = 0; attempt < 3000; ++attempt) {
            QString sessions;
            if (!psql(userName(), count, error, &sessions))
                return false;
            if (sessions.trimmed() == QLatin1String("0"))
                return true;
        }
        setError(error, QStringLiteral("the sessions on %1 did not end").arg(database));
        return false;
    }
    bool hasTemplate(const QString& name) const { return m_templates.contains(name); }
    void addTemplate(const QString& name) { m_templates.append(name); }

    /** psql on `database`, SQL from standard input, unaligned rows with '|' between values. */
    bool psql(const QString& database, const QString& sql, QString* error, QString* output)
    {
        QProcess psql;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c client_min_messages=warning"));
        psql.setProcessEnvironment(env);
        psql.start(psqlProgram(),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                QStringLiteral("-F"), QStringLiteral("|"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                QStringLiteral("-h"), socketFolder(), QStringLiteral("-d"), database});
        if (!psql.waitForStarted(10000)) {
            setError(error, QStringLiteral("cannot start psql: %1").arg(psql.errorString()));
            return false;
        }
        psql.write(sql.toUtf8());
        psql.write("\n");
        psql.closeWriteChannel();
        if (!psql.waitForFinished(120000)) {
            psql.kill();
            psql.waitForFinished();
            setError(error, QStringLiteral("psql did not finish"));
            return false;
        }
        const QString out = QString::fromUtf8(psql.readAllStandardOutput());
        const QString err = QString::fromUtf8(psql.readAllStandardError()).trimmed();
        if (output)
            *output = out;
        if (psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0 || !err.isEmpty()) {
            setError(error, err.isEmpty() ? QStringLiteral("psql failed") : err);
            return false;
        }
        return true;
    }

    static QString psqlProgram()
    {
        const QString found = QStandardPaths::findExecutable(QStringLiteral("psql"));
        return found.isEmpty() ? QStringLiteral("psql") : found;
    }

    static QString userName()
    {
        const QByteArray name = qgetenv("USER");
        if (!name.isEmpty() && getuid() != 0)
            return QString::fromLocal8Bit(name);
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        id.waitForFinished(10000);
        return QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
    }

private:
    PgCluster() = default;
    bool m_started = false;
    QString m_folder;
    QStringList m_templates;
    QString m_error;
};

// A value as the sqlite3 command line prints it in list mode: NULL empty, a real with at least one
// decimal ("4.0", "1.0e+20") in 15 significant digits, a date and time as ISO text.
QString cliText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        QString text = QString::asprintf("%.15g", value.toDouble());
        if (!text.contains(u'.') && !text.contains(u'n') && !text.contains(u'i')) {
            const qsizetype e = text.indexOf(u'e');
            text.insert(e < 0 ? text.size() : e, QStringLiteral(".0"));
        }
        return text;
    }
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

// One query through the ODBC driver on a connection of its own, printed as the sqlite3 command
// line prints it, so that a check reads the same text on both engines.
bool queryThroughDriver(const QString& connectString, const QString& sql, QString& output, QString* error)
{
    static int counter = 0;
    const QString name = QStringLiteral("vek_test_query_%1").arg(++counter);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        db.setDatabaseName(connectString);
        if (!db.open()) {
            setError(error, db.lastError().text());
        } else {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.exec(sql)) {
                setError(error, query.lastError().text());
            } else {
                QStringList lines;
                while (query.next()) {
                    QStringList values;
                    for (int i = 0; i < query.record().count(); ++i)
                        values.append(cliText(query.value(i)));
                    lines.append(values.join(u'|'));
                }
                output = lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
                ok = true;
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// unixODBC's configuration library keeps what it read of odbc.ini for a while, whatever the file
// holds since, so a data source written anew would still connect as before. A
// write through that library empties what it keeps: one to a scratch file makes the next connect
// read odbc.ini afresh.
void forgetReadConfiguration(const QString& scratchFile)
{
    using WriteProfileString = int (*)(const char*, const char*, const char*, const char*);
    void* library = dlopen("libodbcinst.so.2", RTLD_LAZY);
    const auto write
        = library ? reinterpret_cast<WriteProfileString>(dlsym(library, "SQLWritePrivateProfileString")) : nullptr;
    if (write)
        static_cast<void>(write("vek_test", "forget", "1", QFile::encodeName(scratchFile).constData()));
}

QString databaseNameOf(const QString& dsnName)
{
    return dsnName.toLower();
}

QString readCompatibilitySql()
{
    QFile file(QStringLiteral(VEK_SOURCE_DIR "/tests/testsupport/sqlite_functions.pg.sql"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TempDatabase::Engine TempDatabase::engine()
{
    static const Engine chosen
        = qEnvironmentVariable("VEK_TEST_ENGINE").compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0
        ? Engine::PostgreSql
        : Engine::Sqlite;
    return chosen;
}

QString TempDatabase::serverLogPath()
{
    return engine() == Engine::PostgreSql ? PgCluster::instance().serverLog() : QString();
}

QString TempDatabase::engineName()
{
    return engine() == Engine::PostgreSql ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

QString TempDatabase::refuseUpdatesSql(
    const QString& name, const QString& table, const QString& message, const QString& condition, const QString& event)
{
    if (engine() == Engine::PostgreSql) {
        return QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN IF %4 THEN "
                              "RAISE EXCEPTION '%3'; END IF; IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; "
                              "RETURN NEW; END $body$;\n"
                              "CREATE TRIGGER %1 BEFORE %5 ON %2 FOR EACH ROW EXECUTE FUNCTION %1();\n")
            .arg(name, table, message, condition.isEmpty() ? QStringLiteral("TRUE") : condition, event);
    }
    return QStringLiteral("CREATE TRIGGER %1 BEFORE %5 ON %2%4 BEGIN SELECT RAISE(ABORT, '%3'); END;\n")
        .arg(name, table, message, condition.isEmpty() ? QString() : QStringLiteral(" WHEN ") + condition, event);
}

QString TempDatabase::dropRefusalSql(const QString& name, const QString& table)
{
    if (engine() == Engine::PostgreSql)
        return QStringLiteral("DROP TRIGGER %1 ON %2; DROP FUNCTION %1();\n").arg(name, table);
    return QStringLiteral("DROP TRIGGER %1;\n").arg(name);
}

QString TempDatabase::widenColumnSql(const QString& table, const QString& column, int characters)
{
    if (engine() == Engine::PostgreSql)
        return QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3);").arg(table, column).arg(characters);
    return QStringLiteral("SELECT 1;");
}

QString TempDatabase::textSql(const QString& text)
{
    const QString hex = QString::fromLatin1(text.toUtf8().toHex().toUpper());
    if (engine() == Engine::PostgreSql)
        return QStringLiteral("convert_from(decode('%1', 'hex'), 'UTF8')").arg(hex);
    return QStringLiteral("CAST(X'%1' AS TEXT)").arg(hex);
}

TempDatabase::OtherProgram::~OtherProgram()
{
    if (m_process) {
        if (!m_releaseSql.isEmpty()) {
            m_process->write(m_releaseSql);
            m_process->waitForBytesWritten(5000);
        }
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }
}

std::unique_ptr<TempDatabase::OtherProgram> TempDatabase::otherProgram(
    Hold hold, const QString& table, const QString& dsnName) const
{
    std::unique_ptr<OtherProgram> other(new OtherProgram);
    const QString location = databasePath(dsnName);
    other->m_process = std::make_unique<QProcess>();
    QProcess& p = *other->m_process;
    QString sql;
    if (engine() == Engine::PostgreSql) {
        p.start(PgCluster::psqlProgram(),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                QStringLiteral("-h"), PgCluster::instance().socketFolder(), QStringLiteral("-d"), location});
        switch (hold) {
        case Hold::Reading:
            sql = QStringLiteral("BEGIN; SELECT count(*) FROM %1;\n");
            break;
        case Hold::Locking:
            sql = QStringLiteral("BEGIN; LOCK TABLE %1 IN SHARE MODE;\n");
            break;
        case Hold::Excluding:
            sql = QStringLiteral("BEGIN; LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE;\n");
            break;
        case Hold::RefusingCommits:
            sql = QStringLiteral("CREATE FUNCTION vek_refuse_commit() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN "
                                 "RAISE EXCEPTION 'another program refuses the commit'; END $body$;\n"
                                 "CREATE CONSTRAINT TRIGGER vek_refuse_commit AFTER INSERT OR UPDATE OR DELETE ON %1 "
                                 "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION vek_refuse_commit();\n");
            other->m_releaseSql
                = QStringLiteral("DROP TRIGGER vek_refuse_commit ON %1; DROP FUNCTION vek_refuse_commit();\n")
                      .arg(table)
                      .toUtf8();
            break;
        }
    } else {
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), location});
        if (hold == Hold::Excluding)
            sql = QStringLiteral("BEGIN EXCLUSIVE; SELECT '%1';\n");
        else if (hold == Hold::Locking)
            sql = QStringLiteral("BEGIN IMMEDIATE; SELECT count(*) FROM %1;\n");
        else
            sql = QStringLiteral("BEGIN; SELECT count(*) FROM %1;\n");
    }
    if (!p.waitForStarted(10000)) {
        other->m_error = p.errorString();
        return other;
    }
    p.write(sql.arg(table).toUtf8());
    p.write("SELECT 'held';\n");
    QByteArray seen;
    while (!seen.contains("held") && p.waitForReadyRead(10000))
        seen += p.readAllStandardOutput();
    other->m_holding = seen.contains("held");
    if (!other->m_holding)
        other->m_error = QString::fromUtf8(p.readAllStandardError());
    return other;
}

bool TempDatabase::queryJson(const QString& sql, QString& json, QString* error, const QString& dsnName) const
{
    const QString path = databasePath(dsnName);
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no database for DSN %1").arg(dsnName.isEmpty() ? m_dsn : dsnName));
        return false;
    }
    QString select = sql.trimmed();
    while (select.endsWith(u';'))
        select.chop(1);
    bool ok = false;
    if (engine() == Engine::PostgreSql) {
        ok = PgCluster::instance().psql(
            path, QStringLiteral("SELECT coalesce(json_agg(q), '[]') FROM (%1) AS q;").arg(select), error, &json);
    } else {
        ok = runSqlite(path, QStringLiteral(".mode json\n") + select + u';', error, &json);
        if (ok && json.trimmed().isEmpty())
            json = QStringLiteral("[]");
    }
    return ok;
}

bool TempDatabase::breakDataSource(const QString& dsnName, QString* error)
{
    const QString path = databasePath(dsnName);
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no database for DSN %1").arg(dsnName));
        return false;
    }
    if (engine() == Engine::PostgreSql) {
        return PgCluster::instance().psql(PgCluster::userName(),
            QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE);").arg(path), error, nullptr);
    }
    // A folder in place of the database file: the driver cannot open it.
    if (!QFile::remove(path) || !QDir().mkpath(path)) {
        setError(error, QStringLiteral("cannot put a folder in place of %1").arg(path));
        return false;
    }
    return true;
}

bool TempDatabase::reverseUnorderedReads(Transaction& connection, const QString& dsnName, QString* error)
{
    if (engine() == Engine::PostgreSql)
        return execute(QStringLiteral("SELECT reverse_unordered_reads();"), error, dsnName);
    QSqlQuery pragma(connection.database());
    if (!pragma.exec(QStringLiteral("PRAGMA reverse_unordered_selects = 1"))) {
        setError(error, pragma.lastError().text());
        return false;
    }
    return true;
}

qlonglong TempDatabase::changeCount(Transaction& connection) const
{
    QSqlQuery query(connection.database());
    if (engine() == Engine::Sqlite)
        return query.exec(QStringLiteral("SELECT total_changes()")) && query.next() ? query.value(0).toLongLong() : -1;
    // The connection's own counts reach the statistics when its transaction ends.
    if (!query.exec(QStringLiteral("SELECT pg_stat_force_next_flush()")))
        return -1;
    query.finish();
    if (connection.commit() != 0)
        return -1;
    QString output;
    const QString sum
        = QStringLiteral("SELECT coalesce(sum(n_tup_ins + n_tup_upd + n_tup_del), 0) FROM pg_stat_user_tables;");
    if (!PgCluster::instance().psql(databasePath(), sum, nullptr, &output))
        return -1;
    bool ok = false;
    const qlonglong count = output.trimmed().toLongLong(&ok);
    return ok ? count : -1;
}

QString TempDatabase::driverConnectString(const QString& dsnName) const
{
    const QString location = databasePath(dsnName);
    if (engine() == Engine::PostgreSql) {
        return QStringLiteral(
            "DRIVER={PostgreSQL Unicode};Servername=%1;Port=5432;Database=%2;Username=%3;CommLog=0;Debug=0")
            .arg(PgCluster::instance().socketFolder(), location, PgCluster::userName());
    }
    return QStringLiteral("DRIVER=SQLite3;Database=%1").arg(location);
}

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
    QString location;
    if (!createDatabase(dsnName, sql, location, error))
        return false;
    m_dsns.append({dsnName, location});
    m_timeouts.append(m_busyTimeoutMs);
    return writeOdbcIni(error);
}

bool TempDatabase::createDatabase(const QString& dsnName, const QString& sql, QString& location, QString* error)
{
    if (engine() == Engine::PostgreSql) {
        PgCluster& cluster = PgCluster::instance();
        if (!cluster.start(error))
            return false;
        location = databaseNameOf(dsnName);
        // Each SQL text is run once into a template; every database made from the same text is a copy of it.
        const QString fullSql = readCompatibilitySql() + u'\n' + sql;
        const QString templateName = QStringLiteral("vek_template_") + QString::number(qHash(fullSql, 0x5eed), 16);
        if (!cluster.hasTemplate(templateName)) {
            const QString create = QStringLiteral("CREATE DATABASE \"%1\";").arg(templateName);
            if (!cluster.psql(PgCluster::userName(), create, error, nullptr)
                || !cluster.psql(templateName, fullSql, error, nullptr))
                return false;
            cluster.addTemplate(templateName);
        }
        const QString recreate = QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE);\n"
                                                "CREATE DATABASE \"%1\" TEMPLATE \"%2\" STRATEGY FILE_COPY;")
                                     .arg(location, templateName);
        return cluster.psql(PgCluster::userName(), recreate, error, nullptr);
    }
    const QString dir = sharedDatabaseDir();
    if (dir.isEmpty()) {
        setError(error, QStringLiteral("no temporary folder for the database files"));
        return false;
    }
    location = dir + u'/' + dsnName + QStringLiteral(".db");
    if (QFileInfo(location).isDir())
        QDir(location).removeRecursively(); // left by breakDataSource()
    QFile::remove(location);
    QFile::remove(location + QStringLiteral("-journal"));
    return runSqlite(location, sql, error);
}

bool TempDatabase::writeOdbcIni(QString* error)
{
    QString text;
    for (qsizetype i = 0; i < m_dsns.size(); ++i) {
        const auto& [name, location] = m_dsns.at(i);
        const int timeout = m_timeouts.at(i);
        if (engine() == Engine::PostgreSql) {
            // As README tells for the program's own data sources.
            QList<QPair<QString, QString>> attributes{{QStringLiteral("Driver"), QStringLiteral("PostgreSQL Unicode")},
                {QStringLiteral("Servername"), PgCluster::instance().socketFolder()},
                {QStringLiteral("Port"), QStringLiteral("5432")}, {QStringLiteral("Database"), location},
                {QStringLiteral("Username"), PgCluster::userName()},
                {QStringLiteral("ConnSettings"), QStringLiteral("SET lock_timeout = %1").arg(timeout)},
                {QStringLiteral("CommLog"), QStringLiteral("0")}, {QStringLiteral("Debug"), QStringLiteral("0")}};
            for (const auto& [key, value] : m_attributes.value(name)) {
                auto it = std::find_if(
                    attributes.begin(), attributes.end(), [&key = key](const auto& pair) { return pair.first == key; });
                if (it == attributes.end())
                    attributes.append({key, value});
                else
                    it->second = value;
            }
            text += u'[' + name + QStringLiteral("]\n");
            for (const auto& [key, value] : std::as_const(attributes))
                text += key + u'=' + value + u'\n';
            text += u'\n';
        } else {
            text
                += QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\nTimeout=%3\n\n").arg(name, location).arg(timeout);
        }
    }
    QSaveFile file(odbcIniPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        setError(error, QStringLiteral("cannot write %1: %2").arg(odbcIniPath(), file.errorString()));
        return false;
    }
    qputenv("ODBCINI", QFile::encodeName(odbcIniPath()));
    forgetReadConfiguration(m_dir.filePath(QStringLiteral("forget.ini")));
    return true;
}

bool TempDatabase::execute(const QString& sql, QString* error, const QString& dsnName)
{
    const QString path = databasePath(dsnName);
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no database for DSN %1").arg(dsnName.isEmpty() ? m_dsn : dsnName));
        return false;
    }
    if (engine() == Engine::PostgreSql)
        return PgCluster::instance().psql(path, sql, error, nullptr);
    return runSqlite(path, sql, error);
}

QString TempDatabase::query(const QString& sql, const QString& dsnName) const
{
    QString output;
    const QString path = databasePath(dsnName);
    if (path.isEmpty())
        return {};
    if (engine() == Engine::PostgreSql) {
        QString error;
        if (!queryThroughDriver(driverConnectString(dsnName), sql, output, &error)) {
            qWarning("%s: %s", qPrintable(sql), qPrintable(error));
            return {};
        }
    } else if (!runSqlite(path, sql, nullptr, &output)) {
        return {};
    }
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

bool TempDatabase::addDsnOf(const QString& dsnName, const QString& ofDsn, QString* error)
{
    const QString location = databasePath(ofDsn);
    if (location.isEmpty() || !databasePath(dsnName).isEmpty()) {
        setError(error, QStringLiteral("cannot add DSN %1 of %2").arg(dsnName, ofDsn));
        return false;
    }
    m_dsns.append({dsnName, location});
    m_timeouts.append(m_busyTimeoutMs);
    return writeOdbcIni(error);
}

bool TempDatabase::setDsnAttributes(
    const QString& dsnName, const QList<QPair<QString, QString>>& attributes, QString* error)
{
    const QString name = dsnName.isEmpty() ? m_dsn : dsnName;
    if (engine() != Engine::PostgreSql || databasePath(name).isEmpty()) {
        setError(error, QStringLiteral("no PostgreSQL data source %1").arg(name));
        return false;
    }
    m_attributes[name] = attributes;
    return writeOdbcIni(error);
}

QString TempDatabase::serverSocket()
{
    return PgCluster::instance().socketFolder() + QStringLiteral("/.s.PGSQL.5432");
}

QString TempDatabase::userName()
{
    return PgCluster::userName();
}

bool TempDatabase::restartServer(QString* error)
{
    if (engine() != Engine::PostgreSql) {
        setError(error, QStringLiteral("no server to restart on SQLite"));
        return false;
    }
    return PgCluster::instance().restart(error);
}

bool TempDatabase::endSessions(bool refuseNew, QString* error, const QString& dsnName)
{
    const QString database = databasePath(dsnName);
    if (engine() != Engine::PostgreSql || database.isEmpty()) {
        setError(error, QStringLiteral("no PostgreSQL database for DSN %1").arg(dsnName));
        return false;
    }
    // Refused first, so that a session ended cannot connect again in between.
    const QString sql = QStringLiteral("ALTER DATABASE \"%1\" WITH ALLOW_CONNECTIONS %2;\n"
                                       "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                       "WHERE datname = '%1' AND pid <> pg_backend_pid();")
                            .arg(database, refuseNew ? QStringLiteral("false") : QStringLiteral("true"));
    return PgCluster::instance().psql(PgCluster::userName(), sql, error, nullptr)
        && PgCluster::instance().waitForNoSessions(database, error);
}

bool TempDatabase::requirePassword(const QString& password, QString* error, const QString& dsnName)
{
    const QString database = databasePath(dsnName);
    if (engine() != Engine::PostgreSql || database.isEmpty()) {
        setError(error, QStringLiteral("no PostgreSQL database for DSN %1").arg(dsnName));
        return false;
    }
    PgCluster& cluster = PgCluster::instance();
    QString hbaPath;
    if (!cluster.psql(PgCluster::userName(), QStringLiteral("SHOW hba_file;"), error, &hbaPath))
        return false;
    QFile hba(hbaPath.trimmed());
    if (!hba.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot read %1: %2").arg(hba.fileName(), hba.errorString()));
        return false;
    }
    const QByteArray line = "local \"" + database.toUtf8() + "\" all scram-sha-256\n";
    QByteArray rules = hba.readAll();
    hba.close();
    rules.replace(line, QByteArray());
    if (!password.isEmpty())
        rules.prepend(line);
    // The role's password changes before the rule that asks for it, and the rule goes before it is dropped.
    const QString role
        = QStringLiteral("ALTER ROLE \"%1\" PASSWORD %2;")
              .arg(PgCluster::userName(),
                  password.isEmpty() ? QStringLiteral("NULL")
                                     : u'\'' + QString(password).replace(u'\'', QStringLiteral("''")) + u'\'');
    if (!password.isEmpty() && !cluster.psql(PgCluster::userName(), role, error, nullptr))
        return false;
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate) || hba.write(rules) != rules.size()) {
        setError(error, QStringLiteral("cannot write %1: %2").arg(hba.fileName(), hba.errorString()));
        return false;
    }
    hba.close();
    if (!cluster.reload(error))
        return false;
    return password.isEmpty() ? cluster.psql(PgCluster::userName(), role, error, nullptr) : true;
}
