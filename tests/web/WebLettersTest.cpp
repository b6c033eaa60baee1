// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page for young and dyslexic readers: a puzzle the maker made in small letters says so
// in the page's data (its letters staying capitals, which the page matches), and a typeface is
// carried as the font files of its regular and bold faces, or named only when they cannot be found.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "core/PuzzleModel.h"
#include "web/WebPage.h"
#include "web/WebPuzzle.h"
#include "web/WebTypeface.h"

namespace glimmerset::web {
namespace {

QJsonObject DataOf(const QByteArray& page) {
  const auto match = QRegularExpression(QStringLiteral(R"(<script type="application/json" id="puzzles">(.*?)</script>)"),
                                        QRegularExpression::DotMatchesEverythingOption)
                         .match(QString::fromUtf8(page));
  EXPECT_TRUE(match.hasMatch());
  return QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
}

PuzzleModel SmallPuzzle(bool small) {
  PuzzleModel model;
  model.Grid.SetSize(2, 3);
  for (int c = 0; c < 3; ++c) {
    model.Grid.SetText(c, 0, std::string(1, "CAT"[c]));
    model.Grid.SetText(c, 1, std::string(1, "XYZ"[c]));
  }
  model.GridPresent = true;
  model.Answers = {{"CAT", std::nullopt}};
  model.AnswerCount = 1;
  model.Hidden.SmallLetters = small;
  model.HiddenGridRevision = model.Grid.Revision();
  return model;
}

TEST(WebLetters, APuzzleMadeInSmallLettersSaysSoAndKeepsItsCapitals) {
  for (const bool small : {true, false}) {
    SCOPED_TRACE(small);
    PuzzleModel model = SmallPuzzle(small);
    const WebPuzzle puzzle = MakeWebPuzzle(model, "kids");
    EXPECT_EQ(puzzle.SmallLetters, small);
    const QJsonObject shown = DataOf(WebPageHtml({puzzle}, {})).value(QStringLiteral("puzzles")).toArray().at(0).toObject();
    EXPECT_EQ(shown.value(QStringLiteral("small")).toBool(), small);
    EXPECT_EQ(shown.value(QStringLiteral("rows")).toArray().at(0).toArray().at(0).toString(), QStringLiteral("C"));
    EXPECT_EQ(shown.value(QStringLiteral("answers")).toArray().at(0).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("CAT"));
  }
  // A grid changed after the maker made it is shown in capitals.
  PuzzleModel changed = SmallPuzzle(true);
  changed.Grid.SetText(0, 1, "Q");
  EXPECT_FALSE(MakeWebPuzzle(changed, "kids").SmallLetters);
}

TEST(WebLetters, ATypefaceIsCarriedAsItsFontFilesOrNamedOnly) {
  const WebTypeface dyslexic = TypefaceForPage(QStringLiteral("OpenDyslexic"));
  if (dyslexic.Faces.empty()) GTEST_SKIP() << "OpenDyslexic is not installed (scripts/install-deps installs fonts-opendyslexic)";
  ASSERT_EQ(dyslexic.Faces.size(), 2u);
  EXPECT_EQ(dyslexic.Faces[0].Weight, 400);
  EXPECT_EQ(dyslexic.Faces[1].Weight, 700);
  EXPECT_NE(dyslexic.Faces[0].Data, dyslexic.Faces[1].Data);

  WebPageOptions options;
  options.Typeface = dyslexic;
  const QJsonObject typeface = DataOf(WebPageHtml({MakeWebPuzzle(SmallPuzzle(false), "kids")}, options)).value(QStringLiteral("typeface")).toObject();
  EXPECT_EQ(typeface.value(QStringLiteral("family")).toString(), QStringLiteral("OpenDyslexic"));
  const QJsonArray faces = typeface.value(QStringLiteral("faces")).toArray();
  ASSERT_EQ(faces.size(), 2);
  EXPECT_EQ(QByteArray::fromBase64(faces.at(1).toObject().value(QStringLiteral("data")).toString().toLatin1()), dyslexic.Faces[1].Data);

  // A family that is not installed: fontconfig's stand-in is not carried under its name.
  const WebTypeface missing = TypefaceForPage(QStringLiteral("No Such Face 9"));
  EXPECT_EQ(missing.Family, QStringLiteral("No Such Face 9"));
  EXPECT_TRUE(missing.Faces.empty());
  // Without a typeface the page names none.
  EXPECT_FALSE(DataOf(WebPageHtml({MakeWebPuzzle(SmallPuzzle(false), "kids")}, {})).contains(QStringLiteral("typeface")));
}

}  // namespace
}  // namespace glimmerset::web
