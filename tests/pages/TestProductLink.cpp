// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/w_wvekdal.h"

#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/PictureHyperlink.h"
#include "platform/controls/units.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "PageTestSupport.h"
#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QAction>
#include <QPointer>
#include <QTest>

#include <memory>

using pagetest::control;

class TestProductLink : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;

    bool openMenu(int language, int altContrast)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(language);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return false;
        }
        if (!m_fixture->copyShipped(QStringLiteral("LOGOS")))
            return false;
        gi_altcontrast = altContrast;
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        return m_menu != nullptr;
    }

    /** Chooses the menu item as the user does. */
    QWidget* chooseMenuItem()
    {
        auto* item = m_menu->findChild<QAction*>(QStringLiteral("m_vekdalu"));
        if (!item)
            return nullptr;
        item->trigger();
        return WindowRegistry::find(QStringLiteral("w_wvekdal"));
    }

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void init() { testsupport::beginWindowTest(); }

    void cleanup()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
    }

    void looksTheSameInEveryLanguageAndContrast_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("flag");
        QTest::newRow("cat, normal") << 1 << 0;
        QTest::newRow("eng, high contrast") << 5 << 1;
    }

    void looksTheSameInEveryLanguageAndContrast()
    {
        QFETCH(int, language);
        QFETCH(int, flag);
        QVERIFY(openMenu(language, flag));

        auto* window = dynamic_cast<Window*>(chooseMenuItem());
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->parentWidget(), m_menu.data());
        QCOMPARE(window->windowTitle(), QStringLiteral("VEKDalu"));
        QVERIFY(!(window->windowState() & Qt::WindowMaximized));
        QVERIFY(!window->isModal());
        QCOMPARE(window->backColor(), Color::SystemBase + 4);
        auto* link = control<PictureHyperlink>(window, "phl_1");
        QCOMPARE(link->pictureName(), QStringLiteral("LOGOS\\LogotipVEK.gif"));
        QVERIFY(link->hasPicture());
        QCOMPARE(link->geometry(), unitRect(0, 20, 1179, 1036));
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);
    }

    void clickingTheLogoOpensTheProductPage()
    {
        QVERIFY(openMenu(1, 0));
        QWidget* window = chooseMenuItem();
        QVERIFY(window);
        const QUrl address(w_wvekdal::productPageUrl());
        QVERIFY(address.isValid());
        QCOMPARE(address.scheme(), QStringLiteral("https"));
        QVERIFY(address.host().endsWith(QLatin1String("example.org")));

        QTest::mouseClick(control<PictureHyperlink>(window, "phl_1"), Qt::LeftButton);

        QCOMPARE(Shell::recorded(), QStringList{address.toString()});
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_wvekdal")));
    }

    void aSecondChoiceBringsTheOpenWindowForward()
    {
        QVERIFY(openMenu(1, 0));
        QPointer<QWidget> first = chooseMenuItem();
        QVERIFY(first);
        QWidget* second = chooseMenuItem();
        QCOMPARE(second, first.data());
        QCOMPARE(pagetest::instancesOf(QStringLiteral("w_wvekdal")), 1);
    }

    void resizingLeavesTheLogoInPlace()
    {
        QVERIFY(openMenu(1, 0));
        QWidget* window = chooseMenuItem();
        QVERIFY(window);
        auto* link = control<PictureHyperlink>(window, "phl_1");
        const QRect design = link->geometry();

        window->resize(window->width() * 2, window->height() * 2);
        QCoreApplication::processEvents();
        QCOMPARE(link->geometry(), design);
    }
};

VEK_REGISTER_TEST(TestProductLink)
#include "TestProductLink.moc"
