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
}  // namespace

Pix* ToPix(const GreyImage& image) {
  Pix* pix = pixCreate(image.Width, image.Height, 8);
  if (!pix) return nullptr;
  l_uint32* data = pixGetData(pix);
  const l_int32 wpl = pixGetWpl(pix);
  for (int y = 0; y < image.Height; ++y) {
    l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wpl;
    for (int x = 0; x < image.Width; ++x) SET_DATA_BYTE(line, x, image.At(x, y));
  }
  return pix;
}

GreyImage FromPix(Pix* pix) {
  GreyImage image(static_cast<int>(pixGetWidth(pix)), static_cast<int>(pixGetHeight(pix)));
  const l_uint32* data = pixGetData(pix);
  const l_int32 wpl = pixGetWpl(pix);
  for (int y = 0; y < image.Height; ++y) {
    const l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wpl;
    for (int x = 0; x < image.Width; ++x) image.At(x, y) = static_cast<std::uint8_t>(GET_DATA_BYTE(line, x));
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
