// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// StandardOutput: a report written to standard output as it is made, in large blocks, so no
// report is ever held whole. Every write is checked: one the system refuses (a full disk, a
// closed file) ends the report with an OutputError that names standard output and the reason.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace glimmerset::cli {

struct OutputError {
  QString Text;  // "Cannot write to standard output: No space left on device"
};

class StandardOutput {
 public:
  StandardOutput() = default;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Throws OutputError when a block cannot be written.
  void Write(std::string_view bytes);
  void Write(const QByteArray& bytes) { Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))); }
  // Writes what is left; throws OutputError when it cannot be written.
  void Finish();

 private:
  void WriteBlock();
  std::string pending_;
};

}  // namespace glimmerset::cli
