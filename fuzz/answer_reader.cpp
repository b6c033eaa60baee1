// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the answer file reader's decoding and cutting of lines into answers. Every answer
// must be valid UTF-8 of two or more letters, all capitals, nothing but letters; writing the
// answers out one a line must read back unchanged. The letter check of every line must hold too,
// and the maker's reading of the same lines (one answer a line) keeps the same promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/AnswerText.h"
#include "files/MakerWordList.h"
#include "core/Letters.h"
#include "files/TextLines.h"
#include "files/UnicodeLetters.h"
#include "files/stringutils.h"

using namespace glimmerset;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto lines = DecodeTextLines(text);
  for (const auto& line : lines) {
    if (!IsValidUtf8(line)) std::abort();
    (void)FindLetterProblem(line);
  }
  const auto words = AnswerWords(lines);
  for (const auto& word : words) {
    if (!IsValidUtf8(word) || CharacterCount(word) < 2) std::abort();
    if (UnicodeUpperLetters(word) != word || LettersOnly(word) != word) std::abort();
  }
  if (AnswerWords(SplitTextLines(JoinTextLines(words))) != words) std::abort();
  const auto answers = MakerAnswers(lines);
  for (const auto& answer : answers) {
    if (!IsValidUtf8(answer) || CharacterCount(answer) < 2) std::abort();
    if (UnicodeUpperLetters(answer) != answer || LettersOnly(answer) != answer) std::abort();
  }
  if (MakerAnswers(SplitTextLines(JoinTextLines(answers))) != answers) std::abort();
  (void)MakerCleanedLines(lines);
  return 0;
}
