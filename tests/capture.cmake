# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the capture object, the process runner and the capture demonstration window.
add_subdirectory(capture)
