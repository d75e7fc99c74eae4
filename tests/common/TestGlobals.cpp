// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"

#include "TestRegistry.h"

#include <QTest>

class TestGlobals : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { resetGlobals(); }

    void arraysCountFromOne()
    {
        gs_literal[1] = QStringLiteral("first");
        gs_literal[kLiteralCount] = QStringLiteral("last");
        gl_color[1] = 0xD78300;
        gl_color[50] = 0xFFFFFF;

        QCOMPARE(gs_literal[1], QStringLiteral("first"));
        QCOMPARE(gs_literal[kLiteralCount], QStringLiteral("last"));
        QVERIFY(gs_literal[2].isEmpty());
        QCOMPARE(gl_color[1], 0xD78300);
        QCOMPARE(gl_color[50], 0xFFFFFF);
        QCOMPARE(decltype(gs_literal)::size(), kLiteralCount);
        QCOMPARE(decltype(gl_color)::size(), 50);
    }

    void indexOutsideTheArrayTouchesNothing_data()
    {
        QTest::addColumn<int>("literal");
        QTest::addColumn<int>("colour");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one past the end") << kLiteralCount + 1 << 51;
        QTest::newRow("negative") << -1 << -1;
    }

    void indexOutsideTheArrayTouchesNothing()
    {
        QFETCH(int, literal);
        QFETCH(int, colour);
        for (int k = 1; k <= kLiteralCount; ++k)
            gs_literal[k] = QString::number(k);

        gs_literal[literal] = QStringLiteral("stray");
        gl_color[colour] = 123;

        QVERIFY(gs_literal[literal].isEmpty());
        const auto& constLiterals = gs_literal;
        QVERIFY(constLiterals[literal].isEmpty());
        QCOMPARE(gl_color[colour], 0);
        for (int k = 1; k <= kLiteralCount; ++k)
            QCOMPARE(gs_literal[k], QString::number(k));
        for (int k = 1; k <= 50; ++k)
            QCOMPARE(gl_color[k], 0);
    }

    void resetGivesEveryGlobalItsStartValue()
    {
        gi_idioma = 3;
        gs_literal[7] = QStringLiteral("text");
        gi_vector = 2;
        gi_row_items = 70000;
        gi_row_preguntes = 4;
        gi_row_valors = 5;
        gi_kindicador = 40000;
        gl_color[20] = 0x123456;
        gs_docname = QStringLiteral("doc.rtf");
        gs_notes = QStringLiteral("notes");
        gi_altcontrast = 1;
        si_noaplica = 1;
        gs_ruta = QStringLiteral("eus");
        gs_dir = QStringLiteral("/tmp/folder/");
        sqlca.setDbms(QStringLiteral("ODBC"));
        sqlca.setDbParm(QStringLiteral("ConnectString='DSN=vek_eus;UID=;PWD='"));
        sqlca.setAutoCommit(false);

        resetGlobals();

        QCOMPARE(gi_idioma, 0);
        QVERIFY(gs_literal[7].isEmpty());
        QCOMPARE(gi_vector, 0);
        QCOMPARE(gi_row_items, 0);
        QCOMPARE(gi_row_preguntes, 0);
        QCOMPARE(gi_row_valors, 0);
        QCOMPARE(gi_kindicador, 0);
        QCOMPARE(gl_color[20], 0);
        QVERIFY(gs_docname.isEmpty());
        QVERIFY(gs_notes.isEmpty());
        QCOMPARE(gi_altcontrast, 0);
        QCOMPARE(si_noaplica, 0);
        QVERIFY(gs_ruta.isEmpty());
        QVERIFY(gs_dir.isEmpty());
        QVERIFY(sqlca.dbms().isEmpty());
        QVERIFY(sqlca.dbParm().isEmpty());
        QVERIFY(sqlca.autoCommit());
        QVERIFY(!sqlca.isConnected());
    }
};

VEK_REGISTER_TEST(TestGlobals)
#include "TestGlobals.moc"
