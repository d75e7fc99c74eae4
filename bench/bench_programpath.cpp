// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of resolving the pictures one window sets: 30 stored paths, most spelt in another case
// than the files on disk, against a program folder shaped like the shipped one.
#include "platform/desktop/ProgramPath.h"

#include "BenchReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int picturesPerWindow = 30;
constexpr int filesPerFolder = 60;
constexpr int rounds = 200;

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    const QStringList folders{QStringLiteral("ICONES"), QStringLiteral("IMATGES"), QStringLiteral("LOGOS")};
    for (const QString& folder : folders) {
        if (!QDir(root.path()).mkpath(folder))
            return 1;
        for (int i = 0; i < filesPerFolder; ++i) {
            if (!touch(root.filePath(QStringLiteral("%1/pic_%2.JPG").arg(folder).arg(i))))
                return 1;
        }
    }

    // A window's pictures: a third exact, a third with the folder in another case, a third with
    // the folder and the extension in another case.
    QStringList paths;
    const QString dir = root.path() + QLatin1Char('/');
    for (int i = 0; i < picturesPerWindow; ++i) {
        const QString& folder = folders.at(i % folders.size());
        switch (i % 3) {
        case 0:
            paths << dir + QStringLiteral("%1\\pic_%2.JPG").arg(folder).arg(i);
            break;
        case 1:
            paths << dir + QStringLiteral("%1\\pic_%2.JPG").arg(folder.toLower()).arg(i);
            break;
        default:
            paths << dir + QStringLiteral("%1\\pic_%2.jpg").arg(folder.toLower()).arg(i);
            break;
        }
    }

    std::vector<double> perWindow;
    qsizetype found = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const QString& path : paths)
            found += QFile::exists(ProgramPath::resolve(path)) ? 1 : 0;
        perWindow.push_back(BenchReport::ms(timer));
    }
    std::sort(perWindow.begin(), perWindow.end());
    std::printf(
        "ProgramPath::resolve, %d pictures per window, %d files per folder\n", picturesPerWindow, filesPerFolder);
    std::printf("  median %.3f ms per window, worst %.3f ms (%lld of %lld found)\n", perWindow[perWindow.size() / 2],
        perWindow.back(), static_cast<long long>(found), static_cast<long long>(rounds) * picturesPerWindow);
    BenchReport::figure("ProgramPath::resolve, one window's pictures", perWindow[perWindow.size() / 2], "none", 0, 0);
    return found == qsizetype(rounds) * picturesPerWindow ? 0 : 1;
}
