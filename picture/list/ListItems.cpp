// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/list/ListItems.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>

#include "picture/letters/Alphabet.h"
#include "picture/load/DisjointSets.h"
#include "picture/grid/Median.h"
#include "core/Letters.h"

namespace glimmerset::picture {

namespace {

// One word as the list uses it.
struct Word {
  QString Text;
  QRect Box;
  float Confidence = 0;
  float Height = 0;
  int Line = 0;
  int Block = 0;
  bool EndsItem = false;  // a comma, semicolon or bullet follows it
};

struct Piece {
  std::vector<Word> Words;
  QRect Box;
  int Block = 0;
  bool Running = false;    // part of a line of running text
  bool AtColumn = false;   // begun at a column of the list
  float Height = 0;
  float Confidence = 0;
};

// Marks that part the items of a list printed as a paragraph (commas, semicolons, slashes, bullets).
bool IsItemMark(QChar c) {
  return c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('/') || c == QChar(0x2022) || c == QChar(0x00B7) || c == QChar(0x25CF) ||
         c == QChar(0x25AA) || c == QChar(0x25A0) || c == QChar(0x2219) || c == QChar(0x22C5);
}

// A dot or dash the engine reads as a word of its own, a space before and after it: a middle dot
// or dash parting the items of a paragraph (a full stop or hyphen stands against its word).
bool IsLoneBullet(const QString& text) {
  static const QString kBullets = QStringLiteral(".-\u2013\u2014");
  return text.size() == 1 && kBullets.contains(text.front());
}

bool HasLetterOrDigit(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The engine's words cut at the item marks inside or after them; marks and words of marks alone
// end the item before them.
std::vector<Word> WordsCutAtMarks(const std::vector<OcrWord>& read) {
  std::vector<Word> words;
  for (const OcrWord& w : read) {
    const QString text = QString::fromStdString(w.Text);
    if (w.Confidence < 20) continue;
    const float height = std::max<float>(w.RowHeight, static_cast<float>(w.Box.height()));
    if (!HasLetterOrDigit(text)) {
      if (!words.empty() && words.back().Line == w.Line && (std::any_of(text.begin(), text.end(), IsItemMark) || IsLoneBullet(text)))
        words.back().EndsItem = true;
      continue;
    }
    // Split at marks inside the word ("HERON,OWL"), sharing its box by characters.
    QString part;
    int start = 0;
    auto flush = [&](int end, bool mark) {
      if (HasLetterOrDigit(part)) {
        const int n = std::max<qsizetype>(1, text.size());
        const int left = w.Box.left() + w.Box.width() * start / n, right = w.Box.left() + w.Box.width() * end / n;
        words.push_back({part, QRect(QPoint(left, w.Box.top()), QPoint(std::max(left, right - 1), w.Box.bottom())), w.Confidence, height,
                         w.Line, w.Block, mark});
      } else if (mark && !words.empty() && words.back().Line == w.Line) {
        words.back().EndsItem = true;
      }
      part.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
      if (IsItemMark(text[i])) {
        flush(i, true);
        start = i + 1;
      } else {
        part += text[i];
      }
    }
    flush(static_cast<int>(text.size()), false);
  }
  return words;
}

// A mark taken out between two words of a line ends the item of the word before it.
void EndItemsAtMarks(std::vector<Word>& words, const std::vector<QRect>& marks) {
  for (const QRect& mark : marks) {
    Word* before = nullptr;
    for (Word& w : words)
      if (w.Box.right() <= mark.left() && w.Box.bottom() >= mark.top() && w.Box.top() <= mark.bottom() &&
          (!before || w.Box.right() > before->Box.right()))
        before = &w;
    if (before) before->EndsItem = true;
  }
}

// The left edges where the columns of a list begin: where three lines or more start a word, and
// most lines that reach that far do. (Words after a single space line up by chance, in a
// typewriter face above all, but only on a few lines.)
std::vector<int> ColumnStarts(const std::map<int, std::vector<Word>>& lines, double height) {
  std::vector<int> lefts;
  for (const auto& [line, words] : lines)
    for (const Word& w : words) lefts.push_back(w.Box.left());
  std::sort(lefts.begin(), lefts.end());
  std::vector<int> starts;
  const int reach = static_cast<int>(0.4 * height);
  for (std::size_t i = 0; i < lefts.size();) {
    std::size_t j = i;
    while (j + 1 < lefts.size() && lefts[j + 1] - lefts[i] <= reach) ++j;
    const std::size_t starting = j - i + 1;
    std::size_t reaching = 0;
    for (const auto& [line, words] : lines)
      reaching += !words.empty() && words.front().Box.left() <= lefts[i] + reach && words.back().Box.right() > lefts[j] + reach;
    if (starting >= 3 && 5 * starting >= 3 * reaching) starts.push_back(lefts[i]);
    i = j + 1;
  }
  return starts;
}

// A number that counts an item ("12.", "3)", "(4)").
bool IsItemNumber(const QString& word) {
  static const QRegularExpression number(QStringLiteral("^[(\\[]?\\d{1,3}[.):\\]]$"));
  return number.match(word).hasMatch();
}

// A gap between words wider than this many letters parts two items.
constexpr double kWideGap = 1.6;
// A paragraph of words without marks holds at least this many, of at least this many letters.
constexpr int kLeastWordsOfParagraph = 3;
constexpr int kLeastHeldWord = 3;
// The most words an item holds: more make a sentence.
constexpr qsizetype kLongestItem = 4;
constexpr double kTallerPiece = 1.35, kShorterPiece = 0.7;  // pieces this much taller or shorter than the typical are no items

// The lines cut into pieces, each piece one item as printed. The gap between words is measured
// against the print's letters: a space is narrower than a letter (a typewriter's space is about one
// letter wide), while columns stand more than a letter and a half apart.
std::vector<Piece> PiecesOf(const std::vector<Word>& words) {
  std::map<int, std::vector<Word>> lines;
  for (const Word& w : words) lines[w.Line].push_back(w);
  std::vector<double> heights, letters;
  for (auto& [line, members] : lines) {
    std::sort(members.begin(), members.end(), [](const Word& a, const Word& b) { return a.Box.left() < b.Box.left(); });
    for (const Word& w : members) {
      heights.push_back(w.Height);
      // Words read down a stripe (the page's edge, a picture) tell nothing of the letters' width.
      if (w.Text.size() >= 3 && w.Box.width() > w.Box.height()) letters.push_back(static_cast<double>(w.Box.width()) / static_cast<double>(w.Text.size()));
    }
  }
  const double height = Median(heights);
  const double letter = letters.empty() ? 0.6 * height : Median(letters);
  const std::vector<int> columns = ColumnStarts(lines, height);
  auto columnStart = [&](int left) {
    return std::any_of(columns.begin(), columns.end(), [&](int c) { return std::abs(c - left) <= 0.4 * height; });
  };
  std::vector<Piece> pieces;
  for (const auto& [line, members] : lines) {
    std::vector<Piece> ofLine;
    Piece piece;
    int marks = 0, columnCuts = 0, wideGaps = 0;
    for (std::size_t k = 0; k < members.size(); ++k) {
      const Word& w = members[k];
      if (!piece.Words.empty()) {
        const int gap = w.Box.left() - piece.Box.right();
        // A new column, however narrow the gap before it, or a gap much wider than a space.
        const bool atColumn = columnStart(w.Box.left()) && gap > 0.8 * letter;
        // A number before an item begins one too ("1. LION 2. TIGER").
        const bool cut = piece.Words.back().EndsItem || gap > kWideGap * letter || atColumn || IsItemNumber(w.Text);
        marks += piece.Words.back().EndsItem;
        columnCuts += atColumn;
        wideGaps += gap > kWideGap * letter;
        if (cut) {
          ofLine.push_back(piece);
          piece = Piece();
          piece.AtColumn = atColumn;
        }
      }
      piece.Words.push_back(w);
      piece.Box |= w.Box;
      marks += IsItemNumber(w.Text);
    }
    if (!piece.Words.empty()) ofLine.push_back(piece);
    // A line of many words without item marks or columns is running text (an article, the
    // instructions), however its spaces are stretched; a row of words all parted by gaps far
    // wider than a space is a row of items (a game's words under its grid).
    const int gaps = static_cast<int>(members.size()) - 1;
    // So is a line with a sentence in it, wherever its other words happen to stand in line with
    // the list's columns (a footer's credit under a list).
    const bool sentence = std::any_of(ofLine.begin(), ofLine.end(), [](const Piece& p) { return static_cast<qsizetype>(p.Words.size()) > kLongestItem; });
    const bool running = (members.size() >= 5 && 3 * marks < static_cast<int>(members.size()) && columnCuts < 2 && wideGaps < gaps) ||
                         (sentence && 3 * marks < static_cast<int>(members.size()));
    for (Piece& p : ofLine) {
      p.Running = running;
      p.Block = members.front().Block;
      pieces.push_back(std::move(p));
    }
  }
  for (Piece& p : pieces) {
    std::vector<double> h;
    double confidence = 0;
    for (const Word& w : p.Words) h.push_back(w.Height), confidence += w.Confidence;
    p.Height = static_cast<float>(Median(h));
    p.Confidence = static_cast<float>(confidence / static_cast<double>(p.Words.size()));
  }
  return pieces;
}

// What stands before an item to count or mark it: a number ("12.", "3)", "(4)"), a bullet, a
// dash, a box or a circle read as a sign.
bool IsLeader(const QString& word) {
  static const QRegularExpression number(QStringLiteral("^[(\\[]?\\d{1,3}[.):\\]]?$"));
  if (number.match(word).hasMatch()) return true;
  // A number the engine misread as letters keeps its bracket ("IO)", "QO)").
  if (word.size() <= 3 && word.endsWith(QLatin1Char(')')) && !word.startsWith(QLatin1Char('('))) return true;
  return word.size() <= 2 && std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A number glued to the item's first word ("1.CANARY").
QString WithoutLeadingNumber(const QString& word) {
  static const QRegularExpression glued(QStringLiteral("^[(\\[]?\\d{1,3}[.):\\]]+(?=\\p{L})"));
  QString result = word;
  return result.remove(glued);
}

// A word of letters with a digit or two in it was misread: the digits are the letters they
// look like. A word of mostly digits stays as it is.
QString LettersForDigits(const QString& word) {
  int letters = 0, digits = 0;
  for (const QChar c : word) letters += c.isLetter(), digits += c.isDigit();
  if (digits == 0 || letters < 2 * digits) return word;
  QString result;
  for (const QChar c : word) result += c.isDigit() && ToGridLetter(c.unicode()) ? LetterText(ToGridLetter(c.unicode())) : QString(c);
  return result;
}

// A word a title, instruction or credit holds and an answer alone hardly does, in the languages
// read.
bool IsFurnitureWord(const QString& word) {
  static const std::set<QString> kFurniture{
      "puzzle", "puzzles", "wordsearch", "search", "find", "words", "word", "list", "answers", "answer", "solution", "page",
      "copyright", "name", "date", "by", "level", "difficulty", "time", "score", "hidden", "circle", "look",
      "mots", "trouver", "liste", "mot", "wörter", "wort", "finde", "suche", "palabras", "palabra", "lista", "encuentra", "busca",
      "λέξεις", "λέξη", "βρες", "слова", "слово", "список", "найди"};
  QString letters;
  for (const QChar ch : word.toLower())
    if (ch.isLetter()) letters += ch;
  return kFurniture.count(letters) > 0;
}

// Words a title, instruction or credit holds and an answer alone hardly does.
bool IsFurniture(const QStringList& words, const QString& printed) {
  if (words.size() > kLongestItem) return true;  // a sentence: instructions, a credit, speech
  for (const QChar c : printed)
    if (c.isDigit() || c == QLatin1Char('@') || c == QLatin1Char('#') || c == QLatin1Char('=') ||
        c == QLatin1Char('|') || c == QChar(0x00A9))
      return true;
  if (printed.contains(QStringLiteral("(c)"), Qt::CaseInsensitive)) return true;
  // A sentence's end or a heading's colon.
  const QString trimmed = printed.trimmed();
  if (trimmed.endsWith(QLatin1Char(':')) || trimmed.endsWith(QLatin1Char('!')) || trimmed.endsWith(QLatin1Char('?')) ||
      (trimmed.endsWith(QLatin1Char('.')) && words.size() >= 2))
    return true;
  const QString text = printed.toLower();
  if (text.contains(QStringLiteral("www")) || text.contains(QStringLiteral(".com")) || text.contains(QStringLiteral(".org"))) return true;
  const auto furniture = std::count_if(words.begin(), words.end(), IsFurnitureWord);
  return furniture > 0 && words.size() >= 2;
}

// A heading's line: two words or more, furniture words and short ones between them ("WORD
// LIST", "Mots à trouver"), however wide apart they stand.
bool IsHeadingLine(const QStringList& words) {
  const auto furniture = std::count_if(words.begin(), words.end(), IsFurnitureWord);
  return words.size() >= 2 && furniture > 0 && std::all_of(words.begin(), words.end(), [](const QString& w) {
           return IsFurnitureWord(w) || std::count_if(w.begin(), w.end(), [](QChar c) { return c.isLetter(); }) <= 2;
         });
}

bool AllCapitals(const std::string& printed) {
  const QString text = QString::fromStdString(printed);
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); });
}

// How an item's letters are cased: all capitals, all small, or otherwise (Capitalized, mixed).
enum class Casing { Capitals, Small, Other };
Casing CasingOf(const std::string& printed) {
  const QString text = QString::fromStdString(printed);
  if (AllCapitals(printed)) return Casing::Capitals;
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isUpper(); }) ? Casing::Small : Casing::Other;
}

// A game's or a page's controls ("Hint", "Shuffle", "Print") printed in another case than the
// list's items (which are all capitals or all small letters) are no items of it.
void DropControls(std::vector<ListItem>& items) {
  static const std::set<QString> kControls{"hint",  "hints", "shuffle", "menu", "pause", "restart", "settings", "home",
                                           "back",  "undo",  "help",    "print", "solution", "show solution", "reset", "new game"};
  // The list's case: the commoner of all capitals and all small letters among its items.
  const auto count = [&](Casing casing) { return std::count_if(items.begin(), items.end(), [&](const ListItem& item) { return CasingOf(item.Printed) == casing; }); };
  const auto capitals = count(Casing::Capitals), small = count(Casing::Small);
  if (capitals == 0 && small == 0) return;
  const Casing listCasing = capitals >= small ? Casing::Capitals : Casing::Small;
  std::erase_if(items, [&](const ListItem& item) {
    return CasingOf(item.Printed) != listCasing && kControls.count(QString::fromStdString(item.Printed).toLower());
  });
}

// A heading's word alone at the head of a column of items ("LIST", "WORDS") is its heading;
// other furniture words may be answers there ("DATE" among fruit).
void DropHeadingWords(std::vector<ListItem>& items) {
  static const std::set<QString> kHeadings{"list", "words", "liste", "mots", "wörter", "palabras", "lista", "λέξεις", "слова", "список"};
  const std::vector<ListItem> all = items;
  std::erase_if(items, [&](const ListItem& item) {
    const QString printed = QString::fromStdString(item.Printed);
    if (printed.contains(QLatin1Char(' ')) || !kHeadings.count(printed.toLower())) return false;
    return std::none_of(all.begin(), all.end(), [&](const ListItem& other) {
      return other.Box.bottom() < item.Box.top() && other.Box.left() <= item.Box.right() && item.Box.left() <= other.Box.right();
    });
  });
}

// The words of a piece without what stands before the item: leaders, and a lone letter that
// stands first in many pieces (a box or circle read as O, C or D).
QStringList ItemWords(const Piece& piece, const std::set<QString>& markLetters) {
  QStringList words;
  for (const Word& w : piece.Words) words << w.Text;
  while (words.size() > 1 && (IsLeader(words.front()) || markLetters.count(words.front()))) words.removeFirst();
  if (!words.isEmpty()) words.front() = WithoutLeadingNumber(words.front());
  // A word begun with l where the other words begin with capitals, or an l among capitals, is
  // the engine's l for an I ("Curling lron", "LlON").
  const bool capitalsFirst = std::all_of(words.begin(), words.end(), [](const QString& w) {
    return w.isEmpty() || w.front() == QLatin1Char('l') || !w.front().isLetter() || w.front().isUpper();
  });
  for (QString& w : words) {
    if (w.size() > 1 && w.front() == QLatin1Char('l') && capitalsFirst && w.at(1).isLower() && words.size() > 1) w[0] = QLatin1Char('I');
    if (w.count(QLatin1Char('l')) > 0 && w.size() > 2 && std::all_of(w.begin(), w.end(), [](QChar c) {
          return !c.isLetter() || c.isUpper() || c == QLatin1Char('l');
        }))
      w.replace(QLatin1Char('l'), QLatin1Char('I'));
    w = LettersForDigits(w);
    // Punctuation around a word is no part of the answer as printed.
    while (!w.isEmpty() && !w.front().isLetterOrNumber()) w.remove(0, 1);
    while (!w.isEmpty() && !w.back().isLetterOrNumber() && w.back() != QLatin1Char('.') && w.back() != QLatin1Char('!') &&
           w.back() != QLatin1Char('?') && w.back() != QLatin1Char(':'))
      w.chop(1);
  }
  words.removeAll(QString());
  return words;
}

// Joins every pair of the n items that `together` says belong together, and gives each item the
// number of its group (the same number for all of one group, directly or through others).
std::vector<std::size_t> JoinedGroups(std::size_t n, const std::function<bool(std::size_t, std::size_t)>& together) {
  DisjointSets groups(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (together(i, j)) groups.Join(i, j);
  std::vector<std::size_t> group(n);
  for (std::size_t i = 0; i < n; ++i) group[i] = groups.SetOf(i);
  return group;
}

// A line of words in capitals parted by single spaces, most of which the grid holds, is a
// paragraph of items printed without marks between them, not running text: each of its words is
// an item of its own.
std::vector<Piece> WordsAsItemsWhereTheGridHoldsThem(std::vector<Piece> pieces, const std::function<bool(const std::string&)>& inGrid) {
  std::map<int, std::vector<std::size_t>> ofLine;
  for (std::size_t i = 0; i < pieces.size(); ++i) ofLine[pieces[i].Words.front().Line].push_back(i);
  std::vector<Piece> result;
  std::set<std::size_t> split;
  for (const auto& [line, members] : ofLine) {
    if (std::none_of(members.begin(), members.end(), [&](std::size_t i) { return pieces[i].Running; })) continue;
    int count = 0, held = 0;
    bool capitals = true;
    for (const std::size_t i : members)
      for (const Word& w : pieces[i].Words) {
        const std::string text = w.Text.toStdString(), answer = GridLettersOf(text);
        ++count;
        capitals &= AllCapitals(text);
        held += CharacterCount(answer) >= kLeastHeldWord && inGrid(answer);
      }
    if (count < kLeastWordsOfParagraph || !capitals || 3 * held < 2 * count) continue;
    for (const std::size_t i : members) {
      split.insert(i);
      for (const Word& w : pieces[i].Words) {
        Piece single;
        single.Words = {w};
        single.Box = w.Box;
        single.Block = pieces[i].Block;
        single.Height = w.Height;
        single.Confidence = w.Confidence;
        result.push_back(std::move(single));
      }
    }
  }
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (!split.count(i)) result.push_back(std::move(pieces[i]));
  return result;
}

// The items that make the list: blocks of items near each other, the largest of three or more
// and those mostly found in the grid.
std::vector<ListItem> ListBlock(std::vector<ListItem> items, double typical, const std::function<bool(const std::string&)>& inGrid) {
  const std::size_t n = items.size();
  const std::vector<std::size_t> block = JoinedGroups(n, [&](std::size_t i, std::size_t j) {
    const QRect& a = items[i].Box;
    const QRect& b = items[j].Box;
    const int across = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int down = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return down <= 2.5 * typical && across <= 10 * typical;
  });
  std::map<std::size_t, std::vector<std::size_t>> blocks;
  for (std::size_t i = 0; i < n; ++i) blocks[block[i]].push_back(i);
  std::size_t largest = 0;
  for (const auto& [r, members] : blocks) largest = std::max(largest, members.size());
  std::vector<ListItem> kept;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& members = blocks[block[i]];
    std::size_t found = 0;
    if (inGrid)
      for (const std::size_t m : members) found += inGrid(items[m].Answer) ? 1 : 0;
    const bool list = (members.size() >= 3 && members.size() == largest) || (inGrid && 2 * found > members.size()) ||
                      (members.size() >= 3 && 10 * members.size() >= 3 * largest && !inGrid);
    if (list) kept.push_back(items[i]);
  }
  return kept;
}

// Line by line, each from the left: items on one line overlap in height.
std::vector<ListItem> LineOrder(std::vector<ListItem> items) {
  std::stable_sort(items.begin(), items.end(), [](const ListItem& a, const ListItem& b) {
    if (std::abs(a.Box.center().y() - b.Box.center().y()) < std::min(a.Box.height(), b.Box.height()) / 2) return a.Box.left() < b.Box.left();
    return a.Box.top() < b.Box.top();
  });
  return items;
}

// Column by column: items whose spans across the page overlap stand in one column.
std::vector<ListItem> ColumnOrder(const std::vector<ListItem>& items) {
  const std::size_t n = items.size();
  const std::vector<std::size_t> columnOf = JoinedGroups(n, [&](std::size_t i, std::size_t j) {
    return items[i].Box.left() <= items[j].Box.right() && items[j].Box.left() <= items[i].Box.right();
  });
  std::map<std::size_t, int> columnLeft;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t c = columnOf[i];
    columnLeft[c] = columnLeft.count(c) ? std::min(columnLeft[c], items[i].Box.left()) : items[i].Box.left();
  }
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int ca = columnLeft[columnOf[a]], cb = columnLeft[columnOf[b]];
    if (ca != cb) return ca < cb;
    // Items side by side on one line (buttons, a paragraph) are taken left to right.
    const QRect &x = items[a].Box, &y = items[b].Box;
    if (std::abs(x.center().y() - y.center().y()) < std::min(x.height(), y.height()) / 2) return x.left() < y.left();
    return x.top() < y.top();
  });
  std::vector<ListItem> ordered;
  for (const std::size_t i : order) ordered.push_back(items[i]);
  return ordered;
}

// The height of a piece's words as drawn: the middle of their boxes' heights.
double InkHeightOf(const Piece& p) {
  std::vector<double> heights;
  for (const Word& w : p.Words) heights.push_back(w.Box.height());
  return Median(heights);
}

// Whether a height lies far from the typical one (0: none known).
bool OffSize(double height, double typical) { return typical > 0 && (height > kTallerPiece * typical || height < kShorterPiece * typical); }

}  // namespace

std::vector<ListItem> ListItemsOf(const ListText& text, const std::function<bool(const std::string&)>& inGrid) {
  std::vector<Word> words = WordsCutAtMarks(text.Words);
  EndItemsAtMarks(words, text.Marks);
  const std::vector<Piece> pieces = inGrid ? WordsAsItemsWhereTheGridHoldsThem(PiecesOf(words), inGrid) : PiecesOf(words);
  std::vector<double> itemHeights;
  for (const Piece& p : pieces) itemHeights.push_back(p.Height);
  const double typical = Median(itemHeights);
  std::vector<double> inkHeights;
  for (const Piece& p : pieces) inkHeights.push_back(InkHeightOf(p));
  const double typicalInk = Median(inkHeights);
  // A one-letter word that begins three pieces or more is a box or circle read as a letter.
  std::map<QString, int> firsts;
  for (const Piece& p : pieces)
    if (p.Words.size() > 1 && p.Words.front().Text.size() == 1) ++firsts[p.Words.front().Text];
  std::set<QString> markLetters;
  for (const auto& [letter, count] : firsts)
    if (count >= 3) markLetters.insert(letter);

  // Running text and what stands within it: an article's words between its stretched spaces, and
  // the short lines of its paragraphs (a block of text most of whose lines run on).
  std::vector<QRect> running;
  std::map<int, std::set<int>> linesOf, runningLinesOf;
  std::map<int, int> columnsOf;
  std::map<int, std::map<int, std::pair<int, int>>> wordsAndMarks;  // of each block's lines
  for (const Piece& p : pieces) {
    linesOf[p.Block].insert(p.Words.front().Line);
    columnsOf[p.Block] += p.AtColumn;
    auto& [words, marks] = wordsAndMarks[p.Block][p.Words.front().Line];
    words += static_cast<int>(p.Words.size());
    for (const Word& w : p.Words) marks += w.EndsItem || IsItemNumber(w.Text);
    if (!p.Running) continue;
    runningLinesOf[p.Block].insert(p.Words.front().Line);
    running.push_back(p.Box);
  }
  // A block of several lines most of which hold three words and more without item marks or
  // numbers, and without columns: a column of text (a numbered list in two columns, "2) TIGER
  // 7) ZEBRA", is none, whatever credit the engine took into its block).
  auto columnOfText = [&](int block) {
    const int n = static_cast<int>(linesOf[block].size());
    const auto textLines = std::count_if(wordsAndMarks[block].begin(), wordsAndMarks[block].end(), [](const auto& line) {
      const auto& [words, marks] = line.second;
      return words >= 3 && 3 * marks < words;
    });
    return n >= 4 && 2 * textLines > n && 2 * columnsOf[block] < n;
  };
  auto inRunningText = [&](const Piece& p) {
    const std::size_t lines = linesOf[p.Block].size();
    if (3 * runningLinesOf[p.Block].size() >= lines && runningLinesOf[p.Block].size() >= 2) return true;
    if (columnOfText(p.Block)) return true;
    return std::any_of(running.begin(), running.end(), [&](const QRect& r) { return r.intersects(p.Box); });
  };
  std::map<int, QStringList> lineWords;
  for (const Piece& p : pieces)
    for (const Word& w : p.Words) lineWords[w.Line] << w.Text;
  std::vector<ListItem> items;
  int marked = 0;  // items ended by a comma, a bullet, a slash
  for (const Piece& p : pieces) {
    if (IsHeadingLine(lineWords[p.Words.front().Line])) continue;
    if (inRunningText(p)) continue;
    // Titles and credits are printed larger or smaller than the items: by the engine's line
    // heights and by the words' own boxes alike (a column of capitals read as lines of its own gets
    // lines lower than the list's others).
    if (OffSize(p.Height, typical) && OffSize(InkHeightOf(p), typicalInk)) continue;
    if (p.Confidence < 40 || p.Running) continue;  // pictures and logos read as letters; articles
    if (p.Words.size() == 1 && IsLeader(p.Words.front().Text)) continue;  // a number parted from its item
    const QStringList words = ItemWords(p, markLetters);
    const QString printed = words.join(QLatin1Char(' '));
    if (printed.isEmpty() || IsFurniture(words, printed)) continue;
    std::string answer = GridLettersOf(printed.toStdString());
    if (CharacterCount(answer) < 2) continue;
    items.push_back({printed.toStdString(), std::move(answer), p.Box, p.Confidence >= kSureItem});
    marked += p.Words.back().EndsItem;
  }
  // A list printed as a paragraph is taken line by line; one in columns, column by column.
  items = ListBlock(std::move(items), typical, inGrid);
  DropControls(items);
  DropHeadingWords(items);
  return 2 * marked >= static_cast<int>(items.size()) ? LineOrder(std::move(items)) : ColumnOrder(items);
}

}  // namespace glimmerset::picture
