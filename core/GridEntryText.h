// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text helpers of the typing dialogs: the characters of a typed text (one grid cell or one
// counted character each, Letters.h) and its capitals.

#include "Letters.h"
