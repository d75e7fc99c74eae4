// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>

/**
 * A sequential device for the error paths of readers and writers. Writes are accepted until
 * `writeLimit` bytes have been taken (a write that crosses the limit is cut short); every write
 * after that fails. Reads return the bytes given to setReadData() until `readLimit` of them have
 * been read, and then fail. A negative limit never fails. Open it before use, as any device.
 */
class FailingDevice : public QIODevice {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FailingDevice)

public:
    explicit FailingDevice(qint64 writeLimit = -1, QObject* parent = nullptr);

    /** The bytes that reads return, and how many of them are read before reads fail. */
    void setReadData(const QByteArray& data, qint64 readLimit = -1);

    /** What the device took before writes began to fail. */
    QByteArray written() const { return m_written; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    qint64 m_writeLimit;
    QByteArray m_written;
    QByteArray m_readData;
    qint64 m_readLimit = -1;
    qint64 m_readPos = 0;
};
