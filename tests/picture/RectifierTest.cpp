// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The rectifier draws the grid's plane square and upright: marks put at known points of the
// plane land in the cells they belong to, through scaling, turning and perspective; what lies
// outside the picture is white; and a picture much finer than the result is averaged, not
// picked from (fine stripes become grey instead of black or white).
#include <gtest/gtest.h>

#include <cmath>

#include "picture/grid/Rectifier.h"

using namespace glimmerset::picture;

namespace {

constexpr int kPixelsPerCell = 20;

// A white picture with a dark square of half a cell's side at the centre of each listed cell of
// the plane, drawn through the map.
GreyImage PictureMarkedAt(int width, int height, const Homography& toSource, const std::vector<QPoint>& cells) {
  GreyImage picture(width, height);
  const auto toPlane = toSource.Inverted();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const QPointF q = toPlane->Map(x, y);
      for (const QPoint& cell : cells)
        if (std::abs(q.x() - cell.x()) < 0.25 && std::abs(q.y() - cell.y()) < 0.25) picture.At(x, y) = 0;
    }
  return picture;
}

// The mean grey of a cell's middle (its inner half) in the rectified picture of a region
// starting at cell (-0.5, -0.5).
double CellMiddleGrey(const GreyImage& upright, int col, int row) {
  double sum = 0;
  int count = 0;
  const int x0 = col * kPixelsPerCell + kPixelsPerCell * 3 / 8, y0 = row * kPixelsPerCell + kPixelsPerCell * 3 / 8;
  for (int y = y0; y < y0 + kPixelsPerCell / 4; ++y)
    for (int x = x0; x < x0 + kPixelsPerCell / 4; ++x) sum += upright.At(x, y), ++count;
  return sum / count;
}

TEST(RectifierTest, MarksLandInTheirCellsThroughScalingTurningAndPerspective) {
  struct Case {
    const char* name;
    Homography toSource;
  };
  const double a = 0.3, c = std::cos(a), s = std::sin(a);
  const Case cases[] = {
      {"scaled and moved", Homography({30, 0, 60, 0, 30, 40, 0, 0, 1})},
      {"turned", Homography({40 * c, -40 * s, 150, 40 * s, 40 * c, 50, 0, 0, 1})},
      {"in perspective", Homography({40, 4, 80, 2, 38, 60, 0.02, 0.01, 1})},
      {"finer than the result (averaged)", Homography({70, 0, 60, 0, 70, 60, 0, 0, 1})},
  };
  const std::vector<QPoint> marked{{0, 0}, {3, 1}, {1, 4}, {5, 5}, {2, 2}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const GreyImage picture = PictureMarkedAt(560, 560, test.toSource, marked);
    const GreyImage upright = Rectify(picture, test.toSource, QRectF(-0.5, -0.5, 6, 6), kPixelsPerCell);
    ASSERT_EQ(upright.Width, 6 * kPixelsPerCell);
    ASSERT_EQ(upright.Height, 6 * kPixelsPerCell);
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 6; ++col) {
        const bool mark = std::find(marked.begin(), marked.end(), QPoint(col, row)) != marked.end();
        const double middle = CellMiddleGrey(upright, col, row);
        if (mark)
          EXPECT_LT(middle, 40) << "cell " << col << ", " << row;
        else
          EXPECT_GT(middle, 215) << "cell " << col << ", " << row;
      }
    // A mark's edges fall half a cell apart: its ink covers a quarter of the cell's area.
    int dark = 0;
    for (int y = 0; y < kPixelsPerCell; ++y)
      for (int x = 3 * kPixelsPerCell; x < 4 * kPixelsPerCell; ++x) dark += upright.At(x, kPixelsPerCell + y) < 128 ? 1 : 0;
    EXPECT_NEAR(dark, kPixelsPerCell * kPixelsPerCell / 4, kPixelsPerCell * 2);
  }
}

TEST(RectifierTest, ATallResultIsWholeFromTopToBottom) {
  // A picture whose grey grows by one every two rows, drawn at one and at two picture pixels a
  // result pixel: every row of the result, however far down, shows the grey of the picture rows
  // it covers, with no seam, gap or shift anywhere.
  GreyImage ramp(60, 500);
  for (int y = 0; y < ramp.Height; ++y)
    for (int x = 0; x < ramp.Width; ++x) ramp.At(x, y) = static_cast<std::uint8_t>(y / 2);
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const Homography toSource({double(scale), 0, 0, 0, double(scale), 0, 0, 0, 1});
    const GreyImage upright = Rectify(ramp, toSource, QRectF(-0.5, -0.5, 60.0 / scale, 500.0 / scale), 1);
    ASSERT_EQ(upright.Height, 500 / scale);
    // The first and last rows reach past the picture's edge, into the white outside it.
    for (int y = 1; y + 1 < upright.Height; ++y) {
      double covered = 0;
      for (int row = scale * y; row < scale * (y + 1); ++row) covered += row / 2;
      ASSERT_NEAR(upright.At(upright.Width / 2, y), covered / scale, 0.6) << "row " << y;
    }
  }
}

TEST(RectifierTest, BandsAndSingleSamplesDrawTheSame) {
  // A picture of smooth waves seen in perspective, coarser and finer than the result: the fast
  // banded drawing and the sample-by-sample one differ by rounding alone.
  GreyImage waves(900, 900);
  for (int y = 0; y < waves.Height; ++y)
    for (int x = 0; x < waves.Width; ++x)
      waves.At(x, y) = static_cast<std::uint8_t>(127.5 + 127 * std::sin(x / 7.0) * std::cos(y / 11.0));
  for (const double pitch : {12.0, 50.0}) {
    SCOPED_TRACE(pitch);
    const Homography toSource({pitch, pitch / 10, 40, pitch / 20, pitch, 30, 0.002, 0.001, 1});
    const QRectF region(-0.5, -0.5, 12, 12);
    const GreyImage banded = Rectify(waves, toSource, region, kPixelsPerCell);
    const GreyImage sampled = RectifyBySamples(waves, toSource, region, kPixelsPerCell);
    ASSERT_EQ(banded.Pixels.size(), sampled.Pixels.size());
    double sum = 0;
    int most = 0;
    for (std::size_t i = 0; i < banded.Pixels.size(); ++i) {
      const int difference = std::abs(banded.Pixels[i] - sampled.Pixels[i]);
      sum += difference, most = std::max(most, difference);
    }
    EXPECT_LE(most, 3);
    EXPECT_LT(sum / static_cast<double>(banded.Pixels.size()), 0.5);
  }
}

TEST(RectifierTest, OutsideThePictureIsWhite) {
  GreyImage black(100, 100, 0);
  // The plane's cells 0 to 4 cover the picture; cells 5 and on lie beyond its right and lower edges.
  const Homography toSource({20, 0, 10, 0, 20, 10, 0, 0, 1});
  const GreyImage upright = Rectify(black, toSource, QRectF(-0.5, -0.5, 8, 8), kPixelsPerCell);
  EXPECT_LT(CellMiddleGrey(upright, 2, 2), 5);
  EXPECT_GT(CellMiddleGrey(upright, 6, 2), 250);
  EXPECT_GT(CellMiddleGrey(upright, 2, 6), 250);
  EXPECT_GT(CellMiddleGrey(upright, 7, 7), 250);
}

TEST(RectifierTest, AFinePictureIsAveragedNotPickedFrom) {
  // Columns of one pixel, black and white in turn, four picture pixels to a result pixel: each
  // result pixel covers two of each. Picking one picture pixel for each would give black or
  // white; averaging gives mid grey everywhere.
  GreyImage stripes(400, 400);
  for (int y = 0; y < stripes.Height; ++y)
    for (int x = 0; x < stripes.Width; x += 2) stripes.At(x, y) = 0;
  for (const double scale : {2.0, 4.0}) {
    SCOPED_TRACE(scale);
    const Homography toSource({kPixelsPerCell * scale, 0, 50, 0, kPixelsPerCell * scale, 50, 0, 0, 1});
    const GreyImage upright = Rectify(stripes, toSource, QRectF(-0.5, -0.5, 2, 2), kPixelsPerCell);
    int lowest = 255, highest = 0;
    for (const std::uint8_t p : upright.Pixels) lowest = std::min<int>(lowest, p), highest = std::max<int>(highest, p);
    EXPECT_GT(lowest, 100);
    EXPECT_LT(highest, 155);
  }
}

TEST(RectifierTest, PointsNearTheMapsHorizonAreWhite) {
  // The map sends the first column of result pixels (plane column -2.475) to infinity: the
  // points there lie beyond any pixel's number (a sanitizer build stops on such a conversion)
  // and are white; the picture itself still shows.
  GreyImage black(200, 200, 0);
  const Homography toSource({20, 0, 10, 0, 20, 10, 1 / 2.475, 0, 1});
  const GreyImage upright = Rectify(black, toSource, QRectF(-2.5, -0.5, 6, 2), kPixelsPerCell);
  ASSERT_EQ(upright.Width, 6 * kPixelsPerCell);
  for (int y = 0; y < upright.Height; ++y) EXPECT_EQ(upright.At(0, y), 255) << y;
  EXPECT_LT(upright.At(110, 10), 5);
}

TEST(RectifierTest, AnEmptyPictureGivesWhite) {
  const GreyImage upright = Rectify(GreyImage(), Homography({10, 0, 0, 0, 10, 0, 0, 0, 1}), QRectF(-0.5, -0.5, 2, 2), 4);
  ASSERT_EQ(upright.Width, 8);
  ASSERT_EQ(upright.Height, 8);
  for (const std::uint8_t p : upright.Pixels) EXPECT_EQ(p, 255);
}

}  // namespace
