// The page's small static server (web/serve.mjs): odd requests get a 400 or a 404 and the server
// goes on serving; the page's own files come fresh, the versioned ones for good, and the .gz
// beside a file goes to clients that take gzip.
//
//   node --test tests/web/serve.test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';

import { serve } from '../../web/serve.mjs';

let folder;
let server;
let port;

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'murkholm-serve-'));
  fs.writeFileSync(path.join(folder, 'index.html'), '<!doctype html>\n');
  fs.writeFileSync(path.join(folder, 'murkholm-0123456789ab.js'), 'let a = 1;\n'.repeat(100));
  fs.writeFileSync(path.join(folder, 'murkholm-0123456789ab.js.gz'),
    zlib.gzipSync('let a = 1;\n'.repeat(100)));
  fs.mkdirSync(path.join(folder, 'inner'));
  // A file beside the served folder, which no path may reach.
  fs.writeFileSync(`${folder}-secret`, 'secret\n');
  server = await serve(folder, 0);
  port = server.address().port;
});

after(() => {
  server.close();
  fs.rmSync(folder, { recursive: true, force: true });
  fs.rmSync(`${folder}-secret`, { force: true });
});

// Sends `request` as it is, byte for byte, and resolves to the status of the answer.
function rawStatus(request) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1', () => socket.write(request));
    let answer = '';
    socket.on('data', (data) => { answer += data; });
    socket.on('end', () => resolve(Number(answer.split(' ')[1])));
    socket.on('error', reject);
    socket.setTimeout(5000, () => reject(new Error('no answer')));
  });
}

const get = (target) => rawStatus(`GET ${target} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n`);

test('odd paths get a 400 or a 404, and the server goes on', async () => {
  const cases = [
    ['//', [404]],
    ['///index.html', [404]],
    ['*', [400]],
    ['http://elsewhere/index.html', [400]],
    ['/%', [400]],
    ['/%zz', [400]],
    ['/%E0%A4%A', [400]],
    ['/%C0%AF', [400]],
    ['/missing.js', [404]],
    ['/inner', [404]],
    ['/inner/', [404]],
    ['/../secret', [404]],
    [`/..%2f${path.basename(folder)}-secret`, [404]],
    ['/%2e%2e/etc/passwd', [404]],
    ['/index.html%00', [404]],
  ];
  for (const [target, statuses] of cases) {
    const status = await get(target);
    assert.ok(statuses.includes(status), `${target}: ${status}`);
    assert.equal(await get('/'), 200, `the server still serves after ${target}`);
  }
});

test('a request that is not HTTP gets a 400, and the server goes on', async () => {
  assert.equal(await rawStatus('garbage\r\n\r\n'), 400);
  assert.equal(await rawStatus('GET / HTTP/1.1\r\nHost: x\r\nBad header\r\n\r\n'), 400);
  assert.equal(await get('/'), 200);
});

test('the page comes fresh, the versioned files for good, compressed where asked', async () => {
  const page = await fetch(`http://127.0.0.1:${port}/`);
  assert.equal(page.status, 200);
  assert.equal(page.headers.get('cache-control'), 'no-cache');
  assert.ok(page.headers.get('etag'), 'the page has an ETag');
  const again = await fetch(`http://127.0.0.1:${port}/`,
    { headers: { 'If-None-Match': page.headers.get('etag') } });
  assert.equal(again.status, 304, 'an unchanged page is not sent again');

  const script = await fetch(`http://127.0.0.1:${port}/murkholm-0123456789ab.js`,
    { headers: { 'Accept-Encoding': 'gzip' } });
  assert.equal(script.headers.get('cache-control'), 'public, max-age=31536000, immutable');
  assert.equal(script.headers.get('content-encoding'), 'gzip');
  assert.equal(await script.text(), 'let a = 1;\n'.repeat(100));
});
