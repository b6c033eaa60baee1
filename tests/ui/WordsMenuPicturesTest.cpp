// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu entries a user looks for a picture on carry one, drawn by the program; ticked
// entries show their tick instead.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QSet>

#include "WordsFixture.h"
#include "ui/window/MenuPictures.h"

namespace glimmerset::ui::testing {
namespace {

using WordsMenuPicturesTest = WordsWindowFixture;

// How many pixels of the picture are not transparent.
int DrawnPixels(const QIcon& icon, int size) {
  // The loops below read the image's own height and width, because a pixmap can come back smaller
  // than the size asked for; converting to ARGB32 lets qAlpha read a real alpha channel.
  const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  return drawn;
}

TEST_F(WordsMenuPicturesTest, EntriesUsersLookForAPictureOnCarryOne) {
  TWordForm& form = Open();
  const std::vector<QAction*> pictured = {
      form.LoadGridAction, form.LoadAnswerListAction, form.LoadGlimmersetAction, form.SaveGridAction,
      form.SaveAnswersAction, form.SaveGlimmersetAction, form.CaptureAction, form.PrintAction,
      form.PrintPreviewAction, form.PrinterSetupAction, form.ExportPdfAction, form.ExportWebAction, form.HintAction, form.ExitAction, form.ManualEntryAction, form.EditMenuItem,
      form.DemoAction, form.AnswerFontAction, form.BackgroundAction, form.AnswersManualEntryAction, form.HelpAction,
      form.AboutAction, form.EmailAction, form.WebsiteAction};
  for (const QAction* action : pictured) {
    SCOPED_TRACE(action->text().toStdString());
    // An action with no icon ends the whole test here, before DrawnPixels is asked to draw a null
    // icon.
    ASSERT_FALSE(action->icon().isNull());
    for (const int size : {16, 32}) {
      const int drawn = DrawnPixels(action->icon(), size);
      // At 16 pixels this means more than 32 of the 256 pixels are drawn; at 32, more than 128 of
      // 1024.
      EXPECT_GT(drawn, size * size / 8) << size;
      EXPECT_LT(drawn, size * size) << size << ": a picture, not a filled square";
    }
  }
  // Ticked entries keep their tick alone.
  for (const QAction* action : {form.Sound, form.Regular, form.LoadLast, form.Maximise})
    EXPECT_TRUE(action->icon().isNull()) << action->text().toStdString();
}

TEST(MenuPicturesTest, EveryPictureIsItsOwn) {
  QSet<QByteArray> seen;
  // Every MenuPicture value from 0 up to Hint is drawn at 16 by 16 and compared with the ones
  // before it.
  for (int i = 0; i <= static_cast<int>(MenuPicture::Hint); ++i) {
    const QImage image = MenuIcon(static_cast<MenuPicture>(i)).pixmap(16, 16).toImage();
    // The raw bytes of the image are the key, so two pictures count as the same only when every
    // byte matches.
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    // The check runs before the insert, so only a later repeat is reported, never the first
    // drawing.
    EXPECT_FALSE(seen.contains(bytes)) << "picture " << i << " repeats another";
    seen.insert(bytes);
  }
}

}  // namespace
}  // namespace glimmerset::ui::testing
