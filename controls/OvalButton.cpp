// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OvalButton.h"

#include "TextFit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QKeySequence>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QPainter>
#include <QShortcut>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <mutex>
#include <optional>

namespace {

constexpr int DefaultWidth = 97;
constexpr int DefaultHeight = 25;
// The amount darkenedFace takes off each colour channel of the pressed face.
constexpr int FaceDarkening = 10;

// The desktop colours the button draws its rims and caption effects in.
QColor buttonHighlight() { return QApplication::palette().color(QPalette::Light); }
QColor buttonShadow() { return QApplication::palette().color(QPalette::Dark); }
QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

// Half of a pixel count, truncated toward zero.
int half(int pixels) { return pixels / 2; }

// The colour and the offset, relative to the caption's own rectangle, of the extra copy.
struct CaptionEffect {
  QColor colour;
  QPoint offset;
};

// The copy of the caption drawn beneath it for a raised, lowered or shadowed look.
std::optional<CaptionEffect> captionEffect(TOvalButton::TextStyle style, bool pressed) {
  using Style = TOvalButton::TextStyle;
  // The pressed caption itself moves by (1, 1) in paintCaption, and each pressed offset here is
  // one larger. So the copy keeps the same offset from the caption in both states: lowered at +1,
  // raised at -1, shadowed at +2.
  switch (style) {
    case Style::txNone:
      return std::nullopt;
    case Style::txLowered:
      return CaptionEffect{buttonHighlight(), pressed ? QPoint(2, 2) : QPoint(1, 1)};
    case Style::txRaised:
      return CaptionEffect{buttonHighlight(), pressed ? QPoint(0, 0) : QPoint(-1, -1)};
    case Style::txShadowed:
      return CaptionEffect{buttonShadow(), pressed ? QPoint(3, 3) : QPoint(2, 2)};
  }
  // Reached only for a value outside the listed styles.
  return std::nullopt;
}

// The button as assistive technology sees it: a push button named by its caption (without the
// accelerator's marker), described by its hint, with a press action.
class OvalButtonAccessible : public QAccessibleWidget {
 public:
  explicit OvalButtonAccessible(TOvalButton* button) : QAccessibleWidget(button, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked()"));
  }
  TOvalButton* button() const { return static_cast<TOvalButton*>(widget()); }

  // With no name set, the caption is used with each '&' not followed by another removed. "&Open"
  // gives "Open", and "Save && Quit" gives "Save & Quit". With no description set, the tooltip is
  // used.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
      QString caption = button()->caption();
      caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
      return caption;
    }
    if (t == QAccessible::Description && button()->accessibleDescription().isEmpty()) return button()->toolTip();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Mirrors the button's own pressed flag, which is set by the mouse or by holding Space.
    state.pressed = button()->isPressed();
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  // The click comes once the request has been answered: what it opens (a message box, a
  // dialog) must not keep the assistive technology that asked waiting.
  void doAction(const QString& action) override {
    // The click is queued, not run here, so the call returns before any dialog it opens starts its
    // own loop.
    if (action == pressAction()) QMetaObject::invokeMethod(button(), &TOvalButton::click, Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != pressAction()) return {};
    // The binding is the caption's mnemonic in the platform's text, such as Alt+O for "&Open". A
    // caption without one yields no binding.
    const QKeySequence key = QKeySequence::mnemonic(button()->caption());
    return key.isEmpty() ? QStringList() : QStringList{key.toString(QKeySequence::NativeText)};
  }
};

// Qt asks this factory about every accessible object. It answers only for TOvalButton widgets and
// returns null for anything else, so other factories and Qt's own interfaces handle them.
QAccessibleInterface* OvalButtonFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TOvalButton") && object && object->isWidgetType())
    return new OvalButtonAccessible(static_cast<TOvalButton*>(object));
  return nullptr;
}

}  // namespace

TOvalButton::TOvalButton(QWidget* parent) : TOvalButton(QString(), parent) {}

TOvalButton::TOvalButton(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
  static std::once_flag accessible;
  // The factory is installed once per process, by the first button constructed.
  std::call_once(accessible, [] { QAccessible::installFactory(OvalButtonFactory); });
  resize(DefaultWidth, DefaultHeight);
  // Tab focus only, so clicking does not take focus. Mouse tracking lets moves without a held
  // button keep mouseInside_ current.
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);
  // The shortcut works anywhere in the window but emits clicked only while the button is enabled.
  // Its key follows the caption through updateAccelerator.
  accelerator_ = new QShortcut(this);
  accelerator_->setContext(Qt::WindowShortcut);
  connect(accelerator_, &QShortcut::activated, this, [this] {
    if (isEnabled()) emit clicked();
  });
  updateAccelerator();
}

// Setters return early on an unchanged value to skip a repaint. setCaption also re-derives the
// accelerator key.
void TOvalButton::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  updateAccelerator();
  update();
}

void TOvalButton::setFaceColor(const QColor& colour) {
  if (colour == faceColor_) return;
  faceColor_ = colour;
  update();
}

void TOvalButton::setTextStyle(TextStyle style) {
  if (style == textStyle_) return;
  textStyle_ = style;
  update();
}

void TOvalButton::setTextColor(const QColor& colour) {
  if (colour == textColor_) return;
  textColor_ = colour;
  update();
}

void TOvalButton::setGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  update();
}

void TOvalButton::setGlyphLayout(BmpLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  update();
}

// Negative distances are stored as 0.
void TOvalButton::setDistance(int pixels) {
  pixels = std::max(pixels, 0);
  if (pixels == distance_) return;
  distance_ = pixels;
  update();
}

// Example: a 97 by 25 button, 16 by 16 glyph, 40 by 13 caption and distance 4 give sideBySide 60
// and margin 18. lyLeft puts the glyph at x 18 and the caption at 38; lyRight puts the glyph at 63
// and the caption at 19. Vertically the glyph sits at 4 and the caption at 6. When content is
// wider than the button, margin is 0 and content can run past an edge.
TOvalButton::Placement TOvalButton::placeContent(BmpLayout layout, QSize button, QSize glyph, QSize caption,
                                                 int distance) {
  const int w = button.width();
  const int h = button.height();
  const int gw = glyph.width();
  const int tw = caption.width();
  const int sideBySide = gw + distance + tw;
  const int margin = sideBySide < w ? half(w - sideBySide) : 0;

  Placement placement;
  switch (layout) {
    case BmpLayout::lyLeft:
      placement.glyph.setX(margin);
      placement.caption.setX(margin + gw + distance);
      break;
    case BmpLayout::lyRight:
      placement.glyph.setX(w - margin - gw);
      placement.caption.setX(placement.glyph.x() - tw - distance);
      break;
    case BmpLayout::lyCenter:
      placement.glyph.setX(gw < w ? half(w - gw) : 0);
      placement.caption.setX(half(w - tw));
      break;
  }
  placement.glyph.setY(glyph.height() < h ? half(h - glyph.height()) : 0);
  placement.caption.setY(half(h - caption.height()));
  return placement;
}

// Each channel loses FaceDarkening, clamped at 0, so (200, 5, 100) becomes (190, 0, 90). Alpha is
// not carried over.
QColor TOvalButton::darkenedFace(const QColor& face) {
  auto darken = [](int byte) { return std::max(byte - FaceDarkening, 0); };
  return QColor(darken(face.red()), darken(face.green()), darken(face.blue()));
}

QSize TOvalButton::captionSize() const {
  const FittedCaption fitted = fittedCaption();
  return QFontMetrics(fitted.Font).size(Qt::TextSingleLine | Qt::TextShowMnemonic, fitted.Text);
}

QFont TOvalButton::captionFont() const { return fittedCaption().Font; }
QString TOvalButton::shownCaption() const { return fittedCaption().Text; }
bool TOvalButton::captionCut() const { return fittedCaption().Cut; }

// Nothing is cached: every call to captionSize, captionFont, shownCaption, captionCut or
// paintCaption fits again, with captionInsideFace as FitText's test of whether a font and text
// fit.
TOvalButton::FittedCaption TOvalButton::fittedCaption() const {
  if (caption_.isEmpty()) return {font(), caption_, false};
  const glimmerset::FittedText fitted = glimmerset::FitText(
      caption_, font(), [this](const QFont& f, const QString& text) { return captionInsideFace(f, text); });
  return {fitted.Font, fitted.Text, fitted.Cut};
}

// A candidate fits when all four corners of its ink box lie inside the face ellipse. The box is
// grown by 1 pixel and joined with the effect copy at its pressed offset. For a 97 by 25 button,
// rx is 48, ry is 12 and the centre is (49, 13); a corner at (10, 8) gives 0.66 + 0.17 = 0.83,
// which is inside.
bool TOvalButton::captionInsideFace(const QFont& font, const QString& caption) const {
  const QFontMetrics metrics(font);
  const QSize size = metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
  const QPoint topLeft = placeContent(layout_, this->size(), glyph_.size(), size, distance_).caption;
  // The ink of the letters, on the caption's baseline, and of the effect's copy beside it.
  QRect ink = metrics.tightBoundingRect(glimmerset::ShownCaption(caption)).translated(topLeft + QPoint(0, metrics.ascent()));
  ink.adjust(-1, -1, 1, 1);
  if (const auto effect = captionEffect(textStyle_, true)) ink = ink.united(ink.translated(effect->offset));
  // The face: the ellipse inscribed in (1, 1) to (width, height).
  const double rx = (width() - 1) / 2.0, ry = (height() - 1) / 2.0, cx = 1 + rx, cy = 1 + ry;
  // A button 1 pixel or less across has no face, so no caption fits.
  if (rx <= 0 || ry <= 0) return false;
  for (const QPointF corner : {QPointF(ink.left(), ink.top()), QPointF(ink.right() + 1, ink.top()),
                               QPointF(ink.left(), ink.bottom() + 1), QPointF(ink.right() + 1, ink.bottom() + 1)}) {
    const double dx = (corner.x() - cx) / rx, dy = (corner.y() - cy) / ry;
    if (dx * dx + dy * dy > 1.0) return false;
  }
  return true;
}

// Unlike the painted face, this uses the ellipse of the whole rectangle. On a 97 by 25 button,
// pixel (0, 12) gives 0.98 + 0 and counts as inside, while pixel (0, 0) gives 0.98 + 0.92 and does
// not, so corners never press.
bool TOvalButton::hitTest(const QPoint& point) const {
  const double rx = width() / 2.0;
  const double ry = height() / 2.0;
  if (rx <= 0 || ry <= 0) return false;
  // The pixel's centre must lie in the ellipse.
  const double dx = (point.x() + 0.5 - rx) / rx;
  const double dy = (point.y() + 0.5 - ry) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// The painter is closed in its own block before enforceSizeLimit, which may resize the widget.
void TOvalButton::paintEvent(QPaintEvent*) {
  {
    QPainter painter(this);
    paintFace(painter);
    const Placement placement = placeContent(layout_, size(), glyph_.size(), captionSize(), distance_);
    if (glyph_.width() > 0) paintGlyph(painter, placement.glyph);
    paintCaption(painter, placement.caption);
    if (hasFocus()) paintFocusRing(painter);
  }
  enforceSizeLimit();
}

// Unpressed, the face is one ellipse in the face colour. Pressed, three ellipses 2 pixels smaller
// are stacked: black, then highlight shifted by (2, 2), then the darkened face shifted by (1, 1).
// This leaves a dark rim top-left and a light rim bottom-right.
void TOvalButton::paintFace(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  if (!pressed_) {
    painter.setBrush(faceColor_);
    painter.drawEllipse(QRectF(1, 1, width() - 1, height() - 1));
  } else {
    const QRectF rim(1, 1, width() - 3, height() - 3);
    painter.setBrush(Qt::black);
    painter.drawEllipse(rim);
    painter.setBrush(buttonHighlight());
    painter.drawEllipse(rim.translated(2, 2));
    painter.setBrush(darkenedFace(faceColor_));
    painter.drawEllipse(rim.translated(1, 1));
  }
  painter.restore();
}

void TOvalButton::paintGlyph(QPainter& painter, QPoint topLeft) const {
  QPixmap picture = glyph_;
  const QImage image = glyph_.toImage().convertToFormat(QImage::Format_ARGB32);
  // The bottom-left pixel's colour is treated as transparent everywhere in the glyph.
  const QRgb transparent = image.pixel(0, image.height() - 1);
  picture.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent, Qt::MaskInColor)));
  // A pressed glyph moves by (1, 1), like the caption and the face.
  painter.drawPixmap(pressed_ ? topLeft + QPoint(1, 1) : topLeft, picture);
}

void TOvalButton::paintCaption(QPainter& painter, QPoint topLeft) const {
  const FittedCaption caption = fittedCaption();
  const QRect rect(topLeft, QFontMetrics(caption.Font).size(Qt::TextSingleLine | Qt::TextShowMnemonic, caption.Text));
  const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
  painter.setFont(caption.Font);
  if (const auto effect = captionEffect(textStyle_, pressed_)) {
    painter.setPen(effect->colour);
    painter.drawText(rect.translated(effect->offset), flags, caption.Text);
  }
  QColor colour = textColor_;
  // A disabled caption is drawn in the shadow colour, or in the face colour for the shadowed
  // style, where the shadow copy then gives the outline.
  if (!isEnabled()) colour = textStyle_ == TextStyle::txShadowed ? buttonFace() : buttonShadow();
  painter.setPen(colour);
  painter.drawText(pressed_ ? rect.translated(1, 1) : rect, flags, caption.Text);
}

bool TOvalButton::event(QEvent* event) {
  // A caption cut short shows whole in the tooltip, above the hint.
  if (event->type() == QEvent::ToolTip && captionCut()) {
    const QString hint = toolTip();
    // The whole caption is shown, with its markers handled by ShownCaption; the hint, if any,
    // follows on a new line.
    const QString whole = glimmerset::ShownCaption(caption_);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint.isEmpty() ? whole : whole + QLatin1Char('\n') + hint, this);
    return true;
  }
  return QWidget::event(event);
}

void TOvalButton::paintFocusRing(QPainter& painter) const {
  // A dotted ellipse inside the face, in the caption's colour, which shows on the face.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(isEnabled() ? textColor_ : buttonShadow(), 1, Qt::DotLine));
  // A 3.5-pixel inset puts the 1-pixel dotted pen on pixel centres. When pressed, the ring follows
  // the face's (1, 1) shift.
  painter.drawEllipse(QRectF(3.5, 3.5, width() - 7.0, height() - 7.0).translated(pressed_ ? QPointF(1, 1) : QPointF()));
  painter.restore();
}

// After each paint, width and height are each clamped to MaximumExtent, so an oversized button
// shrinks.
void TOvalButton::enforceSizeLimit() {
  if (width() > MaximumExtent || height() > MaximumExtent)
    resize(std::min(width(), MaximumExtent), std::min(height(), MaximumExtent));
}

void TOvalButton::updateAccelerator() { accelerator_->setKey(QKeySequence::mnemonic(caption_)); }

void TOvalButton::mousePressEvent(QMouseEvent* event) {
  // Right-button presses and releases are ignored entirely.
  if (event->button() == Qt::RightButton) return;
  // The pointer reached this position before the press, whether or not a move was reported.
  if (!pressed_) mouseInside_ = hitTest(event->position().toPoint());
  // A press outside the oval does nothing, so the rectangle's corners never press the button.
  if (!mouseInside_) return;
  pressed_ = true;
  update();
}

void TOvalButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) return;
  // mouseInside_ is not updated by moves while pressed. So a drag that stays in the rectangle but
  // leaves the oval still clicks, while leaving the rectangle resets the button through
  // leaveEvent.
  if (mouseInside_) emit clicked();
  pressed_ = false;
  update();
}

void TOvalButton::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  // The mouse stays with the button while held, so leaving its rectangle is seen here.
  if (!rect().contains(position)) {
    // leaveEvent ignores its argument, so it is called directly with null to clear both flags.
    if (pressed_ || mouseInside_) leaveEvent(nullptr);
    return;
  }
  // While pressed, the inside state stays as it was at the press.
  if (!pressed_) mouseInside_ = hitTest(position);
}

void TOvalButton::leaveEvent(QEvent*) {
  mouseInside_ = false;
  pressed_ = false;
  update();
}

void TOvalButton::click() {
  if (isEnabled()) emit clicked();
}

void TOvalButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Space gives a press-and-release click. Return and Enter click at once.
    case Qt::Key_Space:
      // Down on the key, the button looks pressed; it clicks when the key comes up.
      if (!event->isAutoRepeat()) {
        pressed_ = true;
        update();
      }
      event->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TOvalButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  event->accept();
  // Only a real release after a press clicks. An auto-repeat release, or a press already cleared
  // by a focus loss, does nothing.
  if (event->isAutoRepeat() || !pressed_) return;
  pressed_ = false;
  update();
  click();
}

void TOvalButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void TOvalButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (pressed_) pressed_ = false;  // a Space held while the focus left clicks nothing
  update();
}

void TOvalButton::changeEvent(QEvent* event) {
  // The caption's colour and its fit depend on the enabled state and the font, so either change
  // repaints.
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}
