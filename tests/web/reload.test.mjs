// What a reload keeps: the solve, the hints and where "Play" goes on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shareOfColour, solveFirstLevel, startGame } from './site.mjs';

const accent = 0x2a9d8f;  // the solved mark's circle on a level's button
const firstRunHints = '3';

// The top-right quarter of a level button, where a solved level shows its mark.
async function markCorner(game, level, spacing) {
  const centre = await game.locate(String(level));
  const side = 0.4 * spacing;
  return game.pixels({ x: centre.x, y: centre.y - side, width: side, height: side });
}

test('after a reload the solved level, the hint count and "Play" are as the player left them', async (t) => {
  const { game } = await startGame(t);
  await solveFirstLevel(game);
  const hintsBefore = await game.locate(firstRunHints);

  await game.reload();
  await game.tapText('Levels');
  await game.tapText('Tiny');
  await game.screenshot('reload-levels.png');
  const spacing = (await game.locate('2')).x - (await game.locate('1')).x;
  const solvedMark = shareOfColour(await markCorner(game, 1, spacing), accent);
  const openMark = shareOfColour(await markCorner(game, 2, spacing), accent);
  assert.ok(solvedMark > 0.1, `level 1 shows no solved mark (${solvedMark.toFixed(3)} of its corner)`);
  assert.ok(openMark < 0.02, `level 2, open and unsolved, shows a mark (${openMark.toFixed(3)})`);

  await game.tapText('Back');
  await game.tapText('Back');
  await game.tapText('Tiny 2', 2);
  await game.screenshot('reload-play.png');
  await game.locateHex(-1, 1);  // a cell of Tiny 2 that Tiny 1 lacks
  assert.deepEqual(await game.locate(firstRunHints), hintsBefore);
});
