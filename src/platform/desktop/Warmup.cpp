// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Warmup.h"

#include <QDBusConnection>
#include <QFontDatabase>

#include <future>

namespace Warmup {

void start()
{
    static const std::shared_future<void> fonts
        = std::async(std::launch::async, [] { static_cast<void>(QFontDatabase::families()); }).share();
    static const std::shared_future<void> sessionBus
        = std::async(std::launch::async, [] { static_cast<void>(QDBusConnection::sessionBus()); }).share();
}

} // namespace Warmup
