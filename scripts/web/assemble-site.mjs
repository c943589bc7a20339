// Writes the site's page and the compressed files it downloads. The program and its data go out
// gzip-compressed (by zopfli, which packs about 4 % tighter than gzip -9 and unpacks the same),
// and the page unpacks them itself, so that a server that compresses nothing sends no more.
// The data is split in two bundles: what the main menu and the first packs need, and the
// bigger packs, fetched after the first picture.
//   node assemble-site.mjs ROOT BUILD SITE THEME_COLOUR BACKGROUND_COLOUR
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [root, build, site, theme, background] = process.argv.slice(2);
if (!background) {
  console.error('usage: node assemble-site.mjs ROOT BUILD SITE THEME_COLOUR BACKGROUND_COLOUR');
  process.exit(2);
}

const font = (face) => [`/usr/share/fonts/truetype/dejavu/${face}.ttf`, join(build, 'fonts', `${face}.ttf`)];
const resource = (name) => [`/resources/${name}`, join(root, 'resources', name)];
const pack = (number) => resource(`LevelPacks/levelpack${number}`);
// [path in the program's file system, file on this machine]
const bundles = {
  start: [resource('LevelPar.json'), pack(1), pack(2), font('DejaVuSans'), font('DejaVuSans-Bold')],
  later: [pack(3), pack(4), pack(5)],
};

// SOURCE compressed into the site as NAME.gz.
function compressed(source, name) {
  const file = join(site, `${name}.gz`);
  writeFileSync(file, execFileSync('zopfli', ['-c', source], { maxBuffer: 1 << 30 }));
  return { url: `${name}.gz`, size: readFileSync(file).length };
}

function bundle(name, files) {
  const parts = files.map(([, source]) => readFileSync(source));
  let offset = 0;
  const index = files.map(([path], i) => {
    const entry = [path, offset, offset + parts[i].length];
    offset += parts[i].length;
    return entry;
  });
  const joined = join(build, `${name}.bundle`);
  writeFileSync(joined, Buffer.concat(parts));
  return { ...compressed(joined, `${name}.bundle`), files: index };
}

const siteFiles = {
  script: compressed(join(build, 'quillora.js'), 'quillora.js'),
  wasm: compressed(join(build, 'quillora.wasm'), 'quillora.wasm'),
  ...Object.fromEntries(Object.entries(bundles).map(([name, files]) => [name, bundle(name, files)])),
};

const colours = (text) => text.replaceAll('@THEME_COLOR@', theme).replaceAll('@BACKGROUND_COLOR@', background);
const boot = readFileSync(join(root, 'web', 'boot.js'), 'utf8').replace('SITE_FILES', JSON.stringify(siteFiles));
writeFileSync(join(site, 'index.html'),
  colours(readFileSync(join(root, 'web', 'index.html'), 'utf8')).replace('@BOOT_SCRIPT@', () => boot.trimEnd()));
writeFileSync(join(site, 'manifest.webmanifest'), colours(readFileSync(join(root, 'web', 'manifest.webmanifest'), 'utf8')));
// The host's own settings replace this file; without one the page would log a missing file.
const settings = join(site, 'settings.json');
if (!existsSync(settings)) writeFileSync(settings, '{}\n');
