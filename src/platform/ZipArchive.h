// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

/**
 * A zip archive held in memory, as far as OpenDocument files need one: members stored or
 * deflated, no zip64, no encryption. Reading keeps the archive's bytes as they are (shared, not
 * copied) and each member's place in them, so an archive written again changes only the members
 * that were replaced.
 */
class ZipArchive {
public:
    struct Member {
        QByteArray name;
        quint16 method = 0; ///< 0 stored, 8 deflated
        quint16 time = 0; ///< MS-DOS time and date, as read
        quint16 date = 0;
        quint32 crc = 0;
        quint32 size = 0; ///< unpacked
        qsizetype start = 0; ///< where the packed bytes start in the archive read
        qsizetype packedSize = 0;
        QByteArray replacement; ///< the packed bytes that replace()d them, if any
        bool replaced = false;
    };

    /** Reads `zip`; false, with errorString() set, when it is no archive of that kind. */
    [[nodiscard]] bool read(const QByteArray& zip);
    /** The members in their order in the archive. */
    const std::vector<Member>& members() const { return m_members; }
    /** The unpacked bytes of member `name`; null when there is none or it cannot be unpacked. */
    QByteArray data(const QByteArray& name) const;
    /** Replaces the content of member `name` (deflated), keeping its place; false when there is none. */
    bool replace(const QByteArray& name, const QByteArray& data);
    /** The whole archive. */
    QByteArray write() const;

    QString errorString() const { return m_error; }

private:
    QByteArrayView packed(const Member& member) const;

    QByteArray m_source;
    std::vector<Member> m_members;
    QString m_error;
};
