// A store damaged inside IndexedDB costs the saved game, not the start.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { overwriteStoreFile } from './hostsite.mjs';
import { openGame, solveFirstLevel, startGame } from './site.mjs';

const damages = [
  {
    name: 'random bytes',
    change: () => crypto.getRandomValues(new Uint8Array(8192)),
  },
  {
    // Bytes 18 and 19 of an SQLite file name the file format; above 2 it is one that a later
    // SQLite wrote and this one may neither read nor write.
    name: 'a file format newer than this SQLite',
    change: (bytes) => { bytes[18] = 3; bytes[19] = 3; return bytes; },
  },
];

for (const { name, change } of damages) {
  test(`a store with ${name} starts a fresh game with one error line about it`, async (t) => {
    const { server, browser, game: played } = await startGame(t);
    await solveFirstLevel(played);
    await played.page.goto(`${server.url}no-game-here`);  // the same origin, the game stopped
    await overwriteStoreFile(played.page, change);
    await played.page.close();

    const game = await openGame(browser.context, server.url);
    await game.locate('Play');  // no "Tiny 2": the solve is gone with the store
    const reports = game.errors.filter((line) => line.startsWith('quillora: '));
    assert.equal(reports.length, 1, `the game's error lines: ${JSON.stringify(game.errors)}`);
    assert.match(reports[0], /preferences file \/data\/prefs\.sqlite3 is unusable .*moved it to \/data\/prefs\.sqlite3\.corrupt-/);
  });
}
