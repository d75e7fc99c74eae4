# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the settings, about and brand windows and the rich-text test window.
add_subdirectory(settings)
