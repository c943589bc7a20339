// The game's main path in Firefox and WebKit, the engines of phones beside Chromium: the first
// visit, Tiny 1 solved by touch, a level made by the worker program, a reload keeping the solve,
// and two tabs of one profile, with nothing on the console.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { engines, pixelRatio, startEngine } from './engines.mjs';
import { shareOfColour, solveFirstLevel } from './site.mjs';

const elsewhere = 'Quillora is open in another tab or window.';
const highlight = 0xee9b4a;  // the main menu's "Play" button

// Share of a stretch of the "Play" button, right of its label, in the button's colour, once the
// page's splash has faded out: drawn by the game, where the splash has nothing of that colour.
async function playButtonShare(game) {
  await game.page.waitForFunction(() => getComputedStyle(document.getElementById('splash')).opacity === '0');
  const play = await game.locate('Play');
  const box = { x: (play.x + 50) * pixelRatio, y: (play.y - 10) * pixelRatio, width: 60 * pixelRatio, height: 20 * pixelRatio };
  return shareOfColour(await game.decode(await game.picture(), box), highlight);
}

// Resolves once the page says that the game is open elsewhere, and answers what it says.
async function untilElsewhere(game) {
  await game.page.waitForFunction(() => window.quillora?.owner === false
    && !document.getElementById('elsewhere').hidden);
  return game.page.evaluate(() => document.querySelector('#elsewhere p').textContent);
}

for (const engine of engines) {
  describe(engine.name, () => {
    test('the first visit draws the menu, a touch solves Tiny 1, the worker makes a level, and a reload keeps the solve', async (t) => {
      const { open } = await startEngine(t, engine);
      const game = await open();
      await game.screenshot(`${engine.name}-menu.png`);
      // A new player's "Play", before any level is solved, drawn.
      const drawn = await playButtonShare(game);
      assert.ok(drawn > 0.8, `the "Play" button is not drawn (${drawn.toFixed(3)} of it in its colour)`);

      await solveFirstLevel(game);
      await game.screenshot(`${engine.name}-solved.png`);
      await game.locate('Next');
      // The worker program that makes levels on the device runs in this engine too.
      const made = await game.page.evaluate(() => window.quillora.work('made-level',
        window.quillora.ask('made-level-job', 'daily 2027 1 4')));
      assert.match(made, /"Cells":\[\{/);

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
