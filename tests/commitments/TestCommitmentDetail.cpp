// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommitmentWindows.h"

#include "platform/controls/CheckBox.h"
#include "platform/controls/Color.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/data/DataStore.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Window.h"

#include "TestRegistry.h"

#include <QRegularExpression>

namespace {

/** The colour a control paints in its bottom-right corner, outside its indicator and caption. */
QColor paintedCorner(QWidget* control)
{
    return control->grab().toImage().pixelColor(control->width() - 1, control->height() - 1);
}

} // namespace

class TestCommitmentDetail : public QObject {
    Q_OBJECT

    CommitmentWindows m_app;

    template <typename T> static T* control(QWidget* window, const char* name)
    {
        return CommitmentWindows::control<T>(window, name);
    }
    static RadioButton* radio(QWidget* window, int value)
    {
        const QByteArray name = "rb_" + QByteArray::number(value + 1);
        return control<RadioButton>(window, name.constData());
    }
    /** The value whose radio button is checked, -1 for none. */
    static int checkedValue(QWidget* window)
    {
        for (int value = 0; value <= 3; ++value) {
            if (radio(window, value)->isChecked())
                return value;
        }
        return -1;
    }
    static void click(QWidget* window, const char* name)
    {
        QWidget* target = control<QWidget>(window, name);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    /** Opens the detail as the user does: a click on the name of list row `row` of `vector`. */
    QWidget* openFromList(int vector, int row)
    {
        QWidget* list = m_app.openList(vector);
        if (!list)
            return nullptr;
        CommitmentWindows::clickList(*control<DataWindowControl>(list, "dw_1"), row, 100);
        return WindowRegistry::find(QStringLiteral("w_detall_compromis"));
    }

    /** Types `text` at the end of the notes. */
    static void typeNotes(QWidget* window, const QString& text)
    {
        auto* notes = control<MultiLineEdit>(window, "mle_2");
        notes->setFocus();
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, text);
    }

    static QString listRow(int row)
    {
        QWidget* list = WindowRegistry::find(QStringLiteral("w_vector"));
        if (!list)
            return QStringLiteral("<no list>");
        const DataStore& store = control<DataWindowControl>(list, "dw_1")->store();
        return store.getItemString(row, 1) + QLatin1Char('|') + store.getItemString(row, 2) + QLatin1Char('|')
            + store.getItemString(row, 3);
    }

private slots:
    void initTestCase() { CommitmentWindows::initOnce(); }

    void cleanup() { m_app.tearDown(); }

    void showsTheCommitmentAtThePositionOfItsVector_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("vectorLiteral");
        QTest::newRow("third of vector 2") << 2 << 3 << 108 << 11;
        QTest::newRow("first of vector 1, practices over three lines") << 1 << 1 << 102 << 13;
        QTest::newRow("second of vector 3") << 3 << 2 << 106 << 12;
    }

    void showsTheCommitmentAtThePositionOfItsVector()
    {
        QFETCH(int, vector);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(int, vectorLiteral);
        QVERIFY(m_app.openMenu());
        QWidget* window = openFromList(vector, row);
        QVERIFY(window);

        const QString where = QStringLiteral(" FROM t_compromisos WHERE id_compromis = %1").arg(key);
        QCOMPARE(
            control<SingleLineEdit>(window, "sle_1")->text(), m_app.query(QStringLiteral("SELECT nom_cat") + where));
        QCOMPARE(
            control<MultiLineEdit>(window, "mle_1")->text(), m_app.query(QStringLiteral("SELECT des_cat") + where));
        const QString practices = control<MultiLineEdit>(window, "mle_3")->text();
        QVERIFY(practices.startsWith(QStringLiteral("C%1 practices:").arg(key)));
        QCOMPARE(QString(practices).remove(QLatin1Char('\r')), m_app.query(QStringLiteral("SELECT prac_cat") + where));
        QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QString());
        QCOMPARE(control<SingleLineEdit>(window, "sle_2")->text(), gs_literal[vectorLiteral]);
        QVERIFY(control<SingleLineEdit>(window, "sle_1")->isDisplayOnly());
        QVERIFY(control<MultiLineEdit>(window, "mle_1")->isDisplayOnly());
        QVERIFY(control<MultiLineEdit>(window, "mle_3")->isDisplayOnly());
        QVERIFY(!control<MultiLineEdit>(window, "mle_2")->isDisplayOnly());
        QVERIFY(control<DataWindowControl>(window, "dw_1")->isHidden());

        QCOMPARE(control<StaticText>(window, "st_valor")->text(), QStringLiteral("  ") + gs_literal[16]);
        QCOMPARE(control<StaticText>(window, "st_10")->text(), gs_literal[31]);
        QCOMPARE(control<StaticText>(window, "st_9")->text(), gs_literal[23]);
        for (int value = 0; value <= 3; ++value) {
            const QByteArray name = "st_" + QByteArray::number(value + 4);
            QCOMPARE(control<StaticText>(window, name.constData())->text(), QString::number(value));
            QVERIFY(radio(window, value)->text().isEmpty());
        }
        QCOMPARE(control<PictureButton>(window, "pb_8")->toolTip(), gs_literal[61]);
        QCOMPARE(control<PictureButton>(window, "pb_tornar")->toolTip(), gs_literal[62]);
        QCOMPARE(control<PictureButton>(window, "pb_9")->toolTip(), gs_literal[63]);
        QVERIFY(window->windowState() & Qt::WindowMaximized);
    }

    void valueAndMarkAsStored_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("aplica");
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("notApplicable");
        QTest::newRow("value 0, applicable") << QStringLiteral("0") << QStringLiteral("0") << 0 << false;
        QTest::newRow("value 3, not applicable") << QStringLiteral("3") << QStringLiteral("1") << 3 << true;
        QTest::newRow("null value") << QStringLiteral("NULL") << QStringLiteral("0") << -1 << false;
        QTest::newRow("value 5, mark 2") << QStringLiteral("5") << QStringLiteral("2") << -1 << false;
        QTest::newRow("value 2, null mark") << QStringLiteral("2") << QStringLiteral("NULL") << 2 << false;
    }

    void valueAndMarkAsStored()
    {
        QFETCH(QString, valor);
        QFETCH(QString, aplica);
        QFETCH(int, checked);
        QFETCH(bool, notApplicable);
        QVERIFY(m_app.openMenu());
        QVERIFY(
            m_app.execute(QStringLiteral("UPDATE t_compromisos SET valor = %1, aplica = %2 WHERE id_compromis = 105")
                              .arg(valor, aplica)));
        QWidget* window = openFromList(2, 2);
        QVERIFY(window);

        QCOMPARE(checkedValue(window), checked);
        auto* mark = control<CheckBox>(window, "cbx_1");
        QCOMPARE(mark->isChecked(), notApplicable);
        QCOMPARE(control<GroupBox>(window, "gb_1")->isEnabled(), !notApplicable);
        for (int value = 0; value <= 3; ++value)
            QCOMPARE(radio(window, value)->isEnabled(), !notApplicable);

        // Two clicks on the mark give the state back, with the same radio button checked.
        click(window, "cbx_1");
        QCOMPARE(mark->isChecked(), !notApplicable);
        QCOMPARE(radio(window, 0)->isEnabled(), notApplicable);
        QCOMPARE(checkedValue(window), checked);
        click(window, "cbx_1");
        QCOMPARE(radio(window, 0)->isEnabled(), !notApplicable);
        QCOMPARE(control<GroupBox>(window, "gb_1")->isEnabled(), !notApplicable);
        QCOMPARE(checkedValue(window), checked);
    }

    void backSavesCommitsAndReopensTheList()
    {
        QVERIFY(m_app.openMenu());
        QWidget* window = openFromList(1, 2);
        QVERIFY(window);
        const QString practicesBefore
            = m_app.query(QStringLiteral("SELECT hex(prac_cat) FROM t_compromisos ORDER BY id_compromis"));

        click(window, "rb_3");
        click(window, "cbx_1");
        typeNotes(window, QStringLiteral("first line"));
        QTest::keyClick(control<MultiLineEdit>(window, "mle_2"), Qt::Key_Return);
        QTest::keyClicks(control<MultiLineEdit>(window, "mle_2"), QStringLiteral("second"));
        click(window, "pb_tornar");

        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(m_app.assessment(104), QStringLiteral("2|1|'first line\r\nsecond'"));
        QCOMPARE(m_app.query(QStringLiteral("SELECT hex(prac_cat) FROM t_compromisos ORDER BY id_compromis")),
            practicesBefore);
        QCOMPARE(m_app.query(QStringLiteral("SELECT count(*) FROM t_compromisos WHERE valor <> 0 OR aplica <> 0")),
            QStringLiteral("1"));

        QCOMPARE(testsupport::shownWindows(), (QStringList{QStringLiteral("w_menu"), QStringLiteral("w_vector")}));
        QCOMPARE(gi_vector, 1);
        QCOMPARE(listRow(2), QStringLiteral("C104 Buying from local suppliers & the farmers' caf\u00e9|2|1"));
        using W = CommitmentWindows;
        QCOMPARE(m_app.chartFile(),
            W::chartBytes({W::section(1, 0, false, W::name(102)), W::section(2, 66, true, W::name(104)),
                              W::section(3, 0, false, W::name(107))},
                {W::section(4, 0, false, W::name(101)), W::section(5, 0, false, W::name(105)),
                    W::section(6, 0, false, W::name(108))},
                {W::section(7, 0, false, W::name(103)), W::section(8, 0, false, W::name(106))}));

        // The same commitment again: the saved value shows; clearing the mark saves 0 beside it.
        QWidget* again = openFromList(1, 2);
        QVERIFY(again);
        QCOMPARE(checkedValue(again), 2);
        QVERIFY(control<CheckBox>(again, "cbx_1")->isChecked());
        QCOMPARE(control<MultiLineEdit>(again, "mle_2")->text(), QStringLiteral("first line\r\nsecond"));
        click(again, "cbx_1");
        click(again, "pb_tornar");
        QCOMPARE(m_app.assessment(104), QStringLiteral("2|0|'first line\r\nsecond'"));
        QCOMPARE(listRow(2), QStringLiteral("C104 Buying from local suppliers & the farmers' caf\u00e9|2|0"));
    }

    void summaryButtonSavesAndOpensTheSummary()
    {
        QVERIFY(m_app.openMenu());
        QWidget* window = openFromList(3, 2);
        QVERIFY(window);
        click(window, "rb_4");
        typeNotes(window, QStringLiteral("summary notes"));
        click(window, "pb_8");

        QCOMPARE(m_app.assessment(106), QStringLiteral("3|0|'summary notes'"));
        QCOMPARE(testsupport::shownWindows(), (QStringList{QStringLiteral("w_menu"), QStringLiteral("w_resum_ind")}));
        QCOMPARE(WindowRegistry::find(QStringLiteral("w_resum_ind"))->parentWidget(), m_app.menu.data());
        QCOMPARE(gi_row_preguntes, 2);
        QCOMPARE(gi_vector, 3);
    }

    void untouchedTextsAreWrittenBackAsRead_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("setUp");
        QTest::newRow("practices with bare line feeds") << 1 << 1 << 102 << QString();
        QTest::newRow("null notes") << 2 << 2 << 105 << QString();
        QTest::newRow("null practices, notes with line feeds")
            << 3 << 1 << 103
            << QStringLiteral("UPDATE t_compromisos SET prac_cat = NULL, notas = %1 WHERE id_compromis = 103")
                   .arg(TempDatabase::textSql(QStringLiteral("a\nb")));
        QTest::newRow("texts with CR LF")
            << 2 << 3 << 108
            << QStringLiteral("UPDATE t_compromisos SET prac_cat = %1, notas = %2 WHERE id_compromis = 108")
                   .arg(TempDatabase::textSql(QStringLiteral("p\r\nq")),
                       TempDatabase::textSql(QStringLiteral("n\r\nm")));
    }

    void untouchedTextsAreWrittenBackAsRead()
    {
        QFETCH(int, vector);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(QString, setUp);
        QVERIFY(m_app.openMenu());
        if (!setUp.isEmpty())
            QVERIFY(m_app.execute(setUp));
        const QString texts
            = QStringLiteral("SELECT quote(prac_cat) || '|' || quote(hex(notas)) || '|' || typeof(notas) "
                             "FROM t_compromisos WHERE id_compromis = %1")
                  .arg(key);
        const QString before = m_app.query(texts);
        QWidget* window = openFromList(vector, row);
        QVERIFY(window);

        click(window, "rb_2");
        click(window, "pb_tornar");

        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(m_app.query(texts), before);
        QCOMPARE(m_app.query(QStringLiteral("SELECT valor FROM t_compromisos WHERE id_compromis = %1").arg(key)),
            QStringLiteral("1"));
    }

    void refusedUpdateRollsBackAndKeepsWhatWasTyped()
    {
        QVERIFY(m_app.openMenu());
        QVERIFY(m_app.execute(TempDatabase::refuseUpdatesSql(
            QStringLiteral("refuse"), QStringLiteral("t_compromisos"), QStringLiteral("refused by the test"))));
        QWidget* window = openFromList(2, 1);
        QVERIFY(window);
        click(window, "rb_4");
        typeNotes(window, QStringLiteral("kept"));

        MessageBox::setNextAnswer(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused by the test")));
        click(window, "pb_tornar");

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), gs_literal[86]);
        QVERIFY(MessageBox::lastText().startsWith(gs_literal[87]));
        QVERIFY2(
            MessageBox::lastText().contains(QLatin1String("refused by the test")), qPrintable(MessageBox::lastText()));
        QCOMPARE(
            testsupport::shownWindows(), (QStringList{QStringLiteral("w_detall_compromis"), QStringLiteral("w_menu")}));
        QCOMPARE(checkedValue(window), 3);
        QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QStringLiteral("kept"));
        QCOMPARE(m_app.assessment(101), QStringLiteral("0|0|''"));

        // Once the database takes the change again, the same window saves what it kept.
        QVERIFY(m_app.execute(TempDatabase::dropRefusalSql(QStringLiteral("refuse"), QStringLiteral("t_compromisos"))));
        click(window, "pb_8");
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(m_app.assessment(101), QStringLiteral("3|0|'kept'"));
        QCOMPARE(testsupport::shownWindows(), (QStringList{QStringLiteral("w_menu"), QStringLiteral("w_resum_ind")}));
    }

    void rowChangedOrGoneWritesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("change");
        QTest::newRow("another commitment moved to the position")
            << 3
            << QStringLiteral("INSERT INTO t_compromisos (id_compromis, num_compromis, vector, nom_cat, valor, aplica) "
                              "VALUES (100, 100, 1, 'C100 inserted', 0, 0)");
        QTest::newRow("the position is gone")
            << 3 << QStringLiteral("UPDATE t_compromisos SET vector = 2 WHERE id_compromis = 102");
        QTest::newRow("position beyond the vector's commitments") << 4 << QString();
    }

    void rowChangedOrGoneWritesNothing()
    {
        QFETCH(int, row);
        QFETCH(QString, change);
        QVERIFY(m_app.openMenu());
        gi_vector = 1;
        gi_row_preguntes = row;
        QWidget* window = WindowRegistry::open(QStringLiteral("w_detall_compromis"), m_app.menu);
        QVERIFY(window);
        if (row == 4)
            QVERIFY(control<SingleLineEdit>(window, "sle_1")->text().isEmpty());
        else
            QCOMPARE(control<SingleLineEdit>(window, "sle_1")->text(), QStringLiteral("C107 Financial transparency"));
        if (!change.isEmpty())
            QVERIFY(m_app.execute(change));
        const QString before = m_app.query(
            QStringLiteral("SELECT group_concat(quote(valor) || quote(aplica) || "
                           "quote(notas)) FROM (SELECT * FROM t_compromisos ORDER BY id_compromis) AS s"));

        click(window, "rb_3");
        typeNotes(window, QStringLiteral("not saved"));
        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastText(), gs_literal[88]);
        QCOMPARE(m_app.query(QStringLiteral("SELECT group_concat(quote(valor) || quote(aplica) || quote(notas)) "
                                            "FROM (SELECT * FROM t_compromisos ORDER BY id_compromis) AS s")),
            before);
        QCOMPARE(
            testsupport::shownWindows(), (QStringList{QStringLiteral("w_detall_compromis"), QStringLiteral("w_menu")}));
        QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QStringLiteral("not saved"));
    }

    /**
     * Only the value changed, then each way out that stores nothing by itself: it asks, and each
     * answer does what it says; a value chosen and chosen back asks nothing. With "save" after a
     * second copy saved the same commitment, nothing is overwritten and the detail stays.
     */
    void aValueAloneIsAskedAboutByEveryWayOut_data() { testsupport::addWaysOutRows(); }

    void aValueAloneIsAskedAboutByEveryWayOut()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(bool, chosenBack);
        QFETCH(bool, otherCopySaved);
        QVERIFY(m_app.openMenu());
        QWidget* window = openFromList(2, 3);
        QVERIFY(window);
        const int shown = checkedValue(window);
        const int chosen = (shown + 1) % 4;
        QTest::mouseClick(radio(window, chosen), Qt::LeftButton);
        if (chosenBack && shown >= 0)
            QTest::mouseClick(radio(window, shown), Qt::LeftButton);
        if (otherCopySaved)
            QVERIFY(m_app.execute(
                QStringLiteral("UPDATE t_compromisos SET notas = 'other copy' WHERE id_compromis = 108")));
        const QString before = m_app.assessment(108);

        testsupport::leaveByWay(window, way, "pb_4", answer, otherCopySaved);

        QCOMPARE(MessageBox::shownCount(), (answer != 0 ? 1 : 0) + (otherCopySaved ? 1 : 0));
        if (answer != 0 && !otherCopySaved)
            QCOMPARE(MessageBox::lastTitle(), gs_literal[138]);
        if (otherCopySaved)
            QCOMPARE(MessageBox::lastText(), gs_literal[88]);
        const bool stays = answer == 3 || otherCopySaved;
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_detall_compromis")), stays);
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_menu")), stays || way != QLatin1String("exit"));
        if (answer == 1 && !otherCopySaved)
            QCOMPARE(m_app.assessment(108), QString::number(chosen) + before.mid(before.indexOf(QLatin1Char('|'))));
        else
            QCOMPARE(m_app.assessment(108), before);
        if (stays)
            QCOMPARE(checkedValue(window), chosen);
    }

    void leavingWithoutSaving_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("vectorAfter");
        QTest::newRow("cancel") << QStringLiteral("pb_9") << QStringList{QStringLiteral("w_menu")} << 2;
        QTest::newRow("commitments section")
            << QStringLiteral("pb_4") << QStringList{QStringLiteral("w_menu"), QStringLiteral("w_vector")} << 1;
        QTest::newRow("help") << QStringLiteral("pb_help")
                              << QStringList{QStringLiteral("w_detall_compromis"), QStringLiteral("w_menu")} << 2;
    }

    void leavingWithoutSaving()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        QFETCH(int, vectorAfter);
        QVERIFY(m_app.openMenu());
        QWidget* window = openFromList(2, 3);
        QVERIFY(window);
        click(window, "rb_4");
        click(window, "cbx_1");
        typeNotes(window, QStringLiteral("dropped"));

        // A section button stores nothing, so it asks first; "discard" leaves. Cancel and help do not ask.
        const bool asks = button == QLatin1String("pb_4");
        MessageBox::resetRecorded();
        if (asks)
            MessageBox::setNextAnswer(2);
        click(window, qPrintable(button));
        QCOMPARE(MessageBox::shownCount(), asks ? 1 : 0);

        QCOMPARE(m_app.assessment(108), QStringLiteral("0|0|''"));
        QCOMPARE(testsupport::shownWindows(), shown);
        QCOMPARE(gi_vector, vectorAfter);
        if (vectorAfter == 1)
            QCOMPARE(listRow(1), QStringLiteral("C102 Fair distribution of the surplus|0|0"));
        if (button == QLatin1String("pb_help")) {
            QCOMPARE(Help::recorded().size(), 1);
            QCOMPARE(control<MultiLineEdit>(window, "mle_2")->text(), QStringLiteral("dropped"));
        }
    }

    void vectorLook_data()
    {
        QTest::addColumn<int>("vector");
        QTest::addColumn<int>("altContrast");
        QTest::addColumn<long>("header");
        QTest::addColumn<long>("page");
        QTest::addColumn<long>("answers");
        QTest::addColumn<QString>("footer");
        QTest::newRow("vector 1, normal") << 1 << 0 << Color::rgb(42, 187, 237) << Color::rgb(191, 235, 250)
                                          << Color::rgb(149, 221, 246) << QStringLiteral("imatges\\peu_b.gif");
        QTest::newRow("vector 2, normal") << 2 << 0 << Color::rgb(189, 188, 72) << Color::rgb(229, 231, 175)
                                          << Color::rgb(222, 221, 163) << QStringLiteral("imatges\\peu_v.gif");
        QTest::newRow("vector 3, high contrast")
            << 3 << 1 << Color::Black << Color::Black << Color::Black << QStringLiteral("imatges\\peu_t.gif");
    }

    void vectorLook()
    {
        QFETCH(int, vector);
        QFETCH(int, altContrast);
        QFETCH(long, header);
        QFETCH(long, page);
        QFETCH(long, answers);
        QFETCH(QString, footer);
        QVERIFY(m_app.openMenu(altContrast));
        auto* window = dynamic_cast<Window*>(openFromList(vector, 1));
        QVERIFY(window);

        QCOMPARE(control<StaticText>(window, "st_cap")->backColor(), header);
        QCOMPARE(control<StaticText>(window, "st_cap")->textColor(), Color::White);
        QCOMPARE(control<Rectangle>(window, "r_cap")->lineColor(), header);
        QCOMPARE(control<Rectangle>(window, "r_peu")->fillColor(), header);
        QCOMPARE(control<Rectangle>(window, "r_boto8")->fillColor(), header);
        QCOMPARE(control<StaticText>(window, "st_valor")->backColor(), header);
        QCOMPARE(control<StaticText>(window, "st_valor")->textColor(), Color::White);
        QCOMPARE(window->backColor(), page);
        QCOMPARE(control<StaticText>(window, "st_1")->backColor(), page);
        QCOMPARE(control<StaticText>(window, "st_1")->textColor(), gl_color[48]);
        QCOMPARE(paintedCorner(control<CheckBox>(window, "cbx_1")), Color::toQColor(page));
        QCOMPARE(control<StaticText>(window, "st_4")->backColor(), answers);
        QCOMPARE(control<GroupBox>(window, "gb_1")->palette().color(QPalette::Window), Color::toQColor(answers));
        QCOMPARE(paintedCorner(radio(window, 2)), Color::toQColor(answers));
        QCOMPARE(control<Picture>(window, "p_peu")->pictureName(), gs_dir + footer);
        QVERIFY(control<Picture>(window, "p_logo3")->isHidden());
    }
};

VEK_REGISTER_TEST(TestCommitmentDetail)
#include "TestCommitmentDetail.moc"
