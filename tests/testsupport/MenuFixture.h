// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/globals.h"
#include "platform/windows/WindowRegistry.h"

#include "ProgramFolderFixture.h"
#include "WindowTestScope.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

/**
 * The program on the test content with its menu open, as the window tests of the indicator detail
 * and the summary start: value rows and other changes go in through a second connection.
 */
class MenuFixture {
public:
    /**
     * Opens the test content and the menu of an edition (1 Catalan … 5 English) in the given
     * contrast, the data sources waiting `busyTimeoutMs` for a lock; warns and returns false on
     * failure.
     */
    bool open(int altContrast = 0, int busyTimeoutMs = TempDatabase::busyTimeoutMs, int language = 1)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(
            language, ProgramFolderFixture::Connect::Sqlca, QString(), busyTimeoutMs);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return false;
        }
        gi_altcontrast = altContrast;
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        testsupport::beginWindowTest();
        return m_menu != nullptr;
    }

    /** Closes every window and removes the program folder. */
    void close()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
    }

    ProgramFolderFixture& folder() { return *m_fixture; }
    QWidget* menu() const { return m_menu; }

    /** Runs SQL through a second connection; ends the program's open read transaction first. */
    bool execute(const QString& sql)
    {
        static_cast<void>(sqlca.rollback());
        QString error;
        const bool ok = m_fixture->database().execute(sql, &error, m_fixture->dsn());
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }

    /** Inserts value rows "indicator|date|camp_1|...|camp_5" with keys from `firstKey`; empty fields are null. */
    bool insertValues(const QStringList& rows, int firstKey = 1)
    {
        QStringList statements;
        int id = firstKey;
        for (const QString& row : rows) {
            QStringList fields = row.split(QLatin1Char('|'));
            while (fields.size() < 7)
                fields << QString();
            QStringList values{QString::number(id++), fields[0], QLatin1Char('\'') + fields[1] + QLatin1Char('\'')};
            for (int k = 2; k < 7; ++k)
                values << (fields[k].isEmpty() ? QStringLiteral("NULL") : fields[k]);
            statements << QStringLiteral("INSERT INTO t_valors_indicadors (id_valors, id_indicador, data, camp_1, "
                                         "camp_2, camp_3, camp_4, camp_5) VALUES (%1);")
                              .arg(values.join(QLatin1Char(',')));
        }
        return statements.isEmpty() || execute(statements.join(QLatin1Char('\n')));
    }

    /** The window's control of that name and type; warns when there is none. */
    template <typename T> static T* control(QWidget* window, const QString& name)
    {
        T* found = window ? window->findChild<T*>(name) : nullptr;
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

private:
    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;
};
