// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/SaveFile.h"

#include "TestRegistry.h"
#include "WriteLimits.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    void aFailedWriteGivesTheSystemsReason_data()
    {
        QTest::addColumn<bool>("fullDisk"); // else the file may not grow past a size
        QTest::addColumn<int>("pieces"); // the new content is written in so many writes

        QTest::newRow("a full disk, one write") << true << 1;
        QTest::newRow("a full disk, many small writes") << true << 200;
        QTest::newRow("a file size limit, one write") << false << 1;
        QTest::newRow("a file size limit, many small writes") << false << 200;
    }

    // However the content goes out, the write that fails says the system's reason for it, and
    // the old file stays as it was.
    void aFailedWriteGivesTheSystemsReason()
    {
        QFETCH(bool, fullDisk);
        QFETCH(int, pieces);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(folder));
        std::unique_ptr<testsupport::SmallDisk> disk;
        if (fullDisk) {
            // One page, which the old file takes.
            disk = std::make_unique<testsupport::SmallDisk>(folder, 4096);
            if (!disk->ok())
                QSKIP(qPrintable(QStringLiteral("no small disk of its own: ") + disk->errorString()));
        }
        const QString path = folder + QStringLiteral("/file.txt");
        QVERIFY(SaveFile::writeAll(path, "old"));

        const QByteArray content(8000, 'x');
        const QString reason = QString::fromLocal8Bit(std::strerror(fullDisk ? ENOSPC : EFBIG));
        QString error;
        QString wholeError;
        bool written = true;
        {
            std::unique_ptr<testsupport::FileSizeLimit> limit;
            if (!fullDisk) {
                limit = std::make_unique<testsupport::FileSizeLimit>(1000);
                QVERIFY(limit->ok());
            }
            QSaveFile file(path);
            QVERIFY(SaveFile::open(file, {}, &error));
            const qsizetype piece = content.size() / pieces;
            for (int k = 0; k < pieces && written; ++k)
                written = SaveFile::write(file, QByteArrayView(content).sliced(k * piece, piece), &error);
            if (written)
                written = SaveFile::commit(file, &error);
            else
                file.cancelWriting();
            QVERIFY(!SaveFile::writeAll(path, content, &wholeError));
        }
        QVERIFY(!written);
        QCOMPARE(error, reason);
        QCOMPARE(wholeError, QStringLiteral("Cannot write %1: %2").arg(path, reason));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("file.txt")});
    }
};

VEK_REGISTER_TEST(TestSaveFile)
#include "TestSaveFile.moc"
