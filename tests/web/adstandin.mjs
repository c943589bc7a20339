// A stand-in for the ad placement network's script, of the shape its documentation gives:
// calls queue on window.adsbygoogle until the script has loaded, then each pushed object is
// either a configuration (preloadAdBreaks, sound, onReady) or an ad break (type, name,
// beforeAd, afterAd, beforeReward, adDismissed, adViewed, adBreakDone). Each behaviour answers
// every break the same way; the page keeps a log of what the game asked and heard.
import { execFileSync } from 'node:child_process';

export const scriptOrigin = 'https://pagead2.googlesyndication.com';
export const publisherId = 'ca-pub-1234567890123456';
// How long a stand-in ad stays on screen.
export const adMilliseconds = 1500;

function standInSource(behaviour) {
  return `(() => {
  const behaviour = ${JSON.stringify(behaviour)};
  const adMs = ${adMilliseconds};
  const log = window.standInLog = [];
  const note = (what) => log.push({ at: performance.now(), what });
  const later = (ms, step) => setTimeout(step, ms);
  const done = (placement, breakStatus) =>
    placement.adBreakDone?.({ breakType: placement.type, breakName: placement.name, breakStatus });
  // An ad on screen: beforeAd at once, then, unless it never ends, the outcome and afterAd.
  function showAd(placement, outcome) {
    note('ad on screen ' + placement.type);
    placement.beforeAd?.();
    if (behaviour === 'endless') return;
    later(adMs, () => {
      note('ad over ' + placement.type);
      if (placement.type === 'reward') (outcome === 'viewed' ? placement.adViewed : placement.adDismissed)?.();
      placement.afterAd?.();
      done(placement, outcome);
    });
  }
  function adBreak(placement) {
    note('break ' + placement.type);
    if (behaviour === 'none') return later(10, () => done(placement, 'noAdPreloaded'));
    if (behaviour === 'capped') return later(10, () => done(placement, 'frequencyCapped'));
    const outcome = behaviour === 'dismissed' ? 'dismissed' : 'viewed';
    if (placement.type !== 'reward') return later(10, () => showAd(placement, 'viewed'));
    later(10, () => placement.beforeReward(() => {
      note('showAdFn');
      showAd(placement, outcome);
    }));
  }
  function handle(call) {
    if (typeof call.type === 'string') return adBreak(call);
    note('config ' + JSON.stringify({ sound: call.sound, preloadAdBreaks: call.preloadAdBreaks }));
    if (call.onReady) later(10, call.onReady);
  }
  const queued = Array.isArray(window.adsbygoogle) ? window.adsbygoogle : [];
  window.adsbygoogle = { push: handle };
  for (const call of queued) handle(call);
})();`;
}

// Serves the stand-in of `behaviour` at the network's script address in `context`; "fails to
// load" refuses the request as an unreachable server would. Returns the script requests seen.
export async function routeNetwork(context, behaviour) {
  const requests = [];
  await context.route(`${scriptOrigin}/**`, (route) => {
    requests.push(route.request().url());
    if (behaviour === 'fails to load') return route.abort('connectionrefused');
    return route.fulfill({ status: 200, contentType: 'text/javascript', body: standInSource(behaviour) });
  });
  return requests;
}

// The bytes of a store file as an earlier run would have left it: a returning player (no
// first-run hints, so none at all) whose saved game is the marker of `level` of Tiny.
export function returningPlayerStore(level) {
  const program = `
import sqlite3, sys, tempfile, os
path = os.path.join(tempfile.mkdtemp(), 'prefs.sqlite3')
db = sqlite3.connect(path)
db.execute('CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)')
db.execute("INSERT INTO prefs VALUES ('times_run', 'int', 5)")
db.execute("INSERT INTO prefs VALUES ('save_state', 'string', ?)",
           ('{"LevelPackId":"levelpack1","Level":${level},"Hexes":[]}',))
db.commit()
db.close()
sys.stdout.buffer.write(open(path, 'rb').read())
`;
  return execFileSync('python3', ['-c', program]);
}

// What the stand-in noted, oldest first: [{at, what}].
export function standInLog(page) { return page.evaluate(() => window.standInLog ?? []); }

// From now on, the loudest sample of each buffer the game's sound output fills: [{at, peak}].
export function listenToTheSound(page) {
  return page.evaluate(() => {
    const node = Module.SDL2.audio.scriptProcessorNode;
    const fill = node.onaudioprocess;
    window.soundPeaks = [];
    node.onaudioprocess = (event) => {
      fill.call(node, event);
      const samples = event.outputBuffer.getChannelData(0);
      let peak = 0;
      for (const sample of samples) peak = Math.max(peak, Math.abs(sample));
      window.soundPeaks.push({ at: performance.now(), peak });
    };
  });
}

export function soundPeaks(page) { return page.evaluate(() => window.soundPeaks); }
