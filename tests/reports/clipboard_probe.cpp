// SPDX-License-Identifier: GPL-3.0-or-later
// Another program on the same X server that takes the clipboard: it puts the picture
// ForeignPicture::picture() describes there, says "owner" once the clipboard is its own, and
// serves the picture until its standard input closes, it loses the clipboard, or a minute passed.
#include "ForeignPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(ForeignPicture::picture());
    if (!clipboard->ownsClipboard())
        return 1;
    std::printf("owner\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [&] {
        if (!clipboard->ownsClipboard())
            app.quit();
    });
    QTimer::singleShot(60'000, &app, &QGuiApplication::quit);
    return app.exec();
}
