// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/SoundEffects.h"

#include <QDir>
#include <QFileInfo>

namespace glimmerset::ui {

QString FindFileIgnoringCase(const QString& folder, const QString& name) {
  const QDir dir(folder);
  // An exact name is tried first, which needs no directory listing. Otherwise the first listed
  // entry whose name matches ignoring case wins. Hidden files are listed too.
  const QFileInfo exact(dir.filePath(name));
  if (exact.isFile()) return exact.filePath();
  for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
    if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0) return entry.filePath();
  }
  return {};
}

SoundEffects::SoundEffects(Session& session, SoundPlayerFactory factory)
    : session_(session), factory_(std::move(factory)) {}

void SoundEffects::SetSoundFolder(const QString& folder) {
  soundFolder_ = folder;
  // The separator is added only to a non-empty folder, so "" stays "" while "/a/b" becomes
  // "/a/b/".
  if (!soundFolder_.isEmpty() && !soundFolder_.endsWith(QLatin1Char('/'))) soundFolder_ += QLatin1Char('/');
}

void SoundEffects::DisableSoundItem() {
  // The flag and the menu state are both cleared before the session is told its commands changed,
  // so that notification sees both off.
  session_.Model.SoundSwitch = false;
  session_.Model.SoundMenuEnabled = false;
  session_.CommandsChanged();
}

void SoundEffects::SetupSounds() {
  // Fresh players for every set-up: a player is bound to one file.
  bad_ = factory_();
  won_ = factory_();
  const QString wonFile = FindFileIgnoringCase(soundFolder_, QStringLiteral("won.wav"));
  const QString badFile = FindFileIgnoringCase(soundFolder_, QStringLiteral("bad.wav"));
  // If either file is missing, neither player is opened, so Play stays silent for both sounds.
  if (wonFile.isEmpty() || badFile.isEmpty()) {
    DisableSoundItem();
    session_.SetStatus(SoundPanel, "Sound Disabled");
    session_.Message("No sound file present, sound disabled");
    return;
  }
  // Because of short-circuiting, a failed bad.wav leaves the won player unopened.
  if (!bad_->Open(badFile) || !won_->Open(wonFile)) {
    DisableSoundItem();
    session_.Message("No Sound device present or other audio error\r sounds disabled");
  }
}

void SoundEffects::SoundOnClick(bool checkBoxTicked) {
  session_.Model.SoundSwitch = checkBoxTicked;
  session_.CommandsChanged();
  session_.SetStatus(SoundPanel, checkBoxTicked ? "Sound Enabled" : "Sound Disabled");
}

void SoundEffects::LocateFiles(const QString& pickedFile) {
  SetSoundFolder(QFileInfo(pickedFile).absolutePath());
  SetupSounds();
}

void SoundEffects::Play(SoundEffect sound) {
  // Won selects won_ and every other value selects bad_. A null player (Play before SetupSounds)
  // is skipped.
  SoundPlayer* player = sound == SoundEffect::Won ? won_.get() : bad_.get();
  if (!player || !player->IsOpen() || player->IsPlaying()) return;
  player->Play();
}

}  // namespace glimmerset::ui
