// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"

#include "TestRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(MessageBox::Buttons)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Runs `act` on the visible dialog of type T as soon as it is shown. When the dialogs are still
// up a few seconds later they are all rejected, so a fault fails the test instead of hanging it.
// The application owns the timer, so one that has not yet seen its dialog close when the last test
// ends goes with it.
template <typename T> void whenShown(std::function<void(T*)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    auto ticks = std::make_shared<int>(0);
    auto acted = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, ticks, acted] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        bool open = false;
        for (QWidget* widget : widgets) {
            if (auto* dialog = qobject_cast<T*>(widget); dialog && dialog->isVisible()) {
                open = true;
                if (!*acted) {
                    *acted = true;
                    act(dialog);
                }
                break;
            }
        }
        if (*acted && !open) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (++*ticks < 250)
            return;
        for (QWidget* widget : widgets) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                qWarning() << "rejecting a dialog left open:" << dialog->metaObject()->className()
                           << dialog->windowTitle();
                dialog->reject();
            }
        }
    });
    timer->start();
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        MessageBox::resetRecorded();
        FileDialog::resetRecorded();
    }

    void cleanup()
    {
        MessageBox::resetRecorded();
        FileDialog::resetRecorded();
    }

    void queuedAnswersShowNothingAndAreRecorded()
    {
        MessageBox::setNextAnswer(2);
        MessageBox::setNextAnswer(1);
        QCOMPARE(MessageBox::show(
                     nullptr, QStringLiteral("ERROR"), QStringLiteral("DATABASE ERROR"), MessageBox::Buttons::YesNo),
            2);
        QCOMPARE(MessageBox::show(nullptr, QStringLiteral("Second"), QStringLiteral("text")), 1);
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("Second"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("text"));
        QCOMPARE(MessageBox::shownCount(), 2);
        QVERIFY(!QApplication::activeModalWidget());

        FileDialog::setNextFileName(QStringLiteral("/home/user/memoria.pdf"));
        FileDialog::setNextFileName(QString());
        QCOMPARE(
            FileDialog::getOpenFileName(nullptr, QStringLiteral("Attach")), QStringLiteral("/home/user/memoria.pdf"));
        QCOMPARE(FileDialog::getOpenFileName(nullptr), QString());
        QCOMPARE(FileDialog::shownCount(), 2);
        QCOMPARE(FileDialog::lastTitle(), QString());
    }

    void buttonNumbers_data()
    {
        QTest::addColumn<MessageBox::Buttons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("press"); // NoButton: the Escape key
        QTest::addColumn<int>("expected");
        using B = MessageBox::Buttons;
        QTest::newRow("OK") << B::Ok << QMessageBox::Ok << 1;
        QTest::newRow("OK box closed by Escape") << B::Ok << QMessageBox::NoButton << 1;
        QTest::newRow("OK, Cancel: Cancel") << B::OkCancel << QMessageBox::Cancel << 2;
        QTest::newRow("Yes, No: Yes") << B::YesNo << QMessageBox::Yes << 1;
        QTest::newRow("Yes, No: No") << B::YesNo << QMessageBox::No << 2;
        QTest::newRow("Yes, No, Cancel: No") << B::YesNoCancel << QMessageBox::No << 2;
        QTest::newRow("Yes, No, Cancel closed by Escape") << B::YesNoCancel << QMessageBox::NoButton << 3;
        QTest::newRow("Retry, Cancel: Retry") << B::RetryCancel << QMessageBox::Retry << 1;
        QTest::newRow("Abort, Retry, Ignore: Ignore") << B::AbortRetryIgnore << QMessageBox::Ignore << 3;
    }

    void buttonNumbers()
    {
        QFETCH(MessageBox::Buttons, buttons);
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(int, expected);
        QString shownText;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            shownText = box->text();
            if (press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(press)->click();
        });
        QCOMPARE(MessageBox::show(nullptr, QStringLiteral("Title"), QStringLiteral("Shown text"), buttons,
                     MessageBox::Icon::Question),
            expected);
        QCOMPARE(shownText, QStringLiteral("Shown text"));
        QCOMPARE(MessageBox::shownCount(), 0);
    }

    void fileDialogReturnsChosenPathOrEmpty()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString chosen = dir.filePath(QStringLiteral("memoria 2024.odt"));
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QString shownTitle;
        QStringList shownFilters;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            shownTitle = dialog->windowTitle();
            shownFilters = dialog->nameFilters();
            // Typed rather than selected: selectFile() leaves a focused name field alone.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen);
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(FileDialog::getOpenFileName(nullptr, QStringLiteral("Attach")), chosen);
        QCOMPARE(shownTitle, QStringLiteral("Attach"));
        QCOMPARE(shownFilters, QStringList{QStringLiteral("All files (*)")});

        whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(FileDialog::getOpenFileName(nullptr), QString());
        QCOMPARE(FileDialog::shownCount(), 0);
    }
};

VEK_REGISTER_TEST(TestDialogs)
#include "TestDialogs.moc"
