// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartColours.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSet>

namespace partcolours {

namespace {

/** The normal set of the palette, entry by entry, as the start-up design lists it. */
QColor entry(int k)
{
    switch (k) {
    case 1:
        return QColor(0, 131, 215);
    case 2:
    case 9:
    case 12:
    case 13:
    case 50:
        return QColor(255, 255, 255);
    case 4:
        return QColor(254, 134, 12);
    case 6:
        return QColor(128, 193, 235);
    case 8:
        return QColor(189, 188, 72);
    case 11:
        return QColor(42, 187, 237);
    case 14:
        return QColor(149, 221, 246);
    case 15:
        return QColor(222, 221, 163);
    case 16:
        return QColor(255, 194, 134);
    case 30:
        return QColor(191, 235, 250);
    case 31:
    case 34:
        return QColor(178, 218, 243);
    case 32:
        return QColor(229, 231, 175);
    case 33:
        return QColor(255, 207, 152);
    case 48:
    case 49:
        return QColor(0, 0, 0);
    default:
        return {};
    }
}

/** The desktop's button face, which a design names by its system colour code. */
QColor buttonFace()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

void add(QList<Expected>& rows, const QString& window, const QStringList& controls, const QColor& colour)
{
    for (const QString& control : controls)
        rows.append({window, control, colour});
}

/**
 * The rows. The render test opens the vector windows with vector 1, so their rows give vector 1's
 * theme. A grid object is named "dw_x/object" (header band) or "dw_x/object:rows" (the object in
 * every row in view).
 *
 * To add a window: one block of add() calls under its class name.
 */
QList<Expected> build()
{
    QList<Expected> rows;

    // Main window: the heading and subheading on white.
    add(rows, QStringLiteral("w_menu"), {QStringLiteral("st_titulo"), QStringLiteral("st_subtitulo")}, entry(50));

    // The five information pages, from their frame: page 34, caption band 1, document 34.
    for (const char* page : {"w_introduccio", "w_quees", "w_termes", "w_metodologia", "w_mesura"}) {
        add(rows, QLatin1String(page), {QString(), QStringLiteral("st_1"), QStringLiteral("rte_m1")}, entry(34));
        add(rows, QLatin1String(page), {QStringLiteral("st_cap")}, entry(1));
    }

    // Evaluation introduction: page, heading and document 34.
    add(rows, QStringLiteral("w_intro_avaluacio"), {QString(), QStringLiteral("st_1"), QStringLiteral("rte_m1")},
        entry(34));

    // Question list: page 31; the list's header texts 1 and its rows 6.
    add(rows, QStringLiteral("w_preguntes"), {QString()}, entry(31));
    add(rows, QStringLiteral("w_preguntes"),
        {QStringLiteral("dw_1/vector_t"), QStringLiteral("dw_1/pregunta_t"), QStringLiteral("dw_1/valor_t")}, entry(1));
    add(rows, QStringLiteral("w_preguntes"), {QStringLiteral("dw_1/pregunta:rows"), QStringLiteral("dw_1/valor:rows")},
        entry(6));

    // Question detail, vector 1: caption and answer heading 11, page 30, answer area 14; the notes
    // box keeps its design's window-background colour, an edit's white.
    add(rows, QStringLiteral("w_detall_preguntes"), {QStringLiteral("st_cap"), QStringLiteral("st_valor")}, entry(11));
    add(rows, QStringLiteral("w_detall_preguntes"),
        {QString(), QStringLiteral("st_1"), QStringLiteral("st_2"), QStringLiteral("st_3")}, entry(30));
    add(rows, QStringLiteral("w_detall_preguntes"),
        {QStringLiteral("gb_1"), QStringLiteral("rb_1"), QStringLiteral("rb_2"), QStringLiteral("rb_3"),
            QStringLiteral("rb_4"), QStringLiteral("st_4"), QStringLiteral("st_5"), QStringLiteral("st_6"),
            QStringLiteral("st_7")},
        entry(14));
    add(rows, QStringLiteral("w_detall_preguntes"), {QStringLiteral("mle_2")}, QColor(255, 255, 255));

    // Item list: page and heading 34.
    add(rows, QStringLiteral("w_items"), {QString(), QStringLiteral("st_items1")}, entry(34));

    // Item detail: page and its four labels 34.
    add(rows, QStringLiteral("w_items_2"),
        {QString(), QStringLiteral("st_items1"), QStringLiteral("st_items2"), QStringLiteral("st_adjunt"),
            QStringLiteral("st_notes")},
        entry(34));

    // Company record: page and the ten labels 31.
    QStringList companyLabels{QString()};
    for (int k = 1; k <= 10; ++k)
        companyLabels.append(QStringLiteral("st_dempresa%1").arg(k));
    add(rows, QStringLiteral("w_dades_empresa"), companyLabels, entry(31));

    // Commitment list, vector 1: caption and header texts 11, page 30, rows 14.
    add(rows, QStringLiteral("w_vector"),
        {QStringLiteral("st_cap"), QStringLiteral("dw_1/pregunta_t"), QStringLiteral("dw_1/valor_t"),
            QStringLiteral("dw_1/aplicar_t")},
        entry(11));
    add(rows, QStringLiteral("w_vector"), {QString()}, entry(30));
    add(rows, QStringLiteral("w_vector"),
        {QStringLiteral("dw_1/compromis:rows"), QStringLiteral("dw_1/valor:rows"), QStringLiteral("dw_1/aplicar:rows")},
        entry(14));

    // Commitment detail, vector 1: caption and answer heading 11, page 30, answer area 14.
    add(rows, QStringLiteral("w_detall_compromis"), {QStringLiteral("st_cap"), QStringLiteral("st_valor")}, entry(11));
    add(rows, QStringLiteral("w_detall_compromis"),
        {QString(), QStringLiteral("cbx_1"), QStringLiteral("st_1"), QStringLiteral("st_2"), QStringLiteral("st_3"),
            QStringLiteral("st_8"), QStringLiteral("st_9"), QStringLiteral("st_10")},
        entry(30));
    add(rows, QStringLiteral("w_detall_compromis"),
        {QStringLiteral("gb_1"), QStringLiteral("rb_1"), QStringLiteral("rb_2"), QStringLiteral("rb_3"),
            QStringLiteral("rb_4"), QStringLiteral("st_4"), QStringLiteral("st_5"), QStringLiteral("st_6"),
            QStringLiteral("st_7")},
        entry(14));

    // Commitment summary, vector 1: caption 11, page and the two labels 30.
    add(rows, QStringLiteral("w_resum_ind"), {QStringLiteral("st_cap")}, entry(11));
    add(rows, QStringLiteral("w_resum_ind"), {QString(), QStringLiteral("st_1"), QStringLiteral("st_2")}, entry(30));

    // Report windows: page and text boxes 31.
    add(rows, QStringLiteral("w_informe"), {QString(), QStringLiteral("sle_informe2"), QStringLiteral("mle_informe1")},
        entry(31));
    add(rows, QStringLiteral("w_informe3"), {QString()}, entry(31));

    // Language window of the settings: window, box and the five names on 1.
    add(rows, QStringLiteral("w_idioma1"),
        {QString(), QStringLiteral("gb_1"), QStringLiteral("rb_1"), QStringLiteral("rb_2"), QStringLiteral("rb_3"),
            QStringLiteral("rb_4"), QStringLiteral("rb_5")},
        entry(1));

    // First-start language window: the desktop's button face behind everything.
    add(rows, QStringLiteral("w_idioma"),
        {QString(), QStringLiteral("gb_1"), QStringLiteral("rb_1"), QStringLiteral("rb_2"), QStringLiteral("rb_3"),
            QStringLiteral("rb_4"), QStringLiteral("rb_5")},
        buttonFace());

    // High-contrast window: window and option on 1.
    add(rows, QStringLiteral("w_accessibilitat_1"), {QString(), QStringLiteral("rb_1")}, entry(1));

    // Accessibility criteria: window, heading and text on 50.
    add(rows, QStringLiteral("w_accessibilitat_2"), {QString(), QStringLiteral("st_1"), QStringLiteral("mle_1")},
        entry(50));

    // About and brand windows: white, with white group headings.
    for (const char* window : {"w_about", "w_zelorin"}) {
        add(rows, QLatin1String(window),
            {QString(), QStringLiteral("st_ab_1"), QStringLiteral("st_ab_2"), QStringLiteral("st_ab_3")}, entry(50));
    }

    // Chart test window: the desktop's button face.
    add(rows, QStringLiteral("w_probes5"), {QString()}, buttonFace());

    // Indicator detail, vector 1: caption 11; page, the not-applicable flag and the five labels 30
    // (the other two flags show only for some indicators; the one the test opens has neither).
    add(rows, QStringLiteral("w_detall_indicador"), {QStringLiteral("st_cap")}, entry(11));
    add(rows, QStringLiteral("w_detall_indicador"),
        {QString(), QStringLiteral("cbx_3"), QStringLiteral("st_1"), QStringLiteral("st_2"), QStringLiteral("st_3"),
            QStringLiteral("st_4"), QStringLiteral("st_5")},
        entry(30));

    // Notes dialog, vector 1: the dialog in the vector's header colour.
    add(rows, QStringLiteral("w_indicador_notes"), {QString()}, entry(11));

    // Value dialog, vector 1: the dialog and its labels in the vector's header colour.
    add(rows, QStringLiteral("w_valors_ind"), {QString()}, entry(11));

    // Windows added to the program: their rows go here.

    return rows;
}

} // namespace

const QList<Expected>& table()
{
    static const QList<Expected> rows = build();
    return rows;
}

QList<QString> windowsWithRows()
{
    QSet<QString> names;
    for (const Expected& row : table())
        names.insert(row.window);
    QList<QString> list(names.begin(), names.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace partcolours
