// The statistics through the browser's fetch: the same requests as on the desktop, to the server
// a settings file beside the site names, and silence after the first failure.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { once } from 'node:events';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchPhone, openGame, serveStatic, siteDir } from './site.mjs';

const sessionKey = 'k3y9Zq';
const day = '20270101';

// A statistics server on 127.0.0.1 that lets any page ask it (the site is on another port).
async function statisticsServer(answer) {
  const requests = [];
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url);
    const [status, body] = answer(url.pathname);
    response.writeHead(status, { 'Content-Type': 'text/plain', 'Access-Control-Allow-Origin': '*' });
    response.end(body);
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  return { requests, url: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

// The site as its host would put it up, with a settings file beside index.html.
async function siteWithSettings(t, settings) {
  const folder = mkdtempSync(join(tmpdir(), 'quillora-site-'));
  cpSync(siteDir(), folder, { recursive: true });
  writeFileSync(join(folder, 'settings.json'), JSON.stringify(settings));
  const server = await serveStatic(folder);
  t.after(() => { server.close(); rmSync(folder, { recursive: true, force: true }); });
  return server;
}

async function playWithStatistics(t, answer) {
  const statistics = await statisticsServer(answer);
  const site = await siteWithSettings(t, { statsUrl: statistics.url, adsEnabled: false });
  const browser = await launchPhone();
  t.after(() => Promise.all([browser.close(), statistics.close()]));
  const game = await openGame(browser.context, site.url);
  await game.wait(1);
  await game.openLevel('Tiny', 1);
  await game.wait(1);
  return statistics.requests;
}

test('the game opens its session with the server the site\'s settings name, and sends its events there', async (t) => {
  const requests = await playWithStatistics(t, (path) => [200, path === '/init' ? sessionKey + day : 'ok']);

  const actions = requests.map((url) => url.pathname);
  assert.deepEqual(actions.slice(0, 2), ['/init', '/start'], `requests: ${actions}`);
  assert.ok(actions.includes('/event'), `no event among ${actions}`);
  for (const url of requests.slice(1)) assert.equal(url.searchParams.get('sk'), sessionKey, url.href);
});

test('after a failed answer the game sends nothing more for the rest of the run', async (t) => {
  const requests = await playWithStatistics(t, (path) => (path === '/init' ? [500, 'down'] : [200, 'ok']));

  assert.deepEqual(requests.map((url) => url.pathname), ['/init']);
});
