// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgramFolderFixture.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class DataWindowControl;

/**
 * The English edition of the fixture content in a temporary program folder, with the item
 * documents of docs/eng, the literals and the palette loaded and sqlca connected, ready for the
 * item windows. Shell and Help record instead of starting anything, and the message box and
 * file dialog answer from their queues. Everything is given back when the fixture goes.
 */
class ItemsFixture {
public:
    explicit ItemsFixture(int altContrast = 0);
    ~ItemsFixture();
    ItemsFixture(const ItemsFixture&) = delete;
    ItemsFixture& operator=(const ItemsFixture&) = delete;

    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    ProgramFolderFixture& folder() { return *m_folder; }

    /** The text of literal k as the database holds it. */
    QString literal(int k) const;

    /** Runs SQL on sqlca and commits it, so that the windows and a second connection see it. */
    [[nodiscard]] bool exec(const QString& sql);
    /** One value read through a second connection (only what is committed), as text. */
    QString query(const QString& sql) const;

    /** Opens a window class through the registry, as a section button does. */
    static QWidget* open(const QString& className);

    /** Presses the left button over `row` of a grid (0: its header band). */
    static void clickRow(DataWindowControl& grid, long row);

private:
    std::unique_ptr<ProgramFolderFixture> m_folder;
    QStringList m_literals;
    QString m_error;
};

/** The child control `name` of `window`, or nullptr. */
template <typename T> T* control(QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}
