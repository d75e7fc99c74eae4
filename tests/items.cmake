# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the evaluation items, the item detail and the company form.
add_subdirectory(items)
