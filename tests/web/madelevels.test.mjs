// The levels the device makes are the same in the browser as on the desktop: the page's answer
// for a day or an endless kind, byte for byte the pack quillora-levelgen writes for it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { promisify } from 'node:util';
import { startGame } from './site.mjs';

// A week, so every size of the daily plan comes, Huge on Sunday; a leap day, a year's last day
// and a Sunday of another century.
const days = ['2027-01-04', '2027-01-05', '2027-01-06', '2027-01-07', '2027-01-08', '2027-01-09', '2027-01-10',
  '2028-02-29', '2026-12-31', '2000-01-02'];
// SIZE GRADE SEED: Tiny, which no day has, the easiest Huge, and a seed past what a JavaScript
// number holds exactly.
const endless = [['0', '2', '7'], ['4', '1', '3'], ['2', '5', '18446744073709551615']];

const levels = [
  ...days.map((day) => ({ words: `daily ${day.split('-').map(Number).join(' ')}`, args: ['--daily', day] })),
  ...endless.map((spec) => ({ words: `endless ${spec.join(' ')}`, args: ['--endless', ...spec] })),
];

// The one file quillora-levelgen writes for `args`, as text.
async function desktopPack(args) {
  const program = join(dirname(process.env.QUILLORA_DESKTOP ?? ''), 'quillora-levelgen');
  if (!existsSync(program)) throw new Error(`no quillora-levelgen beside QUILLORA_DESKTOP: "${program}"`);
  const out = mkdtempSync(join(tmpdir(), 'quillora-made-'));
  try {
    await promisify(execFile)(program, [...args, '--out', out]);
    const written = readdirSync(out);
    assert.equal(written.length, 1, `${args.join(' ')} wrote ${written}`);
    return readFileSync(join(out, written[0]), 'utf8');
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
}

test('the page makes the same levels as quillora-levelgen, byte for byte, and refuses a day that does not exist', async (t) => {
  const { game } = await startGame(t);
  const desktop = Promise.all(levels.map(({ args }) => desktopPack(args)));
  const [browser, refused] = await game.page.evaluate((asked) => [
    asked.map((words) => window.quillora.ask('made-level', words)),
    window.quillora.ask('made-level', 'daily 2027 2 29'),
  ], levels.map(({ words }) => words));

  const expected = await desktop;
  for (const [index, { args }] of levels.entries()) {
    assert.match(expected[index], /"Cells":\[\{/, `${args.join(' ')} wrote a pack without a level`);
    assert.equal(browser[index], expected[index], `the page's level for ${args.join(' ')}`);
  }
  assert.match(refused, /^refused: /);
  assert.deepEqual(game.errors, []);
});
