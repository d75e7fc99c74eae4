// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/vek_dalu_d.h"

#include "common/MessageTexts.h"
#include "common/globals.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowWatch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

QByteArray ini(const QString& idiomaLines, const QString& folder)
{
    return (idiomaLines + QStringLiteral("\n[PROGRAMFOLDER]\nProgramFolder=") + folder + QLatin1Char('\n')).toUtf8();
}

/** What `run` writes to the process's standard error. */
template <typename Run> QByteArray standardErrorOf(Run run)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "<no capture file>";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void init() { MessageBox::resetRecorded(); }

    void cleanup()
    {
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MessageBox::resetRecorded();
        resetGlobals();
    }

    void withoutALanguageOnlyTheFirstStartWindowOpens_data()
    {
        QTest::addColumn<bool>("hasIni");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expectedDir");

        QTest::newRow("no initialisation file") << false << QString() << QString() << QString();
        QTest::newRow("IDIOMA empty, folder without final separator")
            << true << QStringLiteral("[PARAMETRES]\nIDIOMA=") << QStringLiteral("/opt/vek")
            << QStringLiteral("/opt/vek/");
        QTest::newRow("IDIOMA 0, folder with backslashes") << true << QStringLiteral("[PARAMETRES]\nIDIOMA=0")
                                                           << QStringLiteral("D:\\vek\\") << QStringLiteral("D:/vek/");
        QTest::newRow("IDIOMA not a number, empty folder")
            << true << QStringLiteral("[PARAMETRES]\nIDIOMA=abc") << QString() << QString();
        QTest::newRow("no PARAMETRES section")
            << true << QString() << QStringLiteral("/opt/vek/") << QStringLiteral("/opt/vek/");
    }

    void withoutALanguageOnlyTheFirstStartWindowOpens()
    {
        QFETCH(bool, hasIni);
        QFETCH(QString, idioma);
        QFETCH(QString, folder);
        QFETCH(QString, expectedDir);

        ProgramFolderFixture fixture(0, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        QVERIFY(QFile::remove(fixture.path(QStringLiteral("vekdalu.ini"))));
        if (hasIni)
            QVERIFY(fixture.writeFile(QStringLiteral("vekdalu.ini"), ini(idioma, folder)));
        resetGlobals();

        bool shown = false;
        QString dirWhileOpen = QStringLiteral("unset");
        QString rutaWhileOpen = QStringLiteral("unset");
        bool modal = false;
        closeWhenShown(QStringLiteral("w_idioma"), [&](QWidget* window) {
            shown = true;
            modal = window->isModal() && !window->parentWidget();
            dirWhileOpen = gs_dir;
            rutaWhileOpen = gs_ruta;
        });

        QVERIFY(!vek_dalu_d::open());

        QVERIFY(shown);
        QVERIFY(modal);
        QCOMPARE(dirWhileOpen, expectedDir);
        QCOMPARE(rutaWhileOpen, QString());
        QCOMPARE(gi_idioma, 0);
        QVERIFY(!sqlca.isConnected());
        QCOMPARE(sqlca.dbms(), QString()); // the transaction was never set up
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_idioma")));
        QCOMPARE(MessageBox::shownCount(), 0);
    }

    void aLanguageConnectsToItsDataSource_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<QString>("ruta");

        QTest::newRow("key spelt Idioma in a lower-case section: Basque")
            << QStringLiteral("[parametres]\nIdioma=3") << 3 << QStringLiteral("vek_eus") << QStringLiteral("eus");
        QTest::newRow("IDIOMA 5 with blanks: English")
            << QStringLiteral("[PARAMETRES]\nIDIOMA = 5 ") << 5 << QStringLiteral("vek_eng") << QStringLiteral("eng");
    }

    void aLanguageConnectsToItsDataSource()
    {
        QFETCH(QString, idioma);
        QFETCH(int, language);
        QFETCH(QString, dataSource);
        QFETCH(QString, ruta);

        ProgramFolderFixture fixture(1, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        QVERIFY(fixture.writeFile(QStringLiteral("vekdalu.ini"), ini(idioma, fixture.path())));
        // Only this language's database holds high contrast, so the flag shows where we connected.
        QVERIFY(fixture.database().execute(
            QStringLiteral("UPDATE t_parametres SET valor = '1' WHERE id_parametres = 20;"), nullptr, dataSource));
        resetGlobals();

        QVERIFY(vek_dalu_d::open());

        QCOMPARE(gi_idioma, language);
        QCOMPARE(gs_ruta, ruta);
        QCOMPARE(gs_dir, fixture.path());
        QCOMPARE(sqlca.dbms(), QStringLiteral("ODBC"));
        QCOMPARE(sqlca.dbParm(), QStringLiteral("ConnectString='DSN=%1;UID=;PWD='").arg(dataSource));
        QVERIFY(!sqlca.autoCommit());
        QVERIFY(sqlca.isConnected());
        QCOMPARE(gi_altcontrast, 1);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_idioma")));
        QCOMPARE(MessageBox::shownCount(), 0);
    }

    void highContrastFlagIsRowTwoInKeyOrder_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("flag");

        const QString rows
            = QStringLiteral("DELETE FROM t_parametres;"
                             "INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (30, 'c', '%3');"
                             "INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (10, 'a', '%1');"
                             "INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (20, 'b', '%2');");
        QTest::newRow("row 2 holds 1") << rows.arg("0", "1", "0") << 1;
        QTest::newRow("row 2 holds 0, its neighbours 1") << rows.arg("1", "0", "1") << 0;
        QTest::newRow("row 2 holds 2") << rows.arg("0", "2", "0") << 2;
        QTest::newRow("row 2 is not a number") << rows.arg("1", "yes", "1") << 0;
        QTest::newRow("only one row") << QStringLiteral("DELETE FROM t_parametres WHERE id_parametres > 10;") << 0;
        QTest::newRow("no rows") << QStringLiteral("DELETE FROM t_parametres;") << 0;
    }

    void highContrastFlagIsRowTwoInKeyOrder()
    {
        QFETCH(QString, sql);
        QFETCH(int, flag);

        ProgramFolderFixture fixture(2, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        QString error;
        QVERIFY2(fixture.database().execute(sql, &error, fixture.dsn()), qPrintable(error));
        resetGlobals();

        QVERIFY(vek_dalu_d::open());
        QCOMPARE(gi_altcontrast, flag);
    }

    void anUnreadableDatabaseShowsItsErrorAndEnds_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said"); // part of the database's own error text

        QTest::newRow("parameter table missing")
            << QStringLiteral("drop t_parametres") << QStringLiteral("t_parametres");
        QTest::newRow("literal table missing") << QStringLiteral("drop t_literals") << QStringLiteral("t_literals");
        // A database file of the wrong kind exists only where the database is a file.
        if (TempDatabase::engine() == TempDatabase::Engine::Sqlite) {
            QTest::newRow("the file is no database") << QStringLiteral("garbage") << QStringLiteral("not a database");
            QTest::newRow("an empty file") << QStringLiteral("empty") << QStringLiteral("no such table");
        }
        QTest::newRow("locked by another program") << QStringLiteral("lock") << QStringLiteral("lock");
    }

    // A start-up whose first reads fail with a database error shows the start-up's error box with
    // the database's words and ends before the main window shows, as after a failed connection.
    void anUnreadableDatabaseShowsItsErrorAndEnds()
    {
        QFETCH(QString, damage);
        QFETCH(QString, said);

        ProgramFolderFixture fixture(1, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        const QString database = fixture.database().databasePath(fixture.dsn());
        std::unique_ptr<TempDatabase::OtherProgram> locker;
        QString error;
        if (damage.startsWith(QLatin1String("drop "))) {
            QVERIFY2(
                fixture.database().execute(QStringLiteral("DROP TABLE %1;").arg(damage.mid(5)), &error, fixture.dsn()),
                qPrintable(error));
        } else if (damage == QLatin1String("lock")) {
            // Another program holds a lock that lets nobody read, for as long as this test runs.
            locker = fixture.database().otherProgram(
                TempDatabase::Hold::Excluding, QStringLiteral("t_literals, t_parametres"), fixture.dsn());
            QVERIFY2(locker->isHolding(), qPrintable(locker->errorString()));
        } else {
            QFile file(database);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (damage == QLatin1String("garbage"))
                file.write(QByteArray(4096, 'x'));
        }
        resetGlobals();
        MessageBox::setNextAnswer(1);

        QVERIFY(!vek_dalu_d::open());

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("ERROR"));
        QVERIFY2(
            MessageBox::lastText().startsWith(QLatin1String("DATABASE ERROR\n\n")), qPrintable(MessageBox::lastText()));
        QVERIFY2(MessageBox::lastText().contains(said, Qt::CaseInsensitive), qPrintable(MessageBox::lastText()));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        const QWidgetList shown = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(shown.begin(), shown.end(), [](const QWidget* w) { return w->isVisible(); }));
    }

    void anEmptyLiteralTableGoesOn()
    {
        ProgramFolderFixture fixture(1, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        QString error;
        QVERIFY2(fixture.database().execute(QStringLiteral("DELETE FROM t_literals;"), &error, fixture.dsn()),
            qPrintable(error));
        resetGlobals();

        QVERIFY(vek_dalu_d::open());

        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QCOMPARE(WindowRegistry::find(QStringLiteral("w_menu"))->windowTitle(), QString());
        // Our own messages keep a text of their own.
        QCOMPARE(gs_literal[88], MessageTexts::fallback(88));
        QVERIFY(!gs_literal[88].isEmpty());
    }

    void aFailedConnectionShowsTheFixedMessageAndEnds_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("damage"); // what keeps the data source from connecting
        QTest::addColumn<QString>("dbParm");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("said"); // the data source and the driver's words on the standard error

        const bool sqlite = TempDatabase::engine() == TempDatabase::Engine::Sqlite;
        const QString galician = QStringLiteral("ConnectString='DSN=vek_gal;UID=;PWD='");
        QTest::newRow("the data source refuses the connection")
            << QStringLiteral("[PARAMETRES]\nIDIOMA=4") << QStringLiteral("broken") << galician << QStringLiteral("gal")
            << (sqlite ? QStringLiteral("\"vek_gal\": .*connect failed")
                       : QStringLiteral("\"vek_gal\": .*database \"vek_gal\" does not exist"));
        if (!sqlite) {
            QTest::newRow("no server where the data source points")
                << QStringLiteral("[PARAMETRES]\nIDIOMA=4") << QStringLiteral("no server") << galician
                << QStringLiteral("gal") << QStringLiteral("\"vek_gal\": .*No such file or directory");
            QTest::newRow("a wrong password in the user's password file")
                << QStringLiteral("[PARAMETRES]\nIDIOMA=4") << QStringLiteral("wrong password") << galician
                << QStringLiteral("gal") << QStringLiteral("\"vek_gal\": .*password authentication failed");
        }
        QTest::newRow("language 6 gives no connection parameters")
            << QStringLiteral("[PARAMETRES]\nIDIOMA=6") << QString() << QString() << QString()
            << QStringLiteral("\"\": No connection parameters");
        QTest::newRow("negative language") << QStringLiteral("[PARAMETRES]\nIDIOMA=-1") << QString() << QString()
                                           << QString() << QStringLiteral("\"\": No connection parameters");
    }

    void aFailedConnectionShowsTheFixedMessageAndEnds()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, damage);
        QFETCH(QString, dbParm);
        QFETCH(QString, ruta);
        QFETCH(QString, said);

        ProgramFolderFixture fixture(1, ProgramFolderFixture::Connect::None);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        QVERIFY(fixture.writeFile(QStringLiteral("vekdalu.ini"), ini(idioma, fixture.path())));
        const QString rightPassword = QStringLiteral("right-Pa55word");
        const QString wrongPassword = QStringLiteral("wrong-Pa55word");
        QString error;
        auto passwordTakenBack = qScopeGuard([&] {
            if (damage == QLatin1String("wrong password")) {
                qunsetenv("PGPASSFILE");
                QVERIFY2(fixture.database().requirePassword({}, &error, QStringLiteral("vek_gal")), qPrintable(error));
            }
        });
        if (damage == QLatin1String("broken")) {
            // The Galician database is one the driver cannot open.
            QVERIFY2(fixture.database().breakDataSource(QStringLiteral("vek_gal"), &error), qPrintable(error));
        } else if (damage == QLatin1String("no server")) {
            QVERIFY2(fixture.database().setDsnAttributes(QStringLiteral("vek_gal"),
                         {{QStringLiteral("Servername"), fixture.path(QStringLiteral("no_server"))}}, &error),
                qPrintable(error));
        } else if (damage == QLatin1String("wrong password")) {
            // As README tells: the password in a file of the user's own, readable by the user alone.
            QVERIFY(fixture.writeFile(QStringLiteral("pgpass"),
                QStringLiteral("*:*:*:%1:%2\n").arg(TempDatabase::userName(), wrongPassword).toUtf8()));
            QVERIFY(QFile::setPermissions(
                fixture.path(QStringLiteral("pgpass")), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            qputenv("PGPASSFILE", QFile::encodeName(fixture.path(QStringLiteral("pgpass"))));
            QVERIFY2(fixture.database().requirePassword(rightPassword, &error, QStringLiteral("vek_gal")),
                qPrintable(error));
        }
        resetGlobals();
        MessageBox::setNextAnswer(1);

        bool opened = true;
        const QString written = QString::fromLocal8Bit(standardErrorOf([&opened] { opened = vek_dalu_d::open(); }));

        QVERIFY(!opened);
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("DATABASE ERROR"));
        QCOMPARE(sqlca.sqlCode(), -1);
        QCOMPARE(sqlca.dbms(), QStringLiteral("ODBC"));
        QVERIFY(!sqlca.autoCommit());
        QCOMPARE(sqlca.dbParm(), dbParm);
        QCOMPARE(gs_ruta, ruta);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(gs_literal[1].isEmpty());

        const QRegularExpression line(QStringLiteral("^vek_dalu: cannot connect to the data source ") + said,
            QRegularExpression::MultilineOption);
        QVERIFY2(line.match(written).hasMatch(), qPrintable(written));
        QVERIFY2(!written.contains(wrongPassword) && !written.contains(rightPassword), qPrintable(written));
    }
};

VEK_REGISTER_TEST(TestStartup)
#include "TestStartup.moc"
