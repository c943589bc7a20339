// The saved game: the data folder /data, kept in the page's IndexedDB in the layout that
// earlier builds wrote through Emscripten's IDBFS (database "/data", object store "FILE_DATA",
// one record per path: {timestamp, mode, contents}), so a player's progress carries over.
//
// It is read once, before the game starts, and written back after every commit of the
// preferences store: every file that changed, in one IndexedDB transaction. A transaction is
// committed whole or not at all, so the database and its journal in IndexedDB are always from
// one moment; a write that fails leaves the last good one, and the next write tries again.
//
// The copy that owns the saved game (web/owner.js) leaves its mark in the store as it reads it:
// a record outside the data folder, which the folder's listing never shows. Each write checks
// the mark in its own transaction and writes nothing if a newer copy has left its own since, so
// a copy that lost the game without noticing (a tab frozen in the background) cannot write
// over what the newer one stored.
(function () {
  const page = window.quillora;
  const folder = '/data';
  const storeName = 'FILE_DATA';
  const databaseVersion = 21;
  const retrySeconds = 5;
  const ownerKey = 'quillora-owner';
  const token = Array.from(crypto.getRandomValues(new Uint8Array(16)), (byte) => byte.toString(16).padStart(2, '0')).join('');

  const notices = {
    visitOnly: 'This browser does not let Quillora save: your progress is kept only until this page is closed.',
    failing: "Your progress can't be saved right now: the device's storage may be full. Quillora keeps trying.",
    savedAgain: 'Your progress is saved again.',
  };

  let database = null;
  let lasting = true;      // false: nowhere to write, the progress lives as long as the page
  const written = new Map();  // path -> what IndexedDB holds for it (bytes, or null for a folder)

  function request(operation) {
    return new Promise((resolve, reject) => {
      operation.onsuccess = () => resolve(operation.result);
      operation.onerror = () => reject(operation.error);
    });
  }

  function openDatabase() {
    if (database) return Promise.resolve(database);
    if (typeof indexedDB === 'undefined' || !indexedDB) return Promise.reject(new Error('no IndexedDB'));
    let opening;
    try {
      opening = indexedDB.open(folder, databaseVersion);
    } catch (error) {
      return Promise.reject(error);
    }
    opening.onupgradeneeded = () => {
      const db = opening.result;
      const files = db.objectStoreNames.contains(storeName)
        ? opening.transaction.objectStore(storeName) : db.createObjectStore(storeName);
      if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
    };
    return request(opening).then((db) => {
      // The browser may close it (storage cleared, a newer version opened): opened again next time.
      db.onclose = () => { database = null; };
      db.onversionchange = () => { db.close(); database = null; };
      database = db;
      return db;
    });
  }

  function isFolder(mode) { return (mode & 0o170000) === 0o040000; }

  // Every record of the store into the data folder; resolves with whether they came from a
  // store that lasts.
  async function load() {
    FS.mkdirTree(folder);
    let records;
    try {
      const db = await openDatabase();
      const files = db.transaction([storeName], 'readwrite').objectStore(storeName);
      files.put({ token }, ownerKey);
      const [paths, values] = await Promise.all([request(files.getAllKeys()), request(files.getAll())]);
      records = paths.map((path, i) => [String(path), values[i]]);
    } catch (error) {
      lasting = false;
      console.warn(`quillora: the saved game is kept for this visit only (${String(error)})`);
      page.notify(notices.visitOnly);
      return false;
    }
    // Folders before the files in them.
    records.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
    records.forEach(([path, record]) => {
      if (!path.startsWith(`${folder}/`)) return;
      if (isFolder(record.mode)) {
        FS.mkdirTree(path, record.mode);
        written.set(path, null);
      } else {
        FS.writeFile(path, record.contents);
        written.set(path, record.contents);
      }
      FS.utime(path, record.timestamp.getTime(), record.timestamp.getTime());
    });
    return true;
  }

  // The data folder as it is now: path -> {mode, timestamp, contents (files only)}.
  function localFiles() {
    const found = new Map();
    const pending = [folder];
    while (pending.length) {
      const dir = pending.pop();
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = `${dir}/${name}`;
        const stat = FS.stat(path);
        if (isFolder(stat.mode)) {
          pending.push(path);
          found.set(path, { mode: stat.mode, timestamp: stat.mtime });
        } else {
          found.set(path, { mode: stat.mode, timestamp: stat.mtime, contents: FS.readFile(path) });
        }
      }
    }
    return found;
  }

  class Superseded extends Error {
    constructor() { super('a newer copy of the game owns the saved game'); }
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // Compared by content, not by time: two writes within one millisecond keep the same time.
  function changes() {
    const local = localFiles();
    const put = [...local].filter(([path, entry]) => !written.has(path)
      || (entry.contents ? !sameBytes(entry.contents, written.get(path)) : written.get(path) !== null));
    const gone = [...written.keys()].filter((path) => !local.has(path));
    return { put, gone };
  }

  async function writeChanges() {
    const { put, gone } = changes();
    if (!put.length && !gone.length) return;
    const db = await openDatabase();
    await new Promise((resolve, reject) => {
      const transaction = db.transaction([storeName], 'readwrite');
      const files = transaction.objectStore(storeName);
      let cause = null;
      transaction.oncomplete = resolve;
      // A failed request aborts the whole transaction: nothing of this write is kept.
      transaction.onabort = () => reject(cause ?? transaction.error ?? new Error('the write was abandoned'));
      const mark = files.get(ownerKey);
      mark.onsuccess = () => {
        try {
          if (!mark.result || mark.result.token !== token) throw new Superseded();
          put.forEach(([path, entry]) => files.put(entry, path));
          gone.forEach((path) => files.delete(path));
        } catch (error) {
          cause = error;
          transaction.abort();
        }
      };
    });
    put.forEach(([path, entry]) => written.set(path, entry.contents ?? null));
    for (const path of gone) written.delete(path);
  }

  // One write at a time; a commit during one is written by one more right after it.
  let writing = null;
  let waitingSince = null;
  let failing = false;
  let retry = null;

  function writeBack(committedAt) {
    writing = writeChanges().then(() => {
      page.storeWrites.push({ committedAt, writtenAt: performance.now() });
      if (failing) page.notify(notices.savedAgain);
      failing = false;
    }, (error) => {
      if (error instanceof Superseded) {
        page.superseded();
        return;
      }
      console.warn(`quillora: the game could not be saved (${String(error)})`);
      page.storeFailures.push(performance.now());
      if (!failing) page.notify(notices.failing);
      failing = true;
      clearTimeout(retry);
      retry = setTimeout(() => page.store.requestWriteBack(), retrySeconds * 1000);
    }).then(() => {
      writing = null;
      if (waitingSince !== null) {
        const since = waitingSince;
        waitingSince = null;
        writeBack(since);
      }
    });
  }

  page.storeWrites = [];   // {committedAt, writtenAt}: each write that reached IndexedDB
  page.storeFailures = []; // when a write failed
  page.store = {
    load,
    lasting: () => lasting,
    requestWriteBack() {
      if (!lasting || !page.owner) return;
      const now = performance.now();
      if (writing) waitingSince = waitingSince ?? now;
      else writeBack(now);
    },
    // Resolves once every write asked for so far has ended.
    async settled() {
      while (writing) await writing;
    },
  };
})();
