# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puzzle pages as HTML, the way puzzle web sites, printable worksheets, puzzle books, newspapers
and game apps lay them out: the page's chrome, a title, instructions, clip-art, the grid in one
of several looks and the word list in one of many, placed beside, below, above or left of it."""
import html
import math

FONTS = {
    "mono": ["DejaVu Sans Mono", "Liberation Mono", "Inconsolata", "Hack", "FreeMono"],
    "typewriter": ["Courier Prime", "TeX Gyre Cursor", "FreeMono"],
    "comic": ["Comic Neue"],
    "rounded": ["Comfortaa", "Quicksand"],
    "sans": ["DejaVu Sans", "Liberation Sans", "Open Sans", "FreeSans", "TeX Gyre Heros", "TeX Gyre Adventor"],
    "serif": ["DejaVu Serif", "Liberation Serif", "FreeSerif", "TeX Gyre Termes", "TeX Gyre Schola"],
}
# Fonts that hold Greek and Cyrillic capitals.
WIDE_FONTS = {"mono": ["DejaVu Sans Mono", "Liberation Mono", "FreeMono"], "sans": ["DejaVu Sans", "Liberation Sans", "Open Sans", "FreeSans"],
              "serif": ["DejaVu Serif", "Liberation Serif", "FreeSerif"], "typewriter": ["FreeMono"]}

PALE = ["#fff8e1", "#e3f2fd", "#f1f8e9", "#fce4ec", "#ede7f6", "#e0f7fa", "#fffde7", "#f3e5f5", "#ffffff", "#fafafa"]
STRONG = ["#1565c0", "#2e7d32", "#c62828", "#6a1b9a", "#ef6c00", "#00838f", "#ad1457", "#4e342e", "#37474f"]
GRID_LOOKS = ["ruled", "boxed", "borderless", "frame", "zebra", "tiles", "circles", "checker"]
LIST_LOOKS = ["plain", "numbered", "bulleted", "checkbox", "radio", "panel", "paragraph", "buttons", "colour", "table"]
PLACES = ["right", "below", "left", "above"]


def choose_font(rng, language, kinds=None):
    table = FONTS if language in ("en", "de", "fr", "es") else WIDE_FONTS
    kind = rng.choice([k for k in (kinds or list(table)) if k in table])
    return kind, rng.choice(table[kind])


def esc(text):
    return html.escape(text, quote=True)


def clip_art(rng, size):
    """A small drawing: a sun, a star, a flower, a cloud, a fish, a tree, a smiley or a pencil."""
    c1, c2 = rng.choice(STRONG), rng.choice(["#ffca28", "#ffb74d", "#81c784", "#4fc3f7", "#f06292", "#ba68c8"])
    kind = rng.choice(["sun", "star", "flower", "cloud", "fish", "tree", "smiley", "pencil"])
    shapes = {
        "sun": '<circle cx="50" cy="50" r="22" fill="{b}"/>' + "".join(
            '<line x1="50" y1="50" x2="%.1f" y2="%.1f" stroke="{b}" stroke-width="6" stroke-linecap="round"/>'
            % (50 + 42 * math.cos(a * math.pi / 4), 50 + 42 * math.sin(a * math.pi / 4)) for a in range(8)),
        "star": '<polygon points="%s" fill="{b}" stroke="{a}" stroke-width="3"/>' % " ".join(
            "%.1f,%.1f" % (50 + (45 if k % 2 == 0 else 19) * math.sin(k * math.pi / 5), 52 - (45 if k % 2 == 0 else 19) * math.cos(k * math.pi / 5))
            for k in range(10)),
        "flower": "".join('<circle cx="%.1f" cy="%.1f" r="16" fill="{b}"/>' % (50 + 22 * math.cos(k * 1.2566), 45 + 22 * math.sin(k * 1.2566))
                          for k in range(5)) + '<circle cx="50" cy="45" r="12" fill="{a}"/><rect x="47" y="60" width="6" height="38" fill="#388e3c"/>',
        "cloud": '<ellipse cx="40" cy="60" rx="28" ry="20" fill="{b}"/><ellipse cx="62" cy="50" rx="26" ry="24" fill="{b}"/>'
                 '<ellipse cx="55" cy="66" rx="34" ry="16" fill="{b}" stroke="{a}" stroke-width="2"/>',
        "fish": '<ellipse cx="45" cy="50" rx="32" ry="20" fill="{b}" stroke="{a}" stroke-width="3"/>'
                '<polygon points="75,50 97,32 97,68" fill="{a}"/><circle cx="30" cy="45" r="4" fill="#000"/>',
        "tree": '<rect x="44" y="60" width="12" height="36" fill="#6d4c41"/><circle cx="50" cy="40" r="30" fill="{b}" stroke="{a}" stroke-width="3"/>',
        "smiley": '<circle cx="50" cy="50" r="44" fill="{b}" stroke="{a}" stroke-width="4"/><circle cx="35" cy="38" r="6" fill="#000"/>'
                  '<circle cx="65" cy="38" r="6" fill="#000"/><path d="M28 60 Q50 85 72 60" stroke="#000" stroke-width="5" fill="none"/>',
        "pencil": '<polygon points="15,85 25,60 75,10 90,25 40,75" fill="{b}" stroke="{a}" stroke-width="3"/><polygon points="15,85 25,60 40,75" fill="#ffe0b2"/>',
    }
    body = shapes[kind].replace("{a}", c1).replace("{b}", c2)
    return '<svg width="%d" height="%d" viewBox="0 0 100 100" style="flex:none">%s</svg>' % (size, size, body)


def grid_html(rng, grid, look, cell, font, small, colour):
    rows, cols = len(grid), len(grid[0])
    fs = cell * rng.uniform(0.55, 0.72)
    weight = "bold" if rng.random() < 0.3 else "normal"
    border = rng.choice(["#000", "#333", "#777", "#999", colour])
    css = ["table.g{border-collapse:collapse;font-family:'%s';font-size:%.1fpx;font-weight:%s;color:%s}" %
           (font, fs, weight, "#111" if rng.random() < 0.8 else colour),
           "table.g td{width:%.1fpx;height:%.1fpx;text-align:center;vertical-align:middle;padding:0}" % (cell, cell)]
    if look == "ruled":
        css.append("table.g td{border:%dpx solid %s}" % (rng.choice([1, 1, 2]), border))
    elif look == "boxed":
        css[0] = css[0].replace("border-collapse:collapse", "border-collapse:separate;border-spacing:%dpx" % rng.randint(2, 5))
        css.append("table.g td{border:1px solid %s;border-radius:%dpx}" % (border, rng.choice([0, 0, 3])))
    elif look == "frame":
        css.append("table.g{border:%dpx solid %s}" % (rng.randint(2, 5), border))
    elif look == "zebra":
        css.append("table.g tr:nth-child(odd) td{background:%s}" % rng.choice(PALE[:8]))
    elif look == "tiles":
        css[0] = css[0].replace("border-collapse:collapse", "border-collapse:separate;border-spacing:%dpx" % rng.randint(3, 6))
        css.append("table.g td{background:%s;border-radius:%dpx;box-shadow:0 2px 0 rgba(0,0,0,.25)}" % (rng.choice(PALE[:8]), rng.randint(4, 10)))
    elif look == "circles":
        css.append("table.g td span{display:inline-block;width:%.1fpx;height:%.1fpx;line-height:%.1fpx;border:1px solid %s;border-radius:50%%}"
                   % (cell * 0.86, cell * 0.86, cell * 0.86, border))
    elif look == "checker":
        css.append("table.g tr:nth-child(odd) td:nth-child(even),table.g tr:nth-child(even) td:nth-child(odd){background:%s}" % rng.choice(PALE[:8]))
    body = []
    for row in grid:
        cells = []
        for ch in row:
            shown = esc(ch.lower() if small else ch)
            cells.append("<td><span>%s</span></td>" % shown if look == "circles" else "<td>%s</td>" % shown)
        body.append("<tr>%s</tr>" % "".join(cells))
    return "".join(css), '<table class="g">%s</table>' % "".join(body)


def list_html(rng, items, look, columns, font, fs, colour, heading):
    """The word list in one of its looks; returns (css, html)."""
    case = rng.choice(["upper", "upper", "title", "lower"])
    shown = [it.upper() if case == "upper" else it.lower() if case == "lower" else it.title() for it in items]
    css = [".w{font-family:'%s';font-size:%.1fpx;color:#111}" % (font, fs),
           ".w .cols{column-count:%d;column-gap:%dpx}" % (columns, rng.choice([14, 24, 40])),
           ".w .cols>div{break-inside:avoid;margin:%dpx 0}" % rng.choice([1, 3, 5])]
    head = '<div style="font-weight:bold;margin-bottom:6px">%s</div>' % esc(heading) if rng.random() < 0.6 else ""
    entries = [esc(s) for s in shown]
    if look == "numbered":
        style = rng.choice(["%d. ", "%d) ", "%d - "])
        inner = "".join("<div>%s%s</div>" % (style % (k + 1), e) for k, e in enumerate(entries))
    elif look == "bulleted":
        mark = rng.choice(["•", "–", "▪", "★", "✓", "◦"])
        inner = "".join("<div>%s&nbsp;%s</div>" % (mark, e) for e in entries)
    elif look in ("checkbox", "radio"):
        radius = "50%" if look == "radio" else "2px"
        css.append(".w .box{display:inline-block;width:.8em;height:.8em;border:1.5px solid #333;border-radius:%s;margin-right:.45em;vertical-align:-.05em}" % radius)
        inner = "".join('<div><span class="box"></span>%s</div>' % e for e in entries)
    elif look == "paragraph":
        sep = rng.choice([", ", " • ", " · ", " / ", "  "])
        css.append(".w p{max-width:%dpx;line-height:1.5}" % rng.choice([260, 380, 520]))
        return "".join(css), '<div class="w">%s<p>%s</p></div>' % (head, esc(sep).join(entries))
    elif look == "buttons":
        css.append(".w .btns{display:flex;flex-wrap:wrap;gap:8px;max-width:%dpx}" % rng.choice([300, 420, 600]))
        css.append(".w .btns span{padding:4px 12px;border-radius:14px;background:%s;color:%s}" % (
            rng.choice(STRONG), "#fff") if rng.random() < 0.5 else ".w .btns span{padding:4px 12px;border-radius:14px;border:2px solid %s}" % colour)
        return "".join(css), '<div class="w">%s<div class="btns">%s</div></div>' % (head, "".join("<span>%s</span>" % e for e in entries))
    elif look == "colour":
        inner = "".join('<div style="color:%s">%s</div>' % (rng.choice(STRONG), e) for e in entries)
    elif look == "table":
        per = math.ceil(len(entries) / columns)
        rows = ["<tr>%s</tr>" % "".join("<td>%s</td>" % (entries[c * per + r] if c * per + r < len(entries) else "")
                                       for c in range(columns)) for r in range(per)]
        css.append(".w table{border-collapse:collapse}.w td{border:1px solid #888;padding:3px 10px}")
        return "".join(css), '<div class="w">%s<table>%s</table></div>' % (head, "".join(rows))
    else:
        inner = "".join("<div>%s</div>" % e for e in entries)
    wrap = '<div class="cols">%s</div>' % inner
    if look == "panel":
        css.append(".w{border:2px solid %s;background:%s;padding:10px 14px;border-radius:%dpx}" % (colour, rng.choice(PALE), rng.choice([0, 6, 12])))
    return "".join(css), '<div class="w">%s%s</div>' % (head, wrap)


def arrange(rng, grid_part, list_part, place, gap):
    direction = {"right": "row", "left": "row-reverse", "below": "column", "above": "column-reverse"}[place]
    align = rng.choice(["flex-start", "center"])
    return ('<div style="display:flex;flex-direction:%s;gap:%dpx;align-items:%s">%s%s</div>'
            % (direction, gap, align, grid_part, list_part))


def puzzle_block(rng, puzzle, language_texts, look=None, list_look=None, font_kinds=None, cell=None, place=None, columns=None):
    """The grid with its list: css, html and what was chosen."""
    language = puzzle["language"]
    kind, font = choose_font(rng, language, font_kinds)
    rows, cols = len(puzzle["grid"]), len(puzzle["grid"][0])
    look = look or rng.choice(GRID_LOOKS)
    small = language in ("en", "de", "fr", "es") and rng.random() < 0.15
    cell = cell or rng.choice([16, 20, 24, 28, 32, 36])
    colour = rng.choice(STRONG)
    list_look = list_look or rng.choice(LIST_LOOKS)
    place = place or rng.choice(PLACES)
    if columns is None:
        columns = rng.choice([1, 1, 2]) if place in ("right", "left") else rng.choice([2, 3, 4])
    gap = rng.choice([4, 8, 12, 20, 40, 80, 140])
    list_kind, list_font = (kind, font) if rng.random() < 0.5 else choose_font(rng, language)
    gcss, ghtml = grid_html(rng, puzzle["grid"], look, cell, font, small, colour)
    lcss, lhtml = list_html(rng, puzzle["items"], list_look, columns, list_font, rng.uniform(12, 20), colour, language_texts["heading"])
    info = {"grid_look": look, "font_kind": kind, "font": font, "small": small, "cell_px": cell,
            "list_look": list_look, "list_place": place, "list_gap_px": gap, "list_columns": columns, "list_font": list_font}
    return gcss + lcss, arrange(rng, ghtml, lhtml, place, gap), info


def document(css, body, background="#fff", width=None):
    size = "width:%dpx;" % width if width else ""
    return ("<!DOCTYPE html><html><head><meta charset='utf-8'><style>body{margin:0;background:%s;%s}%s</style></head>"
            "<body>%s</body></html>" % (background, size, css, body))


def site_page(rng, puzzle, language_texts):
    """A puzzle web site: header bar, navigation, title, instructions, an ad box, the puzzle, a footer."""
    bg, accent = rng.choice(PALE), rng.choice(STRONG)
    css, block, info = puzzle_block(rng, puzzle, language_texts, cell=rng.choice([16, 20, 24, 28, 32]))
    site = rng.choice(["PuzzleNook", "WordFun.example", "Brainy Breaks", "Daily Puzzles", "KidsZone", "Rätselecke", "Casse-tête"])
    nav = "".join("<span style='margin-right:22px'>%s</span>" % n for n in rng.sample(["Home", "Puzzles", "Word Search", "Crosswords", "Sudoku", "Printables", "About", "Blog"], 5))
    instr = "<p style='font-size:15px;margin:6px 0 14px'>%s</p>" % esc(language_texts["instruction"]) if rng.random() < 0.8 else ""
    ad = ("<div style='width:300px;height:250px;background:#ddd;color:#666;display:flex;align-items:center;justify-content:center;"
          "font:13px sans-serif;flex:none'>Advertisement</div>") if rng.random() < 0.5 else ""
    art = clip_art(rng, rng.choice([48, 64, 90])) if rng.random() < 0.5 else ""
    body = ("<div style='background:%s;color:#fff;padding:14px 24px;font:bold 22px sans-serif'>%s</div>"
            "<div style='padding:8px 24px;background:#eee;font:14px sans-serif'>%s</div>"
            "<div style='display:flex;gap:30px;padding:20px 24px'><div style='background:%s;padding:18px;border-radius:8px'>"
            "<div style='display:flex;align-items:center;gap:14px'>%s<h1 style='font:bold 30px \"%s\";margin:0'>%s</h1></div>%s%s"
            "<div style='margin-top:14px;font:14px sans-serif'><button>Print</button> <button>Show solution</button></div></div>%s</div>"
            "<div style='padding:16px 24px;font:12px sans-serif;color:#777'>© 2026 %s. All puzzles free for classroom use.</div>"
            % (accent, site, nav, bg, art, info["font"], esc(puzzle["title"]), instr, block, ad, site))
    info["style"] = "site"
    return document(css, body, "#fff", None), info


def worksheet_page(rng, puzzle, language_texts):
    """A printable worksheet: name and date lines, a playful title, clip-art, the puzzle, a footer."""
    css, block, info = puzzle_block(rng, puzzle, language_texts, font_kinds=["sans", "mono", "comic", "rounded", "typewriter"],
                                    cell=rng.choice([22, 26, 30, 34]), place=rng.choice(["below", "below", "right"]))
    title_font = rng.choice(["Comic Neue", "Comfortaa", "Quicksand", "Dancing Script", "DejaVu Sans"]) if puzzle["language"] in ("en", "de", "fr", "es") else "DejaVu Sans"
    art = "".join(clip_art(rng, rng.choice([50, 70])) for _ in range(rng.randint(0, 3)))
    border = "border:%dpx %s %s;border-radius:14px;padding:24px" % (rng.randint(2, 6), rng.choice(["solid", "dashed", "double"]), rng.choice(STRONG)) if rng.random() < 0.5 else "padding:8px"
    body = ("<div style='%s'><div style='display:flex;justify-content:space-between;font:15px sans-serif'><span>Name: ________________</span>"
            "<span>Date: __________</span></div><div style='display:flex;align-items:center;gap:12px;margin:14px 0'>%s"
            "<h1 style='font:bold 34px \"%s\";margin:0;color:%s'>%s</h1></div><p style='font:15px sans-serif'>%s</p>%s"
            "<div style='margin-top:22px;font:11px sans-serif;color:#555'>Copyright © 2026 Classroom Printables · free to copy for your class</div></div>"
            % (border, art, title_font, rng.choice(STRONG + ["#000"]), esc(puzzle["title"]), esc(language_texts["instruction"]), block))
    info["style"] = "worksheet"
    return document(css, body, "#fff", None), info


def book_page(rng, puzzle, language_texts):
    """A puzzle book page: number and theme, a framed grid, a ruled list below, the page number."""
    number = rng.randint(1, 180)
    css, block, info = puzzle_block(rng, puzzle, language_texts, look=rng.choice(["frame", "borderless", "ruled", "circles"]),
                                    list_look=rng.choice(["plain", "table", "checkbox", "plain"]), font_kinds=["sans", "serif", "mono"],
                                    cell=rng.choice([24, 28, 32]), place="below", columns=rng.choice([3, 4]))
    body = ("<div style='padding:10px 20px;text-align:left'><div style='font:bold 26px \"TeX Gyre Heros\",sans-serif;border-bottom:3px solid #000'>"
            "Puzzle %d &nbsp; %s</div><div style='margin:18px 0'>%s</div><div style='text-align:center;font:13px serif'>%d</div></div>"
            % (number, esc(puzzle["title"]), block, number + 3))
    info["style"] = "book"
    return document(css, body, "#fff", None), info


ARTICLE = ("The town council met on Tuesday evening to discuss the new library plans. Residents filled the hall "
           "and many spoke in favour of longer opening hours, while others asked about the cost of the repairs to "
           "the old roof. The mayor promised a decision before the end of the month. In other news, the school "
           "choir won second prize at the regional festival, and the football club opens its summer camp next week. "
           "Weather: sunny spells with a chance of showers in the afternoon, highs near twenty degrees. ")


def newspaper_page(rng, puzzle, language_texts):
    """A newspaper page: the masthead, article columns in a serif, the puzzle boxed in a column."""
    css, block, info = puzzle_block(rng, puzzle, language_texts, look=rng.choice(["ruled", "borderless", "frame"]),
                                    list_look=rng.choice(["plain", "paragraph", "numbered"]), font_kinds=["sans", "serif", "mono"],
                                    cell=rng.choice([14, 16, 18, 20]), place=rng.choice(["below", "right"]), columns=rng.choice([2, 3]))
    text = ARTICLE * rng.randint(2, 4)
    article = "<div style='font:13px/1.35 \"TeX Gyre Termes\",serif;text-align:justify;column-count:%d;column-gap:18px;flex:1'>%s</div>" % (
        rng.choice([1, 2]), esc(text))
    puzzle_box = ("<div style='flex:none;border-top:3px solid #000;padding-top:6px'><div style='font:bold 20px \"TeX Gyre Heros\",sans-serif'>"
                  "WORD SEARCH</div><div style='font:italic 12px serif;margin:4px 0 10px'>%s</div>%s</div>" % (esc(language_texts["instruction"]), block))
    order = (article + puzzle_box) if rng.random() < 0.5 else (puzzle_box + article)
    body = ("<div style='padding:16px 22px;background:#f4f1ea'><div style='font:bold 44px \"TeX Gyre Termes\",serif;text-align:center;"
            "border-bottom:2px solid #000'>The Daily Courier</div><div style='display:flex;gap:24px;margin-top:14px'>%s</div></div>" % order)
    info["style"] = "newspaper"
    return document(css, body, "#f4f1ea", None), info


def app_page(rng, puzzle, language_texts):
    """A game app's screen: status bar, level header, tiles, word buttons, some answers already
    crossed out."""
    dark = rng.random() < 0.5
    bg = rng.choice(["#1e1e2e", "#263238", "#0d47a1", "#4a148c"]) if dark else rng.choice(["#fff3e0", "#e8f5e9", "#e1f5fe", "#fce4ec"])
    fg = "#fff" if dark else "#222"
    rows, cols = len(puzzle["grid"]), len(puzzle["grid"][0])
    cell = max(14, min(34, 340 // cols))
    kind, font = choose_font(rng, puzzle["language"], ["sans", "rounded", "comic"])
    tile_bg = rng.choice(["#ffffff", "#fff8e1", "#37474f", "#5c6bc0"])
    tile_fg = "#222" if tile_bg in ("#ffffff", "#fff8e1") else "#fff"
    found = set(rng.sample(range(len(puzzle["items"])), k=min(len(puzzle["items"]), rng.randint(0, 3))))
    tiles = "".join("<tr>%s</tr>" % "".join("<td>%s</td>" % esc(ch) for ch in row) for row in puzzle["grid"])
    buttons = "".join("<span style='%s'>%s</span>" % ("text-decoration:line-through;opacity:.55" if k in found else "", esc(it.upper()))
                      for k, it in enumerate(puzzle["items"]))
    css = ("table.g{border-collapse:separate;border-spacing:3px;margin:0 auto;font-family:'%s';font-weight:bold;font-size:%.1fpx;color:%s}"
           "table.g td{width:%dpx;height:%dpx;text-align:center;background:%s;border-radius:6px}"
           ".b{display:flex;flex-wrap:wrap;gap:7px;justify-content:center;padding:14px}"
           ".b span{background:%s;color:%s;border-radius:16px;padding:5px 11px;font:bold 13px '%s'}"
           % (font, cell * 0.62, tile_fg, cell, cell, tile_bg, rng.choice(STRONG), "#fff", font))
    body = ("<div style='color:%s;font:13px sans-serif;display:flex;justify-content:space-between;padding:8px 18px'><b>9:41</b><span>▂▄▆ ● 87%%</span></div>"
            "<div style='color:%s;font:bold 20px sans-serif;text-align:center;padding:8px'>%s · Level %d</div>"
            "<div style='color:%s;text-align:center;font:13px sans-serif;margin-bottom:8px'>Time 02:%02d &nbsp; ★ %d</div>"
            "<table class='g'>%s</table><div class='b'>%s</div>"
            "<div style='display:flex;justify-content:space-around;padding:10px;color:%s;font:14px sans-serif'><span>Hint</span><span>Shuffle</span><span>Menu</span></div>"
            % (fg, fg, esc(puzzle["title"]), rng.randint(1, 400), fg, rng.randint(0, 59), rng.randint(0, 999), tiles, buttons, fg))
    info = {"style": "app", "grid_look": "tiles", "font_kind": kind, "font": font, "small": False, "cell_px": cell,
            "list_look": "buttons", "list_place": "below", "list_gap_px": 14, "list_columns": 0, "crossed_out": len(found)}
    return document(css, body, bg, None), info


STYLES = {"site": site_page, "worksheet": worksheet_page, "book": book_page, "newspaper": newspaper_page, "app": app_page}
