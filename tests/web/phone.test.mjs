// What a phone's player expects of the page: the back gesture, the notch, a sharp screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, phone, serveStatic, siteDir, startGame, launchPhone } from './site.mjs';

test('back in a level opens the menu bar and stays on the page; back on the main menu leaves it', async (t) => {
  const server = await serveStatic(siteDir());
  const browser = await launchPhone();
  t.after(() => Promise.all([browser.close(), server.close()]));
  const page = await browser.context.newPage();
  const before = `${server.url}before-the-game`;
  await page.goto(before);
  const game = await openGame(browser.context, server.url, page);
  await game.openLevel('Tiny', 1);

  await page.goBack();
  await game.wait(1);
  await game.locate('Resume');
  assert.equal(page.url(), server.url);

  await game.tapText('Main Menu', 1.5);
  await game.locate('Levels');
  await page.goBack();
  await page.waitForURL(before);
});

test('a notch and a home bar keep the level\'s header and the main menu\'s buttons clear of them', async (t) => {
  const notch = { top: 47, bottom: 34 };
  const measure = async (insets) => {
    const { game } = await startGame(t, {
      beforeOpening: async (context, page) => {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
      },
    });
    const settings = await game.locate('Settings');
    await game.openLevel('Tiny', 1);
    return { settings, menu: await game.locate('Menu') };
  };
  const plain = await measure({});
  const notched = await measure(notch);

  assert.ok(notched.menu.y - plain.menu.y >= notch.top - 1,
    `the header's Menu button moved from ${plain.menu.y} to ${notched.menu.y} only`);
  assert.ok(notched.settings.y <= plain.settings.y && notched.settings.y < phone.viewport.height - notch.bottom,
    `the Settings button at ${notched.settings.y} is not above the home bar`);
});

test('at a pixel ratio of 3 the canvas draws three pixels for each of the page\'s', async (t) => {
  const { game } = await startGame(t);
  const canvas = await game.page.evaluate(() => {
    const element = document.getElementById('canvas');
    return { width: element.width, height: element.height, cssWidth: element.clientWidth, cssHeight: element.clientHeight };
  });
  assert.deepEqual(canvas, {
    width: phone.viewport.width * 3, height: phone.viewport.height * 3,
    cssWidth: phone.viewport.width, cssHeight: phone.viewport.height,
  });
});

test('the sound rests while the page is hidden and goes on when it is back', async (t) => {
  const { game } = await startGame(t);
  await game.tapText('Levels');  // the first touch lets the browser start the sound
  const stateWhen = (hidden) => game.page.evaluate(async (isHidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (isHidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise((resolve) => setTimeout(resolve, 200));
    return Module.SDL2.audioContext.state;
  }, hidden);

  assert.equal(await stateWhen(true), 'suspended');
  assert.equal(await stateWhen(false), 'running');
});
