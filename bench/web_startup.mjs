// The game's page in headless Chromium, served by a plain static server (Python's
// http.server, which knows nothing of compression or caching): the bundle's size, what the page
// fetches before the game's first frame, and over several runs, each in a fresh browser
// context (nothing cached), on this machine's loopback and on emulated connections (Chromium's
// network emulation): the time from the start of the page's navigation to
//
// - the end of the downloads before the first frame, and the first frame itself (the
//   performance marks `murkholm-downloaded` and `murkholm-first-frame`);
// - the offers taking a press: the bench presses the key of the first card every 100 ms from
//   the first frame on, and the press counts once the game looks at the picture that the
//   pressed card turns into;
// - the offers' pictures, the sounds and the Cellar's music all there (`murkholm-stage-*`), and
//   every later file (`murkholm-later-assets`).
//
//   node bench/web_startup.mjs FOLDER [RUNS]     # FOLDER: build/web-game; RUNS: 5
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium } from '../tests/web/chromium.mjs';

const [folder, runsText = '5'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node bench/web_startup.mjs FOLDER [RUNS]');
  process.exit(2);
}
const runs = Number(runsText);

const CONNECTIONS = [
  { label: 'loopback' },
  // A home connection of 20 Mbit/s down with 40 ms round trips.
  { label: '20 Mbit/s, 40 ms', latency: 40, down: 20e6, up: 5e6 },
  // A slow mobile connection.
  { label: '1.6 Mbit/s, 150 ms', latency: 150, down: 1.6e6, up: 0.75e6 },
];
const PRESSED_CARD_PICTURE = '/assets/ui/card-disabled.webp';

function bundle() {
  const download = JSON.parse(fs.readFileSync(path.join(folder, 'download.json'), 'utf8'));
  const sent = (file) => file.gzipped || file.bytes;
  const before = [download.js, download.wasm, download.first].reduce((sum, f) => sum + sent(f), 0);
  const later = download.later.reduce((sum, f) => sum + sent(f), 0);
  const raw = [download.js, download.wasm, download.first, ...download.later]
    .reduce((sum, f) => sum + f.bytes, 0);
  return { raw, before, later, wasm: sent(download.wasm), wasmRaw: download.wasm.bytes };
}

// Python's own static server on a free port of loopback; resolves to it and its URL.
function plainServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', ['-u', '-c', [
      'import http.server, functools, sys',
      'handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])',
      'handler.func.log_message = lambda *args: None',
      'server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)',
      'print(server.server_address[1], flush=True)',
      'server.serve_forever()',
    ].join('\n'), folder], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.once('error', reject);
    server.stdout.once('data', (port) => resolve({
      server, url: `http://127.0.0.1:${String(port).trim()}/`,
    }));
  });
}

async function measure(browser, url, connection) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  if (connection.down) {
    const session = await context.newCDPSession(page);
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', {
      offline: false, latency: connection.latency,
      downloadThroughput: connection.down / 8, uploadThroughput: connection.up / 8,
    });
  }
  await page.addInitScript((watched) => {
    // Notes when the game first looks at the picture that a pressed card turns into.
    const watch = setInterval(() => {
      const FS = window.Module && window.Module.FS;
      if (!FS) return;
      clearInterval(watch);
      for (const call of ['stat', 'open']) {
        const made = FS[call];
        FS[call] = function (name, ...rest) {
          if (name === watched && !performance.getEntriesByName('bench-pressed').length) {
            performance.mark('bench-pressed');
          }
          return made.call(this, name, ...rest);
        };
      }
    }, 5);
  }, PRESSED_CARD_PICTURE);
  await page.goto(url);
  const marks = ['murkholm-downloaded', 'murkholm-first-frame'];
  const has = (mark) => page.evaluate(
    (name) => performance.getEntriesByName(name).length > 0, mark);
  await page.waitForFunction(() => performance.getEntriesByName('murkholm-first-frame').length,
    null, { timeout: 120000 });
  const fetched = await page.evaluate(() => {
    const drawn = performance.getEntriesByName('murkholm-first-frame')[0].startTime;
    const navigation = performance.getEntriesByType('navigation')[0];
    return performance.getEntriesByType('resource').filter((r) => r.startTime < drawn)
      .reduce((sum, r) => sum + r.transferSize, navigation.transferSize);
  });
  const started = Date.now();
  while (!await has('bench-pressed') && Date.now() - started < 120000) {
    await page.keyboard.press('1');
    await page.waitForTimeout(100);
  }
  const later = ['murkholm-stage-offers', 'murkholm-stage-sounds', 'murkholm-stage-music',
    'murkholm-later-assets'];
  await page.waitForFunction(() => performance.getEntriesByName('murkholm-later-assets').length,
    null, { timeout: 300000 });
  const times = await page.evaluate((names) => Object.fromEntries(names.map(
    (name) => [name, performance.getEntriesByName(name)[0]?.startTime])),
  [...marks, 'bench-pressed', ...later]);
  await context.close();
  return { times, fetched };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const mb = (bytes) => (bytes / 1e6).toFixed(2);
const seconds = (milliseconds) => (milliseconds / 1000).toFixed(2).padStart(6);

const { server, url } = await plainServer();
const browser = await launchChromium();
const results = CONNECTIONS.map(() => []);
let fetched = 0;
try {
  for (let run = 0; run < runs; run += 1) {
    for (const [index, connection] of CONNECTIONS.entries()) {
      const measured = await measure(browser, url, connection);
      results[index].push(measured.times);
      fetched = measured.fetched;
    }
  }
} finally {
  await browser.close();
  server.kill();
}

const { raw, before, later, wasm, wasmRaw } = bundle();
console.log(`Murkholm in the browser, ${new Date().toISOString().slice(0, 10)},` +
            ` ${os.cpus().length} cores, ${os.cpus()[0].model};` +
            ` headless Chromium ${browser.version()}, SwiftShader WebGL, Python's http.server;` +
            ` medians of ${runs} runs`);
console.log();
console.log(`whole bundle, raw                              ${mb(raw)} MB`);
console.log(`the game's code (wasm), raw / compressed       ${mb(wasmRaw)} / ${mb(wasm)} MB`);
console.log(`before the first frame, as the page fetches it ${mb(before)} MB` +
            ` (over the wire: ${mb(fetched)} MB)`);
console.log(`after it, in the background                    ${mb(later)} MB`);
console.log();
const columns = [
  ['murkholm-downloaded', 'downloads'], ['murkholm-first-frame', 'first frame'],
  ['bench-pressed', 'offers pressed'], ['murkholm-stage-offers', 'offers pictured'],
  ['murkholm-stage-sounds', 'sounds'], ['murkholm-stage-music', 'music'],
  ['murkholm-later-assets', 'everything'],
];
const headings = columns.map(([, label]) => label.padStart(16)).join('');
console.log(`seconds from navigation to   ${headings}`);
for (const [index, connection] of CONNECTIONS.entries()) {
  console.log(`${connection.label.padEnd(29)}${columns.map(([mark]) => seconds(
    median(results[index].map((times) => times[mark]))).padStart(16)).join('')}`);
}
