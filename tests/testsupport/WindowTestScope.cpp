// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestScope.h"

#include "common/globals.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowBase.h"
#include "platform/windows/WindowRegistry.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace testsupport {

namespace {
void clearRecorded()
{
    Help::clearRecorded();
    Shell::clearRecorded();
    MessageBox::resetRecorded();
    FileDialog::resetRecorded();
}
} // namespace

void beginWindowTest()
{
    Help::setRecording(true);
    Shell::setRecording(true);
    clearRecorded();
}

void beginEveryWindowTest()
{
    beginWindowTest();
    gi_row_items = 1;
    gi_row_preguntes = 1;
    gi_vector = 1;
    gi_kindicador = 1;
}

void endWindowTest()
{
    WindowRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Help::setRecording(false);
    Shell::setRecording(false);
    clearRecorded();
}

QStringList shownWindows()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<WindowBase*>(widget);
        if (window && !window->isClosed() && widget->isVisible() && !window->className().isEmpty())
            names << window->className();
    }
    names.sort();
    return names;
}

void openAndCloseWindow(const QString& className)
{
    MessageBox::resetRecorded();
    for (int i = 0; i < 8; ++i)
        MessageBox::setNextAnswer(1);
    QTimer::singleShot(0, qApp, [className] { WindowRegistry::close(className); });
    QPointer<QWidget> window = WindowRegistry::open(className);
    QApplication::processEvents();
    if (window)
        WindowRegistry::close(window.data());
    WindowRegistry::closeAll();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void growToItsControls(QWidget* window)
{
    // A control may be placed from the window's size: grow until nothing reaches further.
    for (int round = 0; round < 4; ++round) {
        QSize reach = window->size();
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (control->isWindow() || !control->isVisibleTo(window)
                || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            bool scrolled = false;
            for (const QWidget* p = control->parentWidget(); p && p != window && !scrolled; p = p->parentWidget())
                scrolled = qobject_cast<const QAbstractScrollArea*>(p) != nullptr;
            if (!scrolled) {
                const QPoint end = control->mapTo(window, QPoint(control->width(), control->height()));
                reach = reach.expandedTo(QSize(end.x(), end.y()));
            }
        }
        if (reach == window->size())
            return;
        window->resize(reach);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void addWaysOutRows()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chosenBack");
    QTest::addColumn<bool>("otherCopySaved");
    for (const QString& way : {QStringLiteral("close box"), QStringLiteral("exit"), QStringLiteral("section")}) {
        QTest::newRow(qPrintable(way + QStringLiteral(", chosen back"))) << way << 0 << true << false;
        QTest::newRow(qPrintable(way + QStringLiteral(", save"))) << way << 1 << false << false;
        QTest::newRow(qPrintable(way + QStringLiteral(", discard"))) << way << 2 << false << false;
        QTest::newRow(qPrintable(way + QStringLiteral(", stay"))) << way << 3 << false << false;
        QTest::newRow(qPrintable(way + QStringLiteral(", save over another copy's save"))) << way << 1 << false << true;
    }
}

void addLeaveAnswerRows(const QStringList& ways)
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("otherCopySaved");
    for (const QString& way : ways) {
        QTest::newRow(qPrintable(way + QStringLiteral(", typed, save"))) << way << 1 << false << false;
        QTest::newRow(qPrintable(way + QStringLiteral(", typed, discard"))) << way << 2 << false << false;
        QTest::newRow(qPrintable(way + QStringLiteral(", typed, stay"))) << way << 3 << false << false;
        QTest::newRow(qPrintable(way + QStringLiteral(", typed, save refused"))) << way << 1 << true << false;
        QTest::newRow(qPrintable(way + QStringLiteral(", typed, save over another copy's save")))
            << way << 1 << false << true;
    }
}

void queueLeaveAnswers(int answer, bool refused, bool otherCopySaved, const QString& refusal)
{
    MessageBox::resetRecorded();
    MessageBox::setNextAnswer(answer);
    if (refused) {
        MessageBox::setNextAnswer(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(refusal)));
    }
    if (otherCopySaved)
        MessageBox::setNextAnswer(1);
}

void leaveByWay(QWidget* window, const QString& way, const char* section, int answer, bool otherCopySaved)
{
    MessageBox::resetRecorded();
    if (answer != 0)
        MessageBox::setNextAnswer(answer);
    if (otherCopySaved)
        MessageBox::setNextAnswer(1);
    if (way == QLatin1String("close box")) {
        window->close();
        return;
    }
    auto* button = window->findChild<QWidget*>(QLatin1String(way == QLatin1String("exit") ? "pb_sortir" : section));
    if (button != nullptr)
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace testsupport
