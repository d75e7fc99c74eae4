// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

/**
 * The Windows-1252 code page, which the RTF documents use for their 8-bit characters. Bytes
 * 0x80-0x9F that the code page leaves undefined map to the C1 control of the same number, as
 * Windows itself does, so every byte has a character.
 */
namespace Cp1252 {

/** The character of one byte. */
char16_t toUnicode(unsigned char byte);

/** The byte of a character, or -1 when the code page has no byte for it. */
int fromUnicode(char16_t character);

} // namespace Cp1252
