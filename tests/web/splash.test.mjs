// The first visit on a phone's network: a picture at once, a bar that follows the download, and
// the menu taking over from it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Game, launchPhone, serveStatic, shotPath, siteDir, throttle } from './site.mjs';

test('the splash is drawn before the game\'s files arrive, its bar moves with them, and the menu takes over', async (t) => {
  const server = await serveStatic(siteDir());
  const browser = await launchPhone();
  t.after(() => Promise.all([browser.close(), server.close()]));
  // Every value the bar shows, as the page sets it.
  await browser.context.addInitScript(() => {
    window.barValues = [];
    document.addEventListener('DOMContentLoaded', () => {
      const bar = document.getElementById('splash-progress');
      new MutationObserver(() => window.barValues.push(Number(bar.getAttribute('aria-valuenow'))))
        .observe(bar, { attributes: true, attributeFilter: ['aria-valuenow'] });
    });
  });
  const page = await browser.context.newPage();
  await throttle(browser.context, page);
  const game = new Game(page);

  await page.goto(server.url, { waitUntil: 'commit' });
  await page.locator('#splash h1').waitFor();
  const early = await page.evaluate(() => ({ program: typeof window.Module?.calledRun, drawn: !!window.quillora?.firstFrameAt }));
  const splash = await page.screenshot({ path: shotPath('splash.png'), scale: 'css' });
  assert.deepEqual(early, { program: 'undefined', drawn: false }, 'the program had arrived before the picture');
  const pixels = await game.decode(splash);
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 4 * 97) colours.add(pixels.slice(i, i + 3).join());
  assert.ok(colours.size > 8, `the first picture is nearly one flat colour (${colours.size} colours)`);

  await game.started();
  const seen = await page.evaluate(() => window.barValues);
  const between = new Set(seen.filter((value) => value > 0 && value < 100));
  assert.ok(between.size >= 2, `the bar did not move along the download (${seen})`);
  assert.deepEqual(seen, [...seen].sort((a, b) => a - b), 'the bar went back');
  await page.waitForFunction(() => document.getElementById('splash').classList.contains('gone'));
  await game.locate('Play');
  assert.deepEqual(game.errors, []);
});
