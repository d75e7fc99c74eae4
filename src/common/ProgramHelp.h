// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

/**
 * The help convention that every help button and the help menu item follow: the compiled help
 * of the current language, gs_dir + "HELP\" + gs_ruta + "\ajuda.chm", at its contents page.
 */
namespace ProgramHelp {

/** The help file's stored path, before ProgramPath resolves it. */
QString filePath();

/** Shows the help file; returns at once, and the calling window stays as it is. */
void show(QWidget* parent);

} // namespace ProgramHelp
