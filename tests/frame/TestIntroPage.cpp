// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/w_intro_avaluacio.h"

#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"
#include "WindowTestScope.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

const QString page = QStringLiteral("w_intro_avaluacio");

/** A small RTF document with one paragraph of text. */
QByteArray rtf(const QByteArray& text)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text + "\\par}";
}

bool messageBoxShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
            return true;
    }
    return QApplication::activeModalWidget() != nullptr;
}

} // namespace

class TestIntroPage : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;

    bool openMenu(int language = 1, int altContrast = 0)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(language);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return false;
        }
        gi_altcontrast = altContrast;
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        return m_menu && gs_literal[57].startsWith(QLatin1String("L57"));
    }

    bool writeDocument(const QString& folderWord, const QByteArray& text)
    {
        QString error;
        const bool ok
            = m_fixture->writeFile(QStringLiteral("docs/%1/Intro_avaluacio.rtf").arg(folderWord), rtf(text), &error);
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }

    /** Opens the page the way the user does, from the main window's evaluation button. */
    QWidget* openPage()
    {
        QTest::mouseClick(control<PictureButton>(m_menu, "pb_2"), Qt::LeftButton);
        return WindowRegistry::find(page);
    }

    template <typename T> static T* control(QWidget* window, const char* name)
    {
        T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no control %s", name);
        return found;
    }
    static QString text(QWidget* window) { return control<RichTextEdit>(window, "rte_m1")->toPlainText().trimmed(); }

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        for (const char* name : {"w_preguntes", "w_introduccio"}) {
            if (!WindowRegistry::isRegistered(QLatin1String(name)))
                QVERIFY(WindowRegistry::registerStandIn(QLatin1String(name), QLatin1String(name)));
        }
    }

    void init() { testsupport::beginWindowTest(); }

    void cleanup()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
    }

    void showsTheDocumentReadOnly_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::newRow("fixture document") << false;
        QTest::newRow("shipped document") << true;
    }

    void showsTheDocumentReadOnly()
    {
        QFETCH(bool, shipped);
        QVERIFY(openMenu());
        if (shipped)
            QVERIFY(m_fixture->copyShipped(QStringLiteral("docs/cat/Intro_avaluacio.rtf")));
        else
            QVERIFY(writeDocument(QStringLiteral("cat"), "Benvinguda a l'avaluaci\\'f3"));

        QWidget* window = openPage();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->parentWidget(), m_menu.data());
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(window->windowTitle(), gs_literal[4]);
        QCOMPARE(control<StaticText>(window, "st_1")->text(), gs_literal[57]);
        QCOMPARE(control<PictureButton>(window, "pb_tornar")->toolTip(), gs_literal[62]);
        QCOMPARE(control<PictureButton>(window, "pb_sortir")->toolTip(), gs_literal[82]);
        QCOMPARE(control<PictureButton>(window, "pb_help")->toolTip(), gs_literal[76]);
        QVERIFY(!control<PictureButton>(window, "pb_1")->isEnabled());
        QCOMPARE(control<PictureButton>(window, "pb_1")->text(), gs_literal[28]);

        auto* document = control<RichTextEdit>(window, "rte_m1");
        QVERIFY(document->documentLoaded());
        if (shipped)
            QVERIFY(!text(window).isEmpty());
        else
            QCOMPARE(text(window), QStringLiteral("Benvinguda a l'avaluaci\u00f3"));
        QVERIFY(document->isReadOnly());
        QVERIFY(!document->isToolbarVisible());
        QVERIFY(!document->hasPopupMenu());
        QCOMPARE(document->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(document->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(document->frameShape(), QFrame::NoFrame);
        QVERIFY(!(document->focusPolicy() & Qt::TabFocus));

        // Typing changes nothing.
        const QString before = text(window);
        document->setFocus();
        QTest::keyClicks(document, QStringLiteral("xyz"));
        QTest::keyClick(document, Qt::Key_Backspace);
        QCOMPARE(text(window), before);
    }

    void readsTheDocumentAtEachOpening()
    {
        QVERIFY(openMenu());

        QWidget* window = openPage();
        QVERIFY(window);
        QCOMPARE(text(window), QString());
        QVERIFY(control<RichTextEdit>(window, "rte_m1")->isReadOnly());
        QVERIFY(!messageBoxShown());

        QTest::mouseClick(control<PictureButton>(window, "pb_tornar"), Qt::LeftButton);
        QVERIFY(writeDocument(QStringLiteral("cat"), "first text"));
        window = openPage();
        QVERIFY(window);
        QCOMPARE(text(window), QStringLiteral("first text"));

        QTest::mouseClick(control<PictureButton>(window, "pb_tornar"), Qt::LeftButton);
        QVERIFY(writeDocument(QStringLiteral("cat"), "second text"));
        window = openPage();
        QVERIFY(window);
        QCOMPARE(text(window), QStringLiteral("second text"));
    }

    void readsOnlyTheLanguagesOwnFolder_data()
    {
        QTest::addColumn<bool>("ownFile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("eng file present") << true << "English introduction";
        QTest::newRow("only the cat file") << false << "";
    }

    void readsOnlyTheLanguagesOwnFolder()
    {
        QFETCH(bool, ownFile);
        QFETCH(QString, expected);
        QVERIFY(openMenu(5));
        QVERIFY(writeDocument(QStringLiteral("cat"), "Catalan introduction"));
        if (ownFile)
            QVERIFY(writeDocument(QStringLiteral("eng"), "English introduction"));

        QWidget* window = openPage();
        QVERIFY(window);
        QCOMPARE(text(window), expected);
        QVERIFY(!messageBoxShown());
    }

    void highContrast_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("border");
        QTest::addColumn<long>("pageBack");
        QTest::addColumn<long>("documentBack");
        QTest::addColumn<long>("headingText");

        const long lightBlue = Color::rgb(178, 218, 243);
        QTest::newRow("0: normal") << 0 << "IMATGES\\senefa.gif" << lightBlue << lightBlue << Color::Black;
        QTest::newRow("1: high contrast")
            << 1 << "imatges\\senefa-bn.gif" << Color::Black << Color::White << Color::White;
        // The palette turns high contrast for any flag but 0; the page's own swaps need exactly 1.
        QTest::newRow("2: high-contrast palette only")
            << 2 << "IMATGES\\senefa.gif" << Color::Black << Color::Black << Color::White;
    }

    void highContrast()
    {
        QFETCH(int, flag);
        QFETCH(QString, border);
        QFETCH(long, pageBack);
        QFETCH(long, documentBack);
        QFETCH(long, headingText);
        QVERIFY(openMenu(1, flag));
        QVERIFY(m_fixture->copyShipped(QStringLiteral("IMATGES")));
        QVERIFY(writeDocument(QStringLiteral("cat"), "text"));

        auto* window = dynamic_cast<Window*>(openPage());
        QVERIFY(window);
        for (const char* name : {"p_cenefa1", "p_cenefa2"}) {
            auto* strip = control<Picture>(window, name);
            QCOMPARE(strip->pictureName(), border);
            QVERIFY2(strip->hasPicture(), name);
            QCOMPARE(strip->size(), strip->picture().deviceIndependentSize().toSize());
        }
        QCOMPARE(window->backColor(), pageBack);
        auto* heading = control<StaticText>(window, "st_1");
        QCOMPARE(heading->backColor(), pageBack);
        QCOMPARE(heading->textColor(), headingText);
        auto* document = control<RichTextEdit>(window, "rte_m1");
        QCOMPARE(document->viewport()->palette().color(QPalette::Base), Color::toQColor(documentBack));
    }

    void buttonsRunTheFrameThenCloseThePage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens"); // empty: nothing opens
        QTest::addColumn<bool>("pageStays");
        QTest::addColumn<int>("vector");
        QTest::newRow("pb_1 disabled: nothing") << "pb_1"
                                                << "" << true << 3;
        QTest::newRow("pb_2: items") << "pb_2"
                                     << "w_items" << false << 3;
        QTest::newRow("pb_3: questionnaire, vector 1") << "pb_3"
                                                       << "w_preguntes" << false << 1;
        QTest::newRow("pb_4: commitments, vector 1") << "pb_4"
                                                     << "w_vector" << false << 1;
        QTest::newRow("pb_5: reports") << "pb_5"
                                       << "w_informe" << false << 3;
        QTest::newRow("pb_6: information pages") << "pb_6"
                                                 << "w_introduccio" << false << 3;
        QTest::newRow("back: the bare main window") << "pb_tornar"
                                                    << "" << false << 3;
        QTest::newRow("help: the page stays") << "pb_help"
                                              << "" << true << 3;
    }

    void buttonsRunTheFrameThenCloseThePage()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(bool, pageStays);
        QFETCH(int, vector);
        QVERIFY(openMenu());
        QWidget* window = openPage();
        QVERIFY(window);
        gi_vector = 3;

        QTest::mouseClick(control<PictureButton>(window, qPrintable(button)), Qt::LeftButton);

        QStringList expected{QStringLiteral("w_menu")};
        if (!opens.isEmpty()) {
            expected << opens;
            QCOMPARE(WindowRegistry::find(opens)->parentWidget(), m_menu.data());
        }
        if (pageStays)
            expected << page;
        expected.sort();
        QCOMPARE(testsupport::shownWindows(), expected);
        QCOMPARE(WindowRegistry::isOpen(page), pageStays);
        QCOMPARE(gi_vector, vector);
        const QStringList help{m_fixture->path(QStringLiteral("HELP/cat/ajuda.chm"))};
        QCOMPARE(Help::recorded(), button == QLatin1String("pb_help") ? help : QStringList());
    }

    void exitEndsTheProgram()
    {
        QVERIFY(openMenu());
        QPointer<QWidget> window = openPage();
        QVERIFY(window);

        QTest::mouseClick(control<PictureButton>(window, "pb_sortir"), Qt::LeftButton);

        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(!WindowRegistry::isOpen(page));
        QVERIFY(testsupport::shownWindows().isEmpty());
        QTRY_VERIFY(m_menu.isNull() && window.isNull());
    }
};

VEK_REGISTER_TEST(TestIntroPage)
#include "TestIntroPage.moc"
