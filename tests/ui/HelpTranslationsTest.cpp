// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The help in the user's language: the window opens the contents of the German, French or Spanish
// help for such a locale and the English one otherwise; every English page has its translation in
// each language, linked as the English pages are, and naming the program's controls and messages
// by the captions and texts the program shows in that language.
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "WordsFixture.h"
#include "files/HelpFiles.h"
#include "ui/window/HelpWindow.h"

namespace glimmerset::ui::testing {
namespace {

const QString kShipped = QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Program Files");
const QString kTranslations = QStringLiteral(GLIMMERSET_TEST_DATA "/../../translations");

// A caption as it reads, whatever its keyboard accelerator, ellipsis, colon or surrounding blanks.
QString Caption(QString text) {
  text.remove(QLatin1Char('&')).remove(QChar(0x2026)).remove(QStringLiteral("..."));
  text = text.simplified();
  while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

// The finished translations of the language's texts, by their English captions.
std::map<QString, std::set<QString>> TranslatedCaptions(const QString& language) {
  QFile file(kTranslations + QStringLiteral("/glimmerset_%1.ts").arg(language));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  std::map<QString, std::set<QString>> captions;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (type.isEmpty() && !text.isEmpty()) captions[Caption(source)].insert(Caption(text));
    }
  }
  return captions;
}

QString PlainText(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

QString ReadPage(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

// The captions an English page names: its bold texts and what it quotes.
QStringList NamedCaptions(const QString& html) {
  QStringList named;
  static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
  for (auto it = bold.globalMatch(html); it.hasNext();) named << Caption(PlainText(it.next().captured(1)));
  static const QRegularExpression quoted(QStringLiteral("\"([^\"<>]{2,60})\""));
  for (auto it = quoted.globalMatch(PlainText(html)); it.hasNext();) named << Caption(it.next().captured(1));
  named.removeDuplicates();
  return named;
}

// Where a page's links lead, as written (anchors included).
QStringList LinkTargets(const QString& html) {
  QStringList links;
  static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
  for (auto it = href.globalMatch(html); it.hasNext();) links << it.next().captured(1);
  return links;
}

// The help pages: the contents, then every page of its Help folder, relative to the help's folder.
QStringList HelpPages(const QString& folder) {
  QStringList pages{QStringLiteral("Glimmerset.html")};
  for (const QString& page : QDir(folder + QStringLiteral("/Help")).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
    pages << QStringLiteral("Help/") + page;
  return pages;
}

TEST(HelpTranslations, EveryEnglishPageIsTranslatedLinkedAlikeAndNamesTheTranslatedCaptions) {
  const QStringList english = HelpPages(kShipped);
  ASSERT_GT(english.size(), 5);
  for (const QString& language : HelpLanguages()) {
    SCOPED_TRACE(language.toStdString());
    const QString folder = kShipped + QLatin1Char('/') + language;
    EXPECT_EQ(HelpPages(folder).join(QLatin1Char(' ')).toStdString(), english.join(QLatin1Char(' ')).toStdString())
        << "the same pages as the English help";
    const std::map<QString, std::set<QString>> captions = TranslatedCaptions(language);
    ASSERT_EQ(captions.count(QStringLiteral("Show Windows Menu")), 1u) << "the check box that shows the menu is translated";
    for (const QString& page : english) {
      SCOPED_TRACE(page.toStdString());
      const QString original = ReadPage(kShipped + QLatin1Char('/') + page);
      const QString translated = ReadPage(folder + QLatin1Char('/') + page);
      if (translated.isEmpty()) continue;
      // The same links, to pages that are there, in the same order.
      EXPECT_EQ(LinkTargets(translated).join(QLatin1Char(' ')).toStdString(), LinkTargets(original).join(QLatin1Char(' ')).toStdString());
      for (const QString& link : LinkTargets(translated)) {
        if (link.contains(QLatin1Char(':'))) continue;  // a web or mail address
        const QString target = link.section(QLatin1Char('#'), 0, 0);
        if (!target.isEmpty()) {
          EXPECT_TRUE(QFileInfo(QFileInfo(folder + QLatin1Char('/') + page).dir().filePath(target)).isFile()) << link.toStdString();
        }
      }
      EXPECT_TRUE(translated.contains(QStringLiteral("lang=\"%1\"").arg(language))) << "the page says its language";
      // A control or message the English page names is named as the program shows it here.
      const QString text = Caption(PlainText(translated));
      for (const QString& caption : NamedCaptions(original)) {
        const auto found = captions.find(caption);
        if (found == captions.end()) continue;
        const bool named = std::any_of(found->second.begin(), found->second.end(), [&](const QString& t) { return text.contains(t, Qt::CaseInsensitive); });
        EXPECT_TRUE(named) << "\"" << caption.toStdString() << "\" should read \"" << found->second.begin()->toStdString() << "\"";
      }
    }
  }
}

class HelpLanguage : public WordsWindowFixture {
 protected:
  void TearDown() override {
    window = nullptr;
    QLocale::setDefault(before_);
  }
  QLocale before_;
};

// The window opens the help of the user's language at its contents, the English help where there
// is none in that language.
TEST_F(HelpLanguage, TheHelpWindowShowsTheContentsInTheUsersLanguage) {
  const QDir shipped(kShipped);
  const QDir help(QDir(folder.path()).filePath(QStringLiteral("Program Files")));
  for (QDirIterator it(kShipped, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString file = it.next();
    const QString relative = shipped.relativeFilePath(file);
    ASSERT_TRUE(help.mkpath(QFileInfo(relative).path()));
    ASSERT_TRUE(QFile::copy(file, help.filePath(relative)));
  }
  const struct {
    QLocale locale;
    const char* folder;   // the help's folder under "Program Files"
    const char* showMenu;  // the contents' name of the option that shows the menu
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), "de", "Menü zeigen"},
      {QLocale(QLocale::German, QLocale::Austria), "de", "Menü zeigen"},
      {QLocale(QLocale::French, QLocale::Canada), "fr", "Afficher le menu"},
      {QLocale(QLocale::Spanish, QLocale::Mexico), "es", "Mostrar el menú"},
      {QLocale(QLocale::Italian, QLocale::Italy), "", "Show Windows Menu"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "", "Show Windows Menu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    QLocale::setDefault(c.locale);
    window = nullptr;
    Open();
    window->HelpClick();
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
    auto* shown = window->findChild<HelpWindow*>();
    ASSERT_NE(shown, nullptr);
    const QString expected = help.filePath(QString::fromLatin1(c.folder) + (*c.folder ? "/" : "") + QStringLiteral("Glimmerset.html"));
    EXPECT_EQ(QFileInfo(shown->Browser->source().toLocalFile()).absoluteFilePath().toStdString(),
              QFileInfo(expected).absoluteFilePath().toStdString());
    EXPECT_TRUE(shown->Browser->toPlainText().contains(QString::fromUtf8(c.showMenu)));
  }
}

}  // namespace
}  // namespace glimmerset::ui::testing
