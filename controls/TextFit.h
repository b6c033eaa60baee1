// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TextFit: texts in controls of a fixed size, in every language. A text too wide for its room is
// shown in a smaller type, down to a floor (three quarters of the control's own type, and never
// below 8 pixels); a text still too wide at the floor is cut short with an ellipsis, and the
// control's tooltip then shows the whole text. A text that fits keeps the control's own type.

#include <QFont>
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;

namespace glimmerset {

struct FittedText {
  QFont Font;
  QString Text;      // the text as given, or its start with an ellipsis
  bool Cut = false;  // the text was cut short
};

// The smallest type a text is shown in.
int FloorPixelSize(const QFont& font);

// The type and text that show text in font or smaller: fits tells whether a text fits in a type.
// A text that fits nowhere is cut at the floor to the longest start that fits.
FittedText FitText(const QString& text, const QFont& font,
                   const std::function<bool(const QFont& font, const QString& text)>& fits);
// The same for a room of a width in pixels.
FittedText FitText(const QString& text, const QFont& font, int room);

// The text a button or label shows of a caption: a single & marks the accelerator and is not shown.
QString ShownCaption(const QString& caption);

// Shows text in the label, fitted to the label's width with the label's own type; the label
// keeps doing so when it is resized. A cut text puts the whole text into the tooltip.
void SetFittedText(QLabel* label, const QString& text);
// The same for a push button, check box or radio button.
void SetFittedText(QAbstractButton* button, const QString& text);
// Fits the texts of every label and button of a form whose controls have places and sizes of
// their own (no layout), whenever the form is shown (and now, when it is shown already). A label
// sized to its text is first narrowed to end before the edge of the form or the next control
// beside it.
void FitTexts(QWidget* form);

}  // namespace glimmerset
