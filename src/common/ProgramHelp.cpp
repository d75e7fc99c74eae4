// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramHelp.h"

#include "common/globals.h"
#include "platform/desktop/Help.h"

QString ProgramHelp::filePath()
{
    return gs_dir + QStringLiteral("HELP\\") + gs_ruta + QStringLiteral("\\ajuda.chm");
}

void ProgramHelp::show(QWidget* parent)
{
    Help::show(parent, filePath());
}
