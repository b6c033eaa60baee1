// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonkeyFixtures.h"

#include <QDir>
#include <QFile>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace glimmerset::monkey {

namespace {

void Write(const QString& path, const std::string& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), static_cast<qint64>(bytes.size()));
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
  std::string grid = "40\r\n40\r\n";
  for (const auto& row : rows)
    for (char c : row) grid += std::string(1, c) + "\r\n";
  Write(path("big.glm"), grid);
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
  Write(path("make.glm"), "2\r\n2\r\nA\r\nB\r\nC\r\nD\r\n");

  // Wrong files: a long count line, too few lines, binary bytes, an empty file.
  Write(path("bad.glm"), std::string(5000, 'Z') + "\n3\n");
  Write(path("short.glm"), "5\n5\nA\nB\n");
  Write(path("binary.glm"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  Write(path("empty.ans"), "");
  Write(path("scan.txt"), "A B C D\nE F 1 H\nI J K L\n");

  // Names that hold no regular file: a pipe, a device like /dev/full (made privately, root only),
  // a folder.
  ::mkfifo(QFile::encodeName(path("pipe.glm")).constData(), 0600);
  ::mknod(QFile::encodeName(path("full.glm")).constData(), S_IFCHR | 0600, makedev(1, 7));
  dir.mkdir(QStringLiteral("folder.glm"));

  OpenNames = {path("big.glm"),   path("big.ans"),    path("huge.txt"), path("make.ans"), path("make.glm"),
               path("bad.glm"),   path("short.glm"),  path("binary.glm"), path("empty.ans"), path("scan.txt"),
               path("pipe.glm"),  path("folder.glm"), path("missing.glm")};
  SaveNames = {path("saved.glm"), path("saved.ans"), path("saved.pdf"), path("saved.html"), path("pipe.glm"),
               path("full.glm"),  path("folder.glm"), path("no folder/saved.glm")};
}

}  // namespace glimmerset::monkey
