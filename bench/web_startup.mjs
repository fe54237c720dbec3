// The game's page in headless Chromium: the bundle's size, raw and as served compressed, what
// the page fetches before the opening banner plays, and the time from the start of the page's
// navigation to the game's first drawn frame, over several runs each in a fresh browser
// context (nothing cached), on this machine's loopback and on an emulated connection.
//
//   node bench/web_startup.mjs FOLDER [RUNS]     # FOLDER: build/web-game; RUNS: 5
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { firstFrame, launchChromium } from '../tests/web/chromium.mjs';
import { serve } from '../web/serve.mjs';

const [folder, runsText = '5'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node bench/web_startup.mjs FOLDER [RUNS]');
  process.exit(2);
}
const runs = Number(runsText);

// A home connection of 20 Mbit/s down with 40 ms round trips.
const EMULATED = {
  offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8,
};

function bundle() {
  let raw = 0;
  let served = 0;
  for (const name of fs.readdirSync(folder)) {
    if (name.endsWith('.gz')) continue;
    const size = fs.statSync(path.join(folder, name)).size;
    raw += size;
    const compressed = path.join(folder, `${name}.gz`);
    served += fs.existsSync(compressed) ? fs.statSync(compressed).size : size;
  }
  return { raw, served };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const mb = (bytes) => (bytes / 1e6).toFixed(2);

const server = await serve(folder, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchChromium();
const figures = { loopback: [], emulated: [] };
const downloads = { loopback: [], emulated: [] };
let fetched = 0;
for (let run = 0; run < runs; run += 1) {
  for (const connection of Object.keys(figures)) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    if (connection === 'emulated') {
      const session = await context.newCDPSession(page);
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', EMULATED);
    }
    await page.goto(url);
    const frame = await firstFrame(page);
    figures[connection].push(frame.milliseconds);
    downloads[connection].push(frame.downloaded);
    fetched = frame.fetched;
    await context.close();
  }
}
await browser.close();
server.close();

const { raw, served } = bundle();
console.log(`Murkholm in the browser, ${new Date().toISOString().slice(0, 10)},` +
            ` ${os.cpus().length} cores, ${os.cpus()[0].model};` +
            ` headless Chromium ${browser.version()}, SwiftShader WebGL; medians of ${runs} runs`);
console.log();
console.log(`whole bundle, raw                        ${mb(raw)} MB`);
console.log(`whole bundle, served with gzip           ${mb(served)} MB`);
console.log(`fetched before the opening banner        ${mb(fetched)} MB`);
for (const [connection, label] of [['loopback', 'loopback'], ['emulated', '20 Mbit/s']]) {
  console.log(`${label}: navigation to downloads done` +
              ` ${median(downloads[connection]).toFixed(0)} ms,` +
              ` to first frame ${median(figures[connection]).toFixed(0)} ms`);
}
