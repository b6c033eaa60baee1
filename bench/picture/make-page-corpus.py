#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a corpus of puzzle pictures like the ones people photograph and screenshot: puzzle web
sites, printable worksheets (as PDF, as pictures, photographed and scanned), puzzle book pages,
newspaper pages with articles beside the puzzle, game app screens and retro pixel screens, in
English, German, French, Spanish, Greek and Russian, made by the program's own maker and by an
independent one, rendered by headless Chromium (bench/picture/render-pages.mjs) and degraded as
phones and scanners do (bench/picture/pages/camera.py).

Writes OUT/tune (four fifths, for tuning) and OUT/heldout (a fifth, with seeds of its own, for
the final figures only); beside each picture N.png (.jpg, .webp, .gif, .tif, .pdf) lies N.json
with the true grid, the answers, the list as printed and how the picture was made. Pictures made
already are kept, so a stopped run goes on where it stopped.

Usage: make-page-corpus.py OUT [--count 400] [--seed 1] [--cli build/bin/glimmerset-cli] [--batch 20]
Debian packages: chromium, nodejs (puppeteer-core from tests/web), python3-pil, python3-numpy,
poppler-utils, wamerican, the fonts in pages/html.py.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pages import camera, html, maker, pixel, words  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
STYLE_WEIGHTS = {"site": 24, "worksheet": 20, "book": 12, "newspaper": 10, "app": 13, "pixel": 6, "program": 9}
LANGUAGE_WEIGHTS = {"en": 66, "de": 8, "fr": 8, "es": 7, "el": 5, "ru": 6}
# How each style's pictures reach the reader: (way, weight).
WAYS = {
    "site": [("clean", 30), ("lowres", 20), ("jpeg", 12), ("webp", 8), ("gif", 6), ("photo", 14), ("hidpi", 10)],
    "worksheet": [("pdf", 18), ("clean", 14), ("photo", 44), ("scan", 24)],
    "book": [("photo", 55), ("scan", 45)],
    "newspaper": [("photo", 45), ("scan", 45), ("clean", 10)],
    "app": [("clean", 55), ("jpeg", 20), ("lowres", 10), ("photo", 15)],
    "pixel": [("clean", 70), ("jpeg", 15), ("gif", 15)],
    "program": [("photo", 45), ("scan", 35), ("pdf", 20)],
}
SIZES = {"site": (10, 22), "worksheet": (10, 18), "book": (12, 20), "newspaper": (10, 15), "app": (8, 12), "pixel": (8, 14), "program": (10, 18)}


def weighted(rng, table):
    keys, weights = zip(*(table.items() if isinstance(table, dict) else table))
    return rng.choices(keys, weights)[0]


def plan(rng, index, dictionary, cli, work, stem):
    """Chooses a puzzle and a page for one picture and makes the puzzle. Every 25th picture is
    the timed case, a clean 20 by 20 worksheet at 300 dpi; the second of each set is a
    24-megapixel phone photo, for the reader's peak memory."""
    timed = index % 25 == 0
    style = "worksheet" if timed else weighted(rng, STYLE_WEIGHTS)
    language = "en" if style == "program" or timed else weighted(rng, LANGUAGE_WEIGHTS)
    low, high = SIZES[style]
    rows = 20 if timed else rng.randint(low, high)
    cols = rows if timed or rng.random() < 0.6 else rng.randint(low, high)
    count = max(6, min(24, rows * cols // 16))
    title, items = words.pick_list(rng, language, max(rows, cols), count, dictionary)
    language_texts = words.LANGUAGES[language]
    use_program = style == "program" or (language == "en" and rng.random() < 0.4)
    made = None
    if use_program:
        single = [it for it in items if " " not in it]
        made = maker.make_with_program(cli, work, rng, single, rows, cols, os.path.join(work, stem) if style == "program" else None)
    if made:
        grid, placed = made
        habits = {"maker": "program"}
    else:
        style = "worksheet" if style == "program" else style
        grid, placed, habits = maker.make_puzzle(rng, items, rows, cols, language_texts["base"], language_texts["extra"])
        habits["maker"] = "own"
    return {"style": style, "language": language, "title": title, "grid": grid, "items": placed, "habits": habits,
            "way": "clean" if timed else "photo" if index == 1 else weighted(rng, WAYS[style]), "timed": timed,
            "megapixels": 24 if index == 1 else None}


def page_job(rng, puzzle, stem, cli, work):
    """Writes the page's HTML (or the program's PDF) and returns the renderer's job, or None when
    the picture is painted here."""
    style = puzzle["style"]
    if style == "pixel":
        return None
    if style == "program":
        name = os.path.join(work, stem)
        subprocess.run(["nice", cli, "print", name, "--pdf", name + ".pdf"], check=True, capture_output=True)
        puzzle["page"] = {"style": "program", "font_kind": "program"}
        return None
    language_texts = words.LANGUAGES[puzzle["language"]]
    document, info = html.STYLES[style](rng, puzzle, language_texts)
    puzzle["page"] = info
    path = os.path.join(work, stem + ".html")
    with open(path, "w", encoding="utf-8") as f:
        f.write(document)
    if style in ("worksheet", "book"):
        return {"html": path, "pdf": os.path.join(work, stem + ".pdf"), "paper": rng.choice(["A4", "Letter"]), "fit": True}
    if style == "app":
        width, height, scale = rng.choice([(390, 844, 3), (360, 780, 2), (412, 915, 2.625), (375, 667, 2)])
        return {"html": path, "png": os.path.join(work, stem + ".png"), "width": width, "height": height, "scale": scale, "fullPage": True}
    scale = 2 if puzzle["way"] == "hidpi" or style == "newspaper" else 1
    if style == "newspaper":
        return {"html": path, "png": os.path.join(work, stem + ".png"), "width": rng.choice([900, 1000, 1100]), "height": 300,
                "scale": scale, "fullPage": True}
    return {"html": path, "png": os.path.join(work, stem + ".png"), "width": rng.choice([1280, 1366, 1440]), "height": 900,
            "scale": scale, "fullPage": True}


def rasterise(pdf, dpi, stem):
    subprocess.run(["nice", "pdftoppm", "-r", str(dpi), "-png", "-singlefile", "-f", "1", "-l", "1", pdf, stem], check=True)
    return Image.open(stem + ".png").convert("RGB")


def finish(rng, puzzle, job, stem, work, out):
    """Turns the rendered page into the stored picture and writes its truth."""
    way, details, dpi = puzzle["way"], {}, 0
    pdf = job and job.get("pdf") or (os.path.join(work, stem + ".pdf") if puzzle["style"] == "program" else None)
    if puzzle["style"] == "pixel":
        page, puzzle["page"] = pixel.pixel_screen(rng, puzzle)
    elif pdf:
        dpi = 300 if puzzle["timed"] or way in ("photo", "scan") else rng.choice([100, 150, 200, 300])
        page = None if way == "pdf" else rasterise(pdf, dpi, os.path.join(work, stem))
    else:
        page = Image.open(job["png"]).convert("RGB")
    degradation = way
    orientation = 1
    if way == "pdf":
        name = stem + ".pdf"
        shutil.copy(pdf, os.path.join(out, name))
        dpi = 0
    elif way == "photo":
        trait = rng.choice(camera.PHOTO_TRAITS)
        page, orientation, details = camera.photograph(rng, page, trait, puzzle["megapixels"] or (24 if rng.random() < 0.03 else None))
        degradation = "photo-" + trait
        name = stem + ".jpg"
        dpi = 0
    elif way == "scan":
        trait = rng.choice(camera.SCAN_TRAITS)
        page, dpi, details = camera.scan(rng, page, trait, dpi or 192)
        degradation = "scan-" + trait
        name = stem + rng.choice([".png", ".png", ".tif", ".pdf"]) if trait != "threshold" else stem + rng.choice([".png", ".tif"])
    elif way == "lowres":
        page, details = camera.low_resolution(rng, page)
        name = stem + ".png"
    else:
        name = stem + {"jpeg": ".jpg", "webp": ".webp", "gif": ".gif"}.get(way, ".png")
        degradation = "clean" if way == "hidpi" else way
    target = os.path.join(out, name)
    if way == "pdf":
        pass
    elif name.endswith(".jpg"):
        quality = rng.randint(78, 93) if way == "photo" else rng.randint(45, 85)
        details["quality"] = quality
        if orientation != 1:
            exif = Image.Exif()
            exif[0x0112] = orientation
            page.save(target, quality=quality, exif=exif.tobytes())
        else:
            page.save(target, quality=quality)
    elif name.endswith(".webp"):
        page.save(target, quality=rng.randint(50, 85))
    elif name.endswith(".gif"):
        colours = rng.choice([16, 32, 64, 256])
        page.convert("P", palette=Image.ADAPTIVE, colors=colours).save(target)
        details["colours"] = colours
    elif name.endswith(".tif"):
        page.save(target, compression="group4" if page.mode == "1" else "tiff_lzw")
    elif name.endswith(".pdf"):
        page.save(target, resolution=dpi)
    else:
        page.save(target)
    answers = [words.answer_of(it) for it in puzzle["items"]]
    truth = {"picture": name, "grid": puzzle["grid"], "answers": answers, "printed": puzzle["items"], "dpi": dpi,
             "rows": len(puzzle["grid"]), "cols": len(puzzle["grid"][0]), "degradation": degradation, "details": details,
             "renderer": {"pixel": "pil", "program": "program"}.get(puzzle["style"], "chromium"), "style": puzzle["style"],
             "language": puzzle["language"], "maker": puzzle["habits"]["maker"], "habits": puzzle["habits"],
             "title": puzzle["title"], "font": puzzle["page"].get("font", ""), "page": puzzle["page"]}
    with open(os.path.join(out, stem + ".json"), "w", encoding="utf-8") as f:
        json.dump(truth, f, ensure_ascii=False)


def make_split(out, split, count, seed, cli, batch, dictionary, after_first=None):
    folder = os.path.join(out, split)
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for start in range(0, count, batch):
            todo = []
            for index in range(start, min(count, start + batch)):
                stem = "%s%04d" % (split[0], index)
                if os.path.exists(os.path.join(folder, stem + ".json")):
                    continue
                rng = random.Random("%s-%d-%d" % (split, seed, index))
                puzzle = plan(rng, index, dictionary, cli, work, stem)
                todo.append((rng, puzzle, page_job(rng, puzzle, stem, cli, work), stem))
            jobs = [job for _, _, job, _ in todo if job]
            if jobs:
                with open(os.path.join(work, "jobs.json"), "w") as f:
                    json.dump(jobs, f)
                subprocess.run(["nice", "node", os.path.join(HERE, "render-pages.mjs"), os.path.join(work, "jobs.json")], check=True)
            for rng, puzzle, job, stem in todo:
                finish(rng, puzzle, job, stem, work, folder)
            for entry in os.listdir(work):
                os.remove(os.path.join(work, entry))
            print("%s: %d/%d" % (split, min(count, start + batch), count), flush=True)
            if after_first and start + batch >= 100:
                after_first()
                after_first = None


README = """Puzzle pictures for the picture reader's benchmark: {tune} in tune/ (tune the reader on these
only) and {heldout} in heldout/ (a fifth set aside, made from seeds of its own; only final figures
come from it). Beside each picture N.* lies N.json: the true grid (capitals, row by row), the
answers (capitals, letters only, in list order), the list as printed, and how the picture was made:
style (site, worksheet, book, newspaper, app, pixel, program), degradation (clean, lowres, jpeg,
webp, gif, pdf, photo-<trait>, scan-<trait>), details, language, the maker (the program's own
through glimmerset-cli make, or the generator's own), font and page layout.

Made by bench/picture/make-page-corpus.py of the Glimmerset repository:

    bench/picture/make-page-corpus.py {out} --count {total} --seed {seed} --cli build/bin/glimmerset-cli

(pages rendered by Debian's headless Chromium through bench/picture/render-pages.mjs, degraded by
bench/picture/pages/camera.py). Read it with:

    build/bench/picture/bench_picture {out}/tune
    build/bench/picture/bench_picture {out}/heldout
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--count", type=int, default=400, help="pictures in all; a fifth go to heldout/")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--batch", type=int, default=20)
    parser.add_argument("--cli", default=os.path.join(HERE, "../../build/bin/glimmerset-cli"))
    args = parser.parse_args()
    heldout = args.count // 5
    tune = args.count - heldout
    dictionary = words.dictionary_words()

    def readme():
        with open(os.path.join(args.out, "README.txt"), "w") as f:
            f.write(README.format(tune=tune, heldout=heldout, out=args.out, total=args.count, seed=args.seed))

    make_split(args.out, "tune", tune, args.seed, os.path.abspath(args.cli), args.batch, dictionary, readme)
    make_split(args.out, "heldout", heldout, args.seed + 7919, os.path.abspath(args.cli), args.batch, dictionary)
    readme()


if __name__ == "__main__":
    main()
