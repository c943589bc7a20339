// The game's main path in Firefox and WebKit, the engines of phones beside Chromium: the first
// visit, Tiny 1 solved by touch, a reload keeping the solve, and two tabs of one profile, with
// nothing on the console.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { engines, startEngine } from './engines.mjs';
import { solveFirstLevel } from './site.mjs';

const elsewhere = 'Quillora is open in another tab or window.';

// Resolves once the page says that the game is open elsewhere, and answers what it says.
async function untilElsewhere(game) {
  await game.page.waitForFunction(() => window.quillora?.owner === false
    && !document.getElementById('elsewhere').hidden);
  return game.page.evaluate(() => document.querySelector('#elsewhere p').textContent);
}

for (const engine of engines) {
  describe(engine.name, () => {
    test('the first visit draws the menu, a touch solves Tiny 1, and a reload keeps the solve', async (t) => {
      const { open } = await startEngine(t, engine);
      const game = await open();
      await game.screenshot(`${engine.name}-menu.png`);
      await game.locate('Play');  // a new player's "Play", before any level is solved

      await solveFirstLevel(game);
      await game.screenshot(`${engine.name}-solved.png`);
      await game.locate('Next');

      await game.reload();
      await game.locate('Tiny 2');  // "Play" goes on after the stored solve
      assert.deepEqual(game.errors, []);
    });

    test('a second page of the profile says the game is open elsewhere; taking over there plays on with the first one\'s solve', async (t) => {
      const { open, load } = await startEngine(t, engine);
      const first = await open();
      const second = await load();
      assert.equal(await untilElsewhere(second), elsewhere);
      await second.screenshot(`${engine.name}-elsewhere.png`);

      await first.page.bringToFront();
      await solveFirstLevel(first);
      await second.page.bringToFront();
      await second.page.evaluate(() => window.quillora.takeOver());
      await second.page.waitForFunction(() => window.quillora.owner && window.quillora.firstFrameAt);
      await second.started();
      await second.locate('Tiny 2');
      assert.equal(await untilElsewhere(first), elsewhere);

      await second.reload();
      await second.locate('Tiny 2');
      assert.equal(await second.page.evaluate(() => window.quillora.owner), true);
      assert.deepEqual([...first.errors, ...second.errors], []);
    });
  });
}
