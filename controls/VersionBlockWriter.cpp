// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing version-information nodes with their lengths and 32-bit padding.
#include "VersionBlockWriter.h"

#include <charconv>

namespace glimmerset {
namespace {

// Low byte first, as the little-endian layout needs; only the lower 16 bits of word are written.
void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
  out.push_back(static_cast<std::uint8_t>(word & 0xFF));
  out.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
}

// Low half first, so 0xFEEF04BD comes out as BD 04 EF FE.
void PutDword(std::vector<std::uint8_t>& out, std::uint32_t dword) {
  PutWord(out, dword & 0xFFFF);
  PutWord(out, dword >> 16);
}

// Padding is measured from the start of the buffer, and a child's own buffer is inserted only at a
// 4-aligned position in its parent, so the padding inside the child stays aligned in the parent
// too.
void Pad4(std::vector<std::uint8_t>& out) {
  while (out.size() % 4 != 0) out.push_back(0);
}

std::vector<std::uint8_t> Utf16Bytes(const std::u16string& text, bool terminated) {
  std::vector<std::uint8_t> bytes;
  for (char16_t unit : text) PutWord(bytes, unit);
  if (terminated) PutWord(bytes, 0);
  return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> WriteVersionNode(const VersionNode& node) {
  // The six header bytes are placeholders until the whole node, children included, has been
  // written and its total length is known.
  std::vector<std::uint8_t> out(6, 0);
  for (char16_t unit : node.Key) PutWord(out, unit);
  // Key with NUL, then padding: key "A" gives 6 + 2 + 2 = 10 bytes, padded to 12 before the value.
  PutWord(out, 0);
  Pad4(out);
  // Nothing pads the end of the value when there are no children, so the node's length then ends
  // at the value's last byte.
  out.insert(out.end(), node.Value.begin(), node.Value.end());
  for (const VersionNode& child : node.Children) {
    // Padding comes before each child, so every child begins on a 32-bit boundary.
    Pad4(out);
    const std::optional<std::vector<std::uint8_t>> bytes = WriteVersionNode(child);
    // A child that does not fit 16 bits makes every node above it fail as well.
    if (!bytes) return std::nullopt;
    out.insert(out.end(), bytes->begin(), bytes->end());
  }
  // A text value "1.0" with its NUL is 8 bytes and gives 4; a binary value of 52 bytes gives 52;
  // ValueLength overrides both.
  const std::size_t valueLength = node.ValueLength ? *node.ValueLength : node.Text ? node.Value.size() / 2 : node.Value.size();
  // Checked only after the children are in, since the node's length counts them; it also keeps
  // each of the shifts below within one byte.
  if (out.size() > 0xFFFF || valueLength > 0xFFFF) return std::nullopt;
  out[0] = static_cast<std::uint8_t>(out.size() & 0xFF);
  out[1] = static_cast<std::uint8_t>(out.size() >> 8);
  out[2] = static_cast<std::uint8_t>(valueLength & 0xFF);
  out[3] = static_cast<std::uint8_t>(valueLength >> 8);
  // Byte 5, the high half of the type, stays 0 from the placeholder.
  out[4] = node.Text ? 1 : 0;
  return out;
}

std::u16string Utf16(std::string_view utf8) {
  std::u16string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // A lead byte from 0xC0 starts a two-byte, from 0xE0 a three-byte and from 0xF0 a four-byte
    // sequence; anything lower is one byte. Example: "é" is C3 A9, extra 1, code 0xC3 & 0x1F =
    // 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    // The bound on k stops reading at the end of the text; i still moves past a sequence cut short
    // there, which ends the loop.
    for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    // Above 16 bits a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving 0xD800 + 0x3D =
    // 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      text.push_back(static_cast<char16_t>(code));
    }
  }
  return text;
}

VersionNode TextEntry(std::string_view name, std::string_view value) {
  // A text node whose value length is left for WriteVersionNode to count from the bytes, NUL
  // included, with no children.
  return {Utf16(name), true, Utf16Bytes(Utf16(value), true), std::nullopt, {}};
}

VersionNode VersionRoot(const std::array<std::uint16_t, 4>& v) {
  std::vector<std::uint8_t> fixed;
  PutDword(fixed, 0xFEEF04BD);                   // signature
  PutDword(fixed, 0x00010000);                   // structure version 1.0
  // Each pair puts its first number in the high half: {1, 2, 3, 4} gives 0x00010002 then
  // 0x00030004.
  PutDword(fixed, (std::uint32_t{v[0]} << 16) | v[1]);  // file version
  PutDword(fixed, (std::uint32_t{v[2]} << 16) | v[3]);
  PutDword(fixed, (std::uint32_t{v[0]} << 16) | v[1]);  // product version
  PutDword(fixed, (std::uint32_t{v[2]} << 16) | v[3]);
  PutDword(fixed, 0x3F);                         // flags mask
  PutDword(fixed, 0);                            // flags
  PutDword(fixed, 0);                            // operating system: not a Windows one
  PutDword(fixed, 1);                            // file type: application
  PutDword(fixed, 0);                            // subtype
  PutDword(fixed, 0);                            // date
  PutDword(fixed, 0);
  // A binary node of 13 dwords, so its value length is 52.
  return {u"VS_VERSION_INFO", false, std::move(fixed), std::nullopt, {}};
}

VersionNode ProgramVersionNode(const ProgramVersion& version) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::u16string tableKey;
  for (std::uint16_t part : {version.Language, version.CodePage})
    for (int shift = 12; shift >= 0; shift -= 4) tableKey.push_back(static_cast<char16_t>(digits[(part >> shift) & 0xF]));
  VersionNode table{tableKey, true, {}, std::nullopt, {}};
  // Entries keep their given order under the table.
  for (const auto& [name, value] : version.Entries) table.Children.push_back(TextEntry(name, value));
  VersionNode strings{u"StringFileInfo", true, {}, std::nullopt, {std::move(table)}};

  std::vector<std::uint8_t> pair;
  // The translation value is 4 bytes, language then code page, each little-endian, so its binary
  // length is 4.
  PutWord(pair, version.Language);
  PutWord(pair, version.CodePage);
  VersionNode translation{u"Translation", false, std::move(pair), std::nullopt, {}};
  VersionNode variables{u"VarFileInfo", true, {}, std::nullopt, {std::move(translation)}};

  VersionNode root = VersionRoot(version.Numbers);
  // The string tables come before the variable tables under the root.
  root.Children.push_back(std::move(strings));
  root.Children.push_back(std::move(variables));
  return root;
}

// At most four dot-separated parts are read and further text is ignored; from_chars leaves a part
// at 0 when it is empty, starts with no digit or exceeds 65535, and stops at the first non-digit,
// so "1..2x.9" gives {1, 0, 2, 9}.
std::array<std::uint16_t, 4> VersionNumbers(std::string_view text) {
  std::array<std::uint16_t, 4> numbers{};
  for (std::size_t i = 0; i < numbers.size() && !text.empty(); ++i) {
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    std::from_chars(part.data(), part.data() + part.size(), numbers[i]);
    // With no dot left the rest becomes empty, which ends the loop.
    text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  }
  return numbers;
}

}  // namespace glimmerset
