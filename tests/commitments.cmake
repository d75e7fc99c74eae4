# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the commitment list and the commitment detail.
add_subdirectory(commitments)
