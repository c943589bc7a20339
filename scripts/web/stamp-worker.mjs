// Writes SITE/sw.js: the worker TEMPLATE with the site's files and their SHA-256 in place of
// BUILD_STAMP, and the build's hash over those and the template, which names its cache. The build
// names its files, so that whatever an earlier build left in the folder is not cached as part of
// this one; without names, every other file of the folder.
//   node stamp-worker.mjs TEMPLATE SITE [FILE...]
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';

const workerName = 'sw.js';
// The worker itself, and the host's settings, which are always asked of the network.
const notOfTheBuild = [workerName, 'settings.json'];
const placeholder = 'BUILD_STAMP';

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

const filesOf = (site) =>
  readdirSync(site, { withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => entry.name);

export function stampWorker(templateFile, site, siteFiles = filesOf(site)) {
  const template = readFileSync(templateFile, 'utf8');
  if (!template.includes(placeholder)) throw new Error(`${templateFile} has no ${placeholder}`);
  const names = siteFiles.filter((name) => !notOfTheBuild.includes(name)).sort();
  const files = Object.fromEntries(names.map((name) => [name, sha256(readFileSync(join(site, name)))]));
  const listing = names.map((name) => `${files[name]}  ${name}\n`).join('');
  const hash = sha256(template + listing).slice(0, 16);
  writeFileSync(join(site, workerName), template.replace(placeholder, JSON.stringify({ hash, files }, null, 2)));
  return hash;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  if (process.argv.length < 4) {
    console.error('usage: node stamp-worker.mjs TEMPLATE SITE [FILE...]');
    process.exit(2);
  }
  const [templateFile, site, ...named] = process.argv.slice(2);
  stampWorker(templateFile, site, named.length > 0 ? named.map((file) => basename(file)) : undefined);
}
