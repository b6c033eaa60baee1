// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Help: the program's HTML help opens at its contents in the help window; a missing help file
// is reported; every page of the help is reachable from the contents.
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "WordsFixture.h"
#include "ui/window/HelpWindow.h"

namespace glimmerset::ui::testing {
namespace {

using WordsHelpTest = WordsWindowFixture;

TEST_F(WordsHelpTest, HelpOpensAtTheContentsOrReportsTheMissingFile) {
  Open();
  window->HelpClick();
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages.front().startsWith("Cannot open file "));
  EXPECT_TRUE(dialogs->messages.front().endsWith("Glimmerset.html"));

  QFile help(QDir(folder.path()).filePath(QStringLiteral("Program Files/glimmerset.HTML")));
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.write("<h1><a name=\"contents\">Glimmerset Help</a></h1><p>Press Solve.</p>");
  help.close();
  window = nullptr;  // a new run finds the file, whatever the case of its name
  dialogs->messages.clear();
  Open();
  window->HelpClick();
  EXPECT_TRUE(dialogs->messages.isEmpty());
  auto* shown = window->findChild<HelpWindow*>();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_TRUE(shown->Browser->toPlainText().contains("Press Solve."));
}

// The links of the page the browser shows, as written in it.
QStringList Links(const QTextBrowser& browser) {
  QStringList links;
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isAnchor() && !it.fragment().charFormat().anchorHref().isEmpty())
        links << it.fragment().charFormat().anchorHref();
  links.removeDuplicates();
  return links;
}

// The program's own help, page by page: each is linked from the contents, opens in the help
// window under its heading, tells how to show the menu where its commands live there, and leads
// back to the contents. No page of the help folder is left unlinked.
TEST_F(WordsHelpTest, EveryHelpPageIsReachableFromTheContents) {
  const QDir shipped(QStringLiteral(GLIMMERSET_PROGRAM_DIR "/Program Files"));
  const QDir help(QDir(folder.path()).filePath(QStringLiteral("Program Files")));
  ASSERT_TRUE(help.mkpath(QStringLiteral("Help")));
  ASSERT_TRUE(QFile::copy(shipped.filePath(QStringLiteral("Glimmerset.html")), help.filePath(QStringLiteral("Glimmerset.html"))));
  const QStringList pages = QDir(shipped.filePath(QStringLiteral("Help"))).entryList({QStringLiteral("*.html")}, QDir::Files);
  for (const QString& page : pages)
    ASSERT_TRUE(QFile::copy(shipped.filePath(QStringLiteral("Help/") + page), help.filePath(QStringLiteral("Help/") + page)));

  Open();
  window->HelpClick();
  auto* shown = window->findChild<HelpWindow*>();
  ASSERT_NE(shown, nullptr);
  QTextBrowser& browser = *shown->Browser;
  const QUrl contents = browser.source();
  EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Show Windows Menu")));
  QStringList linked;
  for (const QString& link : Links(browser)) linked << QFileInfo(contents.resolved(QUrl(link)).toLocalFile()).fileName();

  struct Topic {
    const char* page;
    const char* heading;
    bool inTheMenu;  // its commands are in the menu, hidden at first
  };
  const Topic topics[] = {
      {"menu.html", "Showing the menu", true},
      {"maker.html", "The Puzzle Maker", true},
      {"picture.html", "Reading a puzzle picture", true},
      {"drop.html", "Dropping files on the window", false},
      {"export.html", "Export PDF and Export Web Page", true},
      {"keyboard.html", "Playing with the keyboard, and hints", true},
      {"key.html", "The answer key", true},
      {"book.html", "Books and print choices", true},
      {"cli.html", "glimmerset-cli", false},
      {"languages.html", "Languages and alphabets", false},
  };
  for (const Topic& topic : topics) {
    SCOPED_TRACE(topic.page);
    const QString page = QString::fromLatin1(topic.page);
    ASSERT_TRUE(linked.contains(page)) << "no link to it on the contents";
    browser.setSource(contents.resolved(QUrl(QStringLiteral("Help/") + page)));
    const QString text = browser.toPlainText();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(topic.heading))) << text.left(80).toStdString();
    if (topic.inTheMenu) {
      EXPECT_TRUE(text.contains(QStringLiteral("Show Windows Menu")));
    }
    const QStringList back = Links(browser).filter(QStringLiteral("Glimmerset.html#contents"));
    ASSERT_EQ(back.size(), 1);
    browser.setSource(browser.source().resolved(QUrl(back.front())));
    EXPECT_EQ(browser.source().adjusted(QUrl::RemoveFragment), contents.adjusted(QUrl::RemoveFragment));
  }
  for (const QString& page : pages) EXPECT_TRUE(linked.contains(page)) << page.toStdString() << " is linked from nowhere";
}

}  // namespace
}  // namespace glimmerset::ui::testing
