// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonkeyFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

#include "core/CommandError.h"
#include "core/LetterGrid.h"
#include "core/PuzzleModel.h"
#include "page/AnswerKeyPage.h"
#include "page/PageLayout.h"
#include "page/PdfExport.h"
#include "page/PuzzlePage.h"

namespace glimmerset::monkey {

namespace {

void Write(const QString& path, const std::string& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A grid file: the counts, then row after row one cell a line, each row followed by one
// empty line and the last by a row of empty lines.
std::string GridFileText(const std::vector<std::string>& rows) {
  const std::size_t cols = rows.empty() ? 0 : rows.front().size();
  std::string text = std::to_string(rows.size()) + "\r\n" + std::to_string(cols) + "\r\n";
  for (const std::string& row : rows) {
    for (char c : row) text += std::string(1, c) + "\r\n";
    text += "\r\n";
  }
  for (std::size_t c = 0; c <= cols; ++c) text += "\r\n";
  return text;
}

LetterGrid GridOf(const std::vector<std::string>& rows) {
  LetterGrid grid(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c)
      grid.SetText(c, r, std::string(1, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
  return grid;
}

std::vector<AnswerLine> Lines(const std::vector<std::string>& texts) {
  std::vector<AnswerLine> lines;
  for (const std::string& text : texts) lines.push_back({text, std::nullopt});
  return lines;
}

// The printed page of the puzzle as a scanner gives it: A4 at 150 dots an inch.
void WritePagePicture(const QString& name, const std::vector<std::string>& rows, const std::vector<std::string>& answers) {
  constexpr double kDotsPerMm = 150 / 25.4;
  QImage image(static_cast<int>(210 * kDotsPerMm), static_cast<int>(297 * kDotsPerMm), QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(kDotsPerMm * 1000));
  image.setDotsPerMeterY(static_cast<int>(kDotsPerMm * 1000));
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.translate(page::layout::kMarginLeft * kDotsPerMm, page::layout::kMarginTop * kDotsPerMm);
    const page::PageFrame frame(kDotsPerMm, page::layout::kBandWidth, page::layout::kBodyHeight);
    page::PaintPuzzlePage(painter, frame, page::FillPrintPage(GridOf(rows), Lines(answers)), QStringLiteral("today"));
  }
  image.save(name);
}

void WritePagePdf(const QString& name, const std::vector<std::string>& rows, const std::vector<std::string>& answers) {
  const page::PrintPageText text = page::FillPrintPage(GridOf(rows), Lines(answers));
  const page::AnswerKeyText key = page::MakeAnswerKey(GridOf(rows), Lines(answers));
  try {
    page::WritePdf(name, page::PuzzleAndKeyPages(text, key, QStringLiteral("today")));
  } catch (const CommandError&) {
  }
}

std::string RandomWord(std::mt19937_64& random, int minLength, int maxLength) {
  std::uniform_int_distribution<int> length(minLength, maxLength), letter(0, 25);
  std::string word(static_cast<std::size_t>(length(random)), 'A');
  for (char& c : word) c = static_cast<char>('A' + letter(random));
  return word;
}

}  // namespace

MonkeyFixtures::MonkeyFixtures(const QString& folder, std::mt19937_64& random) : Folder(folder) {
  QDir dir(folder);
  const auto path = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };

  // A 40 by 40 grid and 100 answers, most of them read off the grid so Solve marks them.
  std::vector<std::string> rows(40);
  for (auto& row : rows) row = RandomWord(random, 40, 40);
  Write(path("big.glm"), GridFileText(rows));
  std::string answers;
  std::uniform_int_distribution<int> place(0, 39), length(3, 9);
  for (int i = 0; i < 100; ++i) {
    if (i % 5 == 4) {
      answers += RandomWord(random, 4, 8) + "\r\n";  // most likely missing
      continue;
    }
    const int r = place(random), c = place(random), n = length(random);
    std::string word;
    for (int k = 0; k < n && c + k < 40; ++k) word += rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c + k)];
    answers += (word.size() >= 2 ? word : RandomWord(random, 3, 6)) + "\r\n";
  }
  Write(path("big.ans"), answers);

  // A 100,000-line word list: its read is long, and a Solve over it longer still.
  std::string list;
  for (int i = 0; i < 100000; ++i) list += RandomWord(random, 3, 10) + (i % 7 == 0 ? " AND MORE WORDS\n" : "\n");
  Write(path("huge.txt"), list);

  // Words to make puzzles from.
  std::string make;
  for (int i = 0; i < 30; ++i) make += RandomWord(random, 3, 9) + "\r\n";
  Write(path("make.ans"), make);
  Write(path("make.glm"), GridFileText({"AB", "CD"}));

  // Wrong files: a long count line, too few lines, binary bytes, an empty file.
  Write(path("bad.glm"), std::string(5000, 'Z') + "\n3\n");
  Write(path("short.glm"), "5\n5\nA\nB\n");
  Write(path("binary.glm"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  Write(path("empty.ans"), "");
  Write(path("scan.txt"), "A B C D\nE F 1 H\nI J K L\n");

  // Pictures for Read Puzzle Picture: a printed page of a 12 by 12 puzzle as a scan and as a PDF
  // file, a picture of noise, and a picture file cut short.
  std::vector<std::string> small(12);
  for (auto& row : small) row = RandomWord(random, 12, 12);
  std::vector<std::string> smallAnswers;
  for (std::size_t i = 0; i < 8; ++i) smallAnswers.push_back(small[i].substr(i % 4, 4 + i % 5));
  WritePagePicture(path("page.png"), small, smallAnswers);
  WritePagePdf(path("page.pdf"), small, smallAnswers);
  QImage noise(600, 400, QImage::Format_Grayscale8);
  std::uniform_int_distribution<int> grey(0, 255);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.scanLine(y)[x] = static_cast<uchar>(grey(random));
  noise.save(path("noise.png"));
  QFile whole(path("page.png"));
  if (whole.open(QIODevice::ReadOnly)) Write(path("cut.png"), whole.read(whole.size() / 3).toStdString());

  // Names that hold no regular file: a pipe, a device like /dev/full (made privately, root only),
  // a folder.
  ::mkfifo(QFile::encodeName(path("pipe.glm")).constData(), 0600);
  ::mknod(QFile::encodeName(path("full.glm")).constData(), S_IFCHR | 0600, makedev(1, 7));
  dir.mkdir(QStringLiteral("folder.glm"));

  OpenNames = {path("big.glm"),   path("big.ans"),    path("huge.txt"),   path("make.ans"),  path("make.glm"),
               path("bad.glm"),   path("short.glm"),  path("binary.glm"), path("empty.ans"), path("scan.txt"),
               path("page.png"),  path("page.pdf"),   path("noise.png"),  path("cut.png"),   path("pipe.glm"),
               path("folder.glm"), path("missing.glm")};
  SaveNames = {path("saved.glm"), path("saved.ans"), path("saved.pdf"), path("saved.html"), path("pipe.glm"),
               path("full.glm"),  path("folder.glm"), path("no folder/saved.glm")};
}

}  // namespace glimmerset::monkey
