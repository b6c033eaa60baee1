// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// A large puzzle read right: a 60 by 60 grid on a 3000 by 3000 picture, read by a child process
// that the system stops should it hang. How fast the reading is, the picture benchmarks tell.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
constexpr rlim_t kProcessorSeconds = 90;
#else
constexpr rlim_t kProcessorSeconds = 30;
#endif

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
  // The child starts its processor time afresh: only the reading counts against the bound.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{kProcessorSeconds, kProcessorSeconds + 1};
    setrlimit(RLIMIT_CPU, &limit);
    int status = 1;
    try {
      const PuzzleReading reading = ReadPuzzleImage(picture, QStringLiteral("large"));
      status = reading.GridLines() == puzzle.Grid && reading.Answers == puzzle.Answers ? 0 : 3;
    } catch (...) {
      status = 4;
    }
    _exit(status);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const bool outOfTime = WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU;
  ASSERT_FALSE(outOfTime) << "the reading took more than " << kProcessorSeconds << " s of processor time";
  ASSERT_TRUE(WIFEXITED(status)) << "the reading ended by signal " << WTERMSIG(status);
  EXPECT_NE(WEXITSTATUS(status), 3) << "the grid or list was read wrong";
  EXPECT_NE(WEXITSTATUS(status), 4) << "the reading failed";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
