// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempDatabase.h"
#include "TestRegistry.h"
#include "platform/desktop/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList languages{"cat", "cas", "eus", "gal", "eng"};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString sqlite(const QString& database, const QString& sql)
{
    QString output;
    QString error;
    if (!TempDatabase::runSqlite(database, sql, &error, &output))
        return QStringLiteral("<error: %1>").arg(error);
    return output.trimmed();
}

/**
 * A source tree and a build tree of a few files, a program folder whose path holds a blank, and
 * an odbc.ini of its own that already names one data source of the user's.
 */
class StagingTrees {
public:
    StagingTrees()
        : src(dir.filePath(QStringLiteral("src")))
        , build(dir.filePath(QStringLiteral("build")))
        , target(dir.filePath(QStringLiteral("program folder")))
        , odbcIni(dir.filePath(QStringLiteral("odbc.ini")))
    {
    }

    bool populate()
    {
        return writeFile(src + "/programfolder/ICONES/ico256.ico", "icon 1")
            && writeFile(src + "/programfolder/docs/cat/Intro_avaluacio.rtf", "document 1")
            && writeFile(src + "/db/schema.sql",
                "CREATE TABLE t_parametres (id_parametres INTEGER PRIMARY KEY, descripcio VARCHAR(50),"
                " valor VARCHAR(100));\n")
            && writeFile(src + "/db/content/cat.sql", "INSERT INTO t_parametres VALUES (1, 'cat', '0');\n")
            && writeFile(build + "/src/vek_dalu", "#!/bin/sh\n# 1\n")
            && QFile::setPermissions(build + "/src/vek_dalu", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
            && writeFile(build + "/programfolder/HELP/cat/ajuda.chm", "help 1")
            && writeFile(odbcIni, "[mine]\nDriver=SQLite3\nDatabase=/srv/mine.sqlite\n");
    }

    /** Runs the staging script; returns its exit code, -1 when it did not finish. */
    int stage()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ODBCINI"), odbcIni);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("bash"), {QStringLiteral(VEK_SOURCE_DIR "/scripts/stage.sh"), src, build, target});
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        return process.exitCode();
    }

    QString dsnValue(const QString& dsn, const QString& key) const
    {
        return QSettings(odbcIni, QSettings::IniFormat).value(dsn + u'/' + key).toString();
    }

    QTemporaryDir dir;
    QString src;
    QString build;
    QString target;
    QString odbcIni;
    QString output;
};

} // namespace

class TestStaging : public QObject {
    Q_OBJECT

private slots:
    void secondRunKeepsWhatTheUserHasAndRefreshesTheRest()
    {
        StagingTrees t;
        QVERIFY(t.dir.isValid());
        QVERIFY(t.populate());

        QCOMPARE(t.stage(), 0);
        QCOMPARE(readFile(t.target + "/vek_dalu"), QByteArray("#!/bin/sh\n# 1\n"));
        QVERIFY(QFileInfo(t.target + "/vek_dalu").isExecutable());
        QCOMPARE(readFile(t.target + "/ICONES/ico256.ico"), QByteArray("icon 1"));
        QCOMPARE(readFile(t.target + "/docs/cat/Intro_avaluacio.rtf"), QByteArray("document 1"));
        QCOMPARE(readFile(t.target + "/HELP/cat/ajuda.chm"), QByteArray("help 1"));
        QCOMPARE(sqlite(t.target + "/db/vek_cat.sqlite", "SELECT descripcio FROM t_parametres"), "cat");
        for (const QString& lang : languages)
            QCOMPARE(sqlite(t.target + "/db/vek_" + lang + ".sqlite", "SELECT COUNT(*) FROM t_parametres"),
                lang == "cat" ? "1" : "0");
        const QString ini = t.target + "/vekdalu.ini";
        QCOMPARE(Profile::profileString(ini, "PARAMETRES", "IDIOMA", "absent"), QString());
        QCOMPARE(Profile::profileString(ini, "PROGRAMFOLDER", "ProgramFolder", {}), t.target + "/");
        for (const QString& lang : languages) {
            const QString dsn = "vek_" + lang;
            QCOMPARE(t.dsnValue(dsn, "Driver"), "SQLite3");
            QCOMPARE(t.dsnValue(dsn, "Database"), t.target + "/db/vek_" + lang + ".sqlite");
            QCOMPARE(t.dsnValue(dsn, "Timeout"), "10000");
        }
        QCOMPARE(t.dsnValue("mine", "Database"), "/srv/mine.sqlite");

        // New shipped files and a new build.
        QVERIFY(writeFile(t.src + "/programfolder/ICONES/ico256.ico", "icon 2"));
        QVERIFY(writeFile(t.src + "/programfolder/docs/cat/Intro_avaluacio.rtf", "document 2"));
        QVERIFY(writeFile(t.src + "/programfolder/docs/eng/introduccio.rtf", "new document"));
        QVERIFY(writeFile(t.src + "/db/content/eus.sql", "INSERT INTO t_parametres VALUES (1, 'eus', '0');\n"));
        QVERIFY(writeFile(t.build + "/src/vek_dalu", "#!/bin/sh\n# 2\n"));
        QVERIFY(writeFile(t.build + "/programfolder/HELP/cat/ajuda.chm", "help 2"));
        // What the user changed, and what went missing.
        QVERIFY(writeFile(t.target + "/docs/cat/Intro_avaluacio.rtf", "saved by the user"));
        QCOMPARE(
            sqlite(t.target + "/db/vek_cat.sqlite", "UPDATE t_parametres SET valor = '1'; SELECT changes();"), "1");
        QVERIFY(QFile::remove(t.target + "/db/vek_eus.sqlite"));
        QVERIFY(writeFile(ini, "[PARAMETRES]\nIdioma=3\n"));
        QVERIFY(writeFile(t.odbcIni,
            "[mine]\nDriver=SQLite3\nDatabase=/srv/mine.sqlite\n\n"
            "[vek_cat]\nDriver=PostgreSQL\nDatabase=vek\n"));

        QCOMPARE(t.stage(), 0);
        QCOMPARE(readFile(t.target + "/vek_dalu"), QByteArray("#!/bin/sh\n# 2\n"));
        QVERIFY(QFileInfo(t.target + "/vek_dalu").isExecutable());
        QCOMPARE(readFile(t.target + "/ICONES/ico256.ico"), QByteArray("icon 2"));
        QCOMPARE(readFile(t.target + "/HELP/cat/ajuda.chm"), QByteArray("help 2"));
        QCOMPARE(readFile(t.target + "/docs/cat/Intro_avaluacio.rtf"), QByteArray("saved by the user"));
        QCOMPARE(readFile(t.target + "/docs/eng/introduccio.rtf"), QByteArray("new document"));
        QCOMPARE(sqlite(t.target + "/db/vek_cat.sqlite", "SELECT valor FROM t_parametres"), "1");
        QCOMPARE(sqlite(t.target + "/db/vek_eus.sqlite", "SELECT descripcio FROM t_parametres"), "eus");
        QCOMPARE(readFile(ini), QByteArray("[PARAMETRES]\nIdioma=3\n"));
        QCOMPARE(t.dsnValue("mine", "Database"), "/srv/mine.sqlite");
        QCOMPARE(t.dsnValue("vek_cat", "Driver"), "PostgreSQL");
        QCOMPARE(t.dsnValue("vek_cat", "Database"), "vek");
        for (const QString& lang : languages.mid(1)) {
            QCOMPARE(t.dsnValue("vek_" + lang, "Database"), t.target + "/db/vek_" + lang + ".sqlite");
            QCOMPARE(t.dsnValue("vek_" + lang, "Timeout"), "10000");
        }
        const QStringList leftovers = QDir(t.target).entryList({".stage.*"}, QDir::Files | QDir::Hidden)
            + QDir(t.target + "/db").entryList({".stage.*"}, QDir::Files | QDir::Hidden);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(u' ')));
    }

    void missingSchemaCreatesNoDatabaseButTheRest()
    {
        StagingTrees t;
        QVERIFY(t.dir.isValid());
        QVERIFY(t.populate());
        QVERIFY(QFile::remove(t.src + "/db/schema.sql"));

        QCOMPARE(t.stage(), 0);
        QCOMPARE(t.output.count(QStringLiteral("schema.sql")), 1);
        QVERIFY(QDir(t.target + "/db").entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(QFileInfo::exists(t.target + "/vekdalu.ini"));
        QCOMPARE(t.dsnValue("vek_gal", "Database"), t.target + "/db/vek_gal.sqlite");
    }

    void missingExecutableFails()
    {
        StagingTrees t;
        QVERIFY(t.dir.isValid());
        QVERIFY(t.populate());
        QVERIFY(QFile::remove(t.build + "/src/vek_dalu"));

        QVERIFY(t.stage() > 0);
        QVERIFY(t.output.contains(QStringLiteral("vek_dalu")));
    }

    void brokenSchemaFailsAndLeavesNoDatabase()
    {
        StagingTrees t;
        QVERIFY(t.dir.isValid());
        QVERIFY(t.populate());
        QVERIFY(writeFile(t.src + "/db/schema.sql", "CREATE TABLE t_parametres (;\n"));

        QVERIFY(t.stage() > 0);
        QVERIFY(QDir(t.target + "/db").entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

VEK_REGISTER_TEST(TestStaging)
#include "TestStaging.moc"
