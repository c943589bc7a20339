// The two engines beside Chromium that phones run, for the tests of the game's main path:
// Firefox ESR driven by puppeteer-core over WebDriver BiDi, and WebKitGTK's MiniBrowser driven
// by WebKitWebDriver over classic WebDriver. Both draw WebGL only on an X display, so each
// browser gets an Xvfb of its own. Their pages offer what `Game` of site.mjs drives (evaluate,
// waitForFunction, reload, touchscreen.tap, screenshot, console and page errors), so the same
// steps play the game in every engine.
import { spawn } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { once } from 'node:events';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { stampWorker } from '../../scripts/web/stamp-worker.mjs';
import { Game, freePort, programPath, serveStatic, siteDir } from './site.mjs';

// puppeteer-core lives in a cache outside the clone; require() finds it through NODE_PATH.
const puppeteer = createRequire(import.meta.url)('puppeteer-core');

const workerTemplate = join(dirname(fileURLToPath(import.meta.url)), '../../web/sw.js');

// The phone the tests play on, in CSS pixels.
const phoneSize = { width: 390, height: 844 };
export const pixelRatio = 3;

const pause = (ms) => new Promise((later) => setTimeout(later, ms));

// A child in a process group of its own, so that ending it ends what it started too (a
// driver's browser and that browser's own processes), and that ends with this process at the
// latest, a test run stopped included. What it prints on stderr is kept to tell why it failed:
// a browser prints warnings of no matter on every start.
const runningGroups = new Set();
function endGroups() {
  for (const pid of runningGroups) {
    try {
      process.kill(-pid, 'SIGKILL');
    } catch {
      // gone already
    }
  }
}
process.on('exit', endGroups);
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.once(signal, () => {
    endGroups();
    process.kill(process.pid, signal);
  });
}

function spawnGroup(program, args, options = {}) {
  const child = spawn(program, args, { detached: true, ...options, stdio: ['ignore', 'ignore', 'pipe', ...(options.extraPipes ?? [])] });
  runningGroups.add(child.pid);
  const exited = once(child, 'exit').then(() => runningGroups.delete(child.pid));
  let complaint = '';
  child.stderr.on('data', (chunk) => { complaint = (complaint + chunk).slice(-4000); });
  return {
    child,
    complaint: () => complaint,
    async end() {
      if (child.exitCode !== null || child.signalCode !== null) return;
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch {
        return;
      }
      await exited;
    },
  };
}

// An X server of its own on a free display, room for a phone's window and the browser's bars
// at the phone's pixel ratio; resolves once it takes connections.
const screen = { width: (phoneSize.width + 100) * pixelRatio, height: (phoneSize.height + 100) * pixelRatio };
async function startDisplay() {
  const server = spawnGroup(programPath('QUILLORA_XVFB', 'Xvfb'),
    ['-displayfd', '3', '-screen', '0', `${screen.width}x${screen.height}x24`, '-nolisten', 'tcp'], { extraPipes: ['pipe'] });
  let printed = '';
  server.child.stdio[3].on('data', (chunk) => { printed += chunk; });
  for (const deadline = Date.now() + 10000; !printed.includes('\n'); await pause(20)) {
    if (Date.now() > deadline || server.child.exitCode !== null) {
      await server.end();
      throw new Error(`Xvfb did not start: ${server.complaint()}`);
    }
  }
  return { display: `:${printed.trim()}`, close: () => server.end() };
}

// Where the pages of WebKit keep what they logged: a tab's session storage outlives its
// reloads, so what a page logs as it goes away is read from the page that follows it.
const loggedKey = 'quillora-engine-console';

// The first script of each page in WebKit, whose driver reports nothing of the console: it
// keeps every console error, uncaught error, unhandled rejection and resource that failed to
// load, for the driver to read with the next command.
const consoleKeeper = `(function () {
  const keep = (type, text) => {
    const kept = JSON.parse(sessionStorage.getItem('${loggedKey}') || '[]');
    kept.push({ type, text });
    sessionStorage.setItem('${loggedKey}', JSON.stringify(kept));
  };
  const logError = console.error;
  console.error = function (...values) {
    keep('console', values.map(String).join(' '));
    return logError.apply(this, values);
  };
  addEventListener('error', (event) => {
    if (event.target === window) keep('pageerror', String(event.error ?? event.message));
    else keep('console', 'failed to load ' + (event.target.src || event.target.href || event.target.tagName));
  }, true);
  addEventListener('unhandledrejection', (event) => keep('pageerror', 'unhandled rejection: ' + event.reason));
})();`;

// A copy of the site whose page starts with `consoleKeeper`, and whose worker is stamped again
// for that page, as the build stamps it.
function siteKeepingConsole() {
  const copy = mkdtempSync(join(tmpdir(), 'quillora-webkit-site-'));
  cpSync(siteDir(), copy, { recursive: true });
  const page = join(copy, 'index.html');
  const html = readFileSync(page, 'utf8');
  if (!html.includes('<head>')) throw new Error('index.html has no <head>');
  writeFileSync(page, html.replace('<head>', `<head>\n<script>${consoleKeeper}</script>`));
  stampWorker(workerTemplate, copy);
  return { dir: copy, remove: () => rmSync(copy, { recursive: true, force: true }) };
}

// Runs a function's source in the page as an asynchronous script: answers its value or its
// error, with what the page logged since the last command.
const evaluator = (source) => `const [given, done] = arguments;
// A page with no storage of its own (about:blank) has kept nothing.
const logged = () => {
  try {
    const kept = JSON.parse(sessionStorage.getItem('${loggedKey}') || '[]');
    sessionStorage.removeItem('${loggedKey}');
    return kept;
  } catch {
    return [];
  }
};
Promise.resolve().then(() => (${source})(given)).then(
  (value) => done({ value, logged: logged() }),
  (error) => done({ error: String(error && error.stack || error), logged: logged() }));`;

// A session of a classic WebDriver server: each command is one request, and an answer with an
// error is thrown with the driver's own message.
class WebDriverSession {
  constructor(base, id) {
    this.base = base;
    this.id = id;
    this.window = null;
  }

  static async create(base, capabilities) {
    const { sessionId } = await request('POST', `${base}/session`, { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(base, sessionId);
  }

  command(method, path, body = undefined) { return request(method, `${this.base}/session/${this.id}${path}`, body); }

  // Commands go to the session's current window; each page makes its own current first.
  async use(handle) {
    if (this.window === handle) return;
    await this.command('POST', '/window', { handle });
    this.window = handle;
  }
}

async function request(method, url, body) {
  const response = await fetch(url, {
    method,
    headers: { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${new URL(url).pathname}: ${value.error}: ${value.message}`);
  return value;
}

// One window of a WebDriver session, as `Game` drives a page.
class WebDriverPage {
  constructor(session, handle, pointerType) {
    this.session = session;
    this.handle = handle;
    this.pointerType = pointerType;
    this.listeners = { console: [], pageerror: [] };
    this.touchscreen = { tap: (x, y) => this.tap(x, y) };
  }

  on(event, listener) { this.listeners[event].push(listener); }

  // Its window made the session's current one, which the browser shows.
  bringToFront() { return this.session.use(this.handle); }

  async command(method, path, body = undefined) {
    await this.session.use(this.handle);
    return this.session.command(method, path, body);
  }

  async goto(url) {
    await this.command('POST', '/url', { url });
    await this.evaluate(() => {});
  }

  async reload() {
    await this.command('POST', '/refresh', {});
    await this.evaluate(() => {});
  }

  // A script that never answers (a game's script run that stopped at a line it could not carry
  // out) fails at the script time-out, with what the page logged meanwhile.
  async evaluate(fn, given = null) {
    let answer;
    try {
      answer = await this.execute(fn, given);
    } catch (failure) {
      const { logged } = await this.execute(() => {}).catch(() => ({ logged: [] }));
      throw new Error([failure.message, ...logged.map(({ text }) => text)].join('\n'));
    }
    if (answer.error !== undefined) throw new Error(answer.error);
    return answer.value;
  }

  async execute(fn, given = null) {
    const answer = await this.command('POST', '/execute/async', { script: evaluator(fn.toString()), args: [given] });
    this.report(answer.logged);
    return answer;
  }

  report(logged) {
    for (const { type, text } of logged) {
      const message = { type: () => 'error', text: () => text };
      for (const listener of this.listeners[type]) listener(type === 'console' ? message : new Error(text));
    }
  }

  // Resolves once `fn` answers true in the page; a page between two documents answers nothing.
  async waitForFunction(fn, { timeout = 60000 } = {}) {
    for (const deadline = Date.now() + timeout; ; await pause(100)) {
      let answer;
      try {
        answer = await this.evaluate(fn);
      } catch (error) {
        if (Date.now() > deadline) throw error;
      }
      if (answer) return;
      if (Date.now() > deadline) throw new Error(`waited ${timeout} ms for ${fn}`);
    }
  }

  // A tap of the page's pointer, put in by the engine as its own input, not a script's.
  async tap(x, y) {
    const at = { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) };
    await this.command('POST', '/actions', {
      actions: [{
        type: 'pointer', id: 'pointer', parameters: { pointerType: this.pointerType },
        actions: [at, { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 50 }, { type: 'pointerUp', button: 0 }],
      }],
    });
    await this.command('DELETE', '/actions');
  }

  async screenshot({ path } = {}) {
    const png = Buffer.from(await this.command('GET', '/screenshot'), 'base64');
    if (path) writeFileSync(path, png);
    return png;
  }
}

async function untilAnswers(url, child) {
  for (const deadline = Date.now() + 10000; ; await pause(50)) {
    try {
      await fetch(url);
      return;
    } catch (error) {
      if (Date.now() > deadline || child.exitCode !== null) throw new Error(`nothing answered at ${url}: ${error.message}`);
    }
  }
}

// Longer than any one step of a test takes (the game's start, a level's script lines).
const scriptTimeoutMs = 60000;

// WebKitGTK's own browser, which Debian installs beside the engine's library.
function miniBrowserPath() {
  if (process.env.QUILLORA_WEBKIT_BROWSER) return process.env.QUILLORA_WEBKIT_BROWSER;
  const found = readdirSync('/usr/lib', { withFileTypes: true })
    .filter((entry) => entry.isDirectory())
    .map((entry) => join('/usr/lib', entry.name, 'webkit2gtk-4.1', 'MiniBrowser'))
    .find((path) => existsSync(path));
  if (!found) throw new Error('no MiniBrowser under /usr/lib/*/webkit2gtk-4.1; set QUILLORA_WEBKIT_BROWSER to its path');
  return found;
}

// MiniBrowser's tool bar holds its window wider than a phone. GTK's user style sheet, in a
// configuration folder of the browser's own, shrinks the browser's controls (not the page) so
// that its window can be as narrow as one.
function narrowBrowserConfig() {
  const config = mkdtempSync(join(tmpdir(), 'quillora-webkit-config-'));
  mkdirSync(join(config, 'gtk-3.0'));
  writeFileSync(join(config, 'gtk-3.0', 'gtk.css'),
    '* { min-width: 0; min-height: 0; margin: 0; padding: 0; font-size: 1px; -gtk-icon-transform: scale(0.1); }\n');
  return config;
}

// WebKitGTK's driver takes a touch pointer's actions but plays them to the page as the mouse
// (pointerdown of type "mouse", mousedown, click), having no touch screen to simulate; the page
// is told what it gets.
const webKitPointer = 'mouse';

// WebKitGTK's MiniBrowser through its WebDriver, in a window whose page is the phone's size at
// the phone's pixel ratio (GTK's scale).
// The driver's sessions are private: each starts with no stored data, and its windows share it.
async function launchWebKit() {
  const x = await startDisplay();
  const config = narrowBrowserConfig();
  const port = await freePort();
  const driver = spawnGroup(programPath('QUILLORA_WEBKIT_DRIVER', 'WebKitWebDriver'), [`--port=${port}`],
    { env: { ...process.env, DISPLAY: x.display, XDG_CONFIG_HOME: config, GDK_SCALE: String(pixelRatio) } });
  const base = `http://127.0.0.1:${port}`;
  const end = async () => {
    await driver.end();
    await x.close();
    rmSync(config, { recursive: true, force: true });
  };
  try {
    await untilAnswers(`${base}/status`, driver.child);
    const session = await WebDriverSession.create(base,
      { 'webkitgtk:browserOptions': { binary: miniBrowserPath(), args: ['--automation'] } });
    await session.command('POST', '/timeouts', { script: scriptTimeoutMs });
    session.window = await session.command('GET', '/window');
    let first = session.window;
    return {
      async newPage() {
        const handle = first ?? (await session.command('POST', '/window/new', { type: 'window' })).handle;
        first = null;
        const page = new WebDriverPage(session, handle, webKitPointer);
        await fitToPhone(page);
        return page;
      },
      async close() {
        await session.command('DELETE', '').catch(() => {});
        await end();
      },
    };
  } catch (error) {
    await end();
    throw error;
  }
}

// The window sized so that the page inside it, past the browser's own bars, is the phone's; the
// window manager may take a moment to give a window the size asked for.
async function fitToPhone(page) {
  let size = phoneSize;
  for (let attempt = 0; attempt < 4; ++attempt) {
    await page.command('POST', '/window/rect', size);
    const inner = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    if (inner.width === phoneSize.width && inner.height === phoneSize.height) return;
    size = { width: size.width + phoneSize.width - inner.width, height: size.height + phoneSize.height - inner.height };
  }
  throw new Error(`the page is not ${phoneSize.width}x${phoneSize.height}`);
}

// Firefox ESR through puppeteer-core over WebDriver BiDi, headless but on an X display, without
// which it has no WebGL. Its tabs share one fresh profile.
async function launchFirefox() {
  const x = await startDisplay();
  try {
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: programPath('QUILLORA_FIREFOX', 'firefox-esr'),
      headless: true,
      env: { ...process.env, DISPLAY: x.display },
    });
    return {
      async newPage() {
        const page = await browser.newPage();
        await page.setViewport({ ...phoneSize, deviceScaleFactor: pixelRatio, hasTouch: true, isMobile: true });
        return page;
      },
      async close() {
        await browser.close();
        await x.close();
      },
    };
  } catch (error) {
    await x.close();
    throw error;
  }
}

// The game in a page of another engine. Its waitForFunction awaits a promise that the function
// returns, so the page is ready once `quillora.ready` is there and has resolved. An error
// thrown in the page is counted with the console's errors: a clean console has neither.
class EngineGame extends Game {
  constructor(page) {
    super(page);
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  async started() {
    await this.page.waitForFunction(() => Boolean(window.quillora?.ready));
    await this.page.evaluate(() => window.quillora.ready);
  }

  // The page as a PNG, in device pixels.
  async picture() { return Buffer.from(await this.page.screenshot()); }
}

const siteAsBuilt = () => ({ dir: siteDir(), remove: () => {} });

// Each engine: how it starts, and the site it is served (WebKit's keeps its own console).
export const engines = [
  { name: 'Firefox', launch: launchFirefox, site: siteAsBuilt },
  { name: 'WebKit', launch: launchWebKit, site: siteKeepingConsole },
];

// For a test: the engine's site served and its browser started, both ended with the test.
// `load()` opens the game's page in a new tab of the one profile; `open()` also waits for the
// game's first drawn frame.
export async function startEngine(t, engine) {
  const site = engine.site();
  t.after(() => site.remove());
  const server = await serveStatic(site.dir);
  t.after(() => server.close());
  const browser = await engine.launch();
  t.after(() => browser.close());
  const load = async () => {
    const game = new EngineGame(await browser.newPage());
    await game.page.goto(server.url);
    return game;
  };
  return {
    server,
    load,
    async open() {
      const game = await load();
      await game.started();
      return game;
    },
  };
}
