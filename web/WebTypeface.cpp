// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/WebTypeface.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

namespace glimmerset::web {

namespace {

// The formats a browser takes.
bool CarriedFormat(const QString& file) {
  const QString suffix = QFileInfo(file).suffix().toLower();
  return suffix == QLatin1String("ttf") || suffix == QLatin1String("otf") || suffix == QLatin1String("woff") ||
         suffix == QLatin1String("woff2");
}

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

// The file of the family's upright face of that weight, as fontconfig matches it; empty when
// the best match is another family.
QString FaceFile(FcConfig* config, const QString& family, int fontconfigWeight) {
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, fontconfigWeight);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(config, pattern.get(), &result),
                                                                       &FcPatternDestroy);
  if (!match || result != FcResultMatch) return {};
  FcChar8* matchedFamily = nullptr;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    return {};
  if (QString::fromUtf8(reinterpret_cast<const char*>(matchedFamily)).compare(family, Qt::CaseInsensitive) != 0) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(file));
}

}  // namespace

WebTypeface TypefaceForPage(const QString& family) {
  WebTypeface typeface{family, {}};
  if (family.isEmpty()) return typeface;
  // A configuration of its own, released when done, apart from the one the program's fonts use.
  const Config config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
  if (!config) return typeface;
  QString regularFile;
  for (const auto& [cssWeight, fontconfigWeight] : {std::pair{400, FC_WEIGHT_REGULAR}, std::pair{700, FC_WEIGHT_BOLD}}) {
    const QString file = FaceFile(config.get(), family, fontconfigWeight);
    // A family without a bold face matches its regular one again: the browser makes it bold.
    if (file.isEmpty() || file == regularFile || !CarriedFormat(file) || QFileInfo(file).size() > kLargestCarriedFace) continue;
    QFile font(file);
    if (!font.open(QIODevice::ReadOnly)) continue;
    typeface.Faces.push_back({cssWeight, font.readAll()});
    if (cssWeight == 400) regularFile = file;
  }
  return typeface;
}

}  // namespace glimmerset::web
