// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ShapeFileReading: a shape file read for the Puzzle Maker on a thread of its own, so that a picture
// that takes long to decode never holds the dialog up. A picture is decoded by the picture
// loader's guarded process; Cancel, a new reading or the end of the object stops that process at
// once.

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

#include "files/ShapeFile.h"

class QThread;

namespace glimmerset::ui {

class ShapeFileReading : public QObject {
  Q_OBJECT

 public:
  explicit ShapeFileReading(QObject* parent = nullptr);
  // Stops a reading under way and waits for its thread.
  ~ShapeFileReading() override;

  // Reads the file, after stopping any reading under way; finished() tells when it is done.
  void Start(const QString& fileName);
  // Stops the reading under way: its decoding process ends, and finished() is not emitted.
  void Cancel();
  bool Running() const { return thread_ != nullptr; }

 signals:
  // The file was read: its shape, or the message of why it could not be.
  void finished(const QString& fileName, const std::optional<ShapeSource>& shape, const QString& failure);

 private:
  void Done();
  void Join();

  // What one reading shares with its thread; a later reading has its own.
  struct Outcome {
    std::atomic<bool> Stop{false};
    QString FileName;
    std::optional<ShapeSource> Shape;
    QString Failure;
  };
  std::shared_ptr<Outcome> outcome_;
  QThread* thread_ = nullptr;
};

}  // namespace glimmerset::ui
