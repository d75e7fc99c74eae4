// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

/**
 * The reads a window makes through sqlca while it opens. Made at the start of the opening, it
 * notes how many reads had failed; tell() at its end says once, when one of them failed, that the
 * data could not be read (literal 143 as the title, 108, the database's words under literal 132),
 * so that a window whose data could not be read never looks as if there were none.
 */
class OpeningReads {
public:
    OpeningReads();

    /** True when a read through sqlca failed since this object was made. */
    bool failed() const;
    /** When a read failed: tells the user over `window`, once. Returns failed(). */
    bool tell(QWidget* window);

    /**
     * The message of a failed read: `text` (a literal), the line that the connection was lost and
     * could not be made again when so (literal 109), then the database's words under literal 132.
     */
    static void show(QWidget* window, const QString& text, const QString& error);

private:
    int m_failedBefore;
    bool m_told = false;
};
