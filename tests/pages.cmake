# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the information pages and the product-link window.
add_subdirectory(pages)
