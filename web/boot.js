// The page's first script, inlined into index.html: it checks that the browser can play, then
// downloads the game's files, compressed, with the splash's bar following the bytes, and
// unpacks them in the browser. The build stamps in what to fetch: each file's compressed name
// and size, and for a bundle of data files where each file lies in it.
(function () {
  const site = SITE_FILES;

  function webGlAvailable() {
    const canvas = document.createElement('canvas');
    return !!(canvas.getContext('webgl2') || canvas.getContext('webgl'));
  }
  const missing = [];
  if (typeof WebAssembly !== 'object') missing.push('WebAssembly');
  if (!webGlAvailable()) missing.push('WebGL');
  if (typeof DecompressionStream !== 'function') missing.push('compression streams');
  if (missing.length) {
    document.getElementById('canvas').remove();
    document.getElementById('splash').remove();
    const list = missing.length === 1 ? missing[0] : `${missing.slice(0, -1).join(', ')} and ${missing.at(-1)}`;
    document.getElementById('unsupported-what').textContent =
      `This game needs a browser with ${list}, and ${missing.length === 1 ? 'it is' : 'they are'} not available here.`;
    document.getElementById('unsupported').hidden = false;
    return;
  }

  // The bar: bytes arrived of everything the first picture needs.
  const bar = document.getElementById('splash-bar');
  const progress = document.getElementById('splash-progress');
  const firstFiles = [site.script, site.wasm, site.start];
  const total = firstFiles.reduce((sum, file) => sum + file.size, 0);
  let arrived = 0;
  function advance(bytes) {
    arrived += bytes;
    const share = Math.min(1, arrived / total);
    bar.style.transform = `scaleX(${share})`;
    progress.setAttribute('aria-valuenow', String(Math.round(share * 100)));
  }

  // The body of a compressed file as it unpacks; `counted` reports the bytes as they arrive.
  // A server that names the files' compression itself has the browser unpack them already:
  // only a body that still starts as gzip does is unpacked here.
  async function unpacked(file, counted) {
    const response = await fetch(file.url);
    if (!response.ok || !response.body) throw new Error(`${file.url}: HTTP ${response.status}`);
    const reader = response.body.getReader();
    const first = await reader.read();
    if (!first.done) counted(first.value.byteLength);
    const body = new ReadableStream({
      start(controller) {
        if (first.done) controller.close();
        else controller.enqueue(first.value);
      },
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        counted(value.byteLength);
        controller.enqueue(value);
      },
    });
    const gzip = !first.done && first.value[0] === 0x1f && first.value[1] === 0x8b;
    return gzip ? body.pipeThrough(new DecompressionStream('gzip')) : body;
  }
  const bytesOf = (stream) => new Response(stream).arrayBuffer();
  // A file of the site whole, unpacked; no bar follows it.
  const fileBytes = (file) => unpacked(file, () => {}).then(bytesOf);

  const canvas = document.getElementById('canvas');
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.Module = { canvas };

  const page = (window.quillora = {});
  page.files = site;
  page.fileBytes = fileBytes;
  page.ready = new Promise((resolve) => { page.resolveReady = resolve; });
  page.loadFailed = (error) => {
    console.error(`quillora: the game could not be loaded (${error.message})`);
    document.getElementById('splash-status').textContent =
      'The game could not be loaded. Check the connection and reload the page.';
  };
  // The program's WebAssembly, compiled while it streams in where the browser can.
  page.wasm = unpacked(site.wasm, advance);
  page.startData = unpacked(site.start, advance).then(bytesOf);
  // The bigger level packs are asked for once the first picture is up, behind everything it
  // needs; the game waits for them before a level starts.
  page.laterData = new Promise((resolve) => { page.startLater = resolve; }).then(() => fileBytes(site.later));

  unpacked(site.script, advance).then(bytesOf).then((bytes) => {
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([bytes], { type: 'text/javascript' }));
    document.body.appendChild(script);
  }).catch(page.loadFailed);

  // Offline play and installing. Pages that are not a secure context (plain http from another
  // machine) have no service workers; the game plays there all the same. The browser itself
  // looks for a new one as pages open.
  // Registered once the whole game is in, so that its install finds every file in the HTTP
  // cache instead of downloading it a second time beside the first.
  if ('serviceWorker' in navigator) {
    Promise.all([page.ready, page.laterData]).then(() => page.workerReady)
      .then(() => navigator.serviceWorker.register('sw.js'))
      .catch((error) => console.warn(`quillora: no offline copy: ${error.message}`));
  }
})();
