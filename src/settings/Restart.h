// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/**
 * The start of a new instance of the program, by which a setting read only at start-up takes
 * effect: the program folder's executable vek_dalu, by its absolute path, with the program
 * folder as its working directory and no arguments; the current instance does not wait for it.
 * In recording mode (for tests) nothing starts; the program paths are kept instead.
 */
class Restart {
public:
    /** The program folder: gs_dir, or the working directory when gs_dir is empty; absolute. */
    static QString programFolder();
    /** The absolute path of the executable that a restart starts. */
    static QString programPath();

    /**
     * Run("vek_dalu"): starts the new instance detached. Returns false with the reason in `error`
     * when it cannot be started; true once it runs (or was recorded).
     */
    [[nodiscard]] static bool start(QString* error = nullptr);

    /** While on, start() starts nothing and appends programPath() to recorded(). */
    static void setRecording(bool on);
    static bool isRecording();
    static QStringList recorded();
    static void clearRecorded();
};
