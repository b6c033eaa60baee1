// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/ReadingLanguage.h"

#include <QCoreApplication>
#include <map>

namespace glimmerset::picture {

namespace {

// The 26 plain capitals that every Latin-script language's Capitals begins with; LatinScript tests
// for exactly this prefix.
const QString kLatin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// Letters that tell one Latin language from the others, with how surely.
struct Telltale {
  // One letter may stand in several entries, its weight split between languages (Ü: German 0.7,
  // Spanish 0.3).
  char32_t Letter;
  const char* Code;
  double Weight;
};
constexpr Telltale kTelltales[] = {
    {U'Ä', "de", 1}, {U'Ö', "de", 1}, {U'ẞ', "de", 1}, {U'Ü', "de", 0.7}, {U'Ü', "es", 0.3},
    {U'À', "fr", 1}, {U'Â', "fr", 1}, {U'Æ', "fr", 1},   {U'Ç', "fr", 1},   {U'È', "fr", 1}, {U'Ê', "fr", 1},
    {U'Ë', "fr", 1}, {U'Î', "fr", 1}, {U'Ï', "fr", 1},   {U'Ô', "fr", 1},   {U'Œ', "fr", 1}, {U'Ù', "fr", 1},
    {U'Û', "fr", 1}, {U'Ÿ', "fr", 1}, {U'É', "fr", 0.5}, {U'É', "es", 0.5}, {U'Á', "es", 1}, {U'Í', "es", 1},
    {U'Ñ', "es", 1}, {U'Ó', "es", 1}, {U'Ú', "es", 1},
};

}  // namespace

bool ReadingLanguage::LatinScript() const { return Capitals.startsWith(kLatin); }

const std::vector<ReadingLanguage>& ReadingLanguages() {
  // Built once, on the first call. English must stay first: English() and LanguageOfText's default
  // both take the front entry.
  static const std::vector<ReadingLanguage> languages{
      {QStringLiteral("en"), QStringLiteral("eng"), QStringLiteral("tesseract-ocr-eng"), kLatin,
       QT_TRANSLATE_NOOP("PictureReader", "English")},
      {QStringLiteral("de"), QStringLiteral("deu"), QStringLiteral("tesseract-ocr-deu"), kLatin + QStringLiteral("ÄÖÜẞ"),
       QT_TRANSLATE_NOOP("PictureReader", "German")},
      {QStringLiteral("fr"), QStringLiteral("fra"), QStringLiteral("tesseract-ocr-fra"), kLatin + QStringLiteral("ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"),
       QT_TRANSLATE_NOOP("PictureReader", "French")},
      {QStringLiteral("es"), QStringLiteral("spa"), QStringLiteral("tesseract-ocr-spa"), kLatin + QStringLiteral("ÁÉÍÑÓÚÜ"),
       QT_TRANSLATE_NOOP("PictureReader", "Spanish")},
      {QStringLiteral("el"), QStringLiteral("ell"), QStringLiteral("tesseract-ocr-ell"), QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"),
       QT_TRANSLATE_NOOP("PictureReader", "Greek")},
      {QStringLiteral("ru"), QStringLiteral("rus"), QStringLiteral("tesseract-ocr-rus"),
       QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"), QT_TRANSLATE_NOOP("PictureReader", "Russian")},
  };
  return languages;
}

const ReadingLanguage& English() { return ReadingLanguages().front(); }

const ReadingLanguage* FindReadingLanguage(const QString& code) {
  // Matches either the user's code or Tesseract's data name, trimmed and in lower case, so " DEU"
  // finds German.
  const QString wanted = code.trimmed().toLower();
  for (const ReadingLanguage& language : ReadingLanguages())
    if (wanted == language.Code || wanted == language.Data) return &language;
  return nullptr;
}

QString ReadingLanguageCodes() {
  QStringList codes;
  for (const ReadingLanguage& language : ReadingLanguages()) codes << language.Code;
  return codes.join(QStringLiteral(", "));
}

QString ReadingLanguageName(const ReadingLanguage& language) { return QCoreApplication::translate("PictureReader", language.Name); }

const ReadingLanguage& LanguageOfText(const QString& capitals) {
  int greek = 0, cyrillic = 0, latin = 0;
  std::map<QString, double> scores;
  // Each code point counts once towards its script and adds the weight of every telltale entry it
  // matches.
  for (const uint code : capitals.toUcs4()) {
    const auto script = QChar::script(code);
    greek += script == QChar::Script_Greek;
    cyrillic += script == QChar::Script_Cyrillic;
    latin += script == QChar::Script_Latin;
    for (const Telltale& t : kTelltales)
      if (t.Letter == code) scores[QString::fromLatin1(t.Code)] += t.Weight;
  }
  // Dereferenced without a check: "el" and "ru" are both in ReadingLanguages().
  auto byCode = [](const char* code) -> const ReadingLanguage& { return *FindReadingLanguage(QString::fromLatin1(code)); };
  // A tie between Greek and Cyrillic goes to Greek; either script wins only with strictly more
  // letters than Latin.
  if (greek > latin && greek >= cyrillic) return byCode("el");
  if (cyrillic > latin) return byCode("ru");
  const ReadingLanguage* best = &English();
  double bestScore = 0;
  // Scores are visited in code order ("de", "es", "fr"), and only a strictly higher score replaces
  // the best, so a tie keeps the earlier code. For "ÜÉ": de 0.7, es 0.3 + 0.5 = 0.8, fr 0.5, so
  // Spanish. With no telltales, English stays.
  for (const auto& [code, score] : scores)
    if (score > bestScore) bestScore = score, best = FindReadingLanguage(code);
  return *best;
}

}  // namespace glimmerset::picture
