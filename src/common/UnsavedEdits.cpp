// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/UnsavedEdits.h"

#include "common/OpeningReads.h"
#include "common/globals.h"
#include "platform/controls/RadioButton.h"
#include "platform/windows/MessageBox.h"

#include <QWidget>

namespace UnsavedEdits {

WindowRegistry::LeaveAnswer ask(QWidget* window)
{
    // The window asked about comes to the front, so the user sees whose edits the question means.
    if (window) {
        window->raise();
        window->activateWindow();
    }
    const int answer = MessageBox::choose(
        window, gs_literal[138], gs_literal[139], {gs_literal[140], gs_literal[141], gs_literal[142]});
    if (answer == 1)
        return WindowRegistry::LeaveAnswer::Save;
    if (answer == 2)
        return WindowRegistry::LeaveAnswer::Discard;
    return WindowRegistry::LeaveAnswer::Stay;
}

void showReadFailure(QWidget* window, const QString& error)
{
    OpeningReads::show(window, gs_literal[144], error);
}

void showNotStored(QWidget* window)
{
    MessageBox::show(window, gs_literal[86], gs_literal[145], MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
}

std::optional<qint32> chosenValue(const std::array<const RadioButton*, 4>& buttons, std::optional<qint32> unchosen)
{
    std::optional<qint32> chosen = unchosen;
    for (size_t k = 0; k < buttons.size(); ++k) {
        if (buttons[k]->isChecked())
            chosen = static_cast<qint32>(k);
    }
    return chosen;
}

} // namespace UnsavedEdits

namespace {

// Every program and test that links the application asks this question from its start on.
[[maybe_unused]] const bool questionInstalled = [] {
    WindowRegistry::setLeaveQuestion(&UnsavedEdits::ask);
    return true;
}();

} // namespace
