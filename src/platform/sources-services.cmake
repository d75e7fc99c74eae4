# SPDX-License-Identifier: GPL-3.0-or-later
# Platform services: profile file, program-folder paths, dialogs, shell, help viewer, clock.
target_sources(platform PRIVATE
    Clock.cpp Clock.h
    FileDialog.cpp FileDialog.h
    Help.cpp Help.h
    HelpViewer.cpp HelpViewer.h
    ChmFile.cpp ChmFile.h
    MessageBox.cpp MessageBox.h
    Profile.cpp Profile.h
    ProgramPath.cpp ProgramPath.h
    SaveFile.cpp SaveFile.h
    Shell.cpp Shell.h)

find_path(CHM_INCLUDE_DIR chm_lib.h REQUIRED)
find_library(CHM_LIBRARY chm REQUIRED)
target_include_directories(platform PRIVATE ${CHM_INCLUDE_DIR})
target_link_libraries(platform PRIVATE ${CHM_LIBRARY})
