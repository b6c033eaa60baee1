// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowFileChooser.h"

#include "files/CoreTexts.h"

namespace glimmerset::ui {

// TranslateFilter is applied to each filter and to the selected one, and the filters are joined
// with ";;", which is how Qt file dialogs separate name filters. An empty selected filter stays an
// empty QString and is not translated.
FileRequest ToFileRequest(const FileDialogRequest& request) {
  FileRequest shown;
  shown.Title = TranslateCoreText(request.Title);
  shown.Folder = request.StartFolder;
  QStringList filters;
  for (const QString& filter : request.Filters) filters << TranslateFilter(filter);
  shown.Filter = filters.join(QStringLiteral(";;"));
  shown.SelectedFilter = request.SelectedFilterText().isEmpty() ? QString() : TranslateFilter(request.SelectedFilterText());
  shown.DefaultSuffix = request.DefaultSuffix;
  shown.FileName = request.FileName;
  shown.ConfirmOverwrite = request.ConfirmOverwrite;
  return shown;
}

// Open and Save differ only in which dialog is called. Both show it over parent_ with the same
// converted request, so test dialogs passed in through dialogs_ answer them too.
std::optional<QString> WindowFileChooser::OpenFile(const FileDialogRequest& request) {
  return dialogs_->OpenFile(parent_, ToFileRequest(request));
}

std::optional<QString> WindowFileChooser::SaveFile(const FileDialogRequest& request) {
  return dialogs_->SaveFile(parent_, ToFileRequest(request));
}

}  // namespace glimmerset::ui
