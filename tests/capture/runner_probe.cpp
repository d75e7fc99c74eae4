// SPDX-License-Identifier: GPL-3.0-or-later
// The process runner and the demonstration window in a process of their own, so that each
// throw-away desktop set-up of the tests is read afresh by GIO. Prints what happened.
//   runner_probe shellrun <file>   of_shellrun(file, "Open", maximised): "result <n> status <s>"
//   runner_probe demo              a control capture in file mode: "message <text>" (or
//                                  "no message") and "left <n>", the files left in its folder
#include "capture/n_runandwait.h"
#include "capture/w_main.h"
#include "platform/windows/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

namespace {

const char* statusName(n_runandwait::ShellStatus status)
{
    switch (status) {
    case n_runandwait::ShellStatus::started:
        return "started";
    case n_runandwait::ShellStatus::notStarted:
        return "notStarted";
    case n_runandwait::ShellStatus::noProgram:
        return "noProgram";
    case n_runandwait::ShellStatus::startFailed:
        break;
    }
    return "startFailed";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("shellrun")) {
        n_runandwait runner;
        const long result
            = runner.of_shellrun(arguments.at(2), QStringLiteral("Open"), n_runandwait::WindowState::maximized);
        out << "result " << result << " status " << statusName(runner.shellStatus()) << "\n";
        return 0;
    }
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("demo")) {
        w_main window;
        window.setQuickExitWindow(0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 3;
        MessageBox::setNextAnswer(1);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cb_capture_control")), Qt::LeftButton);
        out << (MessageBox::shownCount() == 1 ? QStringLiteral("message ") + MessageBox::lastText()
                                              : QStringLiteral("no message"))
            << "\n";
        out << "left " << QDir(window.tempDir()).entryList(QDir::Files | QDir::NoDotAndDotDot).size() << "\n";
        return 0;
    }
    return 2;
}
