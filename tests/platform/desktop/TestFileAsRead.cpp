// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/FileAsRead.h"

#include "platform/desktop/SaveFile.h"

#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The time of the file's last change as the system holds it, to the nanosecond.
timespec changedAt(const QString& path)
{
    struct stat status { };
    (void)::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mtim;
}

bool setChangedAt(const QString& path, const timespec& time)
{
    const timespec times[2] = {time, time};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

class TestFileAsRead : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void tellsWhetherTheFileIsStillTheOneRead_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("current");

        const QByteArray text("{\\rtf1 the document as read}");
        QTest::newRow("untouched") << text << "" << true;
        QTest::newRow("the same bytes written again at the same time")
            << text << "rewrite the same bytes, keep the time" << true;
        QTest::newRow("one byte changed, its size and time kept") << text << "change a byte, keep the time" << false;
        QTest::newRow("only its time changed") << text << "touch" << false;
        QTest::newRow("grown") << text << "append" << false;
        QTest::newRow("replaced by another program's save") << text << "save other bytes" << false;
        QTest::newRow("removed") << text << "remove" << false;
        QTest::newRow("still missing") << QByteArray() << "" << true;
        QTest::newRow("created where there was none") << QByteArray() << "save other bytes" << false;
        QTest::newRow("created empty where there was none") << QByteArray() << "create empty" << false;
        QTest::newRow("an empty file, untouched") << QByteArray("") << "" << true;
        QTest::newRow("larger than the reader takes") << QByteArray(200, 'x') << "" << false;
        QTest::newRow("a folder in its place") << QByteArray() << "make a folder" << false;
    }

    void tellsWhetherTheFileIsStillTheOneRead()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, change);
        QFETCH(bool, current);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("document.rtf"));
        if (!before.isNull())
            QVERIFY(writeBytes(path, before));
        const FileAsRead read = FileAsRead::take(path, 100);
        const timespec time = changedAt(path);

        if (change == QLatin1String("rewrite the same bytes, keep the time")) {
            QVERIFY(writeBytes(path, before));
            QVERIFY(setChangedAt(path, time));
        } else if (change == QLatin1String("change a byte, keep the time")) {
            QByteArray other = before;
            other[other.size() - 2] = 'X';
            QVERIFY(writeBytes(path, other));
            QVERIFY(setChangedAt(path, time));
        } else if (change == QLatin1String("touch")) {
            QVERIFY(setChangedAt(path, {time.tv_sec + 1, time.tv_nsec}));
        } else if (change == QLatin1String("append")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append) && file.write("more") == 4);
        } else if (change == QLatin1String("save other bytes")) {
            QVERIFY(SaveFile::writeAll(path, "{\\rtf1 another copy's document}"));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("create empty")) {
            QVERIFY(writeBytes(path, {}));
        } else if (change == QLatin1String("make a folder")) {
            QVERIFY(QDir().mkpath(path));
        }
        QCOMPARE(read.isCurrent(), current);
    }

    void aFileTheProgramWroteIsCurrentUntilAnotherChangesIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("document.rtf"));
        QVERIFY(writeBytes(path, "{\\rtf1 as read}"));
        FileAsRead record = FileAsRead::take(path, 1000);

        const QByteArray mine("{\\rtf1 as this window wrote it}");
        QVERIFY(SaveFile::writeAll(path, mine));
        QVERIFY(!record.isCurrent());
        record = FileAsRead::written(path, mine);
        QVERIFY(record.isCurrent());

        // Another program's bytes of the same size at the same time are still another file.
        const timespec time = changedAt(path);
        QByteArray theirs = mine;
        theirs.replace("this window", "that window");
        QCOMPARE(theirs.size(), mine.size());
        QVERIFY(writeBytes(path, theirs));
        QVERIFY(setChangedAt(path, time));
        QVERIFY(!record.isCurrent());

        // A record of a write whose file is gone at once is never current.
        QVERIFY(QFile::remove(path));
        QVERIFY(!FileAsRead::written(path, mine).isCurrent());
        QVERIFY(!FileAsRead().isCurrent());
    }
};

VEK_REGISTER_TEST(TestFileAsRead)
#include "TestFileAsRead.moc"
