// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include "platform/ProgramPath.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

bool s_recording = false;
bool s_recordedOpens = true;
QStringList s_recorded;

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

} // namespace

bool Shell::open(const QString& pathOrUrl)
{
    const QString target = pathOrUrl.trimmed();
    if (target.isEmpty())
        return false;

    QUrl url;
    if (!isRemoteUrl(target, &url)) {
        QString local = target;
        if (local.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            local = QUrl(local).toLocalFile();
        const QString resolved = ProgramPath::resolve(local);
        if (resolved.isEmpty() || !QFileInfo::exists(resolved))
            return false;
        url = QUrl::fromLocalFile(resolved);
    }

    if (s_recording) {
        s_recorded.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
        return s_recordedOpens;
    }
    return QDesktopServices::openUrl(url);
}

void Shell::setRecording(bool on)
{
    s_recording = on;
}

void Shell::setRecordedResult(bool opens)
{
    s_recordedOpens = opens;
}

bool Shell::isRecording()
{
    return s_recording;
}

QStringList Shell::recorded()
{
    return s_recorded;
}

void Shell::clearRecorded()
{
    s_recorded.clear();
}
