// The page around the game: the browser's own keys, addresses and what it lacks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchPhone, serveStatic, siteDir, startGame } from './site.mjs';

test('Escape is the back key: in a level it opens the menu bar, and again closes it', async (t) => {
  const { game } = await startGame(t);
  await game.openLevel('Tiny', 1);

  await game.page.keyboard.press('Escape');
  await game.wait(1);
  const resume = await game.locate('Resume');
  assert.ok(resume.y > 0);
  await game.screenshot('escape-menu.png');

  await game.page.keyboard.press('Escape');
  await game.wait(1);
  await assert.rejects(game.locate('Resume'), /Resume/);
});

test('the privacy link of the about panel opens its address in a tab of the browser', async (t) => {
  const { server, browser, game } = await startGame(t);
  // Nothing may leave this machine: any address but the site's is answered here.
  await browser.context.route((url) => !url.href.startsWith(server.url),
    (route) => route.fulfill({ status: 200, contentType: 'text/plain', body: 'answered by the test' }));

  await game.tapText('About');
  const opened = browser.context.waitForEvent('page');
  await game.run(['tap-object Policy', 'frames 2']);
  const tab = await opened;
  await tab.waitForLoadState('commit').catch(() => {});
  assert.match(tab.url(), /^https:\/\/.*\/mobile_privacy_policy\/quillora$/);
  assert.notEqual(tab, game.page);
});

const missing = [
  { what: 'WebAssembly', take: () => { delete window.WebAssembly; } },
  { what: 'WebGL', take: () => { HTMLCanvasElement.prototype.getContext = () => null; } },
  { what: 'compression streams', take: () => { delete window.DecompressionStream; } },
];

for (const { what, take } of missing) {
  test(`a browser without ${what} gets a plain page saying that it is what the game needs`, async (t) => {
    const server = await serveStatic(siteDir());
    const browser = await launchPhone();
    t.after(() => Promise.all([browser.close(), server.close()]));
    await browser.context.addInitScript(take);
    const page = await browser.context.newPage();
    await page.goto(server.url);

    const said = await page.locator('#unsupported-what').textContent();
    assert.equal(said, `This game needs a browser with ${what}, and it is not available here.`);
    assert.ok(await page.locator('#unsupported').isVisible());
    assert.equal(await page.locator('canvas').count(), 0);
    assert.equal(await page.evaluate(() => typeof window.quillora), 'undefined');
  });
}
