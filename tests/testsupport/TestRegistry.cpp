// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestRegistry.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

namespace testsupport {

namespace {
std::vector<std::pair<QString, TestFactory>>& registry()
{
    static std::vector<std::pair<QString, TestFactory>> entries;
    return entries;
}
} // namespace

Registrar::Registrar(const char* name, TestFactory factory)
{
    registry().emplace_back(QString::fromLatin1(name), std::move(factory));
}

int runAll(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    QString only;
    const qsizetype at = args.indexOf(QStringLiteral("-class"));
    if (at > 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.remove(at, 2);
    }
    int failedClasses = 0;
    int ran = 0;
    for (const auto& [name, factory] : registry()) {
        if (!only.isEmpty() && name != only)
            continue;
        std::unique_ptr<QObject> test(factory());
        ++ran;
        if (QTest::qExec(test.get(), args) != 0)
            ++failedClasses;
    }
    if (ran == 0) {
        qWarning("no test class ran");
        return 1;
    }
    return failedClasses;
}

} // namespace testsupport
