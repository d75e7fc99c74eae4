// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/carrega_literals.h"

#include "common/MessageTexts.h"
#include "common/globals.h"
#include "platform/data/DataStore.h"

bool carrega_literals(QString* error)
{
    DataStore literals;
    if (!literals.setDataObject(QStringLiteral("d_literals"))) {
        if (error)
            *error = QStringLiteral("d_literals is not defined");
        return false;
    }
    literals.setTransObject(sqlca);
    if (literals.retrieve() == -1) {
        if (error)
            *error = literals.lastError();
        return false;
    }
    for (long i = 1; i <= literals.rowCount() && i <= gs_literal.size(); ++i) {
        static_cast<void>(literals.setRow(i));
        gs_literal[static_cast<int>(i)] = literals.getItemString(i, QStringLiteral("l_cat"));
    }
    MessageTexts::fillMissing();
    return true;
}
