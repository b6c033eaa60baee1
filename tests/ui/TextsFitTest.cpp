// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text fits its control, in English and in each translation: the window's oval buttons,
// option panel and status panels (each panel given every text the core can show, with long
// numbers), and the dialogs. An oval button's letters lie inside its oval (as drawn); a label or
// button has the room its text asks for; a label ends inside its form and runs into no other
// control; a status panel keeps its whole text, shows what fits of it and says the rest in its
// tooltip.
#include <QAbstractButton>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QToolTip>
#include <QTranslator>

#include "WordsFixture.h"
#include "controls/FittedLabel.h"
#include "controls/OvalButton.h"
#include "controls/TextFit.h"
#include "files/CoreTexts.h"
#include "ui/picture/PictureReviewDialog.h"

namespace glimmerset::ui::testing {
namespace {

const QString kTranslations = QStringLiteral(GLIMMERSET_PROGRAM_DIR "/translations");

QString Describe(const QWidget* widget, const QString& text) {
  return QStringLiteral("%1 \"%2\" (%3 wide)").arg(QString::fromLatin1(widget->metaObject()->className()), text).arg(widget->width());
}

// The button drawn on nothing, with its caption or without.
QImage Drawn(TOvalButton& button) {
  QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// Whether every pixel the caption adds to the drawn button lies inside the oval.
bool CaptionInsideOval(TOvalButton& button) {
  const QImage with = Drawn(button);
  const QString caption = button.caption();
  button.setCaption(QString());
  const QImage without = Drawn(button);
  button.setCaption(caption);
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y) && !button.hitTest(QPoint(x, y))) return false;
  return true;
}

bool IsTextControl(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return !button->text().isEmpty();
  return qobject_cast<const TOvalButton*>(widget) != nullptr;
}

// Where a label's letters lie in its form: the ink of a line of text, the block of several lines.
QRect Letters(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  QRect area = QStyle::alignedRect(label->layoutDirection(), align, metrics.size(0, label->text()), label->contentsRect());
  if (!label->text().contains(QLatin1Char('\n')))
    area = metrics.tightBoundingRect(label->text()).translated(area.left(), area.top() + metrics.ascent());
  return area.translated(label->pos());
}

// The texts of a form that do not fit their controls.
QStringList Overflows(QWidget* form, const QString& where) {
  QStringList found;
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(form) || !IsTextControl(widget)) continue;
    const auto note = [&](const QString& text, const QString& why) { found << where + QStringLiteral(": ") + Describe(widget, text) + QStringLiteral(" ") + why; };
    if (auto* oval = qobject_cast<TOvalButton*>(widget)) {
      if (!CaptionInsideOval(*oval)) note(oval->caption(), QStringLiteral("spills out of its oval"));
    } else if (auto* fitted = qobject_cast<FittedLabel*>(widget)) {
      const FittedText shown = fitted->shown();
      if (QFontMetrics(shown.Font).horizontalAdvance(shown.Text) > fitted->textRoom().width())
        note(fitted->text(), QStringLiteral("is shown wider than its room"));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
      if (!fits) note(label->text(), QStringLiteral("is cut"));
      const QWidget* parent = label->parentWidget();
      if (label->x() < 0 || label->geometry().right() >= parent->width()) note(label->text(), QStringLiteral("runs past its form"));
      for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != label && other->isVisibleTo(form) && IsTextControl(other) && other->geometry().intersects(Letters(label)))
          note(label->text(), QStringLiteral("runs into ") + Describe(other, QString()));
    } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
      if (widget->sizeHint().width() > widget->width()) note(static_cast<QAbstractButton*>(widget)->text(), QStringLiteral("is cut"));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QStyleOptionButton option;
      option.initFrom(button);
      if (button->isFlat()) option.features |= QStyleOptionButton::Flat;
      const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
      if (button->fontMetrics().horizontalAdvance(ShownCaption(button->text())) > room) note(button->text(), QStringLiteral("is cut"));
    }
  }
  return found;
}

// A text of the core with every piece a long number.
QString Filled(QString pattern) {
  static const QRegularExpression piece(QStringLiteral("%[1-9]"));
  return pattern.replace(piece, QStringLiteral("1600"));
}

class TextsFitTest : public WordsWindowFixture {
 protected:
  void UseLanguage(const QString& locale) {
    QCoreApplication::removeTranslator(&translator);
    if (locale.isEmpty()) return;
    ASSERT_TRUE(translator.load(QLocale(locale), QStringLiteral("glimmerset"), QStringLiteral("_"), kTranslations)) << locale.toStdString();
    QCoreApplication::installTranslator(&translator);
  }
  void TearDown() override {
    window.reset();
    QCoreApplication::removeTranslator(&translator);
  }
  // Opens a dialog through the window's command and collects what of it does not fit.
  void CheckDialog(const QString& where, const std::function<void()>& open) {
    bool opened = false;
    dialogs->dialogScripts.push_back([&, where](QDialog& dialog) {
      opened = true;
      if (auto* tabs = dialog.findChild<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
          tabs->setCurrentIndex(page);
          problems << Overflows(&dialog, where + QStringLiteral(", page %1").arg(page + 1));
        }
      } else {
        problems << Overflows(&dialog, where);
      }
      dialog.reject();
    });
    open();
    EXPECT_TRUE(opened) << where.toStdString();
    dialogs->dialogScripts.clear();
  }

  QTranslator translator;
  QStringList problems;
};

TEST_F(TextsFitTest, EveryTextFitsItsControlInEveryLanguage) {
  for (const QString& locale : {QString(), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
    const QString language = locale.isEmpty() ? QStringLiteral("en") : locale;
    UseLanguage(locale);
    TWordForm& form = Open();
    form.resize(1024, 768);
    form.show();
    form.ShowStatus->setChecked(true);
    form.ShowStatusClick();
    form.OptionsBtnClick();
    QApplication::processEvents();
    problems << Overflows(&form, language + QStringLiteral(" window"));

    // Every text of the core in every status panel.
    for (std::size_t panel = 0; panel < form.StatusPanels.size(); ++panel)
      for (const QString& pattern : CoreTextPatterns()) {
        form.Model().Status[panel] = Filled(pattern).toStdString();
        form.Changed(ModelChange::Status);
        const auto* shown = static_cast<FittedLabel*>(form.StatusPanels[panel]);
        EXPECT_EQ(shown->text(), TranslateCoreText(Filled(pattern))) << "the panel keeps its whole text";
        problems << Overflows(form.statusBar(), language + QStringLiteral(" status panel %1").arg(panel));
      }

    LoadPuzzle(CapitalsPuzzle());
    CheckDialog(language + QStringLiteral(" grid entry"), [&] { form.EnterGridClick(); });
    LoadPuzzle(CapitalsPuzzle());
    CheckDialog(language + QStringLiteral(" grid edit"), [&] { form.EditGridClick(); });
    CheckDialog(language + QStringLiteral(" answer entry"), [&] { form.ManualEntry2Click(); });
    CheckDialog(language + QStringLiteral(" construction wizard"), [&] { form.MakeBtnClick(); });
    CheckDialog(language + QStringLiteral(" Puzzle Maker"), [&] { form.PuzzleMakerClick(); });
    CheckDialog(language + QStringLiteral(" allowed errors"), [&] { form.AllowedErrors1Click(); });
    CheckDialog(language + QStringLiteral(" demos"), [&] { form.DemoBtnClick(); });
    CheckDialog(language + QStringLiteral(" about box"), [&] { form.About1Click(); });

    PictureReviewDialog review;
    picture::PuzzleReading reading;
    reading.Rows = reading.Cols = 3;
    for (const char c : std::string("CATOXDOGE")) reading.Cells.push_back({c, '\0', 95, c == 'X'});
    reading.Answers = {"CAT", "DOG"};
    reading.Found = {true, true};
    reading.Printed = {"Cat", "Dog"};
    reading.Picture = QImage(90, 90, QImage::Format_RGB32);
    reading.Picture.fill(Qt::white);
    reading.CellToPicture = picture::Homography({30, 0, 15, 0, 30, 15, 0, 0, 1});
    review.ShowReading(reading);
    review.show();
    QApplication::processEvents();
    problems << Overflows(&review, language + QStringLiteral(" picture review"));
    window.reset();
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Long texts are first shown in a smaller type, and cut only below the floor: the German size
// panel and a long English result show whole; a text no type fits is cut and said whole in the
// tooltip.
TEST_F(TextsFitTest, AStatusTextShrinksBeforeItIsCut) {
  struct Case {
    QString locale;
    std::size_t panel;
    std::string text;
    bool cut;
  };
  const std::vector<Case> cases = {
      {QStringLiteral("de"), SizePanel, " ROWS: 16 COLS: 16", false},
      {QString(), MessagePanel, "Glimmerset Failed, Found 309 words", false},
      {QString(), CellPanel, "Cannot open file /home/ann/puzzles/capital cities of the world.glm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    UseLanguage(c.locale);
    TWordForm& form = Open();
    form.resize(1024, 768);
    form.show();
    form.ShowStatus->setChecked(true);
    form.ShowStatusClick();
    QApplication::processEvents();
    auto* panel = static_cast<FittedLabel*>(form.StatusPanels[c.panel]);
    form.Model().Status[c.panel] = c.text;
    form.Changed(ModelChange::Status);
    const FittedText shown = panel->shown();
    EXPECT_EQ(shown.Cut, c.cut) << shown.Text.toStdString();
    EXPECT_EQ(shown.Text == panel->text(), !c.cut);
    EXPECT_LE(QFontMetrics(shown.Font).horizontalAdvance(shown.Text), panel->textRoom().width());
    if (!c.cut) {
      EXPECT_LT(QFontInfo(shown.Font).pixelSize(), QFontInfo(panel->font()).pixelSize()) << "a smaller type";
    }
    EXPECT_GE(QFontInfo(shown.Font).pixelSize(), FloorPixelSize(panel->font()));
    if (c.cut) {
      const QPoint inside = panel->rect().center();
      QHelpEvent tip(QEvent::ToolTip, inside, panel->mapToGlobal(inside));
      QApplication::sendEvent(panel, &tip);
      EXPECT_EQ(QToolTip::text(), panel->text());
      QToolTip::hideText();
    }
    window.reset();
  }
}

}  // namespace
}  // namespace glimmerset::ui::testing
