// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/WindowBase.h"

#include <QDialog>

/**
 * A response window: a modal dialog. WindowRegistry::open() runs its open event, then its modal
 * loop, and returns when it has closed. Neither Enter nor Esc closes it or presses a button: it
 * has no default and no cancel button. done(), accept(), reject() and the close box all close it
 * through the registry.
 *
 * Design defaults: title bar with control menu, no minimise or maximise box; not resizable.
 */
class ResponseWindow : public QDialog, public WindowBase {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResponseWindow)

public:
    explicit ResponseWindow(QWidget* parent = nullptr);
    ~ResponseWindow() override;

    /** Close(this): ends the modal loop with `result`; the registry forgets the window. */
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void present() override;
    void dismiss() override;

    int m_result = 0;
};
