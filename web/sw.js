// The game's service worker: every file of one build kept in a cache named after the build's
// content hash, so that the game starts with the network off and a new build replaces the old
// one as a whole.
//
// One build per start. This worker never skips waiting: a newer one installs its cache beside
// this one, then waits while any page of this build is open, and the browser activates it only
// when the last of them has gone. So every request of a page, from its navigation to the last
// file the game loads, is answered by the worker that answered its navigation, from that
// worker's one cache. A reload overlaps the old page with the new, so it stays on the running
// build; the next start (the app opened again after it was closed) gets the new one, and its
// activation deletes the older caches, which no open page can need any more. Install checks
// every body against the build's hashes: a site changed during the install fails it rather
// than filling one cache from two builds. The player's store is in IndexedDB, which nothing
// here touches.

// Stamped by the build (scripts/web/stamp-worker.mjs): the build's hash, and every file of the
// site with the SHA-256 of its contents.
const build = BUILD_STAMP;
const cachePrefix = 'quillora-';
const cacheName = `${cachePrefix}${build.hash}`;

const scope = () => new URL(self.registration.scope);
const siteUrl = (name) => new URL(name, scope()).href;

self.addEventListener('install', (event) => event.waitUntil(fillCache()));
self.addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds().then(() => self.clients.claim())));
self.addEventListener('fetch', (event) => {
  const name = buildFileOf(event.request);
  if (name) event.respondWith(answer(event.request, name));
});

async function fillCache() {
  const cache = await caches.open(cacheName);
  try {
    await Promise.all(Object.entries(build.files).map(async ([name, digest]) => {
      await cache.put(siteUrl(name), await buildFile(name, digest));
    }));
  } catch (error) {
    await caches.delete(cacheName);
    throw error;
  }
}

// The page that registers the worker has just loaded these files: the HTTP cache hands them over
// without a second download. Only a file that is not this build's (an older one still in the
// HTTP cache) is asked of the server again, past that cache.
async function buildFile(name, digest) {
  for (const cache of ['default', 'reload']) {
    const response = await fetch(siteUrl(name), { cache });
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const kept = response.clone();
    if (await sha256(await response.arrayBuffer()) === digest) return kept;
  }
  throw new Error(`${name} is not this build's (the site changed while installing)`);
}

async function dropOtherBuilds() {
  const names = await caches.keys();
  const others = names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName);
  await Promise.all(others.map((name) => caches.delete(name)));
}

// The build's file a request asks for, or null for anything else (left to the network). The
// site's own folder, with or without "index.html" and whatever the query, is the page.
function buildFileOf(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  const site = scope();
  if (url.origin !== site.origin || !url.pathname.startsWith(site.pathname)) return null;
  const name = url.pathname.slice(site.pathname.length) || 'index.html';
  return Object.hasOwn(build.files, name) ? name : null;
}

async function answer(request, name) {
  const cache = await caches.open(cacheName);
  return (await cache.match(siteUrl(name))) ?? fetch(request);
}

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}
