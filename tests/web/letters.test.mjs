// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The exported web page for young readers and dyslexic readers, in Debian's Chromium driven
// headless by puppeteer-core: a puzzle made in small letters shows them and is played as any
// other, and a typeface chosen for the page (OpenDyslexic) is carried in it and used by the grid
// and the list. GLIMMERSET_CLI names the program; GLIMMERSET_WEB_OUT the folder for a picture.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const cli = process.env.GLIMMERSET_CLI;
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const outDir = process.env.GLIMMERSET_WEB_OUT || tmpdir();
const work = mkdtempSync(join(tmpdir(), "glimmerset-letters-"));
let browser;
let pagePath;

function runCli(args) {
  const run = spawnSync(cli, args, { encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  return { status: run.status, err: run.stderr };
}

before(async () => {
  assert.ok(cli && existsSync(cli), "GLIMMERSET_CLI must name glimmerset-cli");
  assert.ok(existsSync(chromium), chromium + " is missing: run scripts/install-deps");
  writeFileSync(join(work, "greek.txt"), "ΡΟΔΟΣ\nΝΑΞΟΣ\nΚΡΗΤΗ\nΘΗΒΑΙ\n");
  const made = runCli(["make", join(work, "greek.txt"), "--out", join(work, "greek"), "--size", "7", "--seed", "4", "--case", "lower"]);
  assert.equal(made.status, 0, made.err);
  pagePath = join(work, "greek.html");
  const exported = runCli(["export", join(work, "greek"), "--font", "OpenDyslexic", "--html", pagePath]);
  assert.equal(exported.status, 0, exported.err);
  mkdirSync(outDir, { recursive: true });
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: mkdtempSync(join(tmpdir(), "glimmerset-chromium-")),
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
});

after(async () => {
  if (browser) await browser.close();
  rmSync(work, { recursive: true, force: true });
});

test("a puzzle in small letters shows them, in the typeface the page carries, and is played as any other", async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 900 });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  const outside = [];
  page.on("request", (request) => {
    if (!request.url().startsWith("file:") && !request.url().startsWith("data:")) outside.push(request.url());
  });
  await page.goto(pathToFileURL(pagePath).href, { waitUntil: "load" });
  const data = await page.evaluate(() => JSON.parse(document.getElementById("puzzles").textContent));
  const puzzle = data.puzzles[0];
  assert.equal(puzzle.small, true);

  // Every cell shows its capital's small letter; the list shows ροδος with its final ς.
  const cells = await page.$$eval("#grid .cell", (all) => all.map((cell) => cell.textContent));
  assert.deepEqual(cells, puzzle.rows.flat().map((letter) => letter.toLowerCase()));
  assert.ok(cells.every((letter) => letter === letter.toLowerCase() && letter !== letter.toUpperCase()));
  const words = await page.$$eval("#words .text", (all) => all.map((word) => word.textContent));
  assert.deepEqual(words, ["ροδος", "ναξος", "κρητη", "θηβαι"]);

  // The carried face is loaded and used by the grid and the list.
  await page.evaluate(() => document.fonts.ready);
  assert.ok(await page.evaluate(() => document.fonts.check('16px "OpenDyslexic"')), "the typeface is loaded");
  for (const selector of ["#grid", "#words"])
    assert.match(await page.$eval(selector, (element) => getComputedStyle(element).fontFamily), /^"?OpenDyslexic"?,/);

  // Dragged across its letters, the first word is found and named in small letters.
  const [from, to] = puzzle.answers[0].line;
  const centre = async ([r, c]) => {
    const box = await (await page.$(`#cell-0-${r}-${c}`)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  };
  const a = await centre(from), b = await centre(to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 6 });
  await page.mouse.up();
  await page.waitForFunction(() => /^Found /.test(document.getElementById("message").textContent), { timeout: 3000 });
  assert.match(await page.$eval("#message", (m) => m.textContent), /^Found ροδος\./);
  await page.screenshot({ path: join(outDir, "web-page-small-letters.png"), fullPage: true });
  assert.deepEqual(errors, []);
  assert.deepEqual(outside, [], "the page asked for nothing outside itself");
  await page.close();
});
