// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the hidden words file beside a made puzzle (NAME.hidden). Every bonus word read is
// two or more capitals A to Z, the message holds no line end, and what is read, written out
// again, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/HiddenExtrasText.h"

using namespace glimmerset;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const HiddenExtras extras = ParseHiddenExtras(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& word : extras.Bonus) {
    if (word.size() < 2) std::abort();
    for (char c : word)
      if (c < 'A' || c > 'Z') std::abort();
  }
  if (extras.Message.find_first_of("\r\n") != std::string::npos) std::abort();
  if (ParseHiddenExtras(HiddenExtrasText(extras)) != extras) std::abort();
  return 0;
}
