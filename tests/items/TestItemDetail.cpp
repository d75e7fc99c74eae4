// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "items/w_items_2.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/controls/StaticText.h"
#include "platform/controls/units.h"
#include "platform/desktop/Shell.h"
#include "platform/text/RtfReader.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

#include "ItemsFixture.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <sys/stat.h>

namespace {

QWidget* openDetail(int position)
{
    gi_row_items = position;
    return ItemsFixture::open(QStringLiteral("w_items_2"));
}

void click(QWidget* window, const char* button)
{
    auto* target = control<PictureButton>(window, button);
    QVERIFY2(target, button);
    QTest::mouseClick(target, Qt::LeftButton);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString plainTextOf(const QString& rtfPath)
{
    RichTextEdit reader;
    return reader.insertDocument(rtfPath, true) == 1 ? reader.toPlainText() : QString();
}

void typeAtEnd(RichTextEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

/**
 * The item page at `position` as a second copy of the program shows it on the same program
 * folder and database, beside the one that the registry opened.
 */
class OtherCopy : public w_items_2 {
public:
    explicit OtherCopy(int position)
    {
        gi_row_items = position;
        openEvent();
        show();
    }
};

// A document of `blocks` paragraphs of `paragraph`, or of table rows when `paragraph` is a row.
QByteArray longDocument(const QByteArray& paragraph, int blocks)
{
    QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}\\f0\\fs20 ");
    for (int k = 0; k < blocks; ++k)
        rtf += paragraph;
    return rtf + "}";
}

// A table row of 63 one-letter cells, as many as a row can have.
QByteArray wideRow()
{
    QByteArray row("\\trowd");
    for (int c = 1; c <= 63; ++c)
        row += "\\cellx" + QByteArray::number(c * 100);
    for (int c = 1; c <= 63; ++c)
        row += "\\intbl a\\cell";
    return row + "\\row\n";
}

} // namespace

class TestItemDetail : public QObject {
    Q_OBJECT

    static QString adjuntOf(ItemsFixture& f, int key)
    {
        return f.query(QStringLiteral("SELECT coalesce(adjunt, '<null>') FROM t_items WHERE id_items = %1;").arg(key));
    }

private slots:
    void showsWhatTheFlagsOffer_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("attachment");

        QTest::newRow("document and attachment") << QString() << 4 << true << true;
        QTest::newRow("document only") << QString() << 2 << true << false;
        QTest::newRow("attachment only") << QString() << 12 << false << true;
        QTest::newRow("a document name with flag 0") << QString() << 13 << false << false;
        QTest::newRow("document flag 2 means no")
            << "UPDATE t_items SET arxiu_sn = 2, adjunt_sn = 2 WHERE id_items = 2" << 2 << false << false;
        QTest::newRow("flags 1.5 count as 1")
            << "UPDATE t_items SET arxiu_sn = 1.5, adjunt_sn = 1.9 WHERE id_items = 2" << 2 << true << true;
        QTest::newRow("a name that climbs out of docs is none")
            << "UPDATE t_items SET arxiu = '../outside.rtf' WHERE id_items = 3" << 3 << false << false;
        QTest::newRow("a name with a folder is none")
            << "UPDATE t_items SET arxiu = 'eng/historia_activitat.rtf' WHERE id_items = 3" << 3 << false << false;
        QTest::newRow("document flag 1 without a name")
            << "UPDATE t_items SET arxiu = NULL WHERE id_items = 3" << 3 << false << false;
        QTest::newRow("a position past the last item") << QString() << 40 << false << false;
    }

    void showsWhatTheFlagsOffer()
    {
        QFETCH(QString, change);
        QFETCH(int, position);
        QFETCH(bool, document);
        QFETCH(bool, attachment);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.folder().writeFile(QStringLiteral("docs/outside.rtf"), "{\\rtf1 outside}"));
        if (!change.isEmpty())
            QVERIFY(f.exec(change));
        QWidget* detail = openDetail(position);
        QVERIFY(detail);

        const QString name
            = f.query(QStringLiteral("SELECT nom FROM t_items ORDER BY id_items LIMIT 1 OFFSET %1;").arg(position - 1));
        QCOMPARE(control<SingleLineEdit>(detail, "sle_1")->text(), name);
        QCOMPARE(control<StaticText>(detail, "st_items1")->text(), f.literal(50));
        QCOMPARE(control<StaticText>(detail, "st_items2")->text(), f.literal(18));
        QCOMPARE(control<StaticText>(detail, "st_adjunt")->text(), f.literal(51));
        QCOMPARE(control<StaticText>(detail, "st_notes")->text(), f.literal(19));
        for (const char* hidden : {"dw_1", "dw_2", "sle_2"})
            QVERIFY2(!control<QWidget>(detail, hidden)->isVisible(), hidden);

        auto* rte_1 = control<RichTextEdit>(detail, "rte_1");
        QCOMPARE(rte_1->isVisible(), document);
        QCOMPARE(control<StaticText>(detail, "st_notes")->isVisible(), document);
        if (document)
            QVERIFY(rte_1->documentLoaded() && !rte_1->toPlainText().isEmpty());
        else
            QVERIFY(rte_1->toPlainText().isEmpty());
        auto* pb_10 = control<PictureButton>(detail, "pb_10");
        QVERIFY(pb_10->isVisible());
        QCOMPARE(pb_10->y(), uy(document ? 1152 : 2192));
        for (const char* part : {"st_adjunt", "sle_link1", "pb_8", "pb_9"})
            QVERIFY2(control<QWidget>(detail, part)->isVisible() == attachment, part);
    }

    void documentIsSavedAndReadBack_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("present");

        QTest::newRow("the shipped document") << 1 << "presentacio.rtf" << true;
        QTest::newRow("a missing document is created") << 15 << "pla_millora.rtf" << false;
    }

    void documentIsSavedAndReadBack()
    {
        QFETCH(int, position);
        QFETCH(QString, file);
        QFETCH(bool, present);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString path = f.folder().path(QStringLiteral("docs/eng/") + file);
        if (!present)
            QVERIFY(QFile::remove(path));
        const QString before = present ? plainTextOf(path) : QString();
        QVERIFY(present == !before.isEmpty());

        QWidget* detail = openDetail(position);
        QCOMPARE(gs_docname, file);
        auto* rte_1 = control<RichTextEdit>(detail, "rte_1");
        QCOMPARE(rte_1->toPlainText(), before);
        typeAtEnd(rte_1, QStringLiteral("Written by the cooperative."));
        click(detail, "pb_10");

        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items_2")));
        const QString after = plainTextOf(path);
        QVERIFY2(after.endsWith(QStringLiteral("Written by the cooperative.")), qPrintable(after));
        QVERIFY(after.startsWith(before));

        // A second save writes the same document again.
        click(detail, "pb_10");
        QCOMPARE(plainTextOf(path), after);
    }

    void documentThatIsNoPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to a document elsewhere") << "link";
        QTest::newRow("a link to nowhere") << "dangling";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a 2 GB file") << "outsize";
    }

    void documentThatIsNoPlainFile()
    {
        QFETCH(QString, kind);
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString path = f.folder().path(QStringLiteral("docs/eng/presentacio.rtf"));
        const QByteArray stored = bytesOf(path);
        QVERIFY(QFile::remove(path));
        const QString target = f.folder().path(QStringLiteral("elsewhere.rtf"));
        const qint64 outsize = 2048LL * 1024 * 1024;
        const bool link = kind == QLatin1String("link") || kind == QLatin1String("dangling");
        if (kind == QLatin1String("link"))
            QVERIFY(f.folder().writeFile(QStringLiteral("elsewhere.rtf"), stored));
        if (link) {
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else {
            QVERIFY(f.folder().writeFile(QStringLiteral("docs/eng/presentacio.rtf"), stored));
            QFile grow(path);
            QVERIFY(grow.resize(outsize));
        }

        // The window opens at once, nothing waits on the file: a link shows the document it leads
        // to, a link to nowhere an empty document, as when the file is missing. Anything else is
        // not read, which the opening says; its empty document takes no typing.
        MessageBox::setNextAnswer(1);
        QWidget* detail = openDetail(1);
        QCOMPARE(MessageBox::shownCount(), link ? 0 : 1);
        if (!link)
            QVERIFY2(MessageBox::lastText().startsWith(f.literal(101) + QStringLiteral("\n\n")),
                qPrintable(MessageBox::lastText()));
        auto* rte_1 = control<RichTextEdit>(detail, "rte_1");
        QCOMPARE(rte_1->toPlainText().isEmpty(), kind != QLatin1String("link"));
        typeAtEnd(rte_1, QStringLiteral("typed over"));
        QCOMPARE(rte_1->toPlainText().endsWith(QLatin1String("typed over")), link);
        MessageBox::resetRecorded();
        MessageBox::setNextAnswer(1);
        click(detail, "pb_10");

        // The user is told that the typing was not saved, and the file stays as it was.
        QCOMPARE(MessageBox::shownCount(), link ? 1 : 0);
        if (link)
            QVERIFY2(MessageBox::lastText().startsWith(f.literal(128)), qPrintable(MessageBox::lastText()));
        struct stat status { };
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &status) == 0);
        if (link) {
            QVERIFY(S_ISLNK(status.st_mode));
            if (kind == QLatin1String("link"))
                QCOMPARE(bytesOf(target), stored);
            else
                QVERIFY(!QFileInfo::exists(target));
        } else if (kind == QLatin1String("fifo")) {
            QVERIFY(S_ISFIFO(status.st_mode));
        } else {
            QCOMPARE(qint64(status.st_size), outsize);
        }
    }

    void contentNotShownIsAskedAboutBeforeASave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("save without it") << 1;
        QTest::newRow("keep the file as it is") << 2;
    }

    // A document with a header and hidden text: the page says so as it opens, and a save asks
    // first. Saving without them writes the typing and drops them, and the next save asks nothing;
    // keeping the file writes nothing and keeps the typing in the window.
    void contentNotShownIsAskedAboutBeforeASave()
    {
        QFETCH(int, answer);
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString path = f.folder().path(QStringLiteral("docs/eng/presentacio.rtf"));
        const QByteArray stored(
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}{\\header Cap\\'e7alera}\\f0 Shown{\\v  hidden}.}");
        QVERIFY(f.folder().writeFile(QStringLiteral("docs/eng/presentacio.rtf"), stored));

        MessageBox::setNextAnswer(1);
        QWidget* detail = openDetail(1);
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), gs_literal[118]);
        QCOMPARE(MessageBox::lastText(), f.literal(113));
        auto* rte_1 = control<RichTextEdit>(detail, "rte_1");
        QCOMPARE(rte_1->toPlainText(), QStringLiteral("Shown."));

        typeAtEnd(rte_1, QStringLiteral(" Typed."));
        MessageBox::setNextAnswer(answer);
        click(detail, "pb_10");
        QCOMPARE(MessageBox::shownCount(), 2);
        QCOMPARE(MessageBox::lastTitle(), gs_literal[118]);
        QCOMPARE(MessageBox::lastText(), f.literal(114));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items_2")));
        QCOMPARE(rte_1->toPlainText(), QStringLiteral("Shown. Typed."));
        if (answer == 2) {
            QCOMPARE(bytesOf(path), stored);
            return;
        }
        const QByteArray written = bytesOf(path);
        QVERIFY(!written.contains("Cap") && !written.contains("hidden"));
        QCOMPARE(plainTextOf(path), QStringLiteral("Shown. Typed."));

        typeAtEnd(rte_1, QStringLiteral(" Again."));
        click(detail, "pb_10");
        QCOMPARE(MessageBox::shownCount(), 2);
        QCOMPARE(plainTextOf(path), QStringLiteral("Shown. Typed. Again."));
    }

    void unreadableDocumentIsNeverSavedOver()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QByteArray damaged("{\\rtf1\\ansi {\\fonttbl{\\f0 Verdana;}} text cut short {\\b ");
        QVERIFY(f.folder().writeFile(QStringLiteral("docs/eng/presentacio.rtf"), damaged));
        const QString attachment = f.folder().path(QStringLiteral("letter.odt"));
        QVERIFY(f.folder().writeFile(QStringLiteral("letter.odt"), "odt"));

        MessageBox::setNextAnswer(1);
        QWidget* detail = openDetail(1);
        QCOMPARE(MessageBox::shownCount(), 1);
        typeAtEnd(control<RichTextEdit>(detail, "rte_1"), QStringLiteral("typed over"));
        QVERIFY(!control<RichTextEdit>(detail, "rte_1")->toPlainText().contains(QLatin1String("typed over")));
        FileDialog::setNextFileName(attachment);
        click(detail, "pb_8");
        MessageBox::setNextAnswer(1); // answers a box that must not show
        click(detail, "pb_10");

        // The attachment is a save of its own and goes through, with nothing more to say.
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(bytesOf(f.folder().path(QStringLiteral("docs/eng/presentacio.rtf"))), damaged);
        QCOMPARE(adjuntOf(f, 1), attachment);
    }

    void documentNotReadWholeOpensReadOnly_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("limit"); // the reader's limit it stops on, if any

        QTest::newRow("cut short") << QByteArray("{\\rtf1\\ansi {\\fonttbl{\\f0 Verdana;}} text cut short {\\b ") << "";
        QTest::newRow("too long to be shown") << longDocument("\\pard\\sb31680 tall\\par\n", 2000) << "height";
        QTest::newRow("more table cells than can be shown") << longDocument(wideRow(), 1430) << "cells";
    }

    // A document the reader stopped on is said at the opening and takes no typing, so nothing is
    // typed that could not be kept; leaving then asks nothing, and the file stays as it was.
    void documentNotReadWholeOpensReadOnly()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, limit);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString path = f.folder().path(QStringLiteral("docs/eng/presentacio.rtf"));
        QVERIFY(f.folder().writeFile(QStringLiteral("docs/eng/presentacio.rtf"), stored));
        // The reader stops on the limit the row names: without that limit it reads the whole document.
        RtfReader::Limits limits = RichTextEdit::layoutLimits();
        RtfReader bounded(limits);
        QTextDocument scratch;
        QVERIFY(!bounded.read(path, &scratch));
        if (!limit.isEmpty()) {
            (limit == QLatin1String("height") ? limits.maxLayoutHeight : limits.maxTableCells) = 0;
            QVERIFY(RtfReader(limits).read(path, &scratch));
        }

        MessageBox::setNextAnswer(1);
        QWidget* detail = openDetail(1);
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastText(), f.literal(101) + QStringLiteral("\n\n") + bounded.errorString());

        // What was read up to the stop is shown, and stays as it is.
        auto* rte_1 = control<RichTextEdit>(detail, "rte_1");
        const QString shown = rte_1->toPlainText();
        QVERIFY(!shown.trimmed().isEmpty());
        typeAtEnd(rte_1, QStringLiteral("typed"));
        QTest::keyClick(rte_1, Qt::Key_Backspace);
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(rte_1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rte_1->toPlainText(), shown);

        MessageBox::setNextAnswer(1); // answers a box that must not show
        click(detail, "pb_10");
        click(detail, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 1);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_items_2")));
        QCOMPARE(bytesOf(path), stored);
    }

    void twoCopiesOfOneDocument_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("missing"); // the document did not exist when both copies opened
        QTest::addColumn<bool>("secondTypes");
        QTest::addColumn<bool>("secondAttaches");

        QTest::newRow("both type, the first saves first") << 4 << false << true << false;
        QTest::newRow("the second changes only the attachment") << 4 << false << false << true;
        QTest::newRow("the second types and attaches") << 4 << false << true << true;
        QTest::newRow("the first creates the document both found missing") << 15 << true << true << false;
    }

    // Two copies of the program show one item's document; the first saves. The second copy's save
    // writes nothing over that document, says so when it had typed, and keeps its typing; its
    // attachment is a save of its own. The first copy then saves over its own save.
    void twoCopiesOfOneDocument()
    {
        QFETCH(int, position);
        QFETCH(bool, missing);
        QFETCH(bool, secondTypes);
        QFETCH(bool, secondAttaches);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString path = f.folder().path(QStringLiteral("docs/eng/")
            + f.query(QStringLiteral("SELECT arxiu FROM t_items WHERE id_items = %1;").arg(position)));
        QCOMPARE(QFile::exists(path), true);
        if (missing)
            QVERIFY(QFile::remove(path));

        QWidget* first = openDetail(position);
        OtherCopy second(position);
        auto* firstText = control<RichTextEdit>(first, "rte_1");
        auto* secondText = control<RichTextEdit>(&second, "rte_1");
        QCOMPARE(secondText->toPlainText(), firstText->toPlainText());

        typeAtEnd(firstText, QStringLiteral("Typed in the first copy."));
        MessageBox::setNextAnswer(1); // answers a box that must not show
        click(first, "pb_10");
        QCOMPARE(MessageBox::shownCount(), 0);
        const QByteArray firstSaved = bytesOf(path);
        QVERIFY(plainTextOf(path).endsWith(QStringLiteral("Typed in the first copy.")));

        if (secondTypes)
            typeAtEnd(secondText, QStringLiteral("Typed in the second copy."));
        if (secondAttaches) {
            FileDialog::setNextFileName(QStringLiteral("/srv/second.odt"));
            click(&second, "pb_8");
        }
        click(&second, "pb_10");

        QCOMPARE(bytesOf(path), firstSaved);
        QCOMPARE(MessageBox::shownCount(), secondTypes ? 1 : 0);
        if (secondTypes && secondAttaches) {
            QCOMPARE(MessageBox::lastTitle(), gs_literal[126]);
            QCOMPARE(MessageBox::lastText(),
                gs_literal[128] + QLatin1Char('\n') + gs_literal[129] + QStringLiteral("\n\n") + gs_literal[131]
                    + QLatin1Char('\n') + f.literal(88));
        } else if (secondTypes) {
            QCOMPARE(MessageBox::lastText(), f.literal(88));
        }
        if (secondTypes)
            QVERIFY(secondText->toPlainText().endsWith(QStringLiteral("Typed in the second copy.")));
        QCOMPARE(adjuntOf(f, position), secondAttaches ? QStringLiteral("/srv/second.odt") : QStringLiteral("<null>"));

        // Pressed again, the refused save still writes nothing.
        MessageBox::resetRecorded();
        MessageBox::setNextAnswer(1);
        click(&second, "pb_10");
        QCOMPARE(MessageBox::shownCount(), secondTypes ? 1 : 0);
        QCOMPARE(bytesOf(path), firstSaved);

        // The first copy holds what it wrote as the document read, so its next save goes through.
        MessageBox::resetRecorded();
        MessageBox::setNextAnswer(1); // answers a box that must not show
        typeAtEnd(firstText, QStringLiteral(" And more."));
        click(first, "pb_10");
        QCOMPARE(MessageBox::shownCount(), 0);
        QVERIFY(plainTextOf(path).endsWith(QStringLiteral("Typed in the first copy. And more.")));
    }

    void untouchedAttachmentStaysAsRead_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("stored"); // SQL value of adjunt

        QTest::newRow("no attachment, beside a typed document") << 4 << "NULL";
        QTest::newRow("a stored path, beside a typed document") << 4 << "'/srv/kept.odt'";
        QTest::newRow("no attachment, shown as the GRI table") << 17 << "NULL";
        QTest::newRow("an empty one, shown as the principles table") << 18 << "''";
    }

    // A save leaves an attachment the user did not touch as the row holds it, whatever the field
    // shows in its place, so a second copy's save of that attachment goes through.
    void untouchedAttachmentStaysAsRead()
    {
        QFETCH(int, position);
        QFETCH(QString, stored);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(QStringLiteral("UPDATE t_items SET adjunt = %1 WHERE id_items = %2").arg(stored).arg(position)));
        const QString before = adjuntOf(f, position);

        QWidget* first = openDetail(position);
        OtherCopy second(position);
        auto* firstText = control<RichTextEdit>(first, "rte_1");
        if (firstText->isVisible())
            typeAtEnd(firstText, QStringLiteral("Typed in the first copy."));
        MessageBox::setNextAnswer(1); // answers a box that must not show
        click(first, "pb_10");
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(adjuntOf(f, position), before);

        FileDialog::setNextFileName(QStringLiteral("/srv/second.odt"));
        click(&second, "pb_8");
        click(&second, "pb_10");
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(adjuntOf(f, position), QStringLiteral("/srv/second.odt"));
    }

    void attachmentChosenInTheDialog_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("refused");

        QTest::newRow("a chosen path") << 40 << false << false;
        QTest::newRow("a path as long as the column") << 100 << false << false;
        QTest::newRow("a path one too long") << 101 << false << true;
        QTest::newRow("cancel") << 40 << true << false;
    }

    void attachmentChosenInTheDialog()
    {
        QFETCH(int, length);
        QFETCH(bool, cancel);
        QFETCH(bool, refused);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(QStringLiteral("UPDATE t_items SET adjunt = 'old.doc' WHERE id_items = 4")));
        const QString chosen
            = QStringLiteral("/attach/") + QString(length - 8 - 4, QLatin1Char('a')) + QStringLiteral(".odt");
        QCOMPARE(chosen.size(), length);

        QWidget* detail = openDetail(4);
        auto* field = control<SingleLineEdit>(detail, "sle_link1");
        QCOMPARE(field->text(), QStringLiteral("old.doc"));
        FileDialog::setNextFileName(cancel ? QString() : chosen);
        if (refused)
            MessageBox::setNextAnswer(1);
        click(detail, "pb_8");

        const bool taken = !cancel && !refused;
        QCOMPARE(field->text(), taken ? chosen : QStringLiteral("old.doc"));
        QCOMPARE(MessageBox::shownCount(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(MessageBox::lastText(), f.literal(100));
        QCOMPARE(adjuntOf(f, 4), QStringLiteral("old.doc"));

        click(detail, "pb_10");
        QCOMPARE(adjuntOf(f, 4), field->text());

        // Another opening in the same run shows what was stored.
        const QString stored = adjuntOf(f, 4);
        WindowRegistry::close(detail);
        detail = openDetail(4);
        QCOMPARE(control<SingleLineEdit>(detail, "sle_link1")->text(), stored);
    }

    void writesOnlyWhatTheWindowShows()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        // Item 13 names a document but its flag is 0, and takes no attachment.
        const QByteArray stored("{\\rtf1 stored results}");
        QVERIFY(f.folder().writeFile(QStringLiteral("docs/eng/resultats_questionari.rtf"), stored));
        QVERIFY(f.exec(QStringLiteral("UPDATE t_items SET adjunt = 'kept.doc' WHERE id_items IN (2, 13)")));

        for (int position : {13, 2}) {
            QWidget* detail = openDetail(position);
            click(detail, "pb_10");
            WindowRegistry::close(detail);
        }
        QCOMPARE(MessageBox::shownCount(), 0);
        QCOMPARE(bytesOf(f.folder().path(QStringLiteral("docs/eng/resultats_questionari.rtf"))), stored);
        QCOMPARE(adjuntOf(f, 13), QStringLiteral("kept.doc"));
        QCOMPARE(adjuntOf(f, 2), QStringLiteral("kept.doc"));
    }

    void fallbackDocuments_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");

        const QString existing = QStringLiteral("<existing>");
        const QString gri = QStringLiteral("tabla_GRI.doc");
        const QString pes = QStringLiteral("tabla_PES.doc");
        const QString verification = QStringLiteral("verificacio_memoria.doc");
        QTest::newRow("17, no attachment") << 17 << "NULL" << gri;
        QTest::newRow("17, empty") << 17 << "''" << gri;
        QTest::newRow("17, a missing file") << 17 << "'/no/such.doc'" << gri;
        QTest::newRow("17, an existing file") << 17 << existing << existing;
        QTest::newRow("18, no attachment stays empty") << 18 << "NULL"
                                                       << "";
        QTest::newRow("18, empty") << 18 << "''" << pes;
        QTest::newRow("18, blanks name no file") << 18 << "'   '" << pes;
        QTest::newRow("18, an existing file") << 18 << existing << existing;
        QTest::newRow("19, a missing file") << 19 << "'/no/such.doc'" << verification;
        QTest::newRow("19, no attachment stays empty") << 19 << "NULL"
                                                       << "";
        QTest::newRow("16, a missing file is kept") << 16 << "'/no/such.doc'"
                                                    << "/no/such.doc";
    }

    void fallbackDocuments()
    {
        QFETCH(int, position);
        QFETCH(QString, stored);
        QFETCH(QString, shown);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString existing = f.folder().path(QStringLiteral("mine.odt"));
        QVERIFY(f.folder().writeFile(QStringLiteral("mine.odt"), "mine"));
        const QString value
            = stored == QLatin1String("<existing>") ? QLatin1Char('\'') + existing + QLatin1Char('\'') : stored;
        QVERIFY(f.exec(QStringLiteral("UPDATE t_items SET adjunt = %1 WHERE id_items = %2").arg(value).arg(position)));

        QString expected = shown;
        if (shown == QLatin1String("<existing>"))
            expected = existing;
        else if (shown.endsWith(QLatin1String(".doc")) && !shown.startsWith(QLatin1Char('/')))
            expected = f.folder().path(QStringLiteral("docs/eng/") + shown);

        QWidget* detail = openDetail(position);
        auto* field = control<SingleLineEdit>(detail, "sle_link1");
        QVERIFY(field->isVisible());
        QCOMPARE(field->text(), expected);

        // What the field offers is what the view button opens.
        MessageBox::setNextAnswer(1);
        click(detail, "pb_9");
        if (QFile::exists(expected))
            QCOMPARE(Shell::recorded(), QStringList{expected});
        else
            QVERIFY(Shell::recorded().isEmpty());
    }

    void fallbackNeedsTheAttachmentField()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.exec(QStringLiteral("UPDATE t_items SET adjunt_sn = 0 WHERE id_items = 17")));
        QWidget* detail = openDetail(17);
        for (const char* part : {"st_adjunt", "sle_link1", "pb_8", "pb_9"})
            QVERIFY2(!control<QWidget>(detail, part)->isVisible(), part);
        QVERIFY(control<SingleLineEdit>(detail, "sle_link1")->text().isEmpty());
        click(detail, "pb_10");
        QCOMPARE(adjuntOf(f, 17), QStringLiteral("<null>"));
    }

    void openingTheAttachment_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("desktop"); // what the desktop answers: a Shell::Outcome
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("told"); // the literal of the message, 0 for none

        const int opened = int(Shell::Outcome::opened);
        QTest::newRow("an empty field does nothing") << "" << opened << false << 0;
        QTest::newRow("blanks do nothing") << "   " << opened << false << 0;
        QTest::newRow("a file that does not exist") << "<folder>/gone.odt" << opened << false << 89;
        QTest::newRow("an existing file") << "<folder>/plan.odt" << opened << true << 0;
        QTest::newRow("an existing file between blanks") << "  <folder>/plan.odt " << opened << true << 0;
        QTest::newRow("no program for its type")
            << "<folder>/plan.odt" << int(Shell::Outcome::noProgram) << true << 119;
        QTest::newRow("its program cannot start")
            << "<folder>/plan.odt" << int(Shell::Outcome::startFailed) << true << 120;
    }

    void openingTheAttachment()
    {
        QFETCH(QString, typed);
        QFETCH(int, desktop);
        QFETCH(bool, opens);
        QFETCH(int, told);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QVERIFY(f.folder().writeFile(QStringLiteral("plan.odt"), "plan"));
        typed.replace(QStringLiteral("<folder>/"), f.folder().path());

        QWidget* detail = openDetail(4);
        auto* field = control<SingleLineEdit>(detail, "sle_link1");
        field->setFocus();
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), typed);
        Shell::setRecordedOutcome(Shell::Outcome(desktop));
        if (told)
            MessageBox::setNextAnswer(1);
        click(detail, "pb_9");
        Shell::setRecordedOutcome(Shell::Outcome::opened);

        QCOMPARE(Shell::recorded(), opens ? QStringList{f.folder().path(QStringLiteral("plan.odt"))} : QStringList());
        QCOMPARE(MessageBox::shownCount(), told ? 1 : 0);
        if (told == 89)
            QCOMPARE(MessageBox::lastText(), f.literal(89));
        if (told > 100) {
            // The text (as loaded: the fixture has no such row, so the fixed text), then the file
            // it is about, and for a failed start GIO's reason.
            const QString path = f.folder().path(QStringLiteral("plan.odt"));
            const QString expected = gs_literal[told] + QLatin1Char('\n') + path;
            if (told == 119)
                QCOMPARE(MessageBox::lastText(), expected);
            else
                QCOMPARE(MessageBox::lastText(), expected + QStringLiteral("\n\n") + Shell::lastError());
            QVERIFY(MessageBox::lastText() != f.literal(89));
        }
    }

    void eachSaveSaysWhatWasSaved_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("fileFails");
        QTest::addColumn<bool>("fieldRefused");
        QTest::addColumn<int>("title");
        QTest::addColumn<QList<int>>("summary"); // literals of the first lines, in order

        QTest::newRow("document saved, attachment refused") << 4 << false << true << 126 << QList<int>{127, 130};
        QTest::newRow("document not written, attachment saved") << 4 << true << false << 126 << QList<int>{128, 129};
        QTest::newRow("neither saved") << 4 << true << true << 86 << QList<int>{128, 130};
        QTest::newRow("a document alone, not written") << 2 << true << false << 86 << QList<int>{128};
        QTest::newRow("an attachment alone, refused") << 12 << false << true << 86 << QList<int>{87};
    }

    // The document file and the attachment field are saved each on its own; one box tells what
    // was and was not saved, with the file's words under the file heading and the database's
    // under the database heading. What was typed stays, and a later press saves what is left.
    void eachSaveSaysWhatWasSaved()
    {
        QFETCH(int, position);
        QFETCH(bool, fileFails);
        QFETCH(bool, fieldRefused);
        QFETCH(int, title);
        QFETCH(QList<int>, summary);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        if (fieldRefused)
            QVERIFY(f.exec(TempDatabase::refuseUpdatesSql(
                QStringLiteral("refuse"), QStringLiteral("t_items"), QStringLiteral("refused by the test"))));
        const int key = f.query(QStringLiteral("SELECT id_items FROM t_items ORDER BY id_items LIMIT 1 OFFSET %1;")
                                    .arg(position - 1))
                            .toInt();
        const QString before = adjuntOf(f, key);
        // A file where the document folder was: no document can be written there, not even by root.
        if (fileFails) {
            QVERIFY(QDir(f.folder().path(QStringLiteral("docs/eng"))).removeRecursively());
            QVERIFY(f.folder().writeFile(QStringLiteral("docs/eng"), "not a folder"));
        }
        QPointer<QWidget> detail = openDetail(position);
        auto* rte_1 = control<RichTextEdit>(detail, "rte_1");
        const bool hasDocument = rte_1->isVisible();
        const QString documentPath = f.folder().path(QStringLiteral("docs/eng/") + gs_docname);
        if (hasDocument)
            typeAtEnd(rte_1, QStringLiteral("Typed today."));
        auto* field = control<SingleLineEdit>(detail, "sle_link1");
        const bool hasField = field->isVisible();
        if (hasField) {
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("/srv/statutes.odt"));
        }

        MessageBox::setNextAnswer(1);
        if (fieldRefused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused by the test")));
        click(detail, "pb_10");

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), gs_literal[title]);
        const QString text = MessageBox::lastText();
        QStringList lines;
        for (int k : summary) {
            QVERIFY(!gs_literal[k].isEmpty());
            lines << gs_literal[k];
        }
        QVERIFY2(text.startsWith(lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")), qPrintable(text));
        const qsizetype fileHeading = text.indexOf(gs_literal[131] + QLatin1Char('\n'));
        const qsizetype databaseHeading = text.indexOf(gs_literal[132] + QLatin1Char('\n'));
        const qsizetype databaseWords = text.indexOf(QLatin1String("refused by the test"));
        QCOMPARE(fileHeading >= 0, fileFails);
        QCOMPARE(databaseWords >= 0, fieldRefused);
        if (fileFails) {
            // The file's own words stand under its heading, never the database's.
            const QString fileWords = text.mid(fileHeading + gs_literal[131].size() + 1).section(u'\n', 0, 0);
            QVERIFY2(!fileWords.trimmed().isEmpty() && !fileWords.contains(QLatin1String("refused")), qPrintable(text));
            QVERIFY(!text.contains(gs_literal[87]));
        }
        if (fieldRefused && hasDocument)
            QVERIFY2(databaseHeading >= 0 && databaseWords > databaseHeading && databaseWords > fileHeading,
                qPrintable(text));

        QVERIFY(detail && WindowRegistry::isOpen(QStringLiteral("w_items_2")));
        if (hasDocument && !fileFails)
            QVERIFY(plainTextOf(documentPath).endsWith(QStringLiteral("Typed today.")));
        QCOMPARE(adjuntOf(f, key), fieldRefused || !hasField ? before : QStringLiteral("/srv/statutes.odt"));
        if (hasField)
            QCOMPARE(field->text(), QStringLiteral("/srv/statutes.odt"));

        // Once the database takes it again, the same press saves the field.
        if (fieldRefused) {
            QVERIFY(f.exec(TempDatabase::dropRefusalSql(QStringLiteral("refuse"), QStringLiteral("t_items"))));
            if (fileFails) {
                QVERIFY(QFile::remove(f.folder().path(QStringLiteral("docs/eng"))));
                QVERIFY(QDir().mkpath(f.folder().path(QStringLiteral("docs/eng"))));
            }
            MessageBox::resetRecorded();
            click(detail, "pb_10");
            QCOMPARE(MessageBox::shownCount(), 0);
            QCOMPARE(adjuntOf(f, key), QStringLiteral("/srv/statutes.odt"));
        }
    }

    void aMissingTableShowsTheDatabasesError()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        QWidget* detail = openDetail(4);
        const QString document = f.folder().path(QStringLiteral("docs/eng/") + gs_docname);
        const QByteArray stored = bytesOf(document);
        typeAtEnd(control<RichTextEdit>(detail, "rte_1"), QStringLiteral("typed"));
        QVERIFY(f.exec(QStringLiteral("DROP TABLE t_items")));
        MessageBox::setNextAnswer(1);
        click(detail, "pb_10");

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), f.literal(86));
        QVERIFY2(
            MessageBox::lastText().startsWith(f.literal(87) + QLatin1Char('\n')), qPrintable(MessageBox::lastText()));
        QVERIFY2(MessageBox::lastText().contains(QLatin1String("t_items")), qPrintable(MessageBox::lastText()));
        QCOMPARE(bytesOf(document), stored);
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items_2")));
    }

    void rowThatMovedIsNotWritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a row before it was removed") << "DELETE FROM t_items WHERE id_items = 2";
        QTest::newRow("the row itself was removed") << "DELETE FROM t_items WHERE id_items = 4";
        QTest::newRow("every row after it was removed") << "DELETE FROM t_items WHERE id_items >= 4";
    }

    void rowThatMovedIsNotWritten()
    {
        QFETCH(QString, change);
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString document = f.folder().path(QStringLiteral("docs/eng/missio_valors.rtf"));
        const QByteArray stored = bytesOf(document);

        QWidget* detail = openDetail(4);
        typeAtEnd(control<RichTextEdit>(detail, "rte_1"), QStringLiteral("typed"));
        auto* field = control<SingleLineEdit>(detail, "sle_link1");
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("/srv/map.odt"));
        QVERIFY(f.exec(change));
        MessageBox::setNextAnswer(1);
        click(detail, "pb_10");

        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastText(), f.literal(88));
        QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM t_items WHERE adjunt IS NOT NULL AND adjunt <> '';")),
            QStringLiteral("0"));
        QCOMPARE(bytesOf(document), stored);
        QCOMPARE(field->text(), QStringLiteral("/srv/map.odt"));
    }

    void leavingSavesNothing()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString document = f.folder().path(QStringLiteral("docs/eng/missio_valors.rtf"));
        const QByteArray stored = bytesOf(document);

        QWidget* detail = openDetail(4);
        typeAtEnd(control<RichTextEdit>(detail, "rte_1"), QStringLiteral("typed"));
        FileDialog::setNextFileName(QStringLiteral("/srv/map.odt"));
        click(detail, "pb_8");
        // Back and the section buttons store nothing: they ask first, and "discard" leaves.
        MessageBox::setNextAnswer(2);
        click(detail, "pb_tornar");
        QCOMPARE(MessageBox::shownCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), gs_literal[138]);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_items_2")));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_items")));

        detail = openDetail(4);
        typeAtEnd(control<RichTextEdit>(detail, "rte_1"), QStringLiteral("typed"));
        MessageBox::setNextAnswer(2);
        click(detail, "pb_3");
        QCOMPARE(MessageBox::shownCount(), 2);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_items_2")));
        QVERIFY(WindowRegistry::isOpen(QStringLiteral("w_preguntes")));
        QCOMPARE(gi_vector, 1);

        QCOMPARE(bytesOf(document), stored);
        QCOMPARE(adjuntOf(f, 4), QStringLiteral("<null>"));
    }
};

VEK_REGISTER_TEST(TestItemDetail)
#include "TestItemDetail.moc"
