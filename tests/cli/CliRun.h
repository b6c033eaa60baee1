// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CliRun: runs glimmerset-cli as a separate process and keeps what it wrote and how it ended.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <ostream>

// Test messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace glimmerset::testing {

struct CliResult {
  int Status = -1;
  QString Out;
  QString Err;
  QByteArray OutBytes;  // standard output as written (a PDF on "-")
};

// input: what the program reads on its standard input (closed after it).
inline CliResult RunCli(const QStringList& arguments, const QString& folder = {}, const QByteArray& input = {}) {
  QProcess cli;
  if (!folder.isEmpty()) cli.setWorkingDirectory(folder);
  cli.start(QStringLiteral(GLIMMERSET_CLI), arguments);
  if (!input.isEmpty()) cli.write(input);
  cli.closeWriteChannel();
  if (!cli.waitForFinished(300000)) return {};
  const QByteArray out = cli.readAllStandardOutput();
  return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1, QString::fromLocal8Bit(out),
          QString::fromLocal8Bit(cli.readAllStandardError()), out};
}

}  // namespace glimmerset::testing
