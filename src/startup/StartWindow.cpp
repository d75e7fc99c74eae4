// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/StartWindow.h"

#include "platform/ProgramPath.h"

#include <QFileInfo>
#include <QIcon>

StartWindow::StartWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StartWindow"));
    setWindowTitle(QStringLiteral("VEKDalu"));
    const QString icon = ProgramPath::resolve(QStringLiteral("ICONES\\ico256.ico"));
    if (QFileInfo(icon).isFile())
        setWindowIcon(QIcon(icon));
}
