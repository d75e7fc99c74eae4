// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/Shell.h"

#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/ProgramPath.h"

#include <QFileInfo>
#include <QUrl>

namespace {

bool s_recording = false;
Shell::Outcome s_recordedOutcome = Shell::Outcome::opened;
QStringList s_recorded;
QString s_lastError;

// A web or mail address, as opposed to a local path. A drive letter ("C:\...") parses as a
// one-letter scheme, so only the schemes that name something outside the machine count.
bool isRemoteUrl(const QString& text, QUrl* url)
{
    const QUrl parsed(text, QUrl::TolerantMode);
    if (!parsed.isValid())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return false;
    *url = parsed;
    return true;
}

Shell::Outcome outcomeOf(const DesktopApp::Launch& launch)
{
    switch (launch.outcome) {
    case DesktopApp::Outcome::started:
        return Shell::Outcome::opened;
    case DesktopApp::Outcome::noProgram:
        return Shell::Outcome::noProgram;
    case DesktopApp::Outcome::startFailed:
        break;
    }
    s_lastError = launch.error;
    return Shell::Outcome::startFailed;
}

} // namespace

Shell::Outcome Shell::open(const QString& pathOrUrl)
{
    s_lastError.clear();
    const QString target = pathOrUrl.trimmed();
    if (target.isEmpty())
        return Outcome::nothingToOpen;

    QUrl url;
    if (!isRemoteUrl(target, &url)) {
        QString local = target;
        if (local.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            local = QUrl(local).toLocalFile();
        const QString resolved = ProgramPath::resolve(local);
        if (resolved.isEmpty() || !QFileInfo::exists(resolved))
            return Outcome::nothingToOpen;
        url = QUrl::fromLocalFile(QFileInfo(resolved).absoluteFilePath());
    }

    if (s_recording) {
        s_recorded.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
        if (s_recordedOutcome == Outcome::startFailed)
            s_lastError = QStringLiteral("recorded start failure");
        return s_recordedOutcome;
    }
    if (url.isLocalFile())
        return outcomeOf(DesktopApp::openFile(url.toLocalFile()));
    return outcomeOf(DesktopApp::openUri(QString::fromUtf8(url.toEncoded())));
}

QString Shell::lastError()
{
    return s_lastError;
}

void Shell::setRecording(bool on)
{
    s_recording = on;
    s_recordedOutcome = Outcome::opened;
}

bool Shell::isRecording()
{
    return s_recording;
}

void Shell::setRecordedOutcome(Outcome outcome)
{
    s_recordedOutcome = outcome;
}

QStringList Shell::recorded()
{
    return s_recorded;
}

void Shell::clearRecorded()
{
    s_recorded.clear();
}
