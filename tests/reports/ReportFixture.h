// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/globals.h"
#include "platform/windows/WindowRegistry.h"

#include "ProgramFolderFixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

/**
 * The report screens as the user reaches them: w_menu on a temporary program folder (which loads
 * the literals and the palette), then the report window with w_menu as parent. `sql` runs on the
 * database first.
 */
class ReportFixture {
public:
    explicit ReportFixture(const QString& sql = {})
        : m_folder(std::make_unique<ProgramFolderFixture>(1, ProgramFolderFixture::Connect::Sqlca))
    {
        if (!m_folder->isValid()) {
            m_error = m_folder->errorString();
            return;
        }
        QString error;
        if (!sql.isEmpty() && !m_folder->database().execute(sql, &error, m_folder->dsn())) {
            m_error = error;
            return;
        }
        if (!m_folder->copyShipped(QStringLiteral("ICONES"), &error)
            || !m_folder->copyShipped(QStringLiteral("IMATGES"), &error))
            m_error = error;
    }

    ~ReportFixture()
    {
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /**
     * Registers stand-ins for the windows the report windows open and that this test program does
     * not build, so opening them shows a window of that class.
     */
    static bool registerLinkedStandIns()
    {
        for (const QString& name : {QStringLiteral("w_intro_avaluacio"), QStringLiteral("w_items"),
                 QStringLiteral("w_preguntes"), QStringLiteral("w_vector"), QStringLiteral("w_introduccio")}) {
            if (!WindowRegistry::isRegistered(name) && !WindowRegistry::registerStandIn(name, name))
                return false;
        }
        return true;
    }

    ReportFixture(const ReportFixture&) = delete;
    ReportFixture& operator=(const ReportFixture&) = delete;

    /** Opens w_menu and then `window` (w_informe by default) with w_menu as parent. */
    bool open(const QString& window = QStringLiteral("w_informe"))
    {
        if (!m_error.isEmpty())
            return false;
        m_literals = queryLines(QStringLiteral("SELECT l_cat FROM t_literals ORDER BY id_literal;"));
        menu = WindowRegistry::open(QStringLiteral("w_menu"));
        if (!menu) {
            m_error = QStringLiteral("w_menu did not open");
            return false;
        }
        if (!WindowRegistry::open(window, menu)) {
            m_error = window + QStringLiteral(" did not open");
            return false;
        }
        return true;
    }

    QString errorString() const { return m_error; }
    ProgramFolderFixture& folder() { return *m_folder; }

    /** Literal k of the database, read straight from it. */
    QString literal(int k) const { return k >= 1 && k <= m_literals.size() ? m_literals.at(k - 1) : QString(); }

    /** The lines a query prints through the sqlite3 command line, one per row. */
    QStringList queryLines(const QString& sql) const
    {
        return m_folder->database().query(sql, m_folder->dsn()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    /** The open window of `className`, or nullptr. */
    static QWidget* window(const QString& className) { return WindowRegistry::find(className); }

    /** The control `name` of the open window `className`, or nullptr. */
    template <typename T> static T* control(const QString& className, const char* name)
    {
        QWidget* w = window(className);
        return w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    QPointer<QWidget> menu;

private:
    std::unique_ptr<ProgramFolderFixture> m_folder;
    QStringList m_literals;
    QString m_error;
};
