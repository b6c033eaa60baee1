#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws sheets of grid cells the way puzzles print them, and wears them the way pictures wear
them, for the letter recognizer to learn from.

Each sheet is a small grid (rows by columns of cells) in one face: its letters at one size and
place in their cells, with ruled lines, boxes, circles or tiles around them, dark on light or
light on dark, in colour or not; then resampled so its letters stand 8 to 60 pixels high,
blurred or sharpened, JPEG-compressed, noised, thresholded, thickened or thinned, turned a
little, sheared, put in perspective, dimmed and lit unevenly. Beside each SHEET.png goes
SHEET.json: its rows and columns, the map from a cell's (column, row) to the picture's pixels
(a little off, as a grid found in a picture is), and each cell's letter. glimmerset-glyph-inputs
then cuts the cells' glyphs out as the reader does.

    make-sheets.py OUT --sheets N --seed S [--part train|heldout]
"""

import argparse
import io
import json
import math
import os
import random
import sys

import cv2
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import letters as L  # noqa: E402

RENDER_PITCH = 64  # a cell's side as drawn, before the sheet is resampled


def pick_faces(part):
    heldout = set(L.read_list("heldout-families.txt"))
    chosen = []
    for face in L.faces():
        if (face[0] in heldout) == (part == "heldout"):
            chosen.append(face)
    return chosen


def letter_pool(face, rng, boost=""):
    """The letters one sheet draws, and which alphabet they come from."""
    family, style, path, alphabets, codes = face
    choices = [("latin-caps", 30), ("latin-small", 18)]
    if "latin-extra" in alphabets:
        choices += [("latin-extra-caps", 10), ("latin-extra-small", 5)]
    if "greek" in alphabets:
        choices += [("greek-caps", 10), ("greek-small", 5)]
    if "cyrillic" in alphabets:
        choices += [("cyrillic-caps", 12), ("cyrillic-small", 6)]
    names, weights = zip(*choices)
    kind = rng.choices(names, weights)[0]
    base = {"latin": L.LATIN, "latin-extra": L.LATIN_EXTRA, "greek": L.GREEK, "cyrillic": L.CYRILLIC}[kind.rsplit("-", 1)[0]]
    small = kind.endswith("small")
    pool = [L.small_of(c) if small else c for c in base]
    if kind.startswith("latin-extra"):
        pool += [L.small_of(c) if small else c for c in L.LATIN] * 1  # accented grids hold plain letters too
    if kind == "greek-small":
        pool.append("ς")
    boosted = set(boost) | {L.small_of(c) for c in boost}
    pool += [c for c in pool if c in boosted] * 3  # letters few faces draw, drawn more often
    pool = [c for c in pool if ord(c) in codes]
    return pool, small


def draw_no_letter(draw, x0, y0, pitch, ink, rng):
    """What a cell holds where it holds no letter: a speck, a dash, a piece of a line or a ring."""
    kind = rng.choice(["speck", "dash", "edge", "corner", "arc", "dots"])
    w = max(1, int(pitch * rng.uniform(0.02, 0.08)))
    if kind == "speck":
        r = pitch * rng.uniform(0.03, 0.1)
        cx, cy = x0 + pitch * rng.uniform(0.2, 0.8), y0 + pitch * rng.uniform(0.2, 0.8)
        draw.ellipse([cx - r, cy - r * rng.uniform(0.5, 1.5), cx + r, cy + r], fill=ink)
    elif kind == "dash":
        cy = y0 + pitch * rng.uniform(0.3, 0.7)
        draw.line([x0 + pitch * 0.3, cy, x0 + pitch * 0.7, cy], fill=ink, width=w)
    elif kind == "edge":
        if rng.random() < 0.5:
            x = x0 + pitch * rng.choice([rng.uniform(0.02, 0.15), rng.uniform(0.85, 0.98)])
            draw.line([x, y0 + pitch * rng.uniform(0.1, 0.4), x, y0 + pitch * rng.uniform(0.6, 0.9)], fill=ink, width=w)
        else:
            y = y0 + pitch * rng.choice([rng.uniform(0.02, 0.15), rng.uniform(0.85, 0.98)])
            draw.line([x0 + pitch * rng.uniform(0.1, 0.4), y, x0 + pitch * rng.uniform(0.6, 0.9), y], fill=ink, width=w)
    elif kind == "corner":
        x, y = x0 + pitch * 0.15, y0 + pitch * 0.15
        draw.line([x, y, x + pitch * 0.3, y], fill=ink, width=w)
        draw.line([x, y, x, y + pitch * 0.3], fill=ink, width=w)
    elif kind == "arc":
        r = pitch * 0.42
        cx, cy = x0 + pitch / 2, y0 + pitch / 2
        start = rng.uniform(0, 360)
        draw.arc([cx - r, cy - r, cx + r, cy + r], start, start + rng.uniform(40, 120), fill=ink, width=w)
    else:
        for _ in range(rng.randint(2, 5)):
            r = pitch * 0.03
            cx, cy = x0 + pitch * rng.uniform(0.1, 0.9), y0 + pitch * rng.uniform(0.1, 0.9)
            draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=ink)


def colours(rng):
    """Paper, ink, and a tile colour (None for no tiles); light_on_dark when letters are light."""
    look = rng.choices(["plain", "grey", "colour", "dark", "tiles"], [45, 15, 20, 8, 12])[0]
    if look == "plain":
        return (255, 255, 255), (0, 0, 0), None
    if look == "grey":
        paper = rng.randint(200, 255)
        inkv = rng.randint(0, 90)
        return (paper,) * 3, (inkv,) * 3, None
    if look == "colour":
        paper = tuple(rng.randint(215, 255) for _ in range(3))
        ink = tuple(rng.randint(0, 120) for _ in range(3))
        return paper, ink, None
    if look == "dark":
        paper = tuple(rng.randint(0, 70) for _ in range(3))
        ink = tuple(rng.randint(200, 255) for _ in range(3))
        return paper, ink, None
    tile = tuple(rng.randint(150, 240) for _ in range(3)) if rng.random() < 0.6 else tuple(rng.randint(20, 110) for _ in range(3))
    ink = (255, 255, 255) if sum(tile) < 360 else (0, 0, 0)
    return (255, 255, 255), ink, tile


# Digits are no letter: a sudoku's or a number puzzle's cells, or a digit among a grid's letters.
# 0 and 1 are left out, as they stand for O and I or l in many printed grids.
DIGITS = "23456789"


def placed_box(font, letter, centring, cap_box, ascent, descent):
    """A letter's ink box from its cell's centre, as render_sheet places it (before jitter)."""
    bbox = font.getbbox(letter)
    if centring == "ink":
        dy = -(bbox[1] + bbox[3]) / 2
    elif centring == "capital":
        dy = -(cap_box[1] + cap_box[3]) / 2
    else:
        dy = -(ascent + descent) / 2 + descent * 0.1
    half_w = (bbox[2] - bbox[0]) / 2
    return -half_w, bbox[1] + dy, half_w, bbox[3] + dy


def room_share(box, frame, reach, line_share):
    """How much of a letter's ink box fits in its cell: 1 where all of it does, less where it
    would cross the cell's frame or reach into the next cell, as printed puzzles never let it."""
    x0, y0, x1, y1 = box
    if frame == "circles":
        corner = max(math.hypot(x, y) for x in (x0, x1) for y in (y0, y1))
        return min(1.0, (0.42 - line_share - 0.04) / max(1e-6, corner))
    limit = reach - (line_share if frame != "none" else 0)
    return min(1.0, limit / max(1e-6, max(abs(x0), abs(x1), abs(y0), abs(y1))))


def render_sheet(face, rng, digits=0.0, digit_sheet=False, boost="", fitted=False):
    """One sheet of cells in one face. With digits, that share of the cells that hold no letter
    holds a digit; a digit sheet holds only digits and empty cells. Fitted, every letter stays
    within its cell, clear of the cell's frame, accents included, as puzzles print them."""
    family, style, path, alphabets, codes = face
    rows, cols = rng.randint(7, 12), rng.randint(7, 12)
    pitch = RENDER_PITCH
    margin = pitch
    width, height = cols * pitch + 2 * margin, rows * pitch + 2 * margin
    paper, ink, tile = colours(rng)
    image = Image.new("RGB", (width, height), paper)
    draw = ImageDraw.Draw(image)
    pool, small = letter_pool(face, rng, boost)
    if digit_sheet:
        pool = [d for d in DIGITS if ord(d) in codes]
    if not pool:
        return None
    # The letters' size: capitals 35 to 80 percent of the cell (small letters' x-height less).
    cap_share = rng.uniform(0.35, 0.8)
    try:
        probe = ImageFont.truetype(path, 100)
        box = probe.getbbox("H" if "H" in "".join(pool) or "latin" in alphabets else pool[0])
        cap = max(1, box[3] - box[1])
        size = max(6, int(100 * cap_share * pitch / cap))
        font = ImageFont.truetype(path, size)
    except (OSError, ValueError):
        return None
    ascent, descent = font.getmetrics()
    centring = rng.choice(["ink", "capital", "line"])
    offset_x, offset_y = rng.uniform(-0.08, 0.08) * pitch, rng.uniform(-0.08, 0.08) * pitch
    cap_box = font.getbbox("H") if ord("H") in codes else font.getbbox(pool[0])
    # The cells' frame: none, ruled lines, boxes, circles or rounded tiles.
    frame = rng.choices(["none", "lines", "boxes", "circles", "rounded"], [40, 30, 10, 10, 10])[0]
    line_width = max(1, int(pitch * rng.uniform(0.01, 0.06)))
    if fitted:
        # The room a letter has from its cell's centre, its offset and jitter taken off.
        reach = 0.5 - max(abs(offset_x), abs(offset_y)) / pitch - 0.05 - (0.1 if tile is not None else 0)
        if frame == "circles":
            offset_x, offset_y = offset_x / 3, offset_y / 3
        share = min(room_share([v / pitch for v in placed_box(font, c, centring, cap_box, ascent, descent)], frame, reach,
                               (line_width + 2) / pitch) for c in pool)
        if share < 0.5:
            return None  # a face whose letters reach far from their boxes: no puzzle prints it so
        if share < 1:
            size = max(6, int(size * share * 0.97))
            font = ImageFont.truetype(path, size)
            ascent, descent = font.getmetrics()
            cap_box = font.getbbox("H") if ord("H") in codes else font.getbbox(pool[0])
    frame_ink = ink if rng.random() < 0.6 else tuple(min(255, c + rng.randint(40, 140)) for c in ink)
    labels = []
    for r in range(rows):
        for c in range(cols):
            x0, y0 = margin + c * pitch, margin + r * pitch
            if tile is not None:
                inset = pitch * rng.uniform(0.03, 0.1) if frame != "lines" else 0
                shape = [x0 + inset, y0 + inset, x0 + pitch - inset, y0 + pitch - inset]
                if rng.random() < 0.5:
                    draw.rounded_rectangle(shape, radius=pitch * 0.2, fill=tile)
                else:
                    draw.rectangle(shape, fill=tile)
            if frame == "boxes":
                draw.rectangle([x0 + 2, y0 + 2, x0 + pitch - 2, y0 + pitch - 2], outline=frame_ink, width=line_width)
            elif frame == "circles" and rng.random() < 0.7:
                rr = pitch * rng.uniform(0.42, 0.5)
                draw.ellipse([x0 + pitch / 2 - rr, y0 + pitch / 2 - rr, x0 + pitch / 2 + rr, y0 + pitch / 2 + rr], outline=frame_ink, width=line_width)
            elif frame == "rounded":
                draw.rounded_rectangle([x0 + 3, y0 + 3, x0 + pitch - 3, y0 + pitch - 3], radius=pitch * 0.25, outline=frame_ink, width=line_width)
            if digit_sheet and rng.random() < 0.3:
                labels.append("")
                continue
            if not digit_sheet and rng.random() < 0.04:
                labels.append("")
                if digits and rng.random() < digits and any(ord(d) in codes for d in DIGITS):
                    digit = rng.choice([d for d in DIGITS if ord(d) in codes])
                    bbox = font.getbbox(digit)
                    draw.text((x0 + pitch / 2 - (bbox[0] + bbox[2]) / 2, y0 + pitch / 2 - (bbox[1] + bbox[3]) / 2), digit, font=font, fill=ink)
                elif rng.random() < 0.7:
                    draw_no_letter(draw, x0, y0, pitch, ink if tile is None else ink, rng)
                continue
            letter = rng.choice(pool)
            labels.append("" if digit_sheet else letter)
            jitter_x, jitter_y = rng.gauss(0, 0.02) * pitch, rng.gauss(0, 0.02) * pitch
            bbox = font.getbbox(letter)
            cx, cy = x0 + pitch / 2 + offset_x + jitter_x, y0 + pitch / 2 + offset_y + jitter_y
            if centring == "ink":
                tx, ty = cx - (bbox[0] + bbox[2]) / 2, cy - (bbox[1] + bbox[3]) / 2
            elif centring == "capital":
                tx, ty = cx - (bbox[0] + bbox[2]) / 2, cy - (cap_box[1] + cap_box[3]) / 2
            else:
                tx, ty = cx - (bbox[0] + bbox[2]) / 2, cy - (ascent + descent) / 2 + descent * 0.1
            draw.text((tx, ty), letter, font=font, fill=ink)
    if frame == "lines":
        for k in range(rows + 1):
            y = margin + k * pitch
            draw.line([margin, y, margin + cols * pitch, y], fill=frame_ink, width=line_width)
        for k in range(cols + 1):
            x = margin + k * pitch
            draw.line([x, margin, x, margin + rows * pitch], fill=frame_ink, width=line_width)
    return image, rows, cols, margin, pitch, labels, small


def render_pixel_sheet(face, rng, boost=""):
    """A retro screen's cells: the face drawn small without smoothing, so every stroke is whole
    pixels, blown up without smoothing as emulators and pixel-art games show it, then sometimes
    scaled again smoothly as a browser shows it, and kept as JPEG or GIF. Returns the picture,
    the map from (column, row) to its pixels, the letters and whether they are small."""
    family, style, path, alphabets, codes = face
    pool, small = letter_pool(face, rng, boost)
    if not pool:
        return None
    rows, cols = rng.randint(7, 12), rng.randint(7, 12)
    px = rng.randint(7, 13)
    pitch = px + rng.randint(2, 5)
    try:
        font = ImageFont.truetype(path, px)
    except (OSError, ValueError):
        return None
    paper, ink, _ = colours(rng)
    margin = pitch
    image = Image.new("RGB", (cols * pitch + 2 * margin, rows * pitch + 2 * margin), paper)
    draw = ImageDraw.Draw(image)
    draw.fontmode = "1"
    if rng.random() < 0.25:
        for k in range(rows + 1):
            draw.line([margin, margin + k * pitch, margin + cols * pitch, margin + k * pitch], fill=ink)
        for k in range(cols + 1):
            draw.line([margin + k * pitch, margin, margin + k * pitch, margin + rows * pitch], fill=ink)
    labels = []
    for r in range(rows):
        for c in range(cols):
            if rng.random() < 0.03:
                labels.append("")
                continue
            letter = rng.choice(pool)
            labels.append(letter)
            draw.text((margin + c * pitch + pitch / 2, margin + r * pitch + pitch / 2), letter, font=font, fill=ink, anchor="mm")
    scale = rng.choice([1, 2, 2, 3, 3, 4])
    image = image.resize((image.width * scale, image.height * scale), Image.NEAREST)
    to_picture = np.array([[scale, 0, 0], [0, scale, 0], [0, 0, 1]], dtype=np.float64)
    if rng.random() < 0.3:  # shown again at another size, smoothly
        again = rng.uniform(0.7, 2.0)
        image = image.resize((max(16, int(image.width * again)), max(16, int(image.height * again))), Image.BILINEAR)
        to_picture = np.diag([again, again, 1.0]) @ to_picture
    kept = rng.choices(["png", "jpeg", "gif"], [50, 30, 20])[0]
    if kept == "jpeg":
        buffer = io.BytesIO()
        image.save(buffer, "JPEG", quality=rng.randint(20, 90))
        image = Image.open(io.BytesIO(buffer.getvalue())).convert("RGB")
    elif kept == "gif":
        image = image.quantize(rng.choice([4, 8, 16, 64])).convert("RGB")
    to_render = np.array([[pitch, 0, margin + pitch / 2], [0, pitch, margin + pitch / 2], [0, 0, 1]], dtype=np.float64)
    return np.asarray(image), to_picture @ to_render, rows, cols, labels, small


def wear(image, rows, cols, margin, pitch, rng, clean=False, smallest=8):
    """The sheet worn as pictures wear it (only resampled, when clean); returns it and the map
    from (column, row) to pixels."""
    grey_world = np.asarray(image)
    # Stroke thickened or thinned a little, as ink spreads or fades.
    stroke = "same" if clean else rng.choices(["same", "thick", "thin"], [70, 15, 15])[0]
    if stroke != "same":
        k = rng.choice([3, 5])
        filt = ImageFilter.MinFilter(k) if stroke == "thick" else ImageFilter.MaxFilter(k)
        light = np.asarray(image.convert("L")).mean() > 128
        if not light:
            filt = ImageFilter.MaxFilter(k) if stroke == "thick" else ImageFilter.MinFilter(k)
        grey_world = np.asarray(image.filter(filt))
    # The letters' height in the picture: 8 (or smallest) to 60 pixels, small sizes as often as
    # large ones.
    target_letter = math.exp(rng.uniform(math.log(smallest), math.log(60)))
    scale = target_letter / (0.6 * pitch)
    h, w = grey_world.shape[:2]
    out_w, out_h = max(16, int(w * scale)), max(16, int(h * scale))
    # Cell (column, row) -> rendered pixels.
    to_render = np.array([[pitch, 0, margin + pitch / 2], [0, pitch, margin + pitch / 2], [0, 0, 1]], dtype=np.float64)
    # Rendered pixels -> picture: scaling, a small turn and shear, and a little perspective.
    angle = math.radians(rng.gauss(0, 1.5) if rng.random() < 0.6 and not clean else 0)
    shear = rng.gauss(0, 0.03) if rng.random() < 0.3 and not clean else 0
    cx, cy = w / 2, h / 2
    centre = np.array([[1, 0, -cx], [0, 1, -cy], [0, 0, 1]])
    turn = np.array([[math.cos(angle), -math.sin(angle), 0], [math.sin(angle), math.cos(angle), 0], [0, 0, 1]])
    sh = np.array([[1, shear, 0], [0, 1, 0], [0, 0, 1]])
    persp = np.eye(3)
    if rng.random() < 0.3 and not clean:
        persp[2, 0] = rng.gauss(0, 0.15) / w
        persp[2, 1] = rng.gauss(0, 0.15) / h
    sc = np.array([[scale, 0, out_w / 2], [0, scale, out_h / 2], [0, 0, 1]])
    to_picture = sc @ persp @ sh @ turn @ centre
    # Resampled with antialiasing: blur to the new size's band first, then warp.
    blurred = grey_world
    if scale < 1:
        sigma = 0.45 / scale
        blurred = cv2.GaussianBlur(grey_world, (0, 0), sigma)
    paper = tuple(int(v) for v in grey_world[2, 2])
    picture = cv2.warpPerspective(blurred, to_picture, (out_w, out_h), flags=cv2.INTER_LINEAR, borderMode=cv2.BORDER_CONSTANT,
                                  borderValue=paper).astype(np.float32)
    if clean:
        picture = np.clip(picture, 0, 255).astype(np.uint8)
        return picture, to_picture @ to_render
    # Focus, sharpening, light, noise, compression, threshold.
    if rng.random() < 0.4:
        picture = cv2.GaussianBlur(picture, (0, 0), rng.uniform(0.3, 1.3))
    if rng.random() < 0.15:
        soft = cv2.GaussianBlur(picture, (0, 0), 1.0)
        picture = cv2.addWeighted(picture, 1.6, soft, -0.6, 0)
    if rng.random() < 0.3:  # dimmed: less contrast, darker
        picture = picture * rng.uniform(0.45, 0.9) + rng.uniform(0, 40)
    if rng.random() < 0.3:  # uneven light across the sheet
        gx = np.linspace(0, 1, out_w)[None, :] * rng.uniform(-0.5, 0.5)
        gy = np.linspace(0, 1, out_h)[:, None] * rng.uniform(-0.5, 0.5)
        picture = picture * (1 + gx + gy - 0.25)[..., None]
    if rng.random() < 0.4:
        picture = picture + np.random.default_rng(rng.randint(0, 2**31)).normal(0, rng.uniform(2, 18), picture.shape)
    picture = np.clip(picture, 0, 255).astype(np.uint8)
    if rng.random() < 0.12:  # a scan thresholded to black and white
        grey = cv2.cvtColor(picture, cv2.COLOR_RGB2GRAY)
        _, bw = cv2.threshold(grey, 0, 255, cv2.THRESH_BINARY + cv2.THRESH_OTSU)
        picture = cv2.cvtColor(bw, cv2.COLOR_GRAY2RGB)
    if rng.random() < 0.45:
        ok, data = cv2.imencode(".jpg", picture[:, :, ::-1], [cv2.IMWRITE_JPEG_QUALITY, rng.randint(15, 95)])
        picture = cv2.imdecode(data, cv2.IMREAD_COLOR)[:, :, ::-1]
    # The grid as the reader finds it: a little off in place and size.
    err = np.array([[1 + rng.gauss(0, 0.01), rng.gauss(0, 0.005), rng.gauss(0, 0.05)],
                    [rng.gauss(0, 0.005), 1 + rng.gauss(0, 0.01), rng.gauss(0, 0.05)], [0, 0, 1]])
    err[0, 2] -= (err[0, 0] - 1) * (cols - 1) / 2
    err[1, 2] -= (err[1, 1] - 1) * (rows - 1) / 2
    cell_to_picture = to_picture @ to_render @ err
    return picture, cell_to_picture


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--sheets", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--part", choices=["train", "heldout"], default="train")
    parser.add_argument("--first", type=int, default=0, help="number of the first sheet")
    parser.add_argument("--clean", action="store_true", help="only resampled, not worn")
    parser.add_argument("--digits", type=float, default=0.0,
                        help="share of the sheets that hold digits only, and of the cells without a letter that hold one")
    parser.add_argument("--boost", default="", help="capitals drawn four times as often, with their small letters")
    parser.add_argument("--fitted", action="store_true", help="every letter within its cell and clear of its frame, accents included")
    parser.add_argument("--pixel", type=float, default=0.0, help="share of the sheets drawn as retro pixel screens")
    parser.add_argument("--smallest", type=float, default=8, help="the smallest letters' height in pixels")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    faces = pick_faces(args.part)
    if not faces:
        sys.exit("no faces installed for " + args.part)
    # Families weigh alike, however many styles each has; italics are rarer in puzzles.
    by_family = {}
    for face in faces:
        by_family.setdefault(face[0], []).append(face)
    families = sorted(by_family)
    made = 0
    for k in range(args.first, args.first + args.sheets):
        rng = random.Random(args.seed * 1_000_003 + k)
        family = rng.choice(families)
        styles = by_family[family]
        upright = [f for f in styles if not any(s in f[1].lower() for s in ("italic", "oblique"))]
        face = rng.choice(upright if upright and rng.random() < 0.9 else styles)
        if args.pixel and rng.random() < args.pixel:
            drawn = render_pixel_sheet(face, rng, args.boost)
            if drawn is None:
                continue
            picture, cell_to_picture, rows, cols, labels, small = drawn
        else:
            digit_sheet = bool(args.digits) and rng.random() < args.digits
            drawn = render_sheet(face, rng, args.digits, digit_sheet, args.boost, args.fitted)
            if drawn is None:
                continue
            image, rows, cols, margin, pitch, labels, small = drawn
            picture, cell_to_picture = wear(image, rows, cols, margin, pitch, rng, args.clean, args.smallest)
        name = os.path.join(args.out, "s%06d" % k)
        cv2.imwrite(name + ".png", picture[:, :, ::-1])
        with open(name + ".json", "w", encoding="utf-8") as f:
            json.dump({"rows": rows, "cols": cols, "map": [float(v) for v in cell_to_picture.flatten()], "labels": labels,
                       "family": face[0], "style": face[1], "small": small}, f, ensure_ascii=False)
        made += 1
    print("made %d sheets in %s" % (made, args.out))


if __name__ == "__main__":
    main()
