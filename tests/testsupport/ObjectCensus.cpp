// SPDX-License-Identifier: GPL-3.0-or-later
#include "ObjectCensus.h"

#include <QObject>

#include <mutex>
#include <unordered_set>

// QtCore's hook table (private header qhooks_p.h): entry 3 is called with every QObject built,
// entry 4 with every QObject destroyed, on whichever thread does it.
extern quintptr qtHookData[];

namespace {

constexpr int addObjectHook = 3;
constexpr int removeObjectHook = 4;

std::mutex s_mutex;
std::unordered_set<QObject*> s_alive;

void objectAdded(QObject* object)
{
    const std::lock_guard lock(s_mutex);
    s_alive.insert(object);
}

void objectRemoved(QObject* object)
{
    const std::lock_guard lock(s_mutex);
    s_alive.erase(object);
}

} // namespace

bool ObjectCensus::start()
{
    if (qtHookData[addObjectHook] != 0 || qtHookData[removeObjectHook] != 0)
        return false;
    {
        const std::lock_guard lock(s_mutex);
        s_alive.clear();
    }
    qtHookData[removeObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
    qtHookData[addObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    return true;
}

QStringList ObjectCensus::alive()
{
    const std::lock_guard lock(s_mutex);
    QStringList names;
    for (QObject* object : s_alive) {
        // Two kinds free themselves in their own time and are not left behind: Qt's gesture
        // manager deletes a deleted widget's gestures when it handles its next event, and a
        // pending single-shot timer deletes itself once it has fired.
        const bool freesItself = object->inherits("QGesture") || object->inherits("QSingleShotTimer");
        if (!freesItself)
            names << QString::fromLatin1(object->metaObject()->className());
    }
    names.sort();
    return names;
}

QStringList ObjectCensus::stop()
{
    qtHookData[addObjectHook] = 0;
    qtHookData[removeObjectHook] = 0;
    const QStringList names = alive();
    const std::lock_guard lock(s_mutex);
    s_alive.clear();
    return names;
}
