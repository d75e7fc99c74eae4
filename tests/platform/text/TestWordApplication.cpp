// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/WordApplication.h"

#include "TestRegistry.h"
#include "ZipMember.h"

#include "platform/desktop/Clock.h"
#include "platform/desktop/Shell.h"
#include "platform/text/WordDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QXmlStreamReader>

namespace {

} // namespace

class TestWordApplication : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_cache;
    QByteArray m_previousCache;

private slots:
    void initTestCase()
    {
        QVERIFY(m_cache.isValid());
        m_previousCache = qgetenv("XDG_CACHE_HOME");
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        Shell::setRecording(true);
        Shell::clearRecorded();
        Clock::setFixed(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    }

    void cleanup()
    {
        Shell::setRecording(false);
        Shell::clearRecorded();
        Clock::clearFixed();
        if (m_previousCache.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", m_previousCache);
    }

    void connects_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("result");
        QTest::newRow("numbered class") << "word.application.8" << 0;
        QTest::newRow("other case, no number") << "Word.Application" << 0;
        QTest::newRow("another program") << "excel.application" << -2;
        QTest::newRow("a prefix of the name only") << "word.app" << -2;
        QTest::newRow("empty") << "" << -2;
    }

    void connects()
    {
        QFETCH(QString, className);
        QFETCH(int, result);
        WordApplication word;
        QCOMPARE(word.connectToNewObject(className), result);
        QCOMPARE(word.isConnected(), result == 0);
        WordDocument* document = word.addDocument();
        QCOMPARE(document != nullptr, result == 0);
        QCOMPARE(word.selection(), document);
        QCOMPARE(word.disconnectObject(), result == 0 ? 0 : -1);
        QCOMPARE(word.activeDocument(), nullptr);
    }

    void showWritesAnOdtAndOpensIt()
    {
        WordApplication word;
        QCOMPARE(word.connectToNewObject(QStringLiteral("word.application.8")), 0);
        WordDocument* document = word.addDocument();
        QVERIFY(document != nullptr);
        document->setFontName(QStringLiteral("Verdana"));
        document->boldRun();
        document->typeText(QStringLiteral("Report & <summary>"));
        document->typeParagraph();
        QVERIFY(document->addTable(1, 2));
        document->typeText(QStringLiteral("cell one"));
        QVERIFY(document->autoFormat(16, true, true, false, true, true, false, false, true));
        document->insertBreak();
        QVERIFY(document->insertImage(QImage(QSize(4, 4), QImage::Format_RGB32)));
        QVERIFY2(word.setVisible(true), qPrintable(word.errorString()));

        const QString expected = m_cache.filePath(QStringLiteral("vek_dalu/reports/report-20260304-050607.odt"));
        QCOMPARE(word.shownFile(), expected);
        QCOMPARE(Shell::recorded(), QStringList{expected});
        const QString content = QString::fromUtf8(testsupport::zipMember(expected, QStringLiteral("content.xml")));
        QVERIFY2(content.contains(QStringLiteral("Report &amp; &lt;summary&gt;")), qPrintable(content));
        QVERIFY(content.contains(QStringLiteral("cell one")));
        QVERIFY(content.contains(QStringLiteral("table:table")));
        QVERIFY(content.contains(QStringLiteral("draw:image")));
        QVERIFY(content.contains(QStringLiteral("Verdana")));
        QVERIFY(content.contains(QStringLiteral("fo:break-before=\"page\"")));
        // The table's heading shade survives the writer.
        const QBrush heading = document->document()
                                   ->rootFrame()
                                   ->childFrames()
                                   .value(0)
                                   ->firstCursorPosition()
                                   .block()
                                   .blockFormat()
                                   .background();
        QCOMPARE(heading.style(), Qt::SolidPattern);
        const QString shade = QStringLiteral("fo:background-color=\"%1\"").arg(heading.color().name());
        QVERIFY2(content.contains(shade), qPrintable(shade));

        // A second showing in the same second keeps the first file.
        document->typeText(QStringLiteral(" more"));
        QVERIFY(word.setVisible(true));
        const QString second = m_cache.filePath(QStringLiteral("vek_dalu/reports/report-20260304-050607-2.odt"));
        QCOMPARE(word.shownFile(), second);
        QCOMPARE(Shell::recorded(), (QStringList{expected, second}));
        QVERIFY(QFile::exists(expected));
        QVERIFY(!QString::fromUtf8(testsupport::zipMember(expected, QStringLiteral("content.xml")))
                     .contains(QStringLiteral(" more")));
        QVERIFY(QString::fromUtf8(testsupport::zipMember(second, QStringLiteral("content.xml")))
                    .contains(QStringLiteral(" more")));

        QVERIFY(word.setVisible(false));
        QCOMPARE(Shell::recorded().size(), 2);
    }

    void tableShadingFillsWholeCells()
    {
        // A heading whose cells wrap to different heights: each shaded cell is filled as a cell,
        // not only behind its paragraph's lines.
        WordApplication word;
        QCOMPARE(word.connectToNewObject(QStringLiteral("word.application")), 0);
        WordDocument* document = word.addDocument();
        QVERIFY(document->addTable(2, 3));
        for (const char* text : {"Date", "A column name long enough to wrap over several lines of its cell", "Short",
                 "01/01/2021", "1", "2"}) {
            document->typeText(QLatin1String(text));
            document->moveRight();
        }
        QVERIFY(document->autoFormat(16, true, true, false, true, true, false, false, true));
        QVERIFY2(word.setVisible(true), qPrintable(word.errorString()));

        QXmlStreamReader xml(testsupport::zipMember(word.shownFile(), QStringLiteral("content.xml")));
        QHash<QString, QString> cellShade;
        QList<QStringList> rows;
        QString style;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("style"))
                style = attributes.value(QLatin1String("style:name")).toString();
            else if (xml.name() == QLatin1String("table-cell-properties"))
                cellShade.insert(style, attributes.value(QLatin1String("fo:background-color")).toString());
            else if (xml.name() == QLatin1String("table-row"))
                rows.append(QStringList());
            else if (xml.name() == QLatin1String("table-cell") && !rows.isEmpty())
                rows.last() << cellShade.value(attributes.value(QLatin1String("table:style-name")).toString());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(rows.size(), 3); // the moves appended a row
        const QString heading = rows[0].value(0);
        QVERIFY2(!heading.isEmpty() && rows[0] == QStringList(3, heading), qPrintable(rows[0].join(u',')));
        // The last column's emphasis below the heading; the other cells stay white.
        QVERIFY(!rows[1].value(2).isEmpty() && rows[1].value(2) != heading);
        QCOMPARE(rows[1].mid(0, 2), (QStringList{QString(), QString()}));
    }

    // Characters that XML cannot hold do not cut the report: each becomes U+FFFD, the text after
    // it is there, and whole pairs stay whole, also when their halves have two formats.
    void charactersXmlCannotHoldAreReplaced()
    {
        WordApplication word;
        QCOMPARE(word.connectToNewObject(QStringLiteral("word.application")), 0);
        WordDocument* document = word.addDocument();
        QVERIFY(document != nullptr);
        const QString emoji = QStringLiteral("\U0001F600");
        document->typeText(QStringLiteral("lone ") + emoji.at(0) + QStringLiteral(" first half"));
        document->typeParagraph();
        document->typeText(QStringLiteral("lone ") + emoji.at(1) + QStringLiteral(" second half"));
        document->typeParagraph();
        document->typeText(QStringLiteral("nul ") + QChar(u'\0') + QStringLiteral(" control ") + QChar(u'\x01')
            + QStringLiteral(" nonchar ") + QChar(0xFFFF) + QStringLiteral(" end"));
        document->typeParagraph();
        document->typeText(QStringLiteral("split ") + emoji.at(0));
        document->boldRun();
        document->typeText(emoji.at(1) + QStringLiteral(" whole ") + emoji);
        QVERIFY(document->addTable(1, 1));
        document->typeText(QStringLiteral("cell ") + emoji.at(0) + QStringLiteral(" text"));
        QVERIFY2(word.setVisible(true), qPrintable(word.errorString()));

        const QByteArray content = testsupport::zipMember(word.shownFile(), QStringLiteral("content.xml"));
        QXmlStreamReader xml(content);
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters())
                text += xml.text();
            else if (xml.isStartElement() && xml.name() == QLatin1String("p"))
                text += QLatin1Char('|');
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        const QString r(QChar(0xFFFD));
        for (const QString& expected : {QStringLiteral("lone ") + r + QStringLiteral(" first half"),
                 QStringLiteral("lone ") + r + QStringLiteral(" second half"),
                 QStringLiteral("nul ") + r + QStringLiteral(" control ") + r + QStringLiteral(" nonchar ") + r
                     + QStringLiteral(" end"),
                 QStringLiteral("split ") + r + r + QStringLiteral(" whole ") + emoji,
                 QStringLiteral("cell ") + r + QStringLiteral(" text")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in ") + text));
    }

    void reportNameTakenByALinkIsPassedOver_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("a link to a file elsewhere") << false;
        QTest::newRow("a link to nowhere") << true;
    }

    void reportNameTakenByALinkIsPassedOver()
    {
        QFETCH(bool, dangling);
        const QString folder = m_cache.filePath(QStringLiteral("vek_dalu/reports"));
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        QFile::remove(m_cache.filePath(QStringLiteral("elsewhere.odt")));
        const QString link = folder + QStringLiteral("/report-20260304-050607.odt");
        const QString target = m_cache.filePath(QStringLiteral("elsewhere.odt"));
        if (!dangling) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a report") == 12);
        }
        QVERIFY(QFile::link(target, link));

        WordApplication word;
        QCOMPARE(word.connectToNewObject(QStringLiteral("word.application.8")), 0);
        word.addDocument()->typeText(QStringLiteral("the report"));
        QVERIFY2(word.setVisible(true), qPrintable(word.errorString()));

        // The report takes the next name; the link and what it leads to stay as they were.
        QCOMPARE(word.shownFile(), folder + QStringLiteral("/report-20260304-050607-2.odt"));
        QVERIFY(QString::fromUtf8(testsupport::zipMember(word.shownFile(), QStringLiteral("content.xml")))
                    .contains(QStringLiteral("the report")));
        QVERIFY(QFileInfo(link).isSymLink());
        if (dangling) {
            QVERIFY(!QFileInfo::exists(target));
        } else {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("not a report"));
        }
    }

    void reportsFolderDefaultsToHomeCache()
    {
        qputenv("XDG_CACHE_HOME", "relative/cache");
        QCOMPARE(WordApplication::reportsFolder(), QDir::homePath() + QStringLiteral("/.cache/vek_dalu/reports"));
        qunsetenv("XDG_CACHE_HOME");
        QCOMPARE(WordApplication::reportsFolder(), QDir::homePath() + QStringLiteral("/.cache/vek_dalu/reports"));
    }

    void showFailsWithoutOpeningAnything()
    {
        WordApplication word;
        QVERIFY(!word.setVisible(true)); // not connected, no document
        QCOMPARE(word.connectToNewObject(QStringLiteral("word.application.8")), 0);
        QVERIFY(!word.setVisible(true)); // connected, no document yet
        QVERIFY(!word.errorString().isEmpty());

        // A file where the cache folder should be: nothing can be written below it.
        const QString blocked = m_cache.filePath(QStringLiteral("blocked"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("XDG_CACHE_HOME", blocked.toUtf8());
        QVERIFY(word.addDocument() != nullptr);
        word.activeDocument()->typeText(QStringLiteral("text"));
        QVERIFY(!word.setVisible(true));
        QVERIFY(!word.errorString().isEmpty());
        QVERIFY(word.shownFile().isEmpty());
        QVERIFY(Shell::recorded().isEmpty());
    }
};

VEK_REGISTER_TEST(TestWordApplication)
#include "TestWordApplication.moc"
