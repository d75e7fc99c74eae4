// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/WindowBase.h"

#include <QWidget>

/**
 * A main window of the designs: an independent top-level window, not modal. Opened with a parent
 * it lies in front of the parent and closes with it. Its rectangles and lines are painted in its
 * own background, beneath every control.
 *
 * Design defaults: title bar with control menu, minimise and maximise boxes; resizable.
 */
class Window : public QWidget, public WindowBase {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Window)

public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void present() override;
    void dismiss() override;
};
