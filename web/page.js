// The page around the game: checks that the browser can run it, downloads the game's code
// (compiling it as it arrives) and the first of its pictures with a progress bar, unpacks them
// into the game's file system, starts sound on the first press (browsers keep it silent until
// then), fetches the rest of the pictures and sounds in the background once the game runs,
// stage by stage, and keeps a copy of everything for the next visit and for playing offline.
// It idles the game and its sound while the tab is hidden, offers fullscreen on phones, and
// says so plainly when anything goes wrong: a fault while the game runs stops it under a
// message with a way to reload.
'use strict';

(() => {
  const cover = document.getElementById('cover');
  const bar = document.getElementById('bar');
  const fill = document.getElementById('bar-fill');
  const status = document.getElementById('status');
  const message = document.getElementById('message');
  const again = document.getElementById('again');
  const notice = document.getElementById('notice');
  const noticeText = document.getElementById('notice-text');
  const noticeAgain = document.getElementById('notice-again');
  const fullscreenButton = document.getElementById('fullscreen');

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
  let hidden = document.hidden;
  const startSound = () => {
    if (hidden || stopped) return;
    for (const context of soundContexts) {
      if (context.state === 'suspended') context.resume();
    }
  };
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
    window.addEventListener(type, startSound, { capture: true });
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

  // The game runs from its first frame until the player quits or a fault stops it.
  let gameRunning = false;

  // A hidden tab costs nothing: the game's loop waits and its sound stops where it is, and
  // both go on from there when the tab shows again. Only the contexts that were playing are
  // started again; one that still waits for the first press keeps waiting.
  let pausedSound = [];
  let pausedLoop = false;
  document.addEventListener('visibilitychange', () => {
    if (document.hidden === hidden) return;
    hidden = document.hidden;
    if (hidden) {
      pausedSound = soundContexts.filter((context) => context.state === 'running');
      for (const context of pausedSound) context.suspend();
      if (gameRunning) {
        window.Module.pauseMainLoop();
        pausedLoop = true;
      }
    } else {
      if (!stopped) {
        for (const context of pausedSound) context.resume();
        if (pausedLoop && gameRunning) window.Module.resumeMainLoop();
      }
      pausedSound = [];
      pausedLoop = false;
    }
  });

  const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
  const decompressing = typeof DecompressionStream === 'function';

  // What arrives of a file is counted with `progress` as it comes over the network.
  function counted(stream, progress) {
    return stream.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        progress(chunk.length);
        controller.enqueue(chunk);
      },
    }));
  }

  // The stream decompressed, unless it is not gzip at all: a server that sent the .gz with a
  // Content-Encoding of its own, which the browser has already undone.
  async function gunzipped(stream) {
    const reader = stream.getReader();
    const first = await reader.read();
    const rest = new ReadableStream({
      start(controller) {
        if (!first.done) controller.enqueue(first.value);
        else controller.close();
      },
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) controller.close();
        else controller.enqueue(value);
      },
      cancel(reason) {
        return reader.cancel(reason);
      },
    });
    const gzip = !first.done && first.value.length >= 2 && first.value[0] === 0x1f &&
      first.value[1] === 0x8b;
    return gzip ? rest.pipeThrough(new DecompressionStream('gzip')) : rest;
  }

  // How many bytes fetching `file` ({ name, bytes, gzipped }) brings over the network.
  const sent = (file) => (decompressing && file.gzipped ? file.gzipped : file.bytes);

  // The contents of `file` as a stream, fetched compressed where it has a compressed copy and
  // the browser can undo it.
  async function fetchStream(file, progress) {
    const compressed = decompressing && file.gzipped;
    const name = compressed ? `${file.name}.gz` : file.name;
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    const stream = counted(response.body, progress);
    return compressed ? gunzipped(stream) : stream;
  }

  async function fetchBytes(file, progress) {
    const stream = await fetchStream(file, progress);
    const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    if (bytes.length !== file.bytes) {
      throw new Error(`${file.name}: ${bytes.length} bytes where ${file.bytes} were expected`);
    }
    return bytes;
  }

  // The game's code, compiled while it downloads where the browser can.
  async function compileGame(file, progress) {
    const stream = await fetchStream(file, progress);
    if (typeof WebAssembly.compileStreaming === 'function') {
      return WebAssembly.compileStreaming(
        new Response(stream, { headers: { 'Content-Type': 'application/wasm' } }));
    }
    return WebAssembly.compile(await new Response(stream).arrayBuffer());
  }

  function unpack(FS, bytes, files) {
    for (const file of files) {
      FS.mkdirTree(`/${file.path.slice(0, file.path.lastIndexOf('/'))}`);
      FS.writeFile(`/${file.path}`, bytes.subarray(file.offset, file.offset + file.bytes));
    }
  }

  const pause = (seconds) => new Promise((resolve) => { setTimeout(resolve, seconds * 1000); });

  // What a stage holds, in the words of the note that says it is missing.
  const STAGE_WORDS = {
    offers: 'the pictures of the rooms',
    fights: 'the pictures of fights',
    sounds: 'the sounds',
    music: 'the music of the Cellar',
    forest: 'the Decaying Forest',
    tundra: 'the Frozen Tundra',
    sea: 'the Endless Sea',
  };

  // Tells the player which stages could not be fetched, with a button to try them again.
  function tellMissing(packs, retry) {
    const stages = [...new Set(packs.map((pack) => STAGE_WORDS[pack.stage] || pack.stage))];
    const list = stages.length > 1
      ? `${stages.slice(0, -1).join(', ')} and ${stages.at(-1)}` : stages[0];
    noticeText.textContent = `Part of Murkholm could not be downloaded: ${list}. The game goes ` +
      'on, with nothing shown or heard in their place until they arrive. Check the connection ' +
      'and try again.';
    noticeAgain.onclick = () => {
      notice.hidden = true;
      retry();
    };
    notice.hidden = false;
  }

  // The packs after the first, while the game runs, in order: each is fetched while the one
  // before it arrives, and its files go into the game's file system the moment it is whole.
  // A connection that drops is given a few more tries, some seconds apart; a pack that still
  // cannot be had is named on the page, with a way to try again, and the game shows and plays
  // nothing in place of its files meanwhile.
  async function fetchLater(packs) {
    const RETRIES_AFTER_SECONDS = [2, 5, 15, 45];
    const attempt = async (pack) => {
      for (let tries = 0; ; tries += 1) {
        try {
          return await fetchBytes(pack, () => {});
        } catch (error) {
          if (tries === RETRIES_AFTER_SECONDS.length) throw error;
          console.warn(`Murkholm: fetching ${pack.name} again (${error.message})`);
          await pause(RETRIES_AFTER_SECONDS[tries]);
        }
      }
    };
    const missing = [];
    let next = packs.length ? attempt(packs[0]) : null;
    for (let index = 0; index < packs.length; index += 1) {
      const pack = packs[index];
      const current = next;
      // A failed fetch is seen when its turn comes.
      current.catch(() => {});
      next = index + 1 < packs.length ? attempt(packs[index + 1]) : null;
      try {
        unpack(window.Module.FS, await current, pack.files);
        for (const file of pack.files) window.Module.arriving.delete(file.path);
        if (gameRunning) window.Module._murkholm_page_files_arrived();
        if (packs[index + 1]?.stage !== pack.stage) {
          performance.mark(`murkholm-stage-${pack.stage}`);
        }
      } catch (error) {
        console.error(`Murkholm: could not fetch ${pack.name} (${error.message})`);
        missing.push(pack);
      }
    }
    if (missing.length) {
      const retry = () => fetchLater(missing);
      tellMissing(missing, retry);
      window.addEventListener('online', () => {
        if (!notice.hidden) noticeAgain.click();
      }, { once: true });
      return;
    }
    performance.mark('murkholm-later-assets');
    keepForLater();
  }

  // Once everything has arrived, a service worker keeps a copy of it for the next visit and
  // for playing offline; what it copies comes from the browser's own cache.
  function keepForLater() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn(`Murkholm: no copy kept for offline play (${error.message})`);
    });
  }

  function tellGameFullscreen() {
    if (window.Module && window.Module._murkholm_page_fullscreen) {
      window.Module._murkholm_page_fullscreen(Boolean(document.fullscreenElement));
    }
  }

  // Phones and tablets get a fullscreen button of the page's own, which also turns the screen
  // sideways where the browser lets a page do that: the game is wide.
  function offerFullscreen() {
    const page = document.documentElement;
    if (!page.requestFullscreen) return;
    const update = () => { fullscreenButton.hidden = Boolean(document.fullscreenElement); };
    fullscreenButton.addEventListener('click', () => {
      page.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        const orientation = window.screen.orientation;
        if (orientation && orientation.lock) return orientation.lock('landscape').catch(() => {});
        return undefined;
      }).catch((error) => console.warn(`Murkholm: fullscreen: ${error.message}`));
    });
    document.addEventListener('fullscreenchange', update);
    update();
  }

  // The game draws again only the parts of its picture that change, which needs a canvas that
  // keeps its picture from one frame to the next, as WebGL's do only when asked; it copies the
  // layers that stand still from the canvas, which needs the canvas to have an alpha channel
  // as the copy's texture does (the game draws every pixel opaque).
  function keepPicture(canvas) {
    const getContext = canvas.getContext.bind(canvas);
    canvas.getContext = (kind, attributes) => getContext(kind, /webgl/.test(kind)
      ? { ...attributes, preserveDrawingBuffer: true, alpha: true } : attributes);
  }

  async function start() {
    const manifestResponse = await fetch('download.json', { cache: 'no-cache' });
    if (!manifestResponse.ok) throw new Error(`download.json: ${manifestResponse.status}`);
    const manifest = await manifestResponse.json();
    const total = sent(manifest.js) + sent(manifest.wasm) + sent(manifest.first);
    let received = 0;
    const progress = (bytes) => {
      received += bytes;
      fill.style.width = `${Math.min(100, (100 * received) / total)}%`;
      status.textContent = `Loading ${megabytes(received)} of ${megabytes(total)} MB`;
    };
    progress(0);

    const [wasm, pack, js] = await Promise.all([
      compileGame(manifest.wasm, progress),
      fetchBytes(manifest.first, progress),
      fetchBytes(manifest.js, progress),
    ]);
    performance.mark('murkholm-downloaded');
    status.textContent = 'Starting…';

    const canvas = document.getElementById('canvas');
    keepPicture(canvas);
    window.Module = {
      canvas,
      // The files of the later packs, which the game shows and plays once they are here.
      arriving: new Set(manifest.later.flatMap((later) => later.files.map((file) => file.path))),
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(wasm, imports).then((instance) => done(instance, wasm))
          .catch((error) => fail(`Murkholm could not start (${error.message}).`));
        return {};
      },
      preRun: [() => unpack(window.Module.FS, pack, manifest.first.files)],
      print: (text) => console.log(text),
      // What the game writes on standard error is a fault worth seeing.
      printErr: (text) => console.error(text),
      onAbort: (what) => stopOnFault(what),
      onGameFirstFrame: () => {
        performance.mark('murkholm-first-frame');
        gameRunning = true;
        cover.hidden = true;
        if (hidden) {
          window.Module.pauseMainLoop();
          pausedLoop = true;
        }
        fetchLater(manifest.later);
      },
      onGameQuit: () => {
        gameRunning = false;
        show('You have left Murkholm.', 'Play again');
      },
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
    offerFullscreen();
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([js], { type: 'text/javascript' }));
    document.body.appendChild(script);
  }

  start().catch((error) => {
    fail(`Murkholm could not be downloaded (${error.message}). Check the connection and try ` +
         'again.');
  });
})();
