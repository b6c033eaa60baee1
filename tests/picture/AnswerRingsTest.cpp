// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers ringed on the picture they were read from: on a turned page and on a page photographed
// at an angle, every answer's ring lies on that answer's cells as the reading places them in the
// picture, holds all its letters and none beside them, and the ringed picture shows the rings.
#include <gtest/gtest.h>

#include <QLineF>

#include "PuzzlePainter.h"
#include "picture/AnswerRings.h"
#include "picture/PictureReader.h"

using namespace glimmerset;
using namespace glimmerset::picture;
using namespace glimmerset::testing;

namespace {

struct Place {
  QPoint First, Last;  // (column, row)
};

// Where the answer lies in the true grid, found by walking every line.
std::optional<Place> TruePlace(const std::vector<std::string>& grid, const std::string& answer) {
  const int rows = static_cast<int>(grid.size()), cols = static_cast<int>(grid.front().size()), n = static_cast<int>(answer.size());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          if (dr == 0 && dc == 0) continue;
          int k = 0;
          while (k < n && r + dr * k >= 0 && r + dr * k < rows && c + dc * k >= 0 && c + dc * k < cols &&
                 grid[static_cast<std::size_t>(r + dr * k)][static_cast<std::size_t>(c + dc * k)] == answer[static_cast<std::size_t>(k)])
            ++k;
          if (k == n) return Place{{c, r}, {c + dc * (n - 1), r + dr * (n - 1)}};
        }
  return std::nullopt;
}

struct RingCase {
  const char* name;
  double rotation;
  bool perspective;
};

class RingsOnPicture : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingsOnPicture, EachRingLiesOnItsAnswersCells) {
  const RingCase& c = GetParam();
  PictureLayout layout;
  layout.Rotation = c.rotation;
  layout.Perspective = c.perspective;
  layout.RuledCells = c.perspective;
  const TestPuzzle puzzle = MakeTestPuzzle(12, 12, {"LION", "TIGER", "ZEBRA", "GIRAFFE", "MONKEY", "OTTER"}, 7);
  const PuzzleReading reading = ReadPuzzleImage(PaintPuzzle(puzzle, layout), QString::fromLatin1(c.name));
  ASSERT_EQ(reading.Rows, 12);
  ASSERT_EQ(reading.Answers, puzzle.Answers);

  const std::vector<AnswerRing> rings = RingAnswers(reading);
  ASSERT_EQ(rings.size(), puzzle.Answers.size());
  const auto at = [&](QPointF cell) { return reading.CellToPicture.Map(cell); };
  const double cell = QLineF(at({5, 5}), at({6, 5})).length();
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const AnswerRing& ring = rings[i];
    SCOPED_TRACE(ring.Answer);
    EXPECT_EQ(ring.Answer, puzzle.Answers[i]);
    const auto place = TruePlace(puzzle.Grid, ring.Answer);
    ASSERT_TRUE(place);
    const QPointF first(place->First), last(place->Last);
    EXPECT_LT(QLineF(ring.Centre, at((first + last) / 2)).length(), 0.15 * cell);
    // Every letter of the answer inside the ring; the cells beside its first and last letter,
    // across the answer's line, outside it.
    const QPointF step = (last - first) / std::max(1.0, std::max(std::abs(last.x() - first.x()), std::abs(last.y() - first.y())));
    const QPointF across(-step.y(), step.x());
    for (QPointF p = first;; p += step) {
      EXPECT_TRUE(ring.Outline.containsPoint(at(p), Qt::OddEvenFill)) << p.x() << "," << p.y();
      if (QLineF(p, last).length() < 0.01) break;
    }
    for (const QPointF& end : {first, last})
      for (const QPointF& beside : {end + across, end - across}) EXPECT_FALSE(ring.Outline.containsPoint(at(beside), Qt::OddEvenFill));
  }

  // The ringed picture: the ring's line is drawn, the letters inside are left as they were.
  const QImage ringed = PictureWithAnswers(reading);
  ASSERT_EQ(ringed.size(), reading.Picture.size());
  const QImage original = reading.Picture.convertToFormat(QImage::Format_RGB32);
  for (const AnswerRing& ring : rings) {
    const QPoint onLine = ring.Outline.at(ring.Outline.size() / 4).toPoint();
    EXPECT_NE(ringed.pixel(onLine), original.pixel(onLine)) << ring.Answer;
    const QPoint inside = at(QPointF(ring.FirstCol, ring.FirstRow)).toPoint();
    EXPECT_EQ(ringed.pixel(inside), original.pixel(inside)) << ring.Answer;
  }
}

INSTANTIATE_TEST_SUITE_P(TurnedAndPhotographed, RingsOnPicture,
                         ::testing::Values(RingCase{"turned", 9, false}, RingCase{"photo", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerRings, AnAnswerTheGridLacksGetsNoRing) {
  PuzzleReading reading;
  reading.Rows = 2;
  reading.Cols = 3;
  for (const char letter : std::string("CATDOG")) reading.Cells.push_back({letter, '\0', 95, false});
  reading.Answers = {"DOG", "EMU", "TAC"};
  reading.CellToPicture = Homography({20, 0, 10, 0, 20, 10, 0, 0, 1});
  const std::vector<AnswerRing> rings = RingAnswers(reading);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0].Answer, "DOG");
  EXPECT_EQ((QList<int>{rings[0].FirstRow, rings[0].FirstCol, rings[0].LastRow, rings[0].LastCol}), (QList<int>{1, 0, 1, 2}));
  EXPECT_EQ(rings[1].Answer, "TAC");
  EXPECT_EQ((QList<int>{rings[1].FirstRow, rings[1].FirstCol, rings[1].LastRow, rings[1].LastCol}), (QList<int>{0, 2, 0, 0}));
  EXPECT_NE(rings[0].Colour, rings[1].Colour);
}

}  // namespace
