// Figures of the web site in headless Chromium, served from 127.0.0.1: what the page transfers,
// how soon it draws, the frame work on a Huge board while cells move, how long a swap's
// commit takes to reach IndexedDB, and the installed app: its offline cold start and what its
// cache holds. Then the first visit on a phone's network and processor, from a server that
// compresses nothing and from one that gzips, and Lighthouse's audits of the page.
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import {
  chromiumPath, hugeSwaps, launchKeptPhone, launchPhone, median, openGame, percentile, serveGzip, servePython, serveStatic,
  siteDir,
  throttle, untilWorkerControls,
} from '../../tests/web/site.mjs';

const runs = 5;
const phoneRuns = 3;

// Every file the server sent (once each: the service worker's install asks for them again),
// each compressed on its own with zlib at level 9.
function transfer(served) {
  const files = new Map(served.map(({ path, file }) => [file, path]));
  const rows = [...files].map(([file, path]) => {
    const body = readFileSync(file);
    return { path, bytes: body.length, gzipped: gzipSync(body, { level: 9 }).length };
  });
  const total = rows.reduce((sum, row) => ({ bytes: sum.bytes + row.bytes, gzipped: sum.gzipped + row.gzipped }),
    { bytes: 0, gzipped: 0 });
  return { rows, total };
}

const firstFrameAt = (game) => game.page.evaluate(() => window.quillora.firstFrameAt);

async function coldFirstFrames(url) {
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const browser = await launchPhone();
    times.push(await firstFrameAt(await openGame(browser.context, url)));
    await browser.close();
  }
  return times;
}

async function warmFirstFrames(game) {
  const times = [];
  for (let run = 0; run < runs; ++run) {
    await game.reload();
    times.push(await firstFrameAt(game));
  }
  return times;
}

// The installed app started cold with the network off: a fresh browser each time, on a
// profile that visited once.
async function offlineColdFirstFrames(url) {
  const visit = await launchKeptPhone();
  await untilWorkerControls((await openGame(visit.context, url)).page);
  await visit.close();
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const browser = await launchKeptPhone(visit.profile);
    await browser.context.setOffline(true);
    times.push(await firstFrameAt(await openGame(browser.context, url)));
    await browser.close();
  }
  return times;
}

// What the game's cache keeps: the origin's usage as the browser counts it, and the bodies.
function storedSize(game) {
  return game.page.evaluate(async () => {
    let bodies = 0;
    for (const name of (await caches.keys()).filter((key) => key.startsWith('quillora-'))) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) bodies += (await (await cache.match(request)).arrayBuffer()).byteLength;
    }
    return { usage: (await navigator.storage.estimate()).usage, bodies };
  });
}

// The frames of each swap's flight and each swap's write-back, on level 1 of Huge.
async function swapFigures(game) {
  await game.openLevel('Huge', 1);
  const frames = [];
  for (const pair of hugeSwaps) {
    await game.page.evaluate(() => { window.quillora.frameWork.length = 0; });
    await game.swap(...pair);
    frames.push(...await game.page.evaluate(() => [...window.quillora.frameWork]));
  }
  await game.wait(1);
  const writes = await game.page.evaluate(() => window.quillora.storeWrites.map((w) => w.writtenAt - w.committedAt));
  return { frames, writes: writes.slice(-hugeSwaps.length) };
}

// A first visit on the phone's network and processor, a fresh profile each time: the first
// picture (the first contentful paint: the splash), the main menu's first frame, and the bytes
// that arrived before it (headers and bodies, as they came over the wire).
async function phoneVisits(serve) {
  const server = await serve(siteDir());
  const visits = [];
  try {
    for (let run = 0; run < phoneRuns; ++run) {
      const browser = await launchPhone();
      const page = await browser.context.newPage();
      await throttle(browser.context, page);
      const game = await openGame(browser.context, server.url, page);
      visits.push(await page.evaluate(() => {
        const menuAt = window.quillora.firstFrameAt;
        const [navigation] = performance.getEntriesByType('navigation');
        const resources = performance.getEntriesByType('resource').filter((entry) => entry.responseEnd <= menuAt);
        return {
          picture: performance.getEntriesByName('first-contentful-paint')[0].startTime,
          menu: menuAt,
          bytes: [navigation, ...resources].reduce((sum, entry) => sum + entry.transferSize, 0),
        };
      }));
      await game.page.close();
      await browser.close();
    }
  } finally {
    await server.close();
  }
  const middle = (key) => median(visits.map((visit) => visit[key]));
  return { picture: middle('picture'), menu: middle('menu'), bytes: middle('bytes') };
}

// Lighthouse's mobile audits of the page (from its own cache folder: it is not a test's package).
// Run beside this process, not blocking it: the page's server is this process.
async function lighthouseScores(url) {
  const cli = process.env.QUILLORA_LIGHTHOUSE;
  if (!cli) return null;
  const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  const { stdout } = await promisify(execFile)('node', [cli, url, '--quiet', '--output=json', '--form-factor=mobile',
    '--only-categories=accessibility,best-practices,seo', `--chrome-flags=${flags.join(' ')}`],
  { env: { ...process.env, CHROME_PATH: chromiumPath() }, maxBuffer: 1 << 28 });
  const report = JSON.parse(stdout);
  return Object.fromEntries(Object.values(report.categories).map((category) => [category.title, category.score]));
}

const ms = (value) => `${value.toFixed(1)} ms`;
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

async function main() {
  const server = await serveStatic(siteDir());
  const browser = await launchPhone();
  try {
    const game = await openGame(browser.context, server.url);
    await untilWorkerControls(game.page);
    const loaded = transfer(server.served);
    const firstVisitBytes = server.served.reduce((sum, { file }) => sum + readFileSync(file).length, 0);
    const stored = await storedSize(game);
    const warm = await warmFirstFrames(game);
    const cold = await coldFirstFrames(server.url);
    const offlineCold = await offlineColdFirstFrames(server.url);
    const { frames, writes } = await swapFigures(game);

    console.log('| file | bytes | gzip -9 |\n|---|---|---|');
    for (const row of [...loaded.rows, { path: 'total', ...loaded.total }])
      console.log(`| ${row.path} | ${kib(row.bytes)} | ${kib(row.gzipped)} |`);
    console.log('\n| figure | value |\n|---|---|');
    console.log(`| first drawn frame after navigation, cold (median of ${runs}) | ${ms(median(cold))} |`);
    console.log(`| first drawn frame after navigation, warm reload (median of ${runs}) | ${ms(median(warm))} |`);
    console.log(`| installed app's cold start with the network off, first drawn frame (median of ${runs}) | ` +
      `${ms(median(offlineCold))} |`);
    console.log(`| first visit, every body sent (the page's load and the worker's install) | ${kib(firstVisitBytes)} |`);
    console.log(`| the cache as stored: storage.estimate() usage / its bodies summed | ` +
      `${kib(stored.usage)} / ${kib(stored.bodies)} |`);
    console.log(`| frame work on Huge 1 while cells move (${frames.length} frames), median / p95 | ` +
      `${ms(median(frames))} / ${ms(percentile(frames, 95))} |`);
    console.log(`| swap landed to its commit in IndexedDB (median of ${writes.length}) | ${ms(median(writes))} |`);
  } finally {
    await browser.close();
    await server.close();
  }

  console.log('\n| first visit on the phone\'s network (1.6 Mbit/s, 150 ms, CPU 4×), median of ' +
    `${phoneRuns} | python3 -m http.server | a server that gzips |\n|---|---|---|`);
  const [plain, gzip] = [await phoneVisits(servePython), await phoneVisits(serveGzip)];
  console.log(`| first picture (the splash) | ${ms(plain.picture)} | ${ms(gzip.picture)} |`);
  console.log(`| the main menu's first frame | ${ms(plain.menu)} | ${ms(gzip.menu)} |`);
  console.log(`| bytes arrived before it | ${(plain.bytes / 1e6).toFixed(3)} MB | ${(gzip.bytes / 1e6).toFixed(3)} MB |`);

  const audited = await serveStatic(siteDir());
  try {
    const scores = await lighthouseScores(audited.url);
    if (scores) for (const [title, score] of Object.entries(scores)) console.log(`| Lighthouse ${title} | ${score} |`);
  } finally {
    await audited.close();
  }
}

await main();
