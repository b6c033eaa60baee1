// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a Glimmerset puzzle in the browser. A line is traced by dragging across the letters
// (mouse, finger or pen) or from the keyboard; a straight line whose letters read a word of the
// list, either way, finds that word. Wrong lines are shown briefly and counted.
"use strict";

(function () {
  const data = JSON.parse(document.getElementById("puzzles").textContent);
  const grid = document.getElementById("grid");
  const marks = document.getElementById("marks");
  const frame = grid.parentElement;
  const score = document.getElementById("score");
  const message = document.getElementById("message");
  const wordList = document.getElementById("words");
  const againButton = document.getElementById("again");
  // The page made without answers has no way to show them.
  const showButton = data.showAnswers ? document.createElement("button") : null;
  if (showButton) {
    showButton.type = "button";
    showButton.id = "show-answers";
    againButton.before(showButton);
  }
  const chooser = document.getElementById("chooser");
  const svgNs = "http://www.w3.org/2000/svg";

  // The eight directions a line can run in.
  const steps = {
    ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0],
    Home: [-1, -1], PageUp: [-1, 1], End: [1, -1], PageDown: [1, 1],
  };

  // What the player has done in each puzzle, kept while another puzzle is shown.
  const games = data.puzzles.map(() => ({ found: new Map(), wrong: 0, shown: false, done: false }));
  let current = 0;
  let puzzle = null;
  let game = null;
  let cursor = { r: 0, c: 0 };
  let anchor = null;       // where the line being traced starts
  let end = null;          // where it ends now
  let dragging = false;

  document.getElementById("created").textContent = data.created ? "Glimmerset Created " + data.created : "";
  if (data.typeface) useTypeface(data.typeface);

  // The typeface chosen for the grid and the list travels in the page, so it shows on a device
  // where it is not installed; a face given by name only is used where it is installed.
  function useTypeface(typeface) {
    for (const face of typeface.faces || []) {
      const bytes = Uint8Array.from(atob(face.data), (c) => c.charCodeAt(0));
      document.fonts.add(new FontFace(typeface.family, bytes, { weight: String(face.weight) }));
    }
    for (const element of [grid, wordList])
      element.style.fontFamily = JSON.stringify(typeface.family) + ", " + getComputedStyle(element).fontFamily;
  }

  function rows() { return puzzle.rows.length; }
  function cols() { return rows() ? puzzle.rows[0].length : 0; }
  function letter(r, c) { return puzzle.rows[r][c] || ""; }
  // A puzzle for young readers shows its letters small; the lines are still read in capitals.
  function shown(text) { return puzzle.small ? text.toLowerCase() : text; }
  function inside(r, c) { return r >= 0 && c >= 0 && r < rows() && c < cols(); }
  function present() { return puzzle.answers.filter((a) => a.present).length; }
  function cellId(r, c) { return "cell-" + current + "-" + r + "-" + c; }

  function say(text, done) {
    // A new node each time, so that the same words twice are still read out.
    message.textContent = "";
    message.classList.toggle("done", !!done);
    window.setTimeout(() => { message.textContent = text; }, 30);
  }

  // The cells of the straight line from a to b, or null when a and b are not on one.
  function lineCells(a, b) {
    const dr = b.r - a.r, dc = b.c - a.c;
    if (dr !== 0 && dc !== 0 && Math.abs(dr) !== Math.abs(dc)) return null;
    const n = Math.max(Math.abs(dr), Math.abs(dc));
    const cells = [];
    for (let i = 0; i <= n; i++) cells.push({ r: a.r + Math.sign(dr) * i, c: a.c + Math.sign(dc) * i });
    return cells;
  }

  // The end of the straight line from a that comes nearest to b (a pointer rarely keeps a line).
  function snap(a, b) {
    const dr = b.r - a.r, dc = b.c - a.c;
    if (dr === 0 && dc === 0) return { r: a.r, c: a.c };
    const angle = Math.round(Math.atan2(dr, dc) / (Math.PI / 4));
    const sr = Math.round(Math.sin(angle * Math.PI / 4)), sc = Math.round(Math.cos(angle * Math.PI / 4));
    let n = sr !== 0 && sc !== 0 ? Math.round((Math.abs(dr) + Math.abs(dc)) / 2) : Math.max(Math.abs(dr), Math.abs(dc));
    while (n > 0 && !inside(a.r + sr * n, a.c + sc * n)) n--;
    return { r: a.r + sr * n, c: a.c + sc * n };
  }

  function capsule(a, b, cls, colour) {
    const x1 = a.c + 0.5, y1 = a.r + 0.5, x2 = b.c + 0.5, y2 = b.r + 0.5;
    const length = Math.hypot(x2 - x1, y2 - y1) + 0.84;
    const angle = Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI;
    const rect = document.createElementNS(svgNs, "rect");
    rect.setAttribute("x", String(-length / 2));
    rect.setAttribute("y", "-0.42");
    rect.setAttribute("width", String(length));
    rect.setAttribute("height", "0.84");
    rect.setAttribute("rx", "0.42");
    rect.setAttribute("transform", "translate(" + (x1 + x2) / 2 + " " + (y1 + y2) / 2 + ") rotate(" + angle + ")");
    rect.setAttribute("class", cls);
    if (colour) {
      rect.setAttribute("fill", colour);
      rect.setAttribute("stroke", colour);
    }
    return rect;
  }

  function drawMarks() {
    marks.replaceChildren();
    const ring = (a, b, cls, colour) => {
      marks.appendChild(capsule(a, b, "edge"));
      marks.appendChild(capsule(a, b, cls, colour));
    };
    game.found.forEach((line, index) => ring(line[0], line[1], "found", puzzle.answers[index].colour));
    if (game.shown)
      puzzle.answers.forEach((answer, index) => {
        if (answer.line && !game.found.has(index)) {
          const [a, b] = answer.line;
          ring({ r: a[0], c: a[1] }, { r: b[0], c: b[1] }, "shown", answer.colour);
        }
      });
    if (anchor) marks.appendChild(capsule(anchor, end && lineCells(anchor, end) ? end : anchor, "tracing"));
  }

  function foundWordsAt(r, c) {
    const words = [];
    game.found.forEach((line, index) => {
      const cells = lineCells(line[0], line[1]) || [];
      if (cells.some((cell) => cell.r === r && cell.c === c)) words.push(puzzle.answers[index].text);
    });
    return words;
  }

  function describeCell(r, c) {
    const cell = document.getElementById(cellId(r, c));
    if (!cell) return;
    const words = foundWordsAt(r, c);
    let label = (letter(r, c) || "No letter") + ", row " + (r + 1) + ", column " + (c + 1);
    if (words.length) label += ", found: " + words.join(", ");
    if (anchor && anchor.r === r && anchor.c === c) label += ", line starts here";
    cell.setAttribute("aria-label", label);
    cell.setAttribute("aria-selected", words.length ? "true" : "false");
  }

  function describeAll() {
    for (let r = 0; r < rows(); r++) for (let c = 0; c < cols(); c++) describeCell(r, c);
  }

  function showCursor() {
    grid.querySelectorAll(".cursor, .anchor").forEach((cell) => cell.classList.remove("cursor", "anchor"));
    const cell = document.getElementById(cellId(cursor.r, cursor.c));
    if (cell) {
      cell.classList.add("cursor");
      grid.setAttribute("aria-activedescendant", cell.id);
    }
    if (anchor) {
      const start = document.getElementById(cellId(anchor.r, anchor.c));
      if (start) start.classList.add("anchor");
    }
  }

  function showScore() {
    score.textContent = "Found " + game.found.size + " of " + present() + " \u00b7 Wrong lines: " + game.wrong;
    Array.from(wordList.children).forEach((item, index) => {
      const answer = puzzle.answers[index];
      const found = game.found.has(index);
      item.classList.toggle("found", found);
      item.querySelector(".note").textContent = !answer.present ? " (not in this grid)" : found ? " (found)" : "";
    });
  }

  function build() {
    puzzle = data.puzzles[current];
    game = games[current];
    anchor = end = null;
    cursor = { r: 0, c: 0 };
    document.getElementById("puzzle-title").textContent = puzzle.title;
    document.title = puzzle.title ? puzzle.title + " \u2013 Glimmerset" : "Glimmerset";
    frame.style.setProperty("--rows", String(Math.max(rows(), 1)));
    frame.style.setProperty("--cols", String(Math.max(cols(), 1)));
    marks.setAttribute("viewBox", "0 0 " + Math.max(cols(), 1) + " " + Math.max(rows(), 1));
    marks.setAttribute("preserveAspectRatio", "none");
    grid.setAttribute("aria-label", "Puzzle grid, " + rows() + " rows by " + cols() + " columns");
    grid.setAttribute("aria-rowcount", String(rows()));
    grid.setAttribute("aria-colcount", String(cols()));
    grid.classList.toggle("large", cols() > 24);
    // A cell outside a puzzle's shape holds no letter and is drawn as nothing.
    const outside = (r, c) => inside(r, c) && !letter(r, c);
    let shaped = false;
    for (let r = 0; r < rows(); r++) for (let c = 0; c < cols(); c++) shaped = shaped || outside(r, c);
    grid.replaceChildren();
    for (let r = 0; r < rows(); r++) {
      const row = document.createElement("div");
      row.className = "row";
      row.setAttribute("role", "row");
      row.setAttribute("aria-rowindex", String(r + 1));
      for (let c = 0; c < cols(); c++) {
        const cell = document.createElement("div");
        cell.className = "cell" + (c === cols() - 1 ? " last-col" : "") + (r === rows() - 1 ? " last-row" : "");
        if (outside(r, c)) {
          cell.classList.add("outside");
        } else if (shaped) {
          if (c === 0 || outside(r, c - 1)) cell.classList.add("edge-left");
          if (r === 0 || outside(r - 1, c)) cell.classList.add("edge-top");
        }
        cell.id = cellId(r, c);
        cell.setAttribute("role", "gridcell");
        cell.setAttribute("aria-colindex", String(c + 1));
        cell.textContent = shown(letter(r, c));
        row.appendChild(cell);
      }
      grid.appendChild(row);
    }
    frame.classList.toggle("shaped", shaped);
    wordList.replaceChildren();
    wordList.style.setProperty("--longest", String(Math.max(0, ...puzzle.answers.map((a) => a.text.length))));
    puzzle.answers.forEach((answer) => {
      const item = document.createElement("li");
      item.style.setProperty("--swatch", answer.colour);
      if (!answer.present) item.classList.add("missing");
      const text = document.createElement("span");
      text.className = "text";
      text.textContent = shown(answer.text);
      const note = document.createElement("span");
      note.className = "note visually-hidden";
      item.append(text, note);
      wordList.appendChild(item);
    });
    if (puzzle.more > 0) {
      // A list longer than a page shows ends with how many more there are.
      const item = document.createElement("li");
      item.className = "more";
      item.textContent = "\u2026 and " + puzzle.more.toLocaleString() + " more";
      wordList.appendChild(item);
    }
    if (showButton) {
      showButton.setAttribute("aria-pressed", String(game.shown));
      showButton.textContent = game.shown ? "Hide answers" : "Show answers";
    }
    describeAll();
    showScore();
    showCursor();
    drawMarks();
    message.textContent = "";
  }

  // A finished line: the word it reads, if it is one of the list, is found; else it is wrong.
  function finish(a, b) {
    const cells = lineCells(a, b);
    anchor = end = null;
    // A line reads letters only: one that crosses a cell outside the shape reads no word.
    if (!cells || cells.length < 2 || cells.some((cell) => !letter(cell.r, cell.c))) {
      drawMarks();
      showCursor();
      return;
    }
    const forward = cells.map((cell) => letter(cell.r, cell.c)).join("").toUpperCase();
    const backward = cells.map((cell) => letter(cell.r, cell.c)).reverse().join("").toUpperCase();
    const index = puzzle.answers.findIndex((answer, i) =>
      answer.present && !game.found.has(i) && (answer.text.toUpperCase() === forward || answer.text.toUpperCase() === backward));
    if (index >= 0) {
      game.found.set(index, [a, b]);
      cells.forEach((cell) => describeCell(cell.r, cell.c));
      showScore();
      drawMarks();
      if (game.found.size === present()) {
        game.done = true;
        say("Found " + shown(puzzle.answers[index].text) + ". Puzzle complete! All " + present() + " words found with " +
            game.wrong + (game.wrong === 1 ? " wrong line." : " wrong lines."), true);
      } else {
        say("Found " + shown(puzzle.answers[index].text) + ". " + game.found.size + " of " + present() + " found.");
      }
    } else if (puzzle.answers.some((answer, i) => game.found.has(i) &&
               (answer.text.toUpperCase() === forward || answer.text.toUpperCase() === backward))) {
      drawMarks();
      say(forward + " is already found.");
    } else {
      game.wrong += 1;
      showScore();
      drawMarks();
      const wrongMark = capsule(a, b, "wrong");
      wrongMark.setAttribute("data-wrong", "");
      marks.appendChild(wrongMark);
      window.setTimeout(() => wrongMark.remove(), 900);
      say("Not a word of the list: " + forward + ". Wrong lines: " + game.wrong + ".");
    }
    showCursor();
  }

  // ---- pointer: mouse, finger or pen ----

  function cellAtPoint(event) {
    const box = grid.getBoundingClientRect();
    const c = Math.floor((event.clientX - box.left) / box.width * cols());
    const r = Math.floor((event.clientY - box.top) / box.height * rows());
    return { r: Math.min(Math.max(r, 0), rows() - 1), c: Math.min(Math.max(c, 0), cols() - 1) };
  }

  grid.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || !rows()) return;
    event.preventDefault();
    grid.classList.remove("keyboard");
    grid.classList.add("pointer");
    grid.focus({ preventScroll: true });
    grid.setPointerCapture(event.pointerId);
    dragging = true;
    anchor = cellAtPoint(event);
    end = anchor;
    cursor = { r: anchor.r, c: anchor.c };
    showCursor();
    drawMarks();
  });

  grid.addEventListener("pointermove", (event) => {
    if (!dragging) return;
    const next = snap(anchor, cellAtPoint(event));
    if (end && next.r === end.r && next.c === end.c) return;
    end = next;
    drawMarks();
  });

  grid.addEventListener("pointerup", (event) => {
    if (!dragging) return;
    dragging = false;
    if (grid.hasPointerCapture(event.pointerId)) grid.releasePointerCapture(event.pointerId);
    cursor = { r: end.r, c: end.c };
    finish(anchor, end);
  });

  grid.addEventListener("pointercancel", () => {
    dragging = false;
    anchor = end = null;
    drawMarks();
    showCursor();
  });

  // ---- keyboard ----

  grid.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || !rows()) return;
    grid.classList.remove("pointer");
    const step = steps[event.key];
    if (step) {
      event.preventDefault();
      grid.classList.add("keyboard");
      const r = cursor.r + step[0], c = cursor.c + step[1];
      if (!inside(r, c)) return;
      cursor = { r, c };
      if (anchor) end = lineCells(anchor, cursor) ? { r, c } : null;
      showCursor();
      drawMarks();
    } else if (event.key === " " || event.key === "Enter") {
      event.preventDefault();
      grid.classList.add("keyboard");
      if (!anchor) {
        anchor = { r: cursor.r, c: cursor.c };
        end = anchor;
        describeCell(anchor.r, anchor.c);
        say("Line starts at " + letter(anchor.r, anchor.c) + ", row " + (anchor.r + 1) + ", column " + (anchor.c + 1) + ".");
        showCursor();
        drawMarks();
      } else if (!lineCells(anchor, cursor)) {
        say("Not a straight line: move along a row, a column or a diagonal.");
      } else {
        const start = anchor;
        finish(start, { r: cursor.r, c: cursor.c });
        describeCell(start.r, start.c);
      }
    } else if (event.key === "Escape" && anchor) {
      event.preventDefault();
      const start = anchor;
      anchor = end = null;
      describeCell(start.r, start.c);
      showCursor();
      drawMarks();
      say("Line stopped.");
    }
  });

  // ---- buttons and the chooser ----

  if (showButton) showButton.addEventListener("click", () => {
    game.shown = !game.shown;
    showButton.setAttribute("aria-pressed", String(game.shown));
    showButton.textContent = game.shown ? "Hide answers" : "Show answers";
    drawMarks();
    say(game.shown ? "The answers are shown in the grid." : "The answers are hidden.");
  });

  againButton.addEventListener("click", () => {
    games[current] = { found: new Map(), wrong: 0, shown: false, done: false };
    build();
    say("Started again.");
  });

  if (data.puzzles.length > 1) {
    document.getElementById("chooser-box").hidden = false;
    data.puzzles.forEach((p, index) => {
      const option = document.createElement("option");
      option.value = String(index);
      option.textContent = p.title || "Puzzle " + (index + 1);
      chooser.appendChild(option);
    });
    chooser.addEventListener("change", () => {
      current = Number(chooser.value);
      build();
    });
  }

  if (data.puzzles.length) build();
})();
