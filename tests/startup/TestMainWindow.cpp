// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/w_menu.h"

#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/StaticText.h"
#include "platform/desktop/Help.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"
#include "WindowWatch.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

/** The literal texts of the fixture's database, read straight from it (index 1 first). */
QStringList fixtureLiterals(ProgramFolderFixture& fixture)
{
    const QString out
        = fixture.database().query(QStringLiteral("SELECT l_cat FROM t_literals ORDER BY id_literal;"), fixture.dsn());
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct OpenedWindow {
    bool shown = false;
    bool modal = false;
    QWidget* parent = nullptr;
    QString title;
};

/** Notes what the window of `className` looks like once it shows, then closes it. */
std::shared_ptr<OpenedWindow> watch(const QString& className)
{
    auto seen = std::make_shared<OpenedWindow>();
    closeWhenShown(className, [seen](QWidget* window) {
        seen->shown = true;
        seen->modal = window->isModal();
        seen->parent = window->parentWidget();
        seen->title = window->windowTitle();
    });
    return seen;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QStringList m_literals;
    QPointer<QWidget> m_menu;

    QString literal(int k) const { return k <= m_literals.size() ? m_literals.at(k - 1) : QString(); }

    /** Opens w_menu on the fixture (English edition) with the high-contrast flag given. */
    bool openMenu(int altContrast)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(5);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return false;
        }
        m_literals = fixtureLiterals(*m_fixture);
        gi_altcontrast = altContrast;
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        return m_menu && m_literals.size() >= 97;
    }

    template <typename T> T* control(const char* name) const
    {
        T* found = m_menu ? m_menu->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no control %s", name);
        return found;
    }
    QAction* menuItem(const char* name) const { return control<QAction>(name); }

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        if (!WindowRegistry::isRegistered(QStringLiteral("w_intro_avaluacio")))
            QVERIFY(WindowRegistry::registerStandIn(QStringLiteral("w_intro_avaluacio"), QStringLiteral("intro")));
    }

    void init() { testsupport::beginWindowTest(); }

    void cleanup()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
    }

    void opensMaximisedWithTheTextsOfItsLanguage()
    {
        QVERIFY(openMenu(0));

        QVERIFY(m_menu->windowState() & Qt::WindowMaximized);
        QVERIFY(m_menu->isVisible());
        QVERIFY(!m_menu->parentWidget());
        QCOMPARE(m_menu->windowTitle(), literal(1));
        QCOMPARE(control<StaticText>("st_titulo")->text(), literal(1));
        QCOMPARE(control<StaticText>("st_subtitulo")->text(), literal(94));
        QCOMPARE(control<PictureButton>("pb_1")->text(), literal(3));
        QCOMPARE(control<PictureButton>("pb_2")->text(), literal(2));
        QCOMPARE(control<PictureButton>("pb_sortir")->toolTip(), literal(82));
        QCOMPARE(control<PictureButton>("pb_help")->toolTip(), literal(76));

        // The menu bar shows five entries; the test item stays hidden.
        QStringList bar;
        for (QAction* entry : control<QMenuBar>("m_menu")->actions()) {
            if (entry->isVisible())
                bar << entry->text();
        }
        QCOMPARE(bar, (QStringList{literal(91), literal(75), literal(76), literal(78), QStringLiteral("VEKDalu")}));
        QVERIFY(!menuItem("m_probes")->isVisible());
        QCOMPARE(menuItem("m_probes")->text(), QStringLiteral("probes"));

        QCOMPARE(menuItem("m_idiomasel")->text(), literal(91));
        QCOMPARE(menuItem("m_altcontrast")->text(), literal(77));
        QCOMPARE(menuItem("m_criteris")->text(), literal(79));
        QCOMPARE(menuItem("m_textajuda")->text(), literal(76));
        QCOMPARE(menuItem("m_textabout")->text(), literal(78));
        QVERIFY(menuItem("m_textajuda")->shortcut().isEmpty()); // no key name beside the item

        // The About menu shows only the about item; the brand item after it stays hidden and
        // choosing it opens nothing.
        auto* about = m_menu->findChild<QMenu*>(QStringLiteral("m_about"));
        QVERIFY(about);
        QList<QAction*> aboutItems = about->actions();
        QCOMPARE(aboutItems.size(), 2);
        QCOMPARE(aboutItems.at(0), menuItem("m_textabout"));
        QCOMPARE(aboutItems.at(1), menuItem("m_zelorin"));
        QCOMPARE(menuItem("m_zelorin")->text(), QStringLiteral("Zelorin"));
        QVERIFY(!menuItem("m_zelorin")->isVisible());
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
        menuItem("m_zelorin")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_zelorin")));
    }

    void highContrastFlag_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("bandsHidden");
        QTest::addColumn<long>("titleText");
        QTest::addColumn<long>("titleBack");
        QTest::addColumn<long>("windowBack");
        QTest::addColumn<long>("frameFill");

        const long blue = Color::rgb(0, 131, 215);
        const long black = Color::rgb(0, 0, 0);
        const long white = Color::rgb(255, 255, 255);
        QTest::newRow("0: normal") << 0 << false << false << blue << white << w_menu::designBackColor << blue;
        QTest::newRow("1: high contrast") << 1 << true << true << white << black << black << black;
        // The palette tests the flag against 0, the window against 1.
        QTest::newRow("2: high-contrast colours, normal layout")
            << 2 << false << false << black << white << w_menu::designBackColor << black;
    }

    void highContrastFlag()
    {
        QFETCH(int, flag);
        QFETCH(bool, marked);
        QFETCH(bool, bandsHidden);
        QFETCH(long, titleText);
        QFETCH(long, titleBack);
        QFETCH(long, windowBack);
        QFETCH(long, frameFill);

        QVERIFY(openMenu(flag));

        QVERIFY(menuItem("m_altcontrast")->isCheckable());
        QCOMPARE(menuItem("m_altcontrast")->isChecked(), marked);
        for (const char* band : {"p_fons", "p_fonsp", "p_4"})
            QVERIFY2(control<Picture>(band)->isHidden() == bandsHidden, band);
        QVERIFY(!control<Picture>("p_5")->isHidden());
        for (const char* text : {"st_titulo", "st_subtitulo"}) {
            QCOMPARE(control<StaticText>(text)->textColor(), titleText);
            QCOMPARE(control<StaticText>(text)->backColor(), titleBack);
        }
        QCOMPARE(static_cast<Window*>(m_menu.data())->backColor(), windowBack);
        QCOMPARE(control<Rectangle>("r_boto1")->fillColor(), frameFill);
        QCOMPARE(control<Rectangle>("r_boto2")->fillColor(), frameFill);
    }

    void choosingTheHighContrastItemKeepsItsMark_data()
    {
        QTest::addColumn<int>("flag");
        QTest::newRow("marked") << 1;
        QTest::newRow("not marked") << 0;
    }

    void choosingTheHighContrastItemKeepsItsMark()
    {
        QFETCH(int, flag);
        QVERIFY(openMenu(flag));
        const auto seen = watch(QStringLiteral("w_accessibilitat_1"));

        menuItem("m_altcontrast")->trigger();

        QVERIFY(seen->shown);
        QCOMPARE(menuItem("m_altcontrast")->isChecked(), flag == 1);
    }

    void buttonsOpenTheirPagesOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("pb_1: introduction page") << QStringLiteral("pb_1") << QStringLiteral("w_introduccio");
        QTest::newRow("pb_2: evaluation introduction") << QStringLiteral("pb_2") << QStringLiteral("w_intro_avaluacio");
    }

    void buttonsOpenTheirPagesOverTheMainWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        QVERIFY(openMenu(0));

        QTest::mouseClick(control<PictureButton>(qPrintable(button)), Qt::LeftButton);

        QWidget* opened = WindowRegistry::find(page);
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->parentWidget(), m_menu.data());
        QVERIFY(!opened->isModal());
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
        if (page == QLatin1String("w_introduccio")) {
            QCOMPARE(opened->windowTitle(), literal(4));
            QVERIFY(opened->windowState() & Qt::WindowMaximized);
        }

        // Closing the page uncovers the main window again.
        WindowRegistry::close(opened);
        QVERIFY(m_menu->isVisible());
    }

    void theLogoOpensTheAboutWindow()
    {
        QVERIFY(openMenu(0));
        const auto seen = watch(QStringLiteral("w_about"));

        QTest::mouseClick(control<Picture>("p_logo_menu"), Qt::LeftButton);

        QVERIFY(seen->shown);
        QVERIFY(seen->modal);
        QCOMPARE(seen->parent, m_menu.data());
        QCOMPARE(seen->title, literal(78));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_about")));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
    }

    void helpButtonAndF1ShowTheLanguageHelp()
    {
        QVERIFY(openMenu(0));
        const QString help = m_fixture->path(QStringLiteral("HELP/eng/ajuda.chm"));

        QTest::mouseClick(control<PictureButton>("pb_help"), Qt::LeftButton);
        QCOMPARE(Help::recorded(), QStringList{help});

        m_menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_menu));
        QTest::keyClick(m_menu, Qt::Key_F1);
        QCOMPARE(Help::recorded(), (QStringList{help, help}));

        menuItem("m_textajuda")->trigger();
        QCOMPARE(Help::recorded().size(), 3);
        QCOMPARE(Help::recorded().last(), help);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
    }

    void menuItemsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("parentIsMenu");
        QTest::addColumn<int>("titleLiteral"); // 0: the fixed title "VEKDalu" / "Untitled"
        QTest::addColumn<QString>("fixedTitle");

        QTest::newRow("language") << QStringLiteral("m_idiomasel") << QStringLiteral("w_idioma1") << false << true << 91
                                  << QString();
        QTest::newRow("high contrast") << QStringLiteral("m_altcontrast") << QStringLiteral("w_accessibilitat_1")
                                       << true << true << 75 << QString();
        QTest::newRow("criteria") << QStringLiteral("m_criteris") << QStringLiteral("w_accessibilitat_2") << true
                                  << true << 79 << QString();
        QTest::newRow("about") << QStringLiteral("m_textabout") << QStringLiteral("w_about") << true << true << 78
                               << QString();
        QTest::newRow("product link") << QStringLiteral("m_vekdalu") << QStringLiteral("w_wvekdal") << false << true
                                      << 0 << QStringLiteral("VEKDalu");
        QTest::newRow("hidden test item") << QStringLiteral("m_probes") << QStringLiteral("w_probes4") << false << false
                                          << 0 << QStringLiteral("Untitled");
    }

    void menuItemsOpenTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(bool, modal);
        QFETCH(bool, parentIsMenu);
        QFETCH(int, titleLiteral);
        QFETCH(QString, fixedTitle);
        QVERIFY(openMenu(0));
        const QString title = titleLiteral ? literal(titleLiteral) : fixedTitle;

        if (modal) {
            const auto seen = watch(window);
            menuItem(qPrintable(item))->trigger();
            QVERIFY(seen->shown);
            QVERIFY(seen->modal);
            QCOMPARE(seen->parent, m_menu.data());
            QCOMPARE(seen->title, title);
            QVERIFY(!WindowRegistry::isOpen(window));
        } else {
            menuItem(qPrintable(item))->trigger();
            QWidget* opened = WindowRegistry::find(window);
            QVERIFY(opened && opened->isVisible());
            QVERIFY(!opened->isModal());
            QCOMPARE(opened->parentWidget(), parentIsMenu ? m_menu.data() : nullptr);
            QCOMPARE(opened->windowTitle(), title);
            // Choosing the item again brings the same window to the front.
            menuItem(qPrintable(item))->trigger();
            QCOMPARE(WindowRegistry::find(window), opened);
        }
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
    }

    void exitEndsTheProgramWithEveryWindow()
    {
        QVERIFY(openMenu(0));
        QTest::mouseClick(control<PictureButton>("pb_1"), Qt::LeftButton);
        menuItem("m_probes")->trigger();
        QPointer<QWidget> page = WindowRegistry::find(QStringLiteral("w_introduccio"));
        QPointer<QWidget> loose = WindowRegistry::find(QStringLiteral("w_probes4"));
        QVERIFY(page && loose);

        QTest::mouseClick(control<PictureButton>("pb_sortir"), Qt::LeftButton);

        for (const char* name : {"w_menu", "w_introduccio", "w_probes4"})
            QVERIFY2(!WindowRegistry::isOpen(QLatin1String(name)), name);
        QVERIFY(!m_menu->isVisible());
        QVERIFY(!loose->isVisible());
        QTRY_VERIFY(m_menu.isNull() && page.isNull() && loose.isNull());
    }
};

VEK_REGISTER_TEST(TestMainWindow)
#include "TestMainWindow.moc"
