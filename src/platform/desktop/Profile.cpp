// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Profile.h"

#include "platform/desktop/ProgramPath.h"
#include "platform/desktop/ReadFile.h"
#include "platform/desktop/SaveFile.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// One line of the file: its bytes without the line ending, the ending itself, and what the
// line means. Lines are kept as bytes so that a write reproduces every untouched line exactly,
// whatever its encoding.
struct Line {
    enum class Kind { Other, Section, Key };
    QByteArray bytes;
    QByteArray ending;
    Kind kind = Kind::Other;
    QString name; // section or key name, trimmed
    QString value; // key value, trimmed
};

QString decodeLine(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

Line parseLine(const QByteArray& bytes, const QByteArray& ending)
{
    Line line;
    line.bytes = bytes;
    line.ending = ending;
    if (bytes.contains('\0'))
        return line;
    const QString text = decodeLine(bytes).trimmed();
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return line;
        line.kind = Line::Kind::Section;
        line.name = text.mid(1, close - 1).trimmed();
        return line;
    }
    if (text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#')))
        return line;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return line;
    line.kind = Line::Kind::Key;
    line.name = text.left(equals).trimmed();
    line.value = text.mid(equals + 1).trimmed();
    if (line.name.isEmpty())
        line.kind = Line::Kind::Other;
    return line;
}

QList<Line> parse(const QByteArray& content)
{
    QList<Line> lines;
    qsizetype start = 0;
    if (content.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        QByteArray ending;
        if (end < 0) {
            end = content.size();
        } else {
            ending = "\n";
        }
        qsizetype textEnd = end;
        if (!ending.isEmpty() && textEnd > start && content.at(textEnd - 1) == '\r') {
            --textEnd;
            ending = "\r\n";
        }
        lines.append(parseLine(content.mid(start, textEnd - start), ending));
        start = ending.isEmpty() ? end : end + 1;
    }
    return lines;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first key line named `key` inside a section named `section`, or -1.
qsizetype findKey(const QList<Line>& lines, const QString& section, const QString& key)
{
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines.at(i);
        if (line.kind == Line::Kind::Section)
            inSection = sameName(line.name, section);
        else if (inSection && line.kind == Line::Kind::Key && sameName(line.name, key))
            return i;
    }
    return -1;
}

// Index after which a new key of `section` goes: its last key line, or its header when it holds
// no key yet. -1 when the file has no such section.
qsizetype findInsertionPoint(const QList<Line>& lines, const QString& section)
{
    qsizetype at = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines.at(i);
        if (line.kind == Line::Kind::Section) {
            if (at >= 0)
                return at;
            inSection = sameName(line.name, section);
            if (inSection)
                at = i;
        } else if (inSection && line.kind == Line::Kind::Key) {
            at = i;
        }
    }
    return at;
}

// Far above any ini file the program writes; a larger one, or a FIFO in its place, is not read.
constexpr qint64 MaximumProfileSize = 1024 * 1024;

bool readFile(const QString& path, QByteArray* content, QString* error = nullptr)
{
    return ReadFile::readAll(path, MaximumProfileSize, content, error);
}

bool validName(const QString& name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]=\\r\\n\\x00]"));
    return !name.trimmed().isEmpty() && !name.contains(forbidden);
}

} // namespace

QString Profile::profileString(const QString& file, const QString& section, const QString& key, const QString& def)
{
    QByteArray content;
    if (!readFile(ProgramPath::resolve(file), &content))
        return def;
    const QList<Line> lines = parse(content);
    const qsizetype at = findKey(lines, section.trimmed(), key.trimmed());
    return at < 0 ? def : lines.at(at).value;
}

int Profile::setProfileString(
    const QString& file, const QString& section, const QString& key, const QString& value, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return -1;
    };
    if (!validName(section) || !validName(key) || value.contains(QLatin1Char('\n'))
        || value.contains(QLatin1Char('\r')))
        return fail(QStringLiteral("No valid section, key or value"));
    const QString path = ProgramPath::resolve(file);
    if (path.isEmpty())
        return fail(QStringLiteral("No file name"));

    QByteArray content;
    QString reason;
    const bool exists = QFile::exists(path);
    if (exists && !readFile(path, &content, &reason))
        return fail(reason);
    QList<Line> lines = parse(content);
    const QByteArray bom = content.startsWith("\xEF\xBB\xBF") ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    QByteArray newline = "\n";
    for (const Line& line : lines) {
        if (!line.ending.isEmpty()) {
            newline = line.ending;
            break;
        }
    }

    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    const QByteArray keyLine = (keyName + QLatin1Char('=') + value).toUtf8();
    const qsizetype keyAt = findKey(lines, sectionName, keyName);
    if (keyAt >= 0) {
        lines[keyAt].bytes = keyLine;
    } else {
        const qsizetype insertAt = findInsertionPoint(lines, sectionName);
        Line added;
        added.bytes = keyLine;
        added.ending = newline;
        added.kind = Line::Kind::Key;
        if (insertAt >= 0) {
            if (lines[insertAt].ending.isEmpty())
                lines[insertAt].ending = newline;
            lines.insert(insertAt + 1, added);
        } else {
            if (!lines.isEmpty() && lines.last().ending.isEmpty())
                lines.last().ending = newline;
            Line header;
            header.bytes = (QLatin1Char('[') + sectionName + QLatin1Char(']')).toUtf8();
            header.ending = newline;
            header.kind = Line::Kind::Section;
            lines.append(header);
            lines.append(added);
        }
    }

    QByteArray out = bom;
    for (const Line& line : lines)
        out += line.bytes + line.ending;

    return SaveFile::writeAll(path, out, &reason) ? 1 : fail(reason);
}

int Profile::toInteger(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return 0;
    bool ok = false;
    const int number = trimmed.toInt(&ok, 10);
    return ok ? number : 0;
}
