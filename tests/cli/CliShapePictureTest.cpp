// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-cli make --shape takes a shape picture through the picture loader, with its limits:
// a crafted JPEG that would take minutes to decode is given up within the loader's time, with a
// message naming it, and nothing is written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CliFolder.h"
#include "CliRun.h"
#include "../picture/HiddenScansJpeg.h"

using namespace glimmerset::testing;

namespace {

class CliShapePicture : public ::testing::Test, protected CliFolder {
 protected:
  using CliFolder::Run;  // not testing::Test::Run
};

TEST_F(CliShapePicture, ACraftedShapePictureIsGivenUpWithinTheLoadersLimits) {
  Write(QStringLiteral("words.txt"), "CAT\nDOG\nBIRD\nFISH\n");
  Write(QStringLiteral("hidden.jpg"), HiddenScansJpeg(60));
  const CliResult result = Run({"make", "words.txt", "--shape", "hidden.jpg", "--seed", "1", "--out", "p"});
  EXPECT_EQ(result.Status, 2);
  EXPECT_TRUE(result.Err.contains(QStringLiteral("hidden.jpg could not be read within 10 seconds"))) << result.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("p.glm"))));
}

}  // namespace
