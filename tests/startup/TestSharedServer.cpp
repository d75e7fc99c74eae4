// SPDX-License-Identifier: GPL-3.0-or-later
// The README's steps for a shared PostgreSQL server, taken on the machine's own postgresql
// package: a cluster of its own on a free port, a role per person with the password in the
// user's ~/.pgpass, the second person's grants, a scram-sha-256 line for 127.0.0.1, and the
// program started on a data source that reaches the server over TCP.
#include "common/globals.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

struct Run {
    bool ok = false;
    QString output;
};

/**
 * Runs `program` with `arguments` and `input` from the root folder (the postgres user may enter no
 * other); its output.
 */
Run run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setWorkingDirectory(QStringLiteral("/"));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    Run result;
    result.ok
        = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    result.output = QString::fromUtf8(process.readAll()).trimmed();
    if (!result.ok)
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(u' ')), qPrintable(result.output));
    return result;
}

/** As the postgres system user, as README's `sudo -u postgres` lines are. */
Run asPostgres(const QStringList& command)
{
    return run(QStringLiteral("runuser"),
        QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} + command);
}

/** The newest server version that Debian's postgresql package installed. */
QString serverVersion()
{
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(
        versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return versions.isEmpty() ? QString() : versions.last();
}

/** A port that nothing listens on now. */
quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

class TestSharedServer : public QObject {
    Q_OBJECT

private slots:
    void theReadmesStepsGiveAServerThatTheProgramReadsOverTcp()
    {
        if (TempDatabase::engine() != TempDatabase::Engine::PostgreSql)
            QSKIP("the steps for a shared PostgreSQL server are taken in the PostgreSQL pass");
        if (::geteuid() != 0)
            QSKIP("pg_createcluster and pg_ctlcluster need root, as README's sudo lines say");
        const QString version = serverVersion();
        QVERIFY2(!version.isEmpty(), "no PostgreSQL server under /usr/lib/postgresql");
        const quint16 port = freePort();
        QVERIFY(port != 0);
        const QString cluster = QStringLiteral("vek_readme_%1").arg(QCoreApplication::applicationPid());
        const QString p = QString::number(port);

        // Step 1: a cluster of its own, started where no service manager runs.
        QVERIFY(run(QStringLiteral("pg_createcluster"), {version, cluster, QStringLiteral("-p"), p}).ok);
        auto dropped = qScopeGuard([&] {
            run(QStringLiteral("pg_dropcluster"), {QStringLiteral("--stop"), version, cluster});
        });
        QVERIFY(run(QStringLiteral("pg_ctlcluster"), {version, cluster, QStringLiteral("start")}).ok);

        // Step 2: a role per person, each with a password; a database per edition, owned by the first.
        for (const char* person : {"vek_anna", "vek_bernat"})
            QVERIFY(asPostgres({QStringLiteral("createuser"), QStringLiteral("-p"), p, QLatin1String(person)}).ok);
        QVERIFY(asPostgres({QStringLiteral("psql"), QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-p"), p,
                               QStringLiteral("-c"), QStringLiteral("ALTER ROLE vek_anna PASSWORD 'anna-Pa55'"),
                               QStringLiteral("-c"), QStringLiteral("ALTER ROLE vek_bernat PASSWORD 'bernat-Pa55'")})
                    .ok);
        QVERIFY(asPostgres({QStringLiteral("createdb"), QStringLiteral("-p"), p, QStringLiteral("--owner=vek_anna"),
                               QStringLiteral("vek_cat")})
                    .ok);

        // Step 3: other machines reach it over TCP with a password (here from the loopback address only).
        const QString config = QStringLiteral("/etc/postgresql/%1/%2/").arg(version, cluster);
        QFile conf(config + QStringLiteral("postgresql.conf"));
        QVERIFY(conf.open(QIODevice::Append));
        conf.write("listen_addresses = '127.0.0.1'\n");
        conf.close();
        QFile hba(config + QStringLiteral("pg_hba.conf"));
        QVERIFY(hba.open(QIODevice::ReadOnly));
        const QByteArray rules = hba.readAll();
        hba.close();
        QVERIFY(hba.open(QIODevice::WriteOnly | QIODevice::Truncate));
        hba.write("host  vek_cat,vek_cas,vek_eus,vek_gal,vek_eng  vek_anna,vek_bernat  127.0.0.1/32  scram-sha-256\n"
            + rules);
        hba.close();
        QVERIFY(run(QStringLiteral("pg_ctlcluster"), {version, cluster, QStringLiteral("restart")}).ok);

        // Step 4: each person's password in ~/.pgpass, readable by that person alone.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QFile pgpass(home.filePath(QStringLiteral(".pgpass")));
        QVERIFY(pgpass.open(QIODevice::WriteOnly));
        pgpass.write(QStringLiteral("127.0.0.1:%1:*:vek_anna:anna-Pa55\n127.0.0.1:%1:*:vek_bernat:bernat-Pa55\n")
                         .arg(p)
                         .toUtf8());
        pgpass.close();
        QVERIFY(pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        auto homeBack = qScopeGuard([&] { qputenv("HOME", previousHome); });

        // Step 5: the edition's tables and content, then the rights the second person needs, by the owner.
        const QStringList asAnna = {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-w"),
            QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), p, QStringLiteral("-U"),
            QStringLiteral("vek_anna"), QStringLiteral("-d"), QStringLiteral("vek_cat"), QStringLiteral("-v"),
            QStringLiteral("ON_ERROR_STOP=1")};
        QVERIFY(run(QStringLiteral("psql"),
            asAnna
                + QStringList{QStringLiteral("-f"), QStringLiteral(VEK_SOURCE_DIR "/db/schema.sql"),
                    QStringLiteral("-f"), QStringLiteral(VEK_SOURCE_DIR "/db/content/cat.sql")})
                    .ok);
        QVERIFY(run(QStringLiteral("psql"),
            asAnna
                + QStringList{QStringLiteral("-c"),
                    QStringLiteral(
                        "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO vek_bernat")})
                    .ok);

        // Step 6: the second person's data source names the server and its port, and no password.
        ProgramFolderFixture folder(1, ProgramFolderFixture::Connect::None);
        QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
        QString error;
        QVERIFY2(folder.database().setDsnAttributes(folder.dsn(),
                     {{QStringLiteral("Servername"), QStringLiteral("127.0.0.1")}, {QStringLiteral("Port"), p},
                         {QStringLiteral("Database"), QStringLiteral("vek_cat")},
                         {QStringLiteral("Username"), QStringLiteral("vek_bernat")}},
                     &error),
            qPrintable(error));
        QFile odbcIni(folder.database().odbcIniPath());
        QVERIFY(odbcIni.open(QIODevice::ReadOnly));
        QVERIFY(!odbcIni.readAll().contains("Pa55"));
        odbcIni.close();
        // Step 7: the data source tried by hand.
        const Run byHand = run(QStringLiteral("isql"), {QStringLiteral("-b"), QStringLiteral("-v"), folder.dsn()},
            "SELECT count(*) FROM t_literals;\n");
        QVERIFY2(byHand.ok && byHand.output.contains(QLatin1String("150")), qPrintable(byHand.output));
        resetGlobals();
        MessageBox::resetRecorded();

        QVERIFY(vek_dalu_d::open());
        auto closed = qScopeGuard([] {
            WindowRegistry::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            resetGlobals();
        });

        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
        const Run first = run(QStringLiteral("psql"),
            asAnna
                + QStringList{QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-c"),
                    QStringLiteral("SELECT l_cat FROM t_literals ORDER BY id_literal LIMIT 1")});
        QVERIFY(first.ok);
        QCOMPARE(gs_literal[1], first.output);
        // The program's session is the second person's, over TCP from the loopback address.
        const Run sessions = asPostgres({QStringLiteral("psql"), QStringLiteral("-X"), QStringLiteral("-A"),
            QStringLiteral("-t"), QStringLiteral("-p"), p, QStringLiteral("-c"),
            QStringLiteral(
                "SELECT usename || ' ' || host(client_addr) FROM pg_stat_activity WHERE datname = 'vek_cat'")});
        QVERIFY(sessions.ok);
        QCOMPARE(sessions.output, QStringLiteral("vek_bernat 127.0.0.1"));
    }
};

VEK_REGISTER_TEST(TestSharedServer)
#include "TestSharedServer.moc"
