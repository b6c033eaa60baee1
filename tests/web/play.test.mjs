// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The exported web page played in real browsers: Debian's Chromium, headless, driven by
// puppeteer-core, and Debian's Firefox ESR for a shorter game. Puzzles are made and exported with glimmerset-cli; the page is then played by
// mouse, finger and keyboard to the end, printed, and photographed at a phone's and a monitor's
// width. GLIMMERSET_CLI names the program; GLIMMERSET_WEB_OUT the folder for the pictures.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const cli = process.env.GLIMMERSET_CLI;
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const firefox = process.env.FIREFOX || "/usr/bin/firefox-esr";
const outDir = process.env.GLIMMERSET_WEB_OUT || tmpdir();
const work = mkdtempSync(join(tmpdir(), "glimmerset-web-"));
let browser;

function runCli(args) {
  const run = spawnSync(cli, args, { encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

// A small puzzle made by the program from a word list, as NAME.glm and NAME.ans.
function makePuzzle(name, words, size, seed) {
  writeFileSync(join(work, name + ".txt"), words.join("\n") + "\n");
  const made = runCli(["make", join(work, name + ".txt"), "--out", join(work, name), "--size", String(size), "--seed", String(seed)]);
  assert.equal(made.status, 0, made.err);
  const grid = readdirSync(work).find((file) => file.startsWith(name) && file.endsWith(".glm"));
  assert.ok(grid, "make wrote no grid");
  return join(work, grid);
}

function exportPage(pairs, name, extra = []) {
  const file = join(work, name);
  const exported = runCli(["export", ...pairs, "--html", file, ...extra]);
  assert.equal(exported.status, 0, exported.err);
  return file;
}

let smallGrid, colourGrid, smallPage, quietPage, twoPage, moviesPage, heartPage;

before(async () => {
  assert.ok(cli && existsSync(cli), "GLIMMERSET_CLI must name glimmerset-cli");
  assert.ok(existsSync(chromium), chromium + " is missing: run scripts/install-deps");
  assert.ok(existsSync(firefox), firefox + " is missing: run scripts/install-deps");
  smallGrid = makePuzzle("small", ["CAT", "DOG", "SUN", "HAT"], 6, 7);
  colourGrid = makePuzzle("colours", ["RED", "BLUE", "PINK"], 7, 3);
  smallPage = exportPage([smallGrid], "small.html");
  quietPage = exportPage([smallGrid], "quiet.html", ["--no-answers"]);
  twoPage = exportPage([smallGrid, colourGrid], "two.html");
  // The Movies demo, whose answers are long, and a heart-shaped puzzle.
  const demo = join(dirname(cli), "Demo");
  moviesPage = exportPage([join(demo, "Movies.glm"), join(demo, "Movies.ans")], "movies.html");
  writeFileSync(join(work, "love.txt"), "ROSES\nCUPID\nARROW\nCARD\nKISS\nHUG\nDATE\nPOEM\n");
  const made = runCli(["make", join(work, "love.txt"), "--shape", "heart", "--size", "12", "--seed", "14", "--out", join(work, "heart")]);
  assert.equal(made.status, 0, made.err);
  heartPage = exportPage([join(work, "heart")], "heart.html");
  mkdirSync(outDir, { recursive: true });
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: mkdtempSync(join(tmpdir(), "glimmerset-chromium-")),
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
});

after(async () => {
  if (browser) await browser.close();
  rmSync(work, { recursive: true, force: true });
});

// Opens a page and keeps every request that is not for the page itself.
async function open(file, viewport = { width: 1280, height: 900 }, inBrowser = browser) {
  const page = await inBrowser.newPage();
  await page.setViewport({ ...viewport, hasTouch: true });
  const outside = [];
  page.on("request", (request) => {
    if (!request.url().startsWith("file:") && !request.url().startsWith("data:")) outside.push(request.url());
  });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(pathToFileURL(file).href, { waitUntil: "load" });
  return { page, outside, errors };
}

const pageData = (page) => page.evaluate(() => JSON.parse(document.getElementById("puzzles").textContent));

async function centre(page, puzzle, [r, c]) {
  const cell = await page.$(`#cell-${puzzle}-${r}-${c}`);
  const box = await cell.boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function drag(page, from, to, puzzle = 0) {
  const a = await centre(page, puzzle, from);
  const b = await centre(page, puzzle, to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 6 });
  await page.mouse.up();
}

async function touchDrag(page, from, to) {
  const a = await centre(page, 0, from);
  const b = await centre(page, 0, to);
  await page.touchscreen.touchStart(a.x, a.y);
  for (let i = 1; i <= 5; i++) await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / 5, a.y + (b.y - a.y) * i / 5);
  await page.touchscreen.touchEnd();
}

const keyFor = { "0,1": "ArrowRight", "0,-1": "ArrowLeft", "1,0": "ArrowDown", "-1,0": "ArrowUp",
  "-1,-1": "Home", "-1,1": "PageUp", "1,-1": "End", "1,1": "PageDown" };

async function cursor(page) {
  const id = await page.$eval("#grid", (grid) => grid.getAttribute("aria-activedescendant"));
  const [, , r, c] = id.split("-").map(Number);
  return [r, c];
}

// Finds an answer from the keyboard: the cursor to its first letter, Space, along it, Space.
async function keyboardTrace(page, [from, to]) {
  await page.focus("#grid");
  let [r, c] = await cursor(page);
  while (r !== from[0]) { await page.keyboard.press(r < from[0] ? "ArrowDown" : "ArrowUp"); r += r < from[0] ? 1 : -1; }
  while (c !== from[1]) { await page.keyboard.press(c < from[1] ? "ArrowRight" : "ArrowLeft"); c += c < from[1] ? 1 : -1; }
  assert.deepEqual(await cursor(page), from);
  await page.keyboard.press("Space");
  const dr = Math.sign(to[0] - from[0]), dc = Math.sign(to[1] - from[1]);
  const length = Math.max(Math.abs(to[0] - from[0]), Math.abs(to[1] - from[1]));
  for (let i = 0; i < length; i++) await page.keyboard.press(keyFor[`${dr},${dc}`]);
  await page.keyboard.press("Space");
}

const found = (page) => page.$$eval("#words li", (items) => items.map((item) => item.classList.contains("found")));
const messageIs = (page, pattern) =>
  page.waitForFunction((source) => new RegExp(source).test(document.getElementById("message").textContent), { timeout: 5000 }, pattern.source);

// Two cells whose letters, either way, are no answer: a line that is wrong wherever it lies.
function wrongLine(puzzle) {
  for (let r = 0; r < puzzle.rows.length; r++)
    for (let c = 0; c + 1 < puzzle.rows[r].length; c++) {
      const pair = puzzle.rows[r][c] + puzzle.rows[r][c + 1];
      if (!puzzle.answers.some((a) => a.text === pair || a.text === [...pair].reverse().join(""))) return [[r, c], [r, c + 1]];
    }
  throw new Error("no wrong line in the grid");
}

test("a small puzzle is played to its end by mouse, finger and keyboard", async () => {
  const { page, outside, errors } = await open(smallPage);
  const data = await pageData(page);
  const puzzle = data.puzzles[0];
  assert.equal(puzzle.answers.length, 4);
  assert.ok(puzzle.answers.every((a) => a.present && a.line), "every answer lies in the grid");
  assert.equal(await page.$eval("#grid", (grid) => grid.getAttribute("role")), "grid");
  assert.match(await page.$eval("#grid", (grid) => grid.getAttribute("aria-label")), /^Puzzle grid, 6 rows by 6 columns$/);

  // The mouse across the first answer.
  await drag(page, ...puzzle.answers[0].line);
  await messageIs(page, new RegExp("^Found " + puzzle.answers[0].text));
  assert.deepEqual(await found(page), [true, false, false, false]);
  assert.equal(await page.$$eval("#marks rect.found", (rects) => rects.length), 1);
  const [r0, c0] = puzzle.answers[0].line[0];
  assert.equal(await page.$eval(`#cell-0-${r0}-${c0}`, (cell) => cell.getAttribute("aria-selected")), "true");
  assert.match(await page.$eval(`#cell-0-${r0}-${c0}`, (cell) => cell.getAttribute("aria-label")),
    new RegExp(`, row ${r0 + 1}, column ${c0 + 1}, found: ${puzzle.answers[0].text}`));

  // A wrong line is shown briefly and counted.
  await drag(page, ...wrongLine(puzzle));
  await messageIs(page, /^Not a word of the list: .*Wrong lines: 1\./);
  assert.match(await page.$eval("#score", (s) => s.textContent), /Found 1 of 4 .* Wrong lines: 1/);
  assert.equal(await page.$$eval("#marks rect[data-wrong]", (rects) => rects.length), 1);
  await page.waitForFunction(() => !document.querySelector("#marks rect[data-wrong]"), { timeout: 3000 });

  // The keyboard finds the second, a finger the third.
  await keyboardTrace(page, puzzle.answers[1].line);
  await messageIs(page, new RegExp("^Found " + puzzle.answers[1].text));
  // Escape stops a started line without counting it.
  await page.keyboard.press("Space");
  await page.keyboard.press("Escape");
  await messageIs(page, /^Line stopped\.$/);
  await touchDrag(page, ...puzzle.answers[2].line);
  await messageIs(page, new RegExp("^Found " + puzzle.answers[2].text));
  assert.deepEqual(await found(page), [true, true, true, false]);

  for (const [width, height] of [[390, 844], [1280, 900]]) {
    await page.setViewport({ width, height, hasTouch: true });
    await page.screenshot({ path: join(outDir, `web-page-${width}.png`), fullPage: true });
  }

  // The last one, dragged from its end to its start, ends the puzzle.
  const [first, last] = puzzle.answers[3].line;
  await drag(page, last, first);
  await messageIs(page, /Puzzle complete! All 4 words found with 1 wrong line\./);
  assert.deepEqual(await found(page), [true, true, true, true]);
  assert.equal(await page.$eval("#message", (m) => m.getAttribute("role")), "status");
  await page.screenshot({ path: join(outDir, "web-page-done-1280.png"), fullPage: true });
  assert.deepEqual(outside, [], "the page asked for nothing outside itself");
  assert.deepEqual(errors, []);
  await page.close();
});

test("the page fits a phone's width and shows its answers on request", async () => {
  const { page } = await open(smallPage, { width: 390, height: 844 });
  const fits = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
  assert.ok(fits, "no sideways scrolling at 390 pixels");
  const box = await (await page.$(".grid-frame")).boundingBox();
  assert.ok(box.x >= 0 && box.x + box.width <= 390, `the grid lies on the screen: ${box.x}+${box.width}`);
  const cell = await (await page.$("#cell-0-0-0")).boundingBox();
  assert.ok(cell.width >= 40 && cell.height >= 40, `a small grid's cells are large enough for a finger: ${cell.width}`);
  await page.click("#show-answers");
  assert.equal(await page.$eval("#show-answers", (b) => b.getAttribute("aria-pressed")), "true");
  assert.equal(await page.$$eval("#marks rect.shown", (rects) => rects.length), 4);
  await page.close();
});

// On a monitor of 1280 by 800 the whole board shows without scrolling: the grid, the score, the
// message and both buttons, for a small puzzle, a large one and a page with a chooser.
test("the buttons show without scrolling at 1280 by 800", async () => {
  for (const file of [smallPage, moviesPage, twoPage, heartPage]) {
    const { page, errors } = await open(file, { width: 1280, height: 800 });
    for (const id of ["show-answers", "again", "message", "score"]) {
      const box = await (await page.$("#" + id)).boundingBox();
      assert.ok(box && box.y + box.height <= 800, `${file}: #${id} ends at ${box && box.y + box.height}, below the fold`);
    }
    const cell = await (await page.$("#cell-0-0-0")).boundingBox();
    assert.ok(cell.height >= 20, `${file}: the cells stay large enough to read: ${cell.height}`);
    assert.deepEqual(errors, []);
    await page.screenshot({ path: join(outDir, `web-page-1280x800-${file.split("/").pop()}.png`) });
    await page.close();
  }
});

// The Movies demo on a phone: every answer stays inside the list, the list's columns keep apart,
// and nothing scrolls sideways.
test("long answers stay in the list on a phone", async () => {
  const { page, errors } = await open(moviesPage, { width: 390, height: 844 });
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), "no sideways scrolling at 390 pixels");
  const list = await (await page.$("#words")).boundingBox();
  assert.ok(list.x >= 0 && list.x + list.width <= 390, `the list lies on the screen: ${list.x}+${list.width}`);
  const items = await page.$$eval("#words li", (lis) => lis.map((li) => {
    const text = li.querySelector(".text").getBoundingClientRect();
    const box = li.getBoundingClientRect();
    return { text: li.textContent, left: box.left, right: box.right, top: box.top, bottom: box.bottom, textRight: text.right };
  }));
  assert.equal(items.length, 16);
  for (const item of items) {
    assert.ok(item.left >= list.x - 0.5 && item.textRight <= list.x + list.width + 0.5, `${item.text} runs off the list: ${item.textRight}`);
    assert.ok(item.textRight <= item.right + 0.5, `${item.text} runs out of its line`);
  }
  for (let i = 0; i < items.length; i++)
    for (let j = i + 1; j < items.length; j++) {
      const a = items[i], b = items[j];
      const apart = a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;
      assert.ok(apart, `${a.text} and ${b.text} overlap`);
    }
  await page.screenshot({ path: join(outDir, "web-movies-390.png"), fullPage: true });
  assert.deepEqual(errors, []);
  await page.close();
});

// A heart-shaped puzzle: the cells outside the heart are drawn as nothing (no letter, no line, no
// fill), the cells inside it are, and a line across an outside cell reads no word.
test("cells outside a puzzle's shape are drawn as nothing", async () => {
  const { page, errors } = await open(heartPage, { width: 390, height: 844 });
  const data = await pageData(page);
  const rows = data.puzzles[0].rows;
  const cells = await page.$$eval("#grid .cell", (all) => all.map((cell) => {
    const style = getComputedStyle(cell);
    const clear = (colour) => colour === "transparent" || /rgba\(.*,\s*0\)$/.test(colour);
    const sides = ["Top", "Right", "Bottom", "Left"].filter((side) => style[`border${side}Style`] !== "none" && parseFloat(style[`border${side}Width`]) > 0);
    return { id: cell.id, text: cell.textContent, fill: clear(style.backgroundColor), lines: sides.filter((side) => !clear(style[`border${side}Color`])).length };
  }));
  const frame = await page.$eval(".grid-frame", (f) => ({ background: getComputedStyle(f).backgroundColor, border: getComputedStyle(f).borderTopColor }));
  assert.match(frame.background + frame.border, /rgba\(0, 0, 0, 0\)rgba\(0, 0, 0, 0\)|transparent/);
  let outsideCells = 0;
  for (const cell of cells) {
    const [, , r, c] = cell.id.split("-").map(Number);
    if (rows[r][c]) {
      assert.equal(cell.text, rows[r][c]);
      assert.ok(!cell.fill, `${cell.id} inside the heart is filled`);
    } else {
      outsideCells++;
      assert.equal(cell.text, "");
      assert.ok(cell.fill && cell.lines === 0, `${cell.id} outside the heart shows: ${JSON.stringify(cell)}`);
    }
  }
  assert.ok(outsideCells > 0, "a heart leaves cells outside it");
  await page.screenshot({ path: join(outDir, "web-heart-390.png"), fullPage: true });
  // A line from an outside corner across the heart counts neither way.
  await drag(page, [0, 0], [0, rows[0].length - 1]);
  assert.match(await page.$eval("#score", (s) => s.textContent), /Wrong lines: 0/);
  assert.deepEqual(errors, []);
  await page.close();
});

test("on paper the page prints the puzzle alone, its words in four columns", async () => {
  const { page } = await open(smallPage);
  await page.emulateMediaType("print");
  const look = await page.evaluate(() => ({
    buttons: getComputedStyle(document.querySelector(".buttons")).display,
    marks: getComputedStyle(document.getElementById("marks")).display,
    title: getComputedStyle(document.querySelector(".print-title")).display,
    footer: getComputedStyle(document.querySelector(".print-footer")).display,
    columns: getComputedStyle(document.getElementById("words")).columnCount,
    created: document.getElementById("created").textContent,
  }));
  assert.deepEqual({ ...look, created: undefined },
    { buttons: "none", marks: "none", title: "block", footer: "flex", columns: "4", created: undefined });
  assert.match(look.created, /^Glimmerset Created \d{1,2} \w+ \d{4}$/);
  await page.pdf({ path: join(outDir, "web-page-print.pdf"), format: "A4" });
  await page.close();
});

test("a page without answers holds no answer positions and still plays", async () => {
  const html = readFileSync(quietPage, "utf8");
  const { page, outside } = await open(quietPage);
  const data = await pageData(page);
  assert.equal(data.showAnswers, false);
  for (const answer of data.puzzles[0].answers) assert.deepEqual(Object.keys(answer).sort(), ["colour", "present", "text"]);
  assert.doesNotMatch(html, /"line"/);
  assert.equal(await page.$("#show-answers"), null);
  // Where the answers lie, from the page with answers: the same puzzle, played here.
  const withAnswers = await open(smallPage);
  const lines = (await pageData(withAnswers.page)).puzzles[0].answers.map((a) => a.line);
  await withAnswers.page.close();
  for (const [[r1, c1], [r2, c2]] of lines) assert.ok(!html.includes(`[[${r1},${c1}],[${r2},${c2}]]`));
  await drag(page, ...lines[0]);
  await messageIs(page, /^Found /);
  assert.deepEqual(outside, []);
  await page.close();
});

test("a list longer than a printed page lists ends with how many more there are", async () => {
  const words = Array.from({ length: 1200 }, (_, i) => (i % 2 ? "CAT" : "DOG"));
  writeFileSync(join(work, "long-list.ans"), words.join("\r\n") + "\r\n");
  const { page } = await open(exportPage([smallGrid, join(work, "long-list.ans")], "long-list.html"));
  const items = await page.evaluate(() => [...document.querySelectorAll("#words li")].map((item) => item.textContent));
  assert.equal(items.length, 1000);
  assert.equal(items[items.length - 1], "\u2026 and " + (201).toLocaleString() + " more");
  await page.close();
});

test("several puzzles share one page with a chooser", async () => {
  const { page } = await open(twoPage);
  const options = await page.$$eval("#chooser option", (list) => list.map((o) => o.textContent));
  assert.equal(options.length, 2);
  assert.match(options[1], /^colours/);
  const data = await pageData(page);
  await drag(page, ...data.puzzles[0].answers[0].line);
  await page.select("#chooser", "1");
  assert.equal(await page.$eval("#puzzle-title", (t) => t.textContent), data.puzzles[1].title);
  assert.equal(await page.$$eval("#grid .cell", (cells) => cells.length), 7 * 7);
  await drag(page, ...data.puzzles[1].answers[0].line, 1);
  await messageIs(page, new RegExp("^Found " + data.puzzles[1].answers[0].text));
  await page.select("#chooser", "0");
  assert.deepEqual(await found(page), [true, false, false, false], "the first puzzle kept its progress");
  await page.close();
});

test("the page plays in Firefox too", async () => {
  const firefoxBrowser = await puppeteer.launch({
    browser: "firefox",
    executablePath: firefox,
    headless: true,
    userDataDir: mkdtempSync(join(tmpdir(), "glimmerset-firefox-")),
  });
  try {
    const { page, outside, errors } = await open(smallPage, { width: 390, height: 844 }, firefoxBrowser);
    const puzzle = (await pageData(page)).puzzles[0];
    await drag(page, ...puzzle.answers[0].line);
    await messageIs(page, new RegExp("^Found " + puzzle.answers[0].text));
    await drag(page, ...wrongLine(puzzle));
    await messageIs(page, /Wrong lines: 1\./);
    // The keyboard: to the second answer's first letter, a space, along it, a space.
    const [from, to] = puzzle.answers[1].line;
    await page.focus("#grid");
    let [r, c] = await cursor(page);
    while (r !== from[0]) { await page.keyboard.press(r < from[0] ? "ArrowDown" : "ArrowUp"); r += r < from[0] ? 1 : -1; }
    while (c !== from[1]) { await page.keyboard.press(c < from[1] ? "ArrowRight" : "ArrowLeft"); c += c < from[1] ? 1 : -1; }
    await page.keyboard.press(" ");
    const dr = Math.sign(to[0] - from[0]), dc = Math.sign(to[1] - from[1]);
    for (let i = 0; i < Math.max(Math.abs(to[0] - from[0]), Math.abs(to[1] - from[1])); i++) await page.keyboard.press(keyFor[`${dr},${dc}`]);
    await page.keyboard.press(" ");
    await messageIs(page, new RegExp("^Found " + puzzle.answers[1].text));
    assert.deepEqual(await found(page), [true, true, false, false]);
    await page.screenshot({ path: join(outDir, "web-page-firefox-390.png"), fullPage: true });
    assert.deepEqual(outside, []);
    assert.deepEqual(errors, []);
  } finally {
    await firefoxBrowser.close();
  }
});
