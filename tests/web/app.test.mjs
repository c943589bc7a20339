// The site as an installed app: its manifest and service worker, play with the network off,
// and a new build taking over whole at the next start.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { gunzipSync, gzipSync } from 'node:zlib';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { stampWorker } from '../../scripts/web/stamp-worker.mjs';
import {
  launchKeptPhone, launchPhone, openGame, serveStatic, siteDir, solveFirstLevel, startGame, untilWorkerControls,
} from './site.mjs';

const workerTemplate = join(dirname(fileURLToPath(import.meta.url)), '../../web/sw.js');

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
const temporaryFolder = () => mkdtempSync(join(tmpdir(), 'quillora-app-'));

function copyOfSite() {
  const copy = temporaryFolder();
  cpSync(siteDir(), copy, { recursive: true });
  return copy;
}

// The host's own file beside the site, asked for past every cache: not part of a build.
const hostFiles = ['settings.json'];

// Every file of a site folder but the worker and the host's, with the SHA-256 of its contents.
function buildFiles(dir) {
  return Object.fromEntries(readdirSync(dir).filter((name) => name !== 'sw.js' && !hostFiles.includes(name))
    .map((name) => [name, sha256(readFileSync(join(dir, name)))]));
}

// A wasm custom section (id 0): the module stays valid with it at its end.
function wasmCustomSection(name, payload) {
  const body = Buffer.concat([Buffer.from([name.length]), Buffer.from(name), Buffer.from(payload)]);
  assert.ok(body.length < 128, 'one byte of length');
  return Buffer.concat([Buffer.from([0, body.length]), body]);
}

// Build 2 without rebuilding: a mark in each file the page loads that can carry one, and the
// worker stamped again for the new contents, as the build stamps it.
function makeSecondBuild(dir) {
  const mark = 'second build';
  const html = readFileSync(join(dir, 'index.html'), 'utf8');
  writeFileSync(join(dir, 'index.html'), html.replace('<head>', `<head>\n<!-- ${mark} -->`));
  const remark = (name, mark) => writeFileSync(join(dir, name),
    gzipSync(Buffer.concat([gunzipSync(readFileSync(join(dir, name))), mark])));
  remark('quillora.js.gz', Buffer.from(`\n// ${mark}\n`));
  remark('quillora.wasm.gz', wasmCustomSection('quillora-build', mark));
  const manifest = JSON.parse(readFileSync(join(dir, 'manifest.webmanifest'), 'utf8'));
  writeFileSync(join(dir, 'manifest.webmanifest'), JSON.stringify({ ...manifest, description: mark }));
  return stampWorker(workerTemplate, dir);
}

// Once the page has every file it loads (the worker program's come last), so that no response
// it recorded loses its body to a reload or to the browser closing.
const allLoaded = (game) => game.page.evaluate(() => window.quillora.workerReady);

// The page's responses from now on, each with its body read at once (the browser forgets
// the bodies of a page once it has gone). The scripts the page unpacked itself (blob: addresses)
// are no files of the site; the worker program's goes with its worker.
function recordResponses(page) {
  const responses = [];
  page.on('response', (response) => {
    if (!response.url().startsWith('blob:')) responses.push({ response, body: response.body() });
  });
  return responses;
}

// Every response but the host's came from the service worker and is, byte for byte, the file
// of the build in `dir`; and the page loaded the game's files.
async function assertServedWholeFrom(responses, siteUrl, dir) {
  const files = buildFiles(dir);
  const names = [];
  for (const { response, body } of responses) {
    const name = response.url().slice(siteUrl.length) || 'index.html';
    if (hostFiles.includes(name)) continue;
    names.push(name);
    assert.ok(name in files, `${response.url()} is not a file of the site`);
    assert.ok(response.fromServiceWorker(), `${name} came from the network`);
    assert.equal(sha256(await body), files[name], `${name} is not the file of ${dir}`);
  }
  for (const name of ['index.html', 'quillora.js.gz', 'quillora.wasm.gz', 'start.bundle.gz', 'later.bundle.gz',
    'quillora-worker.js.gz', 'quillora-worker.wasm.gz'])
    assert.ok(names.includes(name), `${name} was not loaded (${names})`);
}

// The game's caches as the page sees them: each cache's files with the SHA-256 of their bodies.
function gameCaches(page) {
  return page.evaluate(async () => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
    const found = {};
    for (const name of (await caches.keys()).filter((key) => key.startsWith('quillora-'))) {
      const cache = await caches.open(name);
      found[name] = {};
      for (const request of await cache.keys()) {
        const body = await (await cache.match(request)).arrayBuffer();
        found[name][new URL(request.url).pathname.split('/').pop()] = hex(await crypto.subtle.digest('SHA-256', body));
      }
    }
    return found;
  });
}

// Asks the browser to look for a new worker now, as it does by itself as pages open, and
// returns once that worker has installed and waits.
function installNewWorker(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    for (const deadline = Date.now() + 30000; !registration.waiting; await new Promise((later) => setTimeout(later, 50)))
      if (Date.now() > deadline) throw new Error('the new worker did not install');
  });
}

// Returns once the browser has made the waiting worker the active one, which it does on its own
// time after the last page of the old build has gone; watched from a blank page, which no worker
// controls and so holds nothing up.
async function untilWaitingWorkerActivates(context, blankPage) {
  const session = await context.newCDPSession(blankPage);
  const waiting = new Set();
  const settled = new Promise((resolve) => {
    session.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
      for (const { versionId, status } of versions) {
        if (status === 'installed' || status === 'activating') waiting.add(versionId);
        else waiting.delete(versionId);
      }
      if (waiting.size === 0) resolve();
    });
  });
  await session.send('ServiceWorker.enable');
  await settled;
  await session.detach();
}

const iconSize = (page, src) => page.evaluate(async (address) => {
  const bitmap = await createImageBitmap(await (await fetch(address)).blob());
  return `${bitmap.width}x${bitmap.height}`;
}, src);

test('served from a sub-folder, the page is installable, with its manifest, icons and worker all of that folder', async (t) => {
  const root = temporaryFolder();
  mkdirSync(join(root, 'games'));
  symlinkSync(siteDir(), join(root, 'games', 'quillora'));
  const server = await serveStatic(root);
  // Installing needs a profile of its own: Chromium installs nothing from a private window.
  const browser = await launchKeptPhone();
  t.after(() => Promise.all([browser.close(), server.close()]));
  const url = `${server.url}games/quillora/`;
  const { page } = await openGame(browser.context, url);
  await untilWorkerControls(page);

  const session = await browser.context.newCDPSession(page);
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const { url: manifestUrl, errors, data } = await session.send('Page.getAppManifest');
  assert.equal(manifestUrl, `${url}manifest.webmanifest`);
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(new URL(manifest.start_url, manifestUrl).href, url);
  assert.equal(new URL(manifest.scope, manifestUrl).href, url);
  assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).scope), url);

  for (const icon of manifest.icons)
    assert.equal(await iconSize(page, new URL(icon.src, manifestUrl).href), icon.sizes, icon.src);
  assert.deepEqual(manifest.icons.filter((icon) => icon.purpose === 'maskable').map((icon) => icon.sizes), ['512x512']);
  assert.deepEqual(manifest.icons.filter((icon) => !icon.purpose).map((icon) => icon.sizes), ['192x192', '512x512']);

  const themeOfPage = await page.evaluate(() => document.querySelector('meta[name="theme-color"]').content);
  assert.equal(themeOfPage, manifest.theme_color);
  for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/);
});

test('after one visit, the browser started again with the network off starts the game from its cache and plays it', async (t) => {
  const server = await serveStatic(siteDir());
  const firstVisit = await launchKeptPhone();
  await untilWorkerControls((await openGame(firstVisit.context, server.url)).page);
  await firstVisit.close();
  // Off for real, not only for the pages: the browser's own check for a newer worker, which
  // page emulation does not cover, must fail too and leave the cached build running.
  await server.close();

  const offline = await launchKeptPhone(firstVisit.profile);
  t.after(() => offline.close());
  await offline.context.setOffline(true);
  const page = await offline.context.newPage();
  const responses = recordResponses(page);
  const game = await openGame(offline.context, server.url, page);
  await solveFirstLevel(game);
  await allLoaded(game);
  // The worker program that makes levels came from the cache too.
  const made = await game.page.evaluate(() => window.quillora.work('made-level',
    window.quillora.ask('made-level-job', 'daily 2027 1 4')));
  assert.match(made, /"Cells":\[\{/);
  await game.reload();
  await game.locate('Tiny 2');  // "Play" goes on after the level solved offline
  await allLoaded(game);

  await assertServedWholeFrom(responses, server.url, siteDir());
});

test('a new build at the same address replaces every cached file at the next start, and the progress stays', async (t) => {
  const live = copyOfSite();
  const secondBuild = copyOfSite();
  const secondHash = makeSecondBuild(secondBuild);
  const server = await serveStatic(live);
  const browser = await launchPhone();
  t.after(() => Promise.all([browser.close(), server.close()]));
  const running = await openGame(browser.context, server.url);
  await untilWorkerControls(running.page);
  await solveFirstLevel(running);

  cpSync(secondBuild, live, { recursive: true });
  // Build 2's worker installs while a page of build 1 runs, and waits: neither that page nor a
  // reload of it (which overlaps the page with its successor) leaves build 1.
  const onFirstBuild = recordResponses(running.page);
  await allLoaded(running);
  await running.reload();
  await installNewWorker(running.page);
  await allLoaded(running);
  await running.reload();
  await allLoaded(running);
  await assertServedWholeFrom(onFirstBuild, server.url, siteDir());
  assert.deepEqual(Object.keys(await gameCaches(running.page)).length, 2, 'both builds kept while build 1 runs');

  // The next start: the app opened again once its page was closed.
  await running.page.close();
  const page = await browser.context.newPage();
  await untilWaitingWorkerActivates(browser.context, page);
  const responses = recordResponses(page);
  const next = await openGame(browser.context, server.url, page);
  await next.allFilesIn();
  await allLoaded(next);
  await assertServedWholeFrom(responses, server.url, secondBuild);
  assert.deepEqual(await gameCaches(page), { [`quillora-${secondHash}`]: buildFiles(secondBuild) });
  await next.locate('Tiny 2');
});

test('on plain http from a name that is not this machine\'s, with no service worker, the game still plays', async (t) => {
  const server = await serveStatic(siteDir());
  const browser = await launchPhone({ args: ['--host-resolver-rules=MAP quillora.test 127.0.0.1'] });
  t.after(() => Promise.all([browser.close(), server.close()]));
  const url = server.url.replace('127.0.0.1', 'quillora.test');
  const game = await openGame(browser.context, url);
  assert.deepEqual(await game.page.evaluate(() => [isSecureContext, 'serviceWorker' in navigator]), [false, false]);
  await solveFirstLevel(game);
  await game.reload();
  await game.locate('Tiny 2');
});
