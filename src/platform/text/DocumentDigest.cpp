// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/DocumentDigest.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextOption>
#include <QTextTable>

#include <cstring>
#include <vector>

namespace {

class Digest {
public:
    explicit Digest(const QTextDocument& document)
        : m_formats(document.allFormats())
        , m_encoded(static_cast<size_t>(m_formats.size()))
    {
    }

    QByteArray result()
    {
        flush();
        return m_hash.result();
    }

    void frame(const QTextFrame& frame)
    {
        mark('F');
        format(frame.formatIndex());
        if (const auto* table = qobject_cast<const QTextTable*>(&frame)) {
            tableCells(*table);
        } else {
            for (auto it = frame.begin(); !it.atEnd(); ++it)
                child(it.currentFrame(), it.currentBlock());
        }
        mark('f');
    }

private:
    void tableCells(const QTextTable& table)
    {
        number(table.rows());
        number(table.columns());
        for (int row = 0; row < table.rows(); ++row) {
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                // A spanned cell is taken once, at its first row and column: where the cell above
                // and the cell before are others.
                if ((row > 0 && table.cellAt(row - 1, column) == cell)
                    || (column > 0 && table.cellAt(row, column - 1) == cell))
                    continue;
                const int index = cell.tableCellFormatIndex();
                const QTextCharFormat cellFormat
                    = index >= 0 && index < m_formats.size() ? m_formats.at(index).toCharFormat() : QTextCharFormat();
                mark('T');
                number(row);
                number(column);
                number(cellFormat.tableCellRowSpan());
                number(cellFormat.tableCellColumnSpan());
                format(index);
                for (auto it = cell.begin(); !it.atEnd(); ++it)
                    child(it.currentFrame(), it.currentBlock());
            }
        }
    }

    void child(const QTextFrame* frame, const QTextBlock& block)
    {
        if (frame != nullptr)
            this->frame(*frame);
        else if (block.isValid())
            this->block(block);
    }

    void block(const QTextBlock& block)
    {
        mark('B');
        format(block.blockFormatIndex());
        format(block.charFormatIndex());
        if (const QTextList* list = block.textList()) {
            mark('L');
            format(list->formatIndex());
            number(list->itemNumber(block));
        }
        // The block's iterator gives each run of one format once, however the document has
        // split its text inside; equal formats share one index.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            mark('C');
            format(fragment.charFormatIndex());
            text(fragment.text());
        }
    }

    void text(const QString& text)
    {
        number(static_cast<int>(text.size()));
        add(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
    }

    /** A format by its content: equal formats at different indexes are the same. */
    void format(int index)
    {
        const QByteArray& bytes = encoded(index);
        number(static_cast<int>(bytes.size()));
        add(bytes.constData(), bytes.size());
    }

    const QByteArray& encoded(int index)
    {
        static const QByteArray none;
        if (index < 0 || index >= m_formats.size())
            return none;
        QByteArray& bytes = m_encoded[static_cast<size_t>(index)];
        if (bytes.isNull()) {
            bytes = QByteArray("");
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            const QTextFormat& format = m_formats.at(index);
            stream << format.type() << format.objectIndex();
            const QMap<int, QVariant> properties = format.properties();
            for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
                stream << it.key();
                value(stream, it.value());
            }
        }
        return bytes;
    }

    /** A property's value; tab stops and lists of values by their parts, as QVariant cannot write them. */
    static void value(QDataStream& stream, const QVariant& value)
    {
        const QMetaType type = value.metaType();
        stream << QByteArray(type.name());
        if (type == QMetaType::fromType<QTextOption::Tab>()) {
            const auto tab = value.value<QTextOption::Tab>();
            stream << tab.position << static_cast<int>(tab.type) << tab.delimiter;
        } else if (type == QMetaType::fromType<QVariantList>()) {
            const QVariantList list = value.toList();
            stream << static_cast<int>(list.size());
            for (const QVariant& element : list)
                Digest::value(stream, element);
        } else if (type.hasRegisteredDataStreamOperators()) {
            stream << value;
        } else {
            stream << value.toString();
        }
    }

    void mark(char kind) { add(&kind, 1); }

    void number(int value) { add(reinterpret_cast<const char*>(&value), sizeof value); }

    // The hash takes its input in large pieces: fed a few bytes at a time it spends more on each
    // call than on the bytes.
    void add(const char* data, qsizetype size)
    {
        if (m_used + size > PendingBytes)
            flush();
        if (size >= PendingBytes) {
            m_hash.addData(QByteArrayView(data, size));
            return;
        }
        std::memcpy(m_pending.data() + m_used, data, static_cast<size_t>(size));
        m_used += size;
    }

    void flush()
    {
        m_hash.addData(QByteArrayView(m_pending.data(), m_used));
        m_used = 0;
    }

    static constexpr qsizetype PendingBytes = 64 * 1024;

    QList<QTextFormat> m_formats;
    std::vector<QByteArray> m_encoded;
    std::vector<char> m_pending = std::vector<char>(PendingBytes);
    qsizetype m_used = 0;
    QCryptographicHash m_hash{QCryptographicHash::Blake2b_256};
};

} // namespace

namespace DocumentDigest {

QByteArray of(const QTextDocument& document)
{
    Digest digest(document);
    digest.frame(*document.rootFrame());
    return digest.result();
}

} // namespace DocumentDigest
