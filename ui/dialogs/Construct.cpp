// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/Construct.h"

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include "controls/OvalButton.h"
#include "controls/TextFit.h"

namespace {
// Face colours of the wizard's buttons.
const QColor Red(0xFF, 0x00, 0x00);
const QColor Green(0x00, 0x80, 0x00);
const QColor Aqua(0x00, 0xFF, 0xFF);
const QColor Teal(0x00, 0x80, 0x80);

// The size is set in pixels, not points, so the text keeps the same size as the fixed pixel
// geometry around it.
QFont BoldPixels(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// Every wizard button is 89 by 25 pixels, placed by its top-left corner on the given page.
TOvalButton* Button(const QString& caption, const QColor& face, int left, int top, QWidget* page) {
  auto* button = new TOvalButton(caption, page);
  button->setFaceColor(face);
  button->setGeometry(left, top, 89, 25);
  return button;
}

// A borderless explanatory text, one line per piece, on the window's face colour.
QLabel* Memo(const QStringList& lines, int left, int top, QWidget* page) {
  auto* memo = new QLabel(lines.join('\n'), page);
  memo->setFont(BoldPixels(13));
  memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  memo->move(left, top);
  // Only the corner is given, so adjustSize sizes the label to fit its joined lines.
  memo->adjustSize();
  return memo;
}

QSpinBox* SizeBox(int left, int width, QWidget* page) {
  auto* box = new QSpinBox(page);
  box->setFont(BoldPixels(16));
  box->setWrapping(false);
  // Only the maximum is set here. Mirror sets the minimum from the walk each time it shows the
  // walk.
  box->setMaximum(glimmerset::MaximumWizardSize);
  // An out-of-range entry goes back to the last valid value rather than to the nearest bound.
  box->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  box->setGeometry(left, 88, width + 20, 28);  // the edit box with its arrows to the right
  return box;
}
}  // namespace

TConstructWiz::TConstructWiz(glimmerset::WizardMemory& memory, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), walk_(memory) {
  setFixedSize(413, 218);
  move(236, 305);

  Wizard = new QTabWidget(this);
  Wizard->setGeometry(0, 0, 413, 218);
  // The pages are made without a parent. addTab reparents them into the tab widget, which then
  // owns them.
  ChoicePage = new QWidget;
  AutoPage = new QWidget;
  SizePage = new QWidget;
  Wizard->addTab(ChoicePage, tr("Choose the method required"));
  Wizard->addTab(AutoPage, tr("Auto"));
  Wizard->addTab(SizePage, tr("Size"));

  AutoBtn = Button(tr("Auto"), Red, 16, 40, ChoicePage);
  Memo2 = Memo({tr("Choose Auto to have Glimmerset "), tr("construct a grid to fit your Answerlist.")}, 120, 32, ChoicePage);
  SizeBtn = Button(tr("Size"), Green, 16, 88, ChoicePage);
  Memo1 = Memo({tr("Choose Size to enter the dimensions "), tr("of the grid you require.")}, 120, 88, ChoicePage);
  OvalButton3 = Button(tr("Cancel"), Aqua, 296, 152, ChoicePage);

  Memo3 = Memo({tr("Glimmerset will Automaticaly Construct "), tr("a Grid which will just fit your longest answer word "),
                tr("in a Horizontal or Verical direction."), " "},
               16, 16, AutoPage);
  OvalButton4 = Button(tr("Cancel"), Teal, 112, 160, AutoPage);
  OvalButton1 = Button(tr("Back"), Green, 208, 160, AutoPage);
  ContBtn = Button(tr("Continue..."), Aqua, 304, 160, AutoPage);

  Memo4 = Memo({tr("Enter the Horizontal and Vertical dimensions "), tr("required for your grid."),
                tr("The minimum sizes are set for you."), tr("You will not be able to reduce these sizes."), " "},
               16, 16, SizePage);
  HSize = SizeBox(40, 33, SizePage);
  HSize->setObjectName("HSize");
  Label1 = new QLabel(tr("Horizontal Size"), SizePage);
  Label1->setFont(BoldPixels(13));
  Label1->move(16, 128);
  VSize = SizeBox(160, 41, SizePage);
  VSize->setObjectName("VSize");
  Label2 = new QLabel(tr("Vertical Size"), SizePage);
  Label2->setFont(BoldPixels(13));
  Label2->move(144, 128);
  OvalButton5 = Button(tr("Cancel"), Teal, 112, 160, SizePage);
  BackBtn1 = Button(tr("Back"), Green, 208, 160, SizePage);
  OvalButton2 = Button(tr("Continue..."), Aqua, 304, 160, SizePage);

  connect(AutoBtn, &TOvalButton::clicked, this, &TConstructWiz::AutoBtnClick);
  connect(SizeBtn, &TOvalButton::clicked, this, &TConstructWiz::SizeBtnClick);
  // The three Cancel buttons share one handler, the two Back buttons share one and the two
  // Continue buttons share one. A handler cannot tell which page's button was pressed, so the
  // walk's own Page decides what follows.
  for (TOvalButton* cancel : {OvalButton3, OvalButton4, OvalButton5})
    connect(cancel, &TOvalButton::clicked, this, &TConstructWiz::OvalButton3Click);
  for (TOvalButton* back : {OvalButton1, BackBtn1}) connect(back, &TOvalButton::clicked, this, &TConstructWiz::BackBtn1Click);
  for (TOvalButton* next : {ContBtn, OvalButton2}) connect(next, &TOvalButton::clicked, this, &TConstructWiz::ContBtnClick);
  // Each new number goes to the walk as text, as if typed. Mirror blocks these signals so that its
  // own setValue calls do not feed back into the walk.
  connect(HSize, &QSpinBox::valueChanged, this, [this](int v) { walk_.TypeHorizontal(std::to_string(v)); });
  connect(VSize, &QSpinBox::valueChanged, this, [this](int v) { walk_.TypeVertical(std::to_string(v)); });

  // The walk is set up once here and again at every WindowActivate, so the first Mirror already
  // shows the walk's pages.
  FormActivate();
  glimmerset::FitTexts(this);
}

bool TConstructWiz::event(QEvent* event) {
  // The walk is refreshed before the base class handles the activation.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TConstructWiz::FormActivate() {
  walk_.FormActivate();
  Mirror();
}

void TConstructWiz::Mirror() {
  // The three tab indices are the same as the walk's page numbers. TabVisible is indexed by page.
  for (int page = 0; page < 3; ++page) Wizard->setTabVisible(page, walk_.TabVisible[static_cast<std::size_t>(page)]);
  Wizard->setCurrentIndex(static_cast<int>(walk_.Page));
  const QSignalBlocker hBlock(HSize);
  const QSignalBlocker vBlock(VSize);
  // The minimum is set before the value. Otherwise an old, higher minimum would clamp a smaller
  // new Position: with minimum 12 and new values 8 and 9, setValue(9) would leave 12.
  HSize->setMinimum(walk_.Horizontal.Minimum);
  HSize->setValue(walk_.Horizontal.Position);
  VSize->setMinimum(walk_.Vertical.Minimum);
  VSize->setValue(walk_.Vertical.Position);
}

void TConstructWiz::AutoBtnClick() {
  walk_.AutoBtnClick();
  Mirror();
}

void TConstructWiz::SizeBtnClick() {
  walk_.SizeBtnClick();
  Mirror();
}

void TConstructWiz::BackBtn1Click() {
  walk_.BackBtn1Click();
  Mirror();
}

// The walk records the Continue first, then the dialog accepts, so Answer() already reflects it
// after exec returns.
void TConstructWiz::ContBtnClick() {
  walk_.ContBtnClick();
  accept();
}

void TConstructWiz::OvalButton3Click() {
  walk_.OvalButton3Click();
  // This calls QDialog::reject directly, not this class's reject override, so a Cancel button does
  // not also record CloseWithoutButton.
  QDialog::reject();
}

void TConstructWiz::reject() {
  // Escape and the window's close come here, and the walk records a close without a button before
  // the dialog rejects.
  walk_.CloseWithoutButton();
  QDialog::reject();
}
