// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerset-read-picture: glimmerset-cli read, in a program of its own that glimmerset-cli puts in
// its place (PictureReaderProgram.h), called with glimmerset-cli's arguments.
#include "CompanionMain.h"
#include "Commands.h"

int main(int argc, char** argv) {
  return glimmerset::cli::RunCompanion(argc, argv, [](const QStringList& arguments) {
    // The first argument after the program's name is the command, read.
    return glimmerset::cli::RunRead(arguments.mid(1));
  });
}
