// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PictureReaderProgram: glimmerset-cli read runs as a program of its own, glimmerset-read-picture,
// which takes the companion's place (exec: the same process, its limits, signals and exit
// status). Only that program loads the picture reader's libraries (Tesseract, OpenCV and the
// libraries they load), which would otherwise make up most of every other command's start.

#include <QString>

namespace glimmerset::cli {

// Puts the reader's program in this one's place with the same arguments. Returns only when it
// could not be started, having said why; the status is then that of bad input.
int RunPictureReaderProgram(int argc, char** argv);

}  // namespace glimmerset::cli
