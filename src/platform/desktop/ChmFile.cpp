// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/ChmFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <chm_lib.h>

namespace {

// Objects larger than this are refused, so a damaged length field cannot ask for gigabytes.
constexpr LONGUINT64 maxObjectSize = 64 * 1024 * 1024;

// Smallest file that can hold the header chmlib reads before anything else.
constexpr qint64 minimumFileSize = 0x60;

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

// A zero-terminated string stored in the system data.
QString systemString(const QByteArray& data)
{
    const qsizetype end = data.indexOf('\0');
    return decodeText(end < 0 ? data : data.left(end)).trimmed();
}

quint16 readWord(const QByteArray& data, qsizetype at)
{
    return quint16(quint8(data.at(at)) | (quint8(data.at(at + 1)) << 8));
}

QString decodeEntities(QString text)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9A-Fa-f]+);"));
    QRegularExpressionMatch match;
    qsizetype from = 0;
    while ((match = numeric.match(text, from)).hasMatch()) {
        bool ok = false;
        const uint code = match.captured(2).toUInt(&ok, match.captured(1).isEmpty() ? 10 : 16);
        const char32_t character = code;
        const QString replacement = ok && code > 0 && code <= 0x10FFFF ? QString::fromUcs4(&character, 1) : QString();
        text.replace(match.capturedStart(), match.capturedLength(), replacement);
        from = match.capturedStart() + replacement.size();
    }
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

int collectPath(chmFile*, chmUnitInfo* info, void* context)
{
    auto* paths = static_cast<QStringList*>(context);
    paths->append(QString::fromUtf8(info->path));
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

ChmFile::~ChmFile()
{
    close();
}

bool ChmFile::open(const QString& fileName)
{
    close();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString());
        return false;
    }
    if (file.size() < minimumFileSize || file.read(4) != "ITSF") {
        m_error = QStringLiteral("%1 is not a compiled help file.").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    file.close();

    m_handle = chm_open(QFile::encodeName(fileName).constData());
    if (!m_handle) {
        m_error = QStringLiteral("%1 is damaged and cannot be read.").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    readSystemData();
    if (m_defaultTopic.isEmpty() || read(m_defaultTopic).isEmpty()) {
        close();
        m_error = QStringLiteral("%1 holds no page to show.").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    return true;
}

void ChmFile::close()
{
    if (m_handle)
        chm_close(m_handle);
    m_handle = nullptr;
    m_error.clear();
    m_title.clear();
    m_defaultTopic.clear();
    m_contents.clear();
}

QStringList ChmFile::objectPaths() const
{
    QStringList paths;
    if (m_handle)
        chm_enumerate(m_handle, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectPath, &paths);
    return paths;
}

QByteArray ChmFile::read(const QString& objectPath) const
{
    if (!m_handle)
        return {};
    const QByteArray path = normalisePath(objectPath).toUtf8();
    chmUnitInfo info{};
    if (chm_resolve_object(m_handle, path.constData(), &info) != CHM_RESOLVE_SUCCESS)
        return {};
    if (info.length == 0 || info.length > maxObjectSize)
        return {};
    QByteArray bytes(qsizetype(info.length), Qt::Uninitialized);
    const LONGINT64 got = chm_retrieve_object(
        m_handle, &info, reinterpret_cast<unsigned char*>(bytes.data()), 0, LONGINT64(info.length));
    if (got != LONGINT64(info.length))
        return {};
    return bytes;
}

bool ChmFile::contains(const QString& objectPath) const
{
    if (!m_handle)
        return false;
    const QByteArray path = normalisePath(objectPath).toUtf8();
    chmUnitInfo info{};
    return chm_resolve_object(m_handle, path.constData(), &info) == CHM_RESOLVE_SUCCESS;
}

QString ChmFile::normalisePath(const QString& path)
{
    QString result = path.trimmed();
    const qsizetype storage = result.indexOf(QLatin1String("::"));
    if (storage >= 0)
        result = result.mid(storage + 2);
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!result.startsWith(QLatin1Char('/')))
        result.prepend(QLatin1Char('/'));
    return QDir::cleanPath(result);
}

// The system data is a version word followed by records of (code, length, bytes). Code 0 names
// the contents file, 2 the default topic and 3 the title.
void ChmFile::readSystemData()
{
    const QByteArray data = read(QStringLiteral("/#SYSTEM"));
    QString contentsFile;
    for (qsizetype at = 4; at + 4 <= data.size();) {
        const quint16 code = readWord(data, at);
        const quint16 length = readWord(data, at + 2);
        at += 4;
        if (at + length > data.size())
            break;
        const QByteArray value = data.mid(at, length);
        at += length;
        if (code == 0)
            contentsFile = systemString(value);
        else if (code == 2)
            m_defaultTopic = systemString(value);
        else if (code == 3)
            m_title = systemString(value);
    }

    if (!m_defaultTopic.isEmpty())
        m_defaultTopic = normalisePath(m_defaultTopic);
    if (m_defaultTopic.isEmpty() || !contains(m_defaultTopic)) {
        m_defaultTopic.clear();
        const QStringList paths = objectPaths();
        if (contains(QStringLiteral("/index.html"))) {
            m_defaultTopic = QStringLiteral("/index.html");
        } else {
            for (const QString& candidate : paths) {
                if (candidate.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
                    || candidate.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) {
                    m_defaultTopic = candidate;
                    break;
                }
            }
        }
    }

    if (contentsFile.isEmpty()) {
        const QStringList paths = objectPaths();
        for (const QString& candidate : paths) {
            if (candidate.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) {
                contentsFile = candidate;
                break;
            }
        }
    }
    if (!contentsFile.isEmpty())
        readContents(normalisePath(contentsFile));
}

// The contents file is an HTML sitemap: nested <UL> lists of <OBJECT type="text/sitemap">
// elements whose <param> children carry the topic's "Name" and "Local" page.
void ChmFile::readContents(const QString& sitemapPath)
{
    const QString text = decodeText(read(sitemapPath));
    static const QRegularExpression tag(
        QStringLiteral("<\\s*(/?)\\s*(ul|object|param)\\b([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"));

    int depth = 0;
    bool inObject = false;
    ContentsEntry entry;
    auto tags = tag.globalMatch(text);
    while (tags.hasNext()) {
        const QRegularExpressionMatch match = tags.next();
        const bool closing = !match.captured(1).isEmpty();
        const QString name = match.captured(2).toLower();
        if (name == QLatin1String("ul")) {
            depth = closing ? qMax(0, depth - 1) : depth + 1;
        } else if (name == QLatin1String("object")) {
            if (!closing) {
                inObject = true;
                entry = ContentsEntry{qMax(0, depth - 1), {}, {}};
            } else if (inObject) {
                inObject = false;
                if (!entry.name.isEmpty() || !entry.path.isEmpty())
                    m_contents.append(entry);
            }
        } else if (inObject && !closing) {
            QString paramName;
            QString paramValue;
            auto attributes = attribute.globalMatch(match.captured(3));
            while (attributes.hasNext()) {
                const QRegularExpressionMatch a = attributes.next();
                const QString value = decodeEntities(a.captured(2) + a.captured(3) + a.captured(4));
                if (a.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
                    paramName = value;
                else if (a.captured(1).compare(QLatin1String("value"), Qt::CaseInsensitive) == 0)
                    paramValue = value;
            }
            if (paramName.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 && entry.name.isEmpty())
                entry.name = paramValue.trimmed();
            else if (paramName.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0 && entry.path.isEmpty()
                && !paramValue.trimmed().isEmpty())
                entry.path = normalisePath(paramValue);
        }
    }
}
