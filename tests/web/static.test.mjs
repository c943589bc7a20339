// The site needs no special headers: any static file server plays it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servePython, serveStatic, startGame } from './site.mjs';

const isolationHeaders = ['cross-origin-opener-policy', 'cross-origin-embedder-policy'];

for (const [name, serve] of [['a plain node server', serveStatic], ["python3's http.server", servePython]]) {
  test(`served by ${name}, without isolation headers, the game reaches its main menu`, async (t) => {
    const responses = [];
    const { game } = await startGame(t, {
      serve,
      beforeOpening: (context) => context.on('response', (response) => responses.push(response)),
    });

    assert.ok(responses.some((response) => response.url().endsWith('.wasm.gz')), 'the game\'s .wasm was not loaded');
    for (const response of responses) {
      const headers = await response.allHeaders();
      for (const header of isolationHeaders) assert.equal(headers[header], undefined, `${header} on ${response.url()}`);
    }
    assert.equal(await game.page.evaluate(() => window.crossOriginIsolated), false);
    await game.locate('Play');
    await game.locate('Levels');
  });
}
