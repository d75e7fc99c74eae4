// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/OpenWithDesktop.h"

#include "common/globals.h"
#include "platform/desktop/Shell.h"
#include "platform/text/WordApplication.h"
#include "platform/windows/MessageBox.h"

#include <QDir>

namespace {

void tell(QWidget* window, const QString& title, const QString& text)
{
    MessageBox::show(window, title, text, MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
}

} // namespace

bool OpenWithDesktop::attachment(QWidget* window, const QString& title, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path.trimmed());
    switch (Shell::open(path)) {
    case Shell::Outcome::opened:
        return true;
    case Shell::Outcome::nothingToOpen:
        tell(window, title, gs_literal[89] + QLatin1Char('\n') + shown);
        break;
    case Shell::Outcome::noProgram:
        tell(window, title, gs_literal[119] + QLatin1Char('\n') + shown);
        break;
    case Shell::Outcome::startFailed:
        tell(window, title, gs_literal[120] + QLatin1Char('\n') + shown + QStringLiteral("\n\n") + Shell::lastError());
        break;
    }
    return false;
}

void OpenWithDesktop::reportFailure(QWidget* window, const QString& title, const WordApplication& word)
{
    if (word.writtenFile().isEmpty()) {
        // Under our text, the file that could not be written and the system's reason.
        QString text = gs_literal[98];
        if (!word.failedFile().isEmpty())
            text += QLatin1Char('\n') + QDir::toNativeSeparators(word.failedFile());
        const QString reason = word.failureReason().isEmpty() ? word.errorString() : word.failureReason();
        if (!reason.isEmpty())
            text += QStringLiteral("\n\n") + reason;
        MessageBox::show(window, title, text, MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
        return;
    }
    tell(window, title, gs_literal[121] + QLatin1Char('\n') + QDir::toNativeSeparators(word.writtenFile()));
}
