# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vek_app PRIVATE
    globals.cpp globals.h
    StartWindow.cpp StartWindow.h)
