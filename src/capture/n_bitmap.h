// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QImage;
class QWidget;

/**
 * The capture object: a control, a window or the whole screen as the bytes of a BMP file, and on
 * request as an image on the clipboard. It keeps no state; holders keep one by value.
 *
 * A control capture renders the control itself, so whatever covers it does not matter; window
 * and screen captures read what the screen shows. When the program does not own the clipboard
 * after setting the image, a message box titled "OpenClipboard Failed" says so; the bytes
 * returned are the same either way.
 */
class n_bitmap {
public:
    /** The result of of_writeblob when the file could not be written. */
    static constexpr quint32 writeFailed = 4294966297u;

    /**
     * of_capture: the rectangle x, y, width × height (pixels) of what the screen shows in
     * `window`'s client area, or of the whole screen when `window` is null, as BMP bytes; with
     * `clipboard` also on the clipboard. Empty when nothing could be read.
     */
    QByteArray of_capture(QWidget* window, int x, int y, int width, int height, bool clipboard) const;

    /** of_controlcapture: `control` rendered by itself, as BMP bytes (and on the clipboard). */
    QByteArray of_controlcapture(QWidget* control, bool clipboard) const;

    /** of_windowcapture: the screen area of `window`'s frame, as BMP bytes (and on the clipboard). */
    QByteArray of_windowcapture(QWidget* window, bool clipboard) const;

    /** of_screencapture: the whole primary screen, as BMP bytes (and on the clipboard). */
    QByteArray of_screencapture(bool clipboard) const;

    /**
     * of_gettemppath: the user's temporary folder, ending in "/": TMPDIR when it names an
     * existing folder by an absolute path, else the system's (/tmp); never the root folder.
     */
    QString of_gettemppath() const;

    /**
     * of_writeblob: replaces the file `filename` with `blob`; 0, or writeFailed when it could not
     * be written in full (the old file then stays as it was).
     */
    quint32 of_writeblob(const QString& filename, const QByteArray& blob) const;

    /**
     * of_getlasterror: the text of the last failure, which the message of a failed clipboard open
     * shows (titled "OpenClipboard Failed").
     */
    QString of_getlasterror() const;

private:
    QByteArray finish(const QImage& image, bool clipboard, QWidget* window) const;
};
