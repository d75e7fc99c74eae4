// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ChartDataFile.h"
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "PgRelay.h"
#include "QuestionListFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace {

/** The colour a control paints in its bottom-right corner, outside its indicator and caption. */
QColor paintedCorner(QWidget* control)
{
    return control->grab().toImage().pixelColor(control->width() - 1, control->height() - 1);
}

const QString listClass = QStringLiteral("w_preguntes");
const QString detailClass = QStringLiteral("w_detall_preguntes");

// Section buttons lead to these windows; a stand-in takes the place of one not built yet.
const QStringList targetClasses = {QStringLiteral("w_intro_avaluacio"), QStringLiteral("w_items"),
    QStringLiteral("w_vector"), QStringLiteral("w_informe"), QStringLiteral("w_introduccio")};

template <typename T> T* control(QWidget* window, const char* name)
{
    T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning("no control %s", name);
    return found;
}

/** The answer of the radio button `name` ("rb_1" is answer 0). */
int checkedAnswerOf(const char* name)
{
    return QByteArray(name).mid(3).toInt() - 1;
}

RadioButton* radio(QWidget* window, int answer)
{
    const QByteArray name = "rb_" + QByteArray::number(answer + 1);
    return control<RadioButton>(window, name.constData());
}

/** The answer whose radio button is checked, -1 for none. */
int checkedAnswer(QWidget* window)
{
    int checked = -1;
    for (int answer = 0; answer <= 3; ++answer) {
        if (radio(window, answer)->isChecked())
            checked = checked == -1 ? answer : -2;
    }
    return checked;
}

void click(QWidget* window, const char* name)
{
    auto* target = control<QWidget>(window, name);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void typeNotes(QWidget* window, const QString& text)
{
    auto* notes = control<MultiLineEdit>(window, "mle_2");
    notes->setFocus();
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, text);
}

const QStringList detailShown = {detailClass, QStringLiteral("w_menu")};
const QStringList listShown = {QStringLiteral("w_menu"), listClass};

} // namespace

class TestQuestionDetail : public QObject {
    Q_OBJECT

    std::unique_ptr<QuestionListFixture> m_app;

    /** w_menu and the list on the fixture, after `setUp` ran on the database. */
    bool openList(const QString& setUp = {})
    {
        m_app = std::make_unique<QuestionListFixture>(1, QuestionListFixture::extraQuestions() + setUp);
        if (!m_app->open()) {
            qWarning("%s", qPrintable(m_app->errorString()));
            return false;
        }
        return true;
    }

    /** Opens the detail as the user does: a click on the question of row `row` of the open list. */
    QWidget* clickQuestion(long row)
    {
        QWidget* list = WindowRegistry::find(listClass);
        if (!list || !QTest::qWaitForWindowExposed(list))
            return nullptr;
        auto* grid = control<DataWindowControl>(list, "dw_1");
        grid->scrollToRow(row);
        const QPoint pos = grid->objectRect(row, QStringLiteral("pregunta")).center();
        QWidget* target = grid->childAt(pos);
        if (!target || !grid->rect().contains(pos))
            return nullptr;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, pos));
        return WindowRegistry::find(detailClass);
    }

    /** Runs SQL through a second connection, after ending the program's open read. */
    bool behindItsBack(const QString& sql)
    {
        sqlca.rollback();
        QString error;
        const bool ok = m_app->folder().database().execute(sql, &error, m_app->folder().dsn());
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }

    /** One value through the second connection, which sees only what was committed. */
    QString query(const QString& sql) const
    {
        return m_app->folder().database().query(sql, m_app->folder().dsn()).trimmed();
    }

    /** valor|notes of a question as stored, NULL for null, the notes as hex so line endings show. */
    QString stored(int key) const
    {
        return query(
            QStringLiteral("SELECT quote(valor) || '|' || CASE WHEN notes IS NULL THEN 'NULL' ELSE hex(notes) END "
                           "FROM t_preguntes WHERE id_pregunta = %1")
                .arg(key));
    }

    QString allStored() const
    {
        return query(QStringLiteral("SELECT group_concat(id_pregunta || quote(valor) || quote(notes), ';') FROM "
                                    "(SELECT * FROM t_preguntes ORDER BY id_pregunta) AS s"));
    }

    static QString hex(const QString& text) { return QString::fromLatin1(text.toUtf8().toHex().toUpper()); }

    /** vector|question|answer of row `row` of the open list. */
    static QString listRow(long row)
    {
        QWidget* list = WindowRegistry::find(listClass);
        if (!list)
            return QStringLiteral("<no list>");
        const DataStore& store = control<DataWindowControl>(list, "dw_1")->store();
        return store.getItemString(row, 1) + QLatin1Char('|') + store.getItemString(row, 2) + QLatin1Char('|')
            + store.getItemString(row, 3);
    }

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        for (const QString& name : targetClasses) {
            if (!WindowRegistry::isRegistered(name))
                QVERIFY(WindowRegistry::registerStandIn(name, name));
        }
    }

    void init() { testsupport::beginWindowTest(); }

    void cleanup()
    {
        m_app.reset();
        testsupport::endWindowTest();
        gi_altcontrast = 0;
        gi_vector = 0;
        gi_row_preguntes = 0;
    }

    void opensTheQuestionOfItsPositionInItsVectorsTheme_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<long>("header");
        QTest::addColumn<long>("page");
        QTest::addColumn<long>("answers");
        QTest::addColumn<QString>("footer"); // empty: no theme
        QTest::addColumn<int>("checked");

        const long frameHeader = Color::rgb(0, 131, 215);
        const long plainAnswers = Color::rgb(128, 193, 235);
        QTest::newRow("vector 2, answer 0") << 1 << QString() << Color::rgb(189, 188, 72) << Color::rgb(229, 231, 175)
                                            << Color::rgb(222, 221, 163) << QStringLiteral("imatges\\peu_v.gif") << 0;
        QTest::newRow("vector 1, answer 2, notes over two lines")
            << 2
            << QStringLiteral("UPDATE t_preguntes SET notes = %1 WHERE id_pregunta = 2;")
                   .arg(TempDatabase::textSql(QStringLiteral("one\r\ntwo")))
            << Color::rgb(42, 187, 237) << Color::rgb(191, 235, 250) << Color::rgb(149, 221, 246)
            << QStringLiteral("imatges\\peu_b.gif") << 2;
        QTest::newRow("vector 3, answer 5 off the scale")
            << 3 << QStringLiteral("UPDATE t_preguntes SET valor = 5 WHERE id_pregunta = 3;")
            << Color::rgb(254, 134, 12) << Color::rgb(255, 207, 152) << Color::rgb(255, 194, 134)
            << QStringLiteral("imatges\\peu_t.gif") << -1;
        QTest::newRow("null notes") << 5 << QString() << Color::rgb(189, 188, 72) << Color::rgb(229, 231, 175)
                                    << Color::rgb(222, 221, 163) << QStringLiteral("imatges\\peu_v.gif") << 0;
        QTest::newRow("vector 4, answer 1")
            << 10 << QString() << frameHeader << Color::White << plainAnswers << QString() << 1;
        QTest::newRow("no vector, no answer")
            << 11 << QString() << frameHeader << Color::White << plainAnswers << QString() << -1;
        QTest::newRow("last row, answer 3") << 12 << QString() << Color::rgb(42, 187, 237) << Color::rgb(191, 235, 250)
                                            << Color::rgb(149, 221, 246) << QStringLiteral("imatges\\peu_b.gif") << 3;
    }

    void opensTheQuestionOfItsPositionInItsVectorsTheme()
    {
        QFETCH(int, row);
        QFETCH(QString, setUp);
        QFETCH(long, header);
        QFETCH(long, page);
        QFETCH(long, answers);
        QFETCH(QString, footer);
        QFETCH(int, checked);
        QVERIFY(openList(setUp));
        auto* window = dynamic_cast<Window*>(clickQuestion(row));
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), m_app->menu.data());
        QVERIFY(!WindowRegistry::isOpen(listClass));

        // The fixture's keys run 1, 2, 3, … so position k is question k.
        const QString where = QStringLiteral(" FROM t_preguntes WHERE id_pregunta = %1").arg(row);
        QCOMPARE(control<MultiLineEdit>(window, "mle_3")->text(), query(QStringLiteral("SELECT preg_cat") + where));
        QCOMPARE(control<MultiLineEdit>(window, "mle_1")->text(), query(QStringLiteral("SELECT des_cat") + where));
        QCOMPARE(hex(control<MultiLineEdit>(window, "mle_2")->text()),
            query(QStringLiteral("SELECT hex(ifnull(notes, ''))") + where));
        QCOMPARE(checkedAnswer(window), checked);

        const bool themed = !footer.isEmpty();
        QCOMPARE(control<StaticText>(window, "st_cap")->backColor(), header);
        QCOMPARE(control<StaticText>(window, "st_cap")->textColor(), Color::White);
        QCOMPARE(control<Rectangle>(window, "r_cap")->fillColor(), header);
        QCOMPARE(control<Rectangle>(window, "r_cap")->lineColor(), header);
        QCOMPARE(control<Rectangle>(window, "r_peu")->fillColor(), header);
        QCOMPARE(control<Rectangle>(window, "r_boto8")->fillColor(), header);
        QCOMPARE(control<StaticText>(window, "st_valor")->backColor(), themed ? header : Color::White);
        QCOMPARE(control<StaticText>(window, "st_valor")->textColor(), Color::White);
        QCOMPARE(window->backColor(), page);
        for (const char* name : {"st_1", "st_2", "st_3"}) {
            QCOMPARE(control<StaticText>(window, name)->backColor(), themed ? page : Color::White);
            QCOMPARE(control<StaticText>(window, name)->textColor(), Color::Black);
        }
        for (int answer = 0; answer <= 3; ++answer) {
            const QByteArray digit = "st_" + QByteArray::number(answer + 4);
            QCOMPARE(control<StaticText>(window, digit.constData())->backColor(), answers);
            QCOMPARE(control<StaticText>(window, digit.constData())->text(), QString::number(answer));
            QCOMPARE(paintedCorner(radio(window, answer)), Color::toQColor(answers));
            QVERIFY(radio(window, answer)->text().isEmpty());
        }
        QCOMPARE(control<GroupBox>(window, "gb_1")->palette().color(QPalette::Window), Color::toQColor(answers));
        auto* footerPicture = control<Picture>(window, "p_peu");
        QCOMPARE(footerPicture->pictureName(), themed ? gs_dir + footer : QString());
        QCOMPARE(footerPicture->hasPicture(), themed);
        QVERIFY(control<Picture>(window, "p_logo3")->isHidden());

        QCOMPARE(control<StaticText>(window, "st_1")->text(), m_app->literal(15));
        QCOMPARE(control<StaticText>(window, "st_2")->text(), m_app->literal(18));
        QCOMPARE(control<StaticText>(window, "st_3")->text(), m_app->literal(19));
        QCOMPARE(control<StaticText>(window, "st_valor")->text(), QStringLiteral("  ") + m_app->literal(16));
        QCOMPARE(control<PictureButton>(window, "pb_8")->toolTip(), m_app->literal(63));
        QCOMPARE(control<PictureButton>(window, "pb_tornar")->toolTip(), m_app->literal(62));
        QCOMPARE(control<PictureButton>(window, "pb_sortir")->toolTip(), m_app->literal(82));
        QCOMPARE(control<PictureButton>(window, "pb_help")->toolTip(), m_app->literal(76));
        QVERIFY(control<PictureButton>(window, "pb_8")->hasPicture());
        QCOMPARE(window->windowTitle(), m_app->literal(2));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(control<DataWindowControl>(window, "dw_1")->isHidden());
        QVERIFY(control<MultiLineEdit>(window, "mle_1")->isDisplayOnly());
        QVERIFY(control<MultiLineEdit>(window, "mle_3")->isDisplayOnly());
        QVERIFY(!control<MultiLineEdit>(window, "mle_2")->isDisplayOnly());
        for (const char* name : {"pb_1", "pb_2", "pb_3", "pb_4", "pb_5", "pb_6"})
            QVERIFY2(control<PictureButton>(window, name)->isEnabled(), name);
    }

    void answersExcludeEachOtherAndTabSkipsTheEdits()
    {
        QVERIFY(openList());
        QWidget* window = clickQuestion(4);
        QVERIFY(window);
        QCOMPARE(checkedAnswer(window), 0);
        click(window, "rb_3");
        QCOMPARE(checkedAnswer(window), 2);
        click(window, "rb_4");
        QCOMPARE(checkedAnswer(window), 3);

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        control<QWidget>(window, "pb_tornar")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(window, "pb_tornar"));
        QStringList reached;
        for (int k = 0; k < 4; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached, (QStringList{"pb_8", "pb_sortir", "pb_help", "pb_1"}));
    }

    void backSavesCommitsAndReopensTheList()
    {
        QVERIFY(openList());
        const QString before = allStored();
        QWidget* window = clickQuestion(1);
        QVERIFY(window);

        click(window, "rb_3");
        typeNotes(window, QStringLiteral("first line"));
        QTest::keyClick(control<MultiLineEdit>(window, "mle_2"), Qt::Key_Return);
        QTest::keyClicks(control<MultiLineEdit>(window, "mle_2"), QStringLiteral("second"));
        click(window, "pb_tornar");

        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(stored(1), QStringLiteral("2|") + hex(QStringLiteral("first line\r\nsecond")));
        // Nothing else changed.
        QCOMPARE(allStored().section(QLatin1Char(';'), 1), before.section(QLatin1Char(';'), 1));

        QCOMPARE(testsupport::shownWindows(), listShown);
        QCOMPARE(WindowRegistry::find(listClass)->parentWidget(), m_app->menu.data());
        QCOMPARE(listRow(1),
            m_app->literal(11)
                + QStringLiteral("|Q1 Does the cooperative measure the energy it uses "
                                 "each year?|2"));

        // The chart file was written again from the committed answers: Q1 opens vector 2's group at 66.
        QFile file(m_app->folder().path(QStringLiteral("grafic_1/data.xml")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray chart = file.readAll();
        QVERIFY(chart.contains("\t\t<section label='6' value='66' color='' link='' hoverCapText='Q1 Does the "
                               "cooperative measure the energy it uses each year?'/>"));
        DataStore questions;
        QVERIFY(questions.setDataObject(QStringLiteral("d_preguntes")));
        questions.setTransObject(sqlca);
        QCOMPARE(questions.retrieve(), 12L);
        QCOMPARE(chart, ChartDataFile::bytes(ChartKind::Questions, questions));

        // The same question again shows what was saved, its line break included.
        QWidget* again = clickQuestion(1);
        QVERIFY(again);
        QCOMPARE(checkedAnswer(again), 2);
        QCOMPARE(control<MultiLineEdit>(again, "mle_2")->text(), QStringLiteral("first line\r\nsecond"));
    }

    void answerAndNotesWrittenBack_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<int>("choose"); // -1: no radio button clicked
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        QTest::newRow("only notes typed: the answer stays")
            << 2 << QString() << -1 << QStringLiteral("typed") << QStringLiteral("2|") + hex(QStringLiteral("typed"));
        QTest::newRow("answer 7 off the scale stays 7")
            << 4 << QStringLiteral("UPDATE t_preguntes SET valor = 7 WHERE id_pregunta = 4;") << -1
            << QStringLiteral("n") << QStringLiteral("7|6E");
        QTest::newRow("no answer stays null") << 11 << QString() << -1 << QString() << QStringLiteral("NULL|");
        QTest::newRow("off the scale, then chosen")
            << 4 << QStringLiteral("UPDATE t_preguntes SET valor = 7 WHERE id_pregunta = 4;") << 1 << QString()
            << QStringLiteral("1|");
        QTest::newRow("null notes untouched stay null") << 5 << QString() << 3 << QString() << QStringLiteral("3|NULL");
        QTest::newRow("notes with bare line feeds untouched")
            << 6
            << QStringLiteral("UPDATE t_preguntes SET notes = %1 WHERE id_pregunta = 6;")
                   .arg(TempDatabase::textSql(QStringLiteral("a\nb")))
            << 0 << QString() << QStringLiteral("0|610A62");
        QTest::newRow("notes with bare line feeds, typed to")
            << 6
            << QStringLiteral("UPDATE t_preguntes SET notes = %1 WHERE id_pregunta = 6;")
                   .arg(TempDatabase::textSql(QStringLiteral("a\nb")))
            << -1 << QStringLiteral("c") << QStringLiteral("0|") + hex(QStringLiteral("a\r\nbc"));
    }

    void answerAndNotesWrittenBack()
    {
        QFETCH(int, row);
        QFETCH(QString, setUp);
        QFETCH(int, choose);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QVERIFY(openList(setUp));
        QWidget* window = clickQuestion(row);
        QVERIFY(window);
        if (choose >= 0) {
            QTest::mouseClick(radio(window, choose), Qt::LeftButton);
            QCOMPARE(checkedAnswer(window), choose);
        }
        if (!typed.isEmpty())
            typeNotes(window, typed);

        click(window, "pb_tornar");

        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(stored(row), expected);
        QCOMPARE(testsupport::shownWindows(), listShown);
    }

    void openingsDoNotCarryOver()
    {
        QVERIFY(openList(QStringLiteral("UPDATE t_preguntes SET notes = 'kept notes' WHERE id_pregunta = 2;")));
        // A guarded pointer: the first window may be deleted and its address given to the second.
        QPointer<QWidget> first = clickQuestion(2);
        QVERIFY(first);
        QCOMPARE(checkedAnswer(first), 2);
        click(first, "pb_3");

        // Question 11 has neither answer nor notes: nothing of question 2 shows or is saved.
        QWidget* second = clickQuestion(11);
        QVERIFY(second);
        QVERIFY(second != first.data());
        QCOMPARE(checkedAnswer(second), -1);
        QCOMPARE(control<MultiLineEdit>(second, "mle_2")->text(), QString());
        click(second, "pb_tornar");
        QCOMPARE(stored(11), QStringLiteral("NULL|"));
        QCOMPARE(stored(2), QStringLiteral("2|") + hex(QStringLiteral("kept notes")));
    }

    void refusedUpdateRollsBackAndKeepsWhatWasTyped()
    {
        QVERIFY(openList());
        QWidget* window = clickQuestion(2);
        QVERIFY(window);
        QVERIFY(behindItsBack(TempDatabase::refuseUpdatesSql(
            QStringLiteral("refuse"), QStringLiteral("t_preguntes"), QStringLiteral("refused by the test"))));
        const QString before = allStored();
        click(window, "rb_4");
        typeNotes(window, QStringLiteral("kept"));

        MessageBox::setNextAnswer(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused by the test")));
        click(window, "pb_tornar");

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), m_app->literal(86));
        QVERIFY2(MessageBox::lastText().startsWith(m_app->literal(87) + QLatin1Char('\n')),
            qPrintable(MessageBox::lastText()));
        QVERIFY2(
            MessageBox::lastText().contains(QLatin1String("refused by the test")), qPrintable(MessageBox::lastText()));
        QCOMPARE(testsupport::shownWindows(), detailShown);
        QCOMPARE(checkedAnswer(window), 3);
        QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QStringLiteral("kept"));
        QCOMPARE(allStored(), before);

        // The transaction was ended: once the database takes changes again, the same window saves.
        QVERIFY(behindItsBack(TempDatabase::dropRefusalSql(QStringLiteral("refuse"), QStringLiteral("t_preguntes"))));
        click(window, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(stored(2), QStringLiteral("3|") + hex(QStringLiteral("kept")));
        QCOMPARE(testsupport::shownWindows(), listShown);
    }

    void storedNotesLongerThanTheLimitAreNeverCut()
    {
        const QString longNotes = QString(40004, QLatin1Char('n')) + QStringLiteral("\U0001F600");
        QVERIFY(openList(QStringLiteral("UPDATE t_preguntes SET notes = '%1' WHERE id_pregunta = 1;").arg(longNotes)));
        QWidget* window = clickQuestion(1);
        QVERIFY(window);
        auto* notes = control<MultiLineEdit>(window, "mle_2");
        QCOMPARE(notes->text(), longNotes);

        // Left untouched, the notes are written back whole.
        click(window, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(query(QStringLiteral("SELECT length(notes) FROM t_preguntes WHERE id_pregunta = 1")),
            QStringLiteral("40005"));

        // Shortened but still too long: nothing is saved, the window stays with the text.
        window = clickQuestion(1);
        QVERIFY(window);
        notes = control<MultiLineEdit>(window, "mle_2");
        notes->setFocus();
        notes->moveCursor(QTextCursor::End);
        QTest::keyClick(notes, Qt::Key_Backspace);
        click(window, "rb_4");
        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastText(), m_app->literal(115));
        QCOMPARE(testsupport::shownWindows(), detailShown);
        QCOMPARE(notes->text(), QString(40004, QLatin1Char('n')));
        QCOMPARE(query(QStringLiteral("SELECT length(notes) || '|' || valor FROM t_preguntes WHERE id_pregunta = 1")),
            QStringLiteral("40005|0"));
    }

    void aChangeByAnotherCopyIsNeverOverwritten()
    {
        QVERIFY(openList());
        QWidget* window = clickQuestion(2);
        QVERIFY(window);
        // A second copy of the program saves other notes for the same question meanwhile.
        QVERIFY(behindItsBack(QStringLiteral("UPDATE t_preguntes SET notes = 'other copy' WHERE id_pregunta = 2;")));
        const QString before = allStored();
        click(window, "rb_4");

        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastText(), m_app->literal(88));
        QCOMPARE(testsupport::shownWindows(), detailShown);
        QCOMPARE(allStored(), before);
    }

    void rowChangedOrGoneWritesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("change");
        QTest::newRow("a question inserted before it")
            << 3
            << QStringLiteral("INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor) "
                              "VALUES (0, 1, 'Q0 inserted', '', '', 0);");
        QTest::newRow("a question before it deleted")
            << 3 << QStringLiteral("DELETE FROM t_preguntes WHERE id_pregunta = 1;");
        QTest::newRow("the last question deleted")
            << 12 << QStringLiteral("DELETE FROM t_preguntes WHERE id_pregunta = 12;");
        QTest::newRow("position beyond the questions") << 13 << QString();
    }

    void rowChangedOrGoneWritesNothing()
    {
        QFETCH(int, row);
        QFETCH(QString, change);
        QVERIFY(openList());
        QWidget* window = nullptr;
        if (row <= 12) {
            window = clickQuestion(row);
            QVERIFY(window);
            QVERIFY(control<MultiLineEdit>(window, "mle_3")->text().startsWith(QStringLiteral("Q%1 ").arg(row)));
        } else {
            WindowRegistry::close(listClass);
            gi_row_preguntes = row;
            window = WindowRegistry::open(detailClass, m_app->menu);
            QVERIFY(window);
            QCOMPARE(control<MultiLineEdit>(window, "mle_3")->text(), QString());
            QCOMPARE(checkedAnswer(window), -1);
        }
        if (!change.isEmpty())
            QVERIFY(behindItsBack(change));
        const QString before = allStored();

        click(window, "rb_3");
        typeNotes(window, QStringLiteral("not saved"));
        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), m_app->literal(86));
        QCOMPARE(MessageBox::lastText(), m_app->literal(88));
        QCOMPARE(allStored(), before);
        QCOMPARE(testsupport::shownWindows(), detailShown);
        QCOMPARE(checkedAnswer(window), 2);
        QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QStringLiteral("not saved"));
    }

    void aMissingTableShowsTheDatabasesError()
    {
        QVERIFY(openList());
        QWidget* window = clickQuestion(2);
        QVERIFY(window);
        QVERIFY(behindItsBack(QStringLiteral("DROP TABLE t_preguntes;")));
        click(window, "rb_4");
        typeNotes(window, QStringLiteral("kept"));

        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");

        // Not "changed or gone": the database's own words, under the failed-save text.
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), m_app->literal(86));
        QVERIFY2(MessageBox::lastText().startsWith(m_app->literal(87) + QLatin1Char('\n')),
            qPrintable(MessageBox::lastText()));
        QVERIFY2(MessageBox::lastText().contains(QLatin1String("t_preguntes")), qPrintable(MessageBox::lastText()));
        QCOMPARE(testsupport::shownWindows(), detailShown);
        QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QStringLiteral("kept"));
    }

    /**
     * Only the answer changed, then each way out that stores nothing by itself: it asks, and each
     * answer does what it says; an answer chosen and chosen back asks nothing. With "save" after
     * a second copy saved the same question, nothing is overwritten and the detail stays.
     */
    void anAnswerAloneIsAskedAboutByEveryWayOut_data() { testsupport::addWaysOutRows(); }

    void anAnswerAloneIsAskedAboutByEveryWayOut()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(bool, chosenBack);
        QFETCH(bool, otherCopySaved);
        QVERIFY(openList());
        QWidget* window = clickQuestion(2);
        QVERIFY(window);
        const int shown = checkedAnswer(window);
        const int chosen = (shown + 1) % 4;
        QTest::mouseClick(radio(window, chosen), Qt::LeftButton);
        if (chosenBack && shown >= 0)
            QTest::mouseClick(radio(window, shown), Qt::LeftButton);
        if (otherCopySaved)
            QVERIFY(
                behindItsBack(QStringLiteral("UPDATE t_preguntes SET notes = 'other copy' WHERE id_pregunta = 2;")));
        const QString before = stored(2);

        testsupport::leaveByWay(window, way, "pb_3", answer, otherCopySaved);

        QCOMPARE(MessageBox::shownCount(), (answer != 0 ? 1 : 0) + (otherCopySaved ? 1 : 0));
        if (answer != 0 && !otherCopySaved)
            QCOMPARE(MessageBox::lastTitle(), gs_literal[138]);
        if (otherCopySaved)
            QCOMPARE(MessageBox::lastText(), m_app->literal(88));
        const bool stays = answer == 3 || otherCopySaved;
        QCOMPARE(WindowRegistry::isOpen(detailClass), stays);
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_menu")), stays || way != QLatin1String("exit"));
        if (answer == 1 && !otherCopySaved)
            QCOMPARE(stored(2), QString::number(chosen) + before.mid(before.indexOf(QLatin1Char('|'))));
        else
            QCOMPARE(stored(2), before);
        if (stays)
            QCOMPARE(checkedAnswer(window), chosen);
    }

    void leavingWithoutSaving_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("vectorAfter");
        QTest::newRow("cancel") << QStringLiteral("pb_8") << QStringList{QStringLiteral("w_menu")} << 7;
        QTest::newRow("questionnaire section") << QStringLiteral("pb_3") << listShown << 1;
        QTest::newRow("items section") << QStringLiteral("pb_2")
                                       << QStringList{QStringLiteral("w_items"), QStringLiteral("w_menu")} << 7;
        QTest::newRow("reports section") << QStringLiteral("pb_5")
                                         << QStringList{QStringLiteral("w_informe"), QStringLiteral("w_menu")} << 7;
        QTest::newRow("help") << QStringLiteral("pb_help") << detailShown << 7;
    }

    void leavingWithoutSaving()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        QFETCH(int, vectorAfter);
        QVERIFY(openList());
        const QString before = allStored();
        QWidget* window = clickQuestion(2);
        QVERIFY(window);
        gi_vector = 7;
        click(window, "rb_1");
        typeNotes(window, QStringLiteral("dropped"));

        // A section button stores nothing, so it asks first; "discard" leaves. Cancel and help do not ask.
        const bool asks = button != QLatin1String("pb_8") && button != QLatin1String("pb_help");
        if (asks)
            MessageBox::setNextAnswer(2);
        click(window, qPrintable(button));

        QCOMPARE(allStored(), before);
        QCOMPARE(testsupport::shownWindows(), shown);
        QCOMPARE(gi_vector, vectorAfter);
        QCOMPARE(MessageBox::shownCount(), asks ? 1 : 0);
        if (asks)
            QCOMPARE(MessageBox::lastTitle(), gs_literal[138]);
        QVERIFY(Shell::recorded().isEmpty());
        for (const QString& name : shown) {
            if (name != QLatin1String("w_menu"))
                QCOMPARE(WindowRegistry::find(name)->parentWidget(), m_app->menu.data());
        }
        if (button == QLatin1String("pb_3"))
            QVERIFY(listRow(2).endsWith(QStringLiteral("|2")));
        if (button == QLatin1String("pb_help")) {
            QCOMPARE(Help::recorded().size(), 1);
            QCOMPARE(checkedAnswer(window), 0);
            QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QStringLiteral("dropped"));
        }
    }

    // The server restarted while the window was open: its save connects again and stores, and so
    // does the next one after another restart.
    void aSaveAfterTheServerRestartedStores()
    {
        VEK_REQUIRE_SERVER();
        QVERIFY(openList());
        const QList<QPair<const char*, QString>> saves
            = {{"rb_3", QStringLiteral("after one restart")}, {"rb_1", QStringLiteral(", after another")}};
        QString notes;
        for (const auto& [answer, typed] : saves) {
            QWidget* window = clickQuestion(1);
            QVERIFY(window);
            click(window, answer);
            typeNotes(window, typed);
            notes += typed;
            QString error;
            QVERIFY2(TempDatabase::restartServer(&error), qPrintable(error));
            MessageBox::resetRecorded();
            MessageBox::setNextAnswer(1);

            click(window, "pb_tornar");

            QCOMPARE(MessageBox::shownCount(), 0);
            QCOMPARE(stored(1), QString::number(checkedAnswerOf(answer)) + u'|' + hex(notes));
            QCOMPARE(testsupport::shownWindows(), listShown);
        }
    }

    // While the database takes no connection, the save says so and the window keeps what was
    // typed; once it takes connections again, the same window saves.
    void aSaveThatCannotConnectSaysSoAndKeepsWhatWasTyped()
    {
        VEK_REQUIRE_SERVER();
        QVERIFY(openList());
        QWidget* window = clickQuestion(2);
        QVERIFY(window);
        const QString before = allStored();
        click(window, "rb_4");
        typeNotes(window, QStringLiteral("kept"));
        QString error;
        QVERIFY2(m_app->folder().database().endSessions(true, &error, m_app->folder().dsn()), qPrintable(error));

        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), m_app->literal(86));
        QVERIFY2(MessageBox::lastText().startsWith(m_app->literal(87) + u'\n' + m_app->literal(109) + u'\n'),
            qPrintable(MessageBox::lastText()));
        QVERIFY2(MessageBox::lastText().contains(QLatin1String("not currently accepting connections")),
            qPrintable(MessageBox::lastText()));
        QCOMPARE(testsupport::shownWindows(), detailShown);
        QCOMPARE(checkedAnswer(window), 3);
        QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QStringLiteral("kept"));

        QVERIFY2(m_app->folder().database().endSessions(false, &error, m_app->folder().dsn()), qPrintable(error));
        QCOMPARE(allStored(), before);
        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(stored(2), QStringLiteral("3|") + hex(QStringLiteral("kept")));
        QCOMPARE(testsupport::shownWindows(), listShown);
    }

    void aSaveWhoseCommitLostItsConnectionIsReadBack_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("stores");
        QTest::newRow("lost before the server had it") << int(PgRelay::Cut::BeforeCommit) << false;
        QTest::newRow("lost after the server stored it") << int(PgRelay::Cut::AfterCommit) << true;
    }

    // A commit whose connection went is never sent again: the window reads the row back and says
    // whether the save was stored; when it was not, the window keeps what was typed.
    void aSaveWhoseCommitLostItsConnectionIsReadBack()
    {
        QFETCH(int, cut);
        QFETCH(bool, stores);
        VEK_REQUIRE_SERVER();
        PgRelay relay;
        QVERIFY(relay.port() != 0);
        QVERIFY(openList());
        // From here on the program reaches the server through the relay.
        const QString dsn = QStringLiteral("vek_relay");
        QString error;
        QVERIFY2(m_app->folder().database().addDsnOf(dsn, m_app->folder().dsn(), &error), qPrintable(error));
        QVERIFY2(m_app->folder().database().setDsnAttributes(dsn,
                     {{QStringLiteral("Servername"), QStringLiteral("127.0.0.1")},
                         {QStringLiteral("Port"), QString::number(relay.port())}},
                     &error),
            qPrintable(error));
        sqlca.setDbParm(QStringLiteral("ConnectString='DSN=%1;UID=;PWD='").arg(dsn));
        QCOMPARE(sqlca.connect(), 0);
        QWidget* window = clickQuestion(2);
        QVERIFY(window);
        const QString before = stored(2);
        click(window, "rb_4");
        typeNotes(window, QStringLiteral("across the cut"));
        const QString saved = QStringLiteral("3|") + hex(QStringLiteral("across the cut"));
        relay.cutAtNextCommit(static_cast<PgRelay::Cut>(cut));

        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");

        QCOMPARE(relay.cutCount(), 1);
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), m_app->literal(110));
        QCOMPARE(MessageBox::lastText(), m_app->literal(stores ? 111 : 112));
        if (stores) {
            QCOMPARE(stored(2), saved);
            QCOMPARE(testsupport::shownWindows(), listShown);
            return;
        }
        QCOMPARE(stored(2), before);
        QCOMPARE(testsupport::shownWindows(), detailShown);
        QCOMPARE(checkedAnswer(window), 3);
        QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QStringLiteral("across the cut"));
        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(stored(2), saved);
        QCOMPARE(testsupport::shownWindows(), listShown);
    }
};

VEK_REGISTER_TEST(TestQuestionDetail)
#include "TestQuestionDetail.moc"
