// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/w_avaluacio.h"

#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/Rectangle.h"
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
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

/** A descendant whose section and back buttons are navigation stubs, as most of the family's are. */
class w_frame_stubs : public w_avaluacio {
public:
    explicit w_frame_stubs(QWidget* parent)
        : w_avaluacio(parent)
    {
    }

    /** What the frame's open event had set when this window's own open statements began. */
    QStringList captionsAtOwnOpen;
    QStringList toolTipsAtOwnOpen;

protected:
    void openEvent() override
    {
        w_avaluacio::openEvent();
        for (PictureButton* button : {pb_1, pb_2, pb_3, pb_4, pb_5, pb_6})
            captionsAtOwnOpen << button->text();
        for (PictureButton* button : {pb_help, pb_sortir, pb_1, pb_2, pb_3, pb_4, pb_5, pb_6})
            toolTipsAtOwnOpen << button->toolTip();
        pb_tornar->setToolTip(gs_literal[62]);
    }

    void pb_1_clicked() override { navigationStub(Button::pb_1); }
    void pb_2_clicked() override { navigationStub(Button::pb_2); }
    void pb_3_clicked() override { navigationStub(Button::pb_3); }
    void pb_4_clicked() override { navigationStub(Button::pb_4); }
    void pb_5_clicked() override { navigationStub(Button::pb_5); }
    void pb_6_clicked() override { navigationStub(Button::pb_6); }
    void pb_tornar_clicked() override { navigationStub(Button::pb_tornar); }
};

/** A descendant with no handlers of its own: every button keeps the frame's handler. */
class w_frame_bare : public w_avaluacio {
public:
    explicit w_frame_bare(QWidget* parent)
        : w_avaluacio(parent)
    {
    }
};

const QString stubsClass = QStringLiteral("w_frame_stubs");
const QString bareClass = QStringLiteral("w_frame_bare");

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

/**
 * Notes, when a window of `className` is first shown, whether `other` was still open then; so a
 * test sees that a navigation stub closes its window only after the new one is on screen.
 */
class ShowWatch : public QObject {
public:
    ShowWatch(QString className, QString other)
        : m_className(std::move(className))
        , m_other(std::move(other))
    {
        qApp->installEventFilter(this);
    }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

    bool seen = false;
    bool otherOpenThen = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Show && object->isWidgetType() && object->objectName() == m_className) {
            seen = true;
            otherOpenThen = WindowRegistry::isOpen(m_other);
        }
        return false;
    }

private:
    QString m_className;
    QString m_other;
};

} // namespace

class TestFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;

    static QString literal(int k) { return gs_literal[k]; }

    /** The program as the user sees it: w_menu open on the fixture, literals and palette loaded. */
    bool openMenu(int language = 1, int altContrast = 0)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(language);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return false;
        }
        gi_altcontrast = altContrast;
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        return m_menu && literal(82).startsWith(QLatin1String("L82"));
    }

    QWidget* openOverMenu(const QString& className) { return WindowRegistry::open(className, m_menu); }

    template <typename T> static T* control(QWidget* window, const char* name)
    {
        T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no control %s", name);
        return found;
    }
    static PictureButton* button(QWidget* window, const QString& name)
    {
        return control<PictureButton>(window, qPrintable(name));
    }

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        QVERIFY(WindowRegistry::registerClass(stubsClass, [](QWidget* parent) { return new w_frame_stubs(parent); }));
        QVERIFY(WindowRegistry::registerClass(bareClass, [](QWidget* parent) { return new w_frame_bare(parent); }));
        // Section windows that other parts of the program may not have registered yet.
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

    void opensMaximisedWithHeaderCaptionsAndTooltips()
    {
        QVERIFY(openMenu());
        QVERIFY(m_fixture->copyShipped(QStringLiteral("ICONES")));
        QVERIFY(m_fixture->copyShipped(QStringLiteral("LOGOS")));
        auto* window = dynamic_cast<w_frame_stubs*>(openOverMenu(stubsClass));
        QVERIFY(window);

        QVERIFY(window->isVisible());
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(window->parentWidget(), m_menu.data());
        QCOMPARE(window->windowTitle(), literal(2));
        QCOMPARE(control<StaticText>(window, "st_cap")->text(), literal(2));
        QVERIFY(control<Picture>(window, "p_logo3")->isHidden());
        QVERIFY(control<Picture>(window, "p_logo1")->hasPicture());
        QVERIFY(control<Picture>(window, "p_logo2")->hasPicture());
        for (const char* name : {"pb_1", "pb_6", "pb_tornar", "pb_sortir", "pb_help"})
            QVERIFY2(control<PictureButton>(window, name)->hasPicture(), name);

        // In place before the descendant's own open statements run.
        QCOMPARE(window->captionsAtOwnOpen,
            (QStringList{literal(28), literal(10), literal(29), literal(30), literal(39), literal(3)}));
        QCOMPARE(window->toolTipsAtOwnOpen,
            (QStringList{literal(76), literal(82), literal(70), literal(71), literal(72), literal(73), literal(74),
                literal(3)}));
        QCOMPARE(button(window, QStringLiteral("pb_tornar"))->toolTip(), literal(62));

        // Tab runs through the section buttons from left to right, then back, exit and help.
        QStringList chain;
        QWidget* at = button(window, QStringLiteral("pb_1"));
        for (int i = 0; i < 9 && at; ++i) {
            chain << at->objectName();
            do
                at = at->nextInFocusChain();
            while (at != window && !(at->focusPolicy() & Qt::TabFocus));
        }
        QCOMPARE(chain,
            (QStringList{QStringLiteral("pb_1"), QStringLiteral("pb_2"), QStringLiteral("pb_3"), QStringLiteral("pb_4"),
                QStringLiteral("pb_5"), QStringLiteral("pb_6"), QStringLiteral("pb_tornar"),
                QStringLiteral("pb_sortir"), QStringLiteral("pb_help")}));
    }

    void paintsFromThePalette_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<long>("band");
        QTest::addColumn<long>("headerText");
        QTest::newRow("normal palette") << 0 << Color::rgb(0, 131, 215) << Color::White;
        QTest::newRow("high-contrast palette") << 1 << Color::Black << Color::White;
    }

    void paintsFromThePalette()
    {
        QFETCH(int, flag);
        QFETCH(long, band);
        QFETCH(long, headerText);
        QVERIFY(openMenu(1, flag));
        auto* window = dynamic_cast<Window*>(openOverMenu(stubsClass));
        QVERIFY(window);

        QCOMPARE(window->backColor(), band);
        auto* header = control<StaticText>(window, "st_cap");
        QCOMPARE(header->backColor(), band);
        QCOMPARE(header->textColor(), headerText);
        auto* cap = control<Rectangle>(window, "r_cap");
        QCOMPARE(cap->fillColor(), band);
        QCOMPARE(cap->lineColor(), band);
        QCOMPARE(control<Rectangle>(window, "r_peu")->fillColor(), band);
        QCOMPARE(control<Rectangle>(window, "r_peu")->lineStyle(), DrawingControl::LineStyle::Transparent);
        auto* box = control<Rectangle>(window, "r_boto8");
        QCOMPARE(box->fillColor(), band);
        QCOMPARE(box->lineColor(), Color::White);
    }

    void sectionButtonsOpenTheirTargetThenTheStubCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("vector");
        QTest::newRow("pb_1: evaluation introduction") << "pb_1"
                                                       << "w_intro_avaluacio" << 3;
        QTest::newRow("pb_2: items") << "pb_2"
                                     << "w_items" << 3;
        QTest::newRow("pb_3: questionnaire, vector 1") << "pb_3"
                                                       << "w_preguntes" << 1;
        QTest::newRow("pb_4: commitments, vector 1") << "pb_4"
                                                     << "w_vector" << 1;
        QTest::newRow("pb_5: reports") << "pb_5"
                                       << "w_informe" << 3;
        QTest::newRow("pb_6: information pages") << "pb_6"
                                                 << "w_introduccio" << 3;
    }

    void sectionButtonsOpenTheirTargetThenTheStubCloses()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(int, vector);
        QVERIFY(openMenu());
        QPointer<QWidget> window = openOverMenu(stubsClass);
        QVERIFY(window);
        gi_vector = 3;
        ShowWatch watch(target, stubsClass);

        QTest::mouseClick(TestFrame::button(window, button), Qt::LeftButton);

        QVERIFY(watch.seen);
        QVERIFY2(watch.otherOpenThen, "the clicked window closed before the new one showed");
        QWidget* opened = WindowRegistry::find(target);
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(opened->parentWidget(), m_menu.data());
        QCOMPARE(gi_vector, vector);
        QCOMPARE(testsupport::shownWindows(), sorted({target, QStringLiteral("w_menu")}));
        QVERIFY(window.isNull() || !window->isVisible());
    }

    void withoutHandlersOfItsOwnTheWindowStaysOpen()
    {
        QVERIFY(openMenu());
        QWidget* window = openOverMenu(bareClass);
        QVERIFY(window);
        gi_vector = 2;

        QTest::mouseClick(button(window, QStringLiteral("pb_4")), Qt::LeftButton);
        QCOMPARE(gi_vector, 1);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_vector")));

        // The frame gives the back button no action.
        QTest::mouseClick(button(window, QStringLiteral("pb_tornar")), Qt::LeftButton);
        QCOMPARE(testsupport::shownWindows(),
            (QStringList{QStringLiteral("w_frame_bare"), QStringLiteral("w_menu"), QStringLiteral("w_vector")}));
    }

    void helpShowsTheLanguageHelpAndTheWindowStays_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("help");
        QTest::newRow("cat") << 1 << "HELP/cat/ajuda.chm";
        QTest::newRow("eng") << 5 << "HELP/eng/ajuda.chm";
    }

    void helpShowsTheLanguageHelpAndTheWindowStays()
    {
        QFETCH(int, language);
        QFETCH(QString, help);
        QVERIFY(openMenu(language));
        QWidget* window = openOverMenu(stubsClass);
        QVERIFY(window);

        QTest::mouseClick(button(window, QStringLiteral("pb_help")), Qt::LeftButton);

        QCOMPARE(Help::recorded(), QStringList{m_fixture->path(help)});
        QVERIFY(Shell::recorded().isEmpty());
        QCOMPARE(testsupport::shownWindows(), (QStringList{stubsClass, QStringLiteral("w_menu")}));
    }

    void exitClosesTheMainWindowAndEverything()
    {
        QVERIFY(openMenu());
        QPointer<QWidget> window = openOverMenu(stubsClass);
        QPointer<QWidget> loose = WindowRegistry::open(QStringLiteral("w_informe3"));
        QVERIFY(window && loose);

        QTest::mouseClick(button(window, QStringLiteral("pb_sortir")), Qt::LeftButton);

        QVERIFY(testsupport::shownWindows().isEmpty());
        for (const QString& name : {QStringLiteral("w_menu"), stubsClass, QStringLiteral("w_informe3")})
            QVERIFY2(!WindowRegistry::isOpen(name), qPrintable(name));
        QTRY_VERIFY(m_menu.isNull() && window.isNull() && loose.isNull());
    }

    void familyWindowsShowTheirTitleAndDisableTheirOwnButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("ownButton"); // empty: all six enabled
        QTest::newRow("w_intro_avaluacio") << "w_intro_avaluacio" << 4 << "pb_1";
        QTest::newRow("w_items") << "w_items" << 10 << "pb_2";
        QTest::newRow("w_vector") << "w_vector" << 30 << "pb_4";
        QTest::newRow("w_informe") << "w_informe" << 39 << "pb_5";
        QTest::newRow("w_informe3") << "w_informe3" << 39 << "";
    }

    void familyWindowsShowTheirTitleAndDisableTheirOwnButton()
    {
        QFETCH(QString, window);
        QFETCH(int, title);
        QFETCH(QString, ownButton);
        QVERIFY(openMenu());
        gi_vector = 2;
        gi_row_items = 7;
        QWidget* opened = openOverMenu(window);
        QVERIFY(opened);

        QVERIFY(opened->windowState() & Qt::WindowMaximized);
        QCOMPARE(opened->windowTitle(), literal(title));
        QCOMPARE(control<StaticText>(opened, "st_cap")->text(), literal(2));
        QVERIFY(control<Picture>(opened, "p_logo3")->isHidden());
        QCOMPARE(button(opened, QStringLiteral("pb_tornar"))->toolTip(), literal(62));
        for (int k = 1; k <= 6; ++k) {
            const QString name = QStringLiteral("pb_%1").arg(k);
            QVERIFY2(button(opened, name)->isEnabled() == (name != ownButton), qPrintable(name));
        }
        if (window == QLatin1String("w_items"))
            QCOMPARE(gi_row_items, 1);

        if (!ownButton.isEmpty()) {
            QTest::mouseClick(button(opened, ownButton), Qt::LeftButton);
            QCOMPARE(testsupport::shownWindows(), sorted({QStringLiteral("w_menu"), window}));
            QCOMPARE(gi_vector, 2);
        }
    }

    void standInButtons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens"); // empty: nothing, the main window remains
        QTest::addColumn<int>("vector");
        QTest::newRow("w_items back") << "w_items"
                                      << "pb_tornar"
                                      << "" << 3;
        QTest::newRow("w_vector back") << "w_vector"
                                       << "pb_tornar"
                                       << "" << 3;
        QTest::newRow("w_informe back") << "w_informe"
                                        << "pb_tornar"
                                        << "" << 3;
        QTest::newRow("w_informe3 back opens the report window") << "w_informe3"
                                                                 << "pb_tornar"
                                                                 << "w_informe" << 3;
        QTest::newRow("w_vector to the questionnaire") << "w_vector"
                                                       << "pb_3"
                                                       << "w_preguntes" << 1;
        QTest::newRow("w_items to the commitments") << "w_items"
                                                    << "pb_4"
                                                    << "w_vector" << 1;
        QTest::newRow("w_informe to the items") << "w_informe"
                                                << "pb_2"
                                                << "w_items" << 3;
        QTest::newRow("w_informe3 to the introduction") << "w_informe3"
                                                        << "pb_1"
                                                        << "w_intro_avaluacio" << 3;
    }

    void standInButtons()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(int, vector);
        QVERIFY(openMenu());
        QWidget* opened = openOverMenu(window);
        QVERIFY(opened);
        gi_vector = 3;

        QTest::mouseClick(TestFrame::button(opened, button), Qt::LeftButton);

        QVERIFY(!WindowRegistry::isOpen(window));
        QStringList expected{QStringLiteral("w_menu")};
        if (!opens.isEmpty()) {
            expected << opens;
            QCOMPARE(WindowRegistry::find(opens)->parentWidget(), m_menu.data());
        }
        QCOMPARE(testsupport::shownWindows(), sorted(expected));
        QVERIFY(m_menu->isVisible());
        QCOMPARE(gi_vector, vector);
    }
};

VEK_REGISTER_TEST(TestFrame)
#include "TestFrame.moc"
