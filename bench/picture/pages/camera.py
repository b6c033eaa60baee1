# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""What phones and scanners do to a page. A photo lays the page on a table, turned and seen at an
angle, maybe curled, in shadow, under glare, in dim light or out of focus, and stores it as a
phone does: JPEG, sometimes sideways with or without the EXIF turn. A scan greys the page, skews
it a little, adds specks, and sometimes thresholds it to black and white."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

PHOTO_TRAITS = ["angle", "turned", "curl", "shadow", "glare", "dim", "soft", "exif", "sideways"]
SCAN_TRAITS = ["grey", "specks", "skew", "threshold"]


def perspective_coefficients(out_quad, in_quad):
    """PIL's PERSPECTIVE data: the map from output points to input points."""
    rows, rhs = [], []
    for (x, y), (u, v) in zip(out_quad, in_quad):
        rows.append([x, y, 1, 0, 0, 0, -u * x, -u * y])
        rows.append([0, 0, 0, x, y, 1, -v * x, -v * y])
        rhs += [u, v]
    return np.linalg.solve(np.array(rows, float), np.array(rhs, float)).tolist()


def table_background(rng, size):
    """Wood, a plain desk or cloth, made small and blown up."""
    w, h = size
    sw, sh = max(8, w // 8), max(8, h // 8)
    nrng = np.random.default_rng(rng.randrange(1 << 30))
    kind = rng.choice(["wood", "desk", "cloth"])
    if kind == "wood":
        base = np.array(rng.choice([(150, 100, 60), (120, 80, 45), (185, 140, 95), (90, 60, 40)]), float)
        stripes = np.sin(np.linspace(0, rng.uniform(20, 60), sh)[:, None] + nrng.normal(0, 0.8, (sh, sw)).cumsum(1) * 0.05)
        tex = base[None, None, :] * (0.85 + 0.12 * stripes[..., None])
    elif kind == "desk":
        base = np.array(rng.choice([(200, 200, 195), (60, 62, 66), (230, 225, 210), (110, 130, 140)]), float)
        tex = base[None, None, :] * (1 + nrng.normal(0, 0.02, (sh, sw, 1)))
    else:
        base = np.array(rng.choice([(40, 70, 120), (140, 40, 40), (70, 110, 70), (190, 170, 140)]), float)
        weave = (np.indices((sh, sw)).sum(0) % 2)[..., None] * 0.06
        tex = base[None, None, :] * (0.92 + weave + nrng.normal(0, 0.03, (sh, sw, 1)))
    small = Image.fromarray(np.clip(tex, 0, 255).astype(np.uint8), "RGB")
    return small.resize((w, h), Image.BICUBIC), kind


def curl(rng, page):
    """Bends the page as a sheet lifted at an edge or bulging from a book's spine, shaded where it
    turns away from the light."""
    w, h = page.size
    lift = rng.uniform(0.02, 0.06) * h
    bulge = rng.uniform(0.01, 0.03) * h
    squeeze = rng.uniform(0.0, 0.05) * w
    flip = rng.random() < 0.5

    def source(x, y):
        t = x / w if not flip else 1 - x / w
        dy = lift * t * t * (1 - y / h) + bulge * math.sin(math.pi * x / w)
        dx = squeeze * t ** 3 * (1 if not flip else -1)
        return x + dx, y - dy

    n = 24
    mesh = []
    for i in range(n):
        for j in range(n):
            x0, x1 = w * j / n, w * (j + 1) / n
            y0, y1 = h * i / n, h * (i + 1) / n
            quad = source(x0, y0) + source(x0, y1) + source(x1, y1) + source(x1, y0)
            mesh.append(((int(x0), int(y0), int(x1), int(y1)), quad))
    bent = page.transform(page.size, Image.MESH, mesh, resample=Image.BICUBIC, fillcolor=(255, 255, 255))
    shade = np.linspace(0, 1, w) if not flip else np.linspace(1, 0, w)
    shade = 1 - rng.uniform(0.1, 0.3) * shade ** 3
    arr = np.asarray(bent, np.float32) * shade[None, :, None]
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGB"), {"lift": round(lift / h, 3), "bulge": round(bulge / h, 3)}


def photograph(rng, page, trait, megapixels=None):
    """The page photographed on a table. Returns the picture, its EXIF orientation (1 when
    upright) and the details."""
    details = {"trait": trait}
    page = page.convert("RGB")
    if trait == "curl":
        page, extra = curl(rng, page)
        details.update(extra)
    mp = megapixels or rng.choice([3, 5, 8, 8, 12])
    aspect = 4 / 3
    H = int(math.sqrt(mp * 1e6 / aspect))
    W = int(H * aspect)
    pw, ph = page.size
    portrait = ph > pw
    if portrait:
        W, H = H, W
    fill = rng.uniform(0.6, 0.92)
    s = fill * min(W / pw, H / ph)
    angle = rng.uniform(15, 45) * rng.choice([-1, 1]) if trait == "turned" else rng.uniform(-6, 6)
    if trait == "turned":
        s *= 0.75
    tilt = rng.uniform(0.12, 0.3) if trait == "angle" else rng.uniform(0, 0.08)
    cx, cy = W / 2 + rng.uniform(-0.05, 0.05) * W, H / 2 + rng.uniform(-0.05, 0.05) * H
    hw, hh = pw * s / 2, ph * s / 2
    corners = [(-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)]
    far = rng.randrange(4)  # the edge that lies farther from the camera
    shrunk = []
    for k, (x, y) in enumerate(corners):
        near_far = {0: y < 0, 1: x > 0, 2: y > 0, 3: x < 0}[far]
        if near_far and far in (0, 2):
            x, y = x * (1 - tilt), y * (1 - tilt * 0.3)
        elif near_far:
            x, y = x * (1 - tilt * 0.3), y * (1 - tilt)
        shrunk.append((x, y))
    a = math.radians(angle)
    quad = [(cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)) for x, y in shrunk]
    coeffs = perspective_coefficients(quad, [(0, 0), (pw, 0), (pw, ph), (0, ph)])
    table, table_kind = table_background(rng, (W, H))
    seen = page.transform((W, H), Image.PERSPECTIVE, coeffs, resample=Image.BICUBIC)
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).polygon(quad, fill=255)
    photo = Image.composite(seen, table, mask.filter(ImageFilter.GaussianBlur(1.2)))
    details.update({"megapixels": mp, "angle": round(angle, 1), "tilt": round(tilt, 2), "table": table_kind})

    arr = np.asarray(photo, np.float32)
    yy, xx = np.mgrid[0:H:8, 0:W:8].astype(np.float32)
    # Light falls off across the picture, the corners darkest.
    light = 1 - rng.uniform(0.05, 0.25) * (((xx - W / 2) / W) ** 2 + ((yy - H / 2) / H) ** 2) * 2
    gx, gy = rng.uniform(-1, 1), rng.uniform(-1, 1)
    light *= 1 + rng.uniform(0, 0.15) * (gx * (xx / W - 0.5) + gy * (yy / H - 0.5))
    if trait == "shadow":
        shadow = Image.new("L", (W // 8 + 1, H // 8 + 1), 0)
        x0, y0 = rng.uniform(-0.2, 0.6) * W / 8, rng.uniform(-0.2, 0.6) * H / 8
        ImageDraw.Draw(shadow).polygon([(x0, y0), (x0 + rng.uniform(0.3, 0.9) * W / 8, y0 + rng.uniform(-0.1, 0.2) * H / 8),
                                        (x0 + rng.uniform(0.2, 0.9) * W / 8, y0 + rng.uniform(0.4, 1.0) * H / 8), (x0 - 0.1 * W / 8, y0 + 0.6 * H / 8)], fill=255)
        shadow = shadow.filter(ImageFilter.GaussianBlur(rng.uniform(3, 12)))
        depth = rng.uniform(0.3, 0.55)
        sh = np.asarray(shadow, np.float32)[: light.shape[0], : light.shape[1]] / 255
        light *= 1 - depth * sh
        details["shadow_depth"] = round(depth, 2)
    if trait == "dim":
        level = rng.uniform(0.3, 0.55)
        light *= level
        details["light"] = round(level, 2)
    light_full = np.asarray(Image.fromarray(light.astype(np.float32), "F").resize((W, H), Image.BILINEAR))
    arr *= light_full[..., None]
    cast = np.array(rng.choice([(1, 1, 1), (1, 0.95, 0.85), (1, 0.92, 0.78), (0.92, 0.97, 1)]), np.float32)
    arr *= cast
    if trait == "glare":
        gxp, gyp = rng.uniform(0.25, 0.75) * W, rng.uniform(0.25, 0.75) * H
        radius = rng.uniform(0.08, 0.2) * max(W, H)
        strength = rng.uniform(0.5, 0.85)
        blob = np.exp(-(((xx - gxp) ** 2 + ((yy - gyp) * 1.4) ** 2) / (2 * (radius / 2) ** 2))) * strength
        blob_full = np.asarray(Image.fromarray(blob.astype(np.float32), "F").resize((W, H), Image.BILINEAR))
        arr = arr + (255 - arr) * blob_full[..., None]
        details["glare"] = round(strength, 2)
    nrng = np.random.default_rng(rng.randrange(1 << 30))
    sigma = rng.uniform(2, 5) + (8 if trait == "dim" else 0)
    arr += nrng.normal(0, sigma, (H, W, 1)).astype(np.float32)
    photo = Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGB")
    del arr
    blur = rng.uniform(1.5, 3.5) * math.sqrt(mp / 8) if trait == "soft" else rng.uniform(0.3, 1.0)
    photo = photo.filter(ImageFilter.GaussianBlur(blur))
    details["blur"] = round(blur, 2)
    orientation = 1
    if trait == "exif":
        orientation = rng.choice([3, 6, 8])
        photo = photo.transpose({3: Image.ROTATE_180, 6: Image.ROTATE_90, 8: Image.ROTATE_270}[orientation])
        details["exif_orientation"] = orientation
    elif trait == "sideways":
        turn = rng.choice([90, 180, 270])
        photo = photo.rotate(turn, expand=True)
        details["stored_turned"] = turn
    return photo, orientation, details


def scan(rng, page, trait, dpi_in):
    """The page through a flatbed scanner at 150 to 300 dpi."""
    dpi = rng.choice([150, 200, 200, 300, 300])
    grey = page.convert("L")
    if dpi != dpi_in:
        grey = grey.resize((int(grey.width * dpi / dpi_in), int(grey.height * dpi / dpi_in)), Image.LANCZOS)
    details = {"trait": trait, "dpi": dpi}
    paper = rng.randint(215, 245)
    grey = grey.point(lambda v: int(v * paper / 255))
    angle = rng.uniform(1.5, 4.5) * rng.choice([-1, 1]) if trait == "skew" else rng.uniform(-0.8, 0.8)
    bed = rng.randint(20, 90)
    grey = grey.rotate(angle, resample=Image.BICUBIC, expand=True, fillcolor=bed)
    details["angle"] = round(angle, 2)
    grey = grey.filter(ImageFilter.GaussianBlur(rng.uniform(0.3, 0.8) * dpi / 300))
    arr = np.asarray(grey, np.float32)
    nrng = np.random.default_rng(rng.randrange(1 << 30))
    arr += nrng.normal(0, rng.uniform(2, 6), arr.shape)
    if trait == "specks":
        count = int(arr.size * rng.uniform(2e-5, 1e-4))
        ys, xs = nrng.integers(0, arr.shape[0], count), nrng.integers(0, arr.shape[1], count)
        for y, x, r in zip(ys, xs, nrng.integers(1, max(2, dpi // 100) + 1, count)):
            arr[max(0, y - r + 1): y + r, max(0, x - r + 1): x + r] = nrng.uniform(0, 90)
        details["specks"] = count
    grey = Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "L")
    if trait == "threshold":
        cut = rng.randint(120, 175)
        grey = grey.point(lambda v: 255 if v > cut else 0).convert("1")
        details["threshold"] = cut
    return grey, dpi, details


def low_resolution(rng, picture):
    """A screenshot scaled down as a small screen or a shared thumbnail has it."""
    f = rng.uniform(0.45, 0.75)
    return picture.resize((max(1, int(picture.width * f)), max(1, int(picture.height * f))), Image.LANCZOS), {"scale": round(f, 2)}
