#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""Trains the letter recognizer on the glyphs that glimmerset-glyph-inputs cut out of the drawn
sheets, and writes it as ONNX with its list of letters.

    train.py pack SHEETS... --out DATA.npz        # the sheets' glyphs and letters in one file
    train.py fit TRAIN.npz... --heldout HELDOUT.npz --work DIR [--minutes M] [--seed S]
                 [--start CHECKPOINT --max-lr 1e-3]            # goes on from a trained network
    train.py export DIR/last.pt --out ../../../data/Program\\ Files/letters
    train.py score DIR/last.pt HELDOUT.npz         # accuracy on the held-out faces

fit saves a checkpoint after every epoch (DIR/last.pt) and resumes from it when run again; it
stops after the epochs or the minutes given. The seed fixes the network's start and the order of
the glyphs, so the same data trains the same network again."""

import argparse
import glob
import json
import os
import sys
import time

import numpy as np
import torch
import torch.nn as nn
import torch.nn.functional as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import letters as L  # noqa: E402

SIDE = 32
CHANNELS = 2


def conv(cin, cout, stride=1):
    return nn.Sequential(nn.Conv2d(cin, cout, 3, stride=stride, padding=1, bias=False), nn.BatchNorm2d(cout), nn.ReLU(inplace=True))


class LetterNet(nn.Module):
    """Four convolutions and a dense layer. The "strided" design (the one shipped) halves the
    picture in each convolution itself, about one million multiply-adds a glyph; the "pooled"
    design of the first runs convolves at full size and then halves, about two and a half
    million."""

    def __init__(self, classes, design="strided"):
        super().__init__()
        self.design = design
        if design == "pooled":
            self.features = nn.Sequential(
                conv(CHANNELS, 12), nn.MaxPool2d(2),  # 16 x 16
                conv(12, 24), nn.MaxPool2d(2),        # 8 x 8
                conv(24, 48), nn.MaxPool2d(2),        # 4 x 4
                conv(48, 96), nn.MaxPool2d(2),        # 2 x 2
            )
            self.classify = nn.Sequential(nn.Flatten(), nn.Dropout(0.1), nn.Linear(96 * 4, classes))
        elif design == "strided":
            self.features = nn.Sequential(
                conv(CHANNELS, 16, 2),  # 16 x 16
                conv(16, 32, 2),        # 8 x 8
                conv(32, 64, 2),        # 4 x 4
                conv(64, 128, 2),       # 2 x 2
            )
            self.classify = nn.Sequential(nn.Flatten(), nn.Dropout(0.1), nn.Linear(128 * 4, 256), nn.ReLU(inplace=True),
                                          nn.Dropout(0.1), nn.Linear(256, classes))
        else:
            raise ValueError("no design named " + design)

    def forward(self, x):
        return self.classify(self.features(x))


def load_network(checkpoint):
    """The network of a checkpoint, in its own design (the first runs' checkpoints name none: pooled)."""
    state = torch.load(checkpoint)
    model = LetterNet(len(L.CLASSES), state.get("design", "pooled"))
    model.load_state_dict(state["model"])
    return model


def pack(sheets, out):
    inputs, labels, faces, sizes = [], [], [], []
    face_ids = {}
    per_cell = 1 + CHANNELS * SIDE * SIDE
    for png in sheets:
        base = png[:-4]
        if not os.path.exists(base + ".glyphs"):
            continue
        with open(base + ".json", encoding="utf-8") as f:
            sheet = json.load(f)
        data = np.fromfile(base + ".glyphs", dtype=np.uint8).reshape(-1, per_cell)
        face = face_ids.setdefault(sheet["family"], len(face_ids))
        # The letters' height in the picture, from the sheet's map: a cell's height times the share
        # of it a capital takes (kept for the figures by size).
        m = np.array(sheet["map"]).reshape(3, 3)
        pitch = abs(np.linalg.det(m[:2, :2])) ** 0.5
        for k, letter in enumerate(sheet["labels"]):
            present = data[k, 0]
            if not present:
                continue  # the reader sees no glyph there and reads no letter
            inputs.append(data[k, 1:])
            labels.append(L.INDEX[letter])
            faces.append(face)
            sizes.append(pitch)
    np.savez(out, inputs=np.array(inputs, dtype=np.uint8).reshape(-1, CHANNELS, SIDE, SIDE), labels=np.array(labels, dtype=np.int16),
             faces=np.array(faces, dtype=np.int16), pitch=np.array(sizes, dtype=np.float32),
             families=np.array(sorted(face_ids, key=face_ids.get)))
    print("packed %d glyphs of %d families into %s" % (len(labels), len(face_ids), out))


def load(*paths):
    """The glyphs and letters of one or more packed files, as one set."""
    parts = [np.load(path) for path in paths]
    inputs = np.concatenate([p["inputs"] for p in parts]) if len(parts) > 1 else parts[0]["inputs"]
    labels = np.concatenate([p["labels"] for p in parts]).astype(np.int64)
    return torch.from_numpy(inputs), torch.from_numpy(labels)


def accuracy(model, inputs, labels, batch=2048):
    model.eval()
    right = 0
    with torch.no_grad():
        for k in range(0, len(labels), batch):
            x = inputs[k:k + batch].float() / 255
            right += (model(x).argmax(1) == labels[k:k + batch]).sum().item()
    model.train()
    return right / max(1, len(labels))


def fit(args):
    torch.manual_seed(args.seed)
    np.random.seed(args.seed)
    torch.set_num_threads(args.threads)
    inputs, labels = load(*args.train)
    held_inputs, held_labels = load(args.heldout) if args.heldout else (None, None)
    os.makedirs(args.work, exist_ok=True)
    last = os.path.join(args.work, "last.pt")
    state = torch.load(last) if os.path.exists(last) else None
    if state:
        model = LetterNet(len(L.CLASSES), state.get("design", "pooled"))
        model.load_state_dict(state["model"])
    elif args.start:
        model = load_network(args.start)
        print("going on from", args.start)
    else:
        model = LetterNet(len(L.CLASSES), args.design)
    optimiser = torch.optim.AdamW(model.parameters(), lr=2e-3, weight_decay=1e-4)
    steps_per_epoch = (len(labels) + args.batch - 1) // args.batch
    schedule = torch.optim.lr_scheduler.OneCycleLR(optimiser, max_lr=args.max_lr, total_steps=args.epochs * steps_per_epoch, pct_start=0.15)
    epoch, spent = 0, 0.0
    if state:
        optimiser.load_state_dict(state["optimiser"])
        schedule.load_state_dict(state["schedule"])
        epoch, spent = state["epoch"], state["seconds"]
        print("resumed after epoch %d (%.0f s trained)" % (epoch, spent))
    log = open(os.path.join(args.work, "log.txt"), "a")
    while epoch < args.epochs and spent < args.minutes * 60:
        started = time.time()
        order = torch.from_numpy(np.random.RandomState(args.seed + epoch).permutation(len(labels)))
        total, seen = 0.0, 0
        for k in range(0, len(labels), args.batch):
            which = order[k:k + args.batch]
            x = inputs[which].float() / 255
            y = labels[which]
            loss = F.cross_entropy(model(x), y, label_smoothing=0.05)
            optimiser.zero_grad()
            loss.backward()
            optimiser.step()
            schedule.step()
            total += loss.item() * len(y)
            seen += len(y)
        epoch += 1
        spent += time.time() - started
        line = "epoch %d: loss %.4f, %.0f s in all" % (epoch, total / max(1, seen), spent)
        if held_inputs is not None:
            line += ", held-out accuracy %.4f" % accuracy(model, held_inputs, held_labels)
        print(line, flush=True)
        log.write(line + "\n")
        log.flush()
        torch.save({"model": model.state_dict(), "optimiser": optimiser.state_dict(), "schedule": schedule.state_dict(),
                    "epoch": epoch, "seconds": spent, "design": model.design}, last + ".part")
        os.replace(last + ".part", last)


def export(args):
    model = load_network(args.checkpoint)
    model.eval()
    os.makedirs(args.out, exist_ok=True)
    dummy = torch.zeros(1, CHANNELS, SIDE, SIDE)
    torch.onnx.export(model, dummy, os.path.join(args.out, "letters.onnx"), input_names=["glyphs"], output_names=["scores"],
                      dynamic_axes={"glyphs": {0: "n"}, "scores": {0: "n"}}, opset_version=11)
    with open(os.path.join(args.out, "letters.txt"), "w", encoding="utf-8") as f:
        f.write("# The letter of each of the recognizer's outputs, in order; the first is no letter.\n")
        for letter in L.CLASSES:
            f.write((letter or "-") + "\n")
    print("wrote", args.out)


def group_of(letter):
    """The alphabet and case a letter is read among, as the reader settles them for a grid."""
    return "none" if not letter else L.alphabet_of(letter) + ("-small" if L.is_small(letter) else "-capital")


def score(args):
    """Accuracy on the glyphs of a packed file: among all letters, and among the letters of the
    glyph's own alphabet and case (as the reader reads a grid once both are settled), by the
    letters' height in the picture."""
    model = load_network(args.checkpoint)
    model.eval()
    data = np.load(args.data)
    inputs, labels = torch.from_numpy(data["inputs"]), data["labels"].astype(np.int64)
    pitch = data["pitch"]
    groups = [group_of(l) for l in L.CLASSES]
    masks = {g: np.array([gg == g for gg in groups]) for g in set(groups)}
    with torch.no_grad():
        scores = torch.cat([model(inputs[k:k + 4096].float() / 255) for k in range(0, len(labels), 4096)]).numpy()
    plain = scores.argmax(1) == labels
    within = np.zeros(len(labels), dtype=bool)
    for i, label in enumerate(labels):
        mask = masks[groups[label]] | masks["none"]
        within[i] = np.where(mask, scores[i], -1e9).argmax() == label
    # A capital stands about 0.6 of a cell's pitch in the drawn sheets.
    height = pitch * 0.6
    print("accuracy %.4f among all letters, %.4f within the alphabet and case, on %d glyphs" % (plain.mean(), within.mean(), len(labels)))
    for low, high in ((0, 12), (12, 16), (16, 1000)):
        pick = (height >= low) & (height < high)
        if pick.any():
            print("  letters %d to %d pixels high: %.4f within (%d glyphs)" % (low, high, within[pick].mean(), pick.sum()))
    for g in sorted(set(groups)):
        pick = np.array([groups[l] == g for l in labels])
        if pick.any():
            print("  %s: %.4f within (%d glyphs)" % (g, within[pick].mean(), pick.sum()))


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("pack")
    p.add_argument("sheets", nargs="+")
    p.add_argument("--out", required=True)
    f = sub.add_parser("fit")
    f.add_argument("train", nargs="+")
    f.add_argument("--heldout")
    f.add_argument("--work", required=True)
    f.add_argument("--epochs", type=int, default=8)
    f.add_argument("--minutes", type=float, default=60)
    f.add_argument("--batch", type=int, default=256)
    f.add_argument("--seed", type=int, default=1)
    f.add_argument("--threads", type=int, default=2)
    f.add_argument("--start", help="a checkpoint whose network this run goes on training")
    f.add_argument("--max-lr", type=float, default=3e-3)
    f.add_argument("--design", choices=("strided", "pooled"), default="strided",
                   help="the network's design for a run from scratch (runs going on keep their start's)")
    e = sub.add_parser("export")
    e.add_argument("checkpoint")
    e.add_argument("--out", required=True)
    s = sub.add_parser("score")
    s.add_argument("checkpoint")
    s.add_argument("data")
    args = parser.parse_args()
    if args.command == "pack":
        sheets = []
        for pattern in args.sheets:
            sheets += sorted(glob.glob(os.path.join(pattern, "*.png")) if os.path.isdir(pattern) else glob.glob(pattern))
        pack(sheets, args.out)
    elif args.command == "fit":
        fit(args)
    elif args.command == "export":
        export(args)
    else:
        score(args)


if __name__ == "__main__":
    main()
