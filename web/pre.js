// The page's side of the game, run before it starts: the files the page downloaded (web/boot.js)
// handed to the program, the saved game read and written (web/store.js) by the copy that owns
// it (web/owner.js), the game's output, and `window.quillora`, what the page's tests and figures
// read.
(function () {
  const page = window.quillora;
  page.frameWork = [];   // the last frames' work in ms, without the wait for the next frame
  const keptFrames = 600;
  let frames = 0;
  page.notices = [];     // every notice shown to the player, for the tests

  // A line for the player over the game, for a few seconds; the same line is not said twice.
  const noticeSeconds = 7;
  let noticeTimer = null;
  page.notify = function (text) {
    if (page.notices.includes(text)) return;
    page.notices.push(text);
    const notice = document.getElementById('notice');
    notice.textContent = text;
    notice.hidden = false;
    notice.classList.remove('fading');
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => {
      notice.classList.add('fading');
      noticeTimer = setTimeout(() => { notice.hidden = true; }, 400);
    }, noticeSeconds * 1000);
  };

  // The game's screen is the page: its size in CSS pixels when the game starts, and the part of
  // it clear of a notch and the home bar. Nothing of the address is read: a link must not be
  // able to change what the game does.
  function safeAreaInsets() {
    const probe = document.createElement('div');
    probe.style.cssText = 'position:fixed;visibility:hidden;padding:env(safe-area-inset-top,0px) '
      + 'env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
    document.body.appendChild(probe);
    const style = getComputedStyle(probe);
    const insets = ['Top', 'Right', 'Bottom', 'Left'].map((side) => Math.round(parseFloat(style[`padding${side}`]) || 0));
    probe.remove();
    return insets;
  }
  // The page's size and its safe area's rectangle within it.
  function pageShape() {
    const [width, height] = [window.innerWidth, window.innerHeight];
    const [top, right, bottom, left] = safeAreaInsets();
    return [width, height, left, top, Math.max(1, width - left - right), Math.max(1, height - top - bottom)];
  }
  const shapeArguments = (shape) => ['--size', `${shape[0]}x${shape[1]}`, '--safe-area', shape.slice(2).join(',')];
  let shape = pageShape();
  Module['arguments'] = shapeArguments(shape);

  // Turning the phone or resizing the window lays the game out again, once the size has held
  // still for a moment (a turn comes as several resizes).
  const settleMs = 150;
  let settling = null;
  window.addEventListener('resize', () => {
    clearTimeout(settling);
    settling = setTimeout(() => {
      const now = pageShape();
      if (now.join() === shape.join()) return;
      shape = now;
      // Before the game has started, it simply starts at the new size.
      if (Module['calledRun']) Module.ccall('quillora_resized', null, Array(6).fill('number'), shape);
      else Module['arguments'].splice(0, 4, ...shapeArguments(shape));
    }, settleMs);
  });

  // The game keeps a history entry of its own, made at the player's first touch or key (an
  // entry made before any is one the browser's back button may skip), so that the phone's back
  // gesture comes to the game as its back key; one the game did not take leaves the page.
  let ownEntry = false;
  function keepOwnEntry() {
    if (ownEntry) return;
    history.pushState({ quillora: true }, '');
    ownEntry = true;
  }
  for (const type of ['pointerdown', 'touchstart', 'keydown']) window.addEventListener(type, keepOwnEntry, true);
  window.addEventListener('popstate', () => {
    if (!ownEntry) return;
    ownEntry = false;
    Module.ccall('quillora_back', null, [], []);
  });
  Module['quilloraBackAnswered'] = function (taken) {
    if (taken) keepOwnEntry();
    else history.back();
  };

  // Sound rests while the page is hidden; the browser lets it go on once the page is back. A
  // browser may refuse either while the page goes away, which is no fault of the game's.
  const audioContext = () => Module['SDL2'] && Module['SDL2'].audioContext;
  function setSound(playing) {
    const audio = audioContext();
    if (audio) (playing ? audio.resume() : audio.suspend()).catch(() => {});
  }
  document.addEventListener('visibilitychange', () => setSound(!document.hidden && page.owner));
  // Browsers start sound only from a gesture, and not all of them count a touch's start as one.
  for (const type of ['touchend', 'pointerup', 'keydown']) {
    window.addEventListener(type, () => {
      const audio = audioContext();
      if (audio && audio.state === 'suspended' && page.owner && !document.hidden) setSound(true);
    }, true);
  }

  // Whoever hosts the site may put a settings file beside index.html (the desktop's --settings
  // FILE: the statistics server, the ad units); asked for at once, while the game downloads.
  // `make web` writes an empty one, so that a host without settings logs no missing file.
  const siteSettings = fetch('settings.json', { cache: 'no-store' })
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .catch(() => null);

  // The program's WebAssembly, from the stream the page is downloading and unpacking.
  Module['instantiateWasm'] = function (imports, instantiated) {
    page.wasm.then((stream) => {
      const body = new Response(stream, { headers: { 'Content-Type': 'application/wasm' } });
      if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(body, imports);
      return body.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
    }).then((result) => instantiated(result.instance, result.module), page.loadFailed);
    return {};
  };

  // A bundle's files at the paths the program reads them from.
  function unbundle(bundle, bytes) {
    // (forEach, not for-of: the compiler's own minifier mangles a for-of that destructures.)
    bundle.files.forEach(([path, start, end]) => {
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(bytes, start, end - start));
    });
  }
  // The later bundle's files are written once they arrive; until then the game asks for them
  // to be there before it starts a level.
  page.filesPending = true;
  Module['quilloraFilesPending'] = () => page.filesPending;
  page.ready.then(() => page.startLater());
  page.laterData.then((bytes) => {
    unbundle(page.files.later, bytes);
    page.filesPending = false;
  }, page.loadFailed);

  // A browser may throw away a site's storage when it runs short of space, unless the site
  // asked to keep it: asked once the player has something to lose (a level solved), or at once
  // in the installed app, where browsers grant it without asking the player.
  let keepAsked = false;
  page.keepStorage = function () {
    if (keepAsked || !navigator.storage || !navigator.storage.persist || !page.store.lasting()) return;
    keepAsked = true;
    navigator.storage.persisted()
      .then((kept) => kept || navigator.storage.persist())
      .then((kept) => { page.storageKept = kept; }, () => {});
  };
  Module['quilloraLevelSolved'] = () => page.keepStorage();
  const installed = matchMedia('(display-mode: standalone)').matches || navigator.standalone === true;

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    addRunDependency('quillora-files');
    page.startData.then((bytes) => {
      unbundle(page.files.start, bytes);
      removeRunDependency('quillora-files');
    }, page.loadFailed);
    // Only the copy that owns the saved game reads it, and only then: it is the latest. A copy
    // that lost the game while it was reading never starts.
    addRunDependency('quillora-data');
    page.becomeOwner().then(() => page.store.load()).then(() => {
      if (!page.owner) return;
      if (installed) page.keepStorage();
      removeRunDependency('quillora-data');
    });
    addRunDependency('quillora-settings');
    siteSettings.then((settings) => {
      if (settings) {
        FS.writeFile('/settings.json', new Uint8Array(settings));
        Module['arguments'].push('--settings', '/settings.json');
      }
      removeRunDependency('quillora-settings');
    });
  });
  Module['onRuntimeInitialized'] = () => { page.started = true; };
  Module['quilloraWriteBack'] = () => page.store.requestWriteBack();

  // The main menu is built at the end of the first frame and drawn whole in the second.
  const firstDrawnFrame = 2;
  Module['quilloraFrameDrawn'] = function (workMs) {
    page.frameWork.push(workMs);
    if (page.frameWork.length > keptFrames) page.frameWork.shift();
    if (++frames === firstDrawnFrame) {
      page.firstFrameAt = performance.now();
      document.getElementById('splash').classList.add('gone');
      page.resolveReady();
    }
  };
  Module['quilloraEnded'] = function (exitCode) { page.exitCode = exitCode; };

  // Script lines in the game's --script language; resolves with what they printed once the
  // marker echoed after them comes out.
  const runs = [];
  let runCount = 0;
  page.run = function (lines) {
    return new Promise((resolve) => {
      const marker = `quillora-run-${++runCount}-done`;
      runs.push({ marker, printed: [], resolve });
      Module.ccall('quillora_script', null, ['string'], [[...lines, `echo ${marker}`].join('\n') + '\n']);
    });
  };
  // A question the game answers at once with a text (platform/PageQuestions.h), or with
  // "refused: " and why.
  page.ask = (question, argument) => Module.ccall('quillora_ask', 'string', ['string', 'string'], [question, argument]);
  Module['print'] = function (line) {
    console.log(line);
    const run = runs[0];
    if (!run) return;
    if (line !== run.marker) {
      run.printed.push(line);
      return;
    }
    runs.shift();
    run.resolve(run.printed);
  };
  Module['printErr'] = function (line) { console.error(line); };
})();
