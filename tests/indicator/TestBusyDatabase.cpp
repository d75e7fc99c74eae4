// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndicatorFixture.h"

#include "platform/controls/PictureButton.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/windows/MessageBox.h"
#include "startup/vek_dalu_d.h"

#include "BusyWaits.h"
#include "TestRegistry.h"

#include <QPointer>
#include <QTest>

/**
 * Another program holds the database (SQLite: BEGIN EXCLUSIVE; PostgreSQL: an exclusive table
 * lock) while a window opens or saves: the read or the save waits the data source's timeout once,
 * then the user is told with the database's words, and what was typed stays in the window. The
 * waits are counted by the database (BusyWaits), not timed, so a busy machine changes nothing.
 */
class TestBusyDatabase : public QObject {
    Q_OBJECT

    static constexpr int timeoutMs = 400;
    IndicatorFixture m_fixture;

    QString query(const QString& sql)
    {
        return m_fixture.folder().database().query(sql, m_fixture.folder().dsn()).trimmed();
    }

    std::unique_ptr<TempDatabase::OtherProgram> holdDatabase(const QString& tables)
    {
        return m_fixture.folder().database().otherProgram(
            TempDatabase::Hold::Excluding, tables, m_fixture.folder().dsn());
    }

    static void typeInto(QWidget* window, const char* name, const QString& text)
    {
        auto* edit = IndicatorFixture::control<SingleLineEdit>(window, QLatin1String(name));
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, text);
    }

    static void click(QWidget* window, const char* name)
    {
        auto* button = IndicatorFixture::control<PictureButton>(window, QLatin1String(name));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        QString error;
        QVERIFY2(BusyWaits::install(&error), qPrintable(error));
    }
    void init()
    {
        MessageBox::resetRecorded();
        QVERIFY(m_fixture.open(0, timeoutMs));
    }
    void cleanup() { m_fixture.close(); }

    void aHeldDatabaseCostsOneTimeoutAndAMessage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tables");
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<QString>("stored");
        QTest::newRow("indicator detail")
            << QStringLiteral("w_detall_indicador") << QStringLiteral("t_indicadors, t_vectors, t_compromisos")
            << QByteArray("sle_4")
            << QStringLiteral("SELECT no_aplica, adjunt, notes FROM t_indicadors "
                              "WHERE k_indicador = 8");
        QTest::newRow("company form") << QStringLiteral("w_dades_empresa") << QStringLiteral("t_empresa")
                                      << QByteArray("sle_dempresa1") << QStringLiteral("SELECT * FROM t_empresa");
    }

    void aHeldDatabaseCostsOneTimeoutAndAMessage()
    {
        QFETCH(QString, window);
        QFETCH(QString, tables);
        QFETCH(QByteArray, edit);
        QFETCH(QString, stored);
        gi_vector = 1;
        gi_kindicador = 8;
        const QString before = query(stored);
        QVERIFY(!before.isEmpty());

        // While the window opens: one timeout, then the failed read is said, with the database's words.
        {
            const auto other = holdDatabase(tables);
            QVERIFY2(other->isHolding(), qPrintable(other->errorString()));
            MessageBox::setNextAnswer(1);
            const BusyWaits waits;
            QPointer<QWidget> opened = WindowRegistry::open(window, m_fixture.menu());
            QVERIFY(opened);
            QVERIFY2(waits.timeouts(timeoutMs) == 1.0, qPrintable(waits.describe(timeoutMs)));
            QCOMPARE(MessageBox::shownCount(), 1);
            QCOMPARE(MessageBox::lastTitle(), gs_literal[143]);
            const QString heading = gs_literal[144] + QStringLiteral("\n\n") + gs_literal[132] + QLatin1Char('\n');
            QVERIFY2(MessageBox::lastText().startsWith(heading), qPrintable(MessageBox::lastText()));
            QVERIFY2(MessageBox::lastText().size() > heading.size(), "no words of the database");

            // Its save stores nothing over the record, says so, and keeps what was typed.
            typeInto(opened, edit.constData(), QStringLiteral("typed.odt"));
            MessageBox::setNextAnswer(1);
            click(opened, "pb_tornar");
            QCOMPARE(MessageBox::shownCount(), 2);
            QCOMPARE(MessageBox::lastText(), gs_literal[145]);
            QVERIFY(WindowRegistry::find(window) == opened);
            QVERIFY(IndicatorFixture::control<SingleLineEdit>(opened, QLatin1String(edit))
                        ->text()
                        .endsWith(QStringLiteral("typed.odt")));
            WindowRegistry::close(opened);
        }
        QCOMPARE(query(stored), before);

        // While it saves: one timeout, the save-failed message, and the window keeps the typed text.
        QPointer<QWidget> opened = WindowRegistry::open(window, m_fixture.menu());
        QVERIFY(opened);
        QCOMPARE(MessageBox::shownCount(), 2);
        typeInto(opened, edit.constData(), QStringLiteral("kept.odt"));
        {
            const auto other = holdDatabase(tables);
            QVERIFY2(other->isHolding(), qPrintable(other->errorString()));
            MessageBox::setNextAnswer(1);
            const BusyWaits waits;
            click(opened, "pb_tornar");
            QVERIFY2(waits.timeouts(timeoutMs) == 1.0, qPrintable(waits.describe(timeoutMs)));
            QCOMPARE(MessageBox::shownCount(), 3);
            QCOMPARE(MessageBox::lastTitle(), gs_literal[86]);
            QVERIFY(MessageBox::lastText().startsWith(gs_literal[87]));
            QVERIFY(WindowRegistry::find(window) == opened);
            QVERIFY(IndicatorFixture::control<SingleLineEdit>(opened, QLatin1String(edit))
                        ->text()
                        .endsWith(QStringLiteral("kept.odt")));
        }
        QCOMPARE(query(stored), before);

        // Once the other program has gone, the same back button stores what was typed.
        click(opened, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 3);
        QVERIFY(!WindowRegistry::find(window));
        QVERIFY(query(stored).contains(QStringLiteral("kept.odt")));
    }
};

VEK_REGISTER_TEST(TestBusyDatabase)
#include "TestBusyDatabase.moc"
