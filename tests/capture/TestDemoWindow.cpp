// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/bitmap.h"
#include "capture/w_main.h"

#include "TestRegistry.h"
#include "XdgDesktop.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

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
    std::unique_ptr<XdgDesktop> m_desktop;

    QString record() const { return m_desktop->path(QStringLiteral("record")); }
    QString copy() const { return m_desktop->path(QStringLiteral("copy.bmp")); }

private slots:
    void init()
    {
        m_desktop = std::make_unique<XdgDesktop>();
        QVERIFY(m_desktop->isValid());
        QVERIFY(m_desktop->write("config/mimeapps.list", "[Default Applications]\nimage/bmp=viewer.desktop\n"));
        QVERIFY(m_desktop->writeEntry("viewer.desktop", XdgDesktop::viewerExec("%f")));
        qputenv("VIEWER_RECORD", QFile::encodeName(record()));
        qputenv("VIEWER_COPY", QFile::encodeName(copy()));
    }

    void cleanup()
    {
        qunsetenv("VIEWER_RECORD");
        qunsetenv("VIEWER_COPY");
        m_desktop.reset();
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
        QVERIFY(m_desktop->write(QStringLiteral("old"), "old"));
        QVERIFY(QFile::copy(m_desktop->path(QStringLiteral("old")), dir + fileName));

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

    void noProgramDeletesTheFileAtOnce()
    {
        QVERIFY(QFile::remove(m_desktop->path(QStringLiteral("config/mimeapps.list"))));
        w_main window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cb_capture_control")), Qt::LeftButton);
        QVERIFY(!QFile::exists(record()));
        QVERIFY(!QFile::exists(window.tempDir() + QStringLiteral("control.bmp")));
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
