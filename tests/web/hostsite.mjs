// The site as a host puts it up, with its own settings file, and a statistics server beside it.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { once } from 'node:events';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveStatic, siteDir } from './site.mjs';

// A statistics server on 127.0.0.1 that lets any page ask it (the site is on another port);
// `answer(path)` gives the status and body.
export async function statisticsServer(answer) {
  const requests = [];
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url);
    const [status, body] = answer(url.pathname);
    response.writeHead(status, { 'Content-Type': 'text/plain', 'Access-Control-Allow-Origin': '*' });
    response.end(body);
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  return { requests, url: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

// The site with a settings file beside index.html, served until the test ends.
export async function siteWithSettings(t, settings) {
  const folder = mkdtempSync(join(tmpdir(), 'quillora-site-'));
  cpSync(siteDir(), folder, { recursive: true });
  writeFileSync(join(folder, 'settings.json'), JSON.stringify(settings));
  const server = await serveStatic(folder);
  t.after(() => { server.close(); rmSync(folder, { recursive: true, force: true }); });
  return server;
}

const storeFile = '/data/prefs.sqlite3';

// Writes over the store file's entry in IDBFS's database what `change(bytes, given)` makes of its
// bytes, in the page (so `change` takes nothing from around it but `given`). With `dropJournal`
// the store's write-ahead journal goes too, which would otherwise be played back over them.
export function overwriteStoreFile(page, change, { given = null, dropJournal = false } = {}) {
  return page.evaluate(([key, changeSource, data, dropping]) => new Promise((done, fail) => {
    const changed = new Function('bytes', 'given', `return (${changeSource})(bytes, given);`);
    const opening = indexedDB.open('/data');
    opening.onerror = () => fail(opening.error);
    opening.onsuccess = () => {
      const transaction = opening.result.transaction('FILE_DATA', 'readwrite');
      const files = transaction.objectStore('FILE_DATA');
      const reading = files.get(key);
      reading.onsuccess = () => {
        if (!reading.result) return fail(new Error(`no entry ${key} in IndexedDB`));
        const contents = changed(new Uint8Array(reading.result.contents), data);
        files.put({ ...reading.result, timestamp: new Date(), contents }, key);
        if (dropping) for (const journal of [`${key}-wal`, `${key}-shm`]) files.delete(journal);
      };
      transaction.oncomplete = () => { opening.result.close(); done(); };
      transaction.onerror = () => fail(transaction.error);
    };
  }), [storeFile, change.toString(), given, dropJournal]);
}
