// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SaveSequence.h"

#include "common/globals.h"
#include "platform/DataStore.h"
#include "platform/MessageBox.h"

namespace SaveSequence {

bool commit(DataStore& store, QString* error)
{
    QString failure;
    if (store.update() == -1)
        failure = store.lastError().isEmpty() ? sqlca.sqlErrText() : store.lastError();
    else if (sqlca.commit() != 0)
        failure = sqlca.sqlErrText();
    else
        return true;
    static_cast<void>(sqlca.rollback());
    if (error)
        *error = failure;
    return false;
}

bool run(DataStore& store, QWidget* window)
{
    QString error;
    if (commit(store, &error))
        return true;
    showFailure(window, error);
    return false;
}

bool reread(long retrieved, const DataStore& store, QWidget* window)
{
    if (retrieved != -1)
        return true;
    const QString error = store.lastError().isEmpty() ? sqlca.sqlErrText() : store.lastError();
    static_cast<void>(sqlca.rollback());
    showFailure(window, error);
    return false;
}

void showFailure(QWidget* window, const QString& error)
{
    QString text = gs_literal[87];
    if (!error.isEmpty())
        text += QStringLiteral("\n\n") + error;
    MessageBox::show(window, gs_literal[86], text, MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
}

void showRowChanged(QWidget* window)
{
    MessageBox::show(window, gs_literal[86], gs_literal[88], MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
}

} // namespace SaveSequence
