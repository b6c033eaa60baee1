// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/load/LibraryMessages.h"

#include <leptonica/allheaders.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace glimmerset::picture {

Q_LOGGING_CATEGORY(PictureLibraries, "glimmerset.picture.libraries", QtInfoMsg)

namespace {

// Shown on standard error as they come (ShowLibraryMessages), rather than caught and logged.
std::atomic<bool> verbose{false};
// Qt's image plugins' own categories shown: with the verbose log, or when the logging rules asked
// for the libraries' category.
std::atomic<bool> pluginsShown{false};
QLoggingCategory::CategoryFilter earlierFilter = nullptr;

bool IsImagePluginCategory(const char* category) {
  return std::strncmp(category, "qt.gui.imageio", 14) == 0 || std::strncmp(category, "qt.imageformats", 15) == 0;
}

// Qt's image plugins say what libpng and libtiff warn of in categories of their own.
void Filter(QLoggingCategory* category) {
  if (earlierFilter) earlierFilter(category);
  if (IsImagePluginCategory(category->categoryName())) {
    const bool shown = pluginsShown.load();
    for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg}) category->setEnabled(type, shown);
  } else if (verbose && std::strcmp(category->categoryName(), "glimmerset.picture.libraries") == 0) {
    category->setEnabled(QtDebugMsg, true);
  }
}

void LeptonicaMessage(const char* text) { LogLibraryText(QByteArray("Leptonica: ") + text); }

QMutex outputGuard;

}  // namespace

bool IsLibraryCategory(const char* category) {
  return std::strcmp(category, "glimmerset.picture.libraries") == 0 || IsImagePluginCategory(category);
}

void LogLibraryText(const QByteArray& text) {
  for (const QByteArray& line : text.split('\n'))
    if (!line.trimmed().isEmpty()) qCDebug(PictureLibraries).noquote() << QString::fromLocal8Bit(line.trimmed());
}

void RouteLibraryMessages() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Asked for with the logging rules: Qt's image messages come along.
    if (PictureLibraries().isDebugEnabled()) pluginsShown = true;
    leptSetStderrHandler(LeptonicaMessage);
    // The filter in place, Qt's own or another, keeps deciding first.
    earlierFilter = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter(Filter);
  });
}

void ShowLibraryMessages() {
  verbose = true;
  pluginsShown = true;
  RouteLibraryMessages();
  // The filter runs again over every category.
  QLoggingCategory::installFilter(Filter);
}

LibraryOutput::LibraryOutput() : lock_(&outputGuard) {
#ifdef Q_OS_LINUX
  // With the verbose log on, standard error is where it goes anyway.
  if (verbose) return;
  std::fflush(stderr);
  capture_ = ::memfd_create("glimmerset-library-output", MFD_CLOEXEC);
  if (capture_ < 0) return;
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (saved_ < 0 || ::dup2(capture_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) ::close(saved_);
    ::close(capture_);
    saved_ = capture_ = -1;
  }
#endif
}

LibraryOutput::~LibraryOutput() {
#ifdef Q_OS_LINUX
  if (capture_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  QByteArray text;
  char buffer[4096];
  ::lseek(capture_, 0, SEEK_SET);
  for (ssize_t got; (got = ::read(capture_, buffer, sizeof buffer)) > 0 && text.size() < (1 << 20);) text.append(buffer, got);
  ::close(capture_);
  LogLibraryText(text);
#endif
}

}  // namespace glimmerset::picture
