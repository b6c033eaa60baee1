// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Test program entry: a QApplication for the tests of this layer, then every GoogleTest test.
// Pictures are decoded by the page program, which lives with the programs, not beside this one.
#include <gtest/gtest.h>

#include <QApplication>

#include "picture/load/PdfPageProgram.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  glimmerset::picture::SetPdfPageProgram(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/glimmerset-pdf-page"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
