// SPDX-License-Identifier: GPL-3.0-or-later
// Help asked for from a modal window, under a real window manager: the help comes to the front
// above the window, takes clicks and keys while the window stays open, and stays open when it
// closes. The program runs in help_probe on an X server and window manager of this test's own.
#include "ManagedDisplay.h"
#include "RequiredProgram.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

class TestHelpFromModalWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<ManagedDisplay> m_display;

private slots:
    void initTestCase()
    {
        VEK_REQUIRE_PROGRAM(xvfb, "Xvfb");
        VEK_REQUIRE_PROGRAM(openbox, "openbox");
        VEK_REQUIRE_PROGRAM(xprop, "xprop");
        m_display = std::make_unique<ManagedDisplay>();
        QVERIFY2(m_display->start(xvfb, openbox, xprop), qPrintable(m_display->errorString()));
    }

    void cleanupTestCase() { m_display.reset(); }

    void helpServesBesideTheModalWindow_data()
    {
        QTest::addColumn<QStringList>("classes");
        QTest::newRow("value dialog") << QStringList{"w_valors_ind"};
        QTest::newRow("notes dialog") << QStringList{"w_indicador_notes"};
        QTest::newRow("high-contrast window") << QStringList{"w_accessibilitat_1"};
        QTest::newRow("accessibility criteria window") << QStringList{"w_accessibilitat_2"};
        QTest::newRow("about window") << QStringList{"w_about"};
        QTest::newRow("brand window") << QStringList{"w_zelorin"};
        // The help stays open from the first window, and the second's help button takes it over.
        QTest::newRow("help already open from an earlier modal window")
            << QStringList{"w_accessibilitat_2", "w_valors_ind"};
    }

    void helpServesBesideTheModalWindow()
    {
        QFETCH(QStringList, classes);
        QString output;
        QString errors;
        QVERIFY2(m_display->run(QStringLiteral(VEK_HELP_PROBE), classes, 120000, &output, &errors),
            qPrintable(output + errors));
        static const QRegularExpression line(
            QStringLiteral(R"(^(\w+) click (\d) keys (\d) above (\d) open-after (\d)$)"),
            QRegularExpression::MultilineOption);
        auto it = line.globalMatch(output);
        QStringList seen;
        while (it.hasNext()) {
            const auto m = it.next();
            const QString className = m.captured(1);
            seen.append(className);
            const QString context = className + QStringLiteral(": ") + output + errors;
            QVERIFY2(m.captured(4) == QLatin1String("1"), qPrintable(QStringLiteral("help not above, ") + context));
            QVERIFY2(m.captured(2) == QLatin1String("1"), qPrintable(QStringLiteral("click refused, ") + context));
            QVERIFY2(m.captured(3) == QLatin1String("1"), qPrintable(QStringLiteral("keys refused, ") + context));
            QVERIFY2(m.captured(5) == QLatin1String("1"), qPrintable(QStringLiteral("help closed, ") + context));
        }
        QCOMPARE(seen, classes);
    }
};

VEK_REGISTER_TEST(TestHelpFromModalWindows)
#include "TestHelpFromModalWindows.moc"
