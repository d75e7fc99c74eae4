// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace {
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
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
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
