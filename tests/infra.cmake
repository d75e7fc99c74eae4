# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up tests, the test helpers' own tests and the test of the program folder's staging.
add_subdirectory(startup)
