# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""A retro game's screen: letters drawn small without smoothing, so every stroke is whole pixels,
then blown up without smoothing as emulators and pixel-art games show them."""
from PIL import Image, ImageDraw, ImageFont

FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
         "/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "/usr/share/fonts/truetype/freefont/FreeMonoBold.ttf"]
SCREENS = [((16, 16, 48), (255, 255, 255), (255, 214, 0)), ((0, 0, 0), (0, 255, 70), (255, 80, 80)),
           ((240, 232, 200), (40, 30, 20), (160, 40, 40)), ((24, 60, 24), (200, 255, 200), (255, 255, 120))]


def pixel_screen(rng, puzzle):
    grid, items = puzzle["grid"], puzzle["items"]
    rows, cols = len(grid), len(grid[0])
    px = rng.choice([8, 9, 10, 11])
    pitch = px + rng.choice([2, 3, 4])
    font_file = rng.choice(FONTS)
    font = ImageFont.truetype(font_file, px)
    small = ImageFont.truetype(font_file, max(7, px - 1))
    back, ink, accent = rng.choice(SCREENS)
    beside = cols <= 14 and rng.random() < 0.6
    list_w = max(int(small.getlength(it.upper())) for it in items) + 12
    width = 16 + cols * pitch + (list_w + 16 if beside else 0)
    columns = 1 if beside else max(1, min(3, (cols * pitch) // list_w))
    per = -(-len(items) // columns)
    height = 30 + rows * pitch + (0 if beside else 10 + per * (px + 4)) + 14
    if beside:
        height = max(height, 26 + len(items) * (px + 4) + 10)
    image = Image.new("RGB", (width, height), back)
    draw = ImageDraw.Draw(image)
    draw.fontmode = "1"
    draw.text((8, 6), puzzle["title"].upper()[:20], font=small, fill=accent)
    for r, row in enumerate(grid):
        for c, ch in enumerate(row):
            draw.text((8 + c * pitch + pitch / 2, 26 + r * pitch + pitch / 2), ch, font=font, fill=ink, anchor="mm")
    left = 8 + cols * pitch + 16 if beside else 8
    top = 26 if beside else 26 + rows * pitch + 10
    for k, item in enumerate(items):
        column, line = (0, k) if beside else divmod(k, per)
        draw.text((left + column * list_w, top + line * (px + 4)), item.upper(), font=small, fill=accent if k % 3 == 0 else ink)
    scale = rng.choice([2, 3, 4])
    image = image.resize((image.width * scale, image.height * scale), Image.NEAREST)
    return image, {"style": "pixel", "grid_look": "borderless", "font_kind": "pixel", "font": font_file.split("/")[-1],
                   "small": False, "cell_px": pitch * scale, "list_look": "colour", "list_place": "right" if beside else "below",
                   "list_columns": columns, "pixel_scale": scale}
