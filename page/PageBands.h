// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PageBands: the parts that the printed pages share: the title band with its two pictures, the
// footer with the date, and the measuring they need. The answer columns are AnswerLayout's.

#include <QFont>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PageFrame.h"

class QPaintDevice;
class QPainter;

namespace glimmerset::page {

// The widest of the lines in the font, in millimetres of the layout.
double WidestMm(const std::vector<std::string>& lines, const QFont& font, const QPaintDevice& device);
QFont Sized(QFont font, double points);

// The two pictures and the title label, in the title font narrowed where it would run over them.
void PaintTitleBand(QPainter& painter, const PageFrame& frame, const QString& title);

// The footer's label, the date and time of printing and the page's note.
void PaintFooter(QPainter& painter, const PageFrame& frame, const QString& dateText, const QString& note);

}  // namespace glimmerset::page
