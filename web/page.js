// The page around the game: checks that the browser can run it, downloads the game and its
// packed pictures and sounds with a progress bar, unpacks them into the game's file system,
// starts sound on the first press (browsers keep it silent until then), fetches the music of
// the later regions in the background once the game runs, and says so plainly when anything
// goes wrong: a fault while the game runs stops it under a message with a way to reload.
'use strict';

(() => {
  const cover = document.getElementById('cover');
  const bar = document.getElementById('bar');
  const fill = document.getElementById('bar-fill');
  const status = document.getElementById('status');
  const message = document.getElementById('message');
  const again = document.getElementById('again');

  // Puts `text` on the cover, with a button that reloads the page when it has a `reload` label.
  function show(text, reload = '') {
    cover.hidden = false;
    bar.hidden = true;
    status.hidden = true;
    message.hidden = false;
    message.textContent = text;
    again.textContent = reload;
    again.hidden = !reload;
  }

  function fail(text, reload = 'Try again') {
    console.error(`Murkholm: ${text}`);
    show(text, reload);
  }

  function webGlMissing() {
    const probe = document.createElement('canvas');
    const gl = probe.getContext('webgl2') || probe.getContext('webgl');
    if (!gl) return true;
    const lose = gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    show('Murkholm needs a browser with WebAssembly. Please open this page in a current ' +
         'version of Firefox, Chrome, Edge or Safari.');
    return;
  }
  if (webGlMissing()) {
    show('Murkholm needs WebGL, which this browser has turned off or does not offer. Please ' +
         'turn on hardware acceleration in its settings, or open this page in another browser.');
    return;
  }

  // Browsers start every sound context suspended until the player first presses something;
  // the game makes its context as it starts, so each one made is resumed at every press.
  const soundContexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    window.AudioContext = class extends NativeAudioContext {
      constructor(options) {
        super(options);
        soundContexts.push(this);
      }
    };
  }
  // A fault once the game runs (an uncaught error, a promise rejected with no one to hear it,
  // the WebAssembly aborting) leaves the game in no state to go on: it stops, its sound with
  // it, and the player reads why over it with a way to reload, never a still scene. The first
  // fault is the one told; the faults that follow from it add nothing.
  let stopped = false;
  function stopOnFault(what) {
    if (stopped) return;
    stopped = true;
    if (window.Module && window.Module.pauseMainLoop) window.Module.pauseMainLoop();
    for (const context of soundContexts) context.suspend();
    fail(`Murkholm stopped unexpectedly (${what}). Reload the page to play again.`, 'Reload');
  }
  window.addEventListener('error', (event) => {
    stopOnFault(event.error instanceof Error ? `${event.error.name}: ${event.error.message}`
      : event.message);
  });
  window.addEventListener('unhandledrejection', (event) => {
    stopOnFault(event.reason instanceof Error ? `${event.reason.name}: ${event.reason.message}`
      : String(event.reason));
  });

  const startSound = () => {
    for (const context of soundContexts) {
      if (context.state === 'suspended') context.resume();
    }
  };
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
    window.addEventListener(type, startSound, { capture: true });
  }

  const megabytes = (bytes) => (bytes / 1e6).toFixed(1);

  // Fetches one file whole, adding what arrives to `progress`.
  async function download(name, progress) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      progress(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  function unpack(FS, pack, files) {
    for (const file of files) {
      FS.mkdirTree(`/${file.path.slice(0, file.path.lastIndexOf('/'))}`);
      FS.writeFile(`/${file.path}`, pack.subarray(file.offset, file.offset + file.bytes));
    }
  }

  const pause = (seconds) => new Promise((resolve) => { setTimeout(resolve, seconds * 1000); });

  // The later regions' pictures and music, one file after another, while the game runs. A
  // connection that drops is given a few more tries, some seconds apart: the first of these
  // files is wanted only minutes into a run.
  async function fetchLater(FS, files) {
    const RETRIES_AFTER_SECONDS = [5, 15, 45];
    for (const file of files) {
      for (let attempt = 0; ; attempt += 1) {
        try {
          const bytes = await download(file.name, () => {});
          FS.mkdirTree(`/${file.path.slice(0, file.path.lastIndexOf('/'))}`);
          FS.writeFile(`/${file.path}`, bytes);
          break;
        } catch (error) {
          if (attempt === RETRIES_AFTER_SECONDS.length) {
            console.error(`Murkholm: could not fetch ${file.path} (${error.message}); ` +
                          'it will be missing');
            break;
          }
          await pause(RETRIES_AFTER_SECONDS[attempt]);
        }
      }
    }
    performance.mark('murkholm-later-assets');
  }

  function tellGameFullscreen() {
    if (window.Module && window.Module._murkholm_page_fullscreen) {
      window.Module._murkholm_page_fullscreen(Boolean(document.fullscreenElement));
    }
  }

  async function start() {
    const manifestResponse = await fetch('download.json', { cache: 'no-cache' });
    if (!manifestResponse.ok) throw new Error(`download.json: ${manifestResponse.status}`);
    const manifest = await manifestResponse.json();
    const total = manifest.js.bytes + manifest.wasm.bytes + manifest.pack.bytes;
    let received = 0;
    const progress = (bytes) => {
      received += bytes;
      fill.style.width = `${Math.min(100, (100 * received) / total)}%`;
      status.textContent = `Loading ${megabytes(received)} of ${megabytes(total)} MB`;
    };
    progress(0);

    const [wasm, pack, js] = await Promise.all([
      download(manifest.wasm.name, progress),
      download(manifest.pack.name, progress),
      download(manifest.js.name, progress),
    ]);
    performance.mark('murkholm-downloaded');
    status.textContent = 'Starting…';

    window.Module = {
      canvas: document.getElementById('canvas'),
      wasmBinary: wasm,
      preRun: [() => unpack(window.Module.FS, pack, manifest.pack.files)],
      print: (text) => console.log(text),
      // What the game writes on standard error is a fault worth seeing.
      printErr: (text) => console.error(text),
      onAbort: (what) => stopOnFault(what),
      onGameFirstFrame: () => {
        performance.mark('murkholm-first-frame');
        cover.hidden = true;
        fetchLater(window.Module.FS, manifest.later);
      },
      onGameQuit: () => show('You have left Murkholm.', 'Play again'),
      // Called within a moment of the press that asked for it, which browsers still count as
      // the player's own, as a fullscreen request needs. Where the browser refuses, or has no
      // fullscreen for pages, the game hears that the page stays as it is.
      onGameFullscreen: (on) => {
        if (on === Boolean(document.fullscreenElement)) return;
        const page = document.documentElement;
        const change = !on ? document.exitFullscreen()
          : page.requestFullscreen ? page.requestFullscreen()
            : Promise.reject(new Error('this browser has no fullscreen for pages'));
        change.catch((error) => {
          console.warn(`Murkholm: fullscreen: ${error.message}`);
          tellGameFullscreen();
        });
      },
    };
    // Esc or the browser's own menu may end fullscreen too.
    document.addEventListener('fullscreenchange', tellGameFullscreen);
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([js], { type: 'text/javascript' }));
    document.body.appendChild(script);
  }

  start().catch((error) => {
    fail(`Murkholm could not be downloaded (${error.message}). Check the connection and try ` +
         'again.');
  });
})();
