// How long the browser takes to make a level on the device, in the worker program beside the
// page: for each size, endless levels of seeds 1..LEVELS at the highest grade the week's daily
// plan gives that size (Tiny, which no day has, at its own highest), each handed to the worker
// as the game hands it (the page's `work`), one at a time; the whole time from the page's side
// (median, 90th percentile and worst, with its seed), and what the page's frames did meanwhile:
// the longest gap between two frames, and the frames the game drew (a frame that would look
// like the last is not drawn) with the longest one's work. First, how long after the
// menu's first frame the worker is ready, and the first level it makes. Prints Markdown.
//   QUILLORA_MADE_LEVELS=LEVELS (200 unless given)
import { launchPhone, median, openGame, percentile, serveStatic, siteDir } from '../../tests/web/site.mjs';

const levels = Number(process.env.QUILLORA_MADE_LEVELS ?? 200);
const sizes = [['Tiny', 2], ['Small', 3], ['Medium', 4], ['Large', 4], ['Huge', 5]];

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
    page.frameWork = [];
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
    return { totalMs, drawn: page.frameWork.length, longestWorkMs: Math.max(0, ...page.frameWork), longestGapMs: longestGap };
  }, words);
  const first = await made('daily 2027 1 10');
  console.log(`The worker ready ${ready.toFixed(0)} ms after the menu's first frame; its first level (the Huge daily `
    + `of 2027-01-10) ${first.totalMs.toFixed(1)} ms, the page's longest frame work meanwhile `
    + `${first.longestWorkMs.toFixed(1)} ms (${first.drawn} frames drawn) and longest gap between frames `
    + `${first.longestGapMs.toFixed(1)} ms\n`);
  console.log(`Levels made in the browser's worker (headless Chromium), ${levels} seeds a size\n`);
  console.log('| size | grade | median | 9 in 10 within | worst | page: longest gap between frames | page: frames drawn, longest work |');
  console.log('|---|---|---|---|---|---|---|');
  for (const [index, [name, grade]] of sizes.entries()) {
    const seeds = [];
    for (let seed = 1; seed <= levels; ++seed) seeds.push({ seed, ...await made(`endless ${index} ${grade} ${seed}`) });
    const most = (key) => seeds.reduce((found, level) => (level[key] > found[key] ? level : found));
    const [worst, work, gap] = [most('totalMs'), most('longestWorkMs'), most('longestGapMs')];
    const whole = seeds.map((level) => level.totalMs);
    console.log(`| ${name} | ${grade} | ${median(whole).toFixed(1)} ms | ${percentile(whole, 90).toFixed(1)} ms | `
      + `${worst.totalMs.toFixed(1)} ms (seed ${worst.seed}) | ${gap.longestGapMs.toFixed(1)} ms (seed ${gap.seed}) | `
      + `${seeds.reduce((sum, level) => sum + level.drawn, 0)}, ${work.longestWorkMs.toFixed(1)} ms |`);
  }
} finally {
  await browser.close();
  await server.close();
}
