// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Color.h"
#include "platform/DataWindowControl.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/SingleLineEdit.h"
#include "platform/StaticText.h"
#include "platform/WindowRegistry.h"
#include "startup/globals.h"

#include "ItemsFixture.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

QStringList editTexts(QWidget* form)
{
    QStringList texts;
    for (int k = 1; k <= 10; ++k) {
        auto* edit = form->findChild<SingleLineEdit*>(QStringLiteral("sle_dempresa%1").arg(k));
        texts.append(edit ? edit->text() : QStringLiteral("<missing>"));
    }
    return texts;
}

const QString fullRecord = QStringLiteral(
    "UPDATE t_empresa SET nom = 'Cooperativa de la Vall, SCCL, with fifty letters..', direccio = 'Carrer Major 1', "
    "localitat = 'Vic', naturalesa = 'Work', forma_juridica = 'Cooperative', numero_treballadors = 'about 12 (2024)', "
    "telefon = '938 000 000', fax = '  938 000 001', mail = 'info@example.org', web = 'www.example.org' "
    "WHERE codigo = 1");

const QStringList fullTexts{QStringLiteral("Cooperativa de la Vall, SCCL, with fifty letters.."),
    QStringLiteral("Carrer Major 1"), QStringLiteral("Vic"), QStringLiteral("Work"), QStringLiteral("Cooperative"),
    QStringLiteral("about 12 (2024)"), QStringLiteral("938 000 000"), QStringLiteral("  938 000 001"),
    QStringLiteral("info@example.org"), QStringLiteral("www.example.org")};

} // namespace

class TestCompanyForm : public QObject {
    Q_OBJECT

private slots:
    void showsTheFirstCompanyRecord_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("the record as stored") << fullRecord << fullTexts;
        QTest::newRow("a record with no values") << QString() << QStringList(10, QString());
        QTest::newRow("no record at all") << "DELETE FROM t_empresa" << QStringList(10, QString());
        QTest::newRow("a second record is not shown")
            << fullRecord + QStringLiteral("; INSERT INTO t_empresa (codigo, nom) VALUES (2, 'Second')") << fullTexts;
    }

    void showsTheFirstCompanyRecord()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, shown);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        for (const QString& statement : change.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            QVERIFY(f.exec(statement));
        gi_row_items = 12;
        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        QVERIFY(form);

        QCOMPARE(editTexts(form), shown);
        QCOMPARE(MessageBox::shownCount(), 0);
        for (int k = 1; k <= 10; ++k) {
            auto* label = form->findChild<StaticText*>(QStringLiteral("st_dempresa%1").arg(k));
            QCOMPARE(label->text(), f.literal(39 + k));
        }
        QVERIFY(!control<QWidget>(form, "dw_1")->isVisible());
        QVERIFY(!control<PictureButton>(form, "pb_2")->isEnabled());
        QCOMPARE(form->focusWidget(), control<QWidget>(form, "pb_tornar"));
        QCOMPARE(gi_row_items, 12);
    }

    void reachedFromTheCompanyItem()
    {
        ItemsFixture f(1);
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(fullRecord));
        QWidget* list = ItemsFixture::open(QStringLiteral("w_items"));
        ItemsFixture::clickRow(*control<DataWindowControl>(list, "dw_1"), 5);
        QWidget* form = WindowRegistry::find(QStringLiteral("w_dades_empresa"));
        QVERIFY(form);
        QCOMPARE(editTexts(form), fullTexts);

        // High contrast: the page and the labels follow the palette, the edits keep their colours.
        auto* label = control<StaticText>(form, "st_dempresa1");
        QCOMPARE(label->backColor(), long(gl_color[31]));
        QCOMPARE(label->textColor(), long(gl_color[48]));
        QVERIFY(label->backColor() != label->textColor());
    }

    void editsTakeNoMoreThanTheColumn()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        auto* edit = control<SingleLineEdit>(form, "sle_dempresa3");
        edit->setFocus();
        QTest::keyClicks(edit, QString(60, QLatin1Char('x')));
        QCOMPARE(edit->text(), QString(50, QLatin1Char('x')));
    }

    void leavingWritesNothing()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(fullRecord));
        const QString dump = QStringLiteral("SELECT * FROM t_empresa;");
        const QString before = f.query(dump);

        for (const char* button : {"pb_tornar", "pb_4"}) {
            QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
            auto* edit = control<SingleLineEdit>(form, "sle_dempresa1");
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral(" changed"));
            QTest::mouseClick(control<PictureButton>(form, button), Qt::LeftButton);
            QVERIFY2(!WindowRegistry::isOpen(QStringLiteral("w_dades_empresa")), button);
        }
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_vector")));
        QCOMPARE(f.query(dump), before);
    }
};

VEK_REGISTER_TEST(TestCompanyForm)
#include "TestCompanyForm.moc"
