// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/n_bitmap.h"

#include "platform/windows/MessageBox.h"

#include "TestRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QImage decode(const QByteArray& bmp)
{
    QImage image;
    if (!image.loadFromData(bmp, "BMP"))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

// A top-level window filled with one colour, shown at a fixed place of the screen.
std::unique_ptr<QWidget> solidWindow(const QColor& colour, const QRect& geometry)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setGeometry(geometry);
    window->show();
    return window;
}

} // namespace

class TestCapture : public QObject {
    Q_OBJECT

private slots:
    void controlCaptureShowsTheControlEvenWhenCovered()
    {
        auto holder = solidWindow(Qt::white, QRect(40, 40, 200, 160));
        auto* label = new QLabel(holder.get());
        QPixmap green(80, 60);
        green.fill(QColor(0, 160, 0));
        label->setPixmap(green);
        label->setGeometry(30, 20, 80, 60);
        label->show();
        QVERIFY(QTest::qWaitForWindowExposed(holder.get()));

        auto cover = solidWindow(QColor(200, 0, 0), QRect(30, 30, 240, 200));
        QVERIFY(QTest::qWaitForWindowExposed(cover.get()));
        QTRY_COMPARE(QGuiApplication::primaryScreen()->grabWindow(0, 100, 80, 1, 1).toImage().pixel(0, 0),
            qRgb(200, 0, 0)); // the screen shows the cover, not the label

        const n_bitmap capture;
        const QImage image = decode(capture.of_controlcapture(label, false));
        QCOMPARE(image.size(), QSize(80, 60));
        QCOMPARE(image.pixel(40, 30), qRgb(0, 160, 0));
        QCOMPARE(image, label->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void clipboardGetsTheCaptureOnlyWhenAsked()
    {
        QLabel label;
        QPixmap pixmap(30, 20);
        pixmap.fill(QColor(10, 20, 200));
        label.setPixmap(pixmap);
        label.resize(30, 20);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("held before"));

        const n_bitmap capture;
        const QByteArray plain = capture.of_controlcapture(&label, false);
        QCOMPARE(clipboard->text(), QStringLiteral("held before"));

        MessageBox::resetRecorded();
        MessageBox::setNextAnswer(1); // answers a box that must not show
        const QByteArray flagged = capture.of_controlcapture(&label, true);
        QCOMPARE(MessageBox::shownCount(), 0);
        MessageBox::resetRecorded();
        QCOMPARE(flagged, plain);
        QTRY_VERIFY(!clipboard->image().isNull());
        QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32), decode(plain));
    }

    void clipboardNotTakenIsReported()
    {
        // Under the X server the program always takes the clipboard it sets; the offscreen
        // platform's clipboard is never the program's, so the check runs again in a child there.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-class"), QStringLiteral("TestCapture"),
                    QStringLiteral("clipboardNotTakenIsReported")});
            QVERIFY(child.waitForFinished(60000));
            const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
            QVERIFY2(output.contains("PASS   : TestCapture::clipboardNotTakenIsReported()"), output.constData());
            return;
        }
        QLabel label;
        QPixmap pixmap(30, 20);
        pixmap.fill(QColor(10, 20, 200));
        label.setPixmap(pixmap);
        label.resize(30, 20);
        const n_bitmap capture;
        const QByteArray plain = capture.of_controlcapture(&label, false);
        QVERIFY(!plain.isEmpty());

        MessageBox::resetRecorded();
        MessageBox::setNextAnswer(1);
        const QByteArray flagged = capture.of_controlcapture(&label, true);
        QVERIFY(!QGuiApplication::clipboard()->ownsClipboard());
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("OpenClipboard Failed"));
        QCOMPARE(MessageBox::lastText(), capture.of_getlasterror());
        QVERIFY(capture.of_getlasterror().contains(QLatin1String("clipboard")));
        QCOMPARE(flagged, plain); // the same bytes come back
        MessageBox::resetRecorded();
    }

    void windowCaptureReadsTheWindowFromTheScreen()
    {
        auto window = solidWindow(QColor(250, 200, 0), QRect(120, 90, 150, 110));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const n_bitmap capture;
        QImage image;
        QTRY_VERIFY((image = decode(capture.of_windowcapture(window.get(), false))).pixel(75, 55) == qRgb(250, 200, 0));
        QCOMPARE(image.size(), window->frameGeometry().size());
        QCOMPARE(image.pixel(0, 0), qRgb(250, 200, 0));
        QCOMPARE(image.pixel(149, 109), qRgb(250, 200, 0));
    }

    void screenCaptureCoversTheScreen()
    {
        const n_bitmap capture;
        const QImage image = decode(capture.of_screencapture(false));
        QCOMPARE(image.size(), QGuiApplication::primaryScreen()->geometry().size());
    }

    void clientAreaCaptureStartsAtTheGivenPoint()
    {
        auto window = solidWindow(Qt::white, QRect(60, 60, 120, 100));
        auto* block = new QWidget(window.get());
        block->setAutoFillBackground(true);
        QPalette palette = block->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 180));
        block->setPalette(palette);
        block->setGeometry(20, 30, 40, 20);
        block->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const n_bitmap capture;
        QImage image;
        QTRY_VERIFY(
            (image = decode(capture.of_capture(window.get(), 20, 30, 40, 20, false))).pixel(39, 19) == qRgb(0, 0, 180));
        QCOMPARE(image.size(), QSize(40, 20));
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 180));
        QVERIFY(capture.of_capture(window.get(), 0, 0, 0, 10, false).isEmpty());
    }

    void tempPath_data()
    {
        QTest::addColumn<QString>("tmpdir"); // $T stands for an existing folder; "unset" for none
        QTest::addColumn<QString>("expected");

        QTest::newRow("existing folder") << "$T"
                                         << "$T/";
        QTest::newRow("existing folder with a trailing separator") << "$T//"
                                                                   << "$T/";
        QTest::newRow("not set") << "unset"
                                 << "/tmp/";
        QTest::newRow("empty") << ""
                               << "/tmp/";
        QTest::newRow("missing folder") << "$T/missing"
                                        << "/tmp/";
        QTest::newRow("relative path") << "tmp"
                                       << "/tmp/";
        QTest::newRow("the root folder itself") << "/"
                                                << "/tmp/";
        QTest::newRow("a file, not a folder") << "$T/file"
                                              << "/tmp/";
    }

    void tempPath()
    {
        QFETCH(QString, tmpdir);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        tmpdir.replace(QLatin1String("$T"), dir.path());
        expected.replace(QLatin1String("$T"), dir.path());

        const QByteArray saved = qgetenv("TMPDIR");
        const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
        if (tmpdir == QLatin1String("unset"))
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", QFile::encodeName(tmpdir));
        const QString path = n_bitmap().of_gettemppath();
        if (wasSet)
            qputenv("TMPDIR", saved);
        else
            qunsetenv("TMPDIR");
        QCOMPARE(path, expected);
    }

    void writeBlob_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("blob");
        QTest::addColumn<quint32>("result");
        QTest::addColumn<bool>("exists");

        QTest::newRow("replaces an existing file")
            << "window.bmp" << QByteArray("an older and longer capture") << QByteArray("BM new") << 0u << true;
        QTest::newRow("empty blob gives an empty file") << "empty.bmp" << QByteArray() << QByteArray() << 0u << true;
        QTest::newRow("missing folder fails and creates nothing")
            << "nowhere/screen.bmp" << QByteArray() << QByteArray("BM") << n_bitmap::writeFailed << false;
    }

    void writeBlob()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, blob);
        QFETCH(quint32, result);
        QFETCH(bool, exists);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        if (!before.isEmpty()) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        const n_bitmap capture;
        QCOMPARE(capture.of_writeblob(path, blob), result);
        QCOMPARE(QFile::exists(path), exists);
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), blob);
        }
    }
};

VEK_REGISTER_TEST(TestCapture)
#include "TestCapture.moc"
