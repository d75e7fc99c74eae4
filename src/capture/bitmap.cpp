// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/bitmap.h"

#include "capture/w_main.h"

#include <QCoreApplication>

bitmap::bitmap()
{
    QCoreApplication::setApplicationName(QStringLiteral("bitmap"));
}

bitmap::~bitmap()
{
    delete m_window.data();
}

void bitmap::open(const QStringList& /*commandLine*/)
{
    if (m_window)
        return;
    m_window = new w_main;
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->show();
}

w_main* bitmap::mainWindow() const
{
    return m_window.data();
}
