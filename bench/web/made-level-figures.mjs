// How long the browser takes to make a level on the device: for each size, endless levels of
// seeds 1..LEVELS at the highest grade the week's daily plan gives that size (Tiny, which no day
// has, at its own highest), each made in the slices the game gives it a frame; the whole time
// (median and worst) and the longest single slice, with the seed it came from. The first level a
// fresh page makes, before the browser has compiled the generator's code fully, is measured
// apart. Prints a Markdown table.
//   QUILLORA_MADE_LEVELS=LEVELS (200 unless given)
import { launchPhone, median, openGame, serveStatic, siteDir } from '../../tests/web/site.mjs';

const levels = Number(process.env.QUILLORA_MADE_LEVELS ?? 200);
// The game's slice of a frame for side work (platform/web/SideWork.cpp), in microseconds.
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
  console.log('| size | grade | median | worst | longest slice | slices, median |');
  console.log('|---|---|---|---|---|---|');
  for (const [index, [name, grade]] of sizes.entries()) {
    // One evaluation a level: the page draws between them, as it would between a player's levels.
    const seeds = [];
    for (let seed = 1; seed <= levels; ++seed) seeds.push({ seed, ...await made(`${sliceMicroseconds} endless ${index} ${grade} ${seed}`) });
    const whole = seeds.map((level) => level.totalMs);
    const longest = seeds.reduce((most, level) => (level.longestStepMs > most.longestStepMs ? level : most));
    console.log(`| ${name} | ${grade} | ${median(whole).toFixed(1)} ms | ${Math.max(...whole).toFixed(1)} ms | `
      + `${longest.longestStepMs.toFixed(1)} ms (seed ${longest.seed}) | ${median(seeds.map((level) => level.steps))} |`);
  }
} finally {
  await browser.close();
  await server.close();
}
