// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LogoPanel.h"

#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/PictureHyperlink.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "SettingsWindowTest.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QPointer>
#include <QTest>

namespace {

QString tip(QWidget* window, const char* name)
{
    auto* button = window->findChild<PictureButton*>(QLatin1String(name));
    return button ? button->toolTip() : QStringLiteral("<missing>");
}

PictureHyperlink* link(QWidget* window, int n)
{
    return window->findChild<PictureHyperlink*>(QStringLiteral("phl_%1").arg(n));
}

QStringList headings(QWidget* window)
{
    QStringList texts;
    for (int k = 1; k <= 3; ++k) {
        auto* heading = window->findChild<StaticText*>(QStringLiteral("st_ab_%1").arg(k));
        texts << (heading ? heading->text() : QString());
    }
    return texts;
}

const QStringList literalHeadings{QStringLiteral("L95 about text 1"), QStringLiteral("L96 about text 2"),
    QStringLiteral("L97 about text 3 fills the whole column of sixty characters.")};

} // namespace

class TestLogoPanelWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;

    bool openMenu(int altContrast = 0)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(5);
        QString error;
        if (!m_fixture->isValid() || !m_fixture->copyShipped(QStringLiteral("LOGOS"), &error)) {
            qWarning("%s %s", qPrintable(m_fixture->errorString()), qPrintable(error));
            return false;
        }
        gi_altcontrast = altContrast;
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        return m_menu != nullptr;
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

    void aboutShowsItsTextsAndTheProgramFoldersLogos()
    {
        QVERIFY(openMenu(1));
        bool shown = false;
        settingstest::runModal(
            QStringLiteral("w_about"),
            [&](QWidget* window) {
                shown = true;
                QVERIFY(window->isModal());
                QCOMPARE(window->windowTitle(), QStringLiteral("L78 about"));
                QCOMPARE(headings(window), literalHeadings);
                QCOMPARE(tip(window, "pb_tornar"), QStringLiteral("L62 back"));
                QCOMPARE(tip(window, "pb_sortir"), QStringLiteral("L82 exit"));
                QCOMPARE(tip(window, "pb_help"), QStringLiteral("L76 help"));
                // High contrast: black bands; the headings keep their design colours.
                QCOMPARE(window->findChild<Rectangle*>(QStringLiteral("r_cap"))->fillColor(), Color::rgb(0, 0, 0));
                auto* heading = window->findChild<StaticText*>(QStringLiteral("st_ab_1"));
                QCOMPARE(heading->backColor(), Color::White);
                QCOMPARE(heading->textColor(), Color::WindowText);
                for (int n = 1; n <= 13; ++n) {
                    PictureHyperlink* logo = link(window, n);
                    QVERIFY(logo);
                    QCOMPARE(logo->pictureName(),
                        gs_dir + QStringLiteral("LOGOS\\logo_ab_%1.gif").arg(n, 2, 10, QLatin1Char('0')));
                    QVERIFY2(logo->hasPicture(), qPrintable(logo->pictureName()));
                    QCOMPARE(logo->focusPolicy(), Qt::NoFocus);
                }
            },
            m_menu);
        QVERIFY(shown);
    }

    void aboutLinksOpenTheirAddresses_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("hasAddress");
        for (int n = 1; n <= 13; ++n)
            QTest::addRow("phl_%d", n) << n << (n != 10 && n != 11);
    }

    void aboutLinksOpenTheirAddresses()
    {
        QFETCH(int, n);
        QFETCH(bool, hasAddress);
        QVERIFY(openMenu());
        QStringList opened;
        bool stillOpen = false;
        settingstest::runModal(
            QStringLiteral("w_about"),
            [&](QWidget* window) {
                PictureHyperlink* logo = link(window, n);
                QVERIFY(logo);
                QTest::mouseClick(logo, Qt::LeftButton, {}, logo->rect().center());
                opened = Shell::recorded();
                stillOpen = WindowRegistry::isOpen(QStringLiteral("w_about"));
            },
            m_menu);
        QVERIFY(stillOpen);
        if (!hasAddress) {
            QVERIFY(opened.isEmpty());
            return;
        }
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened.first().startsWith(QStringLiteral("https://example.org/")), qPrintable(opened.first()));
        QCOMPARE(opened.first(), LogoPanel::aboutUrl(n));
    }

    void aboutButtonsCloseExitAndHelp()
    {
        QVERIFY(openMenu());
        settingstest::runModal(
            QStringLiteral("w_about"),
            [](QWidget* window) {
                QVERIFY(settingstest::click(window, QStringLiteral("pb_help")));
                QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_about")));
                QVERIFY(settingstest::click(window, QStringLiteral("pb_tornar")));
                QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_about")));
            },
            m_menu);
        QCOMPARE(Help::recorded().size(), 1);
        QVERIFY2(Help::recorded().first().endsWith(QStringLiteral("HELP/eng/ajuda.chm"), Qt::CaseInsensitive),
            qPrintable(Help::recorded().first()));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));

        settingstest::runModal(
            QStringLiteral("w_about"),
            [](QWidget* window) { QVERIFY(settingstest::click(window, QStringLiteral("pb_sortir"))); }, m_menu);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
    }

    void theBrandWindowCarriesOnlyTheMakersLink()
    {
        QVERIFY(openMenu());
        bool shown = false;
        bool closedByBack = false;
        settingstest::runModal(
            QStringLiteral("w_zelorin"),
            [&](QWidget* window) {
                shown = true;
                QCOMPARE(window->windowTitle(), QStringLiteral("L78 about"));
                QCOMPARE(headings(window), literalHeadings);
                QCOMPARE(tip(window, "pb_help"), QStringLiteral("L76 help"));
                QCOMPARE(tip(window, "pb_sortir"), QString());
                QCOMPARE(tip(window, "pb_1"), QString());
                QVERIFY(!window->findChild<QWidget*>(QStringLiteral("pb_tornar")));
                QCOMPARE(window->findChild<Rectangle*>(QStringLiteral("r_peu"))->fillColor(), Color::rgb(0, 131, 215));
                for (int n = 1; n <= 13; ++n) {
                    PictureHyperlink* logo = link(window, n);
                    QVERIFY(logo);
                    QCOMPARE(logo->url(), n == 13 ? QStringLiteral("example.org") : QString());
                    // Left relative to the working directory, which is the program folder here.
                    QCOMPARE(
                        logo->pictureName(), QStringLiteral("LOGOS\\logo_ab_%1.gif").arg(n, 2, 10, QLatin1Char('0')));
                    QVERIFY(logo->hasPicture());
                }
                QVERIFY(settingstest::click(window, QStringLiteral("pb_1")));
                closedByBack = !WindowRegistry::isOpen(QStringLiteral("w_zelorin"));
            },
            m_menu);
        QVERIFY(shown);
        QVERIFY(closedByBack);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
    }
};

VEK_REGISTER_TEST(TestLogoPanelWindows)
#include "TestLogoPanelWindows.moc"
