// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

class DataStore;
class QSqlQuery;

/**
 * The transaction object (`sqlca`): one database connection through Qt's ODBC driver.
 *
 * DBParm carries the connection as "ConnectString='DSN=name;UID=user;PWD=password'". A plain DSN
 * is handed to Qt as a database name with the user and password apart; a connect string that names
 * DRIVER= or SERVER= is handed over whole.
 *
 * With AutoCommit false a database transaction is open from Connect on and is opened again after
 * every Commit and Rollback, so every write waits for the next Commit or Rollback. A read that
 * comes while nothing was written since the last Commit or Rollback ends its transaction itself
 * (endRead()), so no shown window holds a lock that keeps another program from writing.
 *
 * A PostgreSQL server lets a writer wait for a lock without end unless told otherwise; when the
 * connection has no lock_timeout of its own (the data source may set one), Connect sets it to
 * defaultLockTimeoutMs, the busy timeout the SQLite data sources are given.
 *
 * A server may go away and come back (a restart) while the program runs. A statement that fails
 * because the connection is gone (SQLSTATE class 08 or 57P01, or the driver's word that the
 * connection is dead) drops the connection; the data store then connects again to the same data
 * source once and repeats its whole read, or its whole update when the transaction held no
 * other writes (whatever the lost transaction held is gone with it). A COMMIT whose connection
 * was lost is never repeated: commit() fails with lostAtCommit() true, and whether the work was
 * stored can only be read afresh; so is a Commit of writes that went with a lost connection and
 * were not sent again. While a lost connection could not be made again, isLost() is true, Commit
 * and Rollback have nothing to end, and the next read or update tries once more.
 *
 * Each instance owns a Qt connection of its own name, removed when the instance is disconnected or
 * destroyed; an instance may outlive QCoreApplication.
 */
class Transaction : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Transaction)

public:
    explicit Transaction(QObject* parent = nullptr);
    ~Transaction() override;

    /** DBMS property; only "ODBC" connects. */
    void setDbms(const QString& dbms) { m_dbms = dbms; }
    QString dbms() const { return m_dbms; }
    /** DBParm property, e.g. "ConnectString='DSN=vek_cat;UID=;PWD='". */
    void setDbParm(const QString& dbParm) { m_dbParm = dbParm; }
    QString dbParm() const { return m_dbParm; }
    /** AutoCommit property; takes effect at the next Connect. Default true, as in the runtime. */
    void setAutoCommit(bool autoCommit) { m_autoCommit = autoCommit; }
    bool autoCommit() const { return m_autoCommit; }

    /** CONNECT: opens the connection described by DBMS and DBParm; returns SQLCode (0 or -1). */
    int connect();
    /** DISCONNECT: closes the connection, discarding what was not committed; returns SQLCode. */
    int disconnect();
    /** COMMIT: makes everything written since the last Commit or Rollback permanent; returns SQLCode. */
    int commit();
    /** ROLLBACK: undoes everything written since the last Commit or Rollback; returns SQLCode. */
    int rollback();

    /** True while connected. */
    bool isConnected() const;
    /** True while the connection was lost and could not be made again since. */
    bool isLost() const { return m_lost; }
    /** True when the last Commit failed because the connection was lost: what it held may or may not be stored. */
    bool lostAtCommit() const { return m_lostAtCommit; }
    /** SQLCode of the last operation: 0 success, 100 not found, -1 error. */
    int sqlCode() const { return m_sqlCode; }
    /** SQLErrText of the last operation: the database's error text, empty after success. */
    QString sqlErrText() const { return m_sqlErrText; }

    /** True while something was written since the last Commit or Rollback (AutoCommit false). */
    bool hasPendingWrites() const { return m_pendingWrites; }
    /** How many reads through this object have failed since it was made (never reset, so that a caller can compare). */
    int failedReads() const { return m_failedReads; }
    /** The error text of the last read that failed; empty while none did. */
    QString lastReadError() const { return m_lastReadError; }
    /** Ends the read-only transaction that a read opened, unless something waits to be committed. */
    void endRead();

    /** Busy timeout given to a PostgreSQL connection that has none of its own. */
    static constexpr int defaultLockTimeoutMs = 10000;

    /** The connection, for data stores; invalid while not connected. */
    QSqlDatabase database() const;

    /** The connect string parsed out of a DBParm text, or empty when it has none. */
    static QString connectStringOf(const QString& dbParm);
    /**
     * The data source that `dbParm` connects to, for messages: its DSN name, or else its connect
     * string with the password left out.
     */
    static QString dataSourceOf(const QString& dbParm);

    /**
     * Loads the ODBC database driver, and the data source's driver library that the connect
     * string of `dbParm` names, on another thread and returns at once, so that a connect soon
     * after finds the libraries loaded. Nothing is connected; only the first call counts. It may
     * run before the application object exists.
     */
    static void preloadDriver(const QString& dbParm);

private:
    friend class DataStore;
    void setResult(int code, const QString& errText);
    bool reopenTransaction();
    /** True when `failed` (or, when null, the last operation on the connection) failed because the connection is gone.
     */
    bool connectionGone(const QSqlQuery* failed) const;
    /** Closes a connection that is gone; isLost() is true from then on until a connect succeeds. */
    void dropLostConnection();
    /** Connects again when the connection was lost, once; true when connected (SQLCode -1 otherwise). */
    bool ensureConnected();
    /** Counts a read that failed with `error`. */
    void noteFailedRead(const QString& error);
    /** Commits or rolls back, then opens the next transaction when AutoCommit is off. */
    int endTransaction(bool commitWork);

    QString m_connectionName;
    QSqlDatabase m_db; // the only long-lived copy, so that removeDatabase finds it unused
    QString m_dbms;
    QString m_dbParm;
    bool m_autoCommit = true;
    bool m_manualCommit = false; // AutoCommit was false at Connect
    bool m_pendingWrites = false;
    bool m_lost = false;
    bool m_lostAtCommit = false;
    bool m_lostWrites = false; // writes not yet committed went with a lost connection
    int m_failedReads = 0;
    QString m_lastReadError;
    int m_sqlCode = 0;
    QString m_sqlErrText;
};
