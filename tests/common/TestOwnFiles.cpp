// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program writes itself are never written through a symbolic link, and the files it
// reads back are read only when they are regular files of a size the program could have written.
#include "capture/n_bitmap.h"
#include "common/ChartDataFile.h"
#include "common/globals.h"
#include "platform/charts/RadarChartData.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/data/DataStore.h"
#include "platform/desktop/Profile.h"

#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

enum class Writer { ChartFile, Profile, Document, Bitmap };

const QByteArray precious("precious bytes that are not the program's");

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
}

/** Writes `file` of `folder` (the program folder) as the program does; false when the write failed. */
bool writeAs(Writer writer, const QString& folder, const QString& file, QString* error)
{
    const QString path = folder + QLatin1Char('/') + file;
    switch (writer) {
    case Writer::ChartFile: {
        gs_dir = folder + QLatin1Char('/');
        DataStore rows;
        if (!rows.setDataObject(QStringLiteral("d_preguntes")))
            return false;
        return ChartDataFile::write(
            gs_dir + QString(file).replace(QLatin1Char('/'), QLatin1Char('\\')), ChartKind::Questions, rows, error);
    }
    case Writer::Profile:
        *error = QStringLiteral("(the ini writer gives no text)");
        return Profile::setProfileString(
                   path, QStringLiteral("PARAMETRES"), QStringLiteral("Idioma"), QStringLiteral("2"))
            == 1;
    case Writer::Document: {
        RichTextEdit edit;
        edit.setPlainText(QStringLiteral("typed by the user"));
        const int saved = edit.saveDocument(path);
        *error = edit.errorString();
        return saved == 1;
    }
    case Writer::Bitmap:
        *error = QStringLiteral("(the capture object gives no text)");
        return n_bitmap().of_writeblob(path, "BM bitmap bytes") == 0;
    }
    return false;
}

} // namespace

class TestOwnFiles : public QObject {
    Q_OBJECT

    QString m_savedDir;

private slots:
    void initTestCase() { m_savedDir = gs_dir; }
    void cleanupTestCase() { gs_dir = m_savedDir; }

    void noWriteThroughALink_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("file"); // as the program names it, in the program folder
        QTest::addColumn<QString>("linked"); // what is made a link: the file, a folder, or "." the program folder
        QTest::addColumn<bool>("dangling"); // the link leads nowhere
        QTest::addColumn<bool>("refused");

        const QString chart = QStringLiteral("grafic_1/data.xml");
        const QString ini = QStringLiteral("vekdalu.ini");
        const QString document = QStringLiteral("docs/eng/presentacio.rtf");
        const QString bitmap = QStringLiteral("window.bmp");
        QTest::newRow("chart file is a link to a file elsewhere")
            << Writer::ChartFile << chart << chart << false << true;
        QTest::newRow("chart file is a link to nowhere") << Writer::ChartFile << chart << chart << true << true;
        QTest::newRow("chart folder is a link to a folder elsewhere")
            << Writer::ChartFile << chart << QStringLiteral("grafic_1") << false << true;
        QTest::newRow("chart file in a program folder reached by a link")
            << Writer::ChartFile << chart << QStringLiteral(".") << false << false;
        QTest::newRow("ini file is a link to a file elsewhere") << Writer::Profile << ini << ini << false << true;
        QTest::newRow("ini file is a link to nowhere") << Writer::Profile << ini << ini << true << true;
        QTest::newRow("ini file in a program folder reached by a link")
            << Writer::Profile << ini << QStringLiteral(".") << false << false;
        QTest::newRow("document is a link to a file elsewhere")
            << Writer::Document << document << document << false << true;
        QTest::newRow("document is a link to nowhere") << Writer::Document << document << document << true << true;
        QTest::newRow("document in a documents folder that is a link")
            << Writer::Document << document << QStringLiteral("docs/eng") << false << false;
        QTest::newRow("bitmap file is a link to a file elsewhere")
            << Writer::Bitmap << bitmap << bitmap << false << true;
    }

    void noWriteThroughALink()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, file);
        QFETCH(QString, linked);
        QFETCH(bool, dangling);
        QFETCH(bool, refused);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString program = base.filePath(QStringLiteral("program"));
        const QString elsewhere = base.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(program) && QDir().mkpath(elsewhere));
        QString folder = program; // the program folder as the program is given it
        QString link; // the link that must stay a link
        QString target; // the file elsewhere that must stay as it was
        if (linked == QLatin1String(".")) {
            link = base.filePath(QStringLiteral("via"));
            QVERIFY(QFile::link(program, link));
            folder = link;
            QVERIFY(QDir().mkpath(QFileInfo(program + QLatin1Char('/') + file).path()));
        } else if (linked == file) {
            link = program + QLatin1Char('/') + file;
            target = elsewhere + QStringLiteral("/victim");
            QVERIFY(QDir().mkpath(QFileInfo(link).path()));
            if (!dangling)
                QVERIFY(writeFile(target, precious));
            QVERIFY(QFile::link(target, link));
        } else {
            link = program + QLatin1Char('/') + linked;
            QVERIFY(QDir().mkpath(QFileInfo(link).path()));
            const QString away = elsewhere + QStringLiteral("/folder");
            target = away + file.mid(linked.size());
            QVERIFY(writeFile(target, precious));
            QVERIFY(QFile::link(away, link));
        }

        QString error;
        const bool written = writeAs(writer, folder, file, &error);

        QVERIFY(QFileInfo(link).isSymLink());
        if (refused) {
            QVERIFY(!written);
            QVERIFY(!error.isEmpty());
            if (dangling)
                QVERIFY(!QFileInfo::exists(target));
            else
                QCOMPARE(contentOf(target), precious);
            // Nothing was left beside the link either.
            QCOMPARE(QDir(QFileInfo(link).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                QStringList{QFileInfo(link).fileName()});
        } else {
            QVERIFY2(written, qPrintable(error));
            const QByteArray bytes = contentOf(folder + QLatin1Char('/') + file);
            QVERIFY(!bytes.isEmpty() && bytes != precious);
            if (!target.isEmpty())
                QCOMPARE(contentOf(target), bytes); // written in the linked folder, as its own file
        }
    }

    void readersTakeOnlyRegularFilesOfTheirSize_data()
    {
        QTest::addColumn<Writer>("reader");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("size"); // of the outsize file, made sparse

        const QString chart = QStringLiteral("grafic_1/data.xml");
        const QString ini = QStringLiteral("vekdalu.ini");
        const QString document = QStringLiteral("docs/eng/presentacio.rtf");
        const QString fifo = QStringLiteral("fifo");
        const QString outsize = QStringLiteral("outsize");
        const QString link = QStringLiteral("link");
        QTest::newRow("FIFO in place of the chart file") << Writer::ChartFile << chart << fifo << 0LL;
        QTest::newRow("60 MB chart file") << Writer::ChartFile << chart << outsize << 60LL * 1024 * 1024;
        QTest::newRow("link in place of the chart file") << Writer::ChartFile << chart << link << 0LL;
        QTest::newRow("FIFO in place of the ini file") << Writer::Profile << ini << fifo << 0LL;
        QTest::newRow("60 MB ini file") << Writer::Profile << ini << outsize << 60LL * 1024 * 1024;
        QTest::newRow("FIFO in place of a document") << Writer::Document << document << fifo << 0LL;
        QTest::newRow("2 GB document") << Writer::Document << document << outsize << 2048LL * 1024 * 1024;
    }

    void readersTakeOnlyRegularFilesOfTheirSize()
    {
        QFETCH(Writer, reader);
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(qint64, size);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString path = base.filePath(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // A valid file of its kind, which the reader would take whole.
        QByteArray valid;
        switch (reader) {
        case Writer::ChartFile: {
            DataStore rows;
            QVERIFY(rows.setDataObject(QStringLiteral("d_preguntes")));
            valid = ChartDataFile::bytes(ChartKind::Questions, rows);
            QVERIFY(RadarChartData::fromBytes(valid).valid);
            break;
        }
        case Writer::Profile:
            valid = "[PARAMETRES]\r\nIdioma=3\r\n";
            break;
        default:
            valid = "{\\rtf1 Stored text.}";
            break;
        }
        if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == QLatin1String("outsize")) {
            QVERIFY(writeFile(path, valid));
            QFile grow(path);
            QVERIFY(grow.resize(size));
        } else {
            const QString elsewhere = base.filePath(QStringLiteral("elsewhere.xml"));
            QVERIFY(writeFile(elsewhere, valid));
            QVERIFY(QFile::link(elsewhere, path));
        }

        // Each reader answers at once, as it does for a missing file (a FIFO would block an
        // ordinary open until the test's time ran out).
        switch (reader) {
        case Writer::ChartFile: {
            QString error;
            const RadarChartData chart = RadarChartData::fromFile(path, &error);
            QVERIFY(!chart.valid);
            QVERIFY(chart.groups.isEmpty());
            QVERIFY(!error.isEmpty());
            break;
        }
        case Writer::Profile:
            QCOMPARE(Profile::profileString(
                         path, QStringLiteral("PARAMETRES"), QStringLiteral("Idioma"), QStringLiteral("missing")),
                QStringLiteral("missing"));
            // The file it could not read is not replaced either.
            QCOMPARE(Profile::setProfileString(
                         path, QStringLiteral("PARAMETRES"), QStringLiteral("Idioma"), QStringLiteral("2")),
                -1);
            break;
        default: {
            RichTextEdit edit;
            QCOMPARE(edit.insertDocument(path, true), -1);
            QCOMPARE(edit.loadState(), RichTextEdit::LoadState::Failed);
            QVERIFY(edit.toPlainText().isEmpty());
            QVERIFY(!edit.errorString().isEmpty());
            // What could not be read is never saved over.
            edit.setPlainText(QStringLiteral("typed"));
            QCOMPARE(edit.saveDocument(path), -1);
            break;
        }
        }
        const QFileInfo after(path);
        if (kind == QLatin1String("fifo")) {
            struct stat status { };
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
        } else if (kind == QLatin1String("outsize")) {
            QCOMPARE(after.size(), size);
        }
    }
};

VEK_REGISTER_TEST(TestOwnFiles)
#include "TestOwnFiles.moc"
