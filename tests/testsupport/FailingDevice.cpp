// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailingDevice.h"

#include <algorithm>
#include <cstring>

FailingDevice::FailingDevice(qint64 writeLimit, QObject* parent)
    : QIODevice(parent)
    , m_writeLimit(writeLimit)
{
}

void FailingDevice::setReadData(const QByteArray& data, qint64 readLimit)
{
    m_readData = data;
    m_readLimit = readLimit;
    m_readPos = 0;
}

qint64 FailingDevice::bytesAvailable() const
{
    return m_readData.size() - m_readPos + QIODevice::bytesAvailable();
}

qint64 FailingDevice::readData(char* data, qint64 maxSize)
{
    if (m_readLimit >= 0 && m_readPos >= m_readLimit) {
        setErrorString(QStringLiteral("simulated read failure"));
        return -1;
    }
    qint64 count = std::min(maxSize, m_readData.size() - m_readPos);
    if (m_readLimit >= 0)
        count = std::min(count, m_readLimit - m_readPos);
    std::memcpy(data, m_readData.constData() + m_readPos, static_cast<std::size_t>(count));
    m_readPos += count;
    return count;
}

qint64 FailingDevice::writeData(const char* data, qint64 maxSize)
{
    qint64 count = maxSize;
    if (m_writeLimit >= 0) {
        if (m_written.size() >= m_writeLimit) {
            setErrorString(QStringLiteral("simulated write failure"));
            return -1;
        }
        count = std::min(count, m_writeLimit - m_written.size());
    }
    m_written.append(data, count);
    return count;
}
