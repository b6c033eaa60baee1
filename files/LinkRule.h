// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LinkRule: when the program may write through a link. A link is followed only when the running
// user owns it and it sits in a folder that no one else may write to; a link that another user
// made, or one in a shared folder (where anyone could have put it), is never written through.
// A chain of links is judged link by link. Removing a name never follows a link at all: the link
// itself goes. Every writer of files (the window, make, read, print, export) keeps this rule.

#include <QByteArray>
#include <QString>
#include <optional>

namespace glimmerset {

// Why the program must not write through the name, when it is a link it must not follow; none
// when the name is no link, or only links it may follow. The path is in the name's own bytes.
std::optional<QString> LinkRefusal(const QByteArray& path);

}  // namespace glimmerset
