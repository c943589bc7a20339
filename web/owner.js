// One copy of the game owns the saved game. Every copy writes its whole data folder back, so two
// tabs (or the installed app beside a tab) playing at once would each undo what the other
// stored. The copy that holds the page's Web Lock plays; a newer copy says that the game is
// open elsewhere and offers to play here. Taking over asks the owner, over a BroadcastChannel,
// to save, stop and let go of the lock; the new owner reads the store only once it holds the
// lock, so it starts from the latest stored game. An owner that does not answer (a frozen
// background tab) has its lock taken from it, and then it writes nothing more.
(function () {
  const page = window.quillora;
  const lockName = 'quillora-saved-game';
  const takeOverFlag = 'quillora-take-over';
  const answerSeconds = 3;
  const handOverSeconds = 1;
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('quillora') : null;
  const guarded = !!(navigator.locks && channel);

  let release = null;
  page.owner = false;

  // Resolves true once the lock is held (false: `ifAvailable` and someone holds it). The lock is
  // held until `release()`, or until another copy steals it.
  function hold(options) {
    return new Promise((resolve) => {
      navigator.locks.request(lockName, options, (lock) => {
        if (!lock) {
          resolve(false);
          return undefined;
        }
        page.owner = true;
        resolve(true);
        return new Promise((done) => { release = done; });
      }).catch((error) => {
        if (error && error.name === 'AbortError' && page.owner) stop({ save: false });
        resolve(false);
      });
    });
  }

  async function takeOver() {
    channel.postMessage({ type: 'take-over' });
    const waiting = new AbortController();
    const answered = hold({ signal: waiting.signal });
    const late = new Promise((resolve) => setTimeout(() => resolve('late'), answerSeconds * 1000));
    if ((await Promise.race([answered, late])) === 'late' && !page.owner) {
      waiting.abort();
      await hold({ steal: true });
    }
  }

  // The splash says where the game is (with "Play here"), or goes back to its bar.
  function showElsewhere(shown = true) {
    document.getElementById('splash').classList.remove('gone');
    document.getElementById('splash-progress').hidden = shown;
    document.getElementById('splash-status').hidden = shown;
    document.getElementById('elsewhere').hidden = !shown;
    if (shown) document.getElementById('play-here').focus();
  }

  // This copy gives the game up: it saves (unless its lock was taken, when it may no longer
  // write), lets the last write end, draws no more and says where the game is.
  let stopping = false;
  async function stop({ save }) {
    if (stopping) return;
    stopping = true;
    if (page.started) Module.ccall('quillora_stop', null, ['number'], [save ? 1 : 0]);
    if (save) await page.store.settled();
    page.owner = false;
    if (release) release();
    release = null;
    const audio = Module['SDL2'] && Module['SDL2'].audioContext;
    if (audio) audio.suspend().catch(() => {});
    showElsewhere();
    // This copy's game is from before the other one played: playing here again starts afresh.
    page.takeOver = () => {
      sessionStorage.setItem(takeOverFlag, '1');
      location.reload();
    };
  }

  // A write found a newer copy's mark in the store: this one lost the game without being asked.
  page.superseded = () => stop({ save: false });

  // Resolves once this copy may read the store and play.
  page.becomeOwner = async function () {
    if (!guarded) {
      page.owner = true;
      return;
    }
    channel.onmessage = (event) => {
      if (event.data && event.data.type === 'take-over' && page.owner) stop({ save: true });
    };
    if (sessionStorage.getItem(takeOverFlag)) {
      sessionStorage.removeItem(takeOverFlag);
      await takeOver();
      return;
    }
    // A reload's page may start before the page it replaces has let go of the lock.
    const reloading = new AbortController();
    setTimeout(() => reloading.abort(), handOverSeconds * 1000);
    if (await hold({ signal: reloading.signal })) return;
    showElsewhere();
    await new Promise((chosen) => { page.takeOver = chosen; });
    showElsewhere(false);
    await takeOver();
  };
  document.getElementById('play-here').addEventListener('click', () => page.takeOver && page.takeOver());
})();
