// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/carrega_literals.h"

#include "common/globals.h"
#include "platform/DataStore.h"

void carrega_literals()
{
    DataStore literals;
    if (!literals.setDataObject(QStringLiteral("d_literals")))
        return;
    literals.setTransObject(sqlca);
    static_cast<void>(literals.retrieve());
    for (long i = 1; i <= literals.rowCount() && i <= gs_literal.size(); ++i) {
        static_cast<void>(literals.setRow(i));
        gs_literal[static_cast<int>(i)] = literals.getItemString(i, QStringLiteral("l_cat"));
    }
}
