// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WhiteGround: a picture or page as it is shown on white paper or a white screen. A transparent
// pixel counts as the white it would be shown on (black letters on a transparent ground are black
// letters on white), a half-transparent one as its blend with white.

#include <QImage>

namespace glimmerset::picture {

// The picture without transparency (Format_RGB32 when it had any; unchanged otherwise). Works in
// the picture's own memory where it can.
QImage OnWhite(QImage image);

}  // namespace glimmerset::picture
