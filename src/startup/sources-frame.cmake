# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vek_app PRIVATE
    w_avaluacio.cpp w_avaluacio.h
    w_intro_avaluacio.cpp w_intro_avaluacio.h
    VectorButton.cpp VectorButton.h
    SaveSequence.cpp SaveSequence.h)
