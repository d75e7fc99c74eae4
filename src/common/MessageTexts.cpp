// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/MessageTexts.h"

#include "common/globals.h"

#include <array>

namespace {

struct Fallback {
    int literal;
    const char* text;
};

// The English edition's texts of the same rows.
constexpr std::array<Fallback, 47> fallbacks{{
    {52, "This document could not be read, so it is not saved over."},
    {86, "Not saved"},
    {87, "The changes could not be saved. The database said:"},
    {88, "This record has changed or is gone; nothing was saved."},
    {89, "The attached file does not exist."},
    {90, "The program could not restart. Please start it again."},
    {98, "The report could not be written or opened."},
    {99, "Attachment that could not be inserted:"},
    {100, "The path is too long for this field; it was not changed."},
    {101, "This document was not read whole, so it opens read-only."},
    {102, "The language chosen could not be stored:"},
    {105, "The date is not valid; type it as dd/mm/yyyy."},
    {106, "Choose a colour of the traffic light first."},
    {107, "No key is left for a new value; nothing was saved."},
    {108, "The data could not be read."},
    {109, "The connection was lost and could not be made again."},
    {110, "Connection lost"},
    {111, "The connection was lost while saving; it was saved."},
    {112, "The connection was lost while saving; nothing was saved."},
    {113, "Part of this document cannot be shown here and is kept."},
    {114, "Saving removes from the file what cannot be shown. Save?"},
    {116, "Save without it"},
    {117, "Keep the file as it is"},
    {118, "Content not shown"},
    {119, "No program is registered to open this file:"},
    {120, "The program for this file could not be started:"},
    {121, "The report was saved but could not be opened:"},
    {126, "Saved in part"},
    {127, "The document was saved."},
    {128, "The document was not saved."},
    {129, "The attachment was saved."},
    {130, "The attachment was not saved."},
    {131, "Writing the document file failed:"},
    {132, "The database said:"},
    {133, "This value is not a number, so nothing was saved:"},
    {134, "This number is too large or too small; nothing was saved:"},
    {135, "Type numbers like 1,280,000.5 or -2.5e3."},
    {136, "This indicator could not be read; nothing was saved."},
    {138, "Unsaved changes"},
    {139, "This window has changes that are not saved. Save them?"},
    {140, "Save"},
    {141, "Discard"},
    {142, "Stay"},
    {143, "Not read"},
    {144, "This record could not be read, so nothing is saved over it."},
    {145, "The record was not read, so nothing was saved over it."},
    {148, "Item document that could not be inserted:"},
}};

} // namespace

namespace MessageTexts {

QString fallback(int k)
{
    for (const Fallback& entry : fallbacks) {
        if (entry.literal == k)
            return QString::fromUtf8(entry.text);
    }
    return {};
}

void fillMissing()
{
    for (const Fallback& entry : fallbacks) {
        if (gs_literal[entry.literal].trimmed().isEmpty())
            gs_literal[entry.literal] = QString::fromUtf8(entry.text);
    }
}

} // namespace MessageTexts
