// A store damaged inside IndexedDB costs the saved game, not the start.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { openGame, solveFirstLevel, startGame } from './site.mjs';

const storeFile = '/data/prefs.sqlite3';

// Writes random bytes over the store file's entry in IDBFS's database.
function overwriteStoreFile(page, bytes) {
  return page.evaluate(([key, noise]) => new Promise((done, fail) => {
    const opening = indexedDB.open('/data');
    opening.onerror = () => fail(opening.error);
    opening.onsuccess = () => {
      const transaction = opening.result.transaction('FILE_DATA', 'readwrite');
      const files = transaction.objectStore('FILE_DATA');
      const reading = files.get(key);
      reading.onsuccess = () => {
        if (!reading.result) return fail(new Error(`no entry ${key} in IndexedDB`));
        files.put({ ...reading.result, timestamp: new Date(), contents: new Uint8Array(noise) }, key);
      };
      transaction.oncomplete = () => { opening.result.close(); done(); };
      transaction.onerror = () => fail(transaction.error);
    };
  }), [storeFile, [...bytes]]);
}

test('a damaged store starts a fresh game with one error line about it', async (t) => {
  const { server, browser, game: played } = await startGame(t);
  await solveFirstLevel(played);
  await played.page.goto(`${server.url}no-game-here`);  // the same origin, the game stopped
  await overwriteStoreFile(played.page, randomBytes(8192));
  await played.page.close();

  const game = await openGame(browser.context, server.url);
  await game.locate('Play');  // no "Tiny 2": the solve is gone with the store
  const reports = game.errors.filter((line) => line.startsWith('quillora: '));
  assert.equal(reports.length, 1, `the game's error lines: ${JSON.stringify(game.errors)}`);
  assert.match(reports[0], /preferences file \/data\/prefs\.sqlite3 is unusable .*moved it to \/data\/prefs\.sqlite3\.corrupt-/);
});
