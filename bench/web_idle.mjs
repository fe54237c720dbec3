// What the game's page costs while the player does nothing, against a bare page of ours that
// only clears its WebGL canvas and presents it at every animation frame (bench/web-bare.html):
// processor time of every Chromium process (browser, renderer, GPU, audio, network) over the
// same span, idle at the offers and idle in a fight, with the share of each kind of process.
// Each run measures the bare page and the game's scenes in turn, each in a browser of its
// own; a second test folder (another build of the game, the code before a change) is
// measured in the same runs, after the first.
//
//   node bench/web_idle.mjs TEST_FOLDER [RUNS] [SECONDS] [OTHER_TEST_FOLDER]
//                                                        # TEST_FOLDER: build/web-test
//
// The game is the test build (tests/web/test_page_main.cpp): a seeded run whose frames of
// 1/60 s run one each animation frame, so the offers and the fight are the same every run (the
// seed of the browser test's scenario, whose first offer is a Giant Rat).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchChromium, watchErrors } from '../tests/web/chromium.mjs';
import { serve } from '../web/serve.mjs';

const [folder, runsText = '3', secondsText = '10', otherFolder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node bench/web_idle.mjs TEST_FOLDER [RUNS] [SECONDS] [OTHER_TEST_FOLDER]');
  process.exit(2);
}
const runs = Number(runsText);
const seconds = Number(secondsText);
const SEED = 6;
const VIEWPORT = { width: 1280, height: 720 };
const TICKS_PER_SECOND = 100;  // the kernel's clock ticks, in which /proc counts time

// The kind of a browser process, from its command line: the browser itself, or the renderer,
// the GPU process, a utility (audio, network, storage) or the zygote that starts them.
function processKind(pid) {
  let line;
  try {
    line = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
  } catch {
    return 'gone';
  }
  const kind = /--type=([a-z-]+)/.exec(line);
  return kind ? kind[1] : 'browser';
}

// The processor seconds used so far by every process below this one (the browser that it
// launched, with all of that browser's own), by kind of process.
function browserSeconds() {
  const children = new Map();
  const own = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;  // gone meanwhile
    }
    // The name in brackets may hold spaces; the fields after it are plain.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    own.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / TICKS_PER_SECOND);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
  }
  const byKind = {};
  const walk = [...(children.get(process.pid) || [])];
  while (walk.length) {
    const at = walk.pop();
    const kind = processKind(at);
    byKind[kind] = (byKind[kind] || 0) + (own.get(at) || 0);
    walk.push(...(children.get(at) || []));
  }
  return byKind;
}

// The share of one core that the whole browser uses over `seconds`, and each kind of its
// processes.
async function measure(page) {
  const before = browserSeconds();
  const started = performance.now();
  await page.waitForTimeout(seconds * 1000);
  const after = browserSeconds();
  const wall = (performance.now() - started) / 1000;
  const kinds = {};
  for (const kind of Object.keys(after)) kinds[kind] = (after[kind] - (before[kind] || 0)) / wall;
  return { share: Object.values(kinds).reduce((sum, share) => sum + share, 0), kinds };
}

async function runFrames(page, frames) {
  await page.evaluate((count) => window.Module._murkholm_test_run(count), frames);
  await page.waitForFunction(() => window.Module._murkholm_test_frames_left() === 0, null,
    { timeout: 120000 });
}

// Frames for as long as a measure lasts and some to spare, so the game runs through it.
const runThrough = (page) => page.evaluate(
  (count) => window.Module._murkholm_test_run(count), Math.ceil(seconds * 90));
const stopFrames = (page) => page.evaluate(
  () => window.Module._murkholm_test_run(-window.Module._murkholm_test_frames_left()));

async function bare(url) {
  const browser = await launchChromium();
  const page = await browser.newPage({ viewport: VIEWPORT });
  await page.goto(`${url}web-bare.html`);
  await page.waitForTimeout(1000);
  const share = await measure(page);
  await browser.close();
  return share;
}

async function game(url) {
  const browser = await launchChromium();
  const page = await browser.newPage({ viewport: VIEWPORT });
  const errors = watchErrors(page);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && window.Module.calledRun, null,
    { timeout: 120000 });
  await page.evaluate((seed) => window.Module._murkholm_test_start(seed), SEED);
  // The banner, then the offers for a while.
  await runFrames(page, 300);
  await runThrough(page);
  const offers = await measure(page);
  await stopFrames(page);
  // The first offer's fight, once its zoom and the enemy's coming in are over.
  await page.keyboard.press('1');
  await runFrames(page, 240);
  await runThrough(page);
  const fight = await measure(page);
  await browser.close();
  return { offers, fight, errors };
}

const here = path.dirname(fileURLToPath(import.meta.url));
// The bare page is served beside the game's, from the same kind of server.
const benchServer = await serve(here, 0);
const games = [folder, otherFolder].filter(Boolean);
const gameServers = await Promise.all(games.map((each) => serve(each, 0)));
const benchUrl = `http://127.0.0.1:${benchServer.address().port}/`;
const gameUrls = gameServers.map((server) => `http://127.0.0.1:${server.address().port}/`);
const scenes = [['bare', 'bare page']];
for (const each of games) {
  const of = games.length > 1 ? ` (${each})` : '';
  scenes.push([`${each}:offers`, `idle at the offers${of}`], [`${each}:fight`, `idle in a fight${of}`]);
}
const figures = Object.fromEntries(scenes.map(([scene]) => [scene, []]));
const errors = new Set();
for (let run = 0; run < runs; run += 1) {
  figures.bare.push(await bare(benchUrl));
  for (const [index, each] of games.entries()) {
    const measured = await game(gameUrls[index]);
    figures[`${each}:offers`].push(measured.offers);
    figures[`${each}:fight`].push(measured.fight);
    for (const error of measured.errors) errors.add(error);
  }
}
benchServer.close();
for (const server of gameServers) server.close();

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const percent = (share) => (100 * share).toFixed(1);
// The run whose whole share is the median, with its processes.
const medianRun = (values) => values.find((value) => value.share === median(values.map(
  (each) => each.share)));
console.log(`Murkholm's page idle, ${new Date().toISOString().slice(0, 10)}, ${os.cpus().length}` +
            ` cores, ${os.cpus()[0].model}; headless Chromium, SwiftShader WebGL,` +
            ` ${VIEWPORT.width}x${VIEWPORT.height}; ${seconds} s each, medians of ${runs} runs`);
console.log(`runs: ${JSON.stringify(Object.fromEntries(Object.entries(figures).map(
  ([name, values]) => [name, values.map((value) => percent(value.share))])))}`);
const bareShare = medianRun(figures.bare).share;
const labelWidth = Math.max(...scenes.map(([, label]) => label.length)) + 2;
for (const [scene, label] of scenes) {
  const { share, kinds } = medianRun(figures[scene]);
  const ratio = scene === 'bare' ? '' : `, ${(share / bareShare).toFixed(2)} x the bare page`;
  const byKind = Object.entries(kinds).filter(([, value]) => value >= 0.005)
    .map(([kind, value]) => `${kind} ${percent(value)}`).join(', ');
  console.log(`${label.padEnd(labelWidth)}${percent(share)} % of one core${ratio} (${byKind})`);
}
console.log(errors.size ? `console errors: ${[...errors].join(' | ')}` : 'console: no errors');
