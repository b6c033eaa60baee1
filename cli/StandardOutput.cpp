// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CliTexts.h"

namespace glimmerset::cli {

namespace {

// Pending bytes are held until they reach 64 KiB, then written in one go.
constexpr std::size_t kBlock = 1 << 16;

}  // namespace

void StandardOutput::Write(std::string_view bytes) {
  pending_.append(bytes);
  if (pending_.size() >= kBlock) WriteBlock();
}

void StandardOutput::Finish() { WriteBlock(); }

void StandardOutput::WriteBlock() {
  std::size_t written = 0;
  while (written < pending_.size()) {
    const ssize_t done = ::write(STDOUT_FILENO, pending_.data() + written, pending_.size() - written);
    if (done < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as ENOSPC, so the loop cannot spin forever. Pending bytes are
    // dropped before the throw, so a later Finish does not write them again.
    if (done <= 0) {
      const int reason = done < 0 ? errno : ENOSPC;
      pending_.clear();
      throw OutputError{Cli::tr("Cannot write to standard output: %1").arg(QString::fromLocal8Bit(std::strerror(reason)))};
    }
    written += static_cast<std::size_t>(done);
  }
  pending_.clear();
}

}  // namespace glimmerset::cli
