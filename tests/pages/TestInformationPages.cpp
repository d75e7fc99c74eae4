// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/desktop/Help.h"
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
using pagetest::messageBoxShown;
using testsupport::shownWindows;

namespace {

struct PageDesign {
    const char* className;
    const char* file;
    int titleLiteral;
    int headingLiteral;
    const char* ownButton;
};

// The five pages, in the order of the section buttons pb_1 .. pb_5 that open them.
const PageDesign pages[] = {
    {"w_introduccio", "introduccio.rtf", 4, 4, "pb_1"},
    {"w_quees", "quees.rtf", 5, 5, "pb_2"},
    {"w_termes", "termes.rtf", 6, 6, "pb_3"},
    {"w_metodologia", "metodologia.rtf", 7, 7, "pb_4"},
    {"w_mesura", "mesura.rtf", 8, 56, "pb_5"},
};

const char* const sectionButtons[] = {"pb_1", "pb_2", "pb_3", "pb_4", "pb_5", "pb_6"};

QByteArray rtf(const QByteArray& text)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text + "\\par}";
}

/** The fixture text of a page's document in a language folder. */
QString documentText(const QString& className, const QString& folderWord)
{
    return className + QLatin1Char(' ') + folderWord;
}

QString text(QWidget* window)
{
    return control<RichTextEdit>(window, "rte_m1")->toPlainText().trimmed();
}

/** The enabled, shown controls that Tab reaches, in the window's focus chain from `first`. */
QStringList tabStops(QWidget* window, const QString& first)
{
    QStringList names;
    QWidget* widget = window->nextInFocusChain();
    while (widget && widget != window) {
        const QString name = widget->objectName();
        const bool control = name.startsWith(QLatin1String("pb_")) || name.startsWith(QLatin1String("rte_"));
        if (control && widget->isEnabled() && widget->isVisibleTo(window) && (widget->focusPolicy() & Qt::TabFocus))
            names << name;
        widget = widget->nextInFocusChain();
    }
    const qsizetype start = names.indexOf(first);
    if (start > 0)
        names = names.mid(start) + names.mid(0, start);
    return names;
}

} // namespace

class TestInformationPages : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;

    /** A program folder in `language`, the main window open on it, every page's document written. */
    bool openMenu(int language = 1, int altContrast = 0)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(language);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return false;
        }
        for (const PageDesign& page : pages) {
            for (const QString& word : {QStringLiteral("cat"), QStringLiteral("eng")}) {
                const QString path = QStringLiteral("docs/%1/%2").arg(word, QLatin1String(page.file));
                if (!m_fixture->writeFile(path, rtf(documentText(QLatin1String(page.className), word).toLatin1())))
                    return false;
            }
        }
        gi_altcontrast = altContrast;
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        return m_menu && gs_literal[56].startsWith(QLatin1String("L56"));
    }

    /** Opens a page with the main window as parent, as the section buttons do. */
    QWidget* openPage(const QString& className) { return WindowRegistry::open(className, m_menu); }

private slots:
    void initTestCase() { vek_dalu_d::create(); }

    void init() { testsupport::beginWindowTest(); }

    void cleanup()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
    }

    void opensFromTheMainWindowsFirstButton()
    {
        QVERIFY(openMenu());
        QTest::mouseClick(control<PictureButton>(m_menu, "pb_1"), Qt::LeftButton);

        QWidget* window = WindowRegistry::find(QStringLiteral("w_introduccio"));
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->parentWidget(), m_menu.data());
        QCOMPARE(text(window), documentText(QStringLiteral("w_introduccio"), QStringLiteral("cat")));
    }

    void eachPageShowsItsDocumentAndTexts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("shipped");
        for (int i = 0; i < 5; ++i) {
            const QByteArray name(pages[i].className);
            QTest::newRow(name + ", cat") << i << 1 << false;
            QTest::newRow(name + ", eng") << i << 5 << false;
            QTest::newRow(name + ", shipped gal document") << i << 4 << true;
        }
    }

    void eachPageShowsItsDocumentAndTexts()
    {
        QFETCH(int, page);
        QFETCH(int, language);
        QFETCH(bool, shipped);
        const PageDesign& design = pages[page];
        const QString className = QLatin1String(design.className);
        QVERIFY(openMenu(language));
        QVERIFY(m_fixture->copyShipped(QStringLiteral("ICONES")));
        const QString word = ProgramFolderFixture::folderWordOf(language);
        if (shipped)
            QVERIFY(m_fixture->copyShipped(QStringLiteral("docs/%1/%2").arg(word, QLatin1String(design.file))));

        QWidget* window = openPage(className);
        QVERIFY(window && window->isVisible());
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(window->windowTitle(), gs_literal[design.titleLiteral]);
        QCOMPARE(control<StaticText>(window, "st_1")->text(), gs_literal[design.headingLiteral]);
        QVERIFY(!gs_literal[design.headingLiteral].isEmpty());
        auto* header = control<StaticText>(window, "st_cap");
        QCOMPARE(header->text(), gs_literal[3]);
        QVERIFY(!header->isEnabled());
        QVERIFY(!control<Picture>(window, "p_logo3")->isVisible());

        const int captions[] = {4, 5, 6, 7, 8, 2};
        for (int b = 0; b < 6; ++b) {
            auto* button = control<PictureButton>(window, sectionButtons[b]);
            QCOMPARE(button->text(), gs_literal[captions[b]]);
            QCOMPARE(button->toolTip(), gs_literal[captions[b]]);
            QCOMPARE(button->isEnabled(), qstrcmp(sectionButtons[b], design.ownButton) != 0);
        }
        QCOMPARE(control<PictureButton>(window, "pb_tornar")->toolTip(), gs_literal[62]);
        QCOMPARE(control<PictureButton>(window, "pb_sortir")->toolTip(), gs_literal[82]);
        QCOMPARE(control<PictureButton>(window, "pb_help")->toolTip(), gs_literal[76]);
        // "iCONES\ico_boto.JPG" names the shipped ICONES/ico_boto.jpg like the other buttons' picture.
        QVERIFY(control<PictureButton>(window, "pb_4")->hasPicture());

        auto* document = control<RichTextEdit>(window, "rte_m1");
        QVERIFY(document->documentLoaded());
        if (shipped)
            QVERIFY(!text(window).isEmpty());
        else
            QCOMPARE(text(window), documentText(className, word));
        QVERIFY(document->isReadOnly());
        QVERIFY(!document->hasPopupMenu());
        QCOMPARE(document->frameShape(), QFrame::NoFrame);
        QCOMPARE(document->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

        const QString before = document->toPlainText();
        document->setFocus();
        QTest::keyClicks(document, QStringLiteral("xyz"));
        QTest::keyClick(document, Qt::Key_Delete);
        QCOMPARE(document->toPlainText(), before);
    }

    void coloursAndPicturesFollowTheContrastFlag_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("border");
        QTest::addColumn<QString>("button");
        QTest::addColumn<long>("page");
        QTest::addColumn<long>("band");
        QTest::addColumn<long>("heading");
        QTest::addColumn<long>("document");

        const long lightBlue = Color::rgb(178, 218, 243);
        const long blue = Color::rgb(0, 131, 215);
        QTest::newRow("0: normal palette and pictures")
            << 0 << "IMATGES\\senefa.gif"
            << "IMATGES\\boto.jpg" << lightBlue << blue << Color::Black << lightBlue;
        QTest::newRow("1: high contrast, white document")
            << 1 << "imatges\\senefa-bn.gif"
            << "imatges\\boto_bn.jpg" << Color::Black << Color::Black << Color::White << Color::White;
        // Any flag but 0 gives the high-contrast palette; only 1 swaps the pictures and whitens
        // the document area.
        QTest::newRow("2: high-contrast palette only")
            << 2 << "IMATGES\\senefa.gif"
            << "IMATGES\\boto.jpg" << Color::Black << Color::Black << Color::White << Color::Black;
    }

    void coloursAndPicturesFollowTheContrastFlag()
    {
        QFETCH(int, flag);
        QFETCH(QString, border);
        QFETCH(QString, button);
        QFETCH(long, page);
        QFETCH(long, band);
        QFETCH(long, heading);
        QFETCH(long, document);
        QVERIFY(openMenu(1, flag));
        QVERIFY(m_fixture->copyShipped(QStringLiteral("IMATGES")));

        auto* window = dynamic_cast<Window*>(openPage(QStringLiteral("w_termes")));
        QVERIFY(window);
        QCOMPARE(window->backColor(), page);
        auto* st_1 = control<StaticText>(window, "st_1");
        QCOMPARE(st_1->backColor(), page);
        QCOMPARE(st_1->textColor(), heading);
        auto* st_cap = control<StaticText>(window, "st_cap");
        QCOMPARE(st_cap->backColor(), band);
        QCOMPARE(st_cap->textColor(), Color::White);
        for (const char* name : {"r_cap", "r_peu"}) {
            auto* rectangle = control<Rectangle>(window, name);
            QCOMPARE(rectangle->fillColor(), band);
            QCOMPARE(rectangle->lineColor(), band);
        }
        auto* r_boto7 = control<Rectangle>(window, "r_boto7");
        QCOMPARE(r_boto7->fillColor(), band);
        QCOMPARE(r_boto7->lineColor(), Color::White);
        QCOMPARE(control<RichTextEdit>(window, "rte_m1")->viewport()->palette().color(QPalette::Base),
            Color::toQColor(document));

        for (const char* name : {"p_cenefa1", "p_cenefa2"}) {
            auto* strip = control<Picture>(window, name);
            QCOMPARE(strip->pictureName(), border);
            QVERIFY2(strip->hasPicture(), name);
            QCOMPARE(strip->size(), strip->picture().deviceIndependentSize().toSize());
        }
        auto* p_1 = control<Picture>(window, "p_1");
        QCOMPARE(p_1->pictureName(), button);
        QVERIFY(p_1->hasPicture());
    }

    void buttonsOpenTheirTargetAndCloseThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens"); // empty: nothing opens
        QTest::addColumn<bool>("pageStays");
        for (int i = 0; i < 5; ++i) {
            const QByteArray name(pages[i].className);
            for (int b = 0; b < 5; ++b) {
                const bool own = b == i;
                QTest::newRow(name + ", " + sectionButtons[b] + (own ? " (own, disabled)" : ""))
                    << i << sectionButtons[b] << (own ? QString() : QLatin1String(pages[b].className)) << own;
            }
            QTest::newRow(name + ", pb_6: evaluation") << i << "pb_6"
                                                       << "w_intro_avaluacio" << false;
            QTest::newRow(name + ", back") << i << "pb_tornar" << QString() << false;
        }
    }

    void buttonsOpenTheirTargetAndCloseThePage()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(bool, pageStays);
        const QString className = QLatin1String(pages[page].className);
        QVERIFY(openMenu());
        QPointer<QWidget> window = openPage(className);
        QVERIFY(window);

        QTest::mouseClick(control<PictureButton>(window, qPrintable(button)), Qt::LeftButton);

        QStringList expected{QStringLiteral("w_menu")};
        if (!opens.isEmpty()) {
            expected << opens;
            QWidget* target = WindowRegistry::find(opens);
            QVERIFY(target);
            QCOMPARE(target->parentWidget(), m_menu.data());
            if (opens != QLatin1String("w_intro_avaluacio"))
                QCOMPARE(text(target), documentText(opens, QStringLiteral("cat")));
        }
        if (pageStays)
            expected << className;
        expected.sort();
        QCOMPARE(shownWindows(), expected);
        QCOMPARE(WindowRegistry::isOpen(className), pageStays);
        QVERIFY(!messageBoxShown());
        if (!pageStays)
            QTRY_VERIFY(window.isNull());
    }

    void aTargetThatIsOpenComesToTheFrontOnce()
    {
        QVERIFY(openMenu());
        QPointer<QWidget> target = openPage(QStringLiteral("w_mesura"));
        QWidget* page = openPage(QStringLiteral("w_quees"));
        QVERIFY(target && page);

        QTest::mouseClick(control<PictureButton>(page, "pb_5"), Qt::LeftButton);

        QCOMPARE(WindowRegistry::find(QStringLiteral("w_mesura")), target.data());
        QCOMPARE(pagetest::instancesOf(QStringLiteral("w_mesura")), 1);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_quees")));
        QCOMPARE(shownWindows(), (QStringList{QStringLiteral("w_menu"), QStringLiteral("w_mesura")}));
    }

    void aMissingOrDamagedDocumentLeavesAnEmptyArea_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("unbalanced braces") << QByteArray("{\\rtf1{{{{\\b text");
        QTest::newRow("huge binary run") << QByteArray("{\\rtf1 \\bin999999999 x}");
        QTest::newRow("not rich text") << QByteArray("plain words, no header");
    }

    void aMissingOrDamagedDocumentLeavesAnEmptyArea()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(openMenu());
        const QString path = m_fixture->path(QStringLiteral("docs/cat/introduccio.rtf"));
        QVERIFY(QFile::remove(path));
        if (!bytes.isEmpty())
            QVERIFY(m_fixture->writeFile(QStringLiteral("docs/cat/introduccio.rtf"), bytes));

        QWidget* window = openPage(QStringLiteral("w_introduccio"));
        QVERIFY(window && window->isVisible());
        auto* document = control<RichTextEdit>(window, "rte_m1");
        QVERIFY(!document->documentLoaded());
        QVERIFY(document->isReadOnly());
        QVERIFY(!text(window).contains(QLatin1String("rtf")));
        if (bytes.isEmpty())
            QCOMPARE(text(window), QString());
        QVERIFY(!messageBoxShown());
        QCOMPARE(control<StaticText>(window, "st_1")->text(), gs_literal[4]);

        QTest::mouseClick(control<PictureButton>(window, "pb_2"), Qt::LeftButton);
        QCOMPARE(shownWindows(), (QStringList{QStringLiteral("w_menu"), QStringLiteral("w_quees")}));
    }

    void tabSkipsTheOwnButton_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("stops");
        const QStringList tail{QStringLiteral("pb_tornar"), QStringLiteral("pb_sortir"), QStringLiteral("pb_help")};
        QStringList all;
        for (const char* name : sectionButtons)
            all << QLatin1String(name);
        for (int i = 0; i < 4; ++i) {
            QStringList stops = all;
            stops.removeAt(i);
            QTest::newRow(pages[i].className) << pages[i].className << stops + tail;
        }
        // The measurement page's document is a tab stop between pb_6 and back.
        QStringList mesura = all;
        mesura.removeAt(4);
        QTest::newRow("w_mesura: document reached")
            << "w_mesura" << mesura + QStringList{QStringLiteral("rte_m1")} + tail;
    }

    void tabSkipsTheOwnButton()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, stops);
        QVERIFY(openMenu());
        QWidget* window = openPage(page);
        QVERIFY(window);
        QCOMPARE(tabStops(window, stops.first()), stops);
    }

    void helpShowsTheLanguagesHelpFile()
    {
        QVERIFY(openMenu(5));
        QWidget* window = openPage(QStringLiteral("w_metodologia"));
        QVERIFY(window);

        QTest::mouseClick(control<PictureButton>(window, "pb_help"), Qt::LeftButton);

        QCOMPARE(Help::recorded(), QStringList{m_fixture->path(QStringLiteral("HELP/eng/ajuda.chm"))});
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_metodologia")));
        QVERIFY(!messageBoxShown());
    }

    void exitEndsTheProgram_data()
    {
        QTest::addColumn<QString>("page");
        for (const PageDesign& page : pages)
            QTest::newRow(page.className) << page.className;
    }

    void exitEndsTheProgram()
    {
        QFETCH(QString, page);
        QVERIFY(openMenu());
        m_menu->findChild<QAction*>(QStringLiteral("m_vekdalu"))->trigger();
        QPointer<QWidget> link = WindowRegistry::find(QStringLiteral("w_wvekdal"));
        QVERIFY(link);
        QPointer<QWidget> window = openPage(page);
        QVERIFY(window);

        QTest::mouseClick(control<PictureButton>(window, "pb_sortir"), Qt::LeftButton);

        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(shownWindows().isEmpty());
        QTRY_VERIFY(m_menu.isNull() && window.isNull() && link.isNull());
    }
};

VEK_REGISTER_TEST(TestInformationPages)
#include "TestInformationPages.moc"
