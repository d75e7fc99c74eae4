# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the help of each language edition from programfolder/HELP/<lang>/ into
# ${CMAKE_BINARY_DIR}/programfolder/HELP/<lang>/ajuda.chm with chmcmd (Debian package fp-utils).
# Each language is compiled in a work folder of its own, so nothing is written into the sources.
# The target is called "ajuda" because CMake reserves the name "help" for its own target list.

set(VEK_HELP_LANGUAGES cat cas eus gal eng)
set(VEK_HELP_FILES
    ajuda.hhp
    ajuda.hhc
    ajuda.hhk
    estil.css
    index.html
    avaluacio.html
    items.html
    questionari.html
    compromisos.html
    indicadors.html
    informes.html
    configuracio.html
    informacio.html)

find_program(VEK_CHMCMD chmcmd)
if(NOT VEK_CHMCMD)
    message(WARNING "chmcmd not found (Debian package fp-utils): the help files ajuda.chm will not be built")
    return()
endif()

set(vek_help_outputs)
foreach(lang IN LISTS VEK_HELP_LANGUAGES)
    set(source_dir ${PROJECT_SOURCE_DIR}/programfolder/HELP/${lang})
    set(work_dir ${CMAKE_BINARY_DIR}/help-work/${lang})
    set(output_dir ${CMAKE_BINARY_DIR}/programfolder/HELP/${lang})
    set(sources)
    foreach(file IN LISTS VEK_HELP_FILES)
        list(APPEND sources ${source_dir}/${file})
    endforeach()
    add_custom_command(
        OUTPUT ${output_dir}/ajuda.chm
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${work_dir}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${work_dir} ${output_dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${sources} ${work_dir}
        COMMAND ${CMAKE_COMMAND} -E chdir ${work_dir} ${VEK_CHMCMD} --verbosity 1 ajuda.hhp
        COMMAND ${CMAKE_COMMAND} -E copy ${work_dir}/ajuda.chm ${output_dir}/ajuda.chm
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        DEPENDS ${sources}
        COMMENT "Compiling the help of the ${lang} edition"
        VERBATIM)
    list(APPEND vek_help_outputs ${output_dir}/ajuda.chm)
endforeach()

add_custom_target(ajuda ALL DEPENDS ${vek_help_outputs})
