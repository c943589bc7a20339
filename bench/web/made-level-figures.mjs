// How long the browser takes to make a level on the device: for each size, endless levels of
// seeds 1..LEVELS at the highest grade the week's daily plan gives that size (Tiny, which no day
// has, at its own highest), each made in the slices the game gives it a frame; the whole time
// (median, 90th percentile and worst) and the longest single slice, each extreme with its seed.
// The first level a fresh page makes costs more, once, and is measured apart. Prints a Markdown
// table.
//   QUILLORA_MADE_LEVELS=LEVELS (200 unless given)
import { launchPhone, median, openGame, percentile, serveStatic, siteDir } from '../../tests/web/site.mjs';

const levels = Number(process.env.QUILLORA_MADE_LEVELS ?? 200);
// The slice of a frame the game gives side work on the web, in microseconds.
const sliceMicroseconds = 4000;
const sizes = [['Tiny', 2], ['Small', 3], ['Medium', 4], ['Large', 4], ['Huge', 5]];

const server = await serveStatic(siteDir());
const browser = await launchPhone();
try {
  const game = await openGame(browser.context, server.url);
  const made = (words) => game.page.evaluate((asked) => window.quillora.ask('made-level-steps', asked), words)
    .then((answer) => {
      if (answer.startsWith('refused')) throw new Error(answer);
      return JSON.parse(answer);
    });
  const first = await made(`${sliceMicroseconds} daily 2027 1 10`);
  console.log(`The first level of a fresh page (the Huge daily of 2027-01-10): ${first.totalMs.toFixed(1)} ms, `
    + `longest slice ${first.longestStepMs.toFixed(1)} ms\n`);
  console.log(`Levels made in the browser (headless Chromium), ${levels} seeds a size, in ${sliceMicroseconds / 1000} ms slices\n`);
  console.log('| size | grade | median | 9 in 10 within | worst | longest slice | slices, median |');
  console.log('|---|---|---|---|---|---|---|');
  for (const [index, [name, grade]] of sizes.entries()) {
    // One evaluation a level: the page draws between them, as it would between a player's levels.
    const seeds = [];
    for (let seed = 1; seed <= levels; ++seed) seeds.push({ seed, ...await made(`${sliceMicroseconds} endless ${index} ${grade} ${seed}`) });
    const most = (key) => seeds.reduce((found, level) => (level[key] > found[key] ? level : found));
    const [worst, longest] = [most('totalMs'), most('longestStepMs')];
    const whole = seeds.map((level) => level.totalMs);
    console.log(`| ${name} | ${grade} | ${median(whole).toFixed(1)} ms | ${percentile(whole, 90).toFixed(1)} ms | `
      + `${worst.totalMs.toFixed(1)} ms (seed ${worst.seed}) | ${longest.longestStepMs.toFixed(1)} ms (seed ${longest.seed}) | `
      + `${median(seeds.map((level) => level.steps))} |`);
  }
} finally {
  await browser.close();
  await server.close();
}
