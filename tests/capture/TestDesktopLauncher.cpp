// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/DesktopLauncher.h"

#include "TestRegistry.h"
#include "XdgDesktop.h"

#include <QTest>
#include <QUrl>

class TestDesktopLauncher : public QObject {
    Q_OBJECT

private slots:
    void splitExec_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("plain words") << "viewer  --fit\t%f" << true << QStringList{"viewer", "--fit", "%f"};
        QTest::newRow("quoted blanks stay in one argument")
            << "\"/opt/my viewer/run\" \"%f\"" << true << QStringList{"/opt/my viewer/run", "%f"};
        QTest::newRow("escapes inside quotes") << "run \"a\\\"b\" \"\\$HOME\" \"\\`x\\`\" \"c\\\\d\"" << true
                                               << QStringList{"run", "a\"b", "$HOME", "`x`", "c\\d"};
        QTest::newRow("shell syntax is only text")
            << "run ; rm -rf x | y $(z)" << true << QStringList{"run", ";", "rm", "-rf", "x", "|", "y", "$(z)"};
        QTest::newRow("empty quotes give an empty argument") << "run \"\" x" << true << QStringList{"run", "", "x"};
        QTest::newRow("open quote is malformed") << "run \"%f" << false << QStringList{};
    }

    void splitExec()
    {
        QFETCH(QString, exec);
        QFETCH(bool, ok);
        QFETCH(QStringList, arguments);
        QStringList split;
        QCOMPARE(DesktopLauncher::splitExec(exec, &split), ok);
        if (ok)
            QCOMPARE(split, arguments);
    }

    void commandFor_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QStringList>("expected"); // $F is the file's path, $U its URL, $K the entry

        const QByteArray head = "[Desktop Entry]\nType=Application\nName=Viewer\nIcon=viewer-icon\n";
        QTest::newRow("%f") << head + "Exec=view %f" << QStringList{"view", "$F"};
        QTest::newRow("%F and %U stand for the one file")
            << head + "Exec=view %F %U" << QStringList{"view", "$F", "$U"};
        QTest::newRow("%u inside an argument") << head + "Exec=view --open=%u" << QStringList{"view", "--open=$U"};
        QTest::newRow("no file code appends the path")
            << head + "Exec=view --new" << QStringList{"view", "--new", "$F"};
        QTest::newRow("%% %c %k and %i") << head + "Exec=view 100%% --title=%c %k %i %f"
                                         << QStringList{
                                                "view", "100%", "--title=Viewer", "$K", "--icon", "viewer-icon", "$F"};
        QTest::newRow("deprecated codes are dropped") << head + "Exec=view %d %D %n %m %f" << QStringList{"view", "$F"};
        QTest::newRow("value escapes before quoting")
            << head + "Exec=\"my\\sview\" \"%f\"" << QStringList{"my view", "$F"};
        QTest::newRow("not an application")
            << QByteArray("[Desktop Entry]\nType=Link\nExec=view %f\n") << QStringList{};
        QTest::newRow("hidden entry") << head + "Hidden=true\nExec=view %f" << QStringList{};
        QTest::newRow("TryExec that is not there")
            << head + "TryExec=/nonexistent/viewer\nExec=view %f" << QStringList{};
        QTest::newRow("malformed Exec") << head + "Exec=\"view %f" << QStringList{};
        QTest::newRow("no Exec") << head << QStringList{};
    }

    void commandFor()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, expected);

        XdgDesktop desktop;
        QVERIFY(desktop.isValid());
        QVERIFY(desktop.write(QStringLiteral("data/applications/viewer.desktop"), entry + "\n"));
        const QString file = desktop.path(QStringLiteral("my pictures/a b;$(x).bmp"));
        const QString entryPath = desktop.path(QStringLiteral("data/applications/viewer.desktop"));
        for (QString& arg : expected) {
            arg.replace(QStringLiteral("$F"), file);
            arg.replace(QStringLiteral("$U"), QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
            arg.replace(QStringLiteral("$K"), entryPath);
        }
        QCOMPARE(DesktopLauncher::commandFor(entryPath, file), expected);
    }

    void defaultProgram_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("program"); // the first argument found, or empty

        QTest::newRow("default of the user's mimeapps.list") << "user-default"
                                                             << "a.bmp"
                                                             << "user-viewer";
        QTest::newRow("missing default falls through to the next file") << "missing-default"
                                                                        << "a.bmp"
                                                                        << "system-viewer";
        QTest::newRow("added association") << "added"
                                           << "a.bmp"
                                           << "added-viewer";
        QTest::newRow("mimeinfo.cache of the application folders") << "cache"
                                                                   << "a.bmp"
                                                                   << "cached-viewer";
        QTest::newRow("parent type's program for a subtype") << "parent"
                                                             << "a.bmp"
                                                             << "any-image-viewer";
        QTest::newRow("removed association hides a cached one") << "removed"
                                                                << "a.bmp"
                                                                << "";
        QTest::newRow("no program for the type") << "user-default"
                                                 << "a.nothingknownhere"
                                                 << "";
    }

    void defaultProgram()
    {
        QFETCH(QString, setup);
        QFETCH(QString, fileName);
        QFETCH(QString, program);

        XdgDesktop desktop;
        QVERIFY(desktop.isValid());
        for (const char* name : {"user-viewer", "system-viewer", "added-viewer", "cached-viewer", "any-image-viewer"})
            QVERIFY(
                desktop.writeEntry(QString::fromLatin1(name) + QStringLiteral(".desktop"), QByteArray(name) + " %f"));

        if (setup == QLatin1String("user-default")) {
            QVERIFY(desktop.write("config/mimeapps.list", "[Default Applications]\nimage/bmp=user-viewer.desktop\n"));
            QVERIFY(desktop.write("etc/mimeapps.list", "[Default Applications]\nimage/bmp=system-viewer.desktop\n"));
        } else if (setup == QLatin1String("missing-default")) {
            QVERIFY(desktop.write("config/mimeapps.list", "[Default Applications]\nimage/bmp=gone.desktop;\n"));
            QVERIFY(desktop.write("etc/mimeapps.list", "[Default Applications]\nimage/bmp=system-viewer.desktop\n"));
        } else if (setup == QLatin1String("added")) {
            QVERIFY(desktop.write(
                "data/applications/mimeapps.list", "[Added Associations]\nimage/bmp=added-viewer.desktop;\n"));
        } else if (setup == QLatin1String("cache")) {
            QVERIFY(desktop.write(
                "shared/applications/mimeinfo.cache", "[MIME Cache]\nimage/bmp=cached-viewer.desktop;\n"));
        } else if (setup == QLatin1String("removed")) {
            QVERIFY(
                desktop.write("config/mimeapps.list", "[Removed Associations]\nimage/bmp=cached-viewer.desktop;\n"));
            QVERIFY(desktop.write(
                "shared/applications/mimeinfo.cache", "[MIME Cache]\nimage/bmp=cached-viewer.desktop;\n"));
        } else if (setup == QLatin1String("parent")) {
            QVERIFY(desktop.write(
                "config/mimeapps.list", "[Default Applications]\napplication/octet-stream=any-image-viewer.desktop\n"));
        }

        const QString file = desktop.path(fileName);
        QVERIFY(desktop.write(fileName, fileName.endsWith(QLatin1String(".bmp")) ? "BM" : "\x01\x02\x03"));
        const QStringList command = DesktopLauncher::openCommand(file);
        if (program.isEmpty()) {
            QVERIFY2(command.isEmpty(), qPrintable(command.join(QLatin1Char(' '))));
        } else {
            QCOMPARE(command, (QStringList{program, file}));
        }
    }
};

VEK_REGISTER_TEST(TestDesktopLauncher)
#include "TestDesktopLauncher.moc"
