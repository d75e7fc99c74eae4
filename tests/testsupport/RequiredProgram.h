// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStandardPaths>
#include <QString>
#include <QTest>

/**
 * Finds a program that set-up installs (the office converter, the help compiler, the PDF tools)
 * and leaves its path in `var`. Where it is missing the test is skipped, except under CI=true:
 * there set-up has run, so a missing program is a fault of set-up and the test fails.
 */
#define VEK_REQUIRE_PROGRAM(var, name)                                                                                 \
    const QString var = QStandardPaths::findExecutable(QStringLiteral(name));                                          \
    do {                                                                                                               \
        if (var.isEmpty()) {                                                                                           \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                   \
                QFAIL(name " is not installed, although set-up installs it");                                          \
            QSKIP(name " is not installed");                                                                           \
        }                                                                                                              \
    } while (false)
