// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/Transaction.h"

#include "platform/data/OdbcConfig.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QStringList>

#include <atomic>
#include <dlfcn.h>
#include <future>
#include <utility>

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("vek_transaction_%1").arg(++counter);
}

QString errorText(const QSqlError& error)
{
    const QString db = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (db.isEmpty())
        return driver;
    if (driver.isEmpty())
        return db;
    return driver + QStringLiteral(": ") + db;
}

struct ConnectParts {
    QString databaseName; // what QODBC receives as the database name
    QString user;
    QString password;
};

// QODBC puts "DSN=" before a database name unless it holds DRIVER= or SERVER=, so a DSN connect
// string is split into the DSN (with any further attributes) and the user and password.
ConnectParts splitConnectString(const QString& connectString)
{
    static const QRegularExpression whole(
        QStringLiteral("\\b(DRIVER|SERVER)\\s*="), QRegularExpression::CaseInsensitiveOption);
    if (whole.match(connectString).hasMatch())
        return {connectString, {}, {}};

    ConnectParts parts;
    QStringList rest;
    QString dsn;
    const QStringList pairs = connectString.split(u';', Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const qsizetype eq = pair.indexOf(u'=');
        const QString key = (eq < 0 ? pair : pair.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : pair.mid(eq + 1).trimmed();
        if (key.compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0)
            dsn = value;
        else if (key.compare(QLatin1String("UID"), Qt::CaseInsensitive) == 0)
            parts.user = value;
        else if (key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0)
            parts.password = value;
        else if (!key.isEmpty())
            rest.append(key + u'=' + value);
    }
    rest.prepend(dsn);
    parts.databaseName = rest.join(u';');
    return parts;
}

// SQLite's ODBC driver retries a statement that found the database busy for as long as its own
// busy handler lets it, and that handler starts its clock again at each retry, so a held database
// cost twice the data source's Timeout. For a data source of that driver this is its Timeout in
// milliseconds (-1 for another driver or none set): the driver is then given a Timeout of 1 ms,
// so that it retries once, and SQLite's own busy timeout waits half the time before each try.
int sqliteBusyTimeout(const QString& connectString)
{
    const QString driver = QString::fromLocal8Bit(OdbcConfig::driverLibrary(connectString));
    if (!driver.contains(QLatin1String("sqlite"), Qt::CaseInsensitive))
        return -1;
    bool ok = false;
    const int timeout = OdbcConfig::dataSourceValue(connectString, "Timeout").trimmed().toInt(&ok);
    return ok && timeout > 0 ? timeout : -1;
}

// The driver manager's diagnostics and connection attributes, looked up at run time as its
// configuration is (OdbcConfig): the program does not link the driver manager, Qt's ODBC driver does.
using GetDiagRec = short (*)(short, void*, short, unsigned char*, int*, unsigned char*, short, short*);
using GetConnectAttr = short (*)(void*, int, void*, int, int*);
constexpr short handleDbc = 2; // SQL_HANDLE_DBC
constexpr short handleStmt = 3; // SQL_HANDLE_STMT
constexpr int attrConnectionDead = 1209; // SQL_ATTR_CONNECTION_DEAD
constexpr unsigned int connectionDead = 1; // SQL_CD_TRUE

bool succeeded(short result)
{
    return result == 0 || result == 1; // SQL_SUCCESS, SQL_SUCCESS_WITH_INFO
}

void* driverManagerFunction(const char* name)
{
    void* library = dlopen("libodbc.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        library = dlopen("libodbc.so.2", RTLD_LAZY);
    return library ? dlsym(library, name) : nullptr;
}

// The ODBC handle that Qt's ODBC driver gives for a connection or a statement, or null.
void* odbcHandle(const QVariant& handle)
{
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<void*>())
        return nullptr;
    return *static_cast<void* const*>(handle.constData());
}

// True when a diagnostic record of the handle says that the connection is gone: SQLSTATE class 08
// (connection exception), or 57P01, the server's own end of the session (a shutdown or restart).
bool saysConnectionGone(short type, void* handle)
{
    static const auto diagRec = reinterpret_cast<GetDiagRec>(driverManagerFunction("SQLGetDiagRec"));
    if (!diagRec || !handle)
        return false;
    for (short record = 1; record <= 20; ++record) {
        unsigned char state[6] = {};
        int native = 0;
        unsigned char message[8] = {};
        short length = 0;
        const short result
            = diagRec(type, handle, record, state, &native, message, static_cast<short>(sizeof message), &length);
        if (!succeeded(result))
            return false;
        const QByteArray code(reinterpret_cast<const char*>(state), 5);
        if (code.startsWith("08") || code == "57P01")
            return true;
    }
    return false;
}

// True when the driver says that the connection is dead; false also when it cannot tell.
bool driverSaysDead(void* connection)
{
    static const auto connectAttr = reinterpret_cast<GetConnectAttr>(driverManagerFunction("SQLGetConnectAttr"));
    if (!connectAttr || !connection)
        return false;
    unsigned int dead = 0;
    return succeeded(connectAttr(connection, attrConnectionDead, &dead, 0, nullptr)) && dead == connectionDead;
}

// `text` with each of the passwords left out, so that no message shows one.
QString withoutPasswords(QString text, const QStringList& passwords)
{
    for (const QString& password : passwords) {
        if (!password.isEmpty())
            text.replace(password, QStringLiteral("***"));
    }
    return text;
}

// The database name for QODBC with the driver's own busy wait cut to one retry.
QString withoutDriverTimeout(const QString& databaseName)
{
    QStringList pairs;
    for (const QString& pair : databaseName.split(u';', Qt::SkipEmptyParts)) {
        if (!pair.trimmed().startsWith(QLatin1String("Timeout="), Qt::CaseInsensitive))
            pairs.append(pair);
    }
    pairs.append(QStringLiteral("Timeout=1"));
    return pairs.join(u';');
}

} // namespace

Transaction::Transaction(QObject* parent)
    : QObject(parent)
    , m_connectionName(nextConnectionName())
{
    // Touch Qt's connection registry now, so that it is created before this object and so outlives
    // it also when the object is a global destroyed after main() returns.
    (void)QSqlDatabase::contains(m_connectionName);
}

Transaction::~Transaction()
{
    (void)disconnect();
}

QString Transaction::connectStringOf(const QString& dbParm)
{
    static const QRegularExpression re(
        QStringLiteral("ConnectString\\s*=\\s*'([^']*)'"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = re.match(dbParm);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

QString Transaction::dataSourceOf(const QString& dbParm)
{
    const QString connectString = connectStringOf(dbParm);
    const QString dsn = OdbcConfig::dataSourceValue(connectString, "DSN");
    if (!dsn.isEmpty())
        return dsn;
    QStringList pairs;
    for (const QString& pair : connectString.split(u';', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0).trimmed();
        if (key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) != 0
            && key.compare(QLatin1String("Password"), Qt::CaseInsensitive) != 0)
            pairs.append(pair.trimmed());
    }
    return pairs.join(u';');
}

void Transaction::setResult(int code, const QString& errText)
{
    m_sqlCode = code;
    m_sqlErrText = errText;
}

int Transaction::connect()
{
    if (isConnected())
        (void)disconnect();
    if (m_dbms.trimmed().compare(QLatin1String("ODBC"), Qt::CaseInsensitive) != 0) {
        setResult(-1, QStringLiteral("DBMS '%1' is not supported; use ODBC").arg(m_dbms));
        return m_sqlCode;
    }
    const QString connectString = connectStringOf(m_dbParm);
    if (connectString.isEmpty()) {
        setResult(-1, QStringLiteral("No connection parameters: DBParm holds no ConnectString"));
        return m_sqlCode;
    }
    ConnectParts parts = splitConnectString(connectString);
    const int busyTimeout = sqliteBusyTimeout(connectString);
    if (busyTimeout >= 0)
        parts.databaseName = withoutDriverTimeout(parts.databaseName);

    QString error;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_connectionName);
    if (!m_db.isValid()) {
        error = QStringLiteral("The ODBC database driver is not available");
    } else {
        m_db.setDatabaseName(parts.databaseName);
        m_db.setUserName(parts.user);
        m_db.setPassword(parts.password);
        if (!m_db.open()) {
            error = errorText(m_db.lastError());
            if (error.isEmpty())
                error = QStringLiteral("Could not connect to '%1'").arg(parts.databaseName);
            error = withoutPasswords(error, {parts.password, OdbcConfig::dataSourceValue(connectString, "Password")});
        }
    }
    if (!error.isEmpty()) {
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        setResult(-1, error);
        return m_sqlCode;
    }
    if (busyTimeout >= 0) {
        QSqlQuery query(m_db);
        (void)query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg((busyTimeout + 1) / 2));
    }
    if (m_db.driver()->dbmsType() == QSqlDriver::PostgreSQL) {
        QSqlQuery query(m_db);
        if (query.exec(QStringLiteral("SHOW lock_timeout")) && query.next()
            && query.value(0).toString().trimmed() == QLatin1String("0"))
            (void)query.exec(QStringLiteral("SET lock_timeout = %1").arg(defaultLockTimeoutMs));
    }
    m_manualCommit = !m_autoCommit;
    m_pendingWrites = false;
    m_lost = false;
    if (m_manualCommit && !reopenTransaction())
        return m_sqlCode;
    setResult(0, {});
    return m_sqlCode;
}

bool Transaction::reopenTransaction()
{
    if (!m_db.transaction()) {
        setResult(-1, errorText(m_db.lastError()));
        return false;
    }
    return true;
}

int Transaction::disconnect()
{
    if (m_db.isValid()) {
        if (m_db.isOpen()) {
            // An ODBC connection in manual-commit mode refuses to disconnect with work pending.
            if (m_manualCommit)
                (void)m_db.rollback();
            m_db.close();
        }
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    m_manualCommit = false;
    m_pendingWrites = false;
    m_lost = false;
    m_lostWrites = false;
    setResult(0, {});
    return m_sqlCode;
}

int Transaction::commit()
{
    return endTransaction(true);
}

int Transaction::rollback()
{
    return endTransaction(false);
}

int Transaction::endTransaction(bool commitWork)
{
    m_lostAtCommit = false;
    // Writes that went with a lost connection cannot be committed: whether any reached the
    // server, and what a rollback would undo, is gone with the session.
    if (std::exchange(m_lostWrites, false)) {
        m_lostAtCommit = commitWork;
        setResult(commitWork ? -1 : 0,
            commitWork ? QStringLiteral("The connection was lost before the changes were committed") : QString());
        return m_sqlCode;
    }
    // A connection lost earlier holds nothing that could be committed or rolled back; the next
    // read or update connects again.
    if (!isConnected()) {
        setResult(m_lost ? 0 : -1, m_lost ? QString() : QStringLiteral("Not connected"));
        return m_sqlCode;
    }
    if (!m_manualCommit) {
        setResult(0, {});
        return m_sqlCode;
    }
    if (!(commitWork ? m_db.commit() : m_db.rollback())) {
        const QString error = errorText(m_db.lastError());
        if (connectionGone(nullptr)) {
            // The server ended the transaction with the connection: a rollback is done, but
            // whether a commit reached the server before the connection went cannot be known here.
            dropLostConnection();
            m_lostAtCommit = commitWork;
            setResult(commitWork ? -1 : 0, commitWork ? error : QString());
            return m_sqlCode;
        }
        setResult(-1, error);
        return m_sqlCode;
    }
    m_pendingWrites = false;
    if (reopenTransaction())
        setResult(0, {});
    return m_sqlCode;
}

void Transaction::endRead()
{
    if (!m_manualCommit || m_pendingWrites || !isConnected())
        return;
    // A failure here leaves the transaction as it was; the next Commit or Rollback ends it, or,
    // when the connection is gone, the next read or update connects again.
    if (m_db.commit())
        (void)m_db.transaction();
    else if (connectionGone(nullptr))
        dropLostConnection();
}

bool Transaction::connectionGone(const QSqlQuery* failed) const
{
    if (!m_db.isValid() || !m_db.driver())
        return false;
    void* connection = odbcHandle(m_db.driver()->handle());
    // The diagnostic records first: asking the driver anything else clears those of the connection.
    if (saysConnectionGone(handleDbc, connection))
        return true;
    if (failed && failed->result() && saysConnectionGone(handleStmt, odbcHandle(failed->result()->handle())))
        return true;
    return driverSaysDead(connection);
}

void Transaction::dropLostConnection()
{
    const int code = m_sqlCode;
    const QString text = m_sqlErrText;
    const bool pending = m_pendingWrites;
    (void)disconnect();
    m_lost = true;
    m_lostWrites = pending;
    setResult(code, text);
}

void Transaction::noteFailedRead(const QString& error)
{
    ++m_failedReads;
    m_lastReadError = error;
}

bool Transaction::ensureConnected()
{
    if (isConnected())
        return true;
    return m_lost && connect() == 0;
}

bool Transaction::isConnected() const
{
    return m_db.isOpen();
}

QSqlDatabase Transaction::database() const
{
    return m_db;
}

void Transaction::preloadDriver(const QString& dbParm)
{
    // Plain loads, which need no application object: Qt's ODBC driver plugin, then the driver
    // library that unixODBC's configuration names for the data source. Both stay loaded, so the
    // plugin loader and the driver manager find them ready at the connect. A file that is not
    // there is simply not loaded.
    static const std::shared_future<void> loading
        = std::async(std::launch::async, [connectString = connectStringOf(dbParm)] {
              const QByteArray plugin = QFile::encodeName(
                  QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/sqldrivers/libqsqlodbc.so"));
              static_cast<void>(dlopen(plugin.constData(), RTLD_NOW));
              const QByteArray library = OdbcConfig::driverLibrary(connectString);
              if (!library.isEmpty())
                  static_cast<void>(dlopen(library.constData(), RTLD_NOW));
          }).share();
}
