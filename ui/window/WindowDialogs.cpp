// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>

#include "files/ControlCharacters.h"
#include "ui/PlainMessageBox.h"
#include "files/FileNames.h"

namespace glimmerset::ui {

namespace {

// Messages carry a bare carriage return as their line break; Qt breaks lines on '\n'. Control
// characters that came from a file (a grid's line, a file's name) show as visible symbols.
QString ForDisplay(QString text) {
  return VisibleControls(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n'));
}

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
  PlainMessageBox box(parent, icon, QApplication::applicationName(), ForDisplay(text), buttons);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Qt reads a file name that is not UTF-8 with U+FFFD in place of the bytes it cannot read, and
// then cannot find the file it lists. Such a name is taken as the file it means (RealFileName):
// the one entry of its folder that Qt lists that way.
class FileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  std::optional<QString> Chosen() const {
    if (result() != QDialog::Accepted) return std::nullopt;
    if (real_) return real_;
    const QStringList names = selectedFiles();
    if (names.isEmpty()) return std::nullopt;
    return RealFileName(names.front());  // a platform's own dialog gives Qt's reading too
  }
  QStringList ChosenFiles() const {
    if (result() != QDialog::Accepted) return {};
    if (real_) return {*real_};
    QStringList chosen;
    for (const QString& name : selectedFiles()) chosen << RealFileName(name);
    return chosen;
  }

  void accept() override {
    const QStringList names = selectedFiles();
    const QString real = names.size() == 1 ? RealFileName(names.front()) : QString();
    if (real.isEmpty() || real == names.front()) {
      QFileDialog::accept();
      return;
    }
    if (acceptMode() == AcceptSave && !testOption(DontConfirmOverwrite)) {
      // The question Qt's dialog asks, in Qt's words (and Qt's translation), with the name as the
      // file system spells it.
      static const char* const kQtQuestion = "%1 already exists.\nDo you want to replace it?";
      const QString question = QCoreApplication::translate("QFileDialog", kQtQuestion);
      if (QMessageBox::warning(this, windowTitle(), question.arg(ShownFileName(QFileInfo(real).fileName())),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    }
    real_ = real;
    QDialog::accept();
  }

 private:
  std::optional<QString> real_;
};

FileDialog* MakeFileDialog(QWidget* parent, const FileRequest& request) {
  auto* dialog = new FileDialog(parent, request.Title, request.Folder);
  if (!request.Filter.isEmpty()) dialog->setNameFilter(request.Filter);
  if (!request.SelectedFilter.isEmpty()) dialog->selectNameFilter(request.SelectedFilter);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
  QString suffix = request.DefaultSuffix;
  suffix.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
  if (!suffix.isEmpty()) dialog->setDefaultSuffix(suffix);
  if (!request.FileName.isEmpty()) dialog->selectFile(request.FileName);
  return dialog;
}

std::optional<QString> RunFileDialog(FileDialog* dialog) {
  dialog->exec();
  const std::optional<QString> chosen = dialog->Chosen();
  delete dialog;
  return chosen;
}

// Leaves only the basic colours of Qt's own colour dialog: the custom colours, the screen picker
// and the free colour editor cannot be opened.
void HideCustomColourPart(QColorDialog& dialog) {
  bool basicWellSeen = false;
  for (QWidget* child : dialog.findChildren<QWidget*>()) {
    const QString kind = QString::fromLatin1(child->metaObject()->className());
    if (kind.contains(QLatin1String("QWellArray"))) {
      if (basicWellSeen) child->hide();
      basicWellSeen = true;
    } else if (kind.contains(QLatin1String("QColorPicker")) || kind.contains(QLatin1String("QColorLuminancePicker")) ||
               kind.contains(QLatin1String("QColorShower"))) {
      child->hide();
    } else if (auto* button = qobject_cast<QAbstractButton*>(child);
               button && (button->text().contains(QLatin1String("Custom")) || button->text().contains(QLatin1String("Screen")))) {
      button->hide();
    } else if (auto* label = qobject_cast<QLabel*>(child); label && label->text().contains(QLatin1String("Custom"))) {
      label->hide();
    }
  }
}

}  // namespace

void QtWindowDialogs::ShowMessage(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

bool QtWindowDialogs::AskOkAbort(QWidget* parent, const QString& text) {
  return ShowBox(parent, QMessageBox::Critical, text, QMessageBox::Ok | QMessageBox::Abort) == QMessageBox::Ok;
}

std::optional<QString> QtWindowDialogs::OpenFile(QWidget* parent, const FileRequest& request) {
  FileDialog* dialog = MakeFileDialog(parent, request);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return RunFileDialog(dialog);
}

QStringList QtWindowDialogs::OpenFiles(QWidget* parent, const FileRequest& request) {
  FileDialog* dialog = MakeFileDialog(parent, request);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFiles);
  dialog->exec();
  const QStringList chosen = dialog->ChosenFiles();
  delete dialog;
  return chosen;
}

std::optional<QString> QtWindowDialogs::SaveFile(QWidget* parent, const FileRequest& request) {
  FileDialog* dialog = MakeFileDialog(parent, request);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  return RunFileDialog(dialog);
}

std::optional<ChosenFont> QtWindowDialogs::ChooseFont(QWidget* parent, const ChosenFont& shown) {
  // Qt's font dialog has no colour part, so the letter colour is asked for right after the face.
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, QFont(shown.Face), parent, QCoreApplication::translate("WindowDialogs", "Font"));
  if (!ok) return std::nullopt;
  const QColor colour = QColorDialog::getColor(shown.Colour, parent, QCoreApplication::translate("WindowDialogs", "Font Colour"));
  if (!colour.isValid()) return std::nullopt;
  return ChosenFont{font.family(), colour};
}

std::optional<QColor> QtWindowDialogs::ChooseColour(QWidget* parent, const QColor& shown) {
  QColorDialog dialog(shown, parent);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  HideCustomColourPart(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

int WindowDialogs::RunDialog(QDialog& dialog) { return dialog.exec(); }

QStringList WindowDialogs::OpenFiles(QWidget* parent, const FileRequest& request) {
  if (const std::optional<QString> file = OpenFile(parent, request)) return {*file};
  return {};
}

}  // namespace glimmerset::ui
