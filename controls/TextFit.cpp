// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace glimmerset {

namespace {

constexpr int kSmallestPixels = 8;
constexpr int kFormEdge = 4;  // kept free between a label and the edge of its form
const QChar kEllipsis(0x2026);

// What a fitted control keeps of itself: the whole text, its own type and its own tooltip.
constexpr const char* kWholeText = "glimmersetWholeText";
constexpr const char* kShownText = "glimmersetShownText";
constexpr const char* kOwnFont = "glimmersetOwnFont";
constexpr const char* kOwnToolTip = "glimmersetOwnToolTip";
constexpr const char* kFittedForm = "glimmersetFittedForm";

void FitFormNow(QWidget* form);

int TextWidth(const QFont& font, const QString& text) { return QFontMetrics(font).size(0, text).width(); }

QFont WithPixelSize(QFont font, int pixels) {
  font.setPixelSize(pixels);
  return font;
}

// The longest start of the text, with an ellipsis, that fits; the ellipsis alone when none does.
QString CutToFit(const QString& text, const QFont& font, const std::function<bool(const QFont&, const QString&)>& fits) {
  for (qsizetype n = text.size() - 1; n > 0; --n) {
    if (text.at(n - 1).isHighSurrogate()) continue;  // never half a character
    QString start = text.left(n);
    while (!start.isEmpty() && start.back().isSpace()) start.chop(1);
    if (start.trimmed().isEmpty()) continue;
    start += kEllipsis;
    if (fits(font, start)) return start;
  }
  return QString(kEllipsis);
}

// The whole text of a fitted control: the one it was given, unless its text was set anew since.
QString WholeText(const QObject* control, const QString& text) {
  const QVariant shown = control->property(kShownText);
  return shown.isValid() && shown.toString() == text ? control->property(kWholeText).toString() : text;
}

void Refit(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control))
    SetFittedText(label, WholeText(label, label->text()));
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    SetFittedText(button, WholeText(button, button->text()));
}

// Re-fits a control's whole text when its size changes, and a form's texts when it is shown.
class Refitter : public QObject {
 public:
  static Refitter& Instance() {
    static Refitter filter;
    return filter;
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched->property(kWholeText).isValid()) Refit(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::Show && watched->property(kFittedForm).isValid()) FitFormNow(static_cast<QWidget*>(watched));
    return false;
  }
};

// Remembers the control's own type and tooltip the first time it is fitted, and watches its size.
QFont OwnFont(QWidget* control) {
  if (!control->property(kOwnFont).isValid()) {
    control->setProperty(kOwnFont, control->font());
    control->setProperty(kOwnToolTip, control->toolTip());
    control->installEventFilter(&Refitter::Instance());
  }
  return control->property(kOwnFont).value<QFont>();
}

// The tooltip of a fitted control: the whole text above its own hint when the text was cut.
void ShowWholeTextWhenCut(QWidget* control, const QString& whole, bool cut) {
  const QString own = control->property(kOwnToolTip).toString();
  if (!cut) {
    control->setToolTip(own);
    return;
  }
  control->setToolTip(own.isEmpty() ? whole : whole + QLatin1Char('\n') + own);
}

// The room a button has for its caption, by its style.
int CaptionRoom(QAbstractButton* button, const QFont& font, const QString& text) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.fontMetrics = QFontMetrics(font);
  option.text = text;
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<QCheckBox*>(button))
    contents = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<QRadioButton*>(button))
    contents = QStyle::SE_RadioButtonContents;
  else if (auto* push = qobject_cast<QPushButton*>(button); push && push->isFlat())
    option.features |= QStyleOptionButton::Flat;
  return button->style()->subElementRect(contents, &option, button).width();
}

}  // namespace

int FloorPixelSize(const QFont& font) {
  const int own = QFontInfo(font).pixelSize();
  return std::min(own, std::max(kSmallestPixels, (own * 3 + 3) / 4));
}

FittedText FitText(const QString& text, const QFont& font, const std::function<bool(const QFont&, const QString&)>& fits) {
  if (fits(font, text)) return {font, text, false};
  const int own = QFontInfo(font).pixelSize();
  const int floor = FloorPixelSize(font);
  for (int pixels = own - 1; pixels >= floor; --pixels) {
    const QFont smaller = WithPixelSize(font, pixels);
    if (fits(smaller, text)) return {smaller, text, false};
  }
  // Each line is cut on its own.
  const QFont smallest = WithPixelSize(font, floor);
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (!fits(smallest, line)) line = CutToFit(line, smallest, fits);
  return {smallest, lines.join(QLatin1Char('\n')), true};
}

FittedText FitText(const QString& text, const QFont& font, int room) {
  return FitText(text, font, [room](const QFont& f, const QString& t) { return TextWidth(f, t) <= room; });
}

QString ShownCaption(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) ++i;  // "&x" shows x, "&&" shows &
    shown += caption.at(i);
  }
  return shown;
}

void SetFittedText(QLabel* label, const QString& text) {
  const QFont own = OwnFont(label);
  label->setProperty(kWholeText, text);
  FittedText fitted{own, text, false};
  if (!text.isEmpty() && label->width() > 0) {
    // What the label adds around its text (frame, margin, indent) in its own type.
    label->setFont(own);
    label->setText(text);
    if (label->wordWrap()) {
      fitted = FitText(text, own, [label](const QFont& f, const QString& t) {
        label->setFont(f);
        label->setText(t);
        return label->heightForWidth(label->width()) <= label->height();
      });
    } else {
      const int around = label->sizeHint().width() - TextWidth(own, text);
      fitted = FitText(text, own, label->width() - around);
    }
  }
  label->setFont(fitted.Font);
  label->setText(fitted.Text);
  label->setProperty(kShownText, fitted.Text);
  ShowWholeTextWhenCut(label, text, fitted.Cut);
}

void SetFittedText(QAbstractButton* button, const QString& text) {
  const QFont own = OwnFont(button);
  button->setProperty(kWholeText, text);
  const FittedText fitted =
      text.isEmpty() ? FittedText{own, text, false} : FitText(text, own, [button](const QFont& f, const QString& t) {
        const QString shown = ShownCaption(t);
        return QFontMetrics(f).horizontalAdvance(shown) <= CaptionRoom(button, f, shown);
      });
  button->setFont(fitted.Font);
  button->setText(fitted.Text);
  button->setProperty(kShownText, fitted.Text);
  ShowWholeTextWhenCut(button, ShownCaption(text), fitted.Cut);
}

namespace {

// The right edge a label's text may reach: the edge of its form, or the next control beside it.
int RightEdgeFor(const QLabel* label) {
  const QWidget* parent = label->parentWidget();
  int edge = parent->width() - kFormEdge;
  const int middle = label->geometry().center().y();
  for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (other != label && !other->isHidden() && other->x() > label->x() && other->y() <= middle &&
        other->geometry().bottom() >= middle)
      edge = std::min(edge, other->x() - kFormEdge);
  return edge;
}

void FitFormNow(QWidget* form) {
  for (QLabel* label : form->findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
      continue;
    // A label sized to its text ends before the edge of the form or the next control at the latest.
    if (label->parentWidget() && label->geometry().right() > RightEdgeFor(label))
      label->resize(std::max(RightEdgeFor(label) - label->x() + 1, 1), label->height());
    SetFittedText(label, WholeText(label, label->text()));
  }
  for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) SetFittedText(button, WholeText(button, button->text()));
}

}  // namespace

void FitTexts(QWidget* form) {
  // Places and sizes are settled once the form is shown: its texts are fitted then, each time.
  if (!form->property(kFittedForm).isValid()) {
    form->setProperty(kFittedForm, true);
    form->installEventFilter(&Refitter::Instance());
  }
  if (form->isVisible()) FitFormNow(form);
}

}  // namespace glimmerset
