// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/PictureButton.h"
#include "platform/windows/ResponseWindow.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowRegistry.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QStringList g_openLog;

// A frame and a page that inherits it, as the section windows do.
class tw_frame : public Window {
public:
    explicit tw_frame(QWidget* parent)
        : Window(parent)
    {
    }

protected:
    void openEvent() override
    {
        Window::openEvent();
        setMaximized();
        g_openLog << QStringLiteral("frame");
    }
};

class tw_page : public tw_frame {
public:
    explicit tw_page(QWidget* parent)
        : tw_frame(parent)
    {
    }

protected:
    void openEvent() override
    {
        tw_frame::openEvent();
        g_openLog << QStringLiteral("page");
    }
};

// A window whose button closes it and opens its own class again, from the button's handler.
class tw_reopen : public Window {
public:
    explicit tw_reopen(QWidget* parent)
        : Window(parent)
    {
        m_button = new PictureButton(this);
        m_button->setObjectName(QStringLiteral("pb_1"));
        m_button->setGeometry(10, 10, 60, 30);
        connect(m_button, &QPushButton::clicked, this, &tw_reopen::closeAndReopen);
    }

    QPointer<QWidget> reopened;
    bool handlerFinished = false;

protected:
    void openEvent() override
    {
        Window::openEvent();
        g_openLog << QStringLiteral("reopen");
    }

private:
    void closeAndReopen()
    {
        WindowRegistry::close(this);
        reopened = WindowRegistry::open(QStringLiteral("tw_reopen"), parentWidget());
        handlerFinished = true;
    }

    PictureButton* m_button;
};

// A response window that runs a hook from inside its modal loop.
class tw_dialog : public ResponseWindow {
public:
    explicit tw_dialog(QWidget* parent)
        : ResponseWindow(parent)
    {
    }

    static inline std::function<void(tw_dialog*)> whileRunning;

protected:
    void openEvent() override
    {
        ResponseWindow::openEvent();
        g_openLog << QStringLiteral("dialog");
        QTimer::singleShot(0, this, [this] {
            if (whileRunning)
                whileRunning(this);
        });
    }
};

// A response window with the design settings of the settings dialogs.
class tw_settings : public ResponseWindow {
public:
    explicit tw_settings(QWidget* parent)
        : ResponseWindow(parent)
    {
        setDesignSize(2505, 1100);
        setCentered(true);
        setIconName(QStringLiteral("icones\\ICO256.png"));
    }

    static inline std::function<void(tw_settings*)> whileRunning;

protected:
    void openEvent() override
    {
        ResponseWindow::openEvent();
        QTimer::singleShot(0, this, [this] {
            if (whileRunning)
                whileRunning(this);
            WindowRegistry::close(this);
        });
    }
};

// A window whose button opens the modal dialog, with itself as parent.
class tw_owner : public Window {
public:
    explicit tw_owner(QWidget* parent)
        : Window(parent)
    {
        auto* button = new PictureButton(this);
        button->setObjectName(QStringLiteral("pb_1"));
        button->setGeometry(10, 10, 60, 30);
        connect(button, &QPushButton::clicked, this, [this] {
            WindowRegistry::open(QStringLiteral("tw_dialog"), this);
            dialogReturned = true;
        });
    }

    bool dialogReturned = false;
};

} // namespace

VEK_REGISTER_WINDOW(tw_page)
VEK_REGISTER_WINDOW(tw_reopen)
VEK_REGISTER_WINDOW(tw_dialog)
VEK_REGISTER_WINDOW(tw_owner)
VEK_REGISTER_WINDOW(tw_settings)

class TestWindowRegistry : public QObject {
    Q_OBJECT

private:
    static constexpr const char* kQuitChild = "VEK_TEST_QUIT_CHILD";

    /** Runs the current test function and row in a child process, and fails when it fails. */
    void runInChildProcess()
    {
        const QString test = QStringLiteral("%1:%2").arg(
            QString::fromLatin1(QTest::currentTestFunction()), QString::fromLatin1(QTest::currentDataTag()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kQuitChild), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("-class"), QStringLiteral("TestWindowRegistry"), test});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestWindowRegistry::" + test.section(QLatin1Char(':'), 0, 0).toUtf8()),
            output.constData());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(WindowRegistry::registerStandIn(QStringLiteral("tw_menu"), QStringLiteral("menu")));
        QVERIFY(WindowRegistry::registerStandIn(QStringLiteral("tw_plain"), QStringLiteral("plain")));
        QVERIFY(WindowRegistry::registerStandIn(QStringLiteral("tw_child"), QStringLiteral("child")));
        QVERIFY(WindowRegistry::registerStandIn(QStringLiteral("tw_loose"), QStringLiteral("loose")));
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        g_openLog.clear();
        tw_dialog::whileRunning = nullptr;
    }

    void cleanup()
    {
        tw_dialog::whileRunning = nullptr;
        WindowRegistry::setMainWindowClass({});
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openRunsTheOpenEventOnceAncestorFirst()
    {
        QWidget* first = WindowRegistry::open(QStringLiteral("tw_page"));
        QVERIFY(first);
        QCOMPARE(g_openLog, QStringList({QStringLiteral("frame"), QStringLiteral("page")}));
        QVERIFY(first->isVisible());
        QVERIFY(first->windowState() & Qt::WindowMaximized);
        QCOMPARE(first->objectName(), QStringLiteral("tw_page"));
        QCOMPARE(dynamic_cast<WindowBase*>(first)->className(), QStringLiteral("tw_page"));

        // Opening the open class again gives the same window and runs nothing.
        first->hide();
        QWidget* second = WindowRegistry::open(QStringLiteral("tw_page"));
        QCOMPARE(second, first);
        QVERIFY(second->isVisible());
        QCOMPARE(g_openLog.size(), 2);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("tw_page")));
        QCOMPARE(WindowRegistry::find(QStringLiteral("tw_page")), first);
    }

    void unknownClassWarnsOnce()
    {
        const QRegularExpression warning(QStringLiteral("tw_nowhere"));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(WindowRegistry::open(QStringLiteral("tw_nowhere")), nullptr);
        QTest::failOnWarning(warning);
        QCOMPARE(WindowRegistry::open(QStringLiteral("tw_nowhere")), nullptr);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("tw_nowhere")));
    }

    void windowClosedInItsHandlerReopensAsNewInstance()
    {
        QPointer<QWidget> old = WindowRegistry::open(QStringLiteral("tw_reopen"));
        QVERIFY(old);
        auto* oldWindow = static_cast<tw_reopen*>(old.data());
        QVERIFY(QTest::qWaitForWindowExposed(old));

        QTest::mouseClick(old->findChild<PictureButton*>(QStringLiteral("pb_1")), Qt::LeftButton);

        QVERIFY(!old.isNull()); // deletion waits until the handler has returned
        QVERIFY(oldWindow->handlerFinished);
        QVERIFY(oldWindow->reopened);
        QVERIFY(oldWindow->reopened != old);
        QCOMPARE(WindowRegistry::find(QStringLiteral("tw_reopen")), oldWindow->reopened.data());
        QCOMPARE(g_openLog, QStringList({QStringLiteral("reopen"), QStringLiteral("reopen")}));
        QVERIFY(!old->isVisible());
        QTRY_VERIFY(old.isNull());
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("tw_reopen")));
    }

    void secondCloseIsANoOp()
    {
        QPointer<QWidget> first = WindowRegistry::open(QStringLiteral("tw_plain"));
        WindowRegistry::close(first);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("tw_plain")));
        QWidget* second = WindowRegistry::open(QStringLiteral("tw_plain"));
        QVERIFY(second != first);

        // A stale reference to the closed window must not reach the new one.
        WindowRegistry::close(first);
        WindowRegistry::close(QStringLiteral("tw_child")); // a class that is not open
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("tw_plain")));
        QVERIFY(second->isVisible());
        QTRY_VERIFY(first.isNull());
    }

    void responseWindowTakesItsDesignSettings()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("ICONES")));
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::red);
        QVERIFY(icon.save(folder.filePath(QStringLiteral("ICONES/ico256.png"))));
        const QString previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));

        QSize size, minimum, maximum;
        Qt::WindowFlags flags;
        bool hasIcon = false;
        bool modal = false;
        tw_settings::whileRunning = [&](tw_settings* dialog) {
            size = dialog->size();
            minimum = dialog->minimumSize();
            maximum = dialog->maximumSize();
            flags = dialog->windowFlags();
            hasIcon = !dialog->windowIcon().isNull();
            modal = QApplication::activeModalWidget() == dialog;
        };
        WindowRegistry::open(QStringLiteral("tw_settings"));
        tw_settings::whileRunning = nullptr;
        QDir::setCurrent(previousDir);

        // The design size is the outer size; without a window manager the nominal frame is taken off.
        const QMargins frame = WindowBase::nominalFrame();
        QCOMPARE(size, QSize(547 - frame.left() - frame.right(), 275 - frame.top() - frame.bottom()));
        QCOMPARE(minimum, size); // not resizable
        QCOMPARE(maximum, size);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(hasIcon);
        QVERIFY(modal);
    }

    void windowNotOpenedHereIsNotDeletedByItsCloseBox()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window.isVisible());
        QVERIFY(window.isClosed());
    }

    void childWindowClosesWithItsParent()
    {
        QWidget* parent = WindowRegistry::open(QStringLiteral("tw_plain"));
        QPointer<QWidget> child = WindowRegistry::open(QStringLiteral("tw_child"), parent);
        QPointer<QWidget> loose = WindowRegistry::open(QStringLiteral("tw_loose"));
        QVERIFY(child && child->isWindow());
        QCOMPARE(child->parentWidget(), parent);

        WindowRegistry::close(parent);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("tw_child")));
        QVERIFY(!child->isVisible());
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("tw_loose")));
        QVERIFY(loose->isVisible());
        QTRY_VERIFY(child.isNull());
    }

    void responseWindowReturnsWhenClosed()
    {
        bool openDuringLoop = false;
        bool openAfterKeys = false;
        tw_dialog::whileRunning = [&](tw_dialog* dialog) {
            openDuringLoop = WindowRegistry::isOpen(QStringLiteral("tw_dialog")) && dialog->isVisible();
            // Neither Esc nor Enter closes a response window.
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTest::keyClick(dialog, Qt::Key_Return);
            openAfterKeys = WindowRegistry::isOpen(QStringLiteral("tw_dialog")) && dialog->isVisible();
            dialog->close(); // the title bar's close box
        };
        QPointer<QWidget> dialog = WindowRegistry::open(QStringLiteral("tw_dialog"));

        QVERIFY(openDuringLoop);
        QVERIFY(openAfterKeys);
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("tw_dialog")));
        QCOMPARE(g_openLog, QStringList({QStringLiteral("dialog")}));
        QTRY_VERIFY(dialog.isNull());
    }

    void windowClosedDuringItsModalDialogOutlivesTheLoop()
    {
        QPointer<QWidget> owner = WindowRegistry::open(QStringLiteral("tw_owner"));
        QVERIFY(QTest::qWaitForWindowExposed(owner));
        bool ownerAliveInLoop = false;
        tw_dialog::whileRunning = [&](tw_dialog* dialog) {
            WindowRegistry::close(QStringLiteral("tw_owner"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ownerAliveInLoop = !owner.isNull() && !WindowRegistry::isOpen(QStringLiteral("tw_owner"));
            WindowRegistry::close(dialog);
        };

        QTest::mouseClick(owner->findChild<PictureButton*>(QStringLiteral("pb_1")), Qt::LeftButton);

        QVERIFY(ownerAliveInLoop);
        QVERIFY(owner);
        QVERIFY(static_cast<tw_owner*>(owner.data())->dialogReturned);
        QTRY_VERIFY(owner.isNull());
    }

    void closingTheMainWindowQuits_data()
    {
        QTest::addColumn<bool>("fromModalLoop");
        QTest::newRow("closed from the main loop") << false;
        QTest::newRow("closed inside a modal dialog's loop") << true;
    }

    void closingTheMainWindowQuits()
    {
        QFETCH(bool, fromModalLoop);
        if (!qEnvironmentVariableIsSet(kQuitChild)) {
            // Ending the application's event loop tells Qt's services that the program quits,
            // which would spoil the tests that follow; the case runs in a process of its own.
            runInChildProcess();
            return;
        }
        WindowRegistry::setMainWindowClass(QStringLiteral("tw_menu"));
        QPointer<QWidget> menu = WindowRegistry::open(QStringLiteral("tw_menu"));
        QPointer<QWidget> child = WindowRegistry::open(QStringLiteral("tw_child"), menu);
        QPointer<QWidget> loose = WindowRegistry::open(QStringLiteral("tw_loose"));
        QPointer<QWidget> dialog;
        bool dialogReturned = false;

        if (fromModalLoop) {
            tw_dialog::whileRunning = [&](tw_dialog* running) {
                dialog = running;
                WindowRegistry::close(QStringLiteral("tw_menu"));
            };
            QTimer::singleShot(0, qApp, [&] {
                WindowRegistry::open(QStringLiteral("tw_dialog"), menu);
                dialogReturned = true;
            });
        } else {
            QTimer::singleShot(0, qApp, [] { WindowRegistry::close(QStringLiteral("tw_menu")); });
        }

        // Only the registry may end the loop: no quit on the last window, and a time limit.
        const bool quitOnLast = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        limit.start(10000);
        const int result = QApplication::exec();
        limit.stop();
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLast);

        QCOMPARE(result, 0);
        QCOMPARE(dialogReturned, fromModalLoop);
        for (const char* name : {"tw_menu", "tw_child", "tw_loose", "tw_dialog"})
            QVERIFY2(!WindowRegistry::isOpen(QString::fromLatin1(name)), name);
        QVERIFY(loose.isNull() || !loose->isVisible());
        QVERIFY(dialog.isNull() || !dialog->isVisible());
        QTRY_VERIFY(menu.isNull() && child.isNull() && loose.isNull() && dialog.isNull());
    }
};

VEK_REGISTER_TEST(TestWindowRegistry)
#include "TestWindowRegistry.moc"
