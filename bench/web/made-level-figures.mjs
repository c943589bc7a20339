// How long the browser takes to make a level on the device, in the worker program beside the
// page: for each size, endless levels of seeds 1..LEVELS at the highest grade the week's daily
// plan gives that size (Tiny, which no day has, at its own highest) and Huge at every grade,
// each handed to the worker as the game hands it (the page's `work`), one at a time; the whole
// time from the page's side (median, 90th percentile and worst, with its seed), and the longest
// gap between two of the page's animation frames meanwhile. First, how long after the menu's
// first frame the worker is ready, and the first level it makes; last, the game's own frames on
// level 1 of Huge while cells move and the worker makes Huge levels one after another. Prints
// Markdown.
//   QUILLORA_MADE_LEVELS=LEVELS (200 unless given)
import { hugeSwaps, launchPhone, median, openGame, percentile, serveStatic, siteDir } from '../../tests/web/site.mjs';

const levels = Number(process.env.QUILLORA_MADE_LEVELS ?? 200);
// [name, size, grade]: each size at its highest daily grade, and Huge at every grade.
const kinds = [['Tiny', 0, 2], ['Small', 1, 3], ['Medium', 2, 4], ['Large', 3, 4],
  ...[1, 2, 3, 4, 5].map((grade) => ['Huge', 4, grade])];

// The six swaps of Huge 1 (which leave the board as it was), with the worker making levels
// meanwhile or not: the frames' work, the longest gap between frames and the levels made.
async function framesWhileSwapping(game, making) {
  await game.page.evaluate((makeLevels) => {
    const page = window.quillora;
    page.frameWork.length = 0;
    const alongside = (window.alongside = { stop: false, made: 0, longestGap: 0 });
    let last = performance.now();
    const watch = (now) => {
      alongside.longestGap = Math.max(alongside.longestGap, now - last);
      last = now;
      if (!alongside.stop) requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
    alongside.making = (async () => {
      for (let seed = 1; makeLevels && !alongside.stop; seed += 1) {
        await page.work('made-level', page.ask('made-level-job', `endless 4 5 ${seed}`));
        alongside.made += 1;
      }
    })();
  }, making);
  for (const pair of hugeSwaps) await game.swap(...pair);
  return game.page.evaluate(async () => {
    const alongside = window.alongside;
    alongside.stop = true;
    await alongside.making;
    return { work: [...window.quillora.frameWork], made: alongside.made, longestGap: alongside.longestGap };
  });
}

const server = await serveStatic(siteDir());
const browser = await launchPhone();
try {
  const game = await openGame(browser.context, server.url);
  const ready = await game.page.evaluate(async () => {
    await window.quillora.workerReady;
    return performance.now() - window.quillora.firstFrameAt;
  });
  // One level made, with the page's frames watched while it is.
  const made = (words) => game.page.evaluate(async (asked) => {
    const page = window.quillora;
    const input = page.ask('made-level-job', asked);
    if (input.startsWith('refused')) throw new Error(input);
    let longestGap = 0;
    let last = performance.now();
    let watching = true;
    const watch = (now) => {
      longestGap = Math.max(longestGap, now - last);
      last = now;
      if (watching) requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
    const start = performance.now();
    await page.work('made-level', input);
    const totalMs = performance.now() - start;
    watching = false;
    return { totalMs, longestGapMs: longestGap };
  }, words);
  const first = await made('daily 2027 1 10');
  console.log(`The worker ready ${ready.toFixed(0)} ms after the menu's first frame; its first level (the Huge daily `
    + `of 2027-01-10) ${first.totalMs.toFixed(1)} ms, the longest gap between the page's frames meanwhile `
    + `${first.longestGapMs.toFixed(1)} ms\n`);
  console.log(`Levels made in the browser's worker (headless Chromium), ${levels} seeds a size\n`);
  console.log('| size | grade | median | 9 in 10 within | worst | longest gap between the page\'s frames |');
  console.log('|---|---|---|---|---|---|');
  for (const [name, size, grade] of kinds) {
    const seeds = [];
    for (let seed = 1; seed <= levels; ++seed) seeds.push({ seed, ...await made(`endless ${size} ${grade} ${seed}`) });
    const most = (key) => seeds.reduce((found, level) => (level[key] > found[key] ? level : found));
    const [worst, gap] = [most('totalMs'), most('longestGapMs')];
    const whole = seeds.map((level) => level.totalMs);
    console.log(`| ${name} | ${grade} | ${median(whole).toFixed(1)} ms | ${percentile(whole, 90).toFixed(1)} ms | `
      + `${worst.totalMs.toFixed(1)} ms (seed ${worst.seed}) | ${gap.longestGapMs.toFixed(1)} ms (seed ${gap.seed}) |`);
  }

  // The game drawing a moving board, on its own and while the worker makes levels beside it.
  await game.allFilesIn();
  await game.openLevel('Huge', 1);
  for (const making of [false, true]) {
    const frames = await framesWhileSwapping(game, making);
    const beside = making ? `the worker making ${frames.made} Huge grade-5 levels one after another` : 'the worker idle';
    console.log(`\nThe game's frames on Huge 1 while cells move, ${beside}: ${frames.work.length} frames drawn, `
      + `their work ${median(frames.work).toFixed(1)} ms median, ${percentile(frames.work, 95).toFixed(1)} ms p95, `
      + `${Math.max(...frames.work).toFixed(1)} ms at most; the longest gap between frames ${frames.longestGap.toFixed(1)} ms`);
  }
} finally {
  await browser.close();
  await server.close();
}
