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
