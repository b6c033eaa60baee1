// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Components: the connected pieces of ink of a binary picture (8-connected), each with its box
// and pixel count; letters, dots, lines and specks are told apart from these.

#include <vector>

#include "picture/load/GreyImage.h"

namespace glimmerset::picture {

struct Blob {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // inclusive
  int Pixels = 0;
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
  double CentreX() const { return (Left + Right) / 2.0; }
  double CentreY() const { return (Top + Bottom) / 2.0; }
};

struct Labelled {
  std::vector<Blob> Blobs;
  std::vector<int> Labels;  // per pixel, row after row: the blob's index, or -1 for paper
};

// The pieces of ink; with labels, also which piece each pixel belongs to.
Labelled FindComponents(const BinaryImage& ink, bool withLabels);

}  // namespace glimmerset::picture
