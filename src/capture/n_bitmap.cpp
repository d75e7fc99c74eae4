// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/n_bitmap.h"

#include "capture/BmpEncoder.h"
#include "platform/desktop/SaveFile.h"
#include "platform/windows/MessageBox.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>

QByteArray n_bitmap::finish(const QImage& image, bool clipboard, QWidget* window) const
{
    if (image.isNull())
        return {};
    if (clipboard) {
        // Setting the image takes the clipboard over; when the program does not own it afterwards
        // the clipboard could not be opened, and the capture says so and goes on.
        QClipboard* board = QGuiApplication::clipboard();
        board->setImage(image);
        if (!board->ownsClipboard())
            (void)MessageBox::show(window, QStringLiteral("OpenClipboard Failed"), of_getlasterror());
    }
    return BmpEncoder::encode(image);
}

QByteArray n_bitmap::of_capture(QWidget* window, int x, int y, int width, int height, bool clipboard) const
{
    if (width <= 0 || height <= 0)
        return {};
    QScreen* screen = window ? window->screen() : QGuiApplication::screenAt(QPoint(x, y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    QPoint origin(x, y);
    if (window)
        origin = window->mapToGlobal(origin);
    // grabWindow(0, …) takes coordinates on the screen's own desktop, which starts at its origin.
    origin -= screen->geometry().topLeft();
    const QPixmap pixmap = screen->grabWindow(0, origin.x(), origin.y(), width, height);
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1.0);
    return finish(image, clipboard, window);
}

QByteArray n_bitmap::of_controlcapture(QWidget* control, bool clipboard) const
{
    if (!control)
        return {};
    QImage image = control->grab().toImage();
    image.setDevicePixelRatio(1.0);
    return finish(image, clipboard, control->window());
}

QByteArray n_bitmap::of_windowcapture(QWidget* window, bool clipboard) const
{
    if (!window)
        return {};
    QWidget* top = window->window();
    const QRect frame = top->frameGeometry();
    return of_capture(nullptr, frame.x(), frame.y(), frame.width(), frame.height(), clipboard);
}

QByteArray n_bitmap::of_screencapture(bool clipboard) const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->geometry();
    return of_capture(nullptr, area.x(), area.y(), area.width(), area.height(), clipboard);
}

QString n_bitmap::of_gettemppath() const
{
    // QDir::tempPath() gives an empty path for a TMPDIR that does not exist, which would leave
    // only the separator: the root folder. Only an absolute TMPDIR that is a folder counts.
    QString path = QDir::cleanPath(QFile::decodeName(qgetenv("TMPDIR")));
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || path == QLatin1String("/") || !QFileInfo(path).isDir())
        path = QDir::cleanPath(QStringLiteral(P_tmpdir));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

quint32 n_bitmap::of_writeblob(const QString& filename, const QByteArray& blob) const
{
    return SaveFile::writeAll(filename, blob) ? 0 : writeFailed;
}

QString n_bitmap::of_getlasterror() const
{
    // The clipboard gives no error code of its own; the text says what failed.
    return QStringLiteral("The clipboard could not be opened: another program holds it.");
}
