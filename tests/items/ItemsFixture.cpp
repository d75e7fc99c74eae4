// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemsFixture.h"
#include "WindowTestScope.h"

#include "common/globals.h"
#include "platform/data/DataWindowControl.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/Shell.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowRegistry.h"
#include "startup/carrega_colors.h"
#include "startup/carrega_literals.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

ItemsFixture::ItemsFixture(int altContrast)
    : m_folder(std::make_unique<ProgramFolderFixture>(5))
{
    if (!m_folder->isValid()) {
        m_error = m_folder->errorString();
        return;
    }
    QString error;
    if (!m_folder->copyShipped(QStringLiteral("docs/eng"), &error)) {
        m_error = error;
        return;
    }
    const QString out = m_folder->database().query(
        QStringLiteral("SELECT l_cat FROM t_literals ORDER BY id_literal;"), m_folder->dsn());
    m_literals = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    gi_altcontrast = altContrast;
    carrega_literals();
    carrega_colors();
    if (gs_literal[100].isEmpty())
        m_error = QStringLiteral("the literals did not load");

    testsupport::beginWindowTest();
}

ItemsFixture::~ItemsFixture()
{
    testsupport::endWindowTest();
    m_folder.reset();
}

QString ItemsFixture::literal(int k) const
{
    return k >= 1 && k <= m_literals.size() ? m_literals.at(k - 1) : QString();
}

bool ItemsFixture::exec(const QString& sql)
{
    QSqlQuery query(sqlca.database());
    if (!query.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return sqlca.commit() == 0;
}

QString ItemsFixture::query(const QString& sql) const
{
    return m_folder->database().query(sql, m_folder->dsn()).trimmed();
}

QWidget* ItemsFixture::open(const QString& className)
{
    return WindowRegistry::open(className, WindowRegistry::find(QStringLiteral("w_menu")));
}

void ItemsFixture::clickRow(DataWindowControl& grid, long row)
{
    const QRect rect
        = row == 0 ? grid.objectRect(0, QStringLiteral("nom_t")) : grid.objectRect(row, QStringLiteral("nom"));
    QVERIFY2(!rect.isEmpty(), "the row is not on the grid");
    const QPoint pos = rect.center();
    QWidget* target = grid.childAt(pos);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, pos));
}
