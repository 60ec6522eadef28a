// The page as an installed game on a phone, in Debian's chromium, served as
// scripts/web serves it: a phone held sideways shows the turn screen over a
// paused game; a turned screen lays the game out again with the whole kitchen on
// it; Back pauses, resumes and leaves the career map, and leaves the page only
// from the main menu; a first visit's bytes over the wire; and, with the server
// gone, a reload starts the game and plays a customer, and a new build replaces
// the old one on the next visit. Exit status 0 when every check held.
//
//   node tests/web/installed_app.mjs      (after scripts/web --build-only)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startPageServer } from '../../scripts/serve_page.mjs';
import {
  artifacts, launchBrowser, pageDir, phonePage, phones, servePage, until, untilShown, untilLog, untilLogCount,
  logCount, tap, serveFirstCustomer, kWaitMs,
} from './page_helpers.mjs';

const kMostFirstVisitBytes = 350 * 1024;
// What must be on the screen whatever its shape: every tile, plate and station.
const kKitchen = ['serverPlate-1', 'serverPlate-2', 'serverPlate-3', 'Grill', 'TrashBin', 'CoffeeMaker'];
for (let id = 1; id <= 10; id++) kKitchen.push('Ingredient-' + String(id).padStart(2, '0'));

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

// The turn screen's words while it shows, else null.
const turnScreenShown = (page) => page.evaluate(() => {
  const turn = document.getElementById('turn');
  return !turn.hidden && getComputedStyle(turn).display !== 'none' ? turn.querySelector('h1').textContent : null;
});

// The kitchen's items that reach out of the canvas (or are missing), as "name: why".
const kitchenOutside = (page) => page.evaluate((names) => {
  const canvas = document.getElementById('game'), out = [];
  for (const name of names) {
    const items = window.bistro.find(name);
    if (!items.length) out.push(name + ': not drawn');
    for (const it of items) {
      if (it.x - it.width / 2 < -0.5 || it.x + it.width / 2 > canvas.width + 0.5 ||
          it.y - it.height / 2 < -0.5 || it.y + it.height / 2 > canvas.height + 0.5)
        out.push(name + ': ' + [it.x - it.width / 2, it.y - it.height / 2, it.x + it.width / 2, it.y + it.height / 2]
          .map((v) => v.toFixed(0)).join(',') + ' in ' + canvas.width + 'x' + canvas.height);
    }
  }
  return out;
}, kKitchen);

// The canvas has taken the window's new width and a frame of that size is drawn.
async function laidOutFor(page, viewport) {
  await until(page, (v) => {
    const c = document.getElementById('game'), drawn = window.bistro.stats.drawnSize;
    return c.width === Math.round(v.width * v.deviceScaleFactor) && drawn[0] === c.width && drawn[1] === c.height;
  }, viewport).catch(() => {});
}

const freePlay = '/?seed=7&scene=Game&set-pref=gameMode=string:FREEPLAY&set-pref=IsTutorial=int:0';

// Opened sideways on a phone: the turn screen over a paused game. Turned upright,
// the game is laid out again for the tall screen; turned on a tablet, it pauses
// and fills the wide window with the kitchen whole.
async function sidewaysAndTurned(browser, origin) {
  const { context, page } = await phonePage(browser, phones.landscape);
  await page.goto(origin + freePlay);
  await untilShown(page, 'Grill');
  check((await turnScreenShown(page)) === 'Turn your phone upright', 'a phone held sideways shows "Turn your phone upright"');
  await untilLog(page, 'Game is Paused...').catch(() => {});
  check((await logCount(page, 'Game is Paused...')) >= 1, 'the game under the turn screen is paused');
  await page.screenshot({ path: path.join(artifacts, 'sideways-phone.png') });

  await page.setViewport(phones.portrait);
  await until(page, () => document.getElementById('turn').hidden);
  await laidOutFor(page, phones.portrait);
  check((await turnScreenShown(page)) === null, 'turned upright, the turn screen goes');
  let outside = await kitchenOutside(page);
  check(outside.length === 0, 'turned upright, every tile, plate, the grill, the trash and the coffee maker are on the ' +
        'canvas' + (outside.length ? ': ' + outside.join('; ') : ''));
  await page.screenshot({ path: path.join(artifacts, 'turned-upright.png') });

  // Resumed, then turned on a tablet mid-game: paused again, the whole window used.
  await tap(page, 'Button-Unpause');
  await untilLog(page, 'Unpause');
  const pausesBefore = await logCount(page, 'Game is Paused...');
  await page.setViewport(phones.tabletLandscape);
  await untilLogCount(page, 'Game is Paused...', pausesBefore + 1).catch(() => {});
  check((await logCount(page, 'Game is Paused...')) > pausesBefore, 'a screen turned mid-game pauses the game');
  await laidOutFor(page, phones.tabletLandscape);
  check((await turnScreenShown(page)) === null, 'a tablet on its side shows no turn screen');
  const box = await page.evaluate(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return { width: r.width, height: r.height, window: innerWidth };
  });
  check(Math.abs(box.width - box.window) < 1, 'a tablet on its side gives the game the whole window (' +
        box.width.toFixed(0) + ' of ' + box.window + ' px)');
  outside = await kitchenOutside(page);
  check(outside.length === 0, 'on the wide screen the whole kitchen is on the canvas' +
        (outside.length ? ': ' + outside.join('; ') : ''));
  await page.screenshot({ path: path.join(artifacts, 'tablet-sideways.png') });
  await context.close();
}

// Back in the career map goes to the menu; in a game it pauses and resumes; on
// the main menu it leaves the page.
async function backGesture(browser, origin) {
  const { context, page } = await phonePage(browser);
  await page.goto('about:blank');
  await page.goto(origin + '/?seed=7');
  await untilShown(page, 'Button-LoadCareerMode');
  await tap(page, 'Button-LoadCareerMode');
  await untilShown(page, 'MissionButton-1');
  await until(page, () => history.state !== null);
  await page.goBack({ timeout: kWaitMs });
  await untilShown(page, 'Button-LoadFreePlay').catch(() => {});
  check(page.url().startsWith(origin) && (await page.evaluate(() => window.bistro.find('Button-LoadFreePlay').length)) > 0,
        'Back on the career map goes to the main menu');

  await tap(page, 'Button-LoadFreePlay');
  await untilShown(page, 'Button-Pause');
  await until(page, () => history.state !== null);
  await page.goBack({ timeout: kWaitMs });
  await untilLog(page, 'Game is Paused...').catch(() => {});
  check((await logCount(page, 'Game is Paused...')) === 1, 'Back in a game pauses it');
  await until(page, () => history.state !== null);
  await page.goBack({ timeout: kWaitMs });
  await untilLog(page, 'Unpause').catch(() => {});
  check((await logCount(page, 'Unpause')) === 1 && page.url().startsWith(origin), 'Back on the pause panel resumes');

  await tap(page, 'Button-Pause');
  await untilShown(page, 'Button-LoadMenuFromGameScene');
  await tap(page, 'Button-LoadMenuFromGameScene');
  await untilShown(page, 'Button-LoadFreePlay');
  await until(page, () => history.state === null);
  await page.goBack({ timeout: kWaitMs });
  check(page.url() === 'about:blank', 'Back on the main menu leaves the page (' + page.url() + ')');
  await context.close();
}

// A first visit, then the server gone: the reload comes from the service worker,
// and the game plays. Then a new build on the same address replaces the old one.
async function firstVisitOfflineAndNextBuild(browser, server) {
  const origin = server.origin, port = server.address().port;
  const { context, page } = await phonePage(browser);
  const encodings = {};
  page.on('response', (r) => {
    const name = new URL(r.url()).pathname.split('/').pop();
    encodings[name] = { encoding: r.headers()['content-encoding'], type: r.headers()['content-type'] };
  });
  const before = server.bytesSent();
  await page.goto(origin + '/?seed=7');
  await untilShown(page, 'Button-LoadFreePlay');
  await until(page, () => window.bistro.offline !== 'waiting' && window.bistro.offline !== 'caching');
  const bytes = server.bytesSent() - before;
  console.log('bytes over the wire for a first visit: ' + (bytes / 1024).toFixed(0) + ' KB');
  check(bytes <= kMostFirstVisitBytes, 'a first visit takes at most 350 KB over the wire (' + bytes + ' bytes)');
  const wasm = encodings['bistro.wasm'] || {};
  check(wasm.encoding === 'br' && wasm.type === 'application/wasm',
        'the program came brotli-compressed as application/wasm (' + wasm.encoding + ', ' + wasm.type + ')');
  check((await page.evaluate(() => window.bistro.offline)) === 'ready', 'the service worker keeps the game (' +
        (await page.evaluate(() => window.bistro.offline)) + ')');

  await server.stop();
  await page.reload({ timeout: kWaitMs });
  await untilShown(page, 'Button-LoadFreePlay').catch(() => {});
  check((await page.evaluate(() => !!window.bistro && window.bistro.stats.firstFrameMs !== null)),
        'with no server the reload starts the game');
  await tap(page, 'Button-LoadFreePlay');
  await serveFirstCustomer(page).catch((e) => console.log('     ' + e.message));
  check((await logCount(page, 'Order is correct.')) === 1, 'with no server the first customer is served');
  await page.screenshot({ path: path.join(artifacts, 'offline-customer.png') });
  check(page.problems.length === 0, 'no warning or error on the console' +
        (page.problems.length ? ': ' + page.problems[0] : ''));

  // The next build: another name and another title, on the same address.
  const next = fs.mkdtempSync(path.join(os.tmpdir(), 'bistro-next-build-'));
  try {
    for (const f of fs.readdirSync(pageDir)) if (!/\.(gz|br)$/.test(f)) fs.copyFileSync(path.join(pageDir, f), path.join(next, f));
    const build = fs.readFileSync(path.join(pageDir, 'build.txt'), 'utf8').trim();
    const sw = fs.readFileSync(path.join(next, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(next, 'sw.js'), sw.split(build).join('next-build'));
    const html = fs.readFileSync(path.join(next, 'index.html'), 'utf8');
    fs.writeFileSync(path.join(next, 'index.html'), html.replace('<title>Bistro Rush</title>', '<title>Bistro Rush, next</title>'));
    const nextServer = await startPageServer(next, { port });
    try {
      await page.reload({ timeout: kWaitMs });
      await untilShown(page, 'Button-LoadFreePlay');
      await until(page, () => caches.keys().then((k) => k.length === 1 && k[0] === 'bistro-rush-next-build'));
      await page.reload({ timeout: kWaitMs });
      await untilShown(page, 'Button-LoadFreePlay');
      check((await page.title()) === 'Bistro Rush, next', 'a new build replaces the old one on the next visit (' +
            (await page.title()) + ', caches ' + (await page.evaluate(() => caches.keys())).join(' ') + ')');
    } finally {
      await nextServer.stop();
    }
  } finally {
    fs.rmSync(next, { recursive: true, force: true });
  }
  await context.close();
}

async function main() {
  fs.mkdirSync(artifacts, { recursive: true });
  const server = await servePage();
  const browser = await launchBrowser();
  try {
    await sidewaysAndTurned(browser, server.origin);
    await backGesture(browser, server.origin);
    await firstVisitOfflineAndNextBuild(browser, server);  // stops the server
  } finally {
    await browser.close();
    await server.stop();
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
