// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/OcrEngine.h"

#include <QFileInfo>

#include <dlfcn.h>
#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QCoreApplication>
#include <map>
#include <memory>

#include "picture/grid/Ink.h"
#include "picture/PictureError.h"

namespace glimmerset::picture {

namespace {

struct PixFree {
  void operator()(Pix* pix) const { pixDestroy(&pix); }
};

// Tesseract's OpenMP loops spin threads that, on a small or busy machine, cost several times the
// reading itself (a 20 by 20 puzzle: 7 s instead of 1.5 s on two shared cores). Each reading
// runs on one thread; the engine's loops on this thread get one thread too.
void KeepOcrToOneThread() {
  using SetInt = void (*)(int);
  if (auto set = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
  if (auto set = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_dynamic"))) set(1);
}

bool CancelFromMonitor(void* check, int) {
  const auto* cancelled = static_cast<const CancelCheck*>(check);
  return *cancelled && (*cancelled)();
}

PictureError MissingData(const ReadingLanguage& language) {
  return PictureError(QCoreApplication::translate("PictureReader", "The %1 recognition data of Tesseract is missing: install %2")
                          .arg(ReadingLanguageName(language), language.Package));
}

// Whether the language's recognition data can be found where Tesseract looks (TESSDATA_PREFIX,
// or Debian's folder), so that data that is missing is told by the program's own message and
// Tesseract is never asked to load it (it would print its own complaints on the terminal).
// True where neither folder is there to tell.
bool DataFound(const ReadingLanguage& language) {
  const QString file = language.Data + QStringLiteral(".traineddata");
  const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
  if (!prefix.isEmpty()) return QFileInfo::exists(prefix + QLatin1Char('/') + file) || QFileInfo::exists(prefix + QStringLiteral("/tessdata/") + file);
  const QString debian = QStringLiteral("/usr/share/tesseract-ocr/5/tessdata");
  return !QFileInfo::exists(debian) || QFileInfo::exists(debian + QLatin1Char('/') + file);
}

// An engine for the language, or nullptr when its data is missing.
tesseract::TessBaseAPI* StartEngine(const ReadingLanguage& language) {
  if (!DataFound(language)) return nullptr;
  auto* api = new tesseract::TessBaseAPI();
  // A line read with low confidence is not tried again turned over: the reader's pictures are
  // dark on light, and the second try doubles the time of a doubtful line.
  std::vector<std::string> names{"debug_file", "user_defined_dpi", "tessedit_do_invert"};
  std::vector<std::string> values{"/dev/null", "300", "0"};
  if (api->Init(nullptr, language.Data.toLatin1().constData(), tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0) {
    delete api;
    return nullptr;
  }
  return api;
}

struct EngineSlot {
  std::unique_ptr<OcrEngine> Engine;
  bool Missing = false;
};

// The engines of this thread, by language.
std::map<QString, EngineSlot>& ThreadEngines() {
  thread_local std::map<QString, EngineSlot> engines;
  return engines;
}

// Hands the picture to the engine and recognises it; false when the engine fails, ReadCancelled
// when stopped.
bool Recognise(tesseract::TessBaseAPI& api, const GreyImage& image, const CancelCheck& cancelled) {
  std::unique_ptr<Pix, PixFree> pix(ToPix(image));
  if (!pix) return false;
  api.SetImage(pix.get());
  api.SetSourceResolution(300);
  tesseract::ETEXT_DESC monitor;
  monitor.cancel = &CancelFromMonitor;
  monitor.cancel_this = const_cast<CancelCheck*>(&cancelled);
  const bool recognised = api.Recognize(&monitor) == 0;
  if (cancelled && cancelled()) throw ReadCancelled{};
  return recognised;
}

QRect BoxOf(const tesseract::PageIterator& it, tesseract::PageIteratorLevel level) {
  int left = 0, top = 0, right = 0, bottom = 0;
  it.BoundingBox(level, &left, &top, &right, &bottom);
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

std::string TextOf(const tesseract::ResultIterator& it, tesseract::PageIteratorLevel level) {
  std::unique_ptr<char[]> text(it.GetUTF8Text(level));
  return text ? std::string(text.get()) : std::string();
}

}  // namespace

OcrEngine::OcrEngine(const ReadingLanguage& language) : language_(language), words_(nullptr) {
  KeepOcrToOneThread();
  words_ = StartEngine(language);
  if (!words_) throw MissingData(language);
}

OcrEngine::~OcrEngine() {
  delete words_;
}

OcrEngine& OcrEngine::OfThisThread(const ReadingLanguage& language) {
  EngineSlot& slot = ThreadEngines()[language.Code];
  if (slot.Missing) throw MissingData(language);
  if (!slot.Engine) {
    try {
      slot.Engine = std::make_unique<OcrEngine>(language);
    } catch (const PictureError&) {
      slot.Missing = true;
      throw;
    }
  }
  return *slot.Engine;
}

bool OcrEngine::Installed(const ReadingLanguage& language) {
  try {
    OfThisThread(language);
    return true;
  } catch (const PictureError&) {
    return false;
  }
}

void OcrEngine::Forget(const ReadingLanguage& language) {
  auto& engines = ThreadEngines();
  const auto it = engines.find(language.Code);
  if (it != engines.end() && !it->second.Missing) engines.erase(it);
}

void OcrEngine::ForgetAll() { ThreadEngines().clear(); }

std::vector<OcrWord> OcrEngine::ReadWords(const GreyImage& image, WordLayout layout, const CancelCheck& cancelled) {
  tesseract::TessBaseAPI& api = *words_;
  api.SetPageSegMode(layout == WordLayout::Page ? tesseract::PSM_AUTO : tesseract::PSM_SINGLE_BLOCK);
  std::vector<OcrWord> words;
  if (!Recognise(api, image, cancelled)) return words;
  std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
  if (!it) return words;
  int line = 0, block = 0;
  do {
    if (it->Empty(tesseract::RIL_WORD)) continue;
    if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) && !words.empty()) ++line;
    if (it->IsAtBeginningOf(tesseract::RIL_BLOCK) && !words.empty()) ++block;
    OcrWord word;
    word.Box = BoxOf(*it, tesseract::RIL_WORD);
    word.Text = TextOf(*it, tesseract::RIL_WORD);
    word.Confidence = it->Confidence(tesseract::RIL_WORD);
    word.Line = line;
    word.Block = block;
    float descenders = 0, ascenders = 0;
    it->RowAttributes(&word.RowHeight, &descenders, &ascenders);
    words.push_back(std::move(word));
  } while (it->Next(tesseract::RIL_WORD));
  api.Clear();
  return words;
}

}  // namespace glimmerset::picture
