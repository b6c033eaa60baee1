// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/ShapeFileReading.h"

#include <QThread>

#include "core/CommandError.h"
#include "picture/PictureError.h"
#include "picture/load/ShapePictures.h"

namespace glimmerset::ui {

ShapeFileReading::ShapeFileReading(QObject* parent) : QObject(parent) {}

ShapeFileReading::~ShapeFileReading() { Cancel(); }

void ShapeFileReading::Start(const QString& fileName) {
  Cancel();
  outcome_ = std::make_shared<Outcome>();
  outcome_->FileName = fileName;
  thread_ = QThread::create([outcome = outcome_] {
    try {
      Outcome* shared = outcome.get();
      outcome->Shape = ReadShapeFile(outcome->FileName, picture::ShapePictureLoader([shared] { return shared->Stop.load(); }));
    } catch (const picture::ReadCancelled&) {
    } catch (const std::exception& failure) {
      outcome->Failure = QString::fromLocal8Bit(failure.what());
    }
  });
  connect(thread_, &QThread::finished, this, &ShapeFileReading::Done);
  thread_->start();
}

void ShapeFileReading::Cancel() {
  if (!thread_) return;
  outcome_->Stop = true;
  Join();
}

void ShapeFileReading::Join() {
  // The thread is deleted now, not later: a later deletion waits for an event loop that may
  // never turn again once the dialog has closed.
  disconnect(thread_, nullptr, this, nullptr);
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
}

void ShapeFileReading::Done() {
  if (!thread_) return;
  Join();
  const std::shared_ptr<Outcome> outcome = outcome_;
  if (outcome->Stop) return;
  emit finished(outcome->FileName, outcome->Shape, outcome->Failure);
}

}  // namespace glimmerset::ui
