// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a batch of generated puzzle pages in Debian's headless Chromium, one browser for the
// whole batch: each job names an HTML file and either a screenshot (viewport, device scale,
// whole page or the viewport only) or a printed PDF (paper size). Reads the jobs as JSON from
// the file given, writes what each asks for. puppeteer-core comes from tests/web's node_modules.
//
//   node bench/picture/render-pages.mjs jobs.json
import { readFileSync, mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, "../../tests/web/package.json"));
const puppeteer = require("puppeteer-core");

const jobs = JSON.parse(readFileSync(process.argv[2], "utf8"));
const profile = mkdtempSync(join(tmpdir(), "glimmerset-corpus-chromium-"));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--font-render-hinting=none"],
});
try {
  const page = await browser.newPage();
  for (const job of jobs) {
    await page.setViewport({ width: job.width || 1280, height: job.height || 900, deviceScaleFactor: job.scale || 1 });
    await page.goto(pathToFileURL(job.html).href, { waitUntil: "load" });
    await page.evaluate(() => document.fonts.ready);
    if (job.pdf) {
      // The page's printable area in CSS pixels; a page that would run over is printed smaller,
      // so the puzzle stays on its first page.
      const [width, height] = job.paper === "Letter" ? [725, 965] : [703, 1032];
      await page.setViewport({ width, height, deviceScaleFactor: 1 });
      await page.goto(pathToFileURL(job.html).href, { waitUntil: "load" });
      await page.evaluate(() => document.fonts.ready);
      const size = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
      const scale = Math.max(0.1, Math.min(1, (0.97 * width) / size[0], (0.97 * height) / size[1]));
      await page.pdf({ path: job.pdf, format: job.paper || "A4", printBackground: true, scale, pageRanges: "1",
        margin: { top: "12mm", bottom: "12mm", left: "12mm", right: "12mm" } });
    } else {
      await page.screenshot({ path: job.png, fullPage: !!job.fullPage });
    }
  }
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
