// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

/**
 * One member of a zip archive (an ODT's content.xml, say), found through the archive's central
 * directory and inflated when deflated; empty when the archive or the member cannot be read.
 */
QByteArray zipMember(const QString& archive, const QString& member);

} // namespace testsupport
