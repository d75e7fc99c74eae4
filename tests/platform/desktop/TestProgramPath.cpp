// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/ProgramPath.h"

#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProgramPath : public QObject {
    Q_OBJECT

private:
    static bool touch(const QString& path)
    {
        QFile file(path);
        return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly);
    }

    QTemporaryDir m_root;
    QString m_previousDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        const QStringList files{
            QStringLiteral("ICONES/ico_boto.JPG"),
            QStringLiteral("IMATGES/senefa.gif"),
            QStringLiteral("docs/cat/Intro_avaluacio.rtf"),
            QStringLiteral("HELP/ajuda.chm"),
            QStringLiteral("both/a.txt"),
            QStringLiteral("both/A.txt"),
        };
        for (const QString& file : files)
            QVERIFY2(touch(m_root.filePath(file)), qPrintable(file));
        m_previousDir = QDir::currentPath();
    }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void cleanup() { QDir::setCurrent(m_previousDir); }

    void resolve_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");

        QTest::newRow("exact case") << "ICONES/ico_boto.JPG"
                                    << "ICONES/ico_boto.JPG";
        QTest::newRow("lower-case folder and extension, backslash") << "icones\\ico_boto.jpg"
                                                                    << "ICONES/ico_boto.JPG";
        QTest::newRow("mixed-case folder") << "iCONES\\ICO_BOTO.Jpg"
                                           << "ICONES/ico_boto.JPG";
        QTest::newRow("upper-case folder of a lower-case one") << "DOCS\\cat\\Intro_avaluacio.rtf"
                                                               << "docs/cat/Intro_avaluacio.rtf";
        QTest::newRow("doubled separator from an empty part") << "HELP\\\\AJUDA.CHM"
                                                              << "HELP/ajuda.chm";
        QTest::newRow("missing file keeps its name") << "icones\\NoThere.GIF"
                                                     << "ICONES/NoThere.GIF";
        QTest::newRow("missing folder keeps the rest as given") << "docs\\EUS\\Intro_avaluacio.RTF"
                                                                << "docs/EUS/Intro_avaluacio.RTF";
        QTest::newRow("missing first part keeps everything") << "Nowhere\\Icones\\x.JPG"
                                                             << "Nowhere/Icones/x.JPG";
        QTest::newRow("exact case wins over another case (lower)") << "BOTH/a.txt"
                                                                   << "both/a.txt";
        QTest::newRow("exact case wins over another case (upper)") << "Both/A.txt"
                                                                   << "both/A.txt";
        QTest::newRow("parent step") << "icones\\..\\imatges\\SENEFA.GIF"
                                     << "IMATGES/senefa.gif";
        QTest::newRow("trailing separator names the folder") << "imatges\\"
                                                             << "IMATGES";
    }

    void resolve()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        const QString root = m_root.path();
        const QString wanted = root + QLatin1Char('/') + expected;

        QCOMPARE(ProgramPath::resolve(root + QLatin1Char('/') + given), wanted);
        QCOMPARE(ProgramPath::resolve(
                     QString(root).replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\') + given),
            wanted);
        QVERIFY(QDir::setCurrent(root));
        QCOMPARE(ProgramPath::resolve(given), wanted);
    }

    void resolveEmptyStaysEmpty() { QCOMPARE(ProgramPath::resolve(QString()), QString()); }

    void resolveSeesFilesCreatedLater()
    {
        const QString root = m_root.path();
        const QString asked = root + QStringLiteral("/icones/Later.PNG");
        QCOMPARE(ProgramPath::resolve(asked), root + QStringLiteral("/ICONES/Later.PNG"));
        QVERIFY(touch(root + QStringLiteral("/ICONES/later.png")));
        QCOMPARE(ProgramPath::resolve(asked), root + QStringLiteral("/ICONES/later.png"));
        QVERIFY(QFile::remove(root + QStringLiteral("/ICONES/later.png")));
        QCOMPARE(ProgramPath::resolve(asked), root + QStringLiteral("/ICONES/Later.PNG"));
    }

    void normaliseFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("slash added") << "/opt/vek"
                                     << "/opt/vek/";
        QTest::newRow("slash kept") << "/opt/vek/"
                                    << "/opt/vek/";
        QTest::newRow("backslashes become slashes") << "C:\\vek\\"
                                                    << "C:/vek/";
        QTest::newRow("backslash path without the last one") << "C:\\vek"
                                                             << "C:/vek/";
    }

    void normaliseFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(ProgramPath::normaliseFolder(folder), expected);
    }

    void isBareFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bare");
        QTest::newRow("plain name") << "politica.rtf" << true;
        QTest::newRow("name with blanks") << "pla social.doc" << true;
        QTest::newRow("dots inside") << "a..b.rtf" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("current folder") << "." << false;
        QTest::newRow("parent folder") << ".." << false;
        QTest::newRow("slash") << "cat/a.rtf" << false;
        QTest::newRow("backslash") << "..\\a.rtf" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("zero character") << QString(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")) << false;
    }

    void isBareFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, bare);
        QCOMPARE(ProgramPath::isBareFileName(name), bare);
    }
};

VEK_REGISTER_TEST(TestProgramPath)
#include "TestProgramPath.moc"
