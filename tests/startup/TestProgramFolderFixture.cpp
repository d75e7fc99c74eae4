// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolderFixture.h"

#include "TestRegistry.h"
#include "common/globals.h"
#include "platform/desktop/Profile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}
} // namespace

class TestProgramFolderFixture : public QObject {
    Q_OBJECT

private slots:
    void setsUpAndRestores_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("ruta");
        QTest::newRow("Catalan") << 1 << "vek_cat"
                                 << "cat";
        QTest::newRow("Castilian") << 2 << "vek_cas"
                                   << "cas";
        QTest::newRow("Basque") << 3 << "vek_eus"
                                << "eus";
        QTest::newRow("Galician") << 4 << "vek_gal"
                                  << "gal";
        QTest::newRow("English") << 5 << "vek_eng"
                                 << "eng";
        QTest::newRow("none chosen: no connection") << 0 << ""
                                                    << "";
    }

    void setsUpAndRestores()
    {
        QFETCH(int, language);
        QFETCH(QString, dsn);
        QFETCH(QString, ruta);
        const QString cwdBefore = QDir::currentPath();
        const QByteArray odbcIniBefore = qgetenv("ODBCINI");
        {
            ProgramFolderFixture fixture(language);
            QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));

            QCOMPARE(canonical(QDir::currentPath()), canonical(fixture.path()));
            QCOMPARE(gi_idioma, language);
            QCOMPARE(gs_ruta, ruta);
            QCOMPARE(gs_dir, fixture.path());
            QVERIFY(gs_dir.endsWith(u'/'));
            QVERIFY(qgetenv("ODBCINI") != odbcIniBefore);

            const QString ini = QStringLiteral("vekdalu.ini");
            QCOMPARE(Profile::toInteger(Profile::profileString(ini, "PARAMETRES", "IDIOMA", "x")), language);
            QCOMPARE(Profile::profileString(ini, "PROGRAMFOLDER", "ProgramFolder", {}), fixture.path());
            for (const char* folder :
                {"db", "ICONES", "IMATGES", "LOGOS", "grafic_1", "grafic_2", "grafic_i_1", "HELP/eus", "docs/eng"})
                QVERIFY2(QFileInfo(fixture.path(QLatin1String(folder))).isDir(), folder);

            QCOMPARE(sqlca.isConnected(), !dsn.isEmpty());
            if (sqlca.isConnected()) {
                QVERIFY(!sqlca.autoCommit());
                // Mark each database with its own name to see which one sqlca reached.
                for (int other = 1; other <= 5; ++other) {
                    const QString name = ProgramFolderFixture::dsnOf(other);
                    QString error;
                    QVERIFY2(fixture.database().execute(QStringLiteral("CREATE TABLE marker (dsn VARCHAR(10)); "
                                                                       "INSERT INTO marker VALUES ('%1');")
                                                            .arg(name),
                                 &error, name),
                        qPrintable(error));
                }
                QSqlQuery query(sqlca.database());
                QVERIFY(query.exec(QStringLiteral("SELECT dsn FROM marker")));
                QVERIFY(query.next());
                QCOMPARE(query.value(0).toString(), dsn);
            }
        }
        QCOMPARE(QDir::currentPath(), cwdBefore);
        QCOMPARE(qgetenv("ODBCINI"), odbcIniBefore);
        QCOMPARE(gi_idioma, 0);
        QVERIFY(gs_ruta.isEmpty());
        QVERIFY(gs_dir.isEmpty());
        QVERIFY(!sqlca.isConnected());
    }

    void initTestCase()
    {
        QVERIFY(m_contentDir.isValid());
        m_content = m_contentDir.filePath(QStringLiteral("content.sql"));
        QFile file(m_content);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("INSERT INTO t_parametres (id_parametres, descripcio, valor) VALUES (2, 'contrast', '1');\n");
    }

    void loadsTheContentIntoEveryDatabase()
    {
        ProgramFolderFixture fixture(4, ProgramFolderFixture::Connect::None, m_content);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));
        QVERIFY(!sqlca.isConnected());
        for (int language = 1; language <= 5; ++language) {
            const QString dsn = ProgramFolderFixture::dsnOf(language);
            QCOMPARE(fixture.database().query(QStringLiteral("SELECT valor FROM t_parametres"), dsn).trimmed(),
                QStringLiteral("1"));
        }
    }

    void missingContentMakesItInvalid()
    {
        const QString cwdBefore = QDir::currentPath();
        ProgramFolderFixture fixture(
            1, ProgramFolderFixture::Connect::Sqlca, QStringLiteral("/nonexistent/content.sql"));
        QVERIFY(!fixture.isValid());
        QVERIFY(!fixture.errorString().isEmpty());
        QVERIFY(!sqlca.isConnected());
        QCOMPARE(QDir::currentPath(), cwdBefore);
    }

    void copiesShippedFiles()
    {
        ProgramFolderFixture fixture(1, ProgramFolderFixture::Connect::None, m_content);
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorString()));

        const QString shipped = ProgramFolderFixture::shippedFolder() + QStringLiteral("docs");
        QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next().mid(shipped.size());
        QVERIFY2(files.size() > 1, "the shipped docs folder holds the documents");

        QString error;
        QVERIFY2(fixture.copyShipped(QStringLiteral("docs"), &error), qPrintable(error));
        for (const QString& file : files) {
            QFile copy(fixture.path(QStringLiteral("docs") + file));
            QFile original(shipped + file);
            QVERIFY2(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly), qPrintable(file));
            QCOMPARE(copy.readAll(), original.readAll());
        }

        const QString one = QStringLiteral("docs") + files.first();
        QVERIFY(QFile::remove(fixture.path(one)));
        QVERIFY2(fixture.copyShipped(one, &error), qPrintable(error));
        QVERIFY(QFileInfo::exists(fixture.path(one)));

        QVERIFY(!fixture.copyShipped(QStringLiteral("no such folder"), &error));
        QVERIFY(error.contains(QStringLiteral("no such folder")));
    }

private:
    QTemporaryDir m_contentDir;
    QString m_content;
};

VEK_REGISTER_TEST(TestProgramFolderFixture)
#include "TestProgramFolderFixture.moc"
