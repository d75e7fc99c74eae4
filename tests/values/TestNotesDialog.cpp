// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueWindows.h"

#include "platform/MultiLineEdit.h"
#include "platform/PictureButton.h"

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

    bool openDetail(int indicator, int vector, const QString& notes)
    {
        if (!m_app.openMenu())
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
        QVERIFY(openDetail(3, 1, QStringLiteral("first line")));
        QVERIFY(m_app.execute(QStringLiteral("UPDATE t_indicadors SET notes = 'first line' WHERE k_indicador = 3;")));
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

    void nullNotesSavedUntouchedBecomeEmpty()
    {
        QVERIFY(openDetail(9, 2, QString()));
        QCOMPARE(storedNotes(9), QStringLiteral("<null>"));
        runNotes([&](QWidget* dialog) {
            QCOMPARE(notesEdit(dialog)->text(), QString());
            ValueWindows::click(dialog, "pb_1");
        });
        QCOMPARE(storedNotes(9), QString());
        QCOMPARE(
            m_app.query(QStringLiteral("SELECT count(*) FROM t_indicadors WHERE notes IS NULL")), QStringLiteral("0"));
    }

    void refusedSaveKeepsTheDialogAndTheTextInTransit()
    {
        QVERIFY(openDetail(3, 1, QStringLiteral("as stored")));
        QVERIFY(m_app.execute(QStringLiteral("UPDATE t_indicadors SET notes = 'as stored' WHERE k_indicador = 3;")));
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
