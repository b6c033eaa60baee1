// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileChooser.h"

#include <utility>

namespace glimmerset {

// Walks name/pattern pairs. For example, "Glimmerset files|*.glm|All files|*.*" gives "Glimmerset
// files (*.glm)" and "All files (*)". A trailing name with no pattern is dropped, and an empty
// filter gives an empty list.
QStringList QtFilters(const QString& windowsFilter) {
  const QStringList parts = windowsFilter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // Empty entries from doubled or trailing ";" are skipped. For example, "*.txt;*.ans" becomes
    // "*.txt *.ans".
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == "*.*") pattern = "*";
    }
    filters << parts[i] + " (" + patterns.join(' ') + ")";
  }
  return filters;
}

FileDialogRequest MakeFileRequest(QString title, const QString& windowsFilter, int selectedFilter,
                                  QString defaultSuffix, QString startFolder, QString fileName,
                                  bool confirmOverwrite) {
  FileDialogRequest request;
  request.Title = std::move(title);
  request.WindowsFilter = windowsFilter;
  // The Windows text and its Qt form both stay in the request; the Qt form can be replaced
  // afterwards.
  request.Filters = QtFilters(windowsFilter);
  request.SelectedFilter = selectedFilter;
  request.DefaultSuffix = std::move(defaultSuffix);
  request.StartFolder = std::move(startFolder);
  request.FileName = std::move(fileName);
  request.ConfirmOverwrite = confirmOverwrite;
  return request;
}

}  // namespace glimmerset
