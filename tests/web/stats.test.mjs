// The statistics through the browser's fetch: the same requests as on the desktop, to the server
// a settings file beside the site names, and silence after the first failure.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { statisticsServer, siteWithSettings } from './hostsite.mjs';
import { launchPhone, openGame } from './site.mjs';

const sessionKey = 'k3y9Zq';
const day = '20270101';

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
