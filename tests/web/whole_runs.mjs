// The bots' whole runs in the browser build, in headless Chromium with its real WebGL and Web
// Audio: the page of runs_page_main.cpp plays its plays (tests/real_runs/whole_runs.h) and
// reports. Fails on what the plays report, on any error on the console or uncaught in the
// page, on steps that stop coming for STILL_SECONDS (a frozen page), and on sound that did
// not reach Web Audio as the game asked for it: a buffer played for every effect started,
// the progress sound's rising pitch, the volumes and mute. (The plays check where the music
// starts, as the browser's OpenAL tells it.)
//
//   node tests/web/whole_runs.mjs RUNS_FOLDER OUT
//
// OUT receives a screenshot every SHOT_SECONDS. Prints one line per check and `N passed, N
// failed` at the end; exits non-zero on a failure.
import fs from 'node:fs';
import path from 'node:path';

import { serve } from '../../web/serve.mjs';
import { check, finishChecks } from './checks.mjs';
import { launchChromium, watchErrors } from './chromium.mjs';

const [folder, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node tests/web/whole_runs.mjs RUNS_FOLDER OUT');
  process.exit(2);
}

// A small canvas keeps each step's drawing cheap; the game letterboxes into any size.
const VIEWPORT = { width: 640, height: 360 };
const STEPS_EACH_FRAME = 4;
const STILL_SECONDS = 30;
const LONGEST_MINUTES = 6;
const SHOT_SECONDS = 4;
// The progress sound hums between these pitches while the bar fills.
const PROGRESS_PITCHES = [0.04, 0.05];
// A step down of the effects' volume from full.
const EFFECTS_STEPPED_DOWN = 0.9;

// What the page asks of Web Audio: the buffers started, and every playback rate and gain set.
function listenToWebAudio() {
  const heard = { starts: 0, rates: [], gains: [] };
  window.heard = heard;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when, offset) {
    heard.starts += 1;
    heard.rates.push(this.playbackRate.value);
    return start.call(this, when, offset);
  };
  const createGain = AudioContext.prototype.createGain;
  AudioContext.prototype.createGain = function () {
    const node = createGain.call(this);
    node.gain.isGain = true;
    return node;
  };
  const createBufferSource = AudioContext.prototype.createBufferSource;
  AudioContext.prototype.createBufferSource = function () {
    const node = createBufferSource.call(this);
    node.playbackRate.isRate = true;
    return node;
  };
  const value = Object.getOwnPropertyDescriptor(AudioParam.prototype, 'value');
  Object.defineProperty(AudioParam.prototype, 'value', {
    get() { return value.get.call(this); },
    set(to) {
      if (this.isGain) heard.gains.push(to);
      if (this.isRate) heard.rates.push(to);
      value.set.call(this, to);
    },
  });
}

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const server = await serve(folder, 0);
const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: VIEWPORT });
  const errors = watchErrors(page);
  await page.addInitScript(listenToWebAudio);
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.Module && window.Module.calledRun, null,
    { timeout: 60000 });
  await page.evaluate(() => {
    window.Module.onRunsOver = (report, failure, effects) => {
      window.runsOver = { report, failure, effects };
    };
  });
  // Held until the later regions' files are in: game time runs fast here, and a player takes
  // minutes to come to them.
  check(await page.evaluate(() => window.Module._murkholm_runs_start(0)) === 0,
    'the runs page starts');
  await page.waitForFunction(() => performance.getEntriesByName('murkholm-later-assets').length > 0,
    null, { timeout: 60000 });
  await page.evaluate((steps) => window.Module._murkholm_runs_pace(steps), STEPS_EACH_FRAME);

  const began = Date.now();
  let steps = 0;
  let stillSince = Date.now();
  let shot = 0;
  let over = null;
  while (!over) {
    await page.waitForTimeout(1000);
    over = await page.evaluate(() => window.runsOver || null);
    const now = await page.evaluate(() => window.Module._murkholm_runs_steps());
    if (now !== steps) {
      steps = now;
      stillSince = Date.now();
    }
    if (Date.now() - began >= (shot + 1) * SHOT_SECONDS * 1000) {
      shot += 1;
      await page.screenshot({ path: path.join(out, `runs-${String(shot).padStart(2, '0')}.png`) });
    }
    if (over) break;
    if (errors.length > 0) throw new Error(`an error in the page: ${errors.join(' | ')}`);
    if (Date.now() - stillSince > STILL_SECONDS * 1000) {
      throw new Error(`no step for ${STILL_SECONDS} s after ${steps} steps`);
    }
    if (Date.now() - began > LONGEST_MINUTES * 60000) {
      throw new Error(`still playing after ${LONGEST_MINUTES} minutes, ${steps} steps`);
    }
  }
  await page.screenshot({ path: path.join(out, 'runs-end.png') });
  const seconds = ((Date.now() - began) / 1000).toFixed(0);
  console.log(over.report.trim());
  check(over.failure === '', `the plays end well in ${steps} steps, ${seconds} s` +
    (over.failure ? `: ${over.failure}` : ''));
  check(errors.length === 0,
    `no error on the console${errors.length ? `: ${errors.join(' | ')}` : ''}`);

  const heard = await page.evaluate(() => window.heard);
  check(heard.starts >= over.effects,
    `Web Audio started ${heard.starts} buffers for the game's ${over.effects} effects ` +
    'and its music and loops');
  // Time jumps to the end of the bar's filling in one frame: the pitch is set at its start
  // and its end.
  const rising = new Set(heard.rates.filter((rate) => rate >= PROGRESS_PITCHES[0] - 1e-6 &&
    rate <= PROGRESS_PITCHES[1] + 1e-6).map((rate) => rate.toFixed(3)));
  check(rising.has(PROGRESS_PITCHES[0].toFixed(3)) && rising.has(PROGRESS_PITCHES[1].toFixed(3)),
    `the progress sound's pitch rises from ${PROGRESS_PITCHES.join(' to ')} (${[...rising]})`);
  check(heard.gains.includes(0) &&
        heard.gains.some((gain) => Math.abs(gain - EFFECTS_STEPPED_DOWN) < 1e-6),
    'the settings\' mute and volume reach the sounds\' gains');
  await page.close();
} catch (error) {
  check(false, `the whole runs ran to their end (${error.message})`);
} finally {
  await browser.close();
  server.close();
}
finishChecks();
