// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempDatabase.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

/**
 * A temporary program folder, set up as start-up leaves it, for tests that run windows and
 * program code on files and databases of their own.
 *
 * The folder holds vekdalu.ini and the empty folders db, ICONES, IMATGES, LOGOS, grafic_1,
 * grafic_2, grafic_i_1, HELP/<lang> and docs/<lang>; copyShipped() brings in what a test needs
 * of the shipped files. The five data sources vek_cat .. vek_eng are registered in a temporary
 * odbc.ini (ODBCINI points at it), each to a database of its own built from db/schema.sql and the
 * content file. While the fixture lives the working directory is the folder and gi_idioma,
 * gs_ruta and gs_dir are set; the destructor resets every global (disconnecting sqlca) and gives
 * the working directory and ODBCINI back.
 */
class ProgramFolderFixture {
public:
    enum class Connect { Sqlca, None };

    /**
     * Sets up the folder for a language number (written as IDIOMA and set as gi_idioma; 0 writes
     * an empty IDIOMA). With Connect::Sqlca and a language of 1 to 5, sqlca is connected to the
     * language's data source (DBMS ODBC, AutoCommit false). The databases are built from
     * db/schema.sql and `contentFile`, by default tests/fixtures/content.sql. Their data sources
     * wait `busyTimeoutMs` for another program's lock.
     */
    explicit ProgramFolderFixture(int language = 1, Connect connect = Connect::Sqlca, const QString& contentFile = {},
        int busyTimeoutMs = TempDatabase::busyTimeoutMs);
    ~ProgramFolderFixture();
    ProgramFolderFixture(const ProgramFolderFixture&) = delete;
    ProgramFolderFixture& operator=(const ProgramFolderFixture&) = delete;

    /** True when everything was set up; otherwise errorString() tells what failed. */
    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }

    /** Absolute path of `relative` in the folder; path() is the folder itself, ending in '/'. */
    QString path(const QString& relative = {}) const;
    /** Copies a shipped file or folder (relative to the source's programfolder/) into the folder. */
    [[nodiscard]] bool copyShipped(const QString& relative, QString* error = nullptr);
    /** Writes a file in the folder, creating the folders above it. */
    [[nodiscard]] bool writeFile(const QString& relative, const QByteArray& bytes, QString* error = nullptr);

    /**
     * Starts the program on the folder as the executable does (vek_dalu_d::open, which reads
     * vekdalu.ini, connects and opens w_menu), after giving the grids and charts the other
     * editions' decimal separator, as a fresh process or another edition's windows leave it. True
     * when w_menu opened. The destructor removes the Qt translations the start installed.
     */
    [[nodiscard]] bool startProgram();

    /** The databases; each language's is reached by its data source name, see dsnOf(). */
    TempDatabase& database() { return m_database; }
    /** Data source of the fixture's language ("vek_cat" for 1, ...); empty outside 1..5. */
    QString dsn() const { return dsnOf(m_language); }

    /** Data source name of a language number: "vek_" + its folder word; empty outside 1..5. */
    static QString dsnOf(int language);
    /** Folder word of a language number ("cat", "cas", "eus", "gal", "eng"); empty outside 1..5. */
    static QString folderWordOf(int language);
    /** The shipped programfolder/ of the source tree. */
    static QString shippedFolder();
    static QString defaultContentFile();

private:
    bool setUp(Connect connect, const QString& contentFile);

    int m_language = 0;
    bool m_started = false;
    QString m_previousCwd;
    QTemporaryDir m_dir;
    TempDatabase m_database;
    QString m_error;
};
