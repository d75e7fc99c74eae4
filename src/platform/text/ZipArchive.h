// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class QIODevice;

/**
 * A zip archive read from a device, as far as OpenDocument files need one: members stored or
 * deflated, no zip64, no encryption. Only the directory is held in memory; a member's bytes are
 * read when they are asked for or copied, so an archive of tens of megabytes is written again
 * with only the members that were replaced in memory.
 */
class ZipArchive {
public:
    /** Reads the directory of the archive on `device`, which stays open and in use until copyTo(). */
    [[nodiscard]] bool read(QIODevice* device);
    /** The names of the members, in their order in the archive. */
    QList<QByteArray> names() const;
    /** The unpacked bytes of member `name`; null when there is none or it cannot be unpacked. */
    QByteArray data(const QByteArray& name) const;
    /** Replaces the content of member `name` (deflated), keeping its place; false when there is none. */
    bool replace(const QByteArray& name, const QByteArray& data);
    /** Writes the whole archive to `out`; false when reading or writing fails. */
    [[nodiscard]] bool copyTo(QIODevice* out);

    QString errorString() const { return m_error; }

private:
    struct Member {
        QByteArray name;
        quint16 method = 0; ///< 0 stored, 8 deflated
        quint16 time = 0; ///< MS-DOS time and date, as read
        quint16 date = 0;
        quint32 crc = 0;
        quint32 size = 0; ///< unpacked
        qint64 start = 0; ///< where the packed bytes start on the device
        qint64 packedSize = 0;
        QByteArray replacement; ///< the packed bytes that replace()d them, if any
        bool replaced = false;
    };

    QByteArray packed(const Member& member) const;

    QIODevice* m_device = nullptr;
    std::vector<Member> m_members;
    QString m_error;
};
