# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the shipped database content of every language edition.
add_subdirectory(content)
