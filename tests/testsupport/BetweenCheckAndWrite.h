// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/data/DataStore.h"

#include <QObject>

#include <functional>
#include <memory>

namespace testsupport {

/**
 * Runs `write` (what another copy of the program stores) once, when `store` next sets an item: a
 * save has then read and checked its row and not yet sent its update.
 */
inline void betweenCheckAndWrite(DataStore& store, const std::function<void()>& write)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&store, &DataStore::itemChanged, &store, [connection, write] {
        QObject::disconnect(*connection);
        write();
    });
}

} // namespace testsupport
