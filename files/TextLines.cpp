// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLines.h"

#include <algorithm>

#include "TextEncoding.h"

namespace glimmerset {

std::vector<std::string> SplitTextLines(std::string_view text) {
  if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  std::vector<std::string> lines;
  // Room for every line at once: a list of a million lines grown by doubling would hold it twice.
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::vector<std::string> DecodeTextLines(std::string_view bytes) {
  // A NUL ends the text before it is decoded, as it ends the lines; in UTF-16 text, where every
  // other byte of a Latin letter is zero, a NUL character does, which SplitTextLines finds.
  if (Utf16Encoding(bytes)) return SplitTextLines(DecodeFileText(bytes));
  if (auto nul = bytes.find('\0'); nul != std::string_view::npos) bytes = bytes.substr(0, nul);
  return SplitTextLines(DecodeFileText(bytes));
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace glimmerset
