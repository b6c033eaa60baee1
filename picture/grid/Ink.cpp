// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/Ink.h"

#include <leptonica/allheaders.h>

#include <array>
#include <memory>

namespace glimmerset::picture {

namespace {
struct PixFree {
  void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<Pix, PixFree>;
constexpr float kSharpening = 0.5f;  // how much of the difference from the blurred picture is added
}  // namespace

// Leptonica keeps a row of grey pixels in 32-bit words, the first of each four pixels in the
// word's highest byte whatever the machine's byte order: whole words are packed and unpacked.
Pix* ToPix(const GreyImage& image) {
  Pix* pix = pixCreate(image.Width, image.Height, 8);
  if (!pix) return nullptr;
  l_uint32* data = pixGetData(pix);
  const l_int32 wpl = pixGetWpl(pix);
  const int whole = image.Width / 4;
  for (int y = 0; y < image.Height; ++y) {
    l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wpl;
    const std::uint8_t* in = image.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width);
    for (int w = 0; w < whole; ++w, in += 4)
      line[w] = static_cast<l_uint32>(in[0]) << 24 | static_cast<l_uint32>(in[1]) << 16 | static_cast<l_uint32>(in[2]) << 8 | in[3];
    for (int x = whole * 4; x < image.Width; ++x) SET_DATA_BYTE(line, x, image.At(x, y));
  }
  return pix;
}

GreyImage FromPix(Pix* pix) {
  GreyImage image(static_cast<int>(pixGetWidth(pix)), static_cast<int>(pixGetHeight(pix)));
  const l_uint32* data = pixGetData(pix);
  const l_int32 wpl = pixGetWpl(pix);
  const int whole = image.Width / 4;
  for (int y = 0; y < image.Height; ++y) {
    const l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wpl;
    std::uint8_t* out = image.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width);
    for (int w = 0; w < whole; ++w, out += 4) {
      const l_uint32 word = line[w];
      out[0] = static_cast<std::uint8_t>(word >> 24), out[1] = static_cast<std::uint8_t>(word >> 16);
      out[2] = static_cast<std::uint8_t>(word >> 8), out[3] = static_cast<std::uint8_t>(word);
    }
    for (int x = whole * 4; x < image.Width; ++x) image.At(x, y) = static_cast<std::uint8_t>(GET_DATA_BYTE(line, x));
  }
  return image;
}

GreyImage EvenedOut(const GreyImage& image) {
  if (image.Width < 16 || image.Height < 16) return image;
  PixPtr pix(ToPix(image));
  if (!pix) return image;
  // A closing 4 times shrunk with a 15-pixel square wipes strokes up to about 30 pixels wide out
  // of the paper's estimate; the result has its paper at kEvenedPaper.
  PixPtr evened(pixBackgroundNormMorph(pix.get(), nullptr, 4, 15, kEvenedPaper));
  if (!evened) return image;
  return FromPix(evened.get());
}

GreyImage Sharpened(const GreyImage& image, int halfWidth) {
  PixPtr pix(ToPix(image));
  if (!pix) return image;
  PixPtr sharp(pixUnsharpMaskingGray(pix.get(), halfWidth, kSharpening));
  return sharp ? FromPix(sharp.get()) : image;
}

int InkThreshold(const GreyImage& evened) {
  // Ink must lie clearly below the evened paper, even on a blank page.
  return std::min(OtsuThreshold(evened), kMostInkThreshold);
}

BinaryImage InkOf(const GreyImage& evened) {
  const int threshold = InkThreshold(evened);
  BinaryImage ink(evened.Width, evened.Height, 0);
  for (std::size_t i = 0; i < evened.Pixels.size(); ++i) ink.Pixels[i] = evened.Pixels[i] <= threshold ? 1 : 0;
  return ink;
}

}  // namespace glimmerset::picture
