// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/globals.h"
#include "platform/data/DataWindowControl.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowBase.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ProgramFolderFixture.h"
#include "WindowTestScope.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <memory>

/**
 * What the commitment window tests share: the program on the fixture as the user sees it (w_menu
 * open, literals and palette loaded), the database seen through a second connection, the chart
 * data file, and clicks on the commitment list.
 *
 * Fixture commitments in key order, with their vectors: 101 v2, 102 v1, 103 v3, 104 v1, 105 v2,
 * 106 v3, 107 v1, 108 v2. So vector 1 lists 102, 104, 107; vector 2 101, 105, 108; vector 3 103, 106.
 */
class CommitmentWindows {
public:
    std::unique_ptr<ProgramFolderFixture> fixture;
    QPointer<QWidget> menu;

    static void initOnce() { vek_dalu_d::create(); }

    bool openMenu(int altContrast = 0)
    {
        fixture = std::make_unique<ProgramFolderFixture>(1);
        if (!fixture->isValid()) {
            qWarning("%s", qPrintable(fixture->errorString()));
            return false;
        }
        gi_altcontrast = altContrast;
        menu = WindowRegistry::open(QStringLiteral("w_menu"));
        testsupport::beginWindowTest();
        return menu && gs_literal[82].startsWith(QLatin1String("L82"));
    }

    void tearDown()
    {
        testsupport::endWindowTest();
        fixture.reset();
    }

    /** Opens the commitment list of `vector` as the section buttons do. */
    QWidget* openList(int vector)
    {
        gi_vector = vector;
        return WindowRegistry::open(QStringLiteral("w_vector"), menu);
    }

    template <typename T> static T* control(QWidget* window, const char* name)
    {
        T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no control %s", name);
        return found;
    }

    /** One query through the second connection (the sqlite3 command line), trimmed. */
    QString query(const QString& sql) const { return fixture->database().query(sql, fixture->dsn()).trimmed(); }

    /** Runs SQL through the second connection; ends the program's open read transaction first. */
    bool execute(const QString& sql)
    {
        sqlca.rollback();
        QString error;
        const bool ok = fixture->database().execute(sql, &error, fixture->dsn());
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }

    /** valor|aplica|notas of a commitment, nulls as NULL, as the database holds them. */
    QString assessment(int key) const
    {
        return query(QStringLiteral("SELECT quote(valor) || '|' || quote(aplica) || '|' || quote(notas) FROM "
                                    "t_compromisos WHERE id_compromis = %1")
                         .arg(key));
    }

    QByteArray chartFile() const
    {
        QFile file(fixture->path(QStringLiteral("grafic_2/data.xml")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    /** Clicks (or double-clicks) the list at `pixelX` from its left edge, on the middle of `row` (0: the header). */
    static void clickList(DataWindowControl& list, long row, int pixelX, bool doubleClick = false)
    {
        const QRect cell = list.objectRect(row, row == 0 ? QStringLiteral("pregunta_t") : QStringLiteral("compromis"));
        QVERIFY(!cell.isEmpty());
        const QPoint pos(pixelX, cell.center().y());
        QWidget* target = list.childAt(pos);
        QVERIFY(target);
        const QPoint local = target->mapFrom(&list, pos);
        if (doubleClick)
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
    }

    // Chart data file lines for the fixture, as the radar chart reads them.
    static QByteArray section(int label, int value, bool notApplicable, const QByteArray& name)
    {
        return "\t\t<section label='" + QByteArray::number(label) + "' value='"
            + QByteArray::number(notApplicable ? 100 : value) + "' color='" + (notApplicable ? "ffffff" : "")
            + "' link='' hoverCapText='" + name + "' />";
    }

    static QByteArray chartBytes(const QList<QByteArray>& v1, const QList<QByteArray>& v2, const QList<QByteArray>& v3)
    {
        QList<QByteArray> lines{"<graph bgColor='ffffff' canvasBgColor='ffffff' canvasBorderColor='999999'",
            "centerLabel='' centerCircleBg='f1f1f1' centerCircleBorder='333333'", "innerRadius='1' outerRadius='300'",
            "groupDivLineColor='000000' groupDivLineThickness='2' ",
            "sectionDivLineColor='000000' sectionDivLineThickness='0.5'",
            "baseFont='Verdana' baseFontColor='000000' baseFontSize='16'",
            "groupNameFont='Verdana' groupNameFontColor='000000' groupNameFontSize='22'",
            "labelNameFont='Arial' labelNameFontColor='666666' labelNameFontSize='14'",
            "numCircularDivLines='2' CircularDivLinesColor='999999'",
            "secondaryDataLineColor='000000' secondaryDataLineThickness='3' secondaryDataLineAlpha='100'",
            "showGroupLabels='1' showSectionLabels='1' ",
            "showHoverCap='1' hovercapbg='ffffff' hovercapborder='ff0000' hoverCapSepChar=', ' wedgeFillAlpha='55'",
            "numberPrefix=' ' numberSuffix='%' ",
            "canvasShadowAlpha='60' canvasShadowColor='999999' canvasShadowXOffset='4' canvasShadowYOffset='4'",
            "bgSWF='Skin.swf'>", "<primary>"};
        const QByteArray colours[] = {"005ae6", "bdbc46", "fe860c"};
        const QList<QByteArray>* groups[] = {&v1, &v2, &v3};
        for (int g = 0; g < 3; ++g) {
            lines << "\t<group label='' color='" + colours[g] + "' showSectionLabels='1'>";
            lines << *groups[g];
            lines << "\t</group>";
            if (g < 2)
                lines << QByteArray();
        }
        lines << "</primary>"
              << "</graph>" << QByteArray();
        QByteArray bytes;
        for (const QByteArray& line : lines)
            bytes += line + "\r\n";
        return bytes;
    }

    static QByteArray name(int key)
    {
        switch (key) {
        case 101:
            return "C101 Energy saving plan";
        case 102:
            return "C102 Fair distribution of the surplus";
        case 103:
            return "C103 Equal opportunities";
        case 104:
            return "C104 Buying from local suppliers &amp; the farmers&apos; caf\xe9";
        case 105:
            return "C105 Waste reduction";
        case 106:
            return "C106 Training for members and workers in cooperative management and skills.";
        case 107:
            return "C107 Financial transparency";
        case 108:
            return "C108 Sustainable transport";
        default:
            return {};
        }
    }

    /** The chart of the fixture as shipped: every commitment applicable and scored 0. */
    static QByteArray startChart()
    {
        return chartBytes(
            {section(1, 0, false, name(102)), section(2, 0, false, name(104)), section(3, 0, false, name(107))},
            {section(4, 0, false, name(101)), section(5, 0, false, name(105)), section(6, 0, false, name(108))},
            {section(7, 0, false, name(103)), section(8, 0, false, name(106))});
    }
};
