# SPDX-License-Identifier: GPL-3.0-or-later
# The report window and the questionnaire report window with its export.
add_subdirectory(reports)
