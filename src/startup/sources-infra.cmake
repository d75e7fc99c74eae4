# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vek_app PRIVATE
    globals.cpp globals.h
    carrega_colors.cpp carrega_colors.h
    carrega_literals.cpp carrega_literals.h
    m_menu.cpp m_menu.h
    ProgramHelp.cpp ProgramHelp.h
    vek_dalu_d.cpp vek_dalu_d.h
    w_menu.cpp w_menu.h)
