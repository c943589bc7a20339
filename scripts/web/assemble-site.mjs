// Writes the site's page and the compressed files it downloads, one step at a time, so that the
// build (cmake/Web.cmake) redoes only the steps whose inputs changed. The program and its data go
// out gzip-compressed (by zopfli, which packs about 4 % tighter than gzip -9 and unpacks the
// same), and the page unpacks them itself, so that a server that compresses nothing sends no
// more. Each compressing step writes a description of what it put in the site (its address and
// size, and for a bundle where each file lies in it), which the page step writes into the page.
//   node assemble-site.mjs compress SOURCE SITE DESCRIPTION
//       SOURCE compressed into SITE as its name with .gz
//   node assemble-site.mjs bundle BUNDLE SITE DESCRIPTION PATH=FILE...
//       the FILEs joined into BUNDLE, compressed into SITE; each is PATH in the program's files
//   node assemble-site.mjs page ROOT SITE COLOURS KEY=DESCRIPTION...
//       index.html and the manifest, with the descriptions under their KEYs and the colours
//       (the file quillora-web-icons printed: "THEME BACKGROUND")
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';

const usage = `usage: node assemble-site.mjs compress SOURCE SITE DESCRIPTION
       node assemble-site.mjs bundle BUNDLE SITE DESCRIPTION PATH=FILE...
       node assemble-site.mjs page ROOT SITE COLOURS KEY=DESCRIPTION...`;

// "KEY=VALUE" as [KEY, VALUE]; VALUE may hold "=" itself.
function pair(argument) {
  const at = argument.indexOf('=');
  if (at <= 0) throw new Error(`not KEY=VALUE: ${argument}`);
  return [argument.slice(0, at), argument.slice(at + 1)];
}

const writeJson = (file, value) => writeFileSync(file, `${JSON.stringify(value)}\n`);

// SOURCE compressed into the site as its name with .gz.
function compress(source, site) {
  const name = `${basename(source)}.gz`;
  const compressed = execFileSync('zopfli', ['-c', source], { maxBuffer: 1 << 30 });
  writeFileSync(join(site, name), compressed);
  return { url: name, size: compressed.length };
}

function bundle(joined, site, files) {
  const parts = files.map(([, source]) => readFileSync(source));
  let offset = 0;
  const index = files.map(([path], i) => {
    const entry = [path, offset, offset + parts[i].length];
    offset += parts[i].length;
    return entry;
  });
  writeFileSync(joined, Buffer.concat(parts));
  return { ...compress(joined, site), files: index };
}

function page(root, site, coloursFile, descriptions) {
  const [theme, background] = readFileSync(coloursFile, 'utf8').trim().split(/\s+/);
  const siteFiles = Object.fromEntries(descriptions.map(([key, file]) => [key, JSON.parse(readFileSync(file, 'utf8'))]));
  const colours = (text) => text.replaceAll('@THEME_COLOR@', theme).replaceAll('@BACKGROUND_COLOR@', background);
  const boot = readFileSync(join(root, 'web', 'boot.js'), 'utf8').replace('SITE_FILES', JSON.stringify(siteFiles));
  writeFileSync(join(site, 'index.html'),
    colours(readFileSync(join(root, 'web', 'index.html'), 'utf8')).replace('@BOOT_SCRIPT@', () => boot.trimEnd()));
  writeFileSync(join(site, 'manifest.webmanifest'), colours(readFileSync(join(root, 'web', 'manifest.webmanifest'), 'utf8')));
  // The host's own settings replace this file; without one the page would log a missing file.
  const settings = join(site, 'settings.json');
  if (!existsSync(settings)) writeFileSync(settings, '{}\n');
}

const [step, ...args] = process.argv.slice(2);
if (step === 'compress' && args.length === 3) {
  writeJson(args[2], compress(args[0], args[1]));
} else if (step === 'bundle' && args.length >= 4) {
  writeJson(args[2], bundle(args[0], args[1], args.slice(3).map(pair)));
} else if (step === 'page' && args.length >= 4) {
  page(args[0], args[1], args[2], args.slice(3).map(pair));
} else {
  console.error(usage);
  process.exit(2);
}
