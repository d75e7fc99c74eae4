# SPDX-License-Identifier: GPL-3.0-or-later
# RTF documents: reader, writer and the rich-text control.
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Cp1252.cpp ${CMAKE_CURRENT_LIST_DIR}/Cp1252.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfReader.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfReader.h
    ${CMAKE_CURRENT_LIST_DIR}/RtfWriter.cpp ${CMAKE_CURRENT_LIST_DIR}/RtfWriter.h
    ${CMAKE_CURRENT_LIST_DIR}/RichTextEdit.cpp ${CMAKE_CURRENT_LIST_DIR}/RichTextEdit.h)
