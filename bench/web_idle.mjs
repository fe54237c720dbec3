// What the game's page costs while the player does nothing, against a bare page of ours that
// only clears its WebGL canvas and presents it at every animation frame (bench/web-bare.html):
// processor time of every Chromium process (browser, renderer, GPU, audio, network) over the
// same span, idle at the offers and idle in a fight. Each run measures the bare page and the
// game's scenes in turn, each in a browser of its own.
//
//   node bench/web_idle.mjs TEST_FOLDER [RUNS] [SECONDS]    # TEST_FOLDER: build/web-test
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

const [folder, runsText = '3', secondsText = '10'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node bench/web_idle.mjs TEST_FOLDER [RUNS] [SECONDS]');
  process.exit(2);
}
const runs = Number(runsText);
const seconds = Number(secondsText);
const SEED = 6;
const VIEWPORT = { width: 1280, height: 720 };
const TICKS_PER_SECOND = 100;  // the kernel's clock ticks, in which /proc counts time

// The processor seconds used so far by every process below this one: the browser that it
// launched, with all of that browser's own.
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
  let sum = -own.get(process.pid);
  const walk = [process.pid];
  while (walk.length) {
    const at = walk.pop();
    sum += own.get(at) || 0;
    walk.push(...(children.get(at) || []));
  }
  return sum;
}

// The share of one core that the whole browser uses over `seconds`.
async function measure(page) {
  const before = browserSeconds();
  const started = performance.now();
  await page.waitForTimeout(seconds * 1000);
  return (browserSeconds() - before) / ((performance.now() - started) / 1000);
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
const gameServer = await serve(folder, 0);
const benchUrl = `http://127.0.0.1:${benchServer.address().port}/`;
const gameUrl = `http://127.0.0.1:${gameServer.address().port}/`;
const figures = { bare: [], offers: [], fight: [] };
const errors = new Set();
for (let run = 0; run < runs; run += 1) {
  figures.bare.push(await bare(benchUrl));
  const measured = await game(gameUrl);
  figures.offers.push(measured.offers);
  figures.fight.push(measured.fight);
  for (const error of measured.errors) errors.add(error);
}
benchServer.close();
gameServer.close();

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const percent = (share) => (100 * share).toFixed(1);
console.log(`Murkholm's page idle, ${new Date().toISOString().slice(0, 10)}, ${os.cpus().length}` +
            ` cores, ${os.cpus()[0].model}; headless Chromium, SwiftShader WebGL,` +
            ` ${VIEWPORT.width}x${VIEWPORT.height}; ${seconds} s each, medians of ${runs} runs`);
console.log(`runs: ${JSON.stringify(Object.fromEntries(Object.entries(figures).map(
  ([name, values]) => [name, values.map(percent)])))}`);
const bareShare = median(figures.bare);
console.log(`bare page                 ${percent(bareShare)} % of one core`);
for (const [scene, label] of [['offers', 'idle at the offers'], ['fight', 'idle in a fight']]) {
  const share = median(figures[scene]);
  console.log(`${label.padEnd(26)}${percent(share)} % of one core,` +
              ` ${(share / bareShare).toFixed(2)} x the bare page`);
}
console.log(errors.size ? `console errors: ${[...errors].join(' | ')}` : 'console: no errors');
