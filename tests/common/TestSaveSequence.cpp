// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SaveSequence.h"

#include "common/globals.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/data/DataStore.h"
#include "platform/data/Transaction.h"
#include "platform/windows/MessageBox.h"

#include "TempDatabase.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QCursor>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <thread>

namespace {

const QString schema = QStringLiteral("CREATE TABLE t_note (id INTEGER PRIMARY KEY, txt VARCHAR(50));\n"
                                      "INSERT INTO t_note VALUES (1, 'stored');\n");

DataWindowDef noteDef()
{
    DataWindowDef def(QStringLiteral("d_note_test"));
    def.addColumn(QStringLiteral("id"), ColumnType::Long, 0, true, false)
        .addColumn(QStringLiteral("txt"), ColumnType::Char, 50, false, true);
    def.setFrom(QStringLiteral("t_note"));
    def.setUpdateTable(QStringLiteral("t_note"));
    def.setOrderBy(QStringLiteral("id"));
    return def;
}

/** Samples, from a thread of its own, whether the busy pointer is up while the main thread waits in the database. */
class PointerWatch {
public:
    PointerWatch()
        : m_thread([this] {
            while (!m_stop) {
                const QCursor* cursor = QGuiApplication::overrideCursor();
                if (cursor && cursor->shape() == Qt::WaitCursor)
                    m_seenBusy = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~PointerWatch() { stop(); }
    PointerWatch(const PointerWatch&) = delete;
    PointerWatch& operator=(const PointerWatch&) = delete;
    bool stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_seenBusy;
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_seenBusy{false};
    std::thread m_thread;
};

} // namespace

/**
 * The save sequence against another program that holds the database: the save waits under the
 * busy pointer, then fails with the database's words, rolls back and keeps what was typed; once
 * the other program has gone the same save goes through.
 */
class TestSaveSequence : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        gs_literal[86] = QStringLiteral("L86 title");
        gs_literal[87] = QStringLiteral("L87 not saved");
        gs_literal[88] = QStringLiteral("L88 changed");
        gs_literal[115] = QStringLiteral("L115 too long");
        MessageBox::resetRecorded();
    }
    void cleanup()
    {
        (void)sqlca.disconnect();
        resetGlobals();
    }

    void aBusyDatabaseFailsTheSaveAndKeepsTheChange_data()
    {
        QTest::addColumn<TempDatabase::Hold>("hold");
        QTest::newRow("the update waits for a lock") << TempDatabase::Hold::Locking;
        QTest::newRow("the commit is refused") << TempDatabase::Hold::RefusingCommits;
    }

    void aBusyDatabaseFailsTheSaveAndKeepsTheChange()
    {
        QFETCH(TempDatabase::Hold, hold);
        TempDatabase db(QStringLiteral("vek_busy"));
        db.setBusyTimeout(1000);
        QString error;
        QVERIFY2(db.create({}, schema, &error), qPrintable(error));
        sqlca.setDbms(QStringLiteral("ODBC"));
        sqlca.setDbParm(db.dbParm());
        sqlca.setAutoCommit(false);
        QCOMPARE(sqlca.connect(), 0);

        QWidget window;
        DataStore store;
        store.setDefinition(noteDef());
        store.setTransObject(sqlca);
        QCOMPARE(store.retrieve(), 1L);

        {
            // The read left no transaction open, so the other program gets what it asks for.
            const auto other = db.otherProgram(hold, QStringLiteral("t_note"));
            QVERIFY2(other->isHolding(), qPrintable(other->errorString()));
            QCOMPARE(store.setItem(1, 2, QStringLiteral("typed")), 1);

            MessageBox::setNextAnswer(1);
            if (hold == TempDatabase::Hold::Locking) // Qt's driver warns of the statement that failed
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QODBCResult::exec")));
            PointerWatch watch;
            QVERIFY(!SaveSequence::run(store, &window));
            QVERIFY2(watch.stop(), "the busy pointer was not shown while the save waited");
            QVERIFY(!QGuiApplication::overrideCursor());

            QCOMPARE(MessageBox::shownCount(), 1);
            QCOMPARE(MessageBox::lastTitle(), gs_literal[86]);
            QVERIFY(MessageBox::lastText().startsWith(gs_literal[87] + QStringLiteral("\n\n")));
            QVERIFY2(MessageBox::lastText().size() > gs_literal[87].size() + 2, "no database text");
            QCOMPARE(db.query(QStringLiteral("SELECT txt FROM t_note")), QStringLiteral("stored"));
            QCOMPARE(store.getItemString(1, 2), QStringLiteral("typed"));
            QCOMPARE(store.rowStatus(1), DataStore::RowStatus::DataModified);
        }

        // Once the other program has gone, the same change is saved.
        QVERIFY(SaveSequence::run(store, &window));
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(db.query(QStringLiteral("SELECT txt FROM t_note")), QStringLiteral("typed"));
    }

    void anotherProgramWritesWhileTheRowsAreShown()
    {
        TempDatabase db(QStringLiteral("vek_shown"));
        QString error;
        QVERIFY2(db.create({}, schema, &error), qPrintable(error));
        sqlca.setDbms(QStringLiteral("ODBC"));
        sqlca.setDbParm(db.dbParm());
        sqlca.setAutoCommit(false);
        QCOMPARE(sqlca.connect(), 0);
        DataStore store;
        store.setDefinition(noteDef());
        store.setTransObject(sqlca);
        QCOMPARE(store.retrieve(), 1L);
        // The other program has no busy wait of its own: a lock left by the read would fail it at once.
        QVERIFY2(
            db.execute(QStringLiteral("INSERT INTO t_note VALUES (2, 'other program');"), &error), qPrintable(error));
        QCOMPARE(store.retrieve(), 2L);
    }

    void aRecordChangedSinceItWasShownIsNotOverwritten()
    {
        TempDatabase db(QStringLiteral("vek_copies"));
        QString error;
        QVERIFY2(db.create({}, schema, &error), qPrintable(error));
        sqlca.setDbms(QStringLiteral("ODBC"));
        sqlca.setDbParm(db.dbParm());
        sqlca.setAutoCommit(false);
        QCOMPARE(sqlca.connect(), 0);
        QWidget window;

        // Two copies of the program show the record; the second copy saves first.
        DataStore mine;
        mine.setDefinition(noteDef());
        mine.setTransObject(sqlca);
        QCOMPARE(mine.retrieve(), 1L);
        auto otherCopy = db.connect(false, &error);
        QVERIFY2(otherCopy, qPrintable(error));
        DataStore theirs;
        theirs.setDefinition(noteDef());
        theirs.setTransObject(*otherCopy);
        QCOMPARE(theirs.retrieve(), 1L);
        QCOMPARE(theirs.setItem(1, 2, QStringLiteral("their change")), 1);
        QCOMPARE(theirs.update(), 1);
        QCOMPARE(otherCopy->commit(), 0);

        QCOMPARE(mine.setItem(1, 2, QStringLiteral("my change")), 1);
        MessageBox::setNextAnswer(1);
        QVERIFY(!SaveSequence::run(mine, &window));
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastText(), gs_literal[88]);
        QCOMPARE(db.query(QStringLiteral("SELECT txt FROM t_note")), QStringLiteral("their change"));
    }

    void anOverlongEditSendsNothing()
    {
        TempDatabase db(QStringLiteral("vek_overlong"));
        QString error;
        QVERIFY2(db.create({}, schema, &error), qPrintable(error));
        sqlca.setDbms(QStringLiteral("ODBC"));
        sqlca.setDbParm(db.dbParm());
        sqlca.setAutoCommit(false);
        QCOMPARE(sqlca.connect(), 0);
        DataStore store;
        store.setDefinition(noteDef());
        store.setTransObject(sqlca);
        QCOMPARE(store.retrieve(), 1L);

        QWidget window;
        auto* edit = new SingleLineEdit(&window);
        edit->setLimit(5);
        edit->setText(QStringLiteral("longer than five"));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(store.setItem(1, 2, edit->text()), 1);

        MessageBox::setNextAnswer(1);
        QVERIFY(!SaveSequence::run(store, &window));
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastText(), gs_literal[115]);
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("longer than fiv"));
        QCOMPARE(db.query(QStringLiteral("SELECT txt FROM t_note")), QStringLiteral("stored"));
    }
};

VEK_REGISTER_TEST(TestSaveSequence)
#include "TestSaveSequence.moc"
