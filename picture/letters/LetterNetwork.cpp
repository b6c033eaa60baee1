// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/letters/LetterNetwork.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <opencv2/dnn.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "picture/PictureError.h"
#include "picture/letters/GlyphInput.h"

// The network and its letters are a resource of the picture library (picture/letters/network).
static void InitLetterResources() { Q_INIT_RESOURCE(letters); }

namespace glimmerset::picture {

namespace {

// Opens the named file under the built-in :/letters/ resources and throws PictureError when it
// cannot be opened, so a missing model or letter list stops construction instead of leaving an
// empty recognizer.
QByteArray Resource(const QString& name) {
  QFile file(QStringLiteral(":/letters/") + name);
  if (!file.open(QIODevice::ReadOnly)) throw PictureError(QStringLiteral("The letter recognizer's %1 is missing").arg(name));
  return file.readAll();
}

}  // namespace

// One network serves every thread, one batch at a time: a batch of a grid's cells is a few
// milliseconds.
struct LetterNetwork::Engine {
  cv::dnn::Net Net;
  // Guards setInput and forward together, since the net holds its current input and outputs as
  // state shared by every caller.
  std::mutex Running;
};

LetterNetwork::LetterNetwork() : engine_(new Engine) {
  InitLetterResources();
  const QByteArray model = Resource(QStringLiteral("letters.onnx"));
  engine_->Net = cv::dnn::readNetFromONNX(model.constData(), static_cast<std::size_t>(model.size()));
  engine_->Net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
  engine_->Net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
  // Each line that is neither empty nor starting with # names the next output in order; only its
  // first code point counts, and "-" maps to 0, the no-letter output.
  for (const QString& line : QString::fromUtf8(Resource(QStringLiteral("letters.txt"))).split(QLatin1Char('\n'))) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QList<uint> codes = line.toUcs4();
    letters_.push_back(line == QLatin1String("-") || codes.isEmpty() ? 0 : static_cast<char32_t>(codes.front()));
  }
}

const LetterNetwork& LetterNetwork::Shared() {
  // A function-local static is built once, even when several threads call at the same time; if the
  // constructor throws, a later call tries again.
  static const LetterNetwork network;
  return network;
}

std::vector<float> LetterNetwork::Likelihoods(const std::vector<float>& inputs, std::size_t count) const {
  if (count == 0) return {};
  const int shape[] = {static_cast<int>(count), kInputChannels, kInputSide, kInputSide};
  // Wraps the caller's buffer without copying it, so inputs must hold at least count times
  // kInputValues floats; the const_cast only satisfies cv::Mat's constructor.
  const cv::Mat batch(4, shape, CV_32F, const_cast<float*>(inputs.data()));
  cv::Mat scores;
  {
    std::lock_guard lock(engine_->Running);
    engine_->Net.setInput(batch);
    // Cloned inside the lock, because the next forward may overwrite the net's output buffer.
    scores = engine_->Net.forward().clone();
  }
  const std::size_t classes = letters_.size();
  if (scores.total() != count * classes) throw PictureError(QStringLiteral("The letter recognizer does not fit its letters"));
  std::vector<float> out(scores.ptr<float>(), scores.ptr<float>() + scores.total());
  for (std::size_t g = 0; g < count; ++g) {
    float* row = out.data() + g * classes;
    // Softmax per glyph, with the row's top score subtracted so exp cannot overflow: scores 2, 1,
    // 0 give 1, 0.368, 0.135, summing to 1.503, so 0.665, 0.245, 0.090.
    const float top = *std::max_element(row, row + classes);
    float sum = 0;
    for (std::size_t k = 0; k < classes; ++k) sum += (row[k] = std::exp(row[k] - top));
    for (std::size_t k = 0; k < classes; ++k) row[k] /= sum;
  }
  return out;
}

}  // namespace glimmerset::picture
