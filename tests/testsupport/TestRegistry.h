// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

/**
 * Lets each test file of a folder register its Qt Test class, so that one executable per folder
 * runs them all. A file registers with VEK_REGISTER_TEST(TestFoo) after the class definition.
 *
 * Command line: with no arguments every class runs; `-class Name` runs one class, and the
 * remaining arguments go to QTest (for instance a single test function name).
 */
namespace testsupport {

using TestFactory = std::function<QObject*()>;

struct Registrar {
    Registrar(const char* name, TestFactory factory);
};

/** Runs the registered classes under one QApplication; returns the number of failed classes. */
int runAll(int argc, char** argv);

} // namespace testsupport

#define VEK_REGISTER_TEST(Class)                                                                                       \
    static const testsupport::Registrar s_registrar_##Class(#Class, [] { return new Class; });
