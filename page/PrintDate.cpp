// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintDate.h"

namespace glimmerset::page {

QString PrintDateText(const QDateTime& when, const QLocale& locale) {
  QString text = locale.toString(when.date(), QLocale::ShortFormat);
  // Only a time of exactly 00:00:00.000 is left out; one millisecond past midnight still prints
  // the time.
  if (when.time().msecsSinceStartOfDay() != 0) text += QLatin1Char(' ') + locale.toString(when.time(), QLocale::LongFormat);
  return text;
}

}  // namespace glimmerset::page
