// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QProcess;

/**
 * A picture that is not the program's own on the clipboard right after the program's next
 * capture put its own there, as when the capture's clipboard step fails: another program on
 * the X server takes the clipboard (the program then no longer owns it), or the program's own
 * clipboard gets another picture (a seam in the capture's clipboard step).
 */
class ForeignPicture {
public:
    enum class Way { AnotherProgram, Replaced };

    /** Waits for the next change of the clipboard, which the capture makes. */
    explicit ForeignPicture(Way way);
    /** Ends the other program, if one was started. */
    ~ForeignPicture();
    ForeignPicture(const ForeignPicture&) = delete;
    ForeignPicture& operator=(const ForeignPicture&) = delete;

    /** True once the foreign picture stands on the clipboard in place of the capture's. */
    bool happened() const { return m_happened; }
    /** Why it did not happen, when it did not. */
    QString errorString() const { return m_error; }

    /** The column "way" (a Way, as int) with a row for each way. */
    static void addRows();
    /**
     * Runs `action` (a report's button) with the foreign picture put on the clipboard, by `way`,
     * right after its first capture, and the capture's word that it lost the clipboard answered.
     * False with `error` set when the picture did not get there.
     */
    static bool during(Way way, const std::function<void()>& action, QString* error);

    /** The foreign picture: 40 × 30 pixels of magenta, like no chart. */
    static QImage picture()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 255));
        return image;
    }

private:
    void replace();

    Way m_way;
    bool m_happened = false;
    QString m_error;
    QMetaObject::Connection m_connection;
    std::unique_ptr<QProcess> m_other;
};
