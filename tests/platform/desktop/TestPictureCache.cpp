// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/PictureCache.h"

#include "ProgramFolderFixture.h"
#include "TestRegistry.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestPictureCache : public QObject {
    Q_OBJECT

private slots:
    void decodesEachVersionOfAFile();
    void iconHasEveryImageOfTheFile();
};

// A picture replaced on disk is read again; one read before, on another thread or here, is
// the same picture.
void TestPictureCache::decodesEachVersionOfAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));

    const QString greenPath = dir.filePath(QStringLiteral("green.png"));
    QImage green(4, 1, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(greenPath));

    PictureCache::preload({path, dir.filePath(QStringLiteral("missing.png")), greenPath});
    QCOMPARE(PictureCache::picture(greenPath).toImage().pixelColor(3, 0), QColor(Qt::green));
    const QPixmap first = PictureCache::picture(path);
    QCOMPARE(first.size(), QSize(2, 2));
    QCOMPARE(first.toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(PictureCache::picture(path).toImage().pixelColor(1, 1), QColor(Qt::red));

    QImage blue(3, 3, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(QFile::remove(path));
    QVERIFY(blue.save(path));
    const QPixmap second = PictureCache::picture(path);
    QCOMPARE(second.size(), QSize(3, 3));
    QCOMPARE(second.toImage().pixelColor(2, 2), QColor(Qt::blue));

    QVERIFY(PictureCache::picture(dir.filePath(QStringLiteral("missing.png"))).isNull());
    QVERIFY(PictureCache::icon(dir.filePath(QStringLiteral("missing.png"))).isNull());
    QFile broken(dir.filePath(QStringLiteral("broken.gif")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("GIF89a not really");
    broken.close();
    QVERIFY(PictureCache::picture(broken.fileName()).isNull());
}

// The program's icon file holds several sizes; the window icon keeps them all.
void TestPictureCache::iconHasEveryImageOfTheFile()
{
    const QString path = ProgramFolderFixture::shippedFolder() + QStringLiteral("/ICONES/ico256.ico");
    QVERIFY(QFile::exists(path));
    const QIcon icon = PictureCache::icon(path);
    QVERIFY(icon.availableSizes().size() >= 2);
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    QVERIFY(!icon.pixmap(QSize(48, 48)).isNull());
}

VEK_REGISTER_TEST(TestPictureCache)
#include "TestPictureCache.moc"
