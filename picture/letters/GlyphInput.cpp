// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/letters/GlyphInput.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace glimmerset::picture {

namespace {

constexpr int kGlyphFill = 28;           // the glyph alone fills this much of its picture's side
constexpr double kCellView = 1.25;       // the cell picture shows this many cells' width around the cell

// The glyph's ink resized by a factor (at least one pixel a side).
cv::Mat Resized(const cv::Mat& ink, double factor) {
  const int width = std::max(1, static_cast<int>(std::lround(ink.cols * factor)));
  const int height = std::max(1, static_cast<int>(std::lround(ink.rows * factor)));
  cv::Mat out;
  cv::resize(ink, out, cv::Size(width, height), 0, 0, factor < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
  return out;
}

// Adds picture at (left, top) of the side by side canvas, what falls outside left out.
void Paste(const cv::Mat& picture, int left, int top, float* canvas) {
  for (int y = 0; y < picture.rows; ++y)
    for (int x = 0; x < picture.cols; ++x) {
      const int cx = left + x, cy = top + y;
      if (cx < 0 || cy < 0 || cx >= kInputSide || cy >= kInputSide) continue;
      float& value = canvas[cy * kInputSide + cx];
      value = std::clamp(value + picture.at<float>(y, x), 0.0f, 1.0f);
    }
}

}  // namespace

void GlyphInputOf(const Glyph& glyph, int row, int col, int pitch, float* out) {
  GlyphInputOf(glyph, QRectF(col * pitch, row * pitch, pitch, pitch), out);
}

void GlyphInputOf(const Glyph& glyph, const QRectF& cell, float* out) {
  std::fill(out, out + kInputValues, 0.0f);
  if (glyph.IsEmpty()) return;
  const int w = glyph.Box.width(), h = glyph.Box.height();
  cv::Mat ink(h, w, CV_32F);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ink.at<float>(y, x) = glyph.Ink[static_cast<std::size_t>(y * w + x)] ? 1.0f : 0.0f;

  const cv::Mat alone = Resized(ink, static_cast<double>(kGlyphFill) / std::max(w, h));
  Paste(alone, (kInputSide - alone.cols) / 2, (kInputSide - alone.rows) / 2, out);

  const double view = kCellView * cell.width(), factor = kInputSide / view;
  const double viewLeft = cell.center().x() - view / 2, viewTop = cell.center().y() - view / 2;
  const cv::Mat inCell = Resized(ink, factor);
  Paste(inCell, static_cast<int>(std::lround((glyph.Box.left() - viewLeft) * factor)),
        static_cast<int>(std::lround((glyph.Box.top() - viewTop) * factor)), out + kInputSide * kInputSide);
}

void TurnInput(const float* input, int turns, float* out) {
  turns = ((turns % 4) + 4) % 4;
  constexpr int n = kInputSide;
  for (int channel = 0; channel < kInputChannels; ++channel) {
    const float* from = input + channel * n * n;
    float* to = out + channel * n * n;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // A pixel at (x, y) turned clockwise once lands at (n-1-y, x).
        int tx = x, ty = y;
        for (int t = 0; t < turns; ++t) {
          const int nx = n - 1 - ty, ny = tx;
          tx = nx, ty = ny;
        }
        to[ty * n + tx] = from[y * n + x];
      }
  }
}

}  // namespace glimmerset::picture
