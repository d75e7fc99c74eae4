// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/controls/Color.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataWindowControl.h"
#include "platform/data/Transaction.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowBase.h"
#include "platform/windows/WindowRegistry.h"

#include "ItemsFixture.h"
#include "TestRegistry.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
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

// Every stored column of every record, NULL apart from an empty text, in key order.
const QString recordDump = QStringLiteral(
    "SELECT codigo, quote(nom), quote(direccio), quote(localitat), quote(naturalesa), quote(forma_juridica), "
    "quote(numero_treballadors), quote(telefon), quote(fax), quote(mail), quote(web) FROM t_empresa ORDER BY codigo;");

// The record line of recordDump for `codigo` holding `texts`.
QString dumpLine(int codigo, const QStringList& texts)
{
    QStringList fields{QString::number(codigo)};
    for (QString text : texts)
        fields.append(QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''));
    return fields.join(QLatin1Char('|'));
}

// What a user types over the ten fields: a full column, quotes and SQL, an emptied field.
const QStringList typedTexts{QString(50, QLatin1Char('N')), QStringLiteral("O'Connell St. 4; DROP TABLE t_empresa --"),
    QStringLiteral("Girona"), QString(), QStringLiteral("SCCL"), QStringLiteral("007"), QStringLiteral("+34 972 00"),
    QStringLiteral(" "), QStringLiteral("a@b.cat"), QStringLiteral("https://coop.example/")};

// Replaces the text of each edit by keyboard, as a user does.
void typeInto(QWidget* form, const QStringList& texts)
{
    for (int k = 1; k <= 10; ++k) {
        auto* edit = form->findChild<SingleLineEdit*>(QStringLiteral("sle_dempresa%1").arg(k));
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, texts.at(k - 1));
    }
}

void pressBack(QWidget* form)
{
    QTest::mouseClick(control<PictureButton>(form, "pb_tornar"), Qt::LeftButton);
}

} // namespace

class TestCompanyForm : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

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
            // A screen reader names the field by the label beside it.
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(
                form->findChild<SingleLineEdit*>(QStringLiteral("sle_dempresa%1").arg(k)));
            QVERIFY(field);
            QCOMPARE(field->text(QAccessible::Name), f.literal(39 + k));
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
        QCOMPARE(dynamic_cast<WindowBase*>(form)->backColor(), long(gl_color[31]));
        auto* edit = control<SingleLineEdit>(form, "sle_dempresa1");
        QCOMPARE(edit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QCOMPARE(edit->palette().color(QPalette::Text), QApplication::palette().color(QPalette::WindowText));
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

        // Every field refuses the 51st character, also when it is pasted.
        for (int k = 1; k <= 10; ++k) {
            auto* field = form->findChild<SingleLineEdit*>(QStringLiteral("sle_dempresa%1").arg(k));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QString(51, QLatin1Char('0' + k % 10)));
            QCOMPARE(field->text(), QString(50, QLatin1Char('0' + k % 10)));
            field->selectAll();
            field->insert(QString(51, QLatin1Char('p')));
            QCOMPARE(field->text().size(), 50);
        }
    }

    void leavingWritesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("opened");

        QTest::newRow("evaluation section") << "pb_1"
                                            << "w_intro_avaluacio";
        QTest::newRow("questionnaire section") << "pb_3"
                                               << "w_preguntes";
        QTest::newRow("commitments section") << "pb_4"
                                             << "w_vector";
        QTest::newRow("reports section") << "pb_5"
                                         << "w_informe";
        QTest::newRow("information section") << "pb_6"
                                             << "w_introduccio";
        QTest::newRow("the title bar's close box") << QString() << QString();
    }

    void leavingWritesNothing()
    {
        QFETCH(QString, way);
        QFETCH(QString, opened);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(fullRecord));
        const QString before = f.query(recordDump);

        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        // The first field is full (50 characters), so the typing goes into the third.
        auto* edit = control<SingleLineEdit>(form, "sle_dempresa3");
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral(" changed"));
        // Each of these ways stores nothing, so it asks first; "discard" leaves.
        MessageBox::setNextAnswer(2);
        if (way.isEmpty())
            form->close();
        else
            QTest::mouseClick(control<PictureButton>(form, qPrintable(way)), Qt::LeftButton);

        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_dades_empresa")));
        if (!opened.isEmpty())
            QVERIFY2(WindowRegistry::isOpen(opened), qPrintable(opened));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_items")));
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), gs_literal[138]);
        QVERIFY(sqlca.commit() == 0);
        QCOMPARE(f.query(recordDump), before);
    }

    void tabGoesThroughTheEditsThenTheButtons()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        control<QWidget>(form, "sle_dempresa1")->setFocus();

        QStringList reached;
        for (int i = 0; i < 18; ++i) {
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            reached.append(form->focusWidget()->objectName());
        }
        QStringList expected;
        for (int k = 2; k <= 10; ++k)
            expected.append(QStringLiteral("sle_dempresa%1").arg(k));
        expected << "pb_1"
                 << "pb_3"
                 << "pb_4"
                 << "pb_5"
                 << "pb_6"
                 << "pb_tornar"
                 << "pb_sortir"
                 << "pb_help"
                 << "sle_dempresa1";
        QCOMPARE(reached, expected);
    }

    void backStoresTheTypedTexts()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(fullRecord));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO t_empresa (codigo, nom) VALUES (2, 'Second')")));
        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        typeInto(form, typedTexts);
        QCOMPARE(editTexts(form), typedTexts);

        pressBack(form);

        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_dades_empresa")));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items")));
        // The first record holds the texts (the emptied one as an empty text); the second is untouched.
        const QString second = QStringLiteral("2|'Second'|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL");
        QCOMPARE(f.query(recordDump), dumpLine(1, typedTexts) + QLatin1Char('\n') + second);
    }

    void backWithNothingTypedStoresWhatWasShown()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(fullRecord));
        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        pressBack(form);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items")));
        QCOMPARE(f.query(recordDump), dumpLine(1, fullTexts));
    }

    void aRefusedSaveKeepsTheTypedTexts()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(fullRecord));
        QVERIFY(f.exec(TempDatabase::refuseUpdatesSql(QStringLiteral("refuse_company"), QStringLiteral("t_empresa"),
            QStringLiteral("company record is locked"))));
        const QString before = f.query(recordDump);
        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        typeInto(form, typedTexts);
        // A change another window left pending in the one transaction.
        DataWindowDef itemDef(QStringLiteral("d_pending_item"));
        itemDef.addColumn(QStringLiteral("id_items"), ColumnType::Long, 0, true, false)
            .addColumn(QStringLiteral("adjunt"), ColumnType::Char, 100, false, true);
        itemDef.setFrom(QStringLiteral("t_items"));
        itemDef.setUpdateTable(QStringLiteral("t_items"));
        DataStore pending;
        pending.setDefinition(itemDef);
        pending.setTransObject(sqlca);
        QVERIFY(pending.retrieveWhere(QStringLiteral("id_items = ?"), {1}) == 1);
        QCOMPARE(pending.setItem(1, 2, QStringLiteral("pending")), 1);
        QCOMPARE(pending.update(), 1);

        MessageBox::setNextAnswer(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("company record is locked")));
        pressBack(form);

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), f.literal(86));
        QVERIFY2(MessageBox::lastText().startsWith(f.literal(87)), qPrintable(MessageBox::lastText()));
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("company record is locked")),
            qPrintable(MessageBox::lastText()));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_dades_empresa")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_items")));
        QCOMPARE(editTexts(form), typedTexts);
        // Rolled back: a commit now brings neither the record nor the pending change.
        QVERIFY(sqlca.commit() == 0);
        QCOMPARE(f.query(recordDump), before);
        QCOMPARE(
            f.query(QStringLiteral("SELECT quote(adjunt) FROM t_items WHERE id_items = 1;")), QStringLiteral("NULL"));

        // Once the database accepts it, the same texts are saved on the next press.
        QVERIFY(f.exec(TempDatabase::dropRefusalSql(QStringLiteral("refuse_company"), QStringLiteral("t_empresa"))));
        pressBack(form);
        QCOMPARE(MessageBox::shownCount(), 1);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items")));
        QCOMPARE(f.query(recordDump), dumpLine(1, typedTexts));
    }

    void anEmptyTableGetsItsRecord()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(QStringLiteral("DELETE FROM t_empresa")));
        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        typeInto(form, typedTexts);
        pressBack(form);

        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items")));
        QCOMPARE(f.query(recordDump), dumpLine(1, typedTexts));
    }

    void storedTextsLongerThanTheirFieldsAreNeverCut()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        // A record from another program or an older database, with a name longer than the edit takes.
        const QString longName = QString(68, QLatin1Char('L')) + QStringLiteral("\U0001F600");
        QVERIFY(f.exec(TempDatabase::widenColumnSql(QStringLiteral("t_empresa"), QStringLiteral("nom"), 100)));
        QVERIFY(f.exec(QStringLiteral("UPDATE t_empresa SET nom = %1, localitat = 'Vic' WHERE codigo = 1")
                           .arg(TempDatabase::textSql(longName))));
        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        QVERIFY(form);
        QCOMPARE(editTexts(form).first(), longName);

        // Untouched, it is written back as it was.
        pressBack(form);
        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items")));
        QCOMPARE(f.query(QStringLiteral("SELECT nom FROM t_empresa WHERE codigo = 1;")), longName);

        // Edited and still too long: told, nothing saved, the form keeps the text.
        form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        QVERIFY(form);
        auto* name = control<SingleLineEdit>(form, "sle_dempresa1");
        name->setFocus();
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClick(name, Qt::Key_Backspace);
        auto* town = control<SingleLineEdit>(form, "sle_dempresa3");
        town->setFocus();
        QTest::keyClicks(town, QStringLiteral(" centre"));
        const QString before = f.query(recordDump);
        MessageBox::setNextAnswer(1);
        pressBack(form);
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastText(), f.literal(115));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_dades_empresa")));
        QCOMPARE(editTexts(form).first(), QString(68, QLatin1Char('L')));
        QCOMPARE(f.query(recordDump), before);

        // Cut to the field's width, it is saved.
        for (int i = 0; i < 18; ++i)
            QTest::keyClick(name, Qt::Key_Backspace);
        pressBack(form);
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(f.query(QStringLiteral("SELECT nom || '|' || localitat FROM t_empresa WHERE codigo = 1;")),
            QString(50, QLatin1Char('L')) + QStringLiteral("|Vic centre"));
    }

    void aRecordOtherThanTheShownOneIsNotWritten_data()
    {
        QTest::addColumn<QString>("beforeOpen");
        QTest::addColumn<QString>("whileOpen");

        QTest::newRow("the record is gone") << fullRecord << "DELETE FROM t_empresa";
        QTest::newRow("a record with a lower key stands first")
            << fullRecord << "INSERT INTO t_empresa (codigo, nom) VALUES (0, 'Newcomer')";
        QTest::newRow("another copy changed the record shown")
            << fullRecord << "UPDATE t_empresa SET localitat = 'Manlleu' WHERE codigo = 1";
        QTest::newRow("another copy emptied a field shown")
            << fullRecord << "UPDATE t_empresa SET web = NULL WHERE codigo = 1";
        QTest::newRow("a record appeared after an empty table was shown")
            << "DELETE FROM t_empresa"
            << "INSERT INTO t_empresa (codigo, nom) VALUES (1, 'Elsewhere')";
    }

    void aRecordOtherThanTheShownOneIsNotWritten()
    {
        QFETCH(QString, beforeOpen);
        QFETCH(QString, whileOpen);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(beforeOpen));
        QWidget* form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        typeInto(form, typedTexts);
        QVERIFY(f.exec(whileOpen));
        const QString before = f.query(recordDump);

        MessageBox::setNextAnswer(1);
        pressBack(form);

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastText(), f.literal(88));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_dades_empresa")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_items")));
        QCOMPARE(editTexts(form), typedTexts);
        QVERIFY(sqlca.commit() == 0);
        QCOMPARE(f.query(recordDump), before);
    }
};

VEK_REGISTER_TEST(TestCompanyForm)
#include "TestCompanyForm.moc"
