// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windows/WindowBase.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

namespace pagetest {

/** Open instances of one window class (closed ones waiting for deletion are not counted). */
inline int instancesOf(const QString& className)
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<WindowBase*>(widget);
        if (window && !window->isClosed() && window->className() == className)
            ++count;
    }
    return count;
}

inline bool messageBoxShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
            return true;
    }
    return QApplication::activeModalWidget() != nullptr;
}

/** A named control of a window, with a warning when it is missing. */
template <typename T> T* control(QWidget* window, const char* name)
{
    T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning("no control %s", name);
    return found;
}

} // namespace pagetest
