// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TextEncoding: how the bytes of a grid file, answer file, word list or scanned text become the
// program's UTF-8 text. Text that opens with a UTF-16 byte-order mark (what Windows' Notepad
// saves as "Unicode") is read as UTF-16 of that byte order. Valid UTF-8, with or without a byte-order mark, is read as UTF-8; any
// other text is read as Windows-1252, the code page of the files the Windows program stored, so
// every byte means a character and no file is refused for its encoding. The result is in
// precomposed form (NFC). Writers need no counterpart: the model's UTF-8 is written as it is, so a
// text of ASCII only comes out byte for byte as it always did, and any other as UTF-8 without a
// byte-order mark.

#include <QStringConverter>
#include <optional>
#include <string>
#include <string_view>

namespace glimmerset {

std::string DecodeFileText(std::string_view bytes);
// The UTF-16 byte order the bytes' byte-order mark gives; none when they open with none.
std::optional<QStringConverter::Encoding> Utf16Encoding(std::string_view bytes);

// Each byte as its Windows-1252 character, in UTF-8 (the five bytes that code page leaves
// unassigned as the control characters of the same number).
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace glimmerset
