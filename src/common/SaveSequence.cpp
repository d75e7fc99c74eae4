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

/** What a save came to: stored, refused, or unknown after a commit whose connection was lost. */
enum class Sent { Stored, StoredAfterLostCommit, Failed, RowChanged, LostCommitNotStored, LostCommitUnknown };

/**
 * Update once and commit under the busy pointer; on a failure roll back. A commit whose
 * connection was lost is never sent again: whether it stored the changes is read afresh.
 */
Sent send(DataStore& store, QString& error)
{
    const BusyPointer busy;
    Sent sent = Sent::Failed;
    // The changes stay pending until the commit went through, so that a failed commit loses none.
    if (store.update(false) == -1) {
        sent = store.rowChanged() ? Sent::RowChanged : Sent::Failed;
        error = store.lastError().isEmpty() ? sqlca.sqlErrText() : store.lastError();
    } else if (sqlca.commit() != 0) {
        error = sqlca.sqlErrText();
        if (sqlca.lostAtCommit()) {
            const int stored = store.storedAsSent();
            if (stored == 1) {
                store.resetUpdate();
                return Sent::StoredAfterLostCommit;
            }
            sent = stored == 0 ? Sent::LostCommitNotStored : Sent::LostCommitUnknown;
            if (stored == -1)
                error = store.lastError();
        }
    } else {
        store.resetUpdate();
        return Sent::Stored;
    }
    static_cast<void>(sqlca.rollback());
    return sent;
}

/** The text of a save whose connection was lost and could not be made again, or whose outcome could not be read. */
QString unknownOutcome(const QString& error)
{
    QString text = sqlca.isLost() ? gs_literal[109] : gs_literal[87];
    if (!error.isEmpty())
        text += QStringLiteral("\n\n") + error;
    return text;
}

} // namespace

bool commit(DataStore& store, QString* error)
{
    QString failure;
    const Sent sent = send(store, failure);
    if (sent == Sent::Stored || sent == Sent::StoredAfterLostCommit)
        return true;
    if (error) {
        if (sent == Sent::RowChanged)
            *error = gs_literal[88];
        else if (sent == Sent::LostCommitNotStored)
            *error = gs_literal[112];
        else if (sent == Sent::LostCommitUnknown || sqlca.isLost())
            *error = unknownOutcome(failure);
        else
            *error = failure;
    }
    return false;
}

bool run(DataStore& store, QWidget* window)
{
    if (!fitsLimits(window))
        return false;
    QString error;
    switch (send(store, error)) {
    case Sent::Stored:
        return true;
    case Sent::StoredAfterLostCommit:
        MessageBox::show(
            window, gs_literal[110], gs_literal[111], MessageBox::Buttons::Ok, MessageBox::Icon::Information);
        return true;
    case Sent::RowChanged:
        showRowChanged(window);
        return false;
    case Sent::LostCommitNotStored:
        MessageBox::show(
            window, gs_literal[110], gs_literal[112], MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
        return false;
    case Sent::LostCommitUnknown:
        MessageBox::show(
            window, gs_literal[110], unknownOutcome(error), MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
        return false;
    case Sent::Failed:
        break;
    }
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
    if (sqlca.isLost())
        text += QLatin1Char('\n') + gs_literal[109];
    if (!error.isEmpty())
        text += QStringLiteral("\n\n") + error;
    MessageBox::show(window, gs_literal[86], text, MessageBox::Buttons::Ok, MessageBox::Icon::StopSign);
}

void showRowChanged(QWidget* window)
{
    MessageBox::show(window, gs_literal[86], gs_literal[88], MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
}

} // namespace SaveSequence
