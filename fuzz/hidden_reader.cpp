// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the hidden words file beside a made puzzle (NAME.hidden), decoded as the program
// decodes its text files. Every bonus word read is two or more letters and nothing else, the
// message is valid UTF-8 without a line end, and what is read, written out again, reads back the
// same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Letters.h"
#include "files/HiddenExtrasText.h"
#include "files/TextEncoding.h"
#include "files/stringutils.h"

using namespace glimmerset;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const HiddenExtras extras =
      ParseHiddenExtras(DecodeFileText(std::string_view(reinterpret_cast<const char*>(data), size)));
  for (const std::string& word : extras.Bonus)
    if (CharacterCount(word) < 2 || LettersOnly(word) != word) std::abort();
  if (extras.Message.find_first_of("\r\n") != std::string::npos || !IsValidUtf8(extras.Message)) std::abort();
  if (ParseHiddenExtras(HiddenExtrasText(extras)) != extras) std::abort();
  return 0;
}
