// The machine's own Chromium, headless, driven by playwright-core (which downloads no browser
// of its own): for the browser test and the browser benchmark.
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

function findOnPath(program) {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, program);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${program} is not on PATH`);
}

// Headless Chromium with WebGL through SwiftShader, sound allowed to start without a press, and
// none of the background connections that a closed network refuses.
export function launchChromium() {
  return chromium.launch({
    executablePath: findOnPath('chromium'),
    args: ['--headless', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run',
      '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
}

// Resolves once the page has drawn the game's first frame: to the milliseconds from the start
// of its navigation to that frame and to the end of the downloads before it, and the bytes
// fetched before it as they came over the wire.
export async function firstFrame(page) {
  await page.waitForFunction(() => performance.getEntriesByName('murkholm-first-frame').length > 0,
    null, { timeout: 60000 });
  return page.evaluate(() => {
    const at = (mark) => performance.getEntriesByName(mark)[0].startTime;
    const drawn = at('murkholm-first-frame');
    const navigation = performance.getEntriesByType('navigation')[0];
    const resources = performance.getEntriesByType('resource').filter((r) => r.startTime < drawn);
    return {
      milliseconds: drawn,
      downloaded: at('murkholm-downloaded'),
      fetched: resources.reduce((sum, r) => sum + r.transferSize, navigation.transferSize),
    };
  });
}

// Records the console's errors and the page's uncaught exceptions.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}
