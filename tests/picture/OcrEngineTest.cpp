// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The list's engine: words read with their boxes, and a reading stopped by the user ends the
// way every step of the reader ends when stopped, with ReadCancelled rather than fewer words.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "picture/PictureError.h"
#include "picture/list/OcrEngine.h"

using namespace glimmerset::picture;

namespace {

GreyImage Words() {
  QImage page(600, 120, QImage::Format_Grayscale8);
  page.fill(Qt::white);
  QPainter painter(&page);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(40);
  painter.setFont(font);
  painter.drawText(QPoint(20, 80), QStringLiteral("LION  TIGER"));
  painter.end();
  return GreyOf(page);
}

TEST(OcrEngine, ReadsWordsAndStopsWhenCancelled) {
  OcrEngine& engine = OcrEngine::OfThisThread();
  const std::vector<OcrWord> words = engine.ReadWords(Words(), WordLayout::Page, {});
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].Text, "LION");
  EXPECT_EQ(words[1].Text, "TIGER");
  EXPECT_LT(words[0].Box.right(), words[1].Box.left());
  EXPECT_THROW(engine.ReadWords(Words(), WordLayout::Page, [] { return true; }), ReadCancelled);
}

}  // namespace
