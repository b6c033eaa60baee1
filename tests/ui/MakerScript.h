// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MakerScript: a scripted user of the Puzzle Maker dialog who chooses a size and presses Make.

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "ui/dialogs/MakerDialog.h"

namespace glimmerset::ui::testing {

inline std::function<void(QDialog&)> MakeAtSize(int rows, int cols) {
  return [rows, cols](QDialog& dialog) {
    auto& maker = dynamic_cast<TMakerForm&>(dialog);
    maker.AutoSize->setChecked(false);
    maker.Rows->setValue(rows);
    maker.Cols->setValue(cols);
    maker.MakeButton->click();
  };
}

}  // namespace glimmerset::ui::testing
