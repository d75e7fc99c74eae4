// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueWindows.h"

#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/PictureButton.h"

#include "TestRegistry.h"

#include <QRegularExpression>

class TestNotesDialog : public QObject {
    Q_OBJECT

    ValueWindows m_app;

    static MultiLineEdit* notesEdit(QWidget* dialog) { return ValueWindows::control<MultiLineEdit>(dialog, "mle_1"); }

    static void typeNotes(QWidget* dialog, const QString& text)
    {
        MultiLineEdit* edit = notesEdit(dialog);
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, text);
    }

    void runNotes(const std::function<void(QWidget*)>& act)
    {
        ValueWindows::runDialog(QStringLiteral("w_indicador_notes"), act, m_detail);
    }

    static bool isOpen(QWidget* dialog)
    {
        return dialog && WindowRegistry::find(QStringLiteral("w_indicador_notes")) == dialog;
    }

    /** The stored notes of indicator `key`, "<null>" for NULL. */
    QString storedNotes(int key) const
    {
        return m_app.query(
            QStringLiteral("SELECT COALESCE(notes, '<null>') FROM t_indicadors WHERE k_indicador = %1").arg(key));
    }

    /** Every column of the indicators but the notes, as stored. */
    QString otherColumns() const
    {
        return m_app.query(QStringLiteral("SELECT k_indicador, vector, id_compromis, id_indicador, nom_cat, des_cat, "
                                          "format_grafic, no_aplica, gri, identitari, cols, y_cat, x_cat, ncol1_cat, "
                                          "ncol2_cat, ncol3_cat, ncol4_cat, ncol5_cat, adjunt FROM t_indicadors "
                                          "ORDER BY k_indicador"));
    }

    /** Opens the detail on `indicator`, its notes stored as `storedSql` when given, and puts `notes` in transit. */
    bool openDetail(int indicator, int vector, const QString& notes, const QString& storedSql = {})
    {
        if (!m_app.openMenu())
            return false;
        if (!storedSql.isEmpty()
            && !m_app.execute(QStringLiteral("UPDATE t_indicadors SET notes = %1 WHERE k_indicador = %2;")
                                  .arg(storedSql)
                                  .arg(indicator)))
            return false;
        ValueWindows::select(indicator, vector, 0);
        m_detail = WindowRegistry::open(QStringLiteral("w_detall_indicador"), m_app.menu);
        gs_notes = notes;
        return m_detail != nullptr;
    }

    QPointer<QWidget> m_detail;

private slots:
    void initTestCase() { ValueWindows::initOnce(); }

    void cleanup() { m_app.tearDown(); }

    void saveStoresTheNotesAndCloses()
    {
        QVERIFY(openDetail(3, 1, QStringLiteral("first line"), QStringLiteral("'first line'")));
        const QString others = otherColumns();
        runNotes([&](QWidget* dialog) {
            QCOMPARE(notesEdit(dialog)->text(), QStringLiteral("first line"));
            QCOMPARE(dialog->windowTitle(), gs_literal[24]);
            typeNotes(dialog, QStringLiteral(" and more"));
            ValueWindows::click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(storedNotes(3), QStringLiteral("first line and more"));
        QCOMPARE(gs_notes, QStringLiteral("first line and more"));
        QCOMPARE(otherColumns(), others);
        QCOMPARE(
            m_app.query(QStringLiteral("SELECT count(*) FROM t_indicadors WHERE notes <> ''")), QStringLiteral("1"));
        // The detail beneath stays open, the same window.
        QCOMPARE(WindowRegistry::find(QStringLiteral("w_detall_indicador")), m_detail.data());

        // A second opening shows what the first saved.
        runNotes([&](QWidget* dialog) { QCOMPARE(notesEdit(dialog)->text(), QStringLiteral("first line and more")); });
    }

    void nullNotesSavedUntouchedStayNull()
    {
        QVERIFY(openDetail(9, 2, QString()));
        QCOMPARE(storedNotes(9), QStringLiteral("<null>"));
        runNotes([&](QWidget* dialog) {
            QCOMPARE(notesEdit(dialog)->text(), QString());
            ValueWindows::click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(storedNotes(9), QStringLiteral("<null>"));
        QCOMPARE(
            m_app.query(QStringLiteral("SELECT count(*) FROM t_indicadors WHERE notes IS NULL")), QStringLiteral("1"));
    }

    void anUntouchedTextIsStoredAsItWasRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("inTransit");
        QTest::addColumn<QString>("leave");
        const QString lf = QStringLiteral("line one\nline two\n");
        QTest::newRow("as read, saved untouched") << lf << lf << QString();
        QTest::newRow("as read, saved untouched, then back") << lf << lf << "pb_tornar";
        QTest::newRow("in transit, saved untouched") << QString() << lf << QString();
        QTest::newRow("in transit, saved untouched, then back") << QString() << lf << "pb_tornar";
        QTest::newRow("CR LF as read, saved untouched")
            << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb") << QString();
    }

    void anUntouchedTextIsStoredAsItWasRead()
    {
        QFETCH(QString, stored);
        QFETCH(QString, inTransit);
        QFETCH(QString, leave);
        QVERIFY(openDetail(3, 1, inTransit, stored.isEmpty() ? QStringLiteral("''") : TempDatabase::textSql(stored)));
        runNotes([&](QWidget* dialog) {
            ValueWindows::click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        if (!leave.isEmpty())
            ValueWindows::click(m_detail, qPrintable(leave));
        QCOMPARE(MessageBox::shownCount(), 0);
        // Byte for byte the text shown, its line breaks as they were, none turned into CR LF.
        QCOMPARE(m_app.query(QStringLiteral("SELECT length(notes) FROM t_indicadors WHERE k_indicador = 3")),
            QString::number(inTransit.size()));
        QCOMPARE(m_app.query(QStringLiteral("SELECT count(*) FROM t_indicadors WHERE k_indicador = 3 AND notes = %1")
                                 .arg(TempDatabase::textSql(inTransit))),
            QStringLiteral("1"));
    }

    void aRefusedTextIsNeverWrittenLater_data()
    {
        QTest::addColumn<QString>("theirsWhen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("stored");
        QTest::newRow("typed, theirs stored while the dialog is open, then back") << "in dialog"
                                                                                  << " mine"
                                                                                  << "pb_tornar" << true << "theirs";
        QTest::newRow("typed, theirs stored before the dialog opened, then back") << "before"
                                                                                  << " mine"
                                                                                  << "pb_tornar" << true << "theirs";
        QTest::newRow("typed, theirs stored before the dialog opened, then a section button")
            << "before"
            << " mine"
            << "pb_2" << true << "theirs";
        QTest::newRow("untouched, theirs stored before the dialog opened, then back")
            << "before"
            << ""
            << "pb_tornar" << false << "theirs";
        QTest::newRow("typed, nothing stored meanwhile, then back") << ""
                                                                    << " mine"
                                                                    << "pb_tornar" << false << "ours mine";
    }

    void aRefusedTextIsNeverWrittenLater()
    {
        QFETCH(QString, theirsWhen);
        QFETCH(QString, typed);
        QFETCH(QString, leave);
        QFETCH(bool, refused);
        QFETCH(QString, stored);
        QVERIFY(openDetail(3, 1, QStringLiteral("ours"), QStringLiteral("'ours'")));
        const QString theirs = QStringLiteral("UPDATE t_indicadors SET notes = 'theirs' WHERE k_indicador = 3;");
        if (theirsWhen == QLatin1String("before"))
            QVERIFY(m_app.execute(theirs));
        MessageBox::setNextAnswer(1);
        runNotes([&](QWidget* dialog) {
            QCOMPARE(notesEdit(dialog)->text(), QStringLiteral("ours"));
            if (!typed.isEmpty())
                typeNotes(dialog, typed);
            if (theirsWhen == QLatin1String("in dialog"))
                QVERIFY(m_app.execute(theirs));
            ValueWindows::click(dialog, "pb_1");
            QCOMPARE(isOpen(dialog), refused);
            if (refused) {
                // What the user typed stays in front of them, to be copied, until they leave.
                QCOMPARE(MessageBox::lastText(), gs_literal[88]);
                QCOMPARE(notesEdit(dialog)->text(), QStringLiteral("ours") + typed);
            }
        });
        QCOMPARE(MessageBox::shownCount(), refused ? 1 : 0);
        QCOMPARE(gs_notes, refused ? QStringLiteral("ours") : QStringLiteral("ours") + typed);
        ValueWindows::click(m_detail, qPrintable(leave));
        QCOMPARE(MessageBox::shownCount(), refused ? 1 : 0);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")));
        QCOMPARE(storedNotes(3), stored);
    }

    void refusedSaveKeepsTheDialogAndTheTextInTransit()
    {
        QVERIFY(openDetail(3, 1, QStringLiteral("as stored"), QStringLiteral("'as stored'")));
        QVERIFY(m_app.execute(TempDatabase::refuseUpdatesSql(
            QStringLiteral("refuse"), QStringLiteral("t_indicadors"), QStringLiteral("notes are locked"))));
        MessageBox::setNextAnswer(1);
        runNotes([&](QWidget* dialog) {
            typeNotes(dialog, QStringLiteral(", edited"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("notes are locked")));
            ValueWindows::click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastTitle(), gs_literal[86]);
            QVERIFY(MessageBox::lastText().startsWith(gs_literal[87]));
            QVERIFY(MessageBox::lastText().contains(QLatin1String("notes are locked")));
            QCOMPARE(notesEdit(dialog)->text(), QStringLiteral("as stored, edited"));
            QCOMPARE(storedNotes(3), QStringLiteral("as stored"));
            // Left through the close box with "discard", the text stays in transit for the detail's back button.
            MessageBox::setNextAnswer(2);
            dialog->close();
        });
        QCOMPARE(gs_notes, QStringLiteral("as stored, edited"));
        QCOMPARE(storedNotes(3), QStringLiteral("as stored"));

        QVERIFY(m_app.execute(TempDatabase::dropRefusalSql(QStringLiteral("refuse"), QStringLiteral("t_indicadors"))));
        runNotes([&](QWidget* dialog) {
            QCOMPARE(notesEdit(dialog)->text(), QStringLiteral("as stored, edited"));
            ValueWindows::click(dialog, "pb_1");
            QVERIFY(!isOpen(dialog));
        });
        QCOMPARE(MessageBox::shownCount(), 2);
        QCOMPARE(storedNotes(3), QStringLiteral("as stored, edited"));
    }

    void notesChangedMeanwhileAreNotOverwritten()
    {
        QVERIFY(openDetail(3, 1, QString()));
        MessageBox::setNextAnswer(1);
        runNotes([&](QWidget* dialog) {
            typeNotes(dialog, QStringLiteral("mine"));
            QVERIFY(m_app.execute(
                QStringLiteral("UPDATE t_indicadors SET notes = 'from another copy' WHERE k_indicador = 3;")));
            ValueWindows::click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastText(), gs_literal[88]);
            QCOMPARE(notesEdit(dialog)->text(), QStringLiteral("mine"));
        });
        QCOMPARE(storedNotes(3), QStringLiteral("from another copy"));
        // The refused text is not left in transit for the detail to write.
        QCOMPARE(gs_notes, QString());
    }

    void aMissingTableShowsTheDatabasesError()
    {
        QVERIFY(openDetail(3, 1, QString()));
        MessageBox::setNextAnswer(1);
        runNotes([&](QWidget* dialog) {
            typeNotes(dialog, QStringLiteral("mine"));
            QVERIFY(m_app.execute(QStringLiteral("DROP TABLE t_indicadors;")));
            ValueWindows::click(dialog, "pb_1");
            QVERIFY(isOpen(dialog));
            QCOMPARE(MessageBox::lastTitle(), gs_literal[86]);
            QVERIFY2(MessageBox::lastText().startsWith(gs_literal[87] + QLatin1Char('\n')),
                qPrintable(MessageBox::lastText()));
            QVERIFY2(
                MessageBox::lastText().contains(QLatin1String("t_indicadors")), qPrintable(MessageBox::lastText()));
            QCOMPARE(notesEdit(dialog)->text(), QStringLiteral("mine"));
        });
    }

    void closeBoxKeepsEverything()
    {
        QVERIFY(openDetail(3, 1, QStringLiteral("in transit")));
        runNotes([&](QWidget* dialog) {
            typeNotes(dialog, QStringLiteral(" typed"));
            MessageBox::setNextAnswer(2);
            dialog->close();
        });
        QCOMPARE(gs_notes, QStringLiteral("in transit"));
        QCOMPARE(storedNotes(3), QString());
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), gs_literal[138]);
    }

    void exitEndsTheProgramWithoutSaving()
    {
        QVERIFY(openDetail(3, 1, QStringLiteral("in transit")));
        runNotes([&](QWidget* dialog) {
            typeNotes(dialog, QStringLiteral(" typed"));
            // The dialog is asked about, then the detail beneath it, whose notes in transit are not stored.
            MessageBox::setNextAnswer(2);
            MessageBox::setNextAnswer(2);
            ValueWindows::click(dialog, "pb_sortir");
        });
        QCOMPARE(MessageBox::shownCount(), 2);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")));
        QCOMPARE(gs_notes, QStringLiteral("in transit"));
        QCOMPARE(storedNotes(3), QString());
    }

    void eachWayOutAsksAboutTypedNotes_data()
    {
        testsupport::addLeaveAnswerRows({QStringLiteral("close box"), QStringLiteral("exit")});
    }

    // Notes typed, then a way out that stores nothing by itself: it asks, each answer does what it
    // says, and a save the database refuses keeps the dialog with the typing. A save over another
    // copy's save of the notes is refused as well and leaves that copy's notes stored.
    void eachWayOutAsksAboutTypedNotes()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(bool, refused);
        QFETCH(bool, otherCopySaved);
        QVERIFY(openDetail(3, 1, QStringLiteral("as stored"), QStringLiteral("'as stored'")));
        if (refused)
            QVERIFY(m_app.execute(TempDatabase::refuseUpdatesSql(
                QStringLiteral("refuse"), QStringLiteral("t_indicadors"), QStringLiteral("notes are locked"))));
        bool stays = false;
        runNotes([&](QWidget* dialog) {
            typeNotes(dialog, QStringLiteral(", typed"));
            if (otherCopySaved)
                QVERIFY(m_app.execute(
                    QStringLiteral("UPDATE t_indicadors SET notes = 'from another copy' WHERE k_indicador = 3;")));
            testsupport::queueLeaveAnswers(answer, refused, otherCopySaved, QStringLiteral("notes are locked"));
            if (way == QLatin1String("exit"))
                ValueWindows::click(dialog, "pb_sortir");
            else
                dialog->close();
            stays = isOpen(dialog);
            if (stays)
                QCOMPARE(notesEdit(dialog)->text(), QStringLiteral("as stored, typed"));
        });
        QCOMPARE(MessageBox::shownCount(), refused || otherCopySaved ? 2 : 1);
        QCOMPARE(MessageBox::lastTitle(), refused || otherCopySaved ? gs_literal[86] : gs_literal[138]);
        if (otherCopySaved)
            QCOMPARE(MessageBox::lastText(), gs_literal[88]);
        QCOMPARE(stays, answer == 3 || refused || otherCopySaved);
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_menu")), stays || way != QLatin1String("exit"));
        const bool saved = answer == 1 && !refused && !otherCopySaved;
        QCOMPARE(storedNotes(3),
            saved                ? QStringLiteral("as stored, typed")
                : otherCopySaved ? QStringLiteral("from another copy")
                                 : QStringLiteral("as stored"));
        // A text refused by the database stays in transit, for the detail's back button to store;
        // one refused over another copy's save is not left for anything to write later.
        QCOMPARE(gs_notes,
            answer == 1 && !otherCopySaved ? QStringLiteral("as stored, typed") : QStringLiteral("as stored"));
    }

    void backgroundFollowsTheVector_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("colour");
        QTest::newRow("vector 1") << 1 << 11;
        QTest::newRow("vector 2") << 2 << 8;
        QTest::newRow("vector 3") << 3 << 4;
        QTest::newRow("no vector: button face") << 0 << 0;
    }

    void backgroundFollowsTheVector()
    {
        QFETCH(int, vector);
        QFETCH(int, colour);
        QVERIFY(openDetail(3, vector, QString()));
        runNotes([&](QWidget* dialog) {
            const QColor expected
                = colour == 0 ? Color::toQColor(Color::ButtonFace) : ValueWindows::paletteColour(colour);
            QCOMPARE(ValueWindows::paintedAt(dialog, QPoint(dialog->width() - 3, dialog->height() - 3)), expected);
            QCOMPARE(ValueWindows::control<PictureButton>(dialog, "pb_1")->toolTip(), gs_literal[62]);
        });
    }
};

VEK_REGISTER_TEST(TestNotesDialog)
#include "TestNotesDialog.moc"
