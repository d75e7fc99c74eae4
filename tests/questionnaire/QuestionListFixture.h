// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/globals.h"
#include "platform/windows/WindowRegistry.h"

#include "ProgramFolderFixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlQuery>
#include <QStringList>
#include <QWidget>

#include <memory>

/**
 * The question list opened as the user reaches it: w_menu on a temporary program folder (which
 * loads the literals and the palette), then w_preguntes with w_menu as parent.
 *
 * Besides the fixture's nine questions, interleaved by vector, the database holds one of vector
 * 4, one with neither vector nor answer and a last one of vector 1; question 2 is answered 2 and
 * the last one 3. The transaction returns unordered reads backwards, so anything that relies on
 * the database's own order shows up.
 */
class QuestionListFixture {
public:
    static QString extraQuestions()
    {
        return QStringLiteral("UPDATE t_preguntes SET valor = 2 WHERE id_pregunta = 2;\n"
                              "INSERT INTO t_preguntes (id_pregunta, vector, preg_cat, des_cat, notes, valor) VALUES "
                              "(10, 4, 'Q10 A question of a fourth vector', '', '', 1), "
                              "(11, NULL, 'Q11 A question with no vector and no answer', '', '', NULL), "
                              "(12, 1, 'Q12 The last question, fully met', '', '', 3);\n");
    }

    /** Sets up the folder and the database, on which `sql` runs first (by default the extra questions). */
    explicit QuestionListFixture(
        int language = 1, const QString& sql = extraQuestions(), const QString& contentFile = {})
        : m_folder(std::make_unique<ProgramFolderFixture>(language, ProgramFolderFixture::Connect::Sqlca, contentFile))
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
            || !m_folder->copyShipped(QStringLiteral("IMATGES"), &error)) {
            m_error = error;
            return;
        }
        if (!m_folder->database().reverseUnorderedReads(sqlca, m_folder->dsn(), &error))
            m_error = QStringLiteral("cannot reverse unordered reads: ") + error;
    }

    ~QuestionListFixture()
    {
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QuestionListFixture(const QuestionListFixture&) = delete;
    QuestionListFixture& operator=(const QuestionListFixture&) = delete;

    /** Opens w_menu and then the list; false (with errorString()) when either does not open. */
    bool open()
    {
        if (!m_error.isEmpty())
            return false;
        m_literals = queryLines(QStringLiteral("SELECT l_cat FROM t_literals ORDER BY id_literal;"));
        menu = WindowRegistry::open(QStringLiteral("w_menu"));
        if (!menu) {
            m_error = QStringLiteral("w_menu did not open");
            return false;
        }
        list = WindowRegistry::open(QStringLiteral("w_preguntes"), menu);
        if (!list) {
            m_error = QStringLiteral("w_preguntes did not open");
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

    /** The control `name` of the list window, or nullptr. */
    template <typename T> T* control(const char* name) const
    {
        return list ? list->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    QPointer<QWidget> menu;
    QPointer<QWidget> list;

private:
    std::unique_ptr<ProgramFolderFixture> m_folder;
    QStringList m_literals;
    QString m_error;
};
