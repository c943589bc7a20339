// When the browser's storage fails the game plays on and says so; the store in IndexedDB is
// never left half written, and it is asked to be kept.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { solvedMarks, solveFirstLevel, startGame, tutorialTaps } from './site.mjs';

const visitOnly = 'This browser does not let Quillora save: your progress is kept only until this page is closed.';
const failing = "Your progress can't be saved right now: the device's storage may be full. Quillora keeps trying.";
const savedAgain = 'Your progress is saved again.';

const notices = (game) => game.page.evaluate(() => window.quillora.notices);
const writes = (game) => game.page.evaluate(() => window.quillora.storeWrites.length);

const withoutStorage = [
  { name: 'no IndexedDB at all', take: () => Object.defineProperty(window, 'indexedDB', { value: undefined }) },
  {
    name: 'IndexedDB refused',
    take: () => {
      IDBFactory.prototype.open = () => { throw new DOMException('refused by the test', 'SecurityError'); };
    },
  },
];

for (const { name, take } of withoutStorage) {
  test(`with ${name} the game plays a level and says its progress lasts this visit only`, async (t) => {
    const { game } = await startGame(t, { beforeOpening: (context) => context.addInitScript(take) });
    assert.ok(await game.page.locator('#notice').isVisible());
    await game.screenshot('storage-visit-only.png');
    await solveFirstLevel(game);
    await game.locate('Next');
    assert.deepEqual(await notices(game), [visitOnly]);
    assert.equal(await writes(game), 0);
    assert.deepEqual(game.errors, []);
  });
}

// Storage that runs full on demand: once `window.putsBeforeFull` reaches 0, every further
// record put into IndexedDB fails as a full disk fails it. (Chromium's own quota override
// through the DevTools protocol reports the small quota but lets the writes through.)
function fillableStorage(context) {
  return context.addInitScript(() => {
    window.putsBeforeFull = Infinity;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.putsBeforeFull <= 0) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      --window.putsBeforeFull;
      return put.apply(this, args);
    };
  });
}

// The keys of every record in the store.
function storedPaths(page) {
  return page.evaluate(() => new Promise((done) => {
    const opening = indexedDB.open('/data');
    opening.onsuccess = () => {
      const reading = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      reading.onsuccess = () => {
        opening.result.close();
        done(reading.result.map(String).sort());
      };
    };
  }));
}

test('storage full: the game plays on, says so once, and saves again once there is room', async (t) => {
  const { game } = await startGame(t, { beforeOpening: fillableStorage });
  await game.page.evaluate(() => { window.putsBeforeFull = 0; });
  await game.openLevel('Tiny', 1);
  await game.page.waitForFunction(() => window.quillora.storeFailures.length > 0);
  assert.deepEqual(await notices(game), [failing]);
  assert.ok(await game.page.locator('#notice').isVisible());
  await game.screenshot('storage-full.png');
  await game.swap(tutorialTaps[0], tutorialTaps[1]);
  await game.swap(tutorialTaps[2], tutorialTaps[3]);
  await game.wait(1.5);
  await game.locate('Next');
  const writtenWhileFull = await writes(game);

  // The game keeps trying by itself: room again, and the solve reaches the store.
  await game.page.evaluate(() => { window.putsBeforeFull = Infinity; });
  await game.page.waitForFunction((before) => window.quillora.storeWrites.length > before, writtenWhileFull);
  assert.deepEqual(await notices(game), [failing, savedAgain]);
  await game.reload();
  assert.deepEqual(await solvedMarks(game, 'Tiny', [1]), [true]);
});

test('a write that fails part way leaves nothing of itself in the store', async (t) => {
  // The game's first write puts the database, its journal and the journal's index: let the
  // owner's mark and the database through, and fail on the journal.
  const { game } = await startGame(t, {
    beforeOpening: async (context) => {
      await fillableStorage(context);
      await context.addInitScript(() => { window.putsBeforeFull = 2; });
    },
  });
  await game.page.waitForFunction(() => window.quillora.storeFailures.length > 0);
  assert.equal(await game.page.evaluate(() => window.putsBeforeFull), 0, 'the write failed before its second put');
  assert.deepEqual(await storedPaths(game.page), ['quillora-owner'], 'a failed write left part of itself');

  await game.page.evaluate(() => { window.putsBeforeFull = Infinity; });
  await game.page.waitForFunction(() => window.quillora.storeWrites.length > 0);
  assert.deepEqual(await storedPaths(game.page),
    ['/data/prefs.sqlite3', '/data/prefs.sqlite3-shm', '/data/prefs.sqlite3-wal', 'quillora-owner']);
});

test('the browser is asked to keep the storage once a level is solved, once a visit', async (t) => {
  const { game } = await startGame(t, {
    beforeOpening: (context) => context.addInitScript(() => {
      window.persistAsked = 0;
      const persist = navigator.storage.persist.bind(navigator.storage);
      navigator.storage.persist = () => { ++window.persistAsked; return persist(); };
    }),
  });
  assert.equal(await game.page.evaluate(() => window.persistAsked), 0);
  await solveFirstLevel(game);
  await game.page.waitForFunction(() => window.quillora.storageKept !== undefined);
  assert.equal(await game.page.evaluate(() => window.persistAsked), 1);
  await game.tapText('Next', 2);
  await game.page.evaluate(() => window.quillora.keepStorage());
  assert.equal(await game.page.evaluate(() => window.persistAsked), 1);
});

test('a normal start logs nothing in the console but the game\'s own lines, and every request finds its file', async (t) => {
  const failed = [];
  const { game } = await startGame(t, {
    beforeOpening: (context, page) => page.on('response', (response) => {
      if (response.status() >= 400) failed.push(`${response.status()} ${response.url()}`);
    }),
  });
  const warnings = [];
  game.page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
  await game.page.waitForFunction(() => !window.quillora.filesPending);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller);
  await game.reload();
  assert.deepEqual(game.errors, []);
  assert.deepEqual(failed, []);
  assert.deepEqual(warnings.filter((text) => text.startsWith('quillora:')), []);
});
