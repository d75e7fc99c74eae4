// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/OpeningReads.h"

#include "common/globals.h"
#include "platform/windows/MessageBox.h"

OpeningReads::OpeningReads()
    : m_failedBefore(sqlca.failedReads())
{
}

bool OpeningReads::failed() const
{
    return sqlca.failedReads() != m_failedBefore;
}

bool OpeningReads::tell(QWidget* window)
{
    if (!failed())
        return false;
    if (!m_told)
        show(window, gs_literal[108], sqlca.lastReadError());
    m_told = true;
    return true;
}

void OpeningReads::show(QWidget* window, const QString& text, const QString& error)
{
    QString message = text;
    if (sqlca.isLost())
        message += QLatin1Char('\n') + gs_literal[109];
    if (!error.trimmed().isEmpty())
        message += QStringLiteral("\n\n") + gs_literal[132] + QLatin1Char('\n') + error.trimmed();
    MessageBox::show(window, gs_literal[143], message, MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
}
