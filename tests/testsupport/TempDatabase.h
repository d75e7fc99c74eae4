// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class Transaction;

/**
 * A temporary database reached through ODBC, for tests and benchmarks, on the engine that
 * $VEK_TEST_ENGINE names: "sqlite" (the default) or "postgresql".
 *
 * create() builds the database from SQL files and text (run by the engine's command line: sqlite3
 * or psql), writes a temporary odbc.ini with a DSN for it and points ODBCINI at that file; the
 * destructor gives ODBCINI its previous value back. addDsn() registers further DSNs in the same
 * odbc.ini, each to a database of its own. The files live in temporary folders (under
 * $VEK_TEST_TMP when set).
 *
 * On PostgreSQL the first instance of the process starts a throw-away cluster with
 * scripts/pg_cluster.sh (private socket folder, no TCP port), which is stopped when the process
 * ends, however it ends; each DSN is a database of that cluster. The test SQL keeps the SQLite
 * forms that the checks use (quote, hex, ifnull, typeof, group_concat): each PostgreSQL database
 * gets functions of those names from tests/testsupport/sqlite_functions.pg.sql. Triggers differ
 * too much to share one text: refuseUpdatesSql() gives the engine's form.
 *
 * unixODBC remembers a DSN's attributes for as long as any ODBC connection of the process is open,
 * even when ODBCINI changes. So each DSN name has one database file per process, which the next
 * instance that registers the name creates anew: only one live instance per DSN name at a time.
 */
class TempDatabase {
public:
    explicit TempDatabase(const QString& dsnName = QStringLiteral("vek_test"));
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    /** Creates the database from the SQL files (in order) and then `extraSql`, and registers the DSN. */
    [[nodiscard]] bool create(const QStringList& sqlFiles, const QString& extraSql = {}, QString* error = nullptr);
    /** Registers one more DSN in the same odbc.ini; a new database file `dsnName`.db is made from the SQL given. */
    [[nodiscard]] bool addDsn(
        const QString& dsnName, const QStringList& sqlFiles, const QString& extraSql = {}, QString* error = nullptr);
    /** Runs SQL text on the database of `dsnName` (default: the main one) through the engine's command line. */
    [[nodiscard]] bool execute(const QString& sql, QString* error = nullptr, const QString& dsnName = {});
    /** Runs one query through the engine's command line; its output in rows of '|'-separated values, NULL empty. */
    QString query(const QString& sql, const QString& dsnName = {}) const;

    /** Runs one SELECT (no trailing ';' needed) and gives its rows as a JSON array of objects, column name to value. */
    [[nodiscard]] bool queryJson(
        const QString& sql, QString& json, QString* error = nullptr, const QString& dsnName = {}) const;
    /** Makes the database of `dsnName` one that the driver cannot open (until the DSN is registered anew). */
    [[nodiscard]] bool breakDataSource(const QString& dsnName, QString* error = nullptr);

    /** A Transaction set up for the DSN (DBMS "ODBC", its DBParm, AutoCommit as given) and connected; nullptr on
     * failure. */
    std::unique_ptr<Transaction> connect(
        bool autoCommit = false, QString* error = nullptr, const QString& dsnName = {}) const;

    /** The database file of `dsnName` on SQLite, its database name on PostgreSQL; empty when not registered. */
    QString databasePath(const QString& dsnName = {}) const;
    QString dsn() const { return m_dsn; }
    /** "ConnectString='DSN=<dsn>;UID=;PWD='", as the application's DBParm. */
    QString dbParm(const QString& dsnName = {}) const;
    QString odbcIniPath() const;
    /** The temporary folder that holds odbc.ini. */
    QString dir() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

    /** Busy timeout written into each DSN, in milliseconds (SQLite's Timeout, PostgreSQL's lock_timeout). */
    static constexpr int busyTimeoutMs = 10000;
    /** Sets the busy timeout of the DSNs registered from now on (default busyTimeoutMs). */
    void setBusyTimeout(int ms) { m_busyTimeoutMs = ms; }

    enum class Engine { Sqlite, PostgreSql };
    /** The engine of this process's test databases, from $VEK_TEST_ENGINE. */
    static Engine engine();
    /** "SQLite" or "PostgreSQL", for messages. */
    static QString engineName();
    /** The log of this process's PostgreSQL server, once it has started; empty on SQLite. */
    static QString serverLogPath();

    /**
     * SQL that makes every `event` of `table` ("UPDATE", "UPDATE OF notes", "INSERT", "DELETE"), for
     * which `condition` holds on NEW when given, fail with `message`, as another program's rule
     * would; dropRefusalSql() removes it again.
     */
    static QString refuseUpdatesSql(const QString& name, const QString& table, const QString& message,
        const QString& condition = {}, const QString& event = QStringLiteral("UPDATE"));
    static QString dropRefusalSql(const QString& name, const QString& table);
    /**
     * SQL that lets `column` of `table` hold texts of up to `characters` characters, as a database
     * made by another program may; nothing on SQLite, whose VARCHAR(n) holds any length.
     */
    static QString widenColumnSql(const QString& table, const QString& column, int characters);
    /** An SQL expression for `text` that keeps every character, line breaks included (the command lines drop a CR
     * before LF). */
    static QString textSql(const QString& text);

    /**
     * Another program that works on `table` while the test runs, until the object is destroyed.
     * Reading: it holds a read transaction open on the table (a writer's commit must wait on
     * SQLite; on PostgreSQL readers block nobody). Locking: it holds a lock that lets nobody else
     * write the table, so an update waits for the busy timeout and then fails. RefusingCommits: a
     * commit that wrote the table fails, while the update itself goes through (SQLite: the read
     * transaction of Reading, so the commit waits for the busy timeout; PostgreSQL: a deferred
     * constraint trigger of the other program's, removed again when it ends). Excluding: it holds
     * a lock that lets nobody even read the tables (`table` may list several, separated by commas).
     */
    class OtherProgram {
    public:
        ~OtherProgram();
        OtherProgram(const OtherProgram&) = delete;
        OtherProgram& operator=(const OtherProgram&) = delete;
        /** True once the other program holds what it was asked to hold. */
        bool isHolding() const { return m_holding; }
        QString errorString() const { return m_error; }

    private:
        friend class TempDatabase;
        OtherProgram() = default;
        std::unique_ptr<QProcess> m_process;
        QByteArray m_releaseSql; // sent before the other program ends
        bool m_holding = false;
        QString m_error;
    };
    enum class Hold { Reading, Locking, RefusingCommits, Excluding };
    std::unique_ptr<OtherProgram> otherProgram(Hold hold, const QString& table, const QString& dsnName = {}) const;

    /**
     * Makes reads without ORDER BY come back against key order on `connection` to the database of
     * `dsnName`, so that a read that relies on storage order shows: SQLite's reverse_unordered_selects
     * on the connection; on PostgreSQL every table's rows are stored anew in descending key order.
     */
    [[nodiscard]] bool reverseUnorderedReads(
        Transaction& connection, const QString& dsnName = {}, QString* error = nullptr);
    /**
     * Rows inserted, updated or deleted so far, pending or committed: on SQLite those of
     * `connection` (total_changes()); on PostgreSQL those of every connection to the database
     * (its table statistics, brought up to date first, which ends the transaction of `connection`).
     * -1 when it cannot be read.
     */
    qlonglong changeCount(Transaction& connection) const;

    /** Registers `dsnName` as one more data source of the database of `ofDsn` (default: the main one). */
    [[nodiscard]] bool addDsnOf(const QString& dsnName, const QString& ofDsn = {}, QString* error = nullptr);
    /**
     * PostgreSQL: the data source `dsnName` (default: the main one) is written with these
     * attributes in place of, or besides, those it is given (Servername, Port, Database, Username, ...).
     * The driver reads them at the next connect; the driver manager keeps the driver it found for a
     * data source name for the whole process, so a name keeps its Driver.
     */
    [[nodiscard]] bool setDsnAttributes(
        const QString& dsnName, const QList<QPair<QString, QString>>& attributes, QString* error = nullptr);

    /** PostgreSQL: the test server's socket file. */
    static QString serverSocket();
    /** PostgreSQL: the role the tests connect as. */
    static QString userName();
    /**
     * PostgreSQL: the test server stopped and started again, as a server's restart does: every
     * session ends (its next statement finds the connection gone), the databases stay.
     */
    [[nodiscard]] static bool restartServer(QString* error = nullptr);
    /**
     * PostgreSQL: ends every session on the database of `dsnName`, as the server does when it goes
     * away, and with `refuseNew` lets no session connect to it until called again with false.
     */
    [[nodiscard]] bool endSessions(bool refuseNew, QString* error = nullptr, const QString& dsnName = {});
    /**
     * PostgreSQL: the server asks for the test role's password (scram-sha-256) on the database of
     * `dsnName`, with `password` as the right one, so that a wrong one is refused. An empty
     * `password` takes that back. Nothing but the program should connect to that database meanwhile.
     */
    [[nodiscard]] bool requirePassword(const QString& password, QString* error = nullptr, const QString& dsnName = {});

    /** A connect string naming the driver and the database (DRIVER=...), without a DSN. */
    QString driverConnectString(const QString& dsnName = {}) const;

    /** Runs `sql` through the sqlite3 command line on `databaseFile` (created when missing). */
    [[nodiscard]] static bool runSqlite(
        const QString& databaseFile, const QString& sql, QString* error = nullptr, QString* output = nullptr);

private:
    bool writeOdbcIni(QString* error);
    bool createDatabase(const QString& dsnName, const QString& sql, QString& location, QString* error);

    int m_busyTimeoutMs = busyTimeoutMs;

    QString m_dsn;
    QTemporaryDir m_dir;
    QList<QPair<QString, QString>> m_dsns; // name, database file (SQLite) or database name (PostgreSQL)
    QList<int> m_timeouts; // busy timeout of each DSN
    QHash<QString, QList<QPair<QString, QString>>> m_attributes; // PostgreSQL attributes set by setDsnAttributes()
    QByteArray m_previousOdbcIni;
    bool m_hadOdbcIni = false;
};

/** Skips a test of a server's connection that goes away or restarts: SQLite has no server. */
#define VEK_REQUIRE_SERVER()                                                                                           \
    do {                                                                                                               \
        if (TempDatabase::engine() != TempDatabase::Engine::PostgreSql)                                                \
            QSKIP("SQLite has no server, so no connection to lose");                                                   \
    } while (false)
