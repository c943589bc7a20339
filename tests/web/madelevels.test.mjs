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

// The level in a made-level job's output: the line of numbers before it goes.
const packOf = (output) => output.slice(output.indexOf('\n') + 1);

test('the worker makes the same levels as quillora-levelgen, byte for byte, and refuses what is no level', async (t) => {
  const { game } = await startGame(t);
  const desktop = Promise.all(levels.map(({ args }) => desktopPack(args)));
  const [outputs, refusedDay, refusedJob] = await game.page.evaluate(async (asked) => {
    const page = window.quillora;
    const made = await Promise.all(asked.map((words) => page.work('made-level', page.ask('made-level-job', words))));
    const refused = await page.work('made-level', '9 1 1 no-such-size').then(() => 'made', (error) => error.message);
    return [made, page.ask('made-level-job', 'daily 2027 2 29'), refused];
  }, levels.map(({ words }) => words));

  const expected = await desktop;
  for (const [index, { args }] of levels.entries()) {
    assert.match(expected[index], /"Cells":\[\{/, `${args.join(' ')} wrote a pack without a level`);
    assert.equal(packOf(outputs[index]), expected[index], `the worker's level for ${args.join(' ')}`);
    assert.match(outputs[index], /^\d+ \d \d+\n/, `the par, grade and attempts of ${args.join(' ')}`);
  }
  assert.match(refusedDay, /^refused: /);
  assert.match(refusedJob, /no level size 9/);
  assert.deepEqual(game.errors, []);
});

// Taps Daily and returns once the program's jobs have ended, well or not, and the game has had
// time to start the level.
async function tapDaily(game) {
  await game.allFilesIn();
  await game.tapText('Daily', 0);
  await game.page.waitForFunction(() => window.quillora.jobsWaiting === 0);
  await game.wait(1.5);
}

test('Daily plays the level the worker made, and says so when the worker cannot be had', async (t) => {
  await t.test('with the worker', async (t) => {
    const { game } = await startGame(t);
    await tapDaily(game);
    assert.ok(await game.locate('Menu'), "today's level is being played");
    assert.ok(await game.locateHex(0, 0));
    assert.deepEqual(game.errors, []);
  });
  await t.test('without it', async (t) => {
    const { game } = await startGame(t, {
      beforeOpening: (context) => context.route(/quillora-worker\.wasm\.gz$/, (route) => route.abort()),
    });
    await tapDaily(game);
    assert.ok(game.errors.some((line) => /no level made: .*worker/.test(line)), game.errors.join('\n'));
    assert.ok(await game.locate('Levels'), 'still on the main menu, which answers');
  });
});
