// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/bitmap.h"
#include "capture/w_main.h"

#include "TestRegistry.h"
#include "XdgSandbox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestDemoWindow : public QObject {
    Q_OBJECT

private:
    // The test process's desktop opens bitmaps with the viewer fixture (main.cpp).
    std::unique_ptr<QTemporaryDir> m_dir;

    QString record() const { return m_dir->filePath(QStringLiteral("record")); }
    QString copy() const { return m_dir->filePath(QStringLiteral("copy.bmp")); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        qputenv("VIEWER_RECORD", QFile::encodeName(record()));
        qputenv("VIEWER_COPY", QFile::encodeName(copy()));
    }

    void cleanup()
    {
        qunsetenv("VIEWER_RECORD");
        qunsetenv("VIEWER_COPY");
        m_dir.reset();
    }

    void fileModeWritesOpensAndDeletes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("size"); // "picture", "window" or "screen"

        QTest::newRow("entire window") << "cb_capture_window"
                                       << "window.bmp"
                                       << "window";
        QTest::newRow("picture control") << "cb_capture_control"
                                         << "control.bmp"
                                         << "picture";
        QTest::newRow("entire screen") << "cb_capture_screen"
                                       << "screen.bmp"
                                       << "screen";
    }

    void fileModeWritesOpensAndDeletes()
    {
        QFETCH(QString, button);
        QFETCH(QString, fileName);
        QFETCH(QString, size);

        w_main window;
        window.setQuickExitWindow(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("rb_file"))->isChecked());

        // The folder is private to this window, not the shared temporary folder itself.
        const QString dir = window.tempDir();
        QVERIFY(dir.endsWith(QLatin1Char('/')));
        QVERIFY(QDir(dir).exists());
        QVERIFY(QDir::cleanPath(dir) != QDir::cleanPath(QDir::tempPath()));
        QCOMPARE(QFileInfo(QDir::cleanPath(dir)).permissions()
                & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
            QFile::Permissions());

        // An older file of the same name is replaced.
        {
            QFile old(dir + fileName);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }

        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);

        QCOMPARE(readLines(record()), QStringList{"file " + dir + fileName}); // it existed while the viewer ran
        QVERIFY(!QFile::exists(dir + fileName));
        QImage shown;
        QVERIFY(shown.load(copy(), "BMP"));
        QSize expected = QGuiApplication::primaryScreen()->geometry().size();
        if (size == QLatin1String("picture"))
            expected = window.findChild<QLabel*>(QStringLiteral("p_picture"))->size();
        else if (size == QLatin1String("window"))
            expected = window.frameGeometry().size();
        QCOMPARE(shown.size(), expected);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void clipboardModeWritesAndStartsNothing()
    {
        w_main window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(window.findChild<QRadioButton*>(QStringLiteral("rb_clipboard")), Qt::LeftButton);
        QVERIFY(!window.findChild<QRadioButton*>(QStringLiteral("rb_file"))->isChecked());

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cb_capture_control")), Qt::LeftButton);

        QVERIFY(!QFile::exists(record()));
        QCOMPARE(QDir(window.tempDir()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
        QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
        QLabel* picture = window.findChild<QLabel*>(QStringLiteral("p_picture"));
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            picture->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void quickReturnKeepsTheFileUntilTheNextCapture()
    {
        auto window = std::make_unique<w_main>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString file = window->tempDir() + QStringLiteral("control.bmp");

        // The viewer ends at once, as a hand-off to a program already running does.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cb_capture_control")), Qt::LeftButton);
        QCOMPARE(readLines(record()), QStringList{"file " + file});
        QVERIFY(QFile::exists(file));

        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("rb_clipboard")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cb_capture_control")), Qt::LeftButton);
        QVERIFY(!QFile::exists(file));

        // Closing the window removes its folder with whatever it still holds.
        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("rb_file")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cb_capture_window")), Qt::LeftButton);
        const QString dir = window->tempDir();
        QVERIFY(QFile::exists(dir + QStringLiteral("window.bmp")));
        window.reset();
        QVERIFY(!QDir(dir).exists());
    }

    // The demonstration on desktops of their own, each in a child process.
    void demoOnEachDesktop_data()
    {
        QTest::addColumn<QByteArray>("mimeType"); // MimeType= of the viewer entry; "-" for none
        QTest::addColumn<QByteArray>("exec"); // $R stands for the recording fake program
        QTest::addColumn<QString>("said");

        QTest::newRow("entry that declares only an alias")
            << QByteArray("image/x-ms-bmp;") << QByteArray("$R %f") << "no message\nleft 0";
        QTest::newRow("entry that declares the type, no cache")
            << QByteArray("image/bmp;") << QByteArray("$R %F") << "no message\nleft 0";
        QTest::newRow("no program: told, file deleted at once")
            << QByteArray("-") << QByteArray() << "message No program is registered to open bitmap files.\nleft 0";
        // GIO quotes the path inside the quoted argument, and then cannot split the line: the
        // temporary folder's name holds double quotes.
        QTest::newRow("program that cannot start: told")
            << QByteArray("image/bmp;") << QByteArray("sh -c \"$R %f\"")
            << "message The program for bitmap files could not be started.";
    }

    void demoOnEachDesktop()
    {
        QFETCH(QByteArray, mimeType);
        QFETCH(QByteArray, exec);
        QFETCH(QString, said);

        XdgSandbox desktop;
        QVERIFY(desktop.isValid());
        QVERIFY(desktop.writeViewer(exec, mimeType));
        const QString tmp = desktop.path(QStringLiteral("tmp\"'x'\""));
        QVERIFY(QDir().mkpath(tmp));
        QProcessEnvironment env = desktop.environment();
        env.insert(QStringLiteral("TMPDIR"), tmp);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(RUNNER_PROBE), {QStringLiteral("demo")});
        QVERIFY(probe.waitForFinished(30000));
        const QString output = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        QVERIFY2(output.startsWith(said), qPrintable(output));

        const QStringList lines = desktop.recorded(QStringLiteral("viewer"));
        if (said.startsWith(QLatin1String("no message"))) {
            QCOMPARE(lines.size(), 2);
            QVERIFY2(
                lines.at(1).startsWith(QLatin1String("arg ")) && lines.at(1).endsWith(QLatin1String("/control.bmp")),
                qPrintable(lines.join(QLatin1Char('|'))));
        } else {
            QVERIFY(lines.isEmpty());
        }
        // The private folder went with the window.
        QCOMPARE(QDir(tmp).entryList({QStringLiteral("quirel-*")}, QDir::Dirs), QStringList());
    }

    void windowIsResizableAndCaptionsFit()
    {
        w_main window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.minimumSize() != window.maximumSize());
        const QSize larger = window.size() + QSize(120, 90);
        window.resize(larger);
        QTRY_COMPARE(window.size(), larger);

        // Each caption fits its control, so nothing of it is cut.
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
            QVERIFY2(button->geometry().right() < window.width(), qPrintable(button->objectName()));
        }
        const QRect file = window.findChild<QRadioButton*>(QStringLiteral("rb_file"))->geometry();
        const QRect clipboard = window.findChild<QRadioButton*>(QStringLiteral("rb_clipboard"))->geometry();
        QVERIFY(!file.intersects(clipboard));
    }

    void terminationRemovesThePrivateFolder_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void terminationRemovesThePrivateFolder()
    {
        QFETCH(int, signal);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QProcess demo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        demo.setProcessEnvironment(env);
        demo.start(QStringLiteral(QUIREL_DEMO), {});
        QVERIFY(demo.waitForStarted());
        const auto folders = [&] { return QDir(tmp.path()).entryList({QStringLiteral("quirel-*")}, QDir::Dirs); };
        QTRY_COMPARE_WITH_TIMEOUT(folders().size(), 1, 10000);
        QCOMPARE(::kill(static_cast<pid_t>(demo.processId()), signal), 0);
        QVERIFY(demo.waitForFinished(10000));
        QCOMPARE(demo.exitStatus(), QProcess::CrashExit); // ended by the signal, as before
        QCOMPARE(folders(), QStringList());
    }

    void escapeAndCloseEndTheWindow()
    {
        bitmap application;
        application.open({QStringLiteral("ignored"), QStringLiteral("--anything")});
        QPointer<w_main> window = application.mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QCOMPARE(window->windowTitle(), QStringLiteral("Capture Screen to Bitmap file"));
        QTest::keyClick(window->findChild<QPushButton*>(QStringLiteral("cb_capture_screen")), Qt::Key_Escape);
        QTRY_VERIFY(!window); // closed and deleted

        bitmap second;
        second.open({});
        window = second.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cb_close")), Qt::LeftButton);
        QTRY_VERIFY(!window);
    }
};

VEK_REGISTER_TEST(TestDemoWindow)
#include "TestDemoWindow.moc"
