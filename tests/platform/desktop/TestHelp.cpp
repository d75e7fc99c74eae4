// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/ChmFile.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/HelpViewer.h"
#include "platform/desktop/Shell.h"

#include "RequiredProgram.h"
#include "TestRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include <memory>

namespace {

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

// A sitemap with a heading that has one page under it.
const QByteArray contentsSitemap
    = "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML><BODY>\n<UL>\n"
      "<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Benvinguda &amp; inici\">"
      "<param name=\"Local\" value=\"start.html\"></OBJECT>\n<UL>\n"
      "<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Segona\">"
      "<param name=\"Local\" value=\"sub\\page2.html\"></OBJECT>\n</UL>\n</UL>\n"
      "</BODY></HTML>\n";

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private:
    // Compiles the project `hhp` (the [OPTIONS] lines) with the files given, into `name`.chm.
    QString compile(const QString& name, const QByteArray& options, const QList<std::pair<QString, QByteArray>>& files)
    {
        const QString folder = m_dir.filePath(name);
        QByteArray project = "[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=" + name.toUtf8()
            + ".chm\nDisplay compile progress=No\nFull-text search=No\nLanguage=0x403 Catalan\n" + options
            + "\n[FILES]\n";
        for (const auto& [path, bytes] : files) {
            if (!writeFile(folder + QLatin1Char('/') + path, bytes))
                return {};
            if (!path.endsWith(QLatin1String(".hhc")))
                project += path.toUtf8() + '\n';
        }
        if (!writeFile(folder + QStringLiteral("/project.hhp"), project))
            return {};
        QProcess chmcmd;
        chmcmd.setWorkingDirectory(folder);
        chmcmd.start(m_chmcmd, {QStringLiteral("project.hhp")});
        if (!chmcmd.waitForFinished(60000) || chmcmd.exitCode() != 0)
            return {};
        const QString chm = folder + QLatin1Char('/') + name + QStringLiteral(".chm");
        return QFile::exists(chm) ? chm : QString();
    }

    static QByteArray png()
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QTemporaryDir m_dir;
    QString m_chmcmd;
    QString m_sample;

private slots:
    void initTestCase()
    {
        VEK_REQUIRE_PROGRAM(chmcmd, "chmcmd");
        m_chmcmd = chmcmd;
        QVERIFY(m_dir.isValid());
        m_sample = compile(QStringLiteral("ajuda"),
            "Title=Ajuda de prova\nDefault topic=start.html\nContents file=toc.hhc",
            {
                {QStringLiteral("start.html"),
                    "<html><head><meta charset=\"utf-8\"><title>Inici</title></head><body><p>Benvinguda a l'ajuda "
                    "\xc3\xa0 prova</p><a href=\"sub/page2.html\">Segona</a> <a href=\"https://example.org/\">web</a>"
                    "</body></html>"},
                {QStringLiteral("sub/page2.html"),
                    "<html><body><p>Segona p\xc3\xa0gina</p><img src=\"pic.png\"><a href=\"../start.html\">inici</a>"
                    "</body></html>"},
                {QStringLiteral("sub/pic.png"), png()},
                {QStringLiteral("toc.hhc"), contentsSitemap},
            });
        QVERIFY(!m_sample.isEmpty());
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        Help::clearRecorded();
    }

    void cleanup()
    {
        Help::setRecording(false);
        Help::clearRecorded();
        delete Help::viewer();
    }

    void readerGivesTitleTopicContentsAndObjects()
    {
        ChmFile chm;
        QVERIFY2(chm.open(m_sample), qPrintable(chm.errorString()));
        QCOMPARE(chm.title(), QStringLiteral("Ajuda de prova"));
        QCOMPARE(chm.defaultTopic(), QStringLiteral("/start.html"));

        const QList<ChmFile::ContentsEntry> contents = chm.contents();
        QCOMPARE(contents.size(), 2);
        QCOMPARE(contents.at(0).level, 0);
        QCOMPARE(contents.at(0).name, QStringLiteral("Benvinguda & inici"));
        QCOMPARE(contents.at(0).path, QStringLiteral("/start.html"));
        QCOMPARE(contents.at(1).level, 1);
        QCOMPARE(contents.at(1).path, QStringLiteral("/sub/page2.html"));

        const QImage picture = QImage::fromData(chm.read(QStringLiteral("sub\\pic.png")));
        QCOMPARE(picture.size(), QSize(4, 3));
        QVERIFY(chm.read(QStringLiteral("/start.html")).contains("Benvinguda"));
        QVERIFY(chm.read(QStringLiteral("/nothere.html")).isEmpty());
    }

    void defaultTopicFallsBack_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no default topic: index.html")
            << QByteArray("Title=T") << QStringList{"a.html", "index.html", "z.html"} << "/index.html";
        QTest::newRow("default topic not in the file: index.html")
            << QByteArray("Default topic=gone.html") << QStringList{"b.html", "index.html"} << "/index.html";
        QTest::newRow("no index.html: first page")
            << QByteArray() << QStringList{"pages/b.htm", "pages/c.html"} << "/pages/b.htm";
    }

    void defaultTopicFallsBack()
    {
        QFETCH(QByteArray, options);
        QFETCH(QStringList, pages);
        QFETCH(QString, expected);
        QList<std::pair<QString, QByteArray>> files;
        for (const QString& page : pages)
            files.append({page, "<html><body>" + page.toUtf8() + "</body></html>"});
        const QString chmPath = compile(
            QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W"), "_"), options, files);
        QVERIFY(!chmPath.isEmpty());
        ChmFile chm;
        QVERIFY2(chm.open(chmPath), qPrintable(chm.errorString()));
        QCOMPARE(chm.defaultTopic(), expected);
        QVERIFY(chm.contents().isEmpty());
    }

    void viewerShowsPagesLinksAndPictures()
    {
        HelpViewer viewer;
        QVERIFY(viewer.load(m_sample));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Ajuda de prova"));
        QVERIFY(viewer.errorText().isEmpty());
        ChmBrowser* browser = viewer.browser();
        QVERIFY2(browser->toPlainText().contains(QString::fromUtf8("Benvinguda a l'ajuda \u00e0 prova")),
            qPrintable(browser->toPlainText()));
        QCOMPARE(viewer.contentsTree()->topLevelItemCount(), 1);
        QCOMPARE(viewer.contentsTree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Segona"));

        emit browser->anchorClicked(QUrl(QStringLiteral("sub/page2.html")));
        QVERIFY2(browser->toPlainText().contains(QString::fromUtf8("Segona p\u00e0gina")),
            qPrintable(browser->toPlainText()));
        const QVariant picture = browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png")));
        QCOMPARE(QImage::fromData(picture.toByteArray()).size(), QSize(4, 3));

        emit browser->anchorClicked(QUrl(QStringLiteral("missing.html")));
        QVERIFY2(
            browser->toPlainText().contains(QStringLiteral("/sub/missing.html")), qPrintable(browser->toPlainText()));

        emit browser->anchorClicked(QUrl(QStringLiteral("../start.html")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Benvinguda")));
        QVERIFY(browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("/etc/passwd"))).isNull());
    }

    void contentsEntryOpensItsPage()
    {
        HelpViewer viewer;
        QVERIFY(viewer.load(m_sample));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QTreeWidget* tree = viewer.contentsTree();
        QTreeWidgetItem* second = tree->topLevelItem(0)->child(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(second).center());
        QVERIFY(viewer.browser()->toPlainText().contains(QString::fromUtf8("Segona p\u00e0gina")));
    }

    void webLinkGoesThroughTheShell()
    {
        HelpViewer viewer;
        QVERIFY(viewer.load(m_sample));
        Shell::setRecording(true);
        Shell::clearRecorded();
        emit viewer.browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
        const QStringList opened = Shell::recorded();
        Shell::setRecording(false);
        Shell::clearRecorded();
        QCOMPARE(opened, QStringList{QStringLiteral("https://example.org/")});
        QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("Benvinguda")));
    }

    void unreadableFileShowsALine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("truncate"); // take the first half of the compiled sample instead
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("text file") << QByteArray("<html>not compiled</html>\n") << false;
        QTest::newRow("signature then zeros") << QByteArray("ITSF").append(QByteArray(4096, '\0')) << false;
        QTest::newRow("signature then garbage") << QByteArray("ITSF").append(QByteArray(4096, '\xff')) << false;
        QTest::newRow("truncated help file") << QByteArray() << true;
    }

    void unreadableFileShowsALine()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, truncate);
        if (truncate) {
            QFile sample(m_sample);
            QVERIFY(sample.open(QIODevice::ReadOnly));
            content = sample.readAll().left(sample.size() / 2);
        }
        const QString broken = m_dir.filePath(QStringLiteral("broken.chm"));
        QVERIFY(writeFile(broken, content));

        HelpViewer viewer;
        QVERIFY(!viewer.load(broken));
        QVERIFY(viewer.errorText().contains(QStringLiteral("broken.chm")));
        QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("broken.chm")));
    }

    void missingFileShowsALine()
    {
        HelpViewer viewer;
        QVERIFY(!viewer.load(m_dir.filePath(QStringLiteral("HELP/cat/ajuda.chm"))));
        QVERIFY(viewer.errorText().contains(QStringLiteral("ajuda.chm")));
        QVERIFY(viewer.contentsTree()->isHidden());
    }

    void recordingResolvesThePathAndOpensNothing()
    {
        const QString file = m_dir.filePath(QStringLiteral("HELP/cat/ajuda.chm"));
        QFile::remove(file);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(QFile::copy(m_sample, file));
        Help::setRecording(true);
        Help::show(nullptr, QDir::toNativeSeparators(m_dir.path()) + QStringLiteral("\\help\\CAT\\AJUDA.chm"));
        QCOMPARE(Help::recorded(), QStringList{file});
        QVERIFY(!Help::viewer());
    }

    void showKeepsOneViewerAndRaisesIt()
    {
        Help::show(nullptr, m_sample);
        QPointer<QWidget> first = Help::viewer();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        first->showMinimized();
        Help::show(nullptr, m_sample);
        QCOMPARE(Help::viewer(), first.data());
        QVERIFY(first->isVisible());
        QVERIFY(!(first->windowState() & Qt::WindowMinimized));

        Help::show(nullptr, m_dir.filePath(QStringLiteral("nothere.chm")));
        QCOMPARE(Help::viewer(), first.data());
        QVERIFY(!qobject_cast<HelpViewer*>(first.data())->errorText().isEmpty());

        first->close();
        QTRY_VERIFY(!first);
        QVERIFY(!Help::viewer());
    }
};

VEK_REGISTER_TEST(TestHelp)
#include "TestHelp.moc"
