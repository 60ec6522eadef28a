// Plays the web build as a phone player would: Debian's chromium with a 390x844
// touch screen at device pixel ratio 3 opens the page, taps Free Play, serves the
// first customer by dragging with a finger, reads the money label, then reloads
// and reads the coins the page stored; then plays in a browser that refuses to
// store anything. Prints the page's sizes and timings; screenshots go to
// build/web/artifacts/. Exit status 0 when every check held.
//
//   node tests/web/play_first_customer.mjs      (after scripts/web --build-only)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { dishCustomer, launchBrowser } from './page_helpers.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDir = path.resolve(here, '../../build/web/page');
const artifacts = path.resolve(here, '../../build/web/artifacts');
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Content-Length': body.length });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function gzippedSize(files) {
  return files.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(pageDir, f)), { level: 9 }).length, 0);
}

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

// The centre of the first item the last frame drew for `name`, in CSS pixels.
async function spot(page, name) {
  const at = await page.evaluate((n) => {
    const item = window.bistro.find(n)[0];
    if (!item) return null;
    const box = document.getElementById('game').getBoundingClientRect();
    const scale = box.width / document.getElementById('game').width;
    return { x: box.left + item.x * scale, y: box.top + item.y * scale };
  }, name);
  if (!at) throw new Error('nothing named ' + name + ' is on the screen');
  return at;
}

async function cssSpot(page, item) {
  return page.evaluate((at) => {
    const canvas = document.getElementById('game'), box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    return { x: box.left + at.x * scale, y: box.top + at.y * scale };
  }, item);
}

// Every wait is on something the page shows, never on the clock: a machine busy
// with other work may take many times longer than a quiet one. The limit is only
// there to end a run that will never get there.
const kLimitMs = 30000;
const nextFrames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
// Until `count` log lines hold `text`.
const waitLog = (page, text, count = 1) =>
  page.waitForFunction((t, n) => window.bistro.log.filter((l) => l.includes(t)).length >= n, { timeout: kLimitMs },
                       text, count);
const textOf = (page, name) => page.evaluate((n) => (window.bistro.find(n)[0] || {}).text, name);

async function tap(page, name) {
  const at = await spot(page, name);
  await page.touchscreen.tap(at.x, at.y);
  await nextFrames(page);
}

// Where the first customer sits (the one who ordered a dish), once everyone in
// has sat down: shared with the other browser tests.
const firstCustomerSeat = dishCustomer;

// One finger from the middle of `from` to the middle of `to` (an object's name, or
// a spot in canvas pixels), in small steps a frame apart.
async function drag(page, from, to) {
  const a = await spot(page, from), b = typeof to === 'string' ? await spot(page, to) : await cssSpot(page, to);
  await page.touchscreen.touchStart(a.x, a.y);
  await nextFrames(page);
  for (let i = 1; i <= 10; i++) {
    await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10);
    await nextFrames(page);
  }
  await page.touchscreen.touchEnd();
  await nextFrames(page);
}

// Until the game has run `count` more frames: it has seen what the pointer did
// (a release clears the hand in the frame after it).
async function gameSteps(page, count) {
  const from = await page.evaluate(() => window.bistro.stats.steps);
  await page.waitForFunction((n) => window.bistro.stats.steps >= n, { polling: 'raf', timeout: kLimitMs },
                             from + count);
}

// An ingredient dragged from its dispenser onto the first plate.
async function stack(page, ingredient) {
  await drag(page, ingredient, 'serverPlate-1');
  await gameSteps(page, 5);
}

function figures(frameMs) {
  const sorted = [...frameMs].sort((x, y) => x - y);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { frames: sorted.length, median: at(0.5), p95: at(0.95), max: sorted[sorted.length - 1] };
}

// The longest any condition is waited for, however busy the machine.
const kWaitMs = 20000;

// A browser that refuses to store (storage full, or switched off): the page says so over
// the game, the game goes on with what it set, and what waited is stored as soon as the
// browser takes it (here when the page is hidden). Then a stored value with a NUL inside
// reads as its default, with the key named on the console.
async function playWithoutStorage(browser, origin) {
  const context = await browser.createIncognitoBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Safari/537.36' });
  const warnings = [];
  page.on('console', (m) => { if (m.type() === 'warning' || m.type() === 'error') warnings.push(m.text()); });
  await page.evaluateOnNewDocument(() => {
    const setItem = Storage.prototype.setItem;
    window.refuseStorage = true;
    Storage.prototype.setItem = function (key, value) {
      if (window.refuseStorage) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  const notice = () => page.evaluate(() => window.bistro.notice());
  const stored = (key) => page.evaluate((k) => localStorage.getItem(k), key);
  try {
    await page.goto(origin + '/?seed=7');
    await page.waitForFunction(() => window.bistro && window.bistro.find('Button-LoadFreePlay').length > 0,
                               { timeout: kWaitMs });
    await page.waitForFunction(() => window.bistro.notice() !== '', { timeout: kWaitMs }).catch(() => {});
    const refused = await notice();
    check(refused.includes('refuses to save the game'), 'a refused first launch is said over the game: "' + refused + '"');
    check((await stored('bistro-rush/Inited')) === null, 'nothing reached the refusing storage');
    await page.screenshot({ path: path.join(artifacts, 'storage-refused.png') });

    await tap(page, 'Button-LoadFreePlay');
    await waitLog(page, 'would like a', kWaitMs / 1000).catch(() => {});
    check(await page.evaluate(() => window.bistro.log.some((l) => l.includes('would like a'))),
          'the game plays on with what it set (free play, through the line over it)');

    await page.evaluate(() => {
      window.refuseStorage = false;
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction(() => localStorage.getItem('bistro-rush/gameMode') !== null, { timeout: kWaitMs })
      .catch(() => {});
    const kept = { inited: await stored('bistro-rush/Inited'), mode: await stored('bistro-rush/gameMode') };
    check(kept.inited === 'int:1' && kept.mode === 'string:FREEPLAY',
          'what waited is stored once the browser takes it (' + kept.inited + ', ' + kept.mode + ')');

    await page.evaluate(() => localStorage.setItem('bistro-rush/PlayerMoney', 'int:120\u0000 5'));
    await page.reload();
    await page.waitForFunction(() => window.bistro && window.bistro.find('PlayerCoinsText').length > 0,
                               { timeout: kWaitMs });
    check((await textOf(page, 'PlayerCoinsText')) === '0', 'a stored "int:120\\0 5" shows as 0 coins, not 120');
    check(warnings.some((w) => w.includes('"PlayerMoney"') && w.includes('int:120\\u0000 5')),
          'the damaged value is named on the console');
  } finally {
    await context.close();
  }
}

async function main() {
  fs.mkdirSync(artifacts, { recursive: true });
  const server = await serve(pageDir);
  const origin = 'http://127.0.0.1:' + server.address().port;
  const browser = await launchBrowser();
  try {
    const context = await browser.createIncognitoBrowserContext();  // an empty localStorage
    const page = await context.newPage();
    await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Safari/537.36' });
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning' || m.type() === 'error') warnings.push(m.text()); });
    page.on('pageerror', (e) => warnings.push(e.message));

    await page.goto(origin + '/?seed=7');
    await page.waitForFunction(() => window.bistro && window.bistro.find('Button-LoadFreePlay').length > 0,
                               { timeout: kLimitMs });
    const firstFrameMs = await page.evaluate(() => window.bistro.stats.firstFrameMs);
    check((await textOf(page, 'PlayerCoinsText')) === '0', 'a first visit shows 0 coins in the menu');
    // A menu standing still passes its frames unrun: no step, no canvas call.
    const menuDraws = await page.evaluate(() => window.bistro.stats.frames);
    await page.waitForFunction(() => window.bistro.stats.stillRun >= 120, { timeout: 20000 }).catch(() => {});
    const stillMenu = await page.evaluate(() => ({ run: window.bistro.stats.stillRun, draws: window.bistro.stats.frames }));
    check(stillMenu.run >= 120, 'the still menu passes its frames unrun (' + stillMenu.run + ' in a row)');
    console.log('canvas draws while the menu stood still: ' + (stillMenu.draws - menuDraws));

    await tap(page, 'Button-LoadFreePlay');
    await waitLog(page, 'would like a Cheese Sandwich');
    await page.waitForFunction(() => window.bistro.sound() === 'running', { timeout: kLimitMs }).catch(() => {});
    check((await page.evaluate(() => window.bistro.sound())) === 'running', 'the first touch started the sound');
    const seat = await firstCustomerSeat(page);
    await page.evaluate(() => { window.bistro.stats.frameMs.length = 0; window.bistro.stats.drawnMs.length = 0;
                              window.bistro.stats.canvasMs.length = 0; });
    await stack(page, 'Ingredient-01');
    await stack(page, 'Ingredient-05');
    await stack(page, 'Ingredient-10');
    const released = await page.evaluate(() => window.bistro.log.filter((l) => l.includes('Back to where')).length);
    await drag(page, 'serverPlate-1', seat);
    await waitLog(page, 'Back to where we belong', released + 1);
    // Who was there when the plate was let go on the first customer's seat: what a
    // plate handed to the wrong customer needs to be told apart from a slow page.
    const handOver = await page.evaluate(() => ({
      wrong: window.bistro.log.some((l) => l.includes('Order is not correct.')),
      ordered: window.bistro.log.filter((l) => / would like a | only wants a drink/.test(l)).length,
      figures: window.bistro.find('Figure').map((f) => Math.round(f.x) + ',' + Math.round(f.y)),
    }));
    check(!handOver.wrong, 'the plate went to the customer it was dropped on' + (handOver.wrong
      ? ' (let go at ' + Math.round(seat.x) + ',' + Math.round(seat.y) + '; ' + handOver.ordered +
        ' customers so far, figures at ' + handOver.figures.join(' ') + ')' : ''));
    await waitLog(page, 'Order is correct.');
    // The customer pays the dish's 15 and a tip for the patience left: the label shows the whole payment.
    await waitLog(page, 'FinalMoney: 15/0/');
    const paid = await page.evaluate(() =>
      window.bistro.log.map((l) => /^FinalMoney: (\d+)$/.exec(l)).filter(Boolean).map((m) => m[1])[0]);
    await page.waitForFunction((p) => (window.bistro.find('MoneyText')[0] || {}).text === '$' + p,
                               { timeout: kLimitMs }, paid).catch(() => {});
    const money = await textOf(page, 'MoneyText');
    check(Number(paid) >= 15 && money === '$' + paid, 'the money label shows the payment, ' + money + ' for $' + paid);
    const busy = figures(await page.evaluate(() => window.bistro.stats.frameMs));
    const drawn = figures(await page.evaluate(() => window.bistro.stats.drawnMs));
    const canvasPart = figures(await page.evaluate(() => window.bistro.stats.canvasMs));
    await page.screenshot({ path: path.join(artifacts, 'first-customer.png') });

    // Switching to another tab pauses the game.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await waitLog(page, 'Game is Paused...').catch(() => {});
    check(await page.evaluate(() => window.bistro.log.includes('Game is Paused...')), 'hiding the page paused the game');
    await page.evaluate(() => {
      delete document.hidden;
      document.dispatchEvent(new Event('visibilitychange'));
    });
    // The paused game stands still: its frames make no canvas call.
    await nextFrames(page);
    await nextFrames(page);
    const pausedFrom = await page.evaluate(() => ({ draws: window.bistro.stats.frames, steps: window.bistro.stats.steps }));
    await page.waitForFunction((s) => window.bistro.stats.steps >= s + 120, { timeout: 20000 }, pausedFrom.steps)
      .catch(() => {});
    const pausedTo = await page.evaluate(() => ({ draws: window.bistro.stats.frames, steps: window.bistro.stats.steps }));
    check(pausedTo.steps >= pausedFrom.steps + 120 && pausedTo.draws === pausedFrom.draws,
          'the paused game draws nothing (' + (pausedTo.draws - pausedFrom.draws) + ' canvas draws in ' +
          (pausedTo.steps - pausedFrom.steps) + ' frames)');

    const stored = await page.evaluate(() => ({ mode: localStorage.getItem('bistro-rush/gameMode'),
                                                inited: localStorage.getItem('bistro-rush/Inited') }));
    check(stored.mode === 'string:FREEPLAY', 'tapping Free Play stored the game mode (' + stored.mode + ')');
    check(stored.inited === 'int:1', 'the first launch was stored (' + stored.inited + ')');

    // Coins as a purchase leaves them, and one value nobody can read.
    await page.evaluate(() => {
      localStorage.setItem('bistro-rush/PlayerMoney', 'int:120');
      localStorage.setItem('bistro-rush/AvailableCandy', 'int:lots');
    });
    await page.reload();
    await page.waitForFunction(() => window.bistro && window.bistro.find('PlayerCoinsText').length > 0,
                               { timeout: kLimitMs });
    check((await textOf(page, 'PlayerCoinsText')) === '120', 'after a reload the menu shows the 120 stored coins');
    check(warnings.some((w) => w.includes('"AvailableCandy"') && w.includes('int:lots')),
          'the unreadable stored value was reported on the console');
    await page.screenshot({ path: path.join(artifacts, 'menu-after-reload.png') });
    const others = warnings.filter((w) => !w.includes('"AvailableCandy"'));
    check(others.length === 0, 'no other warning or error on the console' + (others.length ? ': ' + others[0] : ''));

    // A browser without WebAssembly gets a message instead of a progress bar that never moves.
    const bare = await context.newPage();
    await bare.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await bare.goto(origin + '/');
    await bare.waitForFunction(() => (document.querySelector('#status .message') || {}).textContent,
                               { timeout: kLimitMs }).catch(() => {});
    const message = await bare.evaluate(() => (document.querySelector('#status .message') || {}).textContent || '');
    check(message.includes('needs WebAssembly'), 'without WebAssembly the page says so: "' + message + '"');
    await bare.close();

    await playWithoutStorage(browser, origin);

    const size = gzippedSize(['bistro.wasm', 'bistro.js', 'page.js', 'index.html', 'manifest.webmanifest']);
    console.log('gzipped wasm + js + page: ' + (size / 1024).toFixed(0) + ' KB');
    console.log('navigation to first frame: ' + firstFrameMs.toFixed(0) + ' ms');
    console.log('main-thread time per frame while serving (' + busy.frames + ' frames): median ' +
                busy.median.toFixed(2) + ' ms, 95th percentile ' + busy.p95.toFixed(2) + ' ms, most ' +
                busy.max.toFixed(2) + ' ms; of the ' + drawn.frames + ' that drew: median ' + drawn.median.toFixed(2) +
                ' ms, 95th percentile ' + drawn.p95.toFixed(2) + ' ms; in the canvas calls: median ' +
                canvasPart.median.toFixed(2) + ' ms, 95th percentile ' + canvasPart.p95.toFixed(2) + ' ms');
  } finally {
    await browser.close();
    server.close();
  }
  if (failures.length) {
    console.log(failures.length + ' check(s) failed');
    process.exit(1);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
