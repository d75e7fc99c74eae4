// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Restart.h"
#include "settings/w_accessibilitat_1.h"

#include "common/globals.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/RadioButton.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "SettingsWindowTest.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

using settingstest::click;

namespace {

const QString windowClass = QStringLiteral("w_accessibilitat_1");

struct Seen {
    bool shown = false;
    bool checkedAtOpen = false;
    bool explanationVisible = false;
    QString explanation;
    QString title;
    QString caption;
    bool closedByConfirm = false;
    bool checkedAfterConfirm = false;
};

} // namespace

class TestHighContrastWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;

    /** The fixture in English; `setupSql` runs on its database before anything reads it. */
    bool openMenu(const QString& setupSql = {})
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(5);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return false;
        }
        QString error;
        if (!setupSql.isEmpty() && !m_fixture->database().execute(setupSql, &error, m_fixture->dsn())) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        return m_menu != nullptr;
    }

    QString storedFlag() const
    {
        return m_fixture->database()
            .query(QStringLiteral("SELECT valor FROM t_parametres WHERE id_parametres = 20;"), m_fixture->dsn())
            .trimmed();
    }

    /** Opens the window, clicks the option `clicks` times, confirms when asked, and records what it saw. */
    Seen run(int clicks, bool confirm, const std::function<void()>& beforeConfirm = {})
    {
        Seen seen;
        settingstest::runModal(
            windowClass,
            [&](QWidget* window) {
                auto* option = window->findChild<RadioButton*>(QStringLiteral("rb_1"));
                auto* explanation = window->findChild<MultiLineEdit*>(QStringLiteral("mle_1"));
                if (!option || !explanation)
                    return;
                seen.shown = true;
                seen.title = window->windowTitle();
                seen.caption = option->text();
                seen.checkedAtOpen = option->isChecked();
                for (int i = 0; i < clicks; ++i)
                    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
                seen.explanationVisible = explanation->isVisible();
                seen.explanation = explanation->text();
                if (confirm) {
                    if (beforeConfirm)
                        beforeConfirm();
                    click(window, QStringLiteral("pb_tornar"));
                    seen.closedByConfirm = !WindowRegistry::isOpen(windowClass);
                    seen.checkedAfterConfirm = option->isChecked();
                }
            },
            m_menu);
        return seen;
    }

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void init()
    {
        testsupport::beginWindowTest();
        Restart::setRecording(true);
        Restart::clearRecorded();
    }

    void cleanup()
    {
        testsupport::endWindowTest();
        Restart::setRecording(false);
        Restart::clearRecorded();
        m_fixture.reset();
        resetGlobals();
    }

    void flagOfReadsOnlyDecimalIntegers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flag");

        QTest::newRow("one") << QStringLiteral("1") << 1;
        QTest::newRow("padded") << QStringLiteral(" 1 ") << 1;
        QTest::newRow("other number") << QStringLiteral("2") << 2;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("not a number") << QStringLiteral("yes") << 0;
        QTest::newRow("number with text") << QStringLiteral("1a") << 0;
    }

    void flagOfReadsOnlyDecimalIntegers()
    {
        QFETCH(QString, text);
        QFETCH(int, flag);
        QCOMPARE(w_accessibilitat_1::flagOf(text), flag);
    }

    void confirmSavesTheFlagAndRestartsOnlyWhenItChanged_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("restart");

        QTest::newRow("0, untouched") << QStringLiteral("0") << 0 << QStringLiteral("0") << false;
        QTest::newRow("0, switched on") << QStringLiteral("0") << 1 << QStringLiteral("1") << true;
        QTest::newRow("0, clicked twice") << QStringLiteral("0") << 2 << QStringLiteral("0") << false;
        QTest::newRow("1, untouched") << QStringLiteral("1") << 0 << QStringLiteral("1") << false;
        QTest::newRow("1, switched off") << QStringLiteral("1") << 1 << QStringLiteral("0") << true;
        QTest::newRow("2, untouched: written as 0") << QStringLiteral("2") << 0 << QStringLiteral("0") << true;
        QTest::newRow("2, switched on") << QStringLiteral("2") << 1 << QStringLiteral("1") << true;
    }

    void confirmSavesTheFlagAndRestartsOnlyWhenItChanged()
    {
        QFETCH(QString, stored);
        QFETCH(int, clicks);
        QFETCH(QString, written);
        QFETCH(bool, restart);
        QVERIFY(openMenu(QStringLiteral("UPDATE t_parametres SET valor = '%1' WHERE id_parametres = 20;").arg(stored)));

        const Seen seen = run(clicks, true);

        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("L75 accessibility"));
        QCOMPARE(seen.caption, QStringLiteral("L77 high contrast"));
        QCOMPARE(seen.checkedAtOpen, stored == QLatin1String("1"));
        QCOMPARE(seen.explanationVisible, clicks > 0);
        QVERIFY(seen.explanation.startsWith(QStringLiteral("T2 ")));
        QVERIFY(seen.closedByConfirm);
        QCOMPARE(MessageBox::shownCount(), 0);
        // Read through a connection of its own: the flag was committed.
        QCOMPARE(storedFlag(), written);
        QCOMPARE(gi_altcontrast, written.toInt());
        QCOMPARE(Restart::recorded().size(), restart ? 1 : 0);
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_menu")), !restart);
    }

    void aRefusedUpdateIsRolledBackToldAndNothingRestarts()
    {
        QVERIFY(openMenu(TempDatabase::refuseUpdatesSql(
            QStringLiteral("refuse_flag"), QStringLiteral("t_parametres"), QStringLiteral("flag refused"))));
        MessageBox::setNextAnswer(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("flag refused")));

        const Seen seen = run(1, true);

        QVERIFY(seen.shown);
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("L86 spare"));
        QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("L87 ")));
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("flag refused")), qPrintable(MessageBox::lastText()));
        // The window stayed with the option as the user set it.
        QVERIFY(!seen.closedByConfirm);
        QVERIFY(seen.checkedAfterConfirm);
        QCOMPARE(storedFlag(), QStringLiteral("0"));
        QCOMPARE(gi_altcontrast, 0);
        QVERIFY(Restart::recorded().isEmpty());
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
    }

    void aFlagRowThatIsGoneIsToldAndNothingIsWritten()
    {
        QVERIFY(openMenu());
        MessageBox::setNextAnswer(1);
        QString error;
        bool deleted = false;

        const Seen seen = run(0, true, [&] {
            // Another window's rollback ends the read; then the row shown is deleted elsewhere, so
            // the row now in second place is another setting.
            deleted = sqlca.rollback() == 0
                && m_fixture->database().execute(
                    QStringLiteral("DELETE FROM t_parametres WHERE id_parametres = 20;"), &error, m_fixture->dsn());
        });

        QVERIFY2(deleted, qPrintable(error));
        QCOMPARE(MessageBox::shownCount(), 1);
        QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("L88 ")));
        QVERIFY(!seen.closedByConfirm);
        QCOMPARE(m_fixture->database()
                     .query(QStringLiteral("SELECT id_parametres, valor FROM t_parametres ORDER BY id_parametres;"),
                         m_fixture->dsn())
                     .trimmed(),
            QStringLiteral("10|1\n30|1"));
        QVERIFY(Restart::recorded().isEmpty());
        QCOMPARE(gi_altcontrast, 0);
    }

    void aFailedRestartIsToldAndTheProgramKeepsRunning()
    {
        QVERIFY(openMenu());
        Restart::setRecording(false); // the fixture holds no executable, so the start fails
        MessageBox::setNextAnswer(1);

        const Seen seen = run(1, true);

        QVERIFY(seen.closedByConfirm);
        QCOMPARE(storedFlag(), QStringLiteral("1"));
        QCOMPARE(MessageBox::shownCount(), 1);
        QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("L90 ")));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
    }

    void theWholeExplanationCanBeRead_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= 5; ++language)
            QTest::newRow(qPrintable(ProgramFolderFixture::folderWordOf(language))) << language;
    }

    /** The shipped explanation, longer than its box in every edition, scrolls to its end. */
    void theWholeExplanationCanBeRead()
    {
        QFETCH(int, language);
        m_fixture = std::make_unique<ProgramFolderFixture>(language, ProgramFolderFixture::Connect::Sqlca,
            QStringLiteral(VEK_SOURCE_DIR "/db/content/%1.sql").arg(ProgramFolderFixture::folderWordOf(language)));
        QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorString()));
        settingstest::loadLiteralsAndPalette();
        int documentHeight = 0;
        int viewportHeight = 0;
        bool scrollBarShown = false;
        int scrollRange = 0;
        settingstest::runModal(windowClass, [&](QWidget* window) {
            auto* option = window->findChild<RadioButton*>(QStringLiteral("rb_1"));
            auto* explanation = window->findChild<MultiLineEdit*>(QStringLiteral("mle_1"));
            if (!option || !explanation)
                return;
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            const auto measure = [&] {
                // A plain-text document measures its blocks in pixels.
                QAbstractTextDocumentLayout* layout = explanation->document()->documentLayout();
                documentHeight = 0;
                for (QTextBlock block = explanation->document()->begin(); block.isValid(); block = block.next())
                    documentHeight += int(layout->blockBoundingRect(block).height());
                viewportHeight = explanation->viewport()->height();
                scrollBarShown = explanation->verticalScrollBar()->isVisible();
                scrollRange = explanation->verticalScrollBar()->maximum();
                return documentHeight > 0 && (documentHeight <= viewportHeight || scrollBarShown);
            };
            // The explanation is laid out, and its scroll bar set, as the events after the click are handled.
            (void)QTest::qWaitFor(measure);
        });
        QVERIFY2(documentHeight > 0, "the explanation did not show");
        if (documentHeight > viewportHeight) {
            QVERIFY2(scrollBarShown,
                qPrintable(QStringLiteral("%1 px of text in %2 px").arg(documentHeight).arg(viewportHeight)));
            QVERIFY(scrollRange > 0);
        }
    }

    void theCloseBoxWritesNothing()
    {
        QVERIFY(openMenu());
        const Seen seen = run(1, false);
        QVERIFY(seen.shown);
        QCOMPARE(storedFlag(), QStringLiteral("0"));
        QVERIFY(Restart::recorded().isEmpty());
        QCOMPARE(gi_altcontrast, 0);
        // Reopened, it shows the stored state.
        QVERIFY(!run(0, false).checkedAtOpen);
    }
};

VEK_REGISTER_TEST(TestHighContrastWindow)
#include "TestHighContrastWindow.moc"
