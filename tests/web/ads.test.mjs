// The web's ad network: the browser's ad placement API, played against a local stand-in of
// its script (the real network cannot be reached from here). Without a network in the host's
// settings the page loads nothing from any other origin.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { overwriteStoreFile, statisticsServer, siteWithSettings } from './hostsite.mjs';
import { launchPhone, openGame, tutorialTaps } from './site.mjs';
import {
  adMilliseconds, listenToTheSound, publisherId, returningPlayerStore, routeNetwork, scriptOrigin, soundPeaks,
  standInLog,
} from './adstandin.mjs';

// Short waits for a network that does not answer, so a stuck ad shows within the test.
const answerSeconds = 3;
const showSeconds = 5;

// A host's settings that turn the network on, statistics going to `statsUrl`, and an
// interstitial due after every level.
const placementSettings = (statsUrl) => ({
  adNetwork: 'placement', adPublisherId: publisherId, statsUrl, adAnswerSeconds: answerSeconds,
  adShowSeconds: showSeconds, levelsSolvedTotalRequired: 0, levelsSolvedInSessionRequired: 1, levelsToShowAd: 1,
  requiredSecondsBetweenAds: 0,
});

async function hostedGame(t, settings, behaviour) {
  // A session opened at once, so every event reaches the server.
  const statistics = await statisticsServer((path) => [200, path === '/init' ? 'k3y9Zq20270101' : 'ok']);
  const site = await siteWithSettings(t, settings(statistics.url));
  const browser = await launchPhone();
  t.after(() => Promise.all([browser.close(), statistics.close()]));
  const scriptRequests = await routeNetwork(browser.context, behaviour);
  return { site, browser, statistics, scriptRequests };
}

const events = (statistics) => statistics.requests.filter((url) => url.pathname === '/event')
  .map((url) => url.searchParams.get('n'));

// Replaces the store of the site's origin with `bytes`, the game not running.
async function replaceStore(page, url, bytes) {
  await page.goto(`${url}no-game-here`);
  await overwriteStoreFile(page, (_, given) => new Uint8Array(given), { given: Array.from(bytes), dropJournal: true });
}

// A returning player without hints in Tiny 3, the offer of a rewarded ad on screen.
async function offerOfMoreHints(browser, site) {
  const first = await openGame(browser.context, site.url);
  await first.wait(1);
  await replaceStore(first.page, site.url, returningPlayerStore(3));
  await first.page.close();
  const game = await openGame(browser.context, site.url);
  await game.tapText('Tiny 3', 3);
  await listenToTheSound(game.page);
  await game.run(['tap-object HintButton', 'wait 1']);
  return game;
}

// The pixels around a board cell, to see whether a tap lifted it.
const aroundCell = async (game, [q, r]) => {
  const { x, y } = await game.locateHex(q, r);
  return game.pixels({ x: x - 20, y: y - 20, width: 40, height: 40 });
};
const differ = (a, b) => a.some((value, i) => Math.abs(value - b[i]) > 24);

const rewardCases = [
  { behaviour: 'an ad shown', standIn: 'shown', shown: true, rewarded: true },
  { behaviour: 'dismissed early', standIn: 'dismissed', shown: true, rewarded: false },
  { behaviour: 'none available', standIn: 'none', shown: false, rewarded: false },
  { behaviour: 'frequency-capped', standIn: 'capped', shown: false, rewarded: false },
  { behaviour: 'the script failing to load', standIn: 'fails to load', shown: false, rewarded: false },
  { behaviour: 'an ad that never ends', standIn: 'endless', shown: true, rewarded: false },
];

for (const { behaviour, standIn, shown, rewarded } of rewardCases) {
  test(`rewarded ad, ${behaviour}: hints only for a viewed ad, and play goes on`, async (t) => {
    const { site, browser, statistics, scriptRequests } = await hostedGame(t, placementSettings, standIn);
    const game = await offerOfMoreHints(browser, site);
    // Once a page, at the network's address with the host's publisher id.
    assert.deepEqual(scriptRequests, Array(2).fill(`${scriptOrigin}/pagead/js/adsbygoogle.js?client=${publisherId}`));
    await game.tapText('Watch video', 0);
    // While the ad is up a tap on the board lifts no cell.
    let moved = false;
    if (shown) {
      await game.page.waitForFunction(() => window.standInLog?.some(({ what }) => what === 'ad on screen reward'));
      await game.wait(0.4);
      const before = await aroundCell(game, [0, 0]);
      await game.run(['tap-hex 0 0', 'wait 0.3']);
      moved = differ(before, await aroundCell(game, [0, 0]));
    }
    await game.wait((standIn === 'endless' ? showSeconds : adMilliseconds / 1000) + 1.5);

    const log = (await standInLog(game.page)).map(({ what }) => what);
    const heard = events(statistics);
    assert.equal(log.includes('ad on screen reward'), shown, `the stand-in's log: ${log}`);
    assert.equal(heard.includes('rewarded_hints'), rewarded, `events: ${heard}`);
    assert.equal(heard.includes('rewarded_ad_not_ready'), !shown, `events: ${heard}`);
    if (shown) {
      assert.ok(!moved, 'a tap during the ad lifted a cell');
      const onScreen = (await standInLog(game.page)).find(({ what }) => what === 'ad on screen reward').at;
      const peaks = await soundPeaks(game.page);
      const loud = peaks.filter(({ at }) => at < onScreen - 200).map(({ peak }) => peak);
      const inAd = peaks.filter(({ at }) => at > onScreen + 200 && at < onScreen + adMilliseconds - 200)
        .map(({ peak }) => peak);
      assert.ok(loud.some((peak) => peak > 0), 'the game played no sound before the ad');
      assert.ok(inAd.length > 0 && inAd.every((peak) => peak === 0), `sound during the ad: ${inAd}`);
    }
    // Afterwards the board takes touches again, once the dialog that tells the outcome is closed:
    // the same tap lifts the cell.
    await game.screenshot(`ads-rewarded-${standIn.replaceAll(' ', '-')}.png`);
    if (rewarded || !shown) await game.tapText('OK');
    const after = await aroundCell(game, [0, 0]);
    await game.run(['tap-hex 0 0', 'wait 0.3']);
    assert.ok(differ(after, await aroundCell(game, [0, 0])), 'play is still held after the ad');
  });
}

const interstitialCases = [
  { behaviour: 'an ad shown', standIn: 'shown', shown: true },
  { behaviour: 'frequency-capped', standIn: 'capped', shown: false },
  { behaviour: 'the script failing to load', standIn: 'fails to load', shown: false },
  { behaviour: 'an ad that never ends', standIn: 'endless', shown: true },
];

for (const { behaviour, standIn, shown } of interstitialCases) {
  test(`interstitial between levels, ${behaviour}: the next level follows`, async (t) => {
    const { site, browser, statistics } = await hostedGame(t, placementSettings, standIn);
    const game = await openGame(browser.context, site.url);
    await game.openLevel('Tiny', 1);
    await game.swap(tutorialTaps[0], tutorialTaps[1]);
    await game.swap(tutorialTaps[2], tutorialTaps[3]);
    await game.wait(1.5);
    await game.tapText('Next', (standIn === 'endless' ? showSeconds : adMilliseconds / 1000) + 2);

    const log = (await standInLog(game.page)).map(({ what }) => what);
    assert.equal(log.includes('ad on screen next'), shown, `the stand-in's log: ${log}`);
    assert.equal(log.includes('break next'), standIn !== 'fails to load', `the stand-in's log: ${log}`);
    assert.equal(events(statistics).includes('ad_interstitial'), standIn !== 'fails to load');
    // Tiny 2 is on: its board has no Next button until it is solved.
    await assert.rejects(game.locate('Next'));
  });
}

test('without a network in the settings nothing is loaded from another origin and no ad comes', async (t) => {
  const noNetwork = (statsUrl) => ({ ...placementSettings(statsUrl), adNetwork: 'none' });
  const { site, browser, statistics, scriptRequests } = await hostedGame(t, noNetwork, 'shown');
  const elsewhere = [];
  browser.context.on('request', (request) => {
    const url = new URL(request.url());
    if (!['data:', 'blob:'].includes(url.protocol) && url.origin !== new URL(site.url).origin
        && url.origin !== new URL(statistics.url).origin) elsewhere.push(url.href);
  });
  const game = await openGame(browser.context, site.url);
  await game.openLevel('Tiny', 1);
  await game.swap(tutorialTaps[0], tutorialTaps[1]);
  await game.swap(tutorialTaps[2], tutorialTaps[3]);
  await game.wait(1.5);
  await game.tapText('Next', 2);

  assert.deepEqual(elsewhere, []);
  assert.deepEqual(scriptRequests, []);
  assert.deepEqual(await standInLog(game.page), []);
  const heard = events(statistics);
  assert.ok(heard.includes('level_finished'), `events: ${heard}`);
  for (const name of heard) assert.doesNotMatch(name, /^ad_|rewarded/);
  await assert.rejects(game.locate('Next'));
});
