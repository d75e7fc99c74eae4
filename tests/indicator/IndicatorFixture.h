// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/globals.h"
#include "platform/DataStore.h"
#include "platform/DataStoreModel.h"
#include "platform/DataWindowControl.h"
#include "platform/Graph.h"
#include "platform/WindowRegistry.h"

#include "ProgramFolderFixture.h"
#include "WindowTestScope.h"

#include <QPointer>
#include <QStringList>

#include <memory>

/**
 * The indicator detail on the test content: the menu is open, value rows are added through a
 * second connection, and the detail is opened for an indicator as the summary's buttons do.
 *
 * Test content indicators: K1 format 2 (1 column), K2 format 1, K3 format 6 (3 columns), K4 format
 * 3 (2), K5 format 5 (4), K6 format 4 (5), K7 format 1, K8 format 2 (3), K9 format 6 (2), K10
 * format 3 (4). Commitment 102 (vector 1, position 1) lists K2, K1, K3.
 */
class IndicatorFixture {
public:
    bool open(int altContrast = 0)
    {
        m_fixture = std::make_unique<ProgramFolderFixture>(1);
        if (!m_fixture->isValid()) {
            qWarning("%s", qPrintable(m_fixture->errorString()));
            return false;
        }
        gi_altcontrast = altContrast;
        m_menu = WindowRegistry::open(QStringLiteral("w_menu"));
        testsupport::beginWindowTest();
        return m_menu != nullptr;
    }

    void close()
    {
        testsupport::endWindowTest();
        m_fixture.reset();
    }

    ProgramFolderFixture& folder() { return *m_fixture; }
    QWidget* menu() const { return m_menu; }

    /** Runs SQL through a second connection. */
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

    QWidget* openDetail(int key, int vector = 1)
    {
        gi_vector = vector;
        gi_kindicador = key;
        return WindowRegistry::open(QStringLiteral("w_detall_indicador"), m_menu);
    }

    template <typename T> static T* control(QWidget* window, const QString& name)
    {
        T* found = window ? window->findChild<T*>(name) : nullptr;
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    /** A chart's content: "type|title|values label|category label", then "series: category=value ..." each. */
    static QStringList chartContent(const Graph& graph)
    {
        const GraphDescription& d = graph.description();
        QStringList lines{QStringLiteral("%1|%2|%3|%4").arg(d.graphType).arg(d.title, d.valuesLabel, d.categoryLabel)};
        for (int s : d.seriesOrder()) {
            QStringList points;
            const GraphSeries& series = d.series.at(s);
            for (int c : d.categoryOrder()) {
                const GraphPoint& point = series.points.at(c);
                if (point.exists)
                    points << d.categories.at(c).text + QLatin1Char('=')
                            + (point.value ? QString::number(*point.value) : QStringLiteral("null"));
            }
            lines << series.name + QStringLiteral(": ") + points.join(QLatin1Char(' '));
        }
        return lines;
    }

    /**
     * The value grid as shown: the headers of the shown columns joined by '|', then each row's shown
     * cells as the grid writes them. Empty for a grid without an object.
     */
    static QStringList gridContent(DataWindowControl& grid)
    {
        if (grid.dataObject().isEmpty())
            return {};
        QStringList shown;
        for (const GridColumnObject& column : grid.presentation().columns()) {
            if (grid.isObjectVisible(column.name))
                shown << column.name;
        }
        QStringList headers;
        for (const QString& name : shown)
            headers << grid.objectText(name + QStringLiteral("_t"));
        QStringList lines{headers.join(QLatin1Char('|'))};
        const DataStore& store = grid.store();
        for (long row = 1; row <= store.rowCount(); ++row) {
            QStringList cells;
            for (const QString& name : shown) {
                const int col = store.definition().columnIndex(name);
                cells << DataStoreModel::displayText(store.getItem(row, col), store.definition().column(col)->type);
            }
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }

private:
    std::unique_ptr<ProgramFolderFixture> m_fixture;
    QPointer<QWidget> m_menu;
};
