// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/FileDialog.h"

#include "platform/desktop/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QMimeDatabase>
#include <QQueue>
#include <QStandardPaths>

namespace {

// The file list's size, type and date columns in the edition's language: Qt's file model
// writes them in the system's, whatever language the dialog speaks.
class EditionColumns : public QIdentityProxyModel {
public:
    EditionColumns(const QLocale& locale, QObject* parent)
        : QIdentityProxyModel(parent)
        , m_locale(locale)
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case 1:
            return info.isDir() ? QString() : m_locale.formattedDataSize(info.size());
        case 2:
            return info.isDir() ? QCoreApplication::translate("QAbstractFileIconProvider", "Folder") : typeOf(info);
        default:
            return m_locale.toString(info.lastModified(), QLocale::ShortFormat);
        }
    }

private:
    // The MIME type's description in the edition's language; its extension where the MIME
    // database has no description in that language.
    QString typeOf(const QFileInfo& info) const
    {
        const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::English));
        const QString english = type.comment();
        QLocale::setDefault(m_locale);
        const QString comment = type.comment();
        QLocale::setDefault(saved);
        if (m_locale.language() != QLocale::English && comment == english)
            return info.suffix().toUpper();
        return comment;
    }

    QLocale m_locale;
};

QQueue<QString> s_answers;
QString s_lastTitle;
int s_shown = 0;
} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    if (!s_answers.isEmpty()) {
        s_lastTitle = title;
        ++s_shown;
        return s_answers.dequeue();
    }
    // Qt's own dialog, not the desktop's, so that it speaks the edition's language.
    QFileDialog dialog(parent, title, startFolder(),
        filter.isEmpty() ? QCoreApplication::translate("FileDialog", "All files (*)") : filter);
    dialog.setObjectName(QStringLiteral("file_dialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLocale(QtTranslations::locale());
    dialog.setProxyModel(new EditionColumns(QtTranslations::locale(), &dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString FileDialog::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void FileDialog::setNextFileName(const QString& fileName)
{
    s_answers.enqueue(fileName);
}

QString FileDialog::lastTitle()
{
    return s_lastTitle;
}

int FileDialog::shownCount()
{
    return s_shown;
}

void FileDialog::resetRecorded()
{
    s_answers.clear();
    s_lastTitle.clear();
    s_shown = 0;
}
