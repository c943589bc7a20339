// The first level played as a phone's player plays it: menus and the tutorial's cells tapped.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { solveFirstLevel, startGame } from './site.mjs';

test('the tutorial\'s two swaps, tapped where its finger points, solve Tiny 1', async (t) => {
  const { game } = await startGame(t);

  await solveFirstLevel(game);

  await game.screenshot('tutorial-solved.png');
  // The finish overlay's button is there only once the level is solved.
  const next = await game.locate('Next');
  assert.ok(next.y > 844 / 2, `"Next" at ${JSON.stringify(next)} is not in the lower half`);
});
