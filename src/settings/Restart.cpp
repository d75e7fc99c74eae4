// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Restart.h"

#include "common/globals.h"
#include "platform/desktop/ProgramPath.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

struct Recording {
    bool on = false;
    QStringList started;
};

Recording& recording()
{
    static Recording r;
    return r;
}

} // namespace

QString Restart::programFolder()
{
    if (gs_dir.isEmpty())
        return QDir::currentPath();
    return QDir::cleanPath(ProgramPath::resolve(gs_dir));
}

QString Restart::programPath()
{
    return ProgramPath::resolve(programFolder() + QStringLiteral("/vek_dalu"));
}

bool Restart::start(QString* error)
{
    const QString program = programPath();
    if (recording().on) {
        recording().started.append(program);
        return true;
    }
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        if (error)
            *error = QStringLiteral("%1 is not an executable file").arg(program);
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(programFolder());
    if (!process.startDetached()) {
        if (error)
            *error = QStringLiteral("%1 could not be started: %2").arg(program, process.errorString());
        return false;
    }
    return true;
}

void Restart::setRecording(bool on)
{
    recording().on = on;
}

bool Restart::isRecording()
{
    return recording().on;
}

QStringList Restart::recorded()
{
    return recording().started;
}

void Restart::clearRecorded()
{
    recording().started.clear();
}
