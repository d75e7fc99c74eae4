// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "SettingsWindowTest.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QPointer>
#include <QTest>

namespace {

const QString windowClass = QStringLiteral("w_accessibilitat_2");

struct Seen {
    bool shown = false;
    QString title;
    QString heading;
    QString text;
    bool displayOnly = false;
    long bandFill = -1;
    long bandLine = -1;
    QColor textColour;
    QColor textBackground;
};

} // namespace

class TestCriteriaWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;

    bool openMenu(int altContrast, const QString& setupSql = {})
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
        gi_altcontrast = altContrast;
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        return m_menu != nullptr;
    }

    Seen run()
    {
        Seen seen;
        settingstest::runModal(
            windowClass,
            [&](QWidget* window) {
                auto* text = window->findChild<MultiLineEdit*>(QStringLiteral("mle_1"));
                auto* heading = window->findChild<StaticText*>(QStringLiteral("st_1"));
                auto* band = window->findChild<Rectangle*>(QStringLiteral("r_peu"));
                if (!text || !heading || !band)
                    return;
                seen.shown = true;
                seen.title = window->windowTitle();
                seen.heading = heading->text();
                seen.text = text->text();
                seen.displayOnly = text->isDisplayOnly();
                seen.bandFill = band->fillColor();
                seen.bandLine = band->lineColor();
                seen.textColour = text->palette().color(QPalette::Text);
                seen.textBackground = text->palette().color(QPalette::Base);
                // Typing changes nothing.
                text->setFocus();
                QTest::keyClicks(text, QStringLiteral("typed"));
                if (text->text() != seen.text)
                    seen.displayOnly = false;
            },
            m_menu);
        return seen;
    }

private slots:
    void initTestCase() { vek_dalu_d::create(); }
    void init() { testsupport::beginWindowTest(); }

    void cleanup()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
        resetGlobals();
    }

    void showsTheCriteriaUnderTheirHeading_data()
    {
        QTest::addColumn<int>("altContrast");
        QTest::addColumn<long>("band");

        QTest::newRow("normal palette: blue bands") << 0 << Color::rgb(0, 131, 215);
        QTest::newRow("high contrast: black bands") << 1 << Color::rgb(0, 0, 0);
    }

    void showsTheCriteriaUnderTheirHeading()
    {
        QFETCH(int, altContrast);
        QFETCH(long, band);
        QVERIFY(openMenu(altContrast));

        const Seen seen = run();

        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("L79 accessibility criteria"));
        QCOMPARE(seen.heading, seen.title);
        // The whole long text arrives, line breaks included.
        QVERIFY2(seen.text.startsWith(QStringLiteral("T3 Accessibility criteria")), qPrintable(seen.text));
        QVERIFY(seen.text.contains(QStringLiteral("\n12. The report document uses headings")));
        QVERIFY(seen.text.endsWith(QStringLiteral("End of T3.")));
        QVERIFY(seen.displayOnly);
        QCOMPARE(seen.bandFill, band);
        QCOMPARE(seen.bandLine, band);
        QCOMPARE(seen.textColour, QColor(0, 0, 0));
        QCOMPARE(seen.textBackground, QColor(255, 255, 255));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
    }

    void aChangedTextShowsAtTheNextOpening()
    {
        QVERIFY(openMenu(0));
        QVERIFY(run().text.startsWith(QStringLiteral("T3 ")));

        // Another window's commit or rollback ends the read; then the text is changed elsewhere.
        QCOMPARE(sqlca.rollback(), 0);
        QString error;
        QVERIFY2(m_fixture->database().execute(
                     QStringLiteral("UPDATE t_textes SET textes = 'T3 revised' WHERE id_textes = 'T3_criteris';"),
                     &error, m_fixture->dsn()),
            qPrintable(error));

        QCOMPARE(run().text, QStringLiteral("T3 revised"));
    }

    void aMissingThirdRowLeavesTheTextEmpty()
    {
        QVERIFY(openMenu(0, QStringLiteral("DELETE FROM t_textes WHERE id_textes >= 'T3';")));
        const Seen seen = run();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QString());
        QCOMPARE(seen.heading, QStringLiteral("L79 accessibility criteria"));
    }

    void exitEndsTheProgram()
    {
        QVERIFY(openMenu(0));
        settingstest::runModal(
            windowClass, [](QWidget* window) { QVERIFY(settingstest::click(window, QStringLiteral("pb_sortir"))); },
            m_menu);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(!WindowRegistry::isOpen(windowClass));
    }
};

VEK_REGISTER_TEST(TestCriteriaWindow)
#include "TestCriteriaWindow.moc"
