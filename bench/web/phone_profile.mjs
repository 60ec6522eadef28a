// The page on a slow phone: Debian's chromium with chromium's phone profile (the
// CPU slowed 4 times, 9 Mbit/s down and up, 60 ms round trips) opens the page as
// scripts/web serves it and prints
//  - the first frame after navigation, for a first visit and for a visit the
//    service worker serves, and the bytes a first visit takes over the wire;
//  - the main-thread time per frame while serving the first customer, with and
//    without the slowdown, and while paused and on the main menu (with how many
//    of those frames drew on the canvas).
// Figures vary per machine and with its load; nothing here passes or fails.
//
//   scripts/bench --web                 (builds the page first)
//   node bench/web/phone_profile.mjs [--runs N] [--origin http://host:port]
import {
  launchBrowser, phonePage, servePage, untilShown, untilLog, until, tap, serveFirstCustomer, quantiles,
} from '../../tests/web/page_helpers.mjs';

const options = { runs: 5, origin: null };
for (let i = 2; i < process.argv.length; i++) {
  if (process.argv[i] === '--runs') options.runs = Number(process.argv[++i]);
  else if (process.argv[i] === '--origin') options.origin = process.argv[++i];
  else throw new Error('unknown option ' + process.argv[i] + ' (--runs N, --origin URL)');
}

const kPhoneProfile = { cpu: 4, latencyMs: 60, bytesPerSecond: 9e6 / 8 };

async function slowDown(page, cpu = true) {
  const cdp = await page.target().createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: kPhoneProfile.latencyMs,
    downloadThroughput: kPhoneProfile.bytesPerSecond, uploadThroughput: kPhoneProfile.bytesPerSecond,
  });
  if (cpu) await cdp.send('Emulation.setCPUThrottlingRate', { rate: kPhoneProfile.cpu });
  return cdp;
}

const firstFrame = (page) => page.evaluate(() => window.bistro.stats.firstFrameMs);
const resetStats = (page) => page.evaluate(() => {
  const s = window.bistro.stats;
  s.frameMs.length = 0; s.drawnMs.length = 0; s.canvasMs.length = 0; s.steps = 0; s.frames = 0;
});
const frameStats = (page) => page.evaluate(() => {
  const s = window.bistro.stats;
  return { frameMs: [...s.frameMs], steps: s.steps, drew: s.frames };
});
const hasWorker = (page) => page.evaluate(() => 'serviceWorker' in navigator && !!navigator.serviceWorker.controller);

function ms(x) { return Number.isFinite(x) ? x.toFixed(2) + ' ms' : '-'; }
function frameLine(what, s) {
  const q = quantiles(s.frameMs);
  return what + ': ' + q.count + ' frames, median ' + ms(q.median) + ', 95th percentile ' + ms(q.p95) + ', most ' +
         ms(q.max) + '; ' + s.drew + ' of ' + s.steps + ' drew on the canvas';
}

async function visits(browser, origin) {
  const cold = [], warm = [];
  let bytes = null;
  for (let run = 0; run < options.runs; run++) {
    const { context, page } = await phonePage(browser);
    await slowDown(page);
    const before = origin.server ? origin.server.bytesSent() : 0;
    await page.goto(origin.url + '/?seed=7');
    await untilShown(page, 'Button-LoadFreePlay');
    cold.push(await firstFrame(page));
    // The worker fetches what it keeps once the game runs; a first visit counts that too.
    if (await page.evaluate(() => 'offline' in window.bistro))
      await until(page, () => window.bistro.offline !== 'waiting' && window.bistro.offline !== 'caching');
    if (origin.server && bytes === null) bytes = origin.server.bytesSent() - before;
    await page.reload();
    await untilShown(page, 'Button-LoadFreePlay');
    if (await hasWorker(page)) warm.push(await firstFrame(page));
    await context.close();
  }
  return { cold, warm, bytes };
}

async function frames(browser, origin, cpu) {
  const { context, page } = await phonePage(browser);
  await page.goto(origin.url + '/?seed=7');
  await untilShown(page, 'Button-LoadFreePlay');
  if (cpu) await slowDown(page);
  const out = {};
  await resetStats(page);
  await until(page, () => window.bistro.stats.steps >= 120);
  out.menu = await frameStats(page);
  await tap(page, 'Button-LoadFreePlay');
  await untilLog(page, 'would like a Cheese Sandwich');
  await resetStats(page);
  await serveFirstCustomer(page);
  out.serving = await frameStats(page);
  await tap(page, 'Button-Pause');
  await untilLog(page, 'Game is Paused...');
  // The button's own press and the panel's first frames go by first.
  await resetStats(page);
  await until(page, () => window.bistro.stats.steps >= 60);
  await resetStats(page);
  await until(page, () => window.bistro.stats.steps >= 120);
  out.paused = await frameStats(page);
  await context.close();
  return out;
}

async function main() {
  const server = options.origin ? null : await servePage();
  const origin = { url: options.origin || server.origin, server };
  const browser = await launchBrowser();
  try {
    console.log('Bistro Rush page on the phone profile (CPU ' + kPhoneProfile.cpu + '× slower, ' +
                kPhoneProfile.bytesPerSecond * 8 / 1e6 + ' Mbit/s, ' + kPhoneProfile.latencyMs + ' ms), ' +
                origin.url + ', ' + options.runs + ' runs');
    const v = await visits(browser, origin);
    const cold = quantiles(v.cold), warm = quantiles(v.warm);
    console.log('first frame after navigation, first visit: median ' + cold.median.toFixed(0) + ' ms (runs: ' +
                v.cold.map((x) => x.toFixed(0)).join(', ') + ')');
    console.log('first frame after navigation, served by the service worker: ' +
                (v.warm.length ? 'median ' + warm.median.toFixed(0) + ' ms (runs: ' +
                 v.warm.map((x) => x.toFixed(0)).join(', ') + ')' : 'no service worker'));
    if (v.bytes !== null) console.log('bytes over the wire for a first visit: ' + (v.bytes / 1024).toFixed(0) + ' KB');
    for (const cpu of [false, true]) {
      const f = await frames(browser, origin, cpu);
      const how = cpu ? ' (CPU 4× slower)' : ' (full speed)';
      console.log(frameLine('main-thread time per frame while serving' + how, f.serving));
      console.log(frameLine('main-thread time per frame while paused' + how, f.paused));
      console.log(frameLine('main-thread time per frame on the main menu' + how, f.menu));
    }
  } finally {
    await browser.close();
    if (server) await server.stop();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
