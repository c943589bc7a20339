// What a reload keeps: the solve, the hints and where "Play" goes on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { solvedMarks, solveFirstLevel, startGame } from './site.mjs';

const firstRunHints = '3';

test('after a reload the solved level, the hint count and "Play" are as the player left them', async (t) => {
  const { game } = await startGame(t);
  await solveFirstLevel(game);
  const hintsBefore = await game.locate(firstRunHints);

  await game.reload();
  // Level 1 solved; level 2, open and unsolved, without the mark.
  assert.deepEqual(await solvedMarks(game, 'Tiny', [1, 2]), [true, false]);
  await game.screenshot('reload-levels.png');

  await game.tapText('Back');
  await game.tapText('Back');
  await game.tapText('Tiny 2', 2);
  await game.screenshot('reload-play.png');
  await game.locateHex(-1, 1);  // a cell of Tiny 2 that Tiny 1 lacks
  assert.deepEqual(await game.locate(firstRunHints), hintsBefore);
});
