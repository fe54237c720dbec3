// The game in headless Chromium, driven by playwright-core. Two parts:
//
// 1. The players' page: it shows its loading bar with the download's size, draws the game's
//    first frame with no error on the console, fetches less than DOWNLOAD_LIMIT (compressed,
//    as served) before the opening banner plays and the later regions' files after it, and
//    starts its sound on the first press; in a browser without WebAssembly or without WebGL,
//    or when the download fails, it says so instead; an error or a rejected promise while the
//    game runs stops it under a message with a way to reload; a game controller plugged in
//    while it runs (the page's Gamepad API, played by a stand-in pad) opens and closes the menu;
//    a hidden tab runs no frame and suspends the sound, and both go on when it shows; a later
//    region that cannot be fetched is tried again, then named on the page, and its Try again
//    fetches it; the second visit plays offline from the service worker's copy.
// 2. The test page, the same page with the game's test build (test_page_main.cpp): a seeded
//    run through the scenario's moments, pressed with a real mouse click and a finger's tap at
//    the places that the desktop build's run pressed; each screenshot must be close to the
//    desktop build's picture of the same moment (reference_frames.cpp), the menu's Fullscreen
//    must fill the screen and its Quit leave the page saying so, and the console must show no
//    error.
//
//   node tests/web/browser_test.mjs PLAYERS_FOLDER TEST_FOLDER SCENARIO REFERENCE OUT TOOLS
//
// REFERENCE holds the desktop pictures and presses.txt, OUT receives the browser's pictures and
// their difference pictures, TOOLS is the native build with murkholm-picture-difference.
// Prints one line per check and `N passed, N failed` at the end; exits non-zero on a failure.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { serve } from '../../web/serve.mjs';
import { check, finishChecks } from './checks.mjs';
import { firstFrame, launchChromium, watchErrors } from './chromium.mjs';

const [playersFolder, testFolder, scenarioFile, referenceFolder, out, tools] =
  process.argv.slice(2);
if (!tools) {
  console.error('usage: node tests/web/browser_test.mjs PLAYERS TEST SCENARIO REFERENCE OUT TOOLS');
  process.exit(2);
}

const DOWNLOAD_LIMIT = 5e6;
// The browser draws through WebGL (SwiftShader here), the reference through SDL's software
// renderer: the same pictures and glyphs, filtered and blended with other rounding at edges
// and over gradients. Pixels that differ by more than a far channel difference (64 of 255)
// show something else; a few of them line the edges of scaled pictures and text. The mean
// difference catches a screen that is wrong all over by a little (a shifted layer, a colour
// cast).
const MOST_FAR_PERCENT = 0.5;
const MOST_MEAN = 3.0;
const VIEWPORT = { width: 1920, height: 1080 };
const LOGICAL = { width: 1920, height: 1080 };

// `what` and the `items`, for the end of a check's line; nothing when there are none.
function listed(what, items) {
  return items.length ? `; ${what}${what ? ': ' : ''}${items.join(' | ')}` : '';
}

function readScenario(file) {
  const steps = [];
  let seed = null;
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const [action, argument] = line.trim().split(/\s+/);
    if (!action || action.startsWith('#')) continue;
    if (action === 'seed') seed = Number(argument);
    else steps.push({ action, argument });
  }
  return { seed, steps };
}

function readPresses(file) {
  return fs.readFileSync(file, 'utf8').trim().split('\n').map((line) => {
    const [element, x, y] = line.split(' ');
    return { element, x: Number(x), y: Number(y) };
  });
}

// Where the logical point `at` of the letterboxed game lies on the page.
async function pagePoint(page, at) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / LOGICAL.width, box.height / LOGICAL.height);
  return {
    x: box.x + (box.width - LOGICAL.width * scale) / 2 + at.x * scale,
    y: box.y + (box.height - LOGICAL.height * scale) / 2 + at.y * scale,
  };
}

async function playersPage(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  const errors = watchErrors(page);
  // The pack waits a little, so that the loading bar can be seen at work.
  let releasePack;
  const packHeld = new Promise((resolve) => { releasePack = resolve; });
  await page.route('**/murkholm-first-*.pack*', async (route) => {
    await packHeld;
    await route.continue();
  });
  await page.goto(url);
  await page.waitForFunction(() => /MB/.test(document.getElementById('status').textContent));
  const loading = await page.locator('#status').textContent();
  await page.screenshot({ path: path.join(out, 'players-loading.png') });
  check(/^Loading [\d.]+ of [\d.]+ MB$/.test(loading),
    `the loading bar tells the size ("${loading}")`);
  releasePack();

  const { milliseconds, fetched } = await firstFrame(page);
  check(await page.locator('#cover').isHidden(), 'the cover is gone once the game draws');
  check(fetched < DOWNLOAD_LIMIT,
    `fetched before the opening banner: ${(fetched / 1e6).toFixed(2)} MB compressed ` +
    `(under ${DOWNLOAD_LIMIT / 1e6} MB); first frame at ${milliseconds.toFixed(0)} ms`);
  await page.waitForFunction(() => performance.getEntriesByName('murkholm-later-assets').length > 0,
    null, { timeout: 60000 });
  const missing = await page.evaluate(async () => {
    const manifest = await (await fetch('download.json')).json();
    return manifest.later.flatMap((pack) => pack.files).filter((file) => {
      try {
        return window.Module.FS.stat(`/${file.path}`).size !== file.bytes;
      } catch {
        return true;
      }
    }).map((file) => file.path);
  });
  check(missing.length === 0, 'the later regions\' pictures and music arrive while the game runs' +
    listed('missing', missing));
  await page.screenshot({ path: path.join(out, 'players-banner.png') });
  check(errors.length === 0, `no error on the players' page's console${listed('', errors)}`);
  await page.close();
}

// A browser without WebAssembly, and one without WebGL, each get a plain message and download
// nothing of the game; a download that fails gets one too.
async function plainMessages(browser, url) {
  const withouts = [
    ['WebAssembly', () => { delete window.WebAssembly; }],
    ['WebGL', () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };
    }],
  ];
  for (const [feature, takeAway] of withouts) {
    const page = await browser.newPage();
    const requested = [];
    page.on('request', (request) => requested.push(new URL(request.url()).pathname));
    await page.addInitScript(takeAway);
    await page.goto(url);
    await page.waitForLoadState('networkidle');
    const message = await page.locator('#message').textContent();
    check(await page.locator('#message').isVisible() &&
          new RegExp(`needs .*${feature}`).test(message) &&
          !requested.some((name) => /\.(wasm|pack)$|download\.json/.test(name)),
      `without ${feature} the page says "${message}" and fetches nothing of the game`);
    await page.close();
  }

  const page = await browser.newPage();
  await page.route('**/murkholm-first-*.pack*', (route) => route.abort('connectionfailed'));
  await page.goto(url);
  await page.locator('#message').waitFor();
  const message = await page.locator('#message').textContent();
  check(/could not be downloaded/.test(message) &&
        await page.locator('#again').textContent() === 'Try again',
    `a download that fails says "${message}" and offers to try again`);
  await page.close();
}

// Keeps the page's sound contexts in `window.soundContexts` as it makes them, each one
// suspended at once when `suspended`.
function keepSoundContexts(page, suspended) {
  return page.addInitScript((suspend) => {
    window.soundContexts = [];
    const Native = window.AudioContext;
    window.AudioContext = class extends Native {
      constructor(options) {
        super(options);
        if (suspend) this.suspend();
        window.soundContexts.push(this);
      }
    };
  }, suspended);
}

// Browsers keep a page's sound contexts suspended until its first press, and the game must
// start its sound then. Headless Chromium lets them run at once whatever its autoplay policy,
// so here each context is suspended as it is made, as a player's browser would keep it.
async function soundOnFirstPress(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  await keepSoundContexts(page, true);
  await page.goto(url);
  await firstFrame(page);
  const states = () => page.evaluate(() => window.soundContexts.map((context) => context.state));
  const before = await states();
  // A press on the backdrop, where no button is.
  const at = await pagePoint(page, { x: 960, y: 1040 });
  await page.mouse.click(at.x, at.y);
  await page.waitForFunction(
    () => window.soundContexts.every((context) => context.state === 'running'),
    null, { timeout: 5000 }).catch(() => {});
  const after = await states();
  check(before.length > 0 && before.every((state) => state === 'suspended') &&
        after.every((state) => state === 'running'),
    `the game's sound starts with the first press (${before} before it, ${after} after)`);
  await page.close();
}

// Lets the test hide and show the page as a browser does with a tab in the background, and
// counts the animation frames that the page runs.
function hidingAndCounting() {
  let hidden = false;
  Object.defineProperty(Document.prototype, 'hidden', { get: () => hidden });
  Object.defineProperty(Document.prototype, 'visibilityState',
    { get: () => (hidden ? 'hidden' : 'visible') });
  window.setHidden = (value) => {
    hidden = value;
    document.dispatchEvent(new Event('visibilitychange'));
  };
  window.animationFrames = 0;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    window.animationFrames += 1;
    callback(time);
  });
}

// A hidden tab costs nothing: no animation frame runs and the sound is suspended; shown again,
// both go on.
async function hiddenTab(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  const errors = watchErrors(page);
  await page.addInitScript(hidingAndCounting);
  await keepSoundContexts(page, false);
  await page.goto(url);
  await firstFrame(page);
  const at = await pagePoint(page, { x: 960, y: 1040 });
  await page.mouse.click(at.x, at.y);
  const look = async () => {
    const before = await page.evaluate(() => window.animationFrames);
    await page.waitForTimeout(1000);
    return page.evaluate((count) => ({
      frames: window.animationFrames - count,
      sound: window.soundContexts.map((context) => context.state).join(','),
    }), before);
  };
  await page.waitForFunction(
    () => window.soundContexts.every((context) => context.state === 'running'));
  const shown = await look();
  await page.evaluate(() => window.setHidden(true));
  await page.waitForTimeout(300);
  const hidden = await look();
  await page.evaluate(() => window.setHidden(false));
  await page.waitForTimeout(300);
  const shownAgain = await look();
  check(shown.frames > 20 && shown.sound === 'running' && hidden.frames === 0 &&
        hidden.sound === 'suspended' && shownAgain.frames > 20 && shownAgain.sound === 'running',
  `a hidden tab runs no frame and suspends the sound; shown again, both go on (frames a second ` +
    `${shown.frames}, ${hidden.frames} hidden, ${shownAgain.frames} after; sound ${shown.sound}, ` +
    `${hidden.sound} hidden, ${shownAgain.sound} after)${listed('errors', errors)}`);
  await page.close();
}

// A later region that cannot be fetched is tried again, then named on the page; the game goes on
// with nothing in place of its files (no placeholder, no failure of its own), and the page's
// button fetches it once the connection is back. The page's waits between tries pass a
// thousand times faster here.
async function failedLaterRegion(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 1280, height: 720 }, serviceWorkers: 'block',
  });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.addInitScript(() => {
    const setTimeoutAsMade = window.setTimeout.bind(window);
    window.setTimeout = (callback, milliseconds, ...rest) =>
      setTimeoutAsMade(callback, milliseconds >= 1000 ? milliseconds / 1000 : milliseconds,
        ...rest);
  });
  const tries = new Map();
  let blocked = true;
  await page.route('**/murkholm-forest-*.pack*', (route) => {
    const name = new URL(route.request().url()).pathname;
    tries.set(name, (tries.get(name) || 0) + 1);
    return blocked ? route.abort('internetdisconnected') : route.continue();
  });
  await page.goto(url);
  await firstFrame(page);
  await page.locator('#notice').waitFor({ timeout: 30000 });
  const told = await page.locator('#notice-text').textContent();
  const forest = await page.evaluate(async () => {
    const manifest = await (await fetch('download.json')).json();
    const packs = manifest.later.filter((pack) => pack.stage === 'forest');
    return {
      names: packs.map((pack) => pack.name),
      waiting: packs.flatMap((pack) => pack.files).every(
        (file) => window.Module.arriving.has(file.path)),
      others: manifest.later.filter((pack) => pack.stage !== 'forest').flatMap(
        (pack) => pack.files).every((file) => !window.Module.arriving.has(file.path)),
    };
  });
  const triesOfFirst = Math.max(0, ...[...tries.entries()]
    .filter(([name]) => name.includes(forest.names[0])).map(([, count]) => count));
  // The browser's own line for each refused request, and the page's for each pack it gave up.
  const expected = new RegExp('^Failed to load resource: net::ERR_INTERNET_DISCONNECTED$' +
    '|^Murkholm: could not fetch murkholm-forest-');
  const gameFailures = errors.filter((error) => !expected.test(error));
  check(/could not be downloaded: the Decaying Forest\./.test(told) && triesOfFirst === 5 &&
        forest.waiting && forest.others && gameFailures.length === 0,
  `a later region that cannot be fetched is tried ${triesOfFirst} times, then the page says ` +
    `"${told}"; its files wait, the other stages arrived${listed('errors', gameFailures)}`);

  blocked = false;
  await page.locator('#notice-again').click();
  await page.waitForFunction(() => performance.getEntriesByName('murkholm-later-assets').length > 0,
    null, { timeout: 30000 }).catch(() => {});
  const arrived = await page.evaluate(() => ({
    waiting: window.Module.arriving.size,
    notice: !document.getElementById('notice').hidden,
    file: window.Module.FS.stat('/assets/audio/jungle.ogg').size,
  })).catch((error) => ({ error: error.message }));
  check(arrived.waiting === 0 && !arrived.notice && arrived.file > 0,
    `its Try again fetches it once the connection is back (${JSON.stringify(arrived)})`);
  await context.close();
}

// The second visit starts from the service worker's copy, and plays with the network gone.
async function offlineVisit(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(url);
  await firstFrame(page);
  await page.waitForFunction(() => performance.getEntriesByName('murkholm-later-assets').length > 0,
    null, { timeout: 60000 });
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await context.setOffline(true);
  page.on('requestfailed', (request) => errors.push(`${request.url()} failed offline`));
  await page.reload();
  const { milliseconds } = await firstFrame(page);
  await page.waitForFunction(() => performance.getEntriesByName('murkholm-later-assets').length > 0,
    null, { timeout: 20000 }).catch(() => {});
  const allThere = await page.evaluate(() => window.Module.arriving.size === 0);
  check(allThere && errors.length === 0,
    `offline, the second visit draws its first frame at ${milliseconds.toFixed(0)} ms from the ` +
    `kept copy and has every file${listed('errors', errors)}`);
  await context.close();
}

// Any fault while the game runs stops it under a message with a way to reload: an error
// thrown within the game's own frame (here Web Audio refusing the next sound, which the press
// of the first room card plays), and a promise rejected with no one to hear it.
async function faultsStopTheGame(browser, url) {
  const faults = [
    ['an error within the game\'s frame', async (page) => {
      await page.evaluate(() => {
        AudioContext.prototype.createBufferSource = () => { throw new Error('no more sources'); };
      });
      await page.keyboard.press('1');
    }, /TypeError|Error: no more sources/],
    ['a rejected promise', (page) => page.evaluate(() => {
      Promise.reject(new Error('nobody listens'));
    }), /Error: nobody listens/],
  ];
  for (const [index, [what, inject, cause]] of faults.entries()) {
    const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
    await keepSoundContexts(page, false);
    await page.goto(url);
    await firstFrame(page);
    // The opening banner ends before the offers can be pressed.
    await page.waitForTimeout(4000);
    await inject(page);
    const shown = await page.locator('#message').waitFor({ timeout: 5000 })
      .then(() => true, () => false);
    const message = shown ? await page.locator('#message').textContent() : '';
    await page.screenshot({ path: path.join(out, `fault-${index + 1}.png`) });
    const soundStopped = await page.evaluate(() => window.soundContexts.every(
      (context) => context.state !== 'running'));
    let reloaded = false;
    if (shown && await page.locator('#again').textContent() === 'Reload') {
      await page.locator('#again').click();
      reloaded = await firstFrame(page).then(() => true, () => false);
    }
    check(/stopped unexpectedly/.test(message) && cause.test(message) && soundStopped &&
          reloaded,
      `${what} stops the game and its sound under "${message}", and Reload starts it again`);
    await page.close();
  }
}

// The standard mapping's buttons, as the Gamepad API numbers them.
const PAD_START = 9;
const PAD_B = 1;
const PAD_LEFT = 14;
const PAD_RIGHT = 15;

// A game controller plugged into the page while the game runs: Start opens the menu, B closes
// it, and the d-pad moves the focus, each as on the desktop. The browser has no controller
// here, so the page's Gamepad API hands the game a stand-in that the test presses.
async function controllerInThePage(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  const errors = watchErrors(page);
  await page.addInitScript(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    const pad = {
      id: 'Stand-in pad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
      axes: [0, 0, 0, 0], buttons,
    };
    const pads = [null, null, null, null];
    navigator.getGamepads = () => pads;
    window.plugInPad = () => {
      pads[0] = pad;
      const plugged = new Event('gamepadconnected');
      plugged.gamepad = pad;
      window.dispatchEvent(plugged);
    };
    window.setPadButton = (index, down) => {
      buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp += 1;
    };
  });
  await page.goto(url);
  await firstFrame(page);
  await page.waitForTimeout(4000);  // the opening banner, then the offers
  await page.evaluate(() => window.plugInPad());
  await page.waitForTimeout(300);
  const shot = async (name) => {
    const file = path.join(out, `controller-${name}.png`);
    await page.screenshot({ path: file });
    return file;
  };
  const press = async (index) => {
    await page.evaluate((button) => window.setPadButton(button, true), index);
    await page.waitForTimeout(150);
    await page.evaluate((button) => window.setPadButton(button, false), index);
    await page.waitForTimeout(300);
  };
  // Left from the first card goes nowhere, but brings up the focus on it with its figures,
  // as closing the menu leaves it: the offers are drawn at random, and a card's figures
  // would otherwise count as a difference.
  await press(PAD_LEFT);
  const offers = await shot('offers');
  await press(PAD_START);
  const menu = await shot('menu');
  await press(PAD_B);
  const closed = await shot('menu-closed');
  await press(PAD_RIGHT);
  const moved = await shot('focus-moved');
  const measure = path.join(tools, 'murkholm-picture-difference');
  const meanDifference = (a, b) => Number(execFileSync(measure, [a, b, path.join(out,
    `${path.basename(b, '.png')}-difference.png`)], { encoding: 'utf8' }).split(' ')[1]);
  const opened = meanDifference(offers, menu);
  const back = meanDifference(offers, closed);
  const ringMoved = meanDifference(closed, moved);
  check(opened > 10 * back && ringMoved > 0,
    `a controller plugged into the page opens the menu with Start (mean difference ${opened}), ` +
    `closes it with B (${back} from the offers) and moves the focus ring (${ringMoved})`);
  check(errors.length === 0, `no error on the console with a controller${listed('', errors)}`);
  await page.close();
}

async function testPage(browser, url, scenario, presses) {
  const context = await browser.newContext({
    viewport: VIEWPORT, deviceScaleFactor: 1, hasTouch: true,
  });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && window.Module.calledRun, null,
    { timeout: 60000 });
  check(await page.evaluate((seed) => window.Module._murkholm_test_start(seed),
    scenario.seed) === 0,
    'the test build starts in the page');

  const shots = [];
  let press = 0;
  let fullscreenBeforeQuit = false;
  const run = async (frames) => {
    await page.evaluate((count) => window.Module._murkholm_test_run(count), frames);
    await page.waitForFunction(() => window.Module._murkholm_test_frames_left() === 0);
  };
  // The page fetches most pictures and sounds once the game has drawn its first frame; the
  // moments to compare come once they are all there, as the desktop has them all from the start.
  let fetched = false;
  for (const step of scenario.steps) {
    if (step.action === 'run') {
      let frames = Number(step.argument);
      if (!fetched) {
        await run(1);
        frames -= 1;
        await page.waitForFunction(
          () => performance.getEntriesByName('murkholm-later-assets').length > 0, null,
          { timeout: 60000 });
        fetched = true;
      }
      await run(frames);
    } else if (step.action === 'shot') {
      const file = path.join(out, `${step.argument}.png`);
      await page.screenshot({ path: file });
      shots.push(step.argument);
    } else {
      const pressed = presses[press++];
      if (!pressed || pressed.element !== step.argument) {
        throw new Error(`presses.txt does not match the scenario at ${step.argument}`);
      }
      if (step.argument === 'MenuPanel/Quit') {
        fullscreenBeforeQuit = await page.evaluate(
          () => document.fullscreenElement === document.documentElement);
      }
      const at = await pagePoint(page, pressed);
      if (step.action === 'click') await page.mouse.click(at.x, at.y);
      else await page.touchscreen.tap(at.x, at.y);
    }
  }

  check(fullscreenBeforeQuit, 'the menu\'s Fullscreen puts the page in fullscreen at once');
  check(await page.locator('#message').textContent() === 'You have left Murkholm.' &&
        await page.locator('#again').isVisible(), 'the menu\'s Quit leaves the page saying so');

  const measure = path.join(tools, 'murkholm-picture-difference');
  for (const shot of shots) {
    const line = execFileSync(measure, [
      path.join(referenceFolder, `${shot}.png`), path.join(out, `${shot}.png`),
      path.join(out, `${shot}-difference.png`)], { encoding: 'utf8' }).trim();
    const [, mean, , far] = line.split(' ').map(Number);
    check(far <= MOST_FAR_PERCENT && mean <= MOST_MEAN,
      `${shot}: like the desktop picture (mean difference ${mean}, ${far}% of pixels far off)`);
  }
  check(errors.length === 0, `no error on the test page's console${listed('', errors)}`);
  await context.close();
}

fs.mkdirSync(out, { recursive: true });
const players = await serve(playersFolder, 0);
const tests = await serve(testFolder, 0);
const browser = await launchChromium();
try {
  const playersUrl = `http://127.0.0.1:${players.address().port}/`;
  await playersPage(browser, playersUrl);
  await plainMessages(browser, playersUrl);
  await soundOnFirstPress(browser, playersUrl);
  await faultsStopTheGame(browser, playersUrl);
  await hiddenTab(browser, playersUrl);
  await failedLaterRegion(browser, playersUrl);
  await offlineVisit(browser, playersUrl);
  await controllerInThePage(browser, playersUrl);
  await testPage(browser, `http://127.0.0.1:${tests.address().port}/`, readScenario(scenarioFile),
    readPresses(path.join(referenceFolder, 'presses.txt')));
} catch (error) {
  check(false, `the browser test ran to its end (${error.message})`);
} finally {
  await browser.close();
  players.close();
  tests.close();
}
finishChecks();
