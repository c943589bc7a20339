// What a phone's player expects of the page: the back gesture, the notch, a sharp screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  desktopScreenshot, firstLevelScript, launchPhone, openGame, phone, serveStatic, shareOfColour, shareUnlike, siteDir,
  solveFirstLevel, startGame, tutorialTaps,
} from './site.mjs';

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

test('at a pixel ratio of 3 the board is drawn as the desktop draws it at three times the page\'s size', async (t) => {
  const ratio = phone.deviceScaleFactor;
  const { width, height } = phone.viewport;
  // Once the solved board's own animation has ended.
  const settled = 'wait 2';
  const script = [...firstLevelScript.open, ...firstLevelScript.solve, settled];
  const desktop = Promise.all([desktopScreenshot(`${width * ratio}x${height * ratio}`, script),
    desktopScreenshot(`${width}x${height}`, script)]);
  const { game } = await startGame(t);
  await solveFirstLevel(game);
  await game.run([settled]);

  // Around the four cells, in CSS pixels and then in device pixels.
  const cells = await Promise.all(tutorialTaps.map(([q, r]) => game.locateHex(q, r)));
  const centre = ['x', 'y'].map((axis) => Math.round(cells.reduce((sum, cell) => sum + cell[axis], 0) / cells.length));
  const box = { x: centre[0] - 128, y: centre[1] - 100, width: 256, height: 200 };
  const inDevicePixels = Object.fromEntries(Object.entries(box).map(([key, value]) => [key, value * ratio]));
  const web = await game.pixels(box);
  const [sharp, coarse] = await desktop;
  await game.screenshot('board-at-3x.png');

  const unlikeSharp = shareUnlike(web, await game.decode(sharp, inDevicePixels), inDevicePixels.width);
  const unlikeCoarse = shareUnlike(web, await game.decode(coarse, box, ratio), inDevicePixels.width);
  assert.ok(unlikeSharp < 0.005, `${(unlikeSharp * 100).toFixed(2)} % of the board differs from the desktop's`);
  // What the comparison would see of a board drawn at the page's size and enlarged.
  assert.ok(unlikeCoarse > 4 * unlikeSharp, `a board drawn at 1x differs by ${(unlikeCoarse * 100).toFixed(2)} % only`);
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

// Turns the phone and waits until the page's new size has settled and the game has taken it.
async function turnThePhone(game) {
  const turned = { width: phone.viewport.height, height: phone.viewport.width };
  await game.page.setViewportSize(turned);
  await game.page.waitForFunction(([width, height]) => {
    const canvas = document.getElementById('canvas');
    return canvas.width === width * 3 && canvas.height === height * 3;
  }, [turned.width, turned.height]);
  await game.wait(1);
  return turned;
}

test('turning the phone lays the main menu out again at the new size, and taps land on it', async (t) => {
  const { game } = await startGame(t);
  const upright = await game.locate('Settings');
  const turned = await turnThePhone(game);

  const settings = await game.locate('Settings');
  assert.ok(settings.x >= 0 && settings.x < turned.width && settings.y >= 0 && settings.y < turned.height,
    `Settings at ${settings.x},${settings.y} is off the turned page`);
  assert.notDeepEqual(settings, upright);
  await game.screenshot('turned-main-menu.png');
  // Unscaled: a letterboxed screen would draw the page's edges in the bars' black.
  const edge = await game.pixels({ x: 0, y: turned.height / 2, width: 2, height: 2 });
  assert.ok(shareOfColour(edge, 0x000000, 8) < 0.5, 'the left edge is a black bar');

  await game.tapText('Settings');
  await game.screenshot('turned-settings.png');
  const close = await game.locate('Close');
  assert.ok(close.y < turned.height, `the settings dialog's Close at ${close.y} is below the turned page`);
});

test('a level turned with the phone is laid out again at the new size and plays on', async (t) => {
  const { game } = await startGame(t);
  await game.openLevel('Tiny', 1);
  const board = await game.locateHex(...tutorialTaps[0]);
  const turned = await turnThePhone(game);
  await game.screenshot('turned-level.png');

  // The board is fitted again to the turned page, and the level plays on there.
  const moved = await game.locateHex(...tutorialTaps[0]);
  assert.notDeepEqual(moved, board);
  assert.ok(moved.x > 0 && moved.x < turned.width && moved.y > 0 && moved.y < turned.height,
    `the cell at ${moved.x},${moved.y} is off the turned page`);
  await game.run([...firstLevelScript.solve, 'locate Next']);

  await game.run(['tap-text Menu', 'wait 1', 'tap-text Main Menu', 'wait 1.5']);
  const levels = await game.locate('Levels');
  assert.ok(levels.x < turned.width && levels.y < turned.height, `Levels at ${levels.x},${levels.y}`);
  await game.tapText('Levels');
  await game.locate('Tiny');
});
