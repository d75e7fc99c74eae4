// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WordApplication.h"

#include "platform/Clock.h"
#include "platform/SaveFile.h"
#include "platform/Shell.h"
#include "platform/WordDocument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentWriter>

#include <filesystem>
#include <system_error>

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
