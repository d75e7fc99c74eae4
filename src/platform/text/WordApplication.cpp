// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/WordApplication.h"

#include "platform/desktop/Clock.h"
#include "platform/desktop/SaveFile.h"
#include "platform/desktop/Shell.h"
#include "platform/text/WholeCharacters.h"
#include "platform/text/WordDocument.h"
#include "platform/text/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>
#include <QTextDocumentWriter>

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

/** The text between `from` and the next `end` in `text`, with the position after it; empty when there is none. */
QByteArray between(const QByteArray& text, qsizetype from, char end, qsizetype* after)
{
    const qsizetype stop = text.indexOf(end, from);
    if (stop < 0)
        return {};
    *after = stop + 1;
    return text.mid(from, stop - from);
}

/**
 * The OpenDocument writer keeps a table cell's shading only on the cell's paragraphs, so in a
 * row whose cells have different heights the shading ends below the shorter cells' text. Each
 * cell whose first paragraph is shaded gets a cell style of its own with that shade, so the
 * whole cell is filled. `content` is content.xml as the writer wrote it (its markup is ASCII, so
 * the UTF-8 bytes are searched as they are: a long report's content.xml is tens of megabytes).
 */
QByteArray shadeWholeCells(const QByteArray& content)
{
    static const QByteArray styleStart = QByteArrayLiteral("<style:style style:name=\"");
    static const QByteArray styleEnd = QByteArrayLiteral("</style:style>");
    static const QByteArray shadeStart = QByteArrayLiteral("fo:background-color=\"");
    static const QByteArray propertiesStart = QByteArrayLiteral("<style:table-cell-properties");
    static const QByteArray cellStart = QByteArrayLiteral("<table:table-cell table:style-name=\"");
    static const QByteArray paragraphStart = QByteArrayLiteral("<text:p text:style-name=\"");
    const qsizetype stylesEnd = content.indexOf("</office:automatic-styles>");
    if (stylesEnd < 0)
        return content;

    QHash<QByteArray, QByteArray> shades; // paragraph style -> #rrggbb
    QHash<QByteArray, QByteArray> cellProperties; // cell style -> the attributes of its properties
    for (qsizetype at = content.indexOf(styleStart); at >= 0 && at < stylesEnd; at = content.indexOf(styleStart, at)) {
        qsizetype after = 0;
        const QByteArray name = between(content, at + styleStart.size(), '"', &after);
        const qsizetype end = content.indexOf(styleEnd, after);
        if (name.isEmpty() || end < 0)
            break;
        const QByteArray element = content.mid(after, end - after);
        if (element.startsWith(" style:family=\"paragraph\"")) {
            const qsizetype shade = element.indexOf(shadeStart);
            if (shade >= 0)
                shades.insert(name, element.mid(shade + shadeStart.size(), 7));
        } else if (element.startsWith(" style:family=\"table-cell\"")) {
            const qsizetype properties = element.indexOf(propertiesStart);
            const qsizetype close = element.indexOf("/>", properties);
            if (properties >= 0 && close >= 0) {
                const qsizetype from = properties + propertiesStart.size();
                cellProperties.insert(name, element.mid(from, close - from));
            }
        }
        at = end;
    }
    if (shades.isEmpty())
        return content;

    // First where each cell's style name is to change, then the text in one piece of the right size.
    struct Change {
        qsizetype from;
        qsizetype to;
        QByteArray name;
    };
    std::vector<Change> changes;
    QByteArray styles;
    QSet<QByteArray> named;
    for (qsizetype at = content.indexOf(cellStart, stylesEnd); at >= 0; at = content.indexOf(cellStart, at)) {
        const qsizetype nameAt = at + cellStart.size();
        qsizetype after = 0;
        const QByteArray cellStyle = between(content, nameAt, '"', &after);
        at = after;
        const qsizetype tagEnd = content.indexOf('>', after);
        if (cellStyle.isEmpty() || tagEnd < 0)
            break;
        qsizetype paragraph = tagEnd + 1;
        while (paragraph < content.size() && QChar::isSpace(uchar(content.at(paragraph))))
            ++paragraph;
        if (!QByteArrayView(content).sliced(paragraph).startsWith(paragraphStart))
            continue;
        qsizetype ignored = 0;
        const QByteArray shade = shades.value(between(content, paragraph + paragraphStart.size(), '"', &ignored));
        const auto properties = cellProperties.constFind(cellStyle);
        if (shade.isEmpty() || properties == cellProperties.cend() || properties->contains("background"))
            continue;
        const QByteArray name = cellStyle + '-' + shade.mid(1);
        if (!named.contains(name)) {
            named.insert(name);
            styles += "<style:style style:name=\"" + name
                + "\" style:family=\"table-cell\"><style:table-cell-properties" + *properties
                + " fo:background-color=\"" + shade + "\"/></style:style>";
        }
        changes.push_back(Change{nameAt, after - 1, name}); // up to the closing quote
    }

    qsizetype size = content.size() + styles.size();
    for (const Change& change : changes)
        size += change.name.size() - (change.to - change.from);
    QByteArray out;
    out.reserve(size);
    out.append(content.constData(), stylesEnd);
    out += styles;
    qsizetype done = stylesEnd;
    for (const Change& change : changes) {
        out.append(content.constData() + done, change.from - done);
        out += change.name;
        done = change.to;
    }
    out.append(content.constData() + done, content.size() - done);
    return out;
}

/** A temporary file that writes straight through, so a write that fails gives the system's reason. */
class UnbufferedTemporaryFile : public QTemporaryFile {
public:
    using QTemporaryFile::QTemporaryFile;
    bool openUnbuffered() { return open(QIODevice::ReadWrite | QIODevice::Unbuffered); }
};

/**
 * Hands what is written on to `target` and keeps the reason of the first write that failed. Qt's
 * OpenDocument writer does not look at what its device answers, so without it a full disk would
 * only show later, as a package that cannot be read back.
 */
class WriteWatch : public QIODevice {
public:
    explicit WriteWatch(QIODevice& target)
        : m_target(target)
    {
        (void)open(QIODevice::WriteOnly);
    }

    QString failure() const { return m_failure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_failure.isEmpty())
            (void)SaveFile::write(m_target, QByteArrayView(data, length), &m_failure);
        return m_failure.isEmpty() ? length : -1;
    }

private:
    QIODevice& m_target;
    QString m_failure;
};

} // namespace

WordApplication::WordApplication() = default;

WordApplication::~WordApplication() = default;

int WordApplication::connectToNewObject(const QString& className)
{
    m_error.clear();
    static const QRegularExpression known(
        QStringLiteral("^word\\.application(\\.\\d+)?$"), QRegularExpression::CaseInsensitiveOption);
    if (!known.match(className.trimmed()).hasMatch()) {
        m_error = QStringLiteral("Unknown automation class %1.").arg(className);
        return -2;
    }
    m_document.reset();
    m_connected = true;
    return 0;
}

int WordApplication::disconnectObject()
{
    if (!m_connected)
        return -1;
    m_connected = false;
    m_document.reset();
    return 0;
}

WordDocument* WordApplication::addDocument()
{
    m_error.clear();
    if (!m_connected) {
        m_error = QStringLiteral("The word processor is not connected.");
        return nullptr;
    }
    m_document = std::make_unique<WordDocument>();
    return m_document.get();
}

QString WordApplication::reportsFolder()
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(cache + QStringLiteral("/vek_dalu/reports"));
}

bool WordApplication::setVisible(bool visible)
{
    m_error.clear();
    if (!visible)
        return true;
    m_writtenFile.clear();
    m_failedFile.clear();
    m_failureReason.clear();
    if (!m_document) {
        m_error = QStringLiteral("There is no document to show.");
        return false;
    }

    const QString folder = reportsFolder();
    std::error_code madeFolder;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), madeFolder);
    if (madeFolder || !QFileInfo(folder).isDir()) {
        m_failedFile = folder;
        m_failureReason = madeFolder ? QString::fromLocal8Bit(madeFolder.message()) : QStringLiteral("not a folder");
        m_error = QStringLiteral("The reports folder %1 could not be created: %2").arg(folder, m_failureReason);
        return false;
    }
    const QString stem = QStringLiteral("report-") + Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(folder).filePath(stem + QStringLiteral(".odt"));
    // A name taken by anything, a link to nowhere included, is passed over.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1-%2.odt").arg(stem).arg(n));

    const auto failed = [this, &path](const QString& reason) {
        m_failedFile = path;
        m_failureReason = reason;
        m_error = QStringLiteral("The report %1 could not be written: %2").arg(path, reason);
        return false;
    };
    // XML cannot hold every character a text may have (a half of a surrogate pair, most control
    // characters): those become U+FFFD, or the file would end where the first one stands.
    (void)WholeCharacters::cleanForXml(*m_document->document());
    // The writer's package goes to a temporary file beside the report, not to memory: a long
    // report's package is tens of megabytes. Its content is then given whole-cell shading while
    // the package is copied, member by member, into the report file.
    UnbufferedTemporaryFile package(QDir(folder).filePath(QStringLiteral(".report-XXXXXX.odt")));
    if (!package.openUnbuffered())
        return failed(package.errorString());
    {
        WriteWatch watch(package);
        QTextDocumentWriter writer(&watch, QByteArrayLiteral("ODF"));
        const bool written = writer.write(m_document->document());
        if (!watch.failure().isEmpty())
            return failed(watch.failure());
        if (!written)
            return failed(package.errorString());
    }
    ZipArchive zip;
    if (!zip.read(&package))
        return failed(zip.errorString());
    QByteArray shaded;
    {
        const QByteArray content = zip.data(QByteArrayLiteral("content.xml"));
        if (!content.isNull())
            shaded = shadeWholeCells(content);
    }
    if (shaded.isNull() || !zip.replace(QByteArrayLiteral("content.xml"), shaded))
        return failed(QStringLiteral("the document's content could not be read back"));
    shaded = QByteArray();
    QSaveFile file(path);
    QString reason;
    if (!SaveFile::open(file, {}, &reason))
        return failed(reason);
    if (!zip.copyTo(&file)) {
        reason = zip.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!SaveFile::commit(file, &reason))
        return failed(reason);
    m_writtenFile = path;
    const Shell::Outcome opened = Shell::open(path);
    if (opened == Shell::Outcome::noProgram) {
        m_error = QStringLiteral("No program is registered to open the report %1.").arg(path);
        return false;
    }
    if (opened != Shell::Outcome::opened) {
        m_error = QStringLiteral("The report %1 could not be opened: %2").arg(path, Shell::lastError());
        return false;
    }
    m_shownFile = path;
    return true;
}
