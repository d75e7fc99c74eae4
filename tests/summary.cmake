# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the commitment summary and its charts.
add_subdirectory(summary)
