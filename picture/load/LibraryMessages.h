// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LibraryMessages: what the picture libraries say for themselves (Leptonica's errors, libpng's and
// libtiff's through Qt's image plugins, Qt PDF's through the page program) is kept off the user's
// terminal and goes to the verbose log instead: the logging category
// "glimmerset.picture.libraries" at debug level, off unless asked for (glimmerset-cli read
// --verbose, or QT_LOGGING_RULES="glimmerset.picture.libraries.debug=true").

#include <QLoggingCategory>
#include <QMutex>

namespace glimmerset::picture {

Q_DECLARE_LOGGING_CATEGORY(PictureLibraries)

// Sends Leptonica's messages and those of Qt's image plugins to the verbose log. Once is enough;
// the loader does it before it reads a picture.
void RouteLibraryMessages();

// Turns the verbose log on.
void ShowLibraryMessages();

// True for the categories whose messages the verbose log holds.
bool IsLibraryCategory(const char* category);

// While it lives, what the libraries write straight to standard error (libpng's and libtiff's
// errors) goes to the verbose log instead; with the verbose log on it stays on standard error.
// One at a time.
class LibraryOutput {
 public:
  LibraryOutput();
  ~LibraryOutput();
  LibraryOutput(const LibraryOutput&) = delete;
  LibraryOutput& operator=(const LibraryOutput&) = delete;

 private:
  QMutexLocker<QMutex> lock_;
  int saved_ = -1;
  int capture_ = -1;
};

// Puts each line of the text in the verbose log.
void LogLibraryText(const QByteArray& text);

}  // namespace glimmerset::picture
