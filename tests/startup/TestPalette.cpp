// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "startup/carrega_colors.h"

#include "TestRegistry.h"

#include <QTest>

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { resetGlobals(); }

    void flagChoosesTheSet_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<long>("base");
        QTest::addColumn<long>("text");
        QTest::addColumn<long>("vector1Page");

        const long black = Color::rgb(0, 0, 0);
        const long white = Color::rgb(255, 255, 255);
        QTest::newRow("0: normal colours") << 0 << Color::rgb(0, 131, 215) << black << Color::rgb(191, 235, 250);
        QTest::newRow("1: high contrast") << 1 << black << white << black;
        QTest::newRow("2: any value but 0 is high contrast") << 2 << black << white << black;
        QTest::newRow("-1: any value but 0 is high contrast") << -1 << black << white << black;
    }

    void flagChoosesTheSet()
    {
        QFETCH(int, flag);
        QFETCH(long, base);
        QFETCH(long, text);
        QFETCH(long, vector1Page);

        // Entries the loader does not own keep whatever they hold.
        for (int k = 1; k <= 50; ++k)
            gl_color[k] = 0x123456;
        gi_altcontrast = flag;

        QCOMPARE(carrega_colors(), 0);

        QCOMPARE(long(gl_color[1]), base);
        QCOMPARE(long(gl_color[48]), text);
        QCOMPARE(long(gl_color[30]), vector1Page);
        QCOMPARE(long(gl_color[49]), Color::rgb(0, 0, 0));
        for (int k : {2, 9, 12, 13, 50})
            QVERIFY2(gl_color[k] == Color::rgb(255, 255, 255), qPrintable(QString::number(k)));
        for (int k = 1; k <= 50; ++k) {
            const bool owned = (k <= 16 && k != 3 && k != 5 && k != 7 && k != 10) || (k >= 30 && k <= 34) || k >= 48;
            QVERIFY2(owned != (gl_color[k] == 0x123456), qPrintable(QString::number(k)));
        }
        QCOMPARE(gl_color[31], gl_color[34]);
    }
};

VEK_REGISTER_TEST(TestPalette)
#include "TestPalette.moc"
