// What the web tests and the figures script share: the site served from 127.0.0.1, Chromium
// started headless, a phone's page, and the game driven through `window.quillora`.
import { spawn } from 'node:child_process';
import {
  createReadStream, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync,
} from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { once } from 'node:events';
import { createGzip } from 'node:zlib';
import { tmpdir } from 'node:os';
import { delimiter, extname, join, normalize, resolve } from 'node:path';

// playwright-core lives in a cache outside the clone; require() finds it through NODE_PATH.
const { chromium } = createRequire(import.meta.url)('playwright-core');

export function siteDir() {
  const dir = process.env.QUILLORA_SITE;
  if (!dir || !existsSync(join(dir, 'index.html'))) throw new Error(`QUILLORA_SITE names no site: "${dir ?? ''}"`);
  return resolve(dir);
}

// Where screenshots are kept to look at after a run.
export function shotPath(name) {
  const dir = process.env.QUILLORA_WEB_SHOTS ?? join(tmpdir(), 'quillora-web-shots');
  mkdirSync(dir, { recursive: true });
  return join(dir, name);
}

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
};

// A plain static server: files and their types, no other headers. `served` lists every body
// sent, for the figures' transfer count; `answer` may send a file its own way (true if it did).
export async function serveStatic(dir, answer = () => false) {
  const served = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(dir, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(dir) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    served.push({ path, file });
    if (answer(request, response, file)) return;
    response.writeHead(200, { 'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served,
    // Sockets a browser opened ahead of requests it never made would hold close() for a minute.
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  };
}

// A static server that compresses what it sends, as most hosts do: gzip on the fly for a client
// that accepts it.
export function serveGzip(dir) {
  return serveStatic(dir, (request, response, file) => {
    if (!/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) return false;
    response.writeHead(200, { 'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
      'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
    createReadStream(file).pipe(createGzip()).pipe(response);
    return true;
  });
}

// Python's own static server, for a server that is not ours.
export async function servePython(dir) {
  const port = await freePort();
  const child = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir], {
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  const url = `http://127.0.0.1:${port}/`;
  await untilAnswers(url);
  return { url, close: () => { child.kill(); return once(child, 'exit'); } };
}

export async function freePort() {
  const probe = createServer().listen(0, '127.0.0.1');
  await once(probe, 'listening');
  const { port } = probe.address();
  await new Promise((done) => probe.close(done));
  return port;
}

async function untilAnswers(url) {
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      await fetch(url);
      return;
    } catch {
      await new Promise((later) => setTimeout(later, 50));
    }
  }
  throw new Error(`no server answered at ${url}`);
}

// A program named by the environment `variable` (a path, or a name to look for on PATH), else
// `name` on PATH: users' browsers and tools may be installed elsewhere than Debian's.
export function programPath(variable, name) {
  const named = process.env[variable] || name;
  if (named.includes('/')) return named;
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(dir, named);
    if (existsSync(candidate)) return candidate;
  }
  throw new Error(`${named} not found on PATH; set ${variable} to its path`);
}

export const chromiumPath = () => programPath('QUILLORA_CHROMIUM', 'chromium');

// No background traffic: this machine's network refuses every address but loopback.
// Playwright passes --no-sandbox itself.
const browserOptions = (args = []) => ({
  executablePath: chromiumPath(),
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', ...args],
});

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The network and processor that Lighthouse's mobile profile models: a mid-range phone on a
// slow mobile connection.
export const phoneNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
export const phoneSlowdown = 4;

// The page's network and processor slowed to the phone's, through the DevTools protocol.
export async function throttle(context, page) {
  const devtools = await context.newCDPSession(page);
  await devtools.send('Network.enable');
  await devtools.send('Network.emulateNetworkConditions', phoneNetwork);
  await devtools.send('Emulation.setCPUThrottlingRate', { rate: phoneSlowdown });
  return devtools;
}

// A browser with a fresh profile and one phone context in it; `args` add to its command line.
export async function launchPhone({ args = [] } = {}) {
  const browser = await chromium.launch(browserOptions(args));
  const context = await browser.newContext(phone);
  return { context, close: () => browser.close() };
}

// A phone context whose profile is kept on disk, so pages closed and opened again share it,
// and so does a browser started again on the same `profile`.
export async function launchKeptPhone(profile = mkdtempSync(join(tmpdir(), 'quillora-profile-'))) {
  const context = await chromium.launchPersistentContext(profile, { ...browserOptions(), ...phone });
  return { context, profile, close: () => context.close() };
}

// Opens the game in a page of the context (a new one unless given) and waits for its first
// drawn frame.
export async function openGame(context, url, page = undefined) {
  const game = new Game(page ?? await context.newPage());
  game.response = await game.page.goto(url);
  await game.started();
  return game;
}

// For a test: the site served, a browser started and the game opened in it, all ended with
// the test.
export async function startGame(t, { serve = serveStatic, launch = launchPhone, beforeOpening = () => {} } = {}) {
  const server = await serve(siteDir());
  const browser = await launch();
  t.after(() => Promise.all([browser.close(), server.close()]));
  const page = await browser.context.newPage();
  await beforeOpening(browser.context, page);
  return { server, browser, game: await openGame(browser.context, server.url, page) };
}

// Resolves once the site's service worker controls the page (from its first visit, when the
// worker has installed and claimed it).
export async function untilWorkerControls(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller);
}

// One page of the game: its console lines, and the script commands and taps that drive it.
export class Game {
  constructor(page) {
    this.page = page;
    this.errors = [];
    this.failed = new Promise((_, reject) => { this.fail = reject; });
    this.failed.catch(() => {});
    page.on('console', (message) => {
      if (message.type() !== 'error') return;
      this.errors.push(message.text());
      if (message.text().startsWith('quillora: script line')) this.fail(new Error(message.text()));
    });
    page.on('pageerror', (error) => this.fail(error));
  }

  // The lines the commands printed; rejects as soon as the game reports a command it could not
  // carry out, which ends its run.
  run(lines) {
    return Promise.race([this.page.evaluate((given) => window.quillora.run(given), lines), this.failed]);
  }

  async started() {
    await this.page.waitForFunction(() => window.quillora?.ready);
    await this.page.evaluate(() => window.quillora.ready);
  }

  // Once the bigger level packs, which come after the first frame, are in too.
  allFilesIn() { return this.page.waitForFunction(() => window.quillora.filesPending === false); }

  async reload() {
    await this.page.reload();
    await this.started();
  }

  wait(seconds) { return this.run([`wait ${seconds}`]); }

  async locate(text) { return positionIn(await this.run([`locate ${text}`])); }

  async locateHex(q, r) { return positionIn(await this.run([`locate-hex ${q} ${r}`])); }

  async tap({ x, y }) { await this.page.touchscreen.tap(x, y); }

  async tapText(text, settleSeconds = 1) {
    await this.tap(await this.locate(text));
    await this.wait(settleSeconds);
  }

  async tapHex(q, r) {
    await this.tap(await this.locateHex(q, r));
    await this.run(['frames 2']);
  }

  // Taps two cells and returns once the swap has landed.
  async swap([q1, r1], [q2, r2]) {
    await this.tapHex(q1, r1);
    await this.tapHex(q2, r2);
    await this.run([`wait ${swapSeconds}`, 'frames 2']);
  }

  async openLevel(pack, level) {
    await this.tapText('Levels');
    await this.tapText(pack);
    await this.tapText(String(level), levelStartSeconds);
  }

  // RGBA bytes of a part of the page, in device pixels.
  async pixels(clip) { return this.decode(await this.page.screenshot({ clip })); }

  // RGBA bytes of a PNG picture, decoded by the page; `region` (in the picture's pixels) cuts
  // out a part, and `enlarge` draws each of its pixels as that many squares a side.
  decode(png, region = undefined, enlarge = 1) {
    return this.page.evaluate(async ([base64, part, factor]) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const { x, y, width, height } = part ?? { x: 0, y: 0, width: bitmap.width, height: bitmap.height };
      const canvas = new OffscreenCanvas(width * factor, height * factor);
      const context = canvas.getContext('2d');
      context.imageSmoothingEnabled = false;
      context.drawImage(bitmap, x, y, width, height, 0, 0, width * factor, height * factor);
      return Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data);
    }, [png.toString('base64'), region, enlarge]);
  }

  screenshot(name) { return this.page.screenshot({ path: shotPath(name) }); }
}

// Whether each of `levels` of `pack` shows its solved mark (an accent circle in the top-right
// quarter of its button) in the level menu, opened from the main menu; the menu stays open.
const solvedAccent = 0x2a9d8f;
export async function solvedMarks(game, pack, levels) {
  await game.tapText('Levels');
  await game.tapText(pack);
  const spacing = (await game.locate('2')).x - (await game.locate('1')).x;
  const side = 0.4 * spacing;
  const marks = [];
  for (const level of levels) {
    const centre = await game.locate(String(level));
    const corner = await game.pixels({ x: centre.x, y: centre.y - side, width: side, height: side });
    marks.push(shareOfColour(corner, solvedAccent) > 0.1);
  }
  return marks;
}

// The game's own times: a swap's flight and a level's cells popping in.
const swapSeconds = 0.5;
const levelStartSeconds = 2;

function positionIn(printed) {
  const match = /located .* at (-?\d+) (-?\d+)$/.exec(printed.at(-1) ?? '');
  if (!match) throw new Error(`no position in ${JSON.stringify(printed)}`);
  return { x: Number(match[1]), y: Number(match[2]) };
}

// The tutorial of Tiny 1 points at these cells in turn: two swaps solve the level.
export const tutorialTaps = [[1, -1], [-1, 0], [0, -1], [1, -1]];

// Six swaps on level 1 of Huge, each undone by a later one, for the figures of a frame's work
// while cells move.
export const hugeSwaps = [[[-1, -1], [0, 1]], [[0, -1], [-1, 1]], [[-1, 0], [0, 0]], [[0, 1], [-1, -1]],
  [[-1, 1], [0, -1]], [[0, 0], [-1, 0]]];

// Tiny 1 opened from the main menu and solved, as script lines in the game's own screen pixels.
export const firstLevelScript = {
  open: ['wait 1', 'tap-text Levels', 'wait 1', 'tap-text Tiny', 'wait 1', 'tap-text 1', `wait ${levelStartSeconds}`],
  solve: [...tutorialTaps.flatMap(([q, r], i) => [`tap-hex ${q} ${r}`, ...(i % 2 ? [`wait ${swapSeconds}`] : [])]),
    'wait 1.5'],
};

export async function solveFirstLevel(game) {
  await game.openLevel('Tiny', 1);
  await game.swap(tutorialTaps[0], tutorialTaps[1]);
  await game.swap(tutorialTaps[2], tutorialTaps[3]);
  await game.wait(1.5);
}

// Share of the pixels of RGBA picture `a` (`width` wide) that differ by more than `tolerance`
// in some channel from every pixel of `b` at most one pixel away: two drawings of the same
// picture may round an edge to the next pixel, a blurred or coarser one differs all along it.
export function shareUnlike(a, b, width, tolerance = 24) {
  const height = a.length / 4 / width;
  const unlike = (i, j) => Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2]));
  let count = 0;
  for (let y = 1; y < height - 1; ++y)
    for (let x = 1; x < width - 1; ++x) {
      const i = (y * width + x) * 4;
      let nearest = Infinity;
      for (let dy = -1; dy <= 1 && nearest > tolerance; ++dy)
        for (let dx = -1; dx <= 1; ++dx) nearest = Math.min(nearest, unlike(i, i + (dy * width + dx) * 4));
      if (nearest > tolerance) ++count;
    }
  return count / ((width - 2) * (height - 2));
}

// The desktop program's screenshot of a headless run of script `lines` at `size` (WxH), each
// frame 1/60 s of game time; resolves with the PNG.
export async function desktopScreenshot(size, lines) {
  const program = process.env.QUILLORA_DESKTOP;
  if (!program || !existsSync(program)) throw new Error(`QUILLORA_DESKTOP names no program: "${program ?? ''}"`);
  const dir = mkdtempSync(join(tmpdir(), 'quillora-desktop-'));
  const shot = join(dir, 'shot.png');
  writeFileSync(join(dir, 'script'), [...lines, `screenshot ${shot}`, 'quit', ''].join('\n'));
  const child = spawn(program, ['--headless', '--fixed-dt', '--size', size, '--data-dir', join(dir, 'data'),
    '--script', join(dir, 'script')], { stdio: ['ignore', 'ignore', 'inherit'] });
  const [code] = await once(child, 'exit');
  if (code !== 0) throw new Error(`the desktop program ended with ${code}`);
  const png = readFileSync(shot);
  rmSync(dir, { recursive: true, force: true });
  return png;
}

// Share of the RGBA pixels within `tolerance` of each channel of the colour 0xRRGGBB.
export function shareOfColour(rgba, colour, tolerance = 40) {
  const target = [(colour >> 16) & 255, (colour >> 8) & 255, colour & 255];
  let near = 0;
  for (let i = 0; i < rgba.length; i += 4)
    if (target.every((value, channel) => Math.abs(rgba[i + channel] - value) <= tolerance)) ++near;
  return near / (rgba.length / 4);
}

// Mean absolute difference per channel of two equal-sized RGBA pictures, 0 to 255.
export function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; ++i) if (i % 4 !== 3) sum += Math.abs(a[i] - b[i]);
  return sum / (a.length * 0.75);
}

export function median(values) { return percentile(values, 50); }

export function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}
