// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LetterBench: the speed of the grid's letters alone: the recognizer run on every cell of a 20
// by 20 grid drawn here, and the letters settled from what it gives; and the same from the
// grid's lattice in a picture of 300 dpi, its cells drawn upright and cut into glyphs first; and
// that one's steps alone (glyphs, recognizer, look-alike groups, letters settled).

namespace glimmerset::bench {

void RegisterLetterBenchmarks();

}  // namespace glimmerset::bench
