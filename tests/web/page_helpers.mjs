// What the browser tests and the web benchmark share: Debian's chromium, the
// page served as scripts/web serves it, the phones they play on, and the moves of
// a player's finger on the canvas. Every wait is on a condition, with a limit.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { startPageServer } from '../../scripts/serve_page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const pageDir = path.resolve(here, '../../build/web/page');
export const artifacts = path.resolve(here, '../../build/web/artifacts');
export const kWaitMs = 20000;

export const phones = {
  portrait: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  landscape: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  tabletLandscape: { width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
};
export const kPhoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile Safari/537.36';

// Chromium from CHROMIUM or the PATH; --no-sandbox only where it must (as root).
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir, 'chromium');
    if (fs.existsSync(file)) return file;
  }
  throw new Error('chromium is not on the PATH (apt-get install chromium, or set CHROMIUM)');
}

export function launchBrowser() {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: 'new', args });
}

export async function servePage() {
  if (!fs.existsSync(path.join(pageDir, 'index.html'))) throw new Error('no built page in ' + pageDir);
  const server = await startPageServer(pageDir);
  server.origin = 'http://127.0.0.1:' + server.address().port;
  return server;
}

// A fresh page in a context of its own (empty storage, no service worker), as a phone.
export async function phonePage(browser, viewport = phones.portrait) {
  const context = await browser.createIncognitoBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport, userAgent: kPhoneAgent });
  page.problems = [];
  page.on('console', (m) => { if (m.type() === 'warning' || m.type() === 'error') page.problems.push(m.text()); });
  page.on('pageerror', (e) => page.problems.push(e.message));
  return { context, page };
}

export const until = (page, fn, arg) => page.waitForFunction(fn, { timeout: kWaitMs, polling: 50 }, arg);
export const untilShown = (page, name) => until(page, (n) => window.bistro && window.bistro.find(n).length > 0, name);
export const untilLog = (page, text) => until(page, (t) => window.bistro.log.some((l) => l.includes(t)), text);
export const logCount = (page, text) => page.evaluate((t) => window.bistro.log.filter((l) => l.includes(t)).length, text);
// Waits for `count` lines holding `text` in all.
export const untilLogCount = (page, text, count) =>
  until(page, (a) => window.bistro.log.filter((l) => l.includes(a.text)).length >= a.count, { text, count });
export const nextFrames = (page) =>
  page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// Canvas pixels to CSS pixels of the page.
const toCss = (page, at) => page.evaluate((p) => {
  const canvas = document.getElementById('game'), box = canvas.getBoundingClientRect();
  const scale = box.width / canvas.width;
  return { x: box.left + p.x * scale, y: box.top + p.y * scale };
}, at);

// The centre of the first item the last frame drew for `name` (or a spot in
// canvas pixels), in CSS pixels.
export async function spot(page, name) {
  if (typeof name !== 'string') return toCss(page, name);
  const item = await page.evaluate((n) => window.bistro.find(n)[0] || null, name);
  if (!item) throw new Error('nothing named ' + name + ' is on the screen');
  return toCss(page, item);
}

export async function tap(page, name) {
  const at = await spot(page, name);
  await page.touchscreen.tap(at.x, at.y);
  await nextFrames(page);
}

// One finger from the middle of `from` to the middle of `to` (objects' names or
// spots in canvas pixels), a frame between steps.
export async function drag(page, from, to) {
  const a = await spot(page, from), b = await spot(page, to);
  await page.touchscreen.touchStart(a.x, a.y);
  await nextFrames(page);
  for (let i = 1; i <= 10; i++) {
    await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10);
    await nextFrames(page);
  }
  await page.touchscreen.touchEnd();
  await nextFrames(page);
}

// Where the customer who ordered a dish sits, in canvas pixels, once every
// customer in has sat down (no figure moved for 20 frames). While one dish is
// ordered, its picture ("Layer-1" up) is the only one in a bubble; the drink-only
// customers show a drink there.
export async function dishCustomer(page) {
  const seat = await until(page, () => {
    const figures = window.bistro.find('Figure'), dish = window.bistro.find('Layer-1');
    const key = figures.map((f) => f.x + ',' + f.y).join(' '), steps = window.bistro.stats.steps;
    const last = window.__bistroFigures;
    if (!last || last.key !== key) window.__bistroFigures = { key, since: steps };
    if (dish.length !== 1 || steps - window.__bistroFigures.since < 20) return false;
    const seated = figures.sort((p, q) => Math.abs(p.x - dish[0].x) - Math.abs(q.x - dish[0].x))[0];
    return { x: seated.x, y: seated.y };
  });
  return seat.jsonValue();
}

// Serves the first customer of a free-play game seeded 7 (a Cheese Sandwich: bottom
// bun, cheese, top bun) and waits until the order is taken as correct.
export async function serveFirstCustomer(page) {
  await untilLog(page, 'would like a Cheese Sandwich');
  const seat = await dishCustomer(page);
  await drag(page, 'Ingredient-01', 'serverPlate-1');
  await drag(page, 'Ingredient-05', 'serverPlate-1');
  await drag(page, 'Ingredient-10', 'serverPlate-1');
  await drag(page, 'serverPlate-1', seat);
  await untilLog(page, 'Order is correct.');
}

export function quantiles(values) {
  const sorted = [...values].sort((x, y) => x - y);
  const at = (q) => sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : NaN;
  return { count: sorted.length, median: at(0.5), p95: at(0.95), max: sorted.length ? sorted[sorted.length - 1] : NaN };
}
