// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class Transaction;

/**
 * A temporary SQLite database reached through ODBC, for tests and benchmarks.
 *
 * create() builds the database file from SQL files and text (run by the sqlite3 command line),
 * writes a temporary odbc.ini with a DSN for it and points ODBCINI at that file; the destructor
 * gives ODBCINI its previous value back. addDsn() registers further DSNs in the same odbc.ini,
 * each to a database file of its own. The files live in temporary folders (under $VEK_TEST_TMP
 * when set).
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
    /** Runs SQL text on the database of `dsnName` (default: the main one) through the sqlite3 command line. */
    [[nodiscard]] bool execute(const QString& sql, QString* error = nullptr, const QString& dsnName = {});
    /** Runs one query through the sqlite3 command line and returns its output (list mode, '|' separated). */
    QString query(const QString& sql, const QString& dsnName = {}) const;

    /** A Transaction set up for the DSN (DBMS "ODBC", its DBParm, AutoCommit as given) and connected; nullptr on
     * failure. */
    std::unique_ptr<Transaction> connect(
        bool autoCommit = false, QString* error = nullptr, const QString& dsnName = {}) const;

    QString databasePath(const QString& dsnName = {}) const;
    QString dsn() const { return m_dsn; }
    /** "ConnectString='DSN=<dsn>;UID=;PWD='", as the application's DBParm. */
    QString dbParm(const QString& dsnName = {}) const;
    QString odbcIniPath() const;
    /** The temporary folder that holds odbc.ini. */
    QString dir() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

    /** Busy timeout of the SQLite ODBC driver written into each DSN, in milliseconds. */
    static constexpr int busyTimeoutMs = 10000;

    /** Runs `sql` through the sqlite3 command line on `databaseFile` (created when missing). */
    [[nodiscard]] static bool runSqlite(
        const QString& databaseFile, const QString& sql, QString* error = nullptr, QString* output = nullptr);

private:
    bool writeOdbcIni(QString* error);

    QString m_dsn;
    QTemporaryDir m_dir;
    QList<QPair<QString, QString>> m_dsns; // name, database file
    QByteArray m_previousOdbcIni;
    bool m_hadOdbcIni = false;
};
