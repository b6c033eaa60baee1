# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page corpus generator's parts: word lists, an independent puzzle maker, the HTML page
styles, the retro pixel screens, and what cameras and scanners do to a page."""
