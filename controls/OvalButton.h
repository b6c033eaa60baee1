// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TOvalButton: the program's command button, a filled ellipse in a face colour of its own with a
// centred caption, an optional glyph beside it, an optional raised, lowered or shadowed caption,
// and a sunken look while pressed. Outside the ellipse the parent shows through, and only presses
// inside the ellipse count. The Tab key gives it the focus (a dotted ring inside the face shows
// it; a mouse press leaves the focus where it was), and Space or Return then clicks it. Assistive
// technology sees a push button named by its caption.

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;
class QShortcut;

class TOvalButton : public QWidget {
  Q_OBJECT

 public:
  enum class TextStyle { txNone, txLowered, txRaised, txShadowed };
  enum class BmpLayout { lyLeft, lyRight, lyCenter };

  static constexpr int MaximumExtent = 145;

  explicit TOvalButton(QWidget* parent = nullptr);
  TOvalButton(const QString& caption, QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);

  // Effects
  QColor faceColor() const { return faceColor_; }
  void setFaceColor(const QColor& colour);
  TextStyle textStyle() const { return textStyle_; }
  void setTextStyle(TextStyle style);

  // The caption's colour when enabled (the font's colour).
  QColor textColor() const { return textColor_; }
  void setTextColor(const QColor& colour);

  // Glyphs
  QPixmap glyph() const { return glyph_; }
  void setGlyph(const QPixmap& glyph);
  BmpLayout glyphLayout() const { return layout_; }
  void setGlyphLayout(BmpLayout layout);
  int distance() const { return distance_; }
  void setDistance(int pixels);  // negative values are stored as 0

  // Where the glyph's and the caption's top-left corners go on a button of the given size.
  struct Placement {
    QPoint glyph;
    QPoint caption;
  };
  static Placement placeContent(BmpLayout layout, QSize button, QSize glyph, QSize caption, int distance);
  // The pressed face: each of red, green and blue reduced by 10, not below 0.
  static QColor darkenedFace(const QColor& face);
  // The caption's width and height as drawn, the accelerator marker not counted.
  QSize captionSize() const;
  // The caption as drawn: in the button's font when it lies inside the ellipse so, else in a
  // smaller type down to a floor, and below that cut short with an ellipsis (the tooltip then
  // shows the whole caption above the hint).
  QFont captionFont() const;
  QString shownCaption() const;
  bool captionCut() const;

  bool isPressed() const { return pressed_; }
  // Clicks the button as a key or assistive technology does: nothing while it is disabled.
  void click();
  // Whether a point of the control lies in the ellipse inscribed in (0, 0, width, height).
  bool hitTest(const QPoint& point) const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QString caption_;
  QColor faceColor_{0x80, 0x80, 0x80};
  QColor textColor_{Qt::black};
  TextStyle textStyle_ = TextStyle::txNone;
  QPixmap glyph_;
  BmpLayout layout_ = BmpLayout::lyLeft;
  int distance_ = 0;
  bool pressed_ = false;
  bool mouseInside_ = false;
  QShortcut* accelerator_ = nullptr;

  struct FittedCaption {
    QFont Font;
    QString Text;
    bool Cut;
  };
  FittedCaption fittedCaption() const;
  // Whether the caption, drawn in font, lies inside the face with a pixel to spare.
  bool captionInsideFace(const QFont& font, const QString& caption) const;
  void paintFace(QPainter& painter) const;
  void paintGlyph(QPainter& painter, QPoint topLeft) const;
  void paintCaption(QPainter& painter, QPoint topLeft) const;
  void paintFocusRing(QPainter& painter) const;
  void updateAccelerator();
  void enforceSizeLimit();
};
