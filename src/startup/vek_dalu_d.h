// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/**
 * The application object: its create event prepares the application, its open event is the
 * start-up. The program runs with the program folder as its working directory, where the
 * initialisation file "vekdalu.ini" lies.
 */
class vek_dalu_d {
public:
    /** One row of the languages table. */
    struct Language {
        const char* dataSource; ///< ODBC data source of the language's database
        const char* folderWord; ///< gs_ruta: the subfolder under HELP and docs
    };

    /** The row of language `number` (1 Catalan .. 5 English), or nullptr outside 1 to 5. */
    static const Language* language(int number);
    /** DBParm of language `number`: "ConnectString='DSN=vek_cat;UID=;PWD='" ...; empty outside 1 to 5. */
    static QString dbParmOf(int number);

    /**
     * The create event: names the application and makes the main window's class the one whose
     * closing ends the program (closing any other window never does). Call once QApplication exists.
     */
    static void create();

    /**
     * Before the application object exists: when vekdalu.ini names a language, starts loading
     * its data source's database driver on another thread, while Qt connects to the display.
     */
    static void prepare();

    /**
     * The open event, the start-up: reads the language and the program folder from vekdalu.ini;
     * with no language chosen it runs only the first-start language window; otherwise it
     * connects sqlca to the language's data source (a failed connection shows "ERROR" /
     * "DATABASE ERROR"), reads the high-contrast flag from row 2 of d_parametres and opens w_menu.
     * A read of the flag, or of the literals in w_menu's open event, that fails with a database
     * error shows the same box with the database's error under it and ends the run, since the
     * program would otherwise run without texts and fail at every save.
     * Returns true when the main window is open and the event loop must run, false when the run
     * ends here.
     */
    [[nodiscard]] static bool open();

    /**
     * The start-up's database error box: title "ERROR", text "DATABASE ERROR" and, when `detail`
     * is not empty, the database's error text under it. Fixed texts: no literal is loaded then.
     */
    static void showDatabaseError(const QString& detail = {});
};
