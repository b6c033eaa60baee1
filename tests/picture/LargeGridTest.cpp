// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// A large puzzle read right: a 60 by 60 grid on a 3000 by 3000 picture, within a bound on the
// processor time its reading takes (in all threads). How fast the reading is, the picture
// benchmarks tell. (The reading runs in this process: a child forked from a test program whose
// earlier tests started Qt's or OpenCV's worker threads would wait on them for ever.)
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "PuzzlePainter.h"
#include "picture/PictureReader.h"

using namespace glimmerset;
using namespace glimmerset::picture;
using namespace glimmerset::testing;

namespace {

constexpr int kSide = 3000;
// A bound against a hang, at least five times what the reading takes on a slow two-core machine;
// a build under the sanitizers or without optimisation runs several times slower.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr double kProcessorSeconds = 90;
#else
constexpr double kProcessorSeconds = 30;
#endif

// The processor time this process has taken so far, in all its threads, in seconds.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

const std::vector<std::string> kWords{"ANTELOPE", "BUFFALO",  "CHEETAH",  "DOLPHIN",   "ELEPHANT", "FLAMINGO", "GORILLA",
                                      "HEDGEHOG", "JAGUAR",   "KANGAROO", "LEOPARD",   "MEERKAT",  "NARWHAL",  "OSTRICH",
                                      "PANTHER",  "RACCOON",  "SQUIRREL", "TORTOISE",  "VULTURE",  "WOMBAT",   "PORCUPINE"};

// The puzzle painted on a white square of kSide pixels.
QImage SquarePicture(const TestPuzzle& puzzle) {
  PictureLayout layout;
  layout.CellPixels = 42;
  const QImage page = PaintFlatPuzzle(puzzle, layout);
  QImage square(kSide, kSide, QImage::Format_RGB32);
  square.fill(Qt::white);
  QPainter(&square).drawImage((kSide - page.width()) / 2, (kSide - page.height()) / 2, page);
  return square;
}

}  // namespace

TEST(LargeGrid, ReadsA60By60GridWithinItsProcessorTime) {
  const TestPuzzle puzzle = MakeTestPuzzle(60, 60, kWords, 23);
  const QImage picture = SquarePicture(puzzle);
  ASSERT_EQ(picture.size(), QSize(kSide, kSide));
  const double before = ProcessorSeconds();
  const PuzzleReading reading = ReadPuzzleImage(picture, QStringLiteral("large"));
  const double taken = ProcessorSeconds() - before;
  EXPECT_LE(taken, kProcessorSeconds) << "the reading took " << taken << " s of processor time";
  EXPECT_EQ(reading.GridLines(), puzzle.Grid);
  EXPECT_EQ(reading.Answers, puzzle.Answers);
}
