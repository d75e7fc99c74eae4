// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/ProgramHelp.h"

#include "platform/Help.h"
#include "startup/globals.h"

QString ProgramHelp::filePath()
{
    return gs_dir + QStringLiteral("HELP\\") + gs_ruta + QStringLiteral("\\ajuda.chm");
}

void ProgramHelp::show(QWidget* parent)
{
    Help::show(parent, filePath());
}
