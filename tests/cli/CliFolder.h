// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CliFolder: a test's own temporary folder that glimmerset-cli runs in, with the files the test
// writes there and reads back.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CliRun.h"

namespace glimmerset::testing {

class CliFolder {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  // Writes the bytes into the folder's file of that name and returns its full name.
  QString Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
    return file.fileName();
  }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Runs glimmerset-cli in the folder; input is what it reads on its standard input.
  CliResult Run(const QStringList& arguments, const QByteArray& input = {}) const { return RunCli(arguments, dir.path(), input); }
  // A grid file's rows as it holds them, a cell without a letter as '.'.
  std::vector<std::string> GridRows(const QString& name) const {
    QByteArray text = Read(name);
    text.replace("\r\n", "\n");
    const QList<QByteArray> lines = text.split('\n');
    const int rows = lines.value(0).trimmed().toInt(), cols = lines.value(1).trimmed().toInt();
    std::vector<std::string> grid(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const QByteArray cell = lines.value(2 + r * (cols + 1) + c).trimmed();
        grid[static_cast<std::size_t>(r)] += cell.isEmpty() ? std::string(".") : cell.toStdString();
      }
    return grid;
  }

  QTemporaryDir dir;
};

}  // namespace glimmerset::testing
