// The settings in the browser page, on Debian's chromium as a 360x640 phone
// with a touch screen: a first visit takes less motion from the browser's
// prefers-reduced-motion and larger text from its font size; the vibration
// switch shows on a touch screen; switches tapped in the settings panel are in
// localStorage and still on after a reload; a refused order buzzes through the
// Vibration API. Exit status 0 when every check held.
//
//   node tests/web/settings_in_the_page.mjs      (after the web build)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './page_helpers.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDir = path.resolve(here, '../../build/web/page');
const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
const kWait = { timeout: 20000 };

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

const stored = (page, key) => page.evaluate((k) => localStorage.getItem('bistro-rush/' + k), key);
const shown = (page, name) => page.waitForFunction((n) => window.bistro.find(n).length > 0, kWait, name);

// The centre of the first item drawn for `name` (or a canvas spot), in CSS pixels.
async function cssSpot(page, name) {
  return page.evaluate((n) => {
    const item = typeof n === 'string' ? window.bistro.find(n)[0] : n;
    if (!item) return null;
    const canvas = document.getElementById('game'), box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    return { x: box.left + item.x * scale, y: box.top + item.y * scale };
  }, name);
}

async function tap(page, name) {
  if (typeof name === 'string') await shown(page, name);
  const at = await cssSpot(page, name);
  await page.touchscreen.tap(at.x, at.y);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// The "On"/"Off" a switch shows: the label drawn inside the switch's own box.
async function switchState(page, name) {
  return page.evaluate((n) => {
    const box = window.bistro.find(n)[0];
    if (!box) return 'not shown';
    const inside = window.bistro.texts().filter((t) => (t.text === 'On' || t.text === 'Off') &&
      Math.abs(t.y - box.y) < box.height / 2 && Math.abs(t.x - box.x) < box.width / 2);
    return inside.length ? inside[0].text : 'no label';
  }, name);
}

// Where the first customer sits, once its figure has stopped walking.
async function seated(page) {
  let last = null;
  for (let still = 0, tries = 0; still < 5 && tries < 200; tries++) {
    const figure = await page.evaluate(() => window.bistro.find('Figure')[0] || null);
    still = figure && last && figure.x === last.x && figure.y === last.y ? still + 1 : 0;
    last = figure;
    await new Promise((r) => setTimeout(r, 100));
  }
  return last;
}

async function openPage(context, origin, setUp) {
  const page = await context.newPage();
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Safari/537.36' });
  if (setUp) await setUp(page);
  await page.goto(origin + '/?seed=7');
  await shown(page, 'Button-Settings');
  return page;
}

async function main() {
  const server = await serve(pageDir);
  const origin = 'http://127.0.0.1:' + server.address().port;
  const browser = await launchBrowser();
  try {
    // A browser asking for reduced motion, at its usual font size.
    const calm = await browser.createIncognitoBrowserContext();
    const page = await openPage(calm, origin,
      (p) => p.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]));
    check((await stored(page, 'ReducedMotionState')) === 'int:1', 'prefers-reduced-motion gave less motion');
    check((await stored(page, 'LargerTextState')) === 'int:0', 'the usual font size gave the usual text');

    await tap(page, 'Button-Settings');
    await shown(page, 'SettingsPanel');
    check((await switchState(page, 'Switch-ReducedMotion')) === 'On', 'the panel shows less motion on');
    check((await switchState(page, 'Switch-Vibration')) === 'Off', 'a touch screen shows the vibration switch, off');
    await tap(page, 'Switch-TapToPlace');
    await tap(page, 'Switch-Vibration');
    check((await stored(page, 'TapToPlaceState')) === 'int:1', 'tap to place was stored');
    check((await stored(page, 'VibrationState')) === 'int:1', 'vibration was stored');

    await page.reload();
    await shown(page, 'Button-Settings');
    await tap(page, 'Button-Settings');
    await shown(page, 'SettingsPanel');
    check((await switchState(page, 'Switch-TapToPlace')) === 'On' &&
          (await switchState(page, 'Switch-Vibration')) === 'On', 'after a reload both switches are still on');
    await tap(page, 'Button-CloseSettings');

    // A plate holding a bun alone is refused: the phone buzzes.
    await tap(page, 'Button-LoadFreePlay');
    await page.waitForFunction(() => window.bistro.log.some((l) => l.includes('would like a Cheese Sandwich')), kWait);
    const seat = await seated(page);
    await tap(page, 'Ingredient-01');
    await tap(page, 'serverPlate-1');
    await tap(page, 'serverPlate-1');
    await tap(page, seat);
    await page.waitForFunction(() => window.bistro.log.includes('Order is not correct.'), kWait).catch(() => {});
    check(await page.evaluate(() => window.bistro.log.includes('Order is not correct.')),
          'a bun alone, carried by taps, was refused');
    check(JSON.stringify(await page.evaluate(() => window.bistro.vibrated)) === '[80]',
          'the refusal buzzed once: ' + JSON.stringify(await page.evaluate(() => window.bistro.vibrated)));

    // A browser whose font size is set larger than the usual 16 px.
    const large = await browser.createIncognitoBrowserContext();
    const big = await openPage(large, origin, async (p) => {
      const cdp = await p.target().createCDPSession();
      await cdp.send('Page.setFontSizes', { fontSizes: { standard: 24 } });
    });
    check((await stored(big, 'LargerTextState')) === 'int:1', 'a larger browser font size gave larger text');
    check((await stored(big, 'ReducedMotionState')) === 'int:0', 'without the media query, the usual motion');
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
