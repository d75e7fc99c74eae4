// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/data/Transaction.h"

#include <QString>
#include <QVariant>

#include <array>

/**
 * A fixed array indexed from 1 to N, as the runtime's arrays are. An index outside 1..N reads a
 * default value and a write to it is dropped, so a stray index never touches memory it doesn't own.
 */
template <typename T, int N> class ArrayFrom1 {
public:
    static constexpr int size() { return N; }

    T& operator[](int k)
    {
        if (k < 1 || k > N) {
            m_outside = T{};
            return m_outside;
        }
        return m_items[static_cast<std::size_t>(k - 1)];
    }
    const T& operator[](int k) const
    {
        static const T none{};
        return (k < 1 || k > N) ? none : m_items[static_cast<std::size_t>(k - 1)];
    }
    void clear()
    {
        m_items.fill(T{});
        m_outside = T{};
    }

private:
    std::array<T, static_cast<std::size_t>(N)> m_items{};
    T m_outside{};
};

// The application's globals. Integers are 32-bit, never narrower: keys, row numbers and counters
// all fit. Every number starts at 0 and every text empty.

/** Language number 1 to 5 (cat, cas, eus, gal, eng); 0 while none is chosen. */
extern int gi_idioma;
/**
 * Number of literal texts read: the screens use 1 to 100, and the rows after them hold the texts
 * of our own messages.
 */
inline constexpr int kLiteralCount = 150;
/** Texts of the current language, 1 to kLiteralCount, in the order the literal table returns them. */
extern ArrayFrom1<QString, kLiteralCount> gs_literal;
/** Current vector, 1 to 3. */
extern int gi_vector;
/** Row of the current item in the item list. */
extern qint32 gi_row_items;
/** Row of the current question, or of the current commitment. */
extern qint32 gi_row_preguntes;
/** Row of the value being edited; 0 for a new value. */
extern qint32 gi_row_valors;
/** Key of the current indicator. */
extern int gi_kindicador;
/** Colour palette, 1 to 50, each colour as R + 256 * G + 65536 * B. */
extern ArrayFrom1<qint32, 50> gl_color;
/** File name of the current item's document. */
extern QString gs_docname;
/** Notes text being edited. */
extern QString gs_notes;
/**
 * The notes as the indicator detail read them, or as a save since stored them (null for NULL):
 * what the notes dialog and the detail's back button expect to find stored.
 */
extern QVariant gv_notes_read;
/** True when `notes` are the notes of gv_notes_read: the same text, or empty for NULL. */
bool notesAsRead(const QString& notes);
/** High contrast: 1 on, 0 off. */
extern int gi_altcontrast;
/** Not-applicable flag of the indicator being shown. */
extern int si_noaplica;
/** Language folder word (cat, cas, eus, gal, eng) under HELP and docs. */
extern QString gs_ruta;
/** The program folder, ending in a separator; empty means the working directory. */
extern QString gs_dir;

/** The one database transaction, shared by every data store. */
extern Transaction sqlca;

/** Gives every global its start value and disconnects sqlca, resetting its properties; for tests. */
void resetGlobals();
