// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/globals.h"
#include "platform/charts/Graph.h"
#include "platform/data/DataStore.h"
#include "platform/data/DataStoreModel.h"
#include "platform/data/DataWindowControl.h"
#include "platform/windows/WindowRegistry.h"

#include "MenuFixture.h"

#include <QStringList>

/**
 * The indicator detail on the test content: the menu is open, value rows are added through a
 * second connection, and the detail is opened for an indicator as the summary's buttons do.
 *
 * Test content indicators: K1 format 2 (1 column), K2 format 1, K3 format 6 (3 columns), K4 format
 * 3 (2), K5 format 5 (4), K6 format 4 (5), K7 format 1, K8 format 2 (3), K9 format 6 (2), K10
 * format 3 (4). Commitment 102 (vector 1, position 1) lists K2, K1, K3.
 */
class IndicatorFixture : public MenuFixture {
public:
    QWidget* openDetail(int key, int vector = 1)
    {
        gi_vector = vector;
        gi_kindicador = key;
        return WindowRegistry::open(QStringLiteral("w_detall_indicador"), menu());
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
};
