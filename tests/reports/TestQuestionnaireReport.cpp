// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ChartDataFile.h"
#include "common/globals.h"
#include "platform/charts/RadarChart.h"
#include "platform/charts/RadarChartData.h"
#include "platform/controls/PictureButton.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/desktop/Shell.h"
#include "platform/text/WordApplication.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ForeignPicture.h"
#include "ReportFixture.h"
#include "TestRegistry.h"
#include "WriteLimits.h"
#include "ZipMember.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

const QString windowClass = QStringLiteral("w_informe3");

// One paragraph of the written document: its text ("[picture]" for an inline picture) and the
// font of its first text run.
struct Paragraph {
    QString text;
    bool bold = false;
    QString size;
};

// The paragraphs of an ODT's content.xml in document order.
QList<Paragraph> paragraphsOf(const QByteArray& content)
{
    struct Style {
        bool bold = false;
        QString size;
    };
    QHash<QString, Style> styles;
    QList<Paragraph> paragraphs;
    QXmlStreamReader xml(content);
    QString styleName;
    int depth = 0; // nesting inside the current paragraph
    bool fontTaken = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.qualifiedName();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (name == u"style:style") {
                styleName = attributes.value(QStringLiteral("style:name")).toString();
            } else if (name == u"style:text-properties" && !styleName.isEmpty()) {
                Style& style = styles[styleName];
                style.bold = attributes.value(QStringLiteral("fo:font-weight")) == u"bold";
                style.size = attributes.value(QStringLiteral("fo:font-size")).toString();
            } else if (name == u"text:p" || name == u"text:h") {
                if (depth == 0) {
                    paragraphs.append(Paragraph());
                    fontTaken = false;
                }
                ++depth;
            } else if (depth > 0) {
                Paragraph& paragraph = paragraphs.last();
                if (name == u"text:span" && !fontTaken) {
                    const Style style = styles.value(attributes.value(QStringLiteral("text:style-name")).toString());
                    paragraph.bold = style.bold;
                    paragraph.size = style.size;
                    fontTaken = true;
                } else if (name == u"draw:image") {
                    paragraph.text += QStringLiteral("[picture]");
                } else if (name == u"text:s") {
                    const int count = attributes.value(QStringLiteral("text:c")).toInt();
                    paragraph.text += QString(count > 0 ? count : 1, QLatin1Char(' '));
                } else if (name == u"text:tab") {
                    paragraph.text += QLatin1Char('\t');
                }
            }
        } else if (xml.isEndElement()) {
            const QStringView name = xml.qualifiedName();
            if ((name == u"text:p" || name == u"text:h") && depth > 0)
                --depth;
            if (name == u"style:style")
                styleName.clear();
        } else if (xml.isCharacters() && depth > 0) {
            // Line breaks with indentation come from the file's layout, not from the document.
            if (!(xml.isWhitespace() && xml.text().contains(QLatin1Char('\n'))))
                paragraphs.last().text += xml.text();
        }
    }
    return paragraphs;
}

QString describe(const QList<Paragraph>& paragraphs)
{
    QStringList lines;
    for (int k = 0; k < paragraphs.size(); ++k)
        lines.append(
            QStringLiteral("%1 [%2%3] %4")
                .arg(k + 1)
                .arg(paragraphs[k].bold ? QStringLiteral("b ") : QString(), paragraphs[k].size, paragraphs[k].text));
    return lines.join(QLatin1Char('\n'));
}

// Replaces the questionnaire with `rows` of (id, vector, question, description, notes, answer) SQL values.
QString questions(const QString& rows)
{
    return QStringLiteral("DELETE FROM t_preguntes;\n")
        + (rows.isEmpty()
                ? QString()
                : QStringLiteral(
                      "INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor) VALUES ")
                    + rows + QStringLiteral(";\n"));
}

} // namespace

class TestQuestionnaireReport : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_cache;
    QByteArray m_previousCache;

    QString reportsFolder() const { return m_cache.filePath(QStringLiteral("vek_dalu/reports")); }

    // The ODT files the exports wrote so far.
    QStringList writtenReports() const
    {
        return QDir(reportsFolder()).entryList({QStringLiteral("*.odt")}, QDir::Files, QDir::Name);
    }

    // Opens the questionnaire report, presses its export button and returns the new document's paragraphs.
    QList<Paragraph> exportOf(ReportFixture& f)
    {
        if (!f.open(windowClass))
            return {};
        const QStringList before = writtenReports();
        QTest::mouseClick(ReportFixture::control<PictureButton>(windowClass, "pb_7"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList added = writtenReports();
        for (const QString& name : before)
            added.removeAll(name);
        if (added.size() != 1)
            return {};
        const QString file = QDir(reportsFolder()).filePath(added.first());
        return paragraphsOf(testsupport::zipMember(file, QStringLiteral("content.xml")));
    }

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        QVERIFY(ReportFixture::registerLinkedStandIns());
        QVERIFY(m_cache.isValid());
        m_previousCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        Shell::setRecording(true);
    }

    void cleanupTestCase()
    {
        Shell::setRecording(false);
        if (m_previousCache.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", m_previousCache);
    }

    void init()
    {
        Shell::clearRecorded();
        MessageBox::resetRecorded();
    }

    void opensWithItsOwnChartData()
    {
        ReportFixture f(questions(QStringLiteral("(1, 1, 'First', 'd1', NULL, 2), (2, 2, 'Second', 'd2', NULL, 3), "
                                                 "(3, 3, 'Third', 'd3', NULL, 1)")));
        // A chart file left by another edition must not be what the window shows.
        QFile stale(f.folder().path(QStringLiteral("grafic_1/data.xml")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("<graph>stale</graph>");
        stale.close();

        QVERIFY2(f.open(windowClass), qPrintable(f.errorString()));
        QWidget* window = ReportFixture::window(windowClass);
        QCOMPARE(window->windowTitle(), f.literal(39));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(ReportFixture::control<PictureButton>(windowClass, "pb_7")->text(), f.literal(84));

        auto* rows = ReportFixture::control<DataWindowControl>(windowClass, "dw_1");
        QVERIFY(rows && !rows->isVisible());
        QCOMPARE(rows->store().rowCount(), 3L);

        QFile written(f.folder().path(QStringLiteral("grafic_1/data.xml")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), ChartDataFile::bytes(ChartKind::Questions, rows->store()));

        auto* chart = ReportFixture::control<RadarChart>(windowClass, "ole_1");
        QVERIFY(chart && chart->isVisible());
        QVERIFY2(chart->chart().valid, qPrintable(chart->errorString()));
        QCOMPARE(chart->chart().groups.size(), 3);
        QCOMPARE(window->focusWidget(), ReportFixture::control<PictureButton>(windowClass, "pb_7"));
    }

    void exportWritesTheQuestionnaire()
    {
        ReportFixture f(questions(QStringLiteral("(1, 1, 'Question one', 'Description one', NULL, 2), "
                                                 "(2, 1, 'Question two', 'Description two', 'Notes two', 0), "
                                                 "(3, 2, 'Question three', 'Description three', NULL, 3)")));
        const QList<Paragraph> paragraphs = exportOf(f);
        QVERIFY2(!paragraphs.isEmpty(), qPrintable(f.errorString()));

        const QString answer = f.literal(85) + QStringLiteral(" : ");
        struct Expected {
            QString text;
            bool bold;
            QString size; // empty: not checked (an empty paragraph has no run)
        };
        const QList<Expected> expected
            = {{f.literal(84), true, QStringLiteral("14pt")}, {}, {QStringLiteral("[picture]"), false, {}}, {},
                {f.literal(14) + QStringLiteral(": ") + f.literal(13), true, QStringLiteral("13pt")},
                {QStringLiteral("Question one"), true, QStringLiteral("11pt")},
                {QStringLiteral("Description one"), false, QStringLiteral("10pt")},
                {answer + QStringLiteral("2"), false, QStringLiteral("10pt")}, {}, {},
                {QStringLiteral("Question two"), true, QStringLiteral("11pt")},
                {QStringLiteral("Description two"), false, QStringLiteral("10pt")}, {},
                {QStringLiteral("Notes two"), false, QStringLiteral("10pt")}, {},
                {answer + QStringLiteral("0"), false, QStringLiteral("10pt")}, {}, {}, {}, {},
                {f.literal(14) + QStringLiteral(": ") + f.literal(11), true, QStringLiteral("13pt")},
                {QStringLiteral("Question three"), true, QStringLiteral("11pt")},
                {QStringLiteral("Description three"), false, QStringLiteral("10pt")},
                {answer + QStringLiteral("3"), false, QStringLiteral("10pt")}, {}, {}, {}};
        QVERIFY2(paragraphs.size() == expected.size(), qPrintable(describe(paragraphs)));
        for (int k = 0; k < expected.size(); ++k) {
            const QString where = QStringLiteral("paragraph %1\n").arg(k + 1) + describe(paragraphs);
            QVERIFY2(paragraphs[k].text == expected[k].text, qPrintable(where));
            if (!expected[k].size.isEmpty()) {
                QVERIFY2(paragraphs[k].bold == expected[k].bold, qPrintable(where));
                QVERIFY2(paragraphs[k].size == expected[k].size, qPrintable(where));
            }
        }

        // The document is opened, the introduction page follows and the window is gone.
        QCOMPARE(Shell::recorded().size(), 1);
        QVERIFY(Shell::recorded().first().endsWith(QStringLiteral(".odt")));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_intro_avaluacio")));
        QVERIFY(!WindowRegistry::isOpen(windowClass));
        // No message was asked for: none may have answered.
        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(!QApplication::clipboard()->image().isNull());
    }

    void exportPastesOnlyItsOwnCapture_data() { ForeignPicture::addRows(); }

    // When the clipboard does not hold the picture the capture put there, the chart is left
    // out: never another program's picture in its place.
    void exportPastesOnlyItsOwnCapture()
    {
        QFETCH(int, way);
        const bool anotherProgram = ForeignPicture::Way(way) == ForeignPicture::Way::AnotherProgram;
        ReportFixture f(questions(QStringLiteral("(1, 1, 'Question one', 'Description one', NULL, 2)")));
        QVERIFY2(f.open(windowClass), qPrintable(f.errorString()));
        const QStringList before = writtenReports();
        QString error;
        QVERIFY2(
            ForeignPicture::during(
                ForeignPicture::Way(way),
                [] { QTest::mouseClick(ReportFixture::control<PictureButton>(windowClass, "pb_7"), Qt::LeftButton); },
                &error),
            qPrintable(error));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(MessageBox::shownCount(), anotherProgram ? 1 : 0);
        if (anotherProgram)
            QCOMPARE(MessageBox::lastTitle(), QStringLiteral("OpenClipboard Failed"));

        QStringList added = writtenReports();
        for (const QString& name : before)
            added.removeAll(name);
        QCOMPARE(added.size(), 1);
        const QString file = QDir(reportsFolder()).filePath(added.first());
        const QList<Paragraph> paragraphs = paragraphsOf(testsupport::zipMember(file, QStringLiteral("content.xml")));
        const QString all = describe(paragraphs);
        QVERIFY2(!all.contains(QLatin1String("[picture]")), qPrintable(all));
        QVERIFY2(all.contains(QLatin1String("Question one")), qPrintable(all));
    }

    void exportHeadingsFollowVectorChanges_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("returning vector gets a new heading")
            << QStringLiteral("(1, 1, 'a', '', NULL, 1), (2, 1, 'b', '', NULL, 1), (3, 2, 'c', '', NULL, 1), "
                              "(4, 1, 'd', '', NULL, 1)")
            << QStringList{QStringLiteral("L13"), QStringLiteral("L11"), QStringLiteral("L13")};
        QTest::newRow("no vector is no change") << QStringLiteral(
            "(1, 1, 'a', '', NULL, 1), (2, NULL, 'b', '', NULL, 1), (3, 1, 'c', '', NULL, 1), "
            "(4, 3, 'd', '', NULL, 1)") << QStringList{QStringLiteral("L13"), QStringLiteral("L12")};
        QTest::newRow("other vector repeats the last name")
            << QStringLiteral("(1, 4, 'a', '', NULL, 1), (2, 2, 'b', '', NULL, 1), (3, 5, 'c', '', NULL, 1)")
            << QStringList{QString(), QStringLiteral("L11"), QStringLiteral("L11")};
        QTest::newRow("no questions") << QString() << QStringList{};
    }

    void exportHeadingsFollowVectorChanges()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, headings);

        ReportFixture f(questions(rows));
        const QList<Paragraph> paragraphs = exportOf(f);
        QVERIFY2(paragraphs.size() >= 3, qPrintable(describe(paragraphs)));
        QCOMPARE(paragraphs[0].text, f.literal(84));
        QCOMPARE(paragraphs[2].text, QStringLiteral("[picture]"));
        if (rows.isEmpty())
            QCOMPARE(paragraphs.size(), 3);

        const QString label = f.literal(14) + QStringLiteral(": ");
        QStringList written;
        for (const Paragraph& paragraph : paragraphs) {
            if (paragraph.text.startsWith(label))
                written.append(paragraph.text.mid(label.size()));
        }
        QStringList expected;
        for (const QString& heading : headings)
            expected.append(heading.isEmpty() ? QString() : f.literal(heading.mid(1).toInt()));
        QCOMPARE(written, expected);
        QVERIFY(!WindowRegistry::isOpen(windowClass));
    }

    void exportWrittenButNotOpenedNamesTheFile_data()
    {
        QTest::addColumn<int>("desktop"); // what the desktop answers: a Shell::Outcome
        QTest::newRow("no program for the document") << int(Shell::Outcome::noProgram);
        QTest::newRow("its program cannot start") << int(Shell::Outcome::startFailed);
    }

    void exportWrittenButNotOpenedNamesTheFile()
    {
        QFETCH(int, desktop);
        ReportFixture f(questions(QStringLiteral("(1, 1, 'a', '', NULL, 1)")));
        QVERIFY2(f.open(windowClass), qPrintable(f.errorString()));

        Shell::setRecordedOutcome(Shell::Outcome(desktop));
        MessageBox::setNextAnswer(1);
        QTest::mouseClick(ReportFixture::control<PictureButton>(windowClass, "pb_7"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Shell::setRecordedOutcome(Shell::Outcome::opened);

        // The document was written; the message says where, not that it could not be written.
        QCOMPARE(Shell::recorded().size(), 1);
        const QString written = Shell::recorded().first();
        QVERIFY(QFileInfo(written).isFile());
        QVERIFY(QFileInfo(written).size() > 0);
        QCOMPARE(MessageBox::shownCount(), 1);
        // The text as loaded (the fixture has no such row, so the fixed text), then the file.
        QCOMPARE(MessageBox::lastText(), gs_literal[121] + QLatin1Char('\n') + written);
        QVERIFY(MessageBox::lastText() != f.literal(98));
        QVERIFY(WindowRegistry::isOpen(windowClass));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_intro_avaluacio")));
        QVERIFY(!QApplication::overrideCursor());
    }

    void exportThatCannotBeWrittenKeepsTheWindow()
    {
        ReportFixture f(questions(QStringLiteral("(1, 1, 'a', '', NULL, 1)")));
        QVERIFY2(f.open(windowClass), qPrintable(f.errorString()));

        // A file where the cache folder should be: the document cannot be written below it.
        const QString blocked = m_cache.filePath(QStringLiteral("blocked"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("XDG_CACHE_HOME", blocked.toUtf8());
        MessageBox::setNextAnswer(1);
        QTest::mouseClick(ReportFixture::control<PictureButton>(windowClass, "pb_7"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());

        QCOMPARE(MessageBox::shownCount(), 1);
        // Our text, the folder that could not be made, and the system's reason.
        QVERIFY(!f.literal(98).isEmpty());
        QCOMPARE(MessageBox::lastText(),
            f.literal(98) + QLatin1Char('\n') + blocked + QStringLiteral("/vek_dalu/reports\n\n")
                + QString::fromLocal8Bit(std::strerror(ENOTDIR)));
        QVERIFY(WindowRegistry::isOpen(windowClass));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_intro_avaluacio")));
        QVERIFY(Shell::recorded().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    void exportThatRunsOutOfRoomGivesTheSystemsReason_data()
    {
        QTest::addColumn<bool>("fullDisk"); // else the file may not grow past a size
        QTest::newRow("a full disk") << true;
        QTest::newRow("a file size limit") << false;
    }

    // A write that fails part-way ends the message with the system's reason for that write, and
    // leaves nothing of the report behind.
    void exportThatRunsOutOfRoomGivesTheSystemsReason()
    {
        QFETCH(bool, fullDisk);
        ReportFixture f(questions(QStringLiteral("(1, 1, 'a', '', NULL, 1)")));
        QVERIFY2(f.open(windowClass), qPrintable(f.errorString()));
        const QString cache = m_cache.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(cache));
        // A report of one question takes about a kilobyte; a file system has at least a page.
        const qint64 room = fullDisk ? 4096 : 512;
        std::unique_ptr<testsupport::SmallDisk> disk;
        if (fullDisk) {
            disk = std::make_unique<testsupport::SmallDisk>(cache, room);
            if (!disk->ok())
                QSKIP(qPrintable(QStringLiteral("no small disk of its own: ") + disk->errorString()));
        }

        qputenv("XDG_CACHE_HOME", cache.toUtf8());
        MessageBox::setNextAnswer(1);
        {
            std::unique_ptr<testsupport::FileSizeLimit> limit;
            if (!fullDisk) {
                limit = std::make_unique<testsupport::FileSizeLimit>(room);
                QVERIFY(limit->ok());
            }
            QTest::mouseClick(ReportFixture::control<PictureButton>(windowClass, "pb_7"), Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());

        QCOMPARE(MessageBox::shownCount(), 1);
        const QString text = MessageBox::lastText();
        QVERIFY2(text.startsWith(f.literal(98) + QLatin1Char('\n') + cache), qPrintable(text));
        QVERIFY2(
            text.endsWith(QStringLiteral("\n\n") + QString::fromLocal8Bit(std::strerror(fullDisk ? ENOSPC : EFBIG))),
            qPrintable(text));
        QCOMPARE(QDir(cache + QStringLiteral("/vek_dalu/reports"))
                     .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
        QVERIFY(WindowRegistry::isOpen(windowClass));
        QVERIFY(Shell::recorded().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }
};

VEK_REGISTER_TEST(TestQuestionnaireReport)
#include "TestQuestionnaireReport.moc"
