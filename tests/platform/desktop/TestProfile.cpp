// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Profile.h"

#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Bytes of a literal that may hold zero bytes.
template <qsizetype N> QByteArray raw(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}
} // namespace

class TestProfile : public QObject {
    Q_OBJECT

private:
    QString writeFixture(const QByteArray& content)
    {
        const QString path = m_dir->filePath(QStringLiteral("vekdalu.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the ini fixture");
        return path;
    }

    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void read_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QString p = QStringLiteral("PARAMETRES");
        const QString k = QStringLiteral("IDIOMA");
        QTest::newRow("missing file gives the default") << false << QByteArray() << p << k << "def";
        QTest::newRow("empty file gives the default") << true << QByteArray() << p << k << "def";
        QTest::newRow("binary bytes give the default")
            << true << raw("\x00\xff\x01[PARAMETRES]\x00\nIDIOMA\x00=3\n\xfe\xfe") << p << k << "def";
        QTest::newRow("key outside any section is not found") << true << QByteArray("IDIOMA=3\n") << p << k << "def";
        QTest::newRow("key of another section is not found")
            << true << QByteArray("[OTHER]\nIDIOMA=3\n[PARAMETRES]\nX=1\n") << p << k << "def";
        QTest::newRow("first of duplicate keys wins")
            << true << QByteArray("[PARAMETRES]\nIDIOMA=1\nidioma=2\n") << p << k << "1";
        QTest::newRow("a repeated section is searched too")
            << true << QByteArray("[PARAMETRES]\nX=1\n[OTHER]\nIDIOMA=9\n[Parametres]\nIdioma=2\n") << p << k << "2";
        QTest::newRow("section and key match without case")
            << true << QByteArray("[parametres]\nIdioma=3\n") << p << k << "3";
        QTest::newRow("blanks around names and value are trimmed")
            << true << QByteArray("  [ PARAMETRES ]  \n\t IDIOMA  =  3 \t\n") << p << k << "3";
        QTest::newRow("backslashes are taken as written")
            << true << QByteArray("[PROGRAMFOLDER]\nProgramFolder=C:\\a\\b\\\n") << "programfolder"
            << "PROGRAMFOLDER"
            << "C:\\a\\b\\";
        QTest::newRow("carriage returns are not part of the value")
            << true << QByteArray("[PARAMETRES]\r\nIDIOMA=4\r\n") << p << k << "4";
        QTest::newRow("an empty value is a value") << true << QByteArray("[PARAMETRES]\nIDIOMA=\n") << p << k << "";
        QTest::newRow("the value runs past a second equals sign")
            << true << QByteArray("[PARAMETRES]\nIDIOMA=a=b\n") << p << k << "a=b";
        QTest::newRow("comment lines are not keys")
            << true << QByteArray("[PARAMETRES]\n;IDIOMA=3\n") << p << k << "def";
        QTest::newRow("byte order mark before the first section")
            << true << QByteArray("\xEF\xBB\xBF[PARAMETRES]\nIDIOMA=5\n") << p << k << "5";
        QTest::newRow("a Latin-1 value is decoded")
            << true << QByteArray("[PARAMETRES]\nIDIOMA=caf\xe9\n") << p << k << QString::fromUtf8("caf\u00e9");
        QTest::newRow("last line without a line end") << true << QByteArray("[PARAMETRES]\nIDIOMA=2") << p << k << "2";
    }

    void read()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QString path = exists ? writeFixture(content) : m_dir->filePath(QStringLiteral("vekdalu.ini"));
        QCOMPARE(Profile::profileString(path, section, key, QStringLiteral("def")), expected);
    }

    void write_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        const QString p = QStringLiteral("PARAMETRES");
        const QString k = QStringLiteral("Idioma");
        QTest::newRow("creates a missing file")
            << false << QByteArray() << p << k << "3" << QByteArray("[PARAMETRES]\nIdioma=3\n");
        QTest::newRow("replaces in place, keeping the other lines")
            << true
            << QByteArray(
                   "; settings\n[parametres]\n  IDIOMA = 1 \nOther=x\n\n[PROGRAMFOLDER]\nProgramFolder=C:\\v\\\n")
            << p << k << "3"
            << QByteArray("; settings\n[parametres]\nIdioma=3\nOther=x\n\n[PROGRAMFOLDER]\nProgramFolder=C:\\v\\\n");
        QTest::newRow("replaces only the first of duplicate keys")
            << true << QByteArray("[PARAMETRES]\nIDIOMA=1\nIDIOMA=2\n") << p << k << "4"
            << QByteArray("[PARAMETRES]\nIdioma=4\nIDIOMA=2\n");
        QTest::newRow("adds the key after the last key of its section")
            << true << QByteArray("[PARAMETRES]\nA=1\n\n; next\n[X]\nB=2\n") << p << k << "3"
            << QByteArray("[PARAMETRES]\nA=1\nIdioma=3\n\n; next\n[X]\nB=2\n");
        QTest::newRow("adds the key under a header that ends the file")
            << true << QByteArray("[Parametres]") << p << k << "3" << QByteArray("[Parametres]\nIdioma=3\n");
        QTest::newRow("adds the section at the end")
            << true << QByteArray("[PROGRAMFOLDER]\nProgramFolder=/opt/v/") << p << k << "1"
            << QByteArray("[PROGRAMFOLDER]\nProgramFolder=/opt/v/\n[PARAMETRES]\nIdioma=1\n");
        QTest::newRow("keeps the file's line ends") << true << QByteArray("[PARAMETRES]\r\nA=1\r\n") << p << k << "2"
                                                    << QByteArray("[PARAMETRES]\r\nA=1\r\nIdioma=2\r\n");
        QTest::newRow("keeps other lines byte for byte")
            << true << QByteArray("\xEF\xBB\xBF[X]\nname=caf\xe9\n[PARAMETRES]\nIDIOMA=1\n") << p << k << "5"
            << QByteArray("\xEF\xBB\xBF[X]\nname=caf\xe9\n[PARAMETRES]\nIdioma=5\n");
        QTest::newRow("writes backslashes as given")
            << true << QByteArray() << "PROGRAMFOLDER"
            << "ProgramFolder"
            << "C:\\a\\b\\" << QByteArray("[PROGRAMFOLDER]\nProgramFolder=C:\\a\\b\\\n");
        QTest::newRow("appends to a binary file")
            << true << raw("\x00\x01\x02") << p << k << "2" << raw("\x00\x01\x02\n[PARAMETRES]\nIdioma=2\n");
    }

    void write()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        const QString path = exists ? writeFixture(before) : m_dir->filePath(QStringLiteral("vekdalu.ini"));
        QCOMPARE(Profile::setProfileString(path, section, key, value), 1);
        QCOMPARE(contentOf(path), after);
        QCOMPARE(Profile::profileString(path, section.toUpper(), key.toLower(), QStringLiteral("def")), value);
    }

    void refusedWritesLeaveTheFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("missing folder") << "nofolder/vekdalu.ini"
                                        << "PARAMETRES"
                                        << "Idioma"
                                        << "1";
        QTest::newRow("the path is a folder") << "."
                                              << "PARAMETRES"
                                              << "Idioma"
                                              << "1";
        QTest::newRow("empty key") << "vekdalu.ini"
                                   << "PARAMETRES"
                                   << " "
                                   << "1";
        QTest::newRow("bracket in the section") << "vekdalu.ini"
                                                << "PARA]METRES"
                                                << "Idioma"
                                                << "1";
        QTest::newRow("equals sign in the key") << "vekdalu.ini"
                                                << "PARAMETRES"
                                                << "Idi=oma"
                                                << "1";
        QTest::newRow("line break in the value") << "vekdalu.ini"
                                                 << "PARAMETRES"
                                                 << "Idioma"
                                                 << "1\n[X]";
    }

    void refusedWritesLeaveTheFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QByteArray before("[PARAMETRES]\nIDIOMA=1\n");
        const QString ini = writeFixture(before);
        QCOMPARE(Profile::setProfileString(m_dir->filePath(file), section, key, value), -1);
        QCOMPARE(contentOf(ini), before);
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("nofolder"))));
    }

    void nameWithoutFolderUsesTheWorkingDirectory()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        QFile upper(m_dir->filePath(QStringLiteral("VEKDALU.INI")));
        QVERIFY(upper.open(QIODevice::WriteOnly));
        upper.write("[PARAMETRES]\nIDIOMA=2\n");
        upper.close();

        const QString read = Profile::profileString(
            QStringLiteral("vekdalu.ini"), QStringLiteral("PARAMETRES"), QStringLiteral("IDIOMA"), {});
        const int written = Profile::setProfileString(
            QStringLiteral("vekdalu.ini"), QStringLiteral("PARAMETRES"), QStringLiteral("Idioma"), QStringLiteral("4"));
        const QStringList files = QDir(m_dir->path()).entryList(QDir::Files);
        QVERIFY(QDir::setCurrent(previous));

        QCOMPARE(read, QStringLiteral("2"));
        QCOMPARE(written, 1);
        QCOMPARE(files, QStringList{QStringLiteral("VEKDALU.INI")});
        QCOMPARE(contentOf(upper.fileName()), QByteArray("[PARAMETRES]\nIdioma=4\n"));
    }

    void toInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("digits") << "3" << 3;
        QTest::newRow("plus sign") << "+4" << 4;
        QTest::newRow("minus sign") << "-12" << -12;
        QTest::newRow("blanks around") << " 5 " << 5;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("trailing letters") << "3a" << 0;
        QTest::newRow("decimal point") << "1.5" << 0;
        QTest::newRow("hexadecimal") << "0x10" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("blank inside") << "1 2" << 0;
        QTest::newRow("out of range") << "99999999999" << 0;
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0663") << 0;
    }

    void toInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(Profile::toInteger(text), expected);
    }
};

VEK_REGISTER_TEST(TestProfile)
#include "TestProfile.moc"
