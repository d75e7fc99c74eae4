// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SaveSequence.h"

#include "common/globals.h"
#include "platform/controls/MultiLineEdit.h"
#include "platform/controls/SingleLineEdit.h"
#include "platform/data/DataStore.h"
#include "platform/windows/BusyPointer.h"
#include "platform/windows/MessageBox.h"

#include <QWidget>

namespace {

/** The first edit of `window` whose text the user made longer than its limit, or nullptr. */
QWidget* overlongEdit(QWidget* window)
{
    if (!window)
        return nullptr;
    for (SingleLineEdit* edit : window->findChildren<SingleLineEdit*>()) {
        if (edit->exceedsLimit())
            return edit;
    }
    for (MultiLineEdit* edit : window->findChildren<MultiLineEdit*>()) {
        if (edit->exceedsLimit())
            return edit;
    }
    return nullptr;
}

} // namespace

namespace SaveSequence {

bool fitsLimits(QWidget* window)
{
    QWidget* edit = overlongEdit(window);
    if (!edit)
        return true;
    MessageBox::show(window, gs_literal[86], gs_literal[115], MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
    edit->setFocus();
    return false;
}

namespace {

/** Update once and commit under the busy pointer; on a failure roll back. */
bool send(DataStore& store, QString& error, bool& rowChanged)
{
    const BusyPointer busy;
    rowChanged = false;
    // The changes stay pending until the commit went through, so that a failed commit loses none.
    if (store.update(false) == -1) {
        rowChanged = store.rowChanged();
        error = store.lastError().isEmpty() ? sqlca.sqlErrText() : store.lastError();
    } else if (sqlca.commit() != 0) {
        error = sqlca.sqlErrText();
    } else {
        store.resetUpdate();
        return true;
    }
    static_cast<void>(sqlca.rollback());
    return false;
}

} // namespace

bool commit(DataStore& store, QString* error)
{
    QString failure;
    bool rowChanged = false;
    if (send(store, failure, rowChanged))
        return true;
    if (error)
        *error = rowChanged ? gs_literal[88] : failure;
    return false;
}

bool run(DataStore& store, QWidget* window)
{
    if (!fitsLimits(window))
        return false;
    QString error;
    bool rowChanged = false;
    if (send(store, error, rowChanged))
        return true;
    if (rowChanged)
        showRowChanged(window);
    else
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
