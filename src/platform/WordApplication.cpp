// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WordApplication.h"

#include "platform/Clock.h"
#include "platform/SaveFile.h"
#include "platform/Shell.h"
#include "platform/WordDocument.h"
#include "platform/ZipArchive.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentWriter>

#include <filesystem>
#include <system_error>

namespace {

/**
 * The OpenDocument writer keeps a table cell's shading only on the cell's paragraphs, so in a
 * row whose cells have different heights the shading ends below the shorter cells' text. Each
 * cell whose first paragraph is shaded gets a cell style of its own with that shade, so the
 * whole cell is filled. `content` is content.xml as the writer wrote it.
 */
QString shadeWholeCells(const QString& content)
{
    static const QRegularExpression paragraphShade(
        QStringLiteral(R"re(<style:style style:name="([^"]+)" style:family="paragraph">\s*)re"
                       R"re(<style:paragraph-properties[^>]*?fo:background-color="(#[0-9a-fA-F]{6})")re"));
    static const QRegularExpression cellStyle(
        QStringLiteral(R"re(<style:style style:name="([^"]+)" style:family="table-cell">\s*)re"
                       R"re(<style:table-cell-properties([^>]*?)/>)re"));
    static const QRegularExpression cell(QStringLiteral(
        R"re((<table:table-cell table:style-name=")([^"]+)("[^>]*>\s*<text:p text:style-name=")([^"]+)")re"));

    QHash<QString, QString> shades;
    for (auto it = paragraphShade.globalMatch(content); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        shades.insert(match.captured(1), match.captured(2));
    }
    if (shades.isEmpty())
        return content;
    QHash<QString, QString> cellProperties;
    for (auto it = cellStyle.globalMatch(content); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        cellProperties.insert(match.captured(1), match.captured(2));
    }

    QString out;
    out.reserve(content.size() + content.size() / 16);
    QStringList added;
    QSet<QString> named;
    qsizetype done = 0;
    for (auto it = cell.globalMatch(content); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString shade = shades.value(match.captured(4));
        const auto properties = cellProperties.constFind(match.captured(2));
        if (shade.isEmpty() || properties == cellProperties.cend() || properties->contains(QLatin1String("background")))
            continue;
        const QString name = match.captured(2) + QLatin1Char('-') + shade.mid(1);
        if (!named.contains(name)) {
            named.insert(name);
            added << QStringLiteral(R"re(<style:style style:name="%1" style:family="table-cell">)re"
                                    R"re(<style:table-cell-properties%2 fo:background-color="%3"/></style:style>)re")
                         .arg(name, *properties, shade);
        }
        out += QStringView(content).mid(done, match.capturedStart(2) - done);
        out += name;
        done = match.capturedEnd(2);
    }
    out += QStringView(content).mid(done);
    const qsizetype styles = out.indexOf(QLatin1String("</office:automatic-styles>"));
    if (styles < 0)
        return content;
    out.insert(styles, added.join(QString()));
    return out;
}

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
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1-%2.odt").arg(stem).arg(n));

    // The zip writer closes its device when it is done, so the file is built in memory first.
    QByteArray odt;
    QBuffer buffer(&odt);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, QByteArrayLiteral("ODF"));
    if (!writer.write(m_document->document())) {
        m_failedFile = path;
        m_failureReason = buffer.errorString();
        m_error = QStringLiteral("The report %1 could not be written.").arg(path);
        return false;
    }
    ZipArchive package;
    if (package.read(odt)) {
        const QByteArray content = package.data(QByteArrayLiteral("content.xml"));
        if (!content.isNull()
            && package.replace(QByteArrayLiteral("content.xml"), shadeWholeCells(QString::fromUtf8(content)).toUtf8()))
            odt = package.write();
    }
    QString error;
    if (!SaveFile::writeAll(path, odt, &error)) {
        m_failedFile = path;
        m_failureReason = error;
        m_error = QStringLiteral("The report %1 could not be written: %2").arg(path, error);
        return false;
    }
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
