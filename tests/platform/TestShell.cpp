// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestShell : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_previousDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("DOCS/cat")));
        QFile file(m_root.filePath(QStringLiteral("DOCS/cat/tabla_GRI.doc")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        m_previousDir = QDir::currentPath();
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        Shell::setRecording(true);
        Shell::clearRecorded();
    }

    void cleanup()
    {
        Shell::setRecording(false);
        Shell::clearRecorded();
        QDir::setCurrent(m_previousDir);
    }

    void open_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("recorded"); // "$ROOT" stands for the temporary folder

        const QString doc = QStringLiteral("$ROOT/DOCS/cat/tabla_GRI.doc");
        QTest::newRow("existing file by absolute path") << "$ROOT/DOCS/cat/tabla_GRI.doc" << true << doc;
        QTest::newRow("blanks around the path are dropped") << "  $ROOT/DOCS/cat/tabla_GRI.doc \t" << true << doc;
        QTest::newRow("stored path with backslashes and other case")
            << "$ROOT\\docs\\CAT\\TABLA_gri.DOC" << true << doc;
        QTest::newRow("relative path against the working directory") << "docs\\cat\\tabla_GRI.doc" << true << doc;
        QTest::newRow("file URL") << "file://$ROOT/DOCS/cat/tabla_GRI.doc" << true << doc;
        QTest::newRow("web address") << "https://example.org/memoria?any=1" << true
                                     << "https://example.org/memoria?any=1";
        QTest::newRow("mail address") << "mailto:info@example.org" << true << "mailto:info@example.org";
        QTest::newRow("missing file starts nothing") << "$ROOT/DOCS/cat/missing.doc" << false << "";
        QTest::newRow("missing folder starts nothing") << "$ROOT/nowhere/tabla_GRI.doc" << false << "";
        QTest::newRow("drive-letter path is not an address") << "C:\\docs\\tabla_GRI.doc" << false << "";
        QTest::newRow("empty path does nothing") << "" << false << "";
        QTest::newRow("blanks only do nothing") << "   " << false << "";
        QTest::newRow("a command line is only a missing file")
            << "$ROOT/DOCS/cat/tabla_GRI.doc; touch x" << false << "";
    }

    void open()
    {
        QFETCH(QString, target);
        QFETCH(bool, opened);
        QFETCH(QString, recorded);
        const QString root = m_root.path();
        target.replace(QLatin1String("$ROOT"), root);
        recorded.replace(QLatin1String("$ROOT"), root);
        QVERIFY(QDir::setCurrent(root));

        QCOMPARE(Shell::open(target), opened);
        QCOMPARE(Shell::recorded(), recorded.isEmpty() ? QStringList() : QStringList{recorded});
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("x"))));
    }

    void recordsEachCallInOrder()
    {
        const QString doc = m_root.filePath(QStringLiteral("DOCS/cat/tabla_GRI.doc"));
        QVERIFY(Shell::open(QStringLiteral("http://example.org/a")));
        QVERIFY(!Shell::open(m_root.filePath(QStringLiteral("missing.doc"))));
        QVERIFY(Shell::open(doc));
        QCOMPARE(Shell::recorded(), (QStringList{QStringLiteral("http://example.org/a"), doc}));
        Shell::clearRecorded();
        QVERIFY(Shell::recorded().isEmpty());
    }

    void missingFileIsRefusedWithoutRecording()
    {
        Shell::setRecording(false);
        QVERIFY(!Shell::open(m_root.filePath(QStringLiteral("DOCS/cat/missing.doc"))));
        QVERIFY(!Shell::open(QString()));
        QVERIFY(Shell::recorded().isEmpty());
    }
};

VEK_REGISTER_TEST(TestShell)
#include "TestShell.moc"
