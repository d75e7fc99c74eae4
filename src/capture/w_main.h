// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capture/n_bitmap.h"
#include "capture/n_runandwait.h"

#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

/**
 * The capture demonstration window: captures itself, its picture or the whole screen to the
 * clipboard, or to a bitmap file that it opens with the desktop's program for bitmaps and
 * deletes once that program has ended.
 *
 * The bitmap files keep their fixed names but live in a private temporary folder that the
 * window creates when it opens and removes when it closes. A viewer that returns almost at once
 * has usually handed the file to a program already running, so the file is then kept until the
 * next capture or until the window closes, or until the program is ended by SIGTERM, SIGINT or
 * SIGHUP, which remove the folder too. When no program is registered for bitmap files, or it
 * cannot start, the window says so.
 */
class w_main : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(w_main)

public:
    explicit w_main(QWidget* parent = nullptr);
    ~w_main() override;

    /** The folder the bitmap files are written to, ending in "/"; empty when none could be made. */
    QString tempDir() const { return m_tempdir; }

    /** A viewer that ends within `ms` milliseconds keeps its file until the next capture. */
    void setQuickExitWindow(int ms) { m_quickExitMs = ms; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Capture { window, control, screen };

    void createControls();
    void connectSignals();
    void open();
    void capture(Capture what);
    QByteArray captureBytes(Capture what, bool clipboard);
    void removeKeptFile();
    void tellNotOpened();

    n_bitmap in_bitmap;
    n_runandwait in_runandwait;
    std::unique_ptr<QTemporaryDir> m_private;
    QString m_tempdir;
    QString m_keptFile;
    int m_quickExitMs = 2000;
    int m_folderSlot = -1;

    QLabel* p_picture = nullptr;
    QRadioButton* rb_clipboard = nullptr;
    QRadioButton* rb_file = nullptr;
    QPushButton* cb_capture_window = nullptr;
    QPushButton* cb_capture_control = nullptr;
    QPushButton* cb_capture_screen = nullptr;
    QPushButton* cb_close = nullptr;
};
