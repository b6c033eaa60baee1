#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the picture reader's benchmark corpus at run time: puzzle pictures painted by the
program's own page code (glimmerset-cli make and print, the PDF page rendered by pdftoppm) and
by a second, independent renderer (PIL, several Debian fonts, with and without cell boxes,
capitals and small letters, the list beside or below in one to four columns, multi-word
answers), then degraded as scanners and phones do: 100 to 600 dpi, rotation, perspective, blur,
noise, JPEG compression, uneven light, low contrast. Beside each picture N.png (or N.jpg) lies
N.json with the true grid, the true answers and what was done to the picture.

Usage: make-corpus.py OUT [--count 200] [--seed 1] [--cli build/bin/glimmerset-cli]
Debian packages: python3-pil, poppler-utils, wamerican, the fonts below.
"""
import argparse
import json
import math
import os
import random
import subprocess
import tempfile

from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONTS = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf",
    "/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyreheros-regular.otf",
    "/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyretermes-regular.otf",
    "/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyreadventor-regular.otf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSerif.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
]
DEGRADATIONS = ["none", "rotation", "perspective", "blur", "noise", "jpeg", "light", "contrast"]
STEPS = [(0, 1), (1, 0), (1, 1), (-1, 1), (0, -1), (-1, 0), (-1, -1), (1, -1)]


def words_from_dictionary(rng):
    with open("/usr/share/dict/words", encoding="utf-8", errors="ignore") as f:
        words = [w.strip() for w in f if w.strip().isascii() and w.strip().isalpha() and 4 <= len(w.strip()) <= 10]
    words = [w for w in words if w.islower()]
    rng.shuffle(words)
    return words


def make_puzzle(rng, size, dictionary):
    rows, cols = size
    count = max(6, min(30, rows * cols // 25))
    items = []
    longest = max(rows, cols)
    while len(items) < count:
        if rng.random() < 0.15:
            item = " ".join(dictionary.pop() for _ in range(2))
        else:
            item = dictionary.pop()
        if len(item.replace(" ", "")) <= longest:
            items.append(item.upper() if rng.random() < 0.5 else item.title())
    grid = [["." for _ in range(cols)] for _ in range(rows)]
    placed = []
    for item in items:
        answer = "".join(ch for ch in item.upper() if ch.isalpha())
        for _ in range(3000):
            dr, dc = rng.choice(STEPS)
            r, c = rng.randrange(rows), rng.randrange(cols)
            er, ec = r + dr * (len(answer) - 1), c + dc * (len(answer) - 1)
            if not (0 <= er < rows and 0 <= ec < cols):
                continue
            if all(grid[r + dr * k][c + dc * k] in (".", answer[k]) for k in range(len(answer))):
                for k in range(len(answer)):
                    grid[r + dr * k][c + dc * k] = answer[k]
                placed.append(item)
                break
    for row in grid:
        for k, cell in enumerate(row):
            if cell == ".":
                row[k] = chr(ord("A") + rng.randrange(26))
    return ["".join(row) for row in grid], placed


def paint_pil(rng, grid, items, dpi):
    """The second renderer: a puzzle page of its own layout, in one of several Debian fonts."""
    rows, cols = len(grid), len(grid[0])
    font_file = rng.choice(FONTS)
    small = rng.random() < 0.2
    boxes = rng.random() < 0.4
    beside = rng.random() < 0.5
    columns = rng.randint(1, 2) if beside else rng.randint(1, 4)
    mm = dpi / 25.4
    cell = max(3.8, min(9.0, 170.0 / max(cols, 1), 150.0 / max(rows, 1))) * mm
    if beside:
        cell = min(cell, 120.0 / cols * mm)
    letter = ImageFont.truetype(font_file, int(cell * 0.6))
    list_px = int(min(cell * 0.55, 4.2 * mm))
    list_font = ImageFont.truetype(font_file, max(6, list_px))
    title_font = ImageFont.truetype(font_file, int(8 * mm))
    credit_font = ImageFont.truetype(font_file, max(6, int(list_px * 0.6)))
    shown = [it.lower() if small else it for it in items]
    line = int(list_px * 1.6)
    per_column = math.ceil(len(shown) / columns)
    column_width = int(max(list_font.getlength(s) for s in shown) + 3 * list_px)
    margin = int(15 * mm)
    grid_top = margin + int(14 * mm)
    width = margin * 2 + int(cols * cell)
    height = grid_top + int(rows * cell) + margin
    if beside:
        width += int(cell) + columns * column_width
        height = max(height, grid_top + per_column * line + margin)
    else:
        width = max(width, margin * 2 + columns * column_width)
        height += int(cell) + per_column * line
    height += int(8 * mm)
    page = Image.new("L", (width, height), 255)
    draw = ImageDraw.Draw(page)
    draw.text((margin, margin), rng.choice(["Word Search", "Animals", "Find the Words", "Puzzle 12"]), font=title_font, fill=0)
    for r in range(rows):
        for c in range(cols):
            x0, y0 = margin + c * cell, grid_top + r * cell
            if boxes:
                draw.rectangle([x0, y0, x0 + cell, y0 + cell], outline=0, width=max(1, int(cell / 30)))
            ch = grid[r][c].lower() if small else grid[r][c]
            draw.text((x0 + cell / 2, y0 + cell / 2), ch, font=letter, fill=0, anchor="mm")
    left = margin + int(cols * cell) + int(cell) if beside else margin
    top = grid_top if beside else grid_top + int(rows * cell) + int(cell)
    for i, item in enumerate(shown):
        draw.text((left + (i // per_column) * column_width, top + (i % per_column) * line), item, font=list_font, fill=0)
    draw.text((margin, height - int(6 * mm)), "(c) 2026 Puzzle Press, page %d" % rng.randint(1, 99), font=credit_font, fill=0)
    return page, {"renderer": "pil", "font": os.path.basename(font_file), "small": small, "boxes": boxes,
                  "list": "beside" if beside else "below", "columns": columns}


def paint_program(rng, size, dictionary, dpi, cli, work):
    """The program's own page: make a puzzle with glimmerset-cli, print it to PDF, render it."""
    words = [dictionary.pop().upper() for _ in range(max(8, min(30, size * size // 25)))]
    words = [w for w in words if len(w) <= size]
    with open(os.path.join(work, "words.txt"), "w") as f:
        f.write("\n".join(words) + "\n")
    name = os.path.join(work, "pair")
    subprocess.run([cli, "make", os.path.join(work, "words.txt"), "--size", str(size), "--seed", str(rng.randrange(1 << 30)),
                    "--out", name], check=False, capture_output=True)
    subprocess.run([cli, "print", name, "--pdf", name + ".pdf"], check=True, capture_output=True)
    subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", "-png", "-singlefile", name + ".pdf", name], check=True)
    lines = open(name + ".glm", newline="").read().replace("\r\n", "\n").split("\n")
    rows, cols = int(lines[0]), int(lines[1])
    grid = ["".join(lines[2 + r * (cols + 1) + c] for c in range(cols)) for r in range(rows)]
    answers = [w for w in open(name + ".ans").read().split() if w]
    return Image.open(name + ".png").convert("L"), grid, answers, {"renderer": "program"}


def degrade(rng, page, kind, dpi):
    scale = dpi / 300.0
    if kind == "rotation":
        angle = rng.uniform(1, 15) * rng.choice([-1, 1])
        page = page.rotate(angle, resample=Image.BICUBIC, expand=True, fillcolor=255)
        return page, {"angle": round(angle, 1)}
    if kind == "perspective":
        w, h = page.size
        pad = int(0.12 * max(w, h))
        canvas = Image.new("L", (w + 2 * pad, h + 2 * pad), rng.randint(40, 120))
        canvas.paste(page, (pad, pad))
        W, H = canvas.size
        j = lambda: rng.uniform(0, 0.08)
        quad = (pad - j() * w, pad - j() * h, pad - j() * w, H - pad + j() * h,
                W - pad + j() * w, H - pad + j() * h, W - pad + j() * w, pad - j() * h)
        # Image.transform QUAD maps the quad of the source onto the whole output.
        src = (quad[0] + rng.uniform(0, 0.06) * w, quad[1], quad[2], quad[3], quad[4], quad[5],
               quad[6] - rng.uniform(0, 0.06) * w, quad[7])
        return canvas.transform((W, H), Image.QUAD, src, resample=Image.BICUBIC), {}
    if kind == "blur":
        radius = rng.uniform(0.6, 1.6) * scale
        return page.filter(ImageFilter.GaussianBlur(radius)), {"radius": round(radius, 2)}
    if kind == "noise":
        sigma = rng.uniform(8, 28)
        noise = Image.effect_noise(page.size, sigma)
        return Image.blend(page, noise, 0.35), {"sigma": round(sigma, 1)}
    if kind == "light":
        w, h = page.size
        gradient = Image.linear_gradient("L").resize((w, h)).rotate(rng.choice([0, 90, 180, 270]))
        dark = rng.uniform(0.45, 0.75)
        shade = gradient.point(lambda v: int(255 * (dark + (1 - dark) * v / 255)))
        return Image.composite(page, Image.new("L", page.size, 0), shade), {"darkest": round(dark, 2)}
    if kind == "contrast":
        ink, paper = rng.randint(90, 150), rng.randint(190, 235)
        return page.point(lambda v: int(ink + (paper - ink) * v / 255)), {"ink": ink, "paper": paper}
    return page, {}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--cli", default=os.path.join(os.path.dirname(__file__), "../../build/bin/glimmerset-cli"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rng = random.Random(args.seed)
    dictionary = words_from_dictionary(rng)
    with tempfile.TemporaryDirectory() as work:
        for i in range(args.count):
            # Every tenth picture is the timed case: a 20 by 20 puzzle at 300 dpi.
            timed = i % 10 == 0
            dpi = 300 if timed else rng.choice([100, 150, 200, 300, 300, 400, 600])
            size = (20, 20) if timed else (rng.randint(8, 40), rng.randint(8, 40))
            kind = rng.choice(DEGRADATIONS)
            if rng.random() < 0.3:
                page, grid, answers, info = paint_program(rng, size[0], dictionary, dpi, args.cli, work)
                printed = answers
            else:
                grid, printed = make_puzzle(rng, size, dictionary)
                page, info = paint_pil(rng, grid, printed, dpi)
                answers = ["".join(ch for ch in p.upper() if ch.isalpha()) for p in printed]
            page, details = degrade(rng, page, kind, dpi)
            fmt = "jpg" if kind == "jpeg" else "png"
            name = "%03d.%s" % (i, fmt)
            if fmt == "jpg":
                quality = rng.randint(25, 70)
                details["quality"] = quality
                page.save(os.path.join(args.out, name), quality=quality)
            else:
                page.save(os.path.join(args.out, name))
            info.update({"picture": name, "grid": grid, "answers": answers, "printed": printed, "dpi": dpi,
                         "rows": len(grid), "cols": len(grid[0]), "degradation": kind, "details": details})
            with open(os.path.join(args.out, "%03d.json" % i), "w") as f:
                json.dump(info, f)
            print("\r%d/%d" % (i + 1, args.count), end="", flush=True)
    print()


if __name__ == "__main__":
    main()
