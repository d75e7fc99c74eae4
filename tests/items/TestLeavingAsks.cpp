// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/globals.h"
#include "platform/controls/PictureButton.h"
#include "platform/controls/RichTextEdit.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"

#include "ItemsFixture.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <utility>

namespace {

enum class Edit { None, TypedAndUndone, Typed, TypedSaveRefused, TypedOverOtherCopysSave };
enum class Answer { None, Save, Discard, Stay };

struct Target {
    const char* window;
    const char* edit; // the control typed into
    QString stored; // what the database or the document file holds of it, read from outside
};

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

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Answer)

/**
 * Each way of leaving that stores nothing, on each window that holds edits: nothing typed, or
 * typed and undone, leaves without a question; typed, it asks, and each answer does what it says.
 * A save that the database (or, for the document, the file system) refuses keeps the window open
 * with what was typed, and so does a save over another copy's save of the same record or document,
 * which leaves that copy's value stored.
 */
class TestLeavingAsks : public QObject {
    Q_OBJECT

private slots:
    void init() { MessageBox::resetRecorded(); }

    void eachWayOfLeavingAsksAboutUnsavedEdits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("way");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Answer>("answer");

        const QStringList windows{
            QStringLiteral("company form"), QStringLiteral("item document"), QStringLiteral("item attachment")};
        for (const QString& window : windows) {
            QStringList ways{QStringLiteral("section button"), QStringLiteral("close box"), QStringLiteral("exit")};
            if (window != QLatin1String("company form"))
                ways << QStringLiteral("back"); // the company form's back button saves
            for (const QString& way : ways) {
                const QString name = window + QStringLiteral(", ") + way + QStringLiteral(", ");
                QTest::newRow(qPrintable(name + QStringLiteral("nothing typed")))
                    << window << way << Edit::None << Answer::None;
                QTest::newRow(qPrintable(name + QStringLiteral("typed and undone")))
                    << window << way << Edit::TypedAndUndone << Answer::None;
                QTest::newRow(qPrintable(name + QStringLiteral("typed, save")))
                    << window << way << Edit::Typed << Answer::Save;
                QTest::newRow(qPrintable(name + QStringLiteral("typed, discard")))
                    << window << way << Edit::Typed << Answer::Discard;
                QTest::newRow(qPrintable(name + QStringLiteral("typed, stay")))
                    << window << way << Edit::Typed << Answer::Stay;
                QTest::newRow(qPrintable(name + QStringLiteral("typed, save refused")))
                    << window << way << Edit::TypedSaveRefused << Answer::Save;
                QTest::newRow(qPrintable(name + QStringLiteral("typed, save over another copy's save")))
                    << window << way << Edit::TypedOverOtherCopysSave << Answer::Save;
            }
        }
    }

    void eachWayOfLeavingAsksAboutUnsavedEdits()
    {
        QFETCH(QString, window);
        QFETCH(QString, way);
        QFETCH(Edit, edit);
        QFETCH(Answer, answer);

        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString document = f.folder().path(QStringLiteral("docs/eng/missio_valors.rtf"));
        const Target target = window == QLatin1String("company form") ? Target{"w_dades_empresa", "sle_dempresa1",
                                  QStringLiteral("SELECT coalesce(nom, '<null>') FROM t_empresa")}
            : window == QLatin1String("item document")
            ? Target{"w_items_2", "rte_1", QString()}
            : Target{"w_items_2", "sle_link1",
                QStringLiteral("SELECT coalesce(adjunt, '<null>') FROM t_items WHERE id_items = 4")};
        const auto stored = [&] {
            return target.stored.isEmpty() ? QString::fromLatin1(bytesOf(document).toBase64()) : f.query(target.stored);
        };
        const QString before = stored();

        QPointer<QWidget> menu = WindowRegistry::open(QStringLiteral("w_menu"));
        QVERIFY(menu);
        gi_row_items = 4;
        QPointer<QWidget> opened = ItemsFixture::open(QLatin1String(target.window));
        QVERIFY(opened);
        auto* typed = control<QWidget>(opened, target.edit);
        QVERIFY(typed);
        if (edit != Edit::None) {
            typed->setFocus();
            QTest::keyClick(typed, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(typed, QStringLiteral("typed"));
            if (edit == Edit::TypedAndUndone) {
                for (int i = 0; i < 5; ++i)
                    QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier);
            }
        }

        // The save is refused: a rule of another program's on the table, or a file where the
        // document folder was, so that not even root can write the document.
        const bool refused = edit == Edit::TypedSaveRefused;
        const QByteArray blocker("not a folder");
        if (refused && target.stored.isEmpty()) {
            QVERIFY(QDir(f.folder().path(QStringLiteral("docs/eng"))).removeRecursively());
            QVERIFY(f.folder().writeFile(QStringLiteral("docs/eng"), blocker));
        } else if (refused) {
            const QString table = QLatin1String(target.window) == QLatin1String("w_dades_empresa")
                ? QStringLiteral("t_empresa")
                : QStringLiteral("t_items");
            QVERIFY(f.exec(TempDatabase::refuseUpdatesSql(
                QStringLiteral("refuse"), table, QStringLiteral("refused by the test"))));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused by the test")));
        }

        // Another copy of the program saves the same record through a connection of its own, or
        // another program writes the document anew.
        const bool otherCopySaved = edit == Edit::TypedOverOtherCopysSave;
        const QByteArray theirs = target.stored.isEmpty() ? QByteArray("{\\rtf1\\ansi Saved by another copy.\\par}")
                                                          : QByteArray("Saved by another copy");
        if (otherCopySaved && target.stored.isEmpty()) {
            QVERIFY(f.folder().writeFile(QStringLiteral("docs/eng/missio_valors.rtf"), theirs));
        } else if (otherCopySaved) {
            const QString sql = QLatin1String(target.window) == QLatin1String("w_dades_empresa")
                ? QStringLiteral("UPDATE t_empresa SET nom = '%1';")
                : QStringLiteral("UPDATE t_items SET adjunt = '%1' WHERE id_items = 4;");
            QString error;
            QVERIFY2(f.folder().database().execute(sql.arg(QLatin1String(theirs)), &error, f.folder().dsn()),
                qPrintable(error));
        }

        if (answer != Answer::None)
            MessageBox::setNextAnswer(static_cast<int>(answer));
        if (refused || otherCopySaved)
            MessageBox::setNextAnswer(1);
        if (way == QLatin1String("close box"))
            opened->close();
        else
            QTest::mouseClick(control<PictureButton>(opened,
                                  way == QLatin1String("section button") ? "pb_3"
                                      : way == QLatin1String("exit")     ? "pb_sortir"
                                                                         : "pb_tornar"),
                Qt::LeftButton);

        QCOMPARE(MessageBox::shownCount(), answer == Answer::None ? 0 : refused || otherCopySaved ? 2 : 1);
        if (answer != Answer::None && !refused && !otherCopySaved) {
            QCOMPARE(MessageBox::lastTitle(), gs_literal[138]);
            QCOMPARE(MessageBox::lastText(), gs_literal[139]);
        }
        // The second box tells what was not saved, with the database's words when it refused.
        if (refused && !target.stored.isEmpty())
            QVERIFY2(MessageBox::lastText().contains(QLatin1String("refused by the test")),
                qPrintable(MessageBox::lastText()));
        if (otherCopySaved)
            QCOMPARE(MessageBox::lastText(), f.literal(88));
        const bool stays = answer == Answer::Stay || refused || otherCopySaved;
        QCOMPARE(WindowRegistry::isOpen(QLatin1String(target.window)), stays);
        QCOMPARE(WindowRegistry::isOpen(QStringLiteral("w_menu")), stays || way != QLatin1String("exit"));

        if (refused && target.stored.isEmpty()) {
            QCOMPARE(bytesOf(f.folder().path(QStringLiteral("docs/eng"))), blocker);
        } else if (refused) {
            QCOMPARE(stored(), before);
        } else if (otherCopySaved) {
            QCOMPARE(
                stored(), target.stored.isEmpty() ? QString::fromLatin1(theirs.toBase64()) : QLatin1String(theirs));
        } else if (answer == Answer::Save) {
            if (target.stored.isEmpty())
                QVERIFY(plainTextOf(document).contains(QStringLiteral("typed")));
            else
                QVERIFY2(stored().endsWith(QStringLiteral("typed")), qPrintable(stored()));
        } else {
            QCOMPARE(stored(), before);
        }
        if (stays) {
            const QString shown = target.stored.isEmpty() ? qobject_cast<RichTextEdit*>(typed)->toPlainText()
                                                          : qobject_cast<SingleLineEdit*>(typed)->text();
            QVERIFY(shown.contains(QStringLiteral("typed")));
        }
    }

    void anExitAsksOncePerWindowFromTheTopDown()
    {
        ItemsFixture f;
        QVERIFY2(f.isValid(), qPrintable(f.errorString()));
        const QString company = QStringLiteral("SELECT coalesce(nom, '<null>') FROM t_empresa");
        const QString attachment = QStringLiteral("SELECT coalesce(adjunt, '<null>') FROM t_items WHERE id_items = 4");
        const QString companyBefore = f.query(company);
        QPointer<QWidget> menu = WindowRegistry::open(QStringLiteral("w_menu"));
        QPointer<QWidget> form = ItemsFixture::open(QStringLiteral("w_dades_empresa"));
        gi_row_items = 4;
        QPointer<QWidget> detail = ItemsFixture::open(QStringLiteral("w_items_2"));
        QVERIFY(menu && form && detail);
        for (const auto& [window, edit] :
            {std::pair{form.data(), "sle_dempresa1"}, std::pair{detail.data(), "sle_link1"}}) {
            auto* field = control<SingleLineEdit>(window, edit);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClicks(field, QStringLiteral("typed"));
        }

        // The detail, opened last, is asked about first; "stay" at the form beneath stops the exit.
        MessageBox::setNextAnswer(static_cast<int>(Answer::Discard));
        MessageBox::setNextAnswer(static_cast<int>(Answer::Stay));
        QTest::mouseClick(control<PictureButton>(detail, "pb_sortir"), Qt::LeftButton);
        QCOMPARE(MessageBox::shownCount(), 2);
        QVERIFY(menu && form && detail && WindowRegistry::isOpen(QStringLiteral("w_items_2")));
        QCOMPARE(f.query(company), companyBefore);
        QCOMPARE(f.query(attachment), QStringLiteral("<null>"));

        // Closing the main window is an exit too: both are asked about again, each answer holds.
        MessageBox::setNextAnswer(static_cast<int>(Answer::Save));
        MessageBox::setNextAnswer(static_cast<int>(Answer::Discard));
        menu->close();
        QCOMPARE(MessageBox::shownCount(), 4);
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_menu")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_items_2")));
        QVERIFY(!WindowRegistry::isOpen(QStringLiteral("w_dades_empresa")));
        QCOMPARE(f.query(attachment), QStringLiteral("typed"));
        QCOMPARE(f.query(company), companyBefore);
    }
};

VEK_REGISTER_TEST(TestLeavingAsks)
#include "TestLeavingAsks.moc"
