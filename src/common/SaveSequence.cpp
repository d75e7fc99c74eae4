// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SaveSequence.h"

#include "common/globals.h"
#include "platform/DataStore.h"
#include "platform/MessageBox.h"
#include "platform/MultiLineEdit.h"
#include "platform/SingleLineEdit.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

/** The busy pointer while the database works (it may wait for another program), restored on every way out. */
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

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

bool run(DataStore& store, QWidget* window)
{
    if (QWidget* edit = overlongEdit(window)) {
        MessageBox::show(
            window, gs_literal[86], gs_literal[115], MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
        edit->setFocus();
        return false;
    }
    QString error;
    bool changed = false;
    {
        const BusyPointer busy;
        // The changes stay pending until the commit went through, so that a failed commit loses none.
        if (store.update(false) == -1) {
            changed = store.rowChanged();
            error = store.lastError().isEmpty() ? sqlca.sqlErrText() : store.lastError();
        } else if (sqlca.commit() != 0) {
            error = sqlca.sqlErrText();
        } else {
            store.resetUpdate();
            return true;
        }
        static_cast<void>(sqlca.rollback());
    }
    if (changed)
        showRowChanged(window);
    else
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
