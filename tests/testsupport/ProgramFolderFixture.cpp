// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolderFixture.h"

#include "common/ValueText.h"
#include "common/globals.h"
#include "platform/data/DataStoreModel.h"
#include "platform/desktop/QtTranslations.h"
#include "startup/vek_dalu_d.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QString temporaryFolderTemplate()
{
    const QString base = qEnvironmentVariable("VEK_TEST_TMP");
    if (base.isEmpty() || !QDir().mkpath(base))
        return QDir::tempPath() + QStringLiteral("/vek_folder-XXXXXX");
    return base + QStringLiteral("/vek_folder-XXXXXX");
}

bool copyFile(const QString& from, const QString& to, QString* error)
{
    QFile::remove(to);
    if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to)) {
        if (error)
            *error = QStringLiteral("cannot copy %1 to %2").arg(from, to);
        return false;
    }
    return true;
}

} // namespace

ProgramFolderFixture::ProgramFolderFixture(int language, Connect connect, const QString& contentFile, int busyTimeoutMs)
    : m_language(language)
    , m_previousCwd(QDir::currentPath())
    , m_dir(temporaryFolderTemplate())
    , m_database(dsnOf(1))
{
    m_database.setBusyTimeout(busyTimeoutMs);
    if (!setUp(connect, contentFile) && m_error.isEmpty())
        m_error = QStringLiteral("program folder fixture: set-up failed");
}

ProgramFolderFixture::~ProgramFolderFixture()
{
    if (m_started)
        static_cast<void>(QtTranslations::install(QStringLiteral("eng")));
    resetGlobals();
    QDir::setCurrent(m_previousCwd);
}

bool ProgramFolderFixture::setUp(Connect connect, const QString& contentFile)
{
    if (!m_dir.isValid() || !m_database.isValid()) {
        m_error = QStringLiteral("cannot create a temporary folder");
        return false;
    }

    QStringList folders{QStringLiteral("db"), QStringLiteral("ICONES"), QStringLiteral("IMATGES"),
        QStringLiteral("LOGOS"), QStringLiteral("grafic_1"), QStringLiteral("grafic_2"), QStringLiteral("grafic_i_1")};
    for (int language = 1; vek_dalu_d::language(language); ++language)
        folders << QStringLiteral("HELP/") + folderWordOf(language) << QStringLiteral("docs/") + folderWordOf(language);
    for (const QString& folder : folders) {
        if (!QDir().mkpath(path(folder))) {
            m_error = QStringLiteral("cannot create %1").arg(path(folder));
            return false;
        }
    }

    const QString idioma = m_language == 0 ? QString() : QString::number(m_language);
    const QByteArray ini
        = QStringLiteral("[PARAMETRES]\nIDIOMA=%1\n\n[PROGRAMFOLDER]\nProgramFolder=%2\n").arg(idioma, path()).toUtf8();
    if (!writeFile(QStringLiteral("vekdalu.ini"), ini, &m_error))
        return false;

    const QStringList sql{
        QStringLiteral(VEK_SOURCE_DIR "/db/schema.sql"), contentFile.isEmpty() ? defaultContentFile() : contentFile};
    QString error;
    if (!m_database.create(sql, {}, &error)) {
        m_error = QStringLiteral("database %1: %2").arg(dsnOf(1), error);
        return false;
    }
    for (int language = 2; vek_dalu_d::language(language); ++language) {
        if (!m_database.addDsn(dsnOf(language), sql, {}, &error)) {
            m_error = QStringLiteral("database %1: %2").arg(dsnOf(language), error);
            return false;
        }
    }

    if (!QDir::setCurrent(m_dir.path())) {
        m_error = QStringLiteral("cannot change to %1").arg(m_dir.path());
        return false;
    }
    resetGlobals();
    gi_idioma = m_language;
    gs_ruta = folderWordOf(m_language);
    gs_dir = path();
    ValueText::applyEditionSeparator();

    if (connect == Connect::Sqlca && !dsn().isEmpty()) {
        sqlca.setDbms(QStringLiteral("ODBC"));
        sqlca.setAutoCommit(false);
        sqlca.setDbParm(m_database.dbParm(dsn()));
        if (sqlca.connect() != 0) {
            m_error = QStringLiteral("connect to %1: %2").arg(dsn(), sqlca.sqlErrText());
            return false;
        }
    }
    return true;
}

bool ProgramFolderFixture::startProgram()
{
    if (sqlca.isConnected())
        static_cast<void>(sqlca.disconnect());
    DataStoreModel::setDecimalSeparator(
        ValueText::decimalSeparator() == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','));
    m_started = true;
    return vek_dalu_d::open();
}

QString ProgramFolderFixture::path(const QString& relative) const
{
    return m_dir.path() + QLatin1Char('/') + relative;
}

bool ProgramFolderFixture::copyShipped(const QString& relative, QString* error)
{
    const QString from = shippedFolder() + relative;
    const QFileInfo info(from);
    if (info.isFile())
        return copyFile(from, path(relative), error);
    if (!info.isDir()) {
        if (error)
            *error = QStringLiteral("%1 is not shipped").arg(relative);
        return false;
    }
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!copyFile(file, path(relative + file.mid(from.size())), error))
            return false;
    }
    return true;
}

bool ProgramFolderFixture::writeFile(const QString& relative, const QByteArray& bytes, QString* error)
{
    const QString target = path(relative);
    QFile file(target);
    if (!QDir().mkpath(QFileInfo(target).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(target, file.errorString());
        return false;
    }
    return true;
}

QString ProgramFolderFixture::dsnOf(int language)
{
    const vek_dalu_d::Language* row = vek_dalu_d::language(language);
    return row ? QLatin1String(row->dataSource) : QString();
}

QString ProgramFolderFixture::folderWordOf(int language)
{
    const vek_dalu_d::Language* row = vek_dalu_d::language(language);
    return row ? QLatin1String(row->folderWord) : QString();
}

QString ProgramFolderFixture::shippedFolder()
{
    return QStringLiteral(VEK_SOURCE_DIR "/programfolder/");
}

QString ProgramFolderFixture::defaultContentFile()
{
    return QStringLiteral(VEK_SOURCE_DIR "/tests/fixtures/content.sql");
}
