// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/**
 * What screen readers learn of a DataWindowControl's rows: a table of the model's columns, its
 * header row first when the header band shows, whose cells read the text the grid shows (the
 * whole text, also where the grid draws a fill mark). A cell of a radio-button column holds one
 * radio button per code, named by its label (by its value where the label is empty) and marked as
 * the grid marks it, so each answer a sighted user sees beside a button is also heard.
 */
namespace DataWindowAccessible {

/** Installs the accessibility of the grids' views, once per process. */
void install();

} // namespace DataWindowAccessible
