// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailingDevice.h"

#include "TestRegistry.h"

#include <QList>
#include <QTest>
#include <QTextStream>

class TestFailingDevice : public QObject {
    Q_OBJECT

private slots:
    void writesStopAtTheLimit_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QList<qint64>>("results");
        QTest::addColumn<QByteArray>("written");
        // Each case writes "abc", "def" and "g" in turn.
        QTest::newRow("no limit") << qint64(-1) << QList<qint64>{3, 3, 1} << QByteArray("abcdefg");
        QTest::newRow("limit inside a write cuts it short")
            << qint64(4) << QList<qint64>{3, 1, -1} << QByteArray("abcd");
        QTest::newRow("limit between writes") << qint64(3) << QList<qint64>{3, -1, -1} << QByteArray("abc");
        QTest::newRow("limit zero fails the first write") << qint64(0) << QList<qint64>{-1, -1, -1} << QByteArray();
    }

    void writesStopAtTheLimit()
    {
        QFETCH(qint64, limit);
        QFETCH(QList<qint64>, results);
        QFETCH(QByteArray, written);

        FailingDevice device(limit);
        QVERIFY(device.open(QIODevice::WriteOnly));
        const QList<QByteArray> chunks{"abc", "def", "g"};
        for (qsizetype i = 0; i < chunks.size(); ++i)
            QCOMPARE(device.write(chunks.at(i)), results.at(i));
        QCOMPARE(device.written(), written);
        if (results.last() < 0)
            QVERIFY(!device.errorString().isEmpty());
    }

    void textStreamSeesTheFailure()
    {
        FailingDevice device(5);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QTextStream out(&device);
        out << "0123456789";
        out.flush();
        QCOMPARE(out.status(), QTextStream::WriteFailed);
        QCOMPARE(device.written(), QByteArray("01234"));
    }

    void readsStopAtTheLimit_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QByteArray>("readable");
        QTest::addColumn<bool>("fails");
        QTest::newRow("no limit reads everything, then ends") << qint64(-1) << QByteArray("hello world") << false;
        QTest::newRow("limit inside the data") << qint64(5) << QByteArray("hello") << true;
        QTest::newRow("limit zero fails at once") << qint64(0) << QByteArray() << true;
    }

    void readsStopAtTheLimit()
    {
        QFETCH(qint64, limit);
        QFETCH(QByteArray, readable);
        QFETCH(bool, fails);

        FailingDevice device;
        device.setReadData("hello world", limit);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QByteArray got;
        char chunk[3];
        qint64 n = 0;
        while ((n = device.read(chunk, sizeof chunk)) > 0)
            got.append(chunk, n);
        QCOMPARE(got, readable);
        QCOMPARE(n, fails ? qint64(-1) : qint64(0));
        if (fails)
            QVERIFY(!device.atEnd());
    }
};

VEK_REGISTER_TEST(TestFailingDevice)
#include "TestFailingDevice.moc"
