// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndicatorFixture.h"

#include "indicator/w_detall_indicador.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowBase.h"
#include "startup/vek_dalu_d.h"

#include "BetweenCheckAndWrite.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

class TestIndicatorCommands : public QObject {
    Q_OBJECT

    IndicatorFixture m_fixture;

    template <typename T> static T* control(QWidget* window, const char* name)
    {
        return IndicatorFixture::control<T>(window, QLatin1String(name));
    }

    static void click(QWidget* window, const char* name)
    {
        QWidget* target = control<QWidget>(window, name);
        if (target)
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
    }

    static void typeInto(QWidget* window, const char* name, const QString& text)
    {
        auto* edit = control<QLineEdit>(window, name);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

    /** Types the digits of a date into the date field from its first position. */
    static void typeDate(QWidget* window, const QString& digits)
    {
        auto* edit = control<QLineEdit>(window, "em_1");
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, digits);
    }

    /** Clicks the value grid on the middle of `row` (0: the column captions). */
    static void clickGrid(QWidget* detail, long row)
    {
        auto* grid = control<DataWindowControl>(detail, "dw_1");
        const QRect cell = grid->objectRect(row, row == 0 ? QStringLiteral("data_val_t") : QStringLiteral("data_val"));
        QVERIFY(!cell.isEmpty());
        QWidget* target = grid->childAt(cell.center());
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, cell.center()));
    }

    /**
     * Runs `act` from inside the modal loop of the dialog `className` as soon as it shows, while
     * `start` (a click that opens it) runs; a dialog that `act` leaves open is closed by its close box.
     * Returns whether the dialog showed.
     */
    static bool withDialog(
        const QString& className, const std::function<void()>& start, const std::function<void(QWidget*)>& act)
    {
        auto shown = std::make_shared<bool>(false);
        auto* timer = new QTimer(qApp);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QObject::connect(timer, &QTimer::timeout, timer, [=] {
            QPointer<QWidget> dialog = WindowRegistry::find(className);
            const bool visible = dialog && dialog->isVisible();
            if (!visible && clock->elapsed() < 3000)
                return;
            timer->stop();
            timer->deleteLater();
            if (!visible)
                return;
            *shown = true;
            dialog->activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(dialog));
            act(dialog);
            // A dialog the test left open is closed without the question about unsaved edits.
            if (dialog && WindowRegistry::find(className) == dialog)
                WindowRegistry::close(dialog);
        });
        timer->start(10);
        start();
        if (!*shown) {
            timer->stop();
            timer->deleteLater();
        }
        return *shown;
    }

    QString query(const QString& sql)
    {
        return m_fixture.folder().database().query(sql, m_fixture.folder().dsn()).trimmed();
    }

    /** no_aplica|adjunt|notes of indicator `key`, NULL as <null>. */
    QString flags(int key)
    {
        return query(
            QStringLiteral("SELECT CASE WHEN no_aplica IS NULL THEN '<null>' ELSE quote(no_aplica) END || '|' || "
                           "COALESCE(adjunt, '<null>') || '|' || COALESCE(notes, '<null>') FROM t_indicadors "
                           "WHERE k_indicador = %1")
                .arg(key));
    }

    QString values(int key)
    {
        return query(QStringLiteral("SELECT id_valors, data, camp_1, camp_2, camp_3 FROM t_valors_indicadors "
                                    "WHERE id_indicador = %1 ORDER BY id_valors")
                         .arg(key));
    }

    static QColor meanColour(const QImage& image)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        qint64 sum[3] = {0, 0, 0};
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb p = rgb.pixel(x, y);
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
            }
        }
        const qint64 n = std::max<qint64>(1, qint64(rgb.width()) * rgb.height());
        return QColor(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
    }

    static QWidget* detail() { return WindowRegistry::find(QStringLiteral("w_detall_indicador")); }

    /** Opens K8 (vector 1, commitment 104 at position 2 of vector 1) with three stored values. */
    QWidget* openK8WithValues()
    {
        if (!m_fixture.open() || !m_fixture.folder().copyShipped(QStringLiteral("grafic_i_1")))
            return nullptr;
        if (!m_fixture.insertValues(
                {QStringLiteral("8|2022-03-01 00:00:00|3|30|300"), QStringLiteral("8|2020-03-01 00:00:00|1|10|100"),
                    QStringLiteral("8|2021-03-01 00:00:00|2|20|200")},
                40000))
            return nullptr;
        gi_row_preguntes = 2;
        return m_fixture.openDetail(8, 1);
    }

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void cleanup() { m_fixture.close(); }

    void backStoresMarkPathAndNotesThenShowsTheSummary()
    {
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        QCOMPARE(flags(8), QStringLiteral("0.0|<null>|"));
        click(window, "cbx_3");
        typeInto(window, "sle_4", QStringLiteral("  docs/plan.odt "));
        gs_notes = QStringLiteral("notes in transit");
        click(window, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(flags(8), QStringLiteral("1.0|docs/plan.odt|notes in transit"));
        QCOMPARE(testsupport::shownWindows(), (QStringList{QStringLiteral("w_menu"), QStringLiteral("w_resum_ind")}));
        // The summary, opened after the commit, paints the indicator as not applicable.
        QWidget* summary = WindowRegistry::find(QStringLiteral("w_resum_ind"));
        auto* slot = control<QWidget>(summary, "p_11");
        QVERIFY(slot && slot->isVisible());
        const QColor painted = meanColour(slot->grab().toImage());
        const QColor expected = meanColour(QImage(m_fixture.folder().path(QStringLiteral("grafic_i_1/noaplica.jpg"))));
        QVERIFY2(std::abs(painted.red() - expected.red()) + std::abs(painted.green() - expected.green())
                    + std::abs(painted.blue() - expected.blue())
                < 24,
            qPrintable(painted.name() + QLatin1Char(' ') + expected.name()));
    }

    void nullNotesStayNullOnBack()
    {
        QVERIFY(m_fixture.open());
        QCOMPARE(flags(9), QStringLiteral("0.0|<null>|<null>"));
        QPointer<QWidget> window = m_fixture.openDetail(9, 2);
        click(window, "pb_tornar");
        // Untouched, the path and the notes stay NULL.
        QCOMPARE(flags(9), QStringLiteral("0.0|<null>|<null>"));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")));
    }

    void aChangeByAnotherCopyIsNeverOverwritten_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<bool>("betweenCheckAndWrite");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("stored");
        const QString path = QStringLiteral("UPDATE t_indicadors SET adjunt = 'theirs.odt' WHERE k_indicador = 8;");
        const QString mark = QStringLiteral("UPDATE t_indicadors SET no_aplica = 1 WHERE k_indicador = 8;");
        const QString notes = QStringLiteral("UPDATE t_indicadors SET notes = 'theirs' WHERE k_indicador = 8;");
        const QString name = QStringLiteral("UPDATE t_indicadors SET nom_cat = 'renamed' WHERE k_indicador = 8;");
        const QString otherRow = QStringLiteral("UPDATE t_indicadors SET notes = 'theirs' WHERE k_indicador = 3;");
        QTest::newRow("untouched, their path: back leaves it")
            << path << false << QString() << "pb_tornar" << false << "0.0|theirs.odt|";
        QTest::newRow("untouched, their mark: a section button leaves it")
            << mark << false << QString() << "pb_2" << false << "1.0|<null>|";
        QTest::newRow("untouched, their notes: back leaves them")
            << notes << false << QString() << "pb_tornar" << false << "0.0|<null>|theirs";
        QTest::newRow("my path, their mark: refused") << mark << false << "path"
                                                      << "pb_tornar" << true << "1.0|<null>|";
        QTest::newRow("my mark, their name: refused") << name << false << "mark"
                                                      << "pb_4" << true << "0.0|<null>|";
        QTest::newRow("my path, their mark between check and write: refused") << mark << true << "path"
                                                                              << "pb_tornar" << true << "1.0|<null>|";
        QTest::newRow("my mark, their notes between check and write: refused") << notes << true << "mark"
                                                                               << "pb_2" << true << "0.0|<null>|theirs";
        QTest::newRow("my path, another row changed between check and write: stored")
            << otherRow << true << "path"
            << "pb_tornar" << false << "0.0|mine.odt|";
    }

    void aChangeByAnotherCopyIsNeverOverwritten()
    {
        QFETCH(QString, theirs);
        QFETCH(bool, betweenCheckAndWrite);
        QFETCH(QString, mine);
        QFETCH(QString, button);
        QFETCH(bool, refused);
        QFETCH(QString, stored);
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        if (mine == QLatin1String("path"))
            typeInto(window, "sle_4", QStringLiteral("mine.odt"));
        else if (mine == QLatin1String("mark"))
            click(window, "cbx_3");
        if (betweenCheckAndWrite) {
            testsupport::betweenCheckAndWrite(control<DataWindowControl>(window, "dw_2")->store(), [&] {
                QString error;
                QVERIFY2(
                    m_fixture.folder().database().execute(theirs, &error, m_fixture.folder().dsn()), qPrintable(error));
            });
        } else {
            QVERIFY(m_fixture.execute(theirs));
        }
        MessageBox::setNextAnswer(1);
        click(window, qPrintable(button));
        QCOMPARE(MessageBox::shownCount(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(MessageBox::lastText(), gs_literal[88]);
        QCOMPARE(flags(8), stored);
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")), refused);
        if (refused)
            QCOMPARE(control<QLineEdit>(window, "sle_4")->text(),
                mine == QLatin1String("path") ? QStringLiteral("mine.odt") : QString());
    }

    void refusedFlagSaveKeepsTheDetail_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("back") << QStringLiteral("pb_tornar");
        QTest::newRow("section 4") << QStringLiteral("pb_4");
        QTest::newRow("new value") << QStringLiteral("pb_8");
        QTest::newRow("grid row") << QStringLiteral("dw_1");
    }

    void refusedFlagSaveKeepsTheDetail()
    {
        QFETCH(QString, button);
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        QVERIFY(m_fixture.execute(TempDatabase::refuseUpdatesSql(
            QStringLiteral("refuse"), QStringLiteral("t_indicadors"), QStringLiteral("indicator locked"))));
        typeInto(window, "sle_4", QStringLiteral("kept.odt"));
        MessageBox::setNextAnswer(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("indicator locked")));
        const bool dialogShown = withDialog(
            QStringLiteral("w_valors_ind"),
            [&] {
                if (button == QLatin1String("dw_1"))
                    clickGrid(window, 2);
                else
                    click(window, qPrintable(button));
            },
            [](QWidget*) {});
        QVERIFY(!dialogShown);
        QCOMPARE(MessageBox::shownCount(), 1);
        QVERIFY(MessageBox::lastText().contains(QLatin1String("indicator locked")));
        QCOMPARE(
            testsupport::shownWindows(), (QStringList{QStringLiteral("w_detall_indicador"), QStringLiteral("w_menu")}));
        QCOMPARE(detail(), window.data());
        QCOMPARE(control<QLineEdit>(window, "sle_4")->text(), QStringLiteral("kept.odt"));
        QCOMPARE(flags(8), QStringLiteral("0.0|<null>|"));
    }

    void eachWayOutAsksAboutATypedPath_data()
    {
        testsupport::addLeaveAnswerRows({QStringLiteral("close box"), QStringLiteral("exit")});
    }

    // A path typed, then a way out that stores nothing by itself: it asks, each answer does what
    // it says, and a save the database refuses keeps the detail with the typing. A save over
    // another copy's save of the indicator is refused as well and leaves that copy's path stored.
    void eachWayOutAsksAboutATypedPath()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(bool, refused);
        QFETCH(bool, otherCopySaved);
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        if (refused)
            QVERIFY(m_fixture.execute(TempDatabase::refuseUpdatesSql(
                QStringLiteral("refuse"), QStringLiteral("t_indicadors"), QStringLiteral("indicator locked"))));
        typeInto(window, "sle_4", QStringLiteral("typed.odt"));
        if (otherCopySaved)
            QVERIFY(m_fixture.execute(
                QStringLiteral("UPDATE t_indicadors SET adjunt = 'theirs.odt' WHERE k_indicador = 8;")));
        testsupport::queueLeaveAnswers(answer, refused, otherCopySaved, QStringLiteral("indicator locked"));
        if (way == QLatin1String("exit"))
            click(window, "pb_sortir");
        else
            window->close();

        QCOMPARE(MessageBox::shownCount(), refused || otherCopySaved ? 2 : 1);
        QCOMPARE(MessageBox::lastTitle(), refused || otherCopySaved ? gs_literal[86] : gs_literal[138]);
        if (otherCopySaved)
            QCOMPARE(MessageBox::lastText(), gs_literal[88]);
        const bool stays = answer == 3 || refused || otherCopySaved;
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")), stays);
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_menu")), stays || way != QLatin1String("exit"));
        QCOMPARE(flags(8),
            answer == 1 && !refused && !otherCopySaved ? QStringLiteral("0.0|typed.odt|")
                : otherCopySaved                       ? QStringLiteral("0.0|theirs.odt|")
                                                       : QStringLiteral("0.0|<null>|"));
        if (stays)
            QCOMPARE(control<QLineEdit>(window, "sle_4")->text(), QStringLiteral("typed.odt"));
    }

    void flagsChangedByAnotherCopyAreNotOverwritten()
    {
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        QVERIFY(
            m_fixture.execute(QStringLiteral("UPDATE t_indicadors SET adjunt = 'theirs.odt' WHERE k_indicador = 8;")));
        typeInto(window, "sle_4", QStringLiteral("mine.odt"));
        MessageBox::setNextAnswer(1);
        click(window, "pb_tornar");
        QCOMPARE(MessageBox::lastText(), gs_literal[88]);
        QCOMPARE(detail(), window.data());
        QCOMPARE(flags(8), QStringLiteral("0.0|theirs.odt|"));
    }

    void sectionButtonStoresTheFlagsButNotTheNotes()
    {
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        gi_vector = 3;
        click(window, "cbx_3");
        typeInto(window, "sle_4", QStringLiteral("a.odt"));
        gs_notes = QStringLiteral("only in transit");
        // The notes are not stored this way, so the button asks about them; "discard" leaves.
        MessageBox::resetRecorded();
        MessageBox::setNextAnswer(2);
        click(window, "pb_4");
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(flags(8), QStringLiteral("1.0|a.odt|"));
        QCOMPARE(testsupport::shownWindows(), (QStringList{QStringLiteral("w_menu"), QStringLiteral("w_vector")}));
        QCOMPARE(gi_vector, 1);
    }

    void cancelStoresNothing()
    {
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        click(window, "cbx_3");
        typeInto(window, "sle_4", QStringLiteral("a.odt"));
        click(window, "pb_11");
        QCOMPARE(flags(8), QStringLiteral("0.0|<null>|"));
        QCOMPARE(testsupport::shownWindows(), QStringList{QStringLiteral("w_menu")});
    }

    void gridRowOpensThatValueAfterStoringTheFlags()
    {
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        typeInto(window, "sle_4", QStringLiteral("b.odt"));
        QString shown;
        QVERIFY(withDialog(
            QStringLiteral("w_valors_ind"), [&] { clickGrid(window, 3); },
            [&](QWidget* dialog) {
                // The flags are stored before the dialog shows.
                QCOMPARE(flags(8), QStringLiteral("0.0|b.odt|"));
                shown = control<QLineEdit>(dialog, "em_1")->text() + QLatin1Char('|')
                    + control<QLineEdit>(dialog, "sle_2")->text();
                click(dialog, "pb_2");
            }));
        QCOMPARE(shown, QStringLiteral("01/03/2022|3"));
        QCOMPARE(gi_row_valors, 3);
        QCOMPARE(detail(), window.data());

        // After a cancelled dialog the new-value button opens a new value (not the row before).
        QVERIFY(withDialog(
            QStringLiteral("w_valors_ind"), [&] { click(window, "pb_8"); },
            [&](QWidget* dialog) {
                QCOMPARE(gi_row_valors, 0);
                QCOMPARE(control<QLineEdit>(dialog, "sle_2")->text(), QString());
            }));

        // A click on the captions opens a new value too.
        QVERIFY(withDialog(
            QStringLiteral("w_valors_ind"), [&] { clickGrid(window, 0); },
            [&](QWidget*) { QCOMPARE(gi_row_valors, 0); }));
    }

    void savedValueShowsInTheReopenedDetail()
    {
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        QVERIFY(withDialog(
            QStringLiteral("w_valors_ind"), [&] { click(window, "pb_8"); },
            [&](QWidget* dialog) {
                typeDate(dialog, QStringLiteral("15062021"));
                typeInto(dialog, "sle_2", QStringLiteral("2,5"));
                typeInto(dialog, "sle_3", QStringLiteral("1000000"));
                click(dialog, "pb_1");
            }));
        // The key is one above the largest, above 16 bits.
        QCOMPARE(values(8),
            QStringLiteral("40000|2022-03-01 00:00:00|3.0|30.0|300.0\n"
                           "40001|2020-03-01 00:00:00|1.0|10.0|100.0\n"
                           "40002|2021-03-01 00:00:00|2.0|20.0|200.0\n"
                           "40003|2021-06-15 00:00:00|2.5|1000000.0|"));
        QPointer<QWidget> reopened = detail();
        QVERIFY(reopened);
        QVERIFY(reopened != window);
        QCOMPARE(gi_row_valors, 0);
        const QStringList grid = IndicatorFixture::gridContent(*control<DataWindowControl>(reopened, "dw_1"));
        QCOMPARE(grid.mid(1),
            (QStringList{QStringLiteral("01/03/2020|1|10|100"), QStringLiteral("01/03/2021|2|20|200"),
                QStringLiteral("15/06/2021|2,5|1000000|"), QStringLiteral("01/03/2022|3|30|300")}));

        // Deleting the third row takes it off the grid again.
        QVERIFY(withDialog(
            QStringLiteral("w_valors_ind"), [&] { clickGrid(reopened, 3); },
            [&](QWidget* dialog) {
                QCOMPARE(control<QLineEdit>(dialog, "sle_2")->text(), QStringLiteral("2,5"));
                click(dialog, "pb_3");
            }));
        QCOMPARE(query(QStringLiteral("SELECT count(*) FROM t_valors_indicadors WHERE id_valors = 40003")),
            QStringLiteral("0"));
        QCOMPARE(IndicatorFixture::gridContent(*control<DataWindowControl>(detail(), "dw_1")).size(), 4);
    }

    void missingRecordOffersNoValueCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("sql");
        QTest::newRow("no such key") << 999 << QString();
        QTest::newRow("its commitment is missing")
            << 8 << QStringLiteral("UPDATE t_indicadors SET id_compromis = 999 WHERE k_indicador = 8;");
    }

    void missingRecordOffersNoValueCommands()
    {
        QFETCH(int, key);
        QFETCH(QString, sql);
        QVERIFY(m_fixture.open());
        if (!sql.isEmpty())
            QVERIFY(m_fixture.execute(sql));
        QPointer<QWidget> window = m_fixture.openDetail(key);
        QVERIFY(window);
        QVERIFY(!static_cast<w_detall_indicador*>(window.data())->recordFound());
        auto* newValue = control<PictureButton>(window, "pb_8");
        QVERIFY(newValue->isHidden());
        QVERIFY(!control<DataWindowControl>(window, "dw_1")->isEnabled());
        // Ticking and clearing the mark does not bring the button back.
        click(window, "cbx_3");
        click(window, "cbx_3");
        QVERIFY(newValue->isHidden());
        // A press that bypasses the screen (as assistive technology may) opens no value dialog.
        const bool shown = withDialog(
            QStringLiteral("w_valors_ind"), [&] { newValue->click(); }, [](QWidget*) {});
        QVERIFY(!shown);
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(query(QStringLiteral("SELECT count(*) FROM t_valors_indicadors")), QStringLiteral("0"));
        QCOMPARE(
            testsupport::shownWindows(), (QStringList{QStringLiteral("w_detall_indicador"), QStringLiteral("w_menu")}));
    }

    void markedNotApplicableTheGridOpensNothing()
    {
        QPointer<QWidget> window = openK8WithValues();
        QVERIFY(window);
        click(window, "cbx_3");
        QVERIFY(control<PictureButton>(window, "pb_8")->isHidden());
        const bool shown = withDialog(
            QStringLiteral("w_valors_ind"), [&] { clickGrid(window, 1); }, [](QWidget*) {});
        QVERIFY(!shown);
        QCOMPARE(flags(8), QStringLiteral("0.0|<null>|"));
        QCOMPARE(gi_row_valors, 0);
    }

    void openAttachment_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("told");
        QTest::newRow("empty path does nothing") << QString() << QString() << false;
        QTest::newRow("blanks only count as empty") << QStringLiteral("   ") << QString() << false;
        QTest::newRow("missing file starts nothing") << QStringLiteral("docs/none.odt") << QString() << true;
        QTest::newRow("existing file, relative, blanks around")
            << QStringLiteral("  docs/plan.odt ") << QStringLiteral("docs/plan.odt") << false;
    }

    void openAttachment()
    {
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        QFETCH(bool, told);
        QVERIFY(m_fixture.open());
        QVERIFY(m_fixture.folder().writeFile(QStringLiteral("docs/plan.odt"), "plan"));
        QPointer<QWidget> window = m_fixture.openDetail(8, 1);
        typeInto(window, "sle_4", typed);
        MessageBox::setNextAnswer(1);
        click(window, "pb_9");
        const QStringList expected = opened.isEmpty()
            ? QStringList()
            : QStringList{QFileInfo(m_fixture.folder().path(opened)).absoluteFilePath()};
        QCOMPARE(Shell::recorded(), expected);
        QCOMPARE(MessageBox::shownCount(), told ? 1 : 0);
        if (told)
            QCOMPARE(MessageBox::lastText(), gs_literal[89]);
        QCOMPARE(flags(8), QStringLiteral("0.0|<null>|"));
    }

    void attachmentThatNothingCanOpen_data()
    {
        QTest::addColumn<int>("desktop"); // what the desktop answers: a Shell::Outcome
        QTest::addColumn<int>("literal");
        QTest::newRow("no program for its type") << int(Shell::Outcome::noProgram) << 119;
        QTest::newRow("its program cannot start") << int(Shell::Outcome::startFailed) << 120;
    }

    void attachmentThatNothingCanOpen()
    {
        QFETCH(int, desktop);
        QFETCH(int, literal);
        QVERIFY(m_fixture.open());
        QVERIFY(m_fixture.folder().writeFile(QStringLiteral("docs/plan.odt"), "plan"));
        QPointer<QWidget> window = m_fixture.openDetail(8, 1);
        typeInto(window, "sle_4", QStringLiteral("docs/plan.odt"));
        Shell::setRecordedOutcome(Shell::Outcome(desktop));
        MessageBox::setNextAnswer(1);
        click(window, "pb_9");
        Shell::setRecordedOutcome(Shell::Outcome::opened);
        QCOMPARE(Shell::recorded().size(), 1);
        QCOMPARE(MessageBox::shownCount(), 1);
        // The message, then the file it is about (as typed), and for a failed start the reason.
        QVERIFY2(MessageBox::lastText().startsWith(gs_literal[literal] + QStringLiteral("\ndocs/plan.odt")),
            qPrintable(MessageBox::lastText()));
        QVERIFY(MessageBox::lastText() != gs_literal[89]);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")));
    }

    void chooseAttachment()
    {
        QVERIFY(m_fixture.open());
        QPointer<QWidget> window = m_fixture.openDetail(8, 1);
        const QString chosen = m_fixture.folder().path(QStringLiteral("docs/README"));
        FileDialog::setNextFileName(chosen);
        click(window, "pb_10");
        QCOMPARE(control<QLineEdit>(window, "sle_4")->text(), chosen);

        // Cancelled: the path stays. Too long for the column: refused, the path stays.
        FileDialog::setNextFileName(QString());
        click(window, "pb_10");
        FileDialog::setNextFileName(QStringLiteral("/") + QString(300, QLatin1Char('a')));
        MessageBox::setNextAnswer(1);
        click(window, "pb_10");
        QCOMPARE(MessageBox::lastText(), gs_literal[100]);
        QCOMPARE(control<QLineEdit>(window, "sle_4")->text(), chosen);
        QCOMPARE(flags(8), QStringLiteral("0.0|<null>|"));

        click(window, "pb_tornar");
        QCOMPARE(flags(8), QStringLiteral("0.0|%1|").arg(chosen));
    }

    void notesTravelAsTheDialogAndTheBackButtonLeaveThem_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("answer"); // to the question about the notes; 0: none is asked
        QTest::newRow("saved, then back") << false << QStringLiteral("pb_tornar") << QStringLiteral("typed") << 0;
        QTest::newRow("saved, then cancel") << false << QStringLiteral("pb_11") << QStringLiteral("typed") << 0;
        QTest::newRow("refused, then back stores them")
            << true << QStringLiteral("pb_tornar") << QStringLiteral("typed") << 0;
        QTest::newRow("refused, then a section button asks, and discard does not store them")
            << true << QStringLiteral("pb_2") << QString() << 2;
        QTest::newRow("refused, then a section button asks, and save stores them")
            << true << QStringLiteral("pb_2") << QStringLiteral("typed") << 1;
        QTest::newRow("refused, then cancel does not") << true << QStringLiteral("pb_11") << QString() << 0;
    }

    void notesTravelAsTheDialogAndTheBackButtonLeaveThem()
    {
        QFETCH(bool, refused);
        QFETCH(QString, leave);
        QFETCH(QString, stored);
        QFETCH(int, answer);
        QVERIFY(m_fixture.open());
        QPointer<QWidget> window = m_fixture.openDetail(8, 1);
        if (refused)
            QVERIFY(m_fixture.execute(TempDatabase::refuseUpdatesSql(QStringLiteral("refuse"),
                QStringLiteral("t_indicadors"), QStringLiteral("no notes"), QStringLiteral("NEW.notes = 'typed'"),
                QStringLiteral("UPDATE OF notes"))));
        MessageBox::setNextAnswer(1);
        QVERIFY(withDialog(
            QStringLiteral("w_indicador_notes"), [&] { click(window, "pb_12"); },
            [&](QWidget* dialog) {
                auto* edit = control<MultiLineEdit>(dialog, "mle_1");
                QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
                QTest::keyClicks(edit, QStringLiteral("typed"));
                if (refused)
                    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no notes")));
                click(dialog, "pb_1");
                QCOMPARE(flags(8), refused ? QStringLiteral("0.0|<null>|") : QStringLiteral("0.0|<null>|typed"));
            }));
        QCOMPARE(detail(), window.data());
        QCOMPARE(gs_notes, QStringLiteral("typed"));
        if (refused)
            QVERIFY(m_fixture.execute(
                TempDatabase::dropRefusalSql(QStringLiteral("refuse"), QStringLiteral("t_indicadors"))));
        const int shownBefore = MessageBox::shownCount();
        if (answer != 0)
            MessageBox::setNextAnswer(answer);
        click(window, qPrintable(leave));
        QCOMPARE(MessageBox::shownCount(), shownBefore + (answer != 0 ? 1 : 0));
        QCOMPARE(query(QStringLiteral("SELECT notes FROM t_indicadors WHERE k_indicador = 8")), stored);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_detall_indicador")));
    }
};

VEK_REGISTER_TEST(TestIndicatorCommands)
#include "TestIndicatorCommands.moc"
