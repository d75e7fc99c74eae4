# SPDX-License-Identifier: GPL-3.0-or-later
# The question list window and its chart.
add_subdirectory(questionnaire)
