// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data/OdbcConfig.h"
#include "platform/data/Transaction.h"

#include "TempDatabase.h"
#include "TestRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Whether the library file is mapped into this process.
bool isLoaded(const QByteArray& library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QString wanted = QFileInfo(QString::fromLocal8Bit(library)).canonicalFilePath();
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && QFileInfo(QString::fromLocal8Bit(line.mid(slash))).canonicalFilePath() == wanted)
            return true;
    }
    return false;
}

} // namespace

class TestOdbcConfig : public QObject {
    Q_OBJECT

private slots:
    // The library named is the one the driver manager loads at a connect, whether the connect
    // string names a data source or the driver.
    void namesTheLibraryTheConnectLoads_data()
    {
        QTest::addColumn<bool>("byDriver");
        QTest::newRow("data source") << false;
        QTest::newRow("driver") << true;
    }
    void namesTheLibraryTheConnectLoads()
    {
        QFETCH(bool, byDriver);
        TempDatabase db;
        QString error;
        QVERIFY2(db.create({}, QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY);"), &error), qPrintable(error));
        const QString connectString = byDriver ? db.driverConnectString() : Transaction::connectStringOf(db.dbParm());
        const QByteArray library = OdbcConfig::driverLibrary(connectString);
        QVERIFY2(QFileInfo::exists(QString::fromLocal8Bit(library)), library.constData());

        Transaction t;
        t.setDbms(QStringLiteral("ODBC"));
        t.setDbParm(QStringLiteral("ConnectString='%1'").arg(connectString));
        QCOMPARE(t.connect(), 0);
        QVERIFY2(isLoaded(library), library.constData());
    }

    void namesNoLibraryWithoutADriver_data()
    {
        QTest::addColumn<QString>("connectString");
        QTest::newRow("nothing") << QString();
        QTest::newRow("user only") << QStringLiteral("UID=someone;PWD=");
        QTest::newRow("unknown data source") << QStringLiteral("DSN=vek_no_such_source_7;UID=;PWD=");
        QTest::newRow("empty driver") << QStringLiteral("DRIVER=;DATABASE=x");
    }
    void namesNoLibraryWithoutADriver()
    {
        QFETCH(QString, connectString);
        QVERIFY(OdbcConfig::driverLibrary(connectString).isEmpty());
    }

    void takesADriverPathAsItStands()
    {
        QCOMPARE(OdbcConfig::driverLibrary(QStringLiteral("Driver={ /opt/odbc/libdriver.so };Database=/tmp/x")),
            QByteArray("/opt/odbc/libdriver.so"));
    }
};

VEK_REGISTER_TEST(TestOdbcConfig)
#include "TestOdbcConfig.moc"
