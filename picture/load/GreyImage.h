// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GreyImage: an 8-bit picture (0 black, 255 white) as the reader's steps pass it on, with the
// few operations they share: conversion from a QImage, shrinking by whole-pixel averaging and
// smooth sampling between pixels. A BinaryImage marks ink with 1.

#include <QImage>
#include <cstdint>
#include <array>
#include <vector>

namespace glimmerset::picture {

struct GreyImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // row after row

  GreyImage() = default;
  GreyImage(int width, int height, std::uint8_t fill = 255)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  std::uint8_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)]; }
  std::uint8_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)]; }
  // The value between pixels at (x, y), pixel centres at whole numbers; white outside.
  float Sample(double x, double y) const;
};

using BinaryImage = GreyImage;  // 1 ink, 0 paper

// The grey levels at which the reader tells print from paper, named for what each is for.
inline constexpr int kMiddleGrey = 128;        // print on white paper is darker
inline constexpr int kDarkGrey = 110;          // clearly darker than middle grey: a dark screen's background
inline constexpr int kLightPrint = 200;        // light print (grey, coloured, a faint rule) on white paper is darker
inline constexpr int kPalestPrint = 235;       // the palest print the engine still reads
inline constexpr int kEvenedPaper = 200;       // where paper sits once uneven light is evened out
inline constexpr int kMostInkThreshold = 170;  // the highest ink threshold of an evened picture: clearly below its paper

// The picture in grey; a picture that is nearly all dark (light letters on a dark screen) is
// turned over, so ink is always darker than paper.
GreyImage GreyOf(const QImage& image);
// Whether the light part of a picture holds paper, one large light region (a page photographed
// on a dark table, however dim), rather than only strokes and small light shapes (the letters of
// a dark screen).
bool HoldsPaper(const GreyImage& grey);
// Turns the picture over: dark becomes light and light dark.
void TurnOver(GreyImage& image);
// Shrunk by a whole factor, each pixel the mean of a factor by factor square.
GreyImage ShrunkBy(const GreyImage& image, int factor);
// The level that best splits the picture's histogram into a dark and a light part (Otsu): the
// darkest level of the light part, less one.
int OtsuThreshold(const GreyImage& image);
// The same for the histogram of some of a picture's pixels: how many there are of each grey.
using GreyHistogram = std::array<double, 256>;
int OtsuThreshold(const GreyHistogram& histogram);
// The pixels darker than the level, as ink.
BinaryImage DarkerThan(const GreyImage& image, int level);

}  // namespace glimmerset::picture
