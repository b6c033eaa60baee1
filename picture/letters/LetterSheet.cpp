// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/letters/LetterSheet.h"

#include <algorithm>
#include <cmath>

#include "picture/letters/Alphabet.h"

namespace glimmerset::picture {

namespace {

// Glyphs per line of the sheet, at most.
constexpr int kPerLine = 16;

// Letter is the first choice that maps to a grid letter, runner-up the first mappable choice
// unlike it; when no choice maps, the symbol's own text decides the letter.
GlyphReading FromSymbol(const OcrSymbol& symbol) {
  GlyphReading reading;
  reading.Symbols = 1;
  reading.Confidence = symbol.Confidence;
  for (const auto& [text, probability] : symbol.Choices) {
    const char32_t letter = ToGridLetter(text);
    if (!letter) continue;
    if (!reading.Letter)
      reading.Letter = letter;
    else if (!reading.RunnerUp && letter != reading.Letter)
      reading.RunnerUp = letter;
  }
  if (!reading.Letter) reading.Letter = ToGridLetter(symbol.Text);
  const QString text = QString::fromStdString(symbol.Text);
  reading.Small = !text.isEmpty() && text.front().isLower();
  return reading;
}

// The glyph's box within its cell.
QRect InCell(const Glyph& glyph, int pitch) {
  // The cell is found from the box's centre; floor keeps negative coordinates in the right cell:
  // pitch 40 and centre (95, 30) give cell corner (80, 0).
  const QPoint centre = glyph.Box.center();
  const int left = static_cast<int>(std::floor(centre.x() / static_cast<double>(pitch))) * pitch;
  const int top = static_cast<int>(std::floor(centre.y() / static_cast<double>(pitch))) * pitch;
  return glyph.Box.translated(-left, -top);
}

// Inked pixels are set to 0, and those falling outside the image are skipped.
void Draw(GreyImage& image, const Glyph& glyph, int left, int top) {
  for (int y = 0; y < glyph.Box.height(); ++y)
    for (int x = 0; x < glyph.Box.width(); ++x)
      if (glyph.Ink[static_cast<std::size_t>(y * glyph.Box.width() + x)]) {
        const int px = left + x, py = top + y;
        if (px >= 0 && py >= 0 && px < image.Width && py < image.Height) image.At(px, py) = 0;
      }
}

// A box within a cell pitch pixels square turned by quarter turns clockwise about its centre.
QRect TurnedInCell(const QRect& box, int pitch, int turns) {
  const int w = box.width(), h = box.height();
  // For one turn, pitch 40 and a box at left 5, top 10, 8 by 20 gives left 40 - 30 = 10, top 5,
  // size 20 by 8.
  if (turns == 1) return QRect(QPoint(pitch - (box.top() + h), box.left()), QSize(h, w));
  if (turns == 2) return QRect(QPoint(pitch - (box.left() + w), pitch - (box.top() + h)), QSize(w, h));
  if (turns == 3) return QRect(QPoint(box.top(), pitch - (box.left() + w)), QSize(h, w));
  return box;
}

}  // namespace

Glyph TurnedGlyph(const Glyph& glyph, int pitch, int quarterTurns) {
  // Wraps any count into 0 to 3, so -1 becomes 3.
  const int turns = ((quarterTurns % 4) + 4) % 4;
  if (turns == 0 || glyph.IsEmpty()) return glyph;
  const QRect local = InCell(glyph, pitch);
  // The cell's top-left corner in picture coordinates, used to move the turned boxes back.
  const QPoint cell = glyph.Box.topLeft() - local.topLeft();
  const int w = glyph.Box.width(), h = glyph.Box.height();
  Glyph turned;
  turned.Pieces = glyph.Pieces;
  turned.Box = TurnedInCell(local, pitch, turns).translated(cell);
  turned.Body = TurnedInCell(glyph.Body.translated(-cell), pitch, turns).translated(cell);
  const int tw = turned.Box.width();
  turned.Ink.assign(static_cast<std::size_t>(turned.Box.width() * turned.Box.height()), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int nx = x, ny = y;
      // Pixel moves match TurnedInCell: with one turn, (x, y) goes to (h - 1 - y, x) in a box h
      // wide.
      if (turns == 1) nx = h - 1 - y, ny = x;
      if (turns == 2) nx = w - 1 - x, ny = h - 1 - y;
      if (turns == 3) nx = y, ny = w - 1 - x;
      turned.Ink[static_cast<std::size_t>(ny * tw + nx)] = glyph.Ink[static_cast<std::size_t>(y * w + x)];
    }
  return turned;
}

GlyphReading ReadGlyphAlone(OcrEngine& engine, const Glyph& glyph, int pitch, const QString& alphabet, const CancelCheck& cancelled) {
  // Half a pitch of blank margin on every side of the glyph.
  GreyImage image(glyph.Box.width() + pitch, glyph.Box.height() + pitch);
  Draw(image, glyph, pitch / 2, pitch / 2);
  const auto symbols = engine.ReadLetters(image, alphabet, LetterLayout::Line, cancelled);
  if (symbols.empty()) return {};
  // The engine now and then gives one small letter twice.
  GlyphReading reading = FromSymbol(symbols.front());
  // Every symbol must give the same letter, or the reading is empty; the most confident of them is
  // kept.
  for (const OcrSymbol& symbol : symbols) {
    const GlyphReading next = FromSymbol(symbol);
    if (next.Letter != reading.Letter) return GlyphReading{};
    if (next.Confidence > reading.Confidence) reading = next;
  }
  return reading;
}

std::vector<GlyphReading> ReadGlyphs(OcrEngine& engine, const std::vector<const Glyph*>& glyphs, int pitch, const QString& alphabet,
                                     int quarterTurns, bool alone, const CancelCheck& cancelled) {
  std::vector<GlyphReading> readings(glyphs.size());
  if (glyphs.empty()) return readings;
  // Slots are 1.1 pitch wide and 1.15 pitch high, so neighbouring glyphs stay apart: pitch 40
  // gives 44 by 46 with a 20-pixel margin.
  const int slotWidth = pitch * 11 / 10, slotHeight = pitch * 23 / 20, margin = pitch / 2;
  const int perLine = std::min<int>(kPerLine, static_cast<int>(glyphs.size()));
  // Rounds up: 20 glyphs with 16 a line take 2 lines.
  const int lines = (static_cast<int>(glyphs.size()) + perLine - 1) / perLine;
  GreyImage sheet(2 * margin + perLine * slotWidth, 2 * margin + lines * slotHeight);
  std::vector<Glyph> turned;
  turned.reserve(glyphs.size());
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    turned.push_back(TurnedGlyph(*glyphs[i], pitch, quarterTurns));
    const Glyph& glyph = turned.back();
    if (glyph.IsEmpty()) continue;
    const QRect local = InCell(glyph, pitch);
    // The slot is the glyph's index, so empty glyphs leave blank slots and readings stay aligned
    // with glyphs.
    const int slot = static_cast<int>(i);
    // Centres the cell in its slot and keeps the glyph's own place within the cell.
    Draw(sheet, glyph, margin + (slot % perLine) * slotWidth + (slotWidth - pitch) / 2 + local.left(),
         margin + (slot / perLine) * slotHeight + (slotHeight - pitch) / 2 + local.top());
  }
  const std::vector<OcrSymbol> symbols = engine.ReadLetters(sheet, alphabet, LetterLayout::Block, cancelled);
  if (cancelled && cancelled()) return readings;
  for (const OcrSymbol& symbol : symbols) {
    const QPoint centre = symbol.Box.center();
    // A symbol is placed by its centre; one in the margin or past the last slot is dropped.
    if (centre.x() < margin || centre.y() < margin) continue;
    const int col = (centre.x() - margin) / slotWidth, line = (centre.y() - margin) / slotHeight;
    const std::size_t slot = static_cast<std::size_t>(line * perLine + col);
    if (col >= perLine || slot >= glyphs.size()) continue;
    GlyphReading& reading = readings[slot];
    const int before = reading.Symbols;
    const GlyphReading now = FromSymbol(symbol);
    // One letter given twice in a slot is one letter.
    const bool again = before > 0 && now.Letter == reading.Letter;
    // The most confident symbol's reading is kept, while Symbols counts only symbols that differ
    // from it, so a letter given twice counts once.
    if (before == 0 || now.Confidence > reading.Confidence) reading = now;
    reading.Symbols = again ? before : before + 1;
  }
  // Only glyphs still unread after the sheet are read again, each on its own image, checking for
  // cancellation before each.
  if (alone)
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      if (turned[i].IsEmpty() || readings[i].Read()) continue;
      if (cancelled && cancelled()) return readings;
      readings[i] = ReadGlyphAlone(engine, turned[i], pitch, alphabet, cancelled);
    }
  return readings;
}

}  // namespace glimmerset::picture
