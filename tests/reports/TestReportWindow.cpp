// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/charts/Graph.h"
#include "platform/controls/Color.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/Picture.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/WindowBase.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/vek_dalu_d.h"

#include "ReportFixture.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

const QString reportClass = QStringLiteral("w_informe");
const QString questionnaireClass = QStringLiteral("w_informe3");

const QStringList targetClasses = {QStringLiteral("w_intro_avaluacio"), QStringLiteral("w_items"),
    QStringLiteral("w_preguntes"), QStringLiteral("w_vector"), QStringLiteral("w_introduccio")};

long colourOf(const QColor& colour)
{
    return colour.isValid() ? Color::fromQColor(colour) : -1;
}

} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vek_dalu_d::create();
        for (const QString& name : targetClasses) {
            if (!WindowRegistry::isRegistered(name))
                QVERIFY(WindowRegistry::registerStandIn(name, name));
        }
    }

    void cleanup() { gi_altcontrast = 0; }

    void opensWithTextsColoursAndHiddenData_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("introduction");
        QTest::addColumn<long>("back");
        QTest::addColumn<long>("text");
        QTest::newRow("normal palette") << 0 << QString() << true << Color::rgb(178, 218, 243) << Color::Black;
        QTest::newRow("high contrast") << 1 << QString() << true << Color::Black << Color::White;
        QTest::newRow("no long texts") << 0 << QStringLiteral("DELETE FROM t_textes;") << false
                                       << Color::rgb(178, 218, 243) << Color::Black;
    }

    void opensWithTextsColoursAndHiddenData()
    {
        QFETCH(int, flag);
        QFETCH(QString, sql);
        QFETCH(bool, introduction);
        QFETCH(long, back);
        QFETCH(long, text);

        ReportFixture f(sql);
        gi_altcontrast = flag;
        QVERIFY2(f.open(), qPrintable(f.errorString()));
        QWidget* window = ReportFixture::window(reportClass);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), f.literal(39));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(dynamic_cast<WindowBase*>(window)->backColor(), back);

        // The introduction is the first long text by key; without one it stays empty.
        const QStringList texts = f.queryLines(QStringLiteral("SELECT id_textes FROM t_textes ORDER BY id_textes;"));
        QCOMPARE(texts.isEmpty(), !introduction);
        auto* intro = ReportFixture::control<MultiLineEdit>(reportClass, "mle_informe1");
        auto* heading = ReportFixture::control<SingleLineEdit>(reportClass, "sle_informe2");
        QVERIFY(intro && heading);
        if (introduction) {
            const QString expected
                = f.queryLines(QStringLiteral("SELECT replace(textes, %1, ' ') FROM t_textes WHERE id_textes = '%2';")
                                   .arg(TempDatabase::textSql(QStringLiteral("\n")), texts.first()))
                      .join(QLatin1Char(' '));
            QVERIFY(!expected.isEmpty());
            QCOMPARE(intro->text().replace(QStringLiteral("\r\n"), QStringLiteral(" ")), expected);
        } else {
            QVERIFY(intro->text().isEmpty());
        }
        QCOMPARE(heading->text(), f.literal(74));
        for (QWidget* box : {static_cast<QWidget*>(intro), static_cast<QWidget*>(heading)}) {
            QCOMPARE(colourOf(box->palette().color(QPalette::Base)), back);
            QCOMPARE(colourOf(box->palette().color(QPalette::Text)), text);
        }
        QCOMPARE(ReportFixture::control<PictureButton>(reportClass, "pb_7")->text(), f.literal(84));
        QCOMPARE(ReportFixture::control<PictureButton>(reportClass, "pb_8")->text(), f.literal(74));
        QVERIFY(!ReportFixture::control<PictureButton>(reportClass, "pb_5")->isEnabled());

        // The data the full report works on waits hidden; the template, items and company are read.
        for (const char* name : {"dw_1", "dw_2", "dw_3", "dw_4", "dw_5", "dw_6", "dw_10"}) {
            auto* data = ReportFixture::control<DataWindowControl>(reportClass, name);
            QVERIFY2(data && !data->isVisible(), name);
        }
        QVERIFY(!ReportFixture::control<Graph>(reportClass, "gr_1")->isVisible());
        QVERIFY(!ReportFixture::control<Picture>(reportClass, "p_logo3")->isVisible());
        QVERIFY(intro->isVisible() && heading->isVisible());

        const DataStore& templateRows = ReportFixture::control<DataWindowControl>(reportClass, "dw_1")->store();
        const QStringList positions
            = f.queryLines(QStringLiteral("SELECT id_posicion FROM t_memoria ORDER BY id_posicion;"));
        QVERIFY(!positions.isEmpty());
        QCOMPARE(templateRows.rowCount(), long(positions.size()));
        for (long k = 1; k <= templateRows.rowCount(); ++k)
            QCOMPARE(
                QString::number(*templateRows.getItemInteger(k, QStringLiteral("id_posicion"))), positions.at(k - 1));
        QCOMPARE(ReportFixture::control<DataWindowControl>(reportClass, "dw_5")->store().rowCount(),
            long(f.queryLines(QStringLiteral("SELECT id_items FROM t_items;")).size()));
        QCOMPARE(ReportFixture::control<DataWindowControl>(reportClass, "dw_6")->store().rowCount(),
            long(f.queryLines(QStringLiteral("SELECT codigo FROM t_empresa;")).size()));
        QCOMPARE(ReportFixture::control<DataWindowControl>(reportClass, "dw_2")->store().rowCount(), 0L);
    }

    void buttonsNavigate()
    {
        ReportFixture f;
        QVERIFY2(f.open(), qPrintable(f.errorString()));

        // The questionnaire report button leads to w_informe3 and closes the report window.
        QTest::mouseClick(ReportFixture::control<PictureButton>(reportClass, "pb_7"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(WindowRegistry::isOpen(questionnaireClass));
        QVERIFY(!WindowRegistry::isOpen(reportClass));
        QCOMPARE(ReportFixture::window(questionnaireClass)->parentWidget(), f.menu.data());

        // Back from there opens a fresh report window.
        QTest::mouseClick(ReportFixture::control<PictureButton>(questionnaireClass, "pb_tornar"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(WindowRegistry::isOpen(reportClass));
        QVERIFY(!WindowRegistry::isOpen(questionnaireClass));

        // Back from the report window only closes it.
        QTest::mouseClick(ReportFixture::control<PictureButton>(reportClass, "pb_tornar"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowRegistry::isOpen(reportClass));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_menu")));
        for (const QString& name : targetClasses)
            QVERIFY2(!WindowRegistry::isOpen(name), qPrintable(name));

        // A section button opens its section and closes the report window.
        QVERIFY(f.open());
        QTest::mouseClick(ReportFixture::control<PictureButton>(reportClass, "pb_2"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items")));
        QVERIFY(!WindowRegistry::isOpen(reportClass));
    }
};

VEK_REGISTER_TEST(TestReportWindow)
#include "TestReportWindow.moc"
