// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestScope.h"

#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>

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

void endWindowTest()
{
    WindowRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Help::setRecording(false);
    Shell::setRecording(false);
    clearRecorded();
}

} // namespace testsupport
