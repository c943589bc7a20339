// Two copies of the game in one browser profile (two tabs, or the installed app beside a tab):
// one plays, the other says so, and no order of opening, playing, taking over, reloading and
// closing loses a solve.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Game, launchKeptPhone, serveStatic, siteDir, solvedMarks, solveFirstLevel } from './site.mjs';

const elsewhere = 'Quillora is open in another tab or window.';

// The copy the test drives next, brought to the front: a browser draws a tab behind another
// at a crawl, and the game's time runs with its frames.
async function inFront(game) {
  await game.page.bringToFront();
  return game;
}

// A second copy's page: loaded, and either playing or showing that the game is elsewhere.
async function openCopy(context, url) {
  const game = new Game(await context.newPage());
  await game.page.goto(url);
  await game.page.waitForFunction(() => window.quillora.owner !== undefined
    && (window.quillora.firstFrameAt || !document.getElementById('elsewhere').hidden));
  return game;
}

const isOwner = (game) => game.page.evaluate(() => window.quillora.owner);
const saysElsewhere = async (game) => (await game.page.locator('#elsewhere').isVisible())
  && (await game.page.locator('#elsewhere p').textContent()) === elsewhere;

async function takeOver(game) {
  await inFront(game);
  await game.page.evaluate(() => window.quillora.takeOver());
  await game.page.waitForFunction(() => window.quillora.owner && window.quillora.firstFrameAt);
  await game.started();
}

// A commit of the store, written back: Tiny 2 opened (its board is saved as it starts).
async function openAnotherLevel(game) {
  const writes = await game.page.evaluate(() => window.quillora.storeWrites.length);
  await game.openLevel('Tiny', 2);
  await game.page.waitForFunction((before) => window.quillora.storeWrites.length > before, writes);
  await game.tapText('Menu');
  await game.tapText('Main Menu');
}

async function twoCopies(t) {
  const server = await serveStatic(siteDir());
  const browser = await launchKeptPhone();
  t.after(() => Promise.all([browser.close(), server.close()]));
  const first = await openCopy(browser.context, server.url);
  await first.started();
  return { server, browser, first };
}

test('a second copy says the game is open elsewhere, and taking over keeps what the first one stored', async (t) => {
  const { server, browser, first } = await twoCopies(t);
  const second = await openCopy(browser.context, server.url);
  assert.equal(await isOwner(first), true);
  assert.equal(await isOwner(second), false);
  assert.ok(await saysElsewhere(second), 'the second copy does not say where the game is');
  await second.screenshot('owner-elsewhere.png');

  // The first copy plays on while the second waits, then the second takes over.
  await solveFirstLevel(await inFront(first));
  await takeOver(second);
  await first.page.waitForFunction(() => !window.quillora.owner);
  assert.ok(await saysElsewhere(first), 'the copy that was taken over does not say so');

  // The second copy stores something of its own: the first one's solve must survive it.
  await openAnotherLevel(second);
  assert.deepEqual(await solvedMarks(second, 'Tiny', [1]), [true]);

  // Back to the first copy, which starts again from the latest store.
  await inFront(first);
  await first.page.evaluate(() => window.quillora.takeOver());
  await first.started();
  await second.page.waitForFunction(() => !window.quillora.owner);
  assert.deepEqual(await solvedMarks(first, 'Tiny', [1]), [true]);
  assert.deepEqual([...first.errors, ...second.errors], []);
});

test('the owner reloads and keeps playing; when it closes, the waiting copy takes over with its solve', async (t) => {
  const { server, browser, first } = await twoCopies(t);
  await first.reload();
  assert.equal(await isOwner(first), true, 'a reload lost the game to nobody');

  const second = await openCopy(browser.context, server.url);
  await solveFirstLevel(await inFront(first));
  await first.page.close();
  await takeOver(second);
  assert.deepEqual(await solvedMarks(second, 'Tiny', [1]), [true]);

  // A third copy, opened after all that, finds the same.
  await second.page.close();
  const third = await openCopy(browser.context, server.url);
  await third.started();
  assert.deepEqual(await solvedMarks(third, 'Tiny', [1]), [true]);
});

test('an owner that does not answer (a frozen tab) has the game taken, and writes nothing after', async (t) => {
  const { server, browser, first } = await twoCopies(t);
  await solveFirstLevel(first);
  const second = await openCopy(browser.context, server.url);

  const devtools = await browser.context.newCDPSession(first.page);
  await devtools.send('Page.setWebLifecycleState', { state: 'frozen' });
  await takeOver(second);
  await openAnotherLevel(second);
  await devtools.send('Page.setWebLifecycleState', { state: 'active' });
  await inFront(first);

  await first.page.waitForFunction(() => !window.quillora.owner);
  assert.ok(await saysElsewhere(first));
  // Anything the first copy asks to write now is refused.
  const writes = await first.page.evaluate(() => {
    window.quillora.store.requestWriteBack();
    return window.quillora.storeWrites.length;
  });
  await first.page.waitForTimeout(200);
  assert.equal(await first.page.evaluate(() => window.quillora.storeWrites.length), writes);
  assert.deepEqual(await solvedMarks(await inFront(second), 'Tiny', [1]), [true]);
});
