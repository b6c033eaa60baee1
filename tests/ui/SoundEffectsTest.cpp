// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound set-up, the switch in its two places and playing, with recording players.
#include <QAction>
#include <QCheckBox>
#include <QDir>

#include "WordsFixture.h"
#include "controls/OvalButton.h"

namespace glimmerset::ui::testing {
namespace {

using SoundEffectsTest = WordsWindowFixture;

// Puts the word in both the edit box and the model before clicking Scan, so the search sees the
// same text whichever of the two the click reads.
void FindWord(TWordForm& form, const QString& text) {
  form.word->setText(text);
  form.Model().WordText = text.toStdString();
  WordsWindowFixture::Click(form.ScanBtn);
}

// Only the letter case of the failure sound's file name changes, so opening must still find it and
// raise no message.
TEST_F(SoundEffectsTest, FilesAreFoundWhateverTheirLetterCase) {
  QDir programFiles(QDir(folder.path()).filePath(QStringLiteral("Program Files")));
  ASSERT_TRUE(programFiles.rename(QStringLiteral("Bad.wav"), QStringLiteral("BAD.WAV")));
  TWordForm& form = Open();
  EXPECT_TRUE(dialogs->messages.isEmpty());
  // The recording players list names in the order they were opened: the failure sound first, then
  // the won sound, both in lower case whatever the case on disk.
  EXPECT_EQ(players->opened, std::vector<QString>({QStringLiteral("bad.wav"), QStringLiteral("won.wav")}));
  EXPECT_TRUE(form.Sound->isChecked());
  EXPECT_TRUE(form.Sound->isEnabled());
}

TEST_F(SoundEffectsTest, AMissingFileDisablesSoundWithItsMessageUntilLocatedAndSwitchedOnAgain) {
  ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("Program Files/Bad.wav"))));
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  // One missing file gives exactly one message, and status panel 2 reports the sound as off.
  EXPECT_EQ(dialogs->messages, QStringList({"No sound file present, sound disabled"}));
  EXPECT_EQ(Panel(2), QStringLiteral("Sound Disabled"));
  EXPECT_FALSE(form.Sound->isChecked());
  EXPECT_FALSE(form.Sound->isEnabled());
  // ROME is a word of the capitals puzzle, so this find succeeds, yet nothing plays while sound is
  // disabled.
  FindWord(form, QStringLiteral("ROME"));
  EXPECT_TRUE(players->played.empty());

  // Locate Files on a folder with both files opens the players, and the switch stays off.
  QDir(folder.path()).mkpath(QStringLiteral("sounds"));
  WriteFile(QStringLiteral("sounds/won.wav"));
  WriteFile(QStringLiteral("sounds/bad.wav"));
  // The queued answer makes the fake open dialog return the won sound inside the new sounds
  // folder; that file's folder, with a trailing slash, becomes the sound folder.
  dialogs->files.push_back(QDir(folder.path()).filePath(QStringLiteral("sounds/won.wav")));
  form.LocateFilesAction->trigger();
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_EQ(dialogs->requests[0].Title, QStringLiteral("Locate Sound Files"));
  EXPECT_EQ(QDir(dialogs->requests[0].Folder), QDir(folder.path()));
  EXPECT_EQ(form.Sounds().SoundFolder(), QDir(folder.path()).filePath(QStringLiteral("sounds")) + QLatin1Char('/'));
  // Opening the players again does not turn the switch back on: the menu item stays unchecked and
  // disabled.
  EXPECT_FALSE(form.Sound->isChecked());
  EXPECT_FALSE(form.Sound->isEnabled());
  FindWord(form, QStringLiteral("ROME"));
  EXPECT_TRUE(players->played.empty());

  // Off and on again with the check box brings sound back.
  form.SoundOn->setChecked(false);
  // The box is already unchecked, and setChecked with the current state emits no toggle, so it is
  // set off first and then on to get a real change.
  form.SoundOn->setChecked(true);
  EXPECT_TRUE(form.Sound->isChecked());
  EXPECT_EQ(Panel(2), QStringLiteral("Sound Enabled"));
  FindWord(form, QStringLiteral("ROME"));
  // A successful find plays only the won sound.
  EXPECT_EQ(players->played, std::vector<QString>({QStringLiteral("won.wav")}));
}

TEST_F(SoundEffectsTest, APlayerThatCannotOpenDisablesSoundButKeepsTheStatusText) {
  // Every recording player now fails to open.
  players->openSucceeds = false;
  TWordForm& form = Open();
  EXPECT_EQ(dialogs->messages, QStringList({"No Sound device present or other audio error\r sounds disabled"}));
  // The failure sound's player failed first, so the other was never opened.
  EXPECT_EQ(players->opened, std::vector<QString>({QStringLiteral("bad.wav")}));
  EXPECT_FALSE(form.Sound->isChecked());
  EXPECT_FALSE(form.Sound->isEnabled());
  // The switch turns off, but status panel 2 keeps its earlier text.
  EXPECT_EQ(Panel(2), QStringLiteral("Sound Enabled"));
}

TEST_F(SoundEffectsTest, TheCheckBoxIsTheSwitchAndTheMenuItemOnlyCopiesIt) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  form.SoundOn->setChecked(false);
  EXPECT_FALSE(form.Sound->isChecked());
  EXPECT_EQ(Panel(2), QStringLiteral("Sound Disabled"));
  // Triggering the menu item does not change the switch: it stays unchecked because it only
  // mirrors the check box.
  form.Sound->trigger();
  EXPECT_FALSE(form.Sound->isChecked());
  FindWord(form, QStringLiteral("ROME"));
  // BERN is not found, so this tries the failure sound; with sound off neither find plays
  // anything.
  FindWord(form, QStringLiteral("BERN"));
  EXPECT_TRUE(players->played.empty());
  form.SoundOn->setChecked(true);
  form.Sound->trigger();
  EXPECT_TRUE(form.Sound->isChecked());
  EXPECT_EQ(Panel(2), QStringLiteral("Sound Enabled"));
}

TEST_F(SoundEffectsTest, ASoundStillPlayingIsNotRestarted) {
  TWordForm& form = Open();
  LoadPuzzle(CapitalsPuzzle());
  FindWord(form, QStringLiteral("BERN"));
  // The fake now reports its sound as still playing, so the second failed find must not start it
  // again and the list keeps a single entry.
  players->stillPlaying = true;
  FindWord(form, QStringLiteral("BERN"));
  EXPECT_EQ(players->played, std::vector<QString>({QStringLiteral("bad.wav")}));
  players->stillPlaying = false;
  FindWord(form, QStringLiteral("BERN"));
  // Once the sound has ended, the third failed find plays it again, giving two entries.
  EXPECT_EQ(players->played.size(), 2u);
}

}  // namespace
}  // namespace glimmerset::ui::testing
