// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/**
 * What unixODBC's configuration says of a connect string, read through the driver manager's own
 * configuration library (loaded when the ODBC driver is): the user's and the system's odbc.ini
 * and odbcinst.ini, as the driver manager reads them at a connect.
 */
namespace OdbcConfig {

/**
 * The file of the driver library that a connect to `connectString` loads: the DRIVER= attribute,
 * or the Driver of the DSN= data source, as a path or as an installed driver's name. A relative
 * file name is taken from the driver manager's driver folder when the file is there. Empty when
 * the configuration names none or cannot be read.
 */
QByteArray driverLibrary(const QString& connectString);

/**
 * The attribute `key` of `connectString`, or else the value of `key` in the section of its DSN=
 * data source in odbc.ini. Empty when neither gives one.
 */
QString dataSourceValue(const QString& connectString, const char* key);

} // namespace OdbcConfig
