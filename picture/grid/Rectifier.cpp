// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/grid/Rectifier.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace glimmerset::picture {

namespace {

constexpr int kBandRows = 128;  // rows of the result drawn at a time

// The value between pixels at (x, y), as GreyImage::Sample gives it, without its checks for the
// pixels well inside the picture.
inline float SampleAt(const GreyImage& source, double x, double y) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  if (x0 < 0 || y0 < 0 || x0 + 1 >= source.Width || y0 + 1 >= source.Height) return source.Sample(x, y);
  const float ax = static_cast<float>(x - x0), ay = static_cast<float>(y - y0);
  const std::uint8_t* row = source.Pixels.data() + static_cast<std::size_t>(y0) * static_cast<std::size_t>(source.Width) + x0;
  const std::uint8_t* next = row + source.Width;
  const float top = row[0] + (row[1] - row[0]) * ax;
  const float bottom = next[0] + (next[1] - next[0]) * ax;
  return top + (bottom - top) * ay;
}

// The result's size, and its samples: where the picture is much finer than the result, a
// pixel averages several samples a side, step apart in cells.
struct Sampling {
  int Width, Height, Samples;
  double Step;
};
Sampling SamplingOf(const Homography& toSource, const QRectF& region, double pixelsPerCell);

}  // namespace

double SourcePitch(const Homography& toSource, double col, double row) {
  const QPointF a = toSource.Map(col, row), b = toSource.Map(col + 1, row), c = toSource.Map(col, row + 1);
  return (std::hypot(b.x() - a.x(), b.y() - a.y()) + std::hypot(c.x() - a.x(), c.y() - a.y())) / 2;
}

namespace {

Sampling SamplingOf(const Homography& toSource, const QRectF& region, double pixelsPerCell) {
  const int width = std::max(1, static_cast<int>(std::lround(region.width() * pixelsPerCell)));
  const int height = std::max(1, static_cast<int>(std::lround(region.height() * pixelsPerCell)));
  const double ratio = SourcePitch(toSource, region.center().x(), region.center().y()) / pixelsPerCell;
  const int samples = std::clamp(static_cast<int>(std::lround(ratio)), 1, 4);
  return {width, height, samples, 1.0 / (pixelsPerCell * samples)};
}

// Whether the map's horizon (where it sends points to infinity) crosses the region, or touches it.
bool HorizonCrosses(const Homography& toSource, const QRectF& region) {
  const auto& m = toSource.Matrix();
  const auto w = [&m](QPointF p) { return m[6] * p.x() + m[7] * p.y() + m[8]; };
  const double corners[] = {w(region.topLeft()), w(region.topRight()), w(region.bottomLeft()), w(region.bottomRight())};
  return !(std::all_of(std::begin(corners), std::end(corners), [](double v) { return v > 0; }) ||
           std::all_of(std::begin(corners), std::end(corners), [](double v) { return v < 0; }));
}

// Each sample mapped and read on its own.
GreyImage RectifiedBySamples(const GreyImage& source, const Homography& toSource, const QRectF& region, double pixelsPerCell,
                             const Sampling& sampling) {
  const auto [width, height, samples, step] = sampling;
  GreyImage result(width, height);
  // The map is projective: along a row of the result its homogeneous coordinates grow by a
  // fixed step, so each sample costs a division instead of a whole mapping. A row's points are
  // all mapped first and then sampled, so the steps stay in registers.
  const auto& m = toSource.Matrix();
  std::vector<float> sums(static_cast<std::size_t>(width));
  std::vector<double> xs(static_cast<std::size_t>(width)), ys(static_cast<std::size_t>(width));
  constexpr double kNowhere = -1e9;  // a point mapped to infinity: far outside the picture, so white
  for (int y = 0; y < height; ++y) {
    std::fill(sums.begin(), sums.end(), 0.0f);
    for (int sy = 0; sy < samples; ++sy) {
      const double v = region.top() + y / pixelsPerCell + (sy + 0.5) * step;
      for (int sx = 0; sx < samples; ++sx) {
        const double u0 = region.left() + (sx + 0.5) * step;
        double hx = m[0] * u0 + m[1] * v + m[2], hy = m[3] * u0 + m[4] * v + m[5], hw = m[6] * u0 + m[7] * v + m[8];
        const double dx = m[0] / pixelsPerCell, dy = m[3] / pixelsPerCell, dw = m[6] / pixelsPerCell;
        for (std::size_t x = 0; x < xs.size(); ++x) {
          const double w = hw != 0 ? 1 / hw : 0;
          const double px = hx * w, py = hy * w;
          // Near the map's horizon a point lies too far out to be a pixel's number at all.
          const bool far = hw == 0 || !(std::abs(px) < -kNowhere && std::abs(py) < -kNowhere);
          xs[x] = far ? kNowhere : px;
          ys[x] = far ? kNowhere : py;
          hx += dx, hy += dy, hw += dw;
        }
        for (std::size_t x = 0; x < xs.size(); ++x) sums[x] += SampleAt(source, xs[x], ys[x]);
      }
    }
    std::uint8_t* out = result.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const float n = static_cast<float>(samples * samples);
    for (int x = 0; x < width; ++x) out[x] = static_cast<std::uint8_t>(std::clamp(sums[static_cast<std::size_t>(x)] / n + 0.5f, 0.0f, 255.0f));
  }
  return result;
}

// The picture warped a band at a time by OpenCV.
GreyImage RectifiedByBands(const GreyImage& source, const Homography& toSource, const QRectF& region, double pixelsPerCell,
                           const Sampling& sampling) {
  const auto [width, height, samples, step] = sampling;
  GreyImage result(width, height);
  // The result is drawn a band at a time with every sample a pixel (the picture outside white),
  // and each band's samples averaged down: so the samples of a large page never all lie in
  // memory at once.
  const cv::Mat picture(source.Height, source.Width, CV_8U, const_cast<std::uint8_t*>(source.Pixels.data()));
  cv::Mat upright(height, width, CV_8U, result.Pixels.data());
  const auto& m = toSource.Matrix();
  const cv::Matx33d toPicture(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
  cv::Mat band;
  for (int top = 0; top < height; top += kBandRows) {
    const int rows = std::min(kBandRows, height - top);
    // A sample's place in the band to its place in the grid's plane.
    const cv::Matx33d toPlane(step, 0, region.left() + 0.5 * step, 0, step, region.top() + top / pixelsPerCell + 0.5 * step, 0, 0, 1);
    cv::warpPerspective(picture, band, toPicture * toPlane, cv::Size(width * samples, rows * samples),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT, cv::Scalar(255));
    cv::Mat target = upright.rowRange(top, top + rows);
    if (samples == 1) band.copyTo(target);
    else cv::resize(band, target, target.size(), 0, 0, cv::INTER_AREA);
  }
  return result;
}

}  // namespace

GreyImage Rectify(const GreyImage& source, const Homography& toSource, const QRectF& region, double pixelsPerCell) {
  const Sampling sampling = SamplingOf(toSource, region, pixelsPerCell);
  // Near a horizon the points beyond it are made white one sample at a time; an empty picture is
  // all white.
  if (source.Width <= 0 || source.Height <= 0 || HorizonCrosses(toSource, region))
    return RectifiedBySamples(source, toSource, region, pixelsPerCell, sampling);
  return RectifiedByBands(source, toSource, region, pixelsPerCell, sampling);
}

GreyImage RectifyBySamples(const GreyImage& source, const Homography& toSource, const QRectF& region, double pixelsPerCell) {
  return RectifiedBySamples(source, toSource, region, pixelsPerCell, SamplingOf(toSource, region, pixelsPerCell));
}

GreyImage Rectify(const GreyImage& source, const CellMap& toSource, const QRectF& region, double pixelsPerCell) {
  if (!toSource.Curled()) return Rectify(source, toSource.Flat(), region, pixelsPerCell);
  const auto [width, height, samples, step] = SamplingOf(toSource.Flat(), region, pixelsPerCell);
  GreyImage result(width, height);
  // The bend changes little over a pixel: each pixel's samples lie around its own middle's
  // place, a pixel of the result apart in the picture as the flat map puts them.
  const auto& m = toSource.Flat().Matrix();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double u = region.left() + (x + 0.5) / pixelsPerCell, v = region.top() + (y + 0.5) / pixelsPerCell;
      const QPointF at = toSource.Map(u, v);
      const double w = m[6] * u + m[7] * v + m[8];
      // The flat map's steps in the picture for a step along the result's row and column.
      const double ax = w != 0 ? (m[0] - m[6] * (m[0] * u + m[1] * v + m[2]) / w) / w : 0;
      const double ay = w != 0 ? (m[3] - m[6] * (m[3] * u + m[4] * v + m[5]) / w) / w : 0;
      const double bx = w != 0 ? (m[1] - m[7] * (m[0] * u + m[1] * v + m[2]) / w) / w : 0;
      const double by = w != 0 ? (m[4] - m[7] * (m[3] * u + m[4] * v + m[5]) / w) / w : 0;
      float sum = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          const double du = (sx + 0.5) * step - 0.5 / pixelsPerCell, dv = (sy + 0.5) * step - 0.5 / pixelsPerCell;
          sum += SampleAt(source, at.x() + ax * du + bx * dv, at.y() + ay * du + by * dv);
        }
      result.At(x, y) = static_cast<std::uint8_t>(std::clamp(sum / static_cast<float>(samples * samples) + 0.5f, 0.0f, 255.0f));
    }
  return result;
}

}  // namespace glimmerset::picture
