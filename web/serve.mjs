// A small static web server for the game's folder, on this machine only: it serves the
// precompressed .gz beside a file to browsers that accept gzip, as a static server set up for
// it would, and keeps the page and download.json from being cached (the other files are
// named by their content and never change).
//
//   node web/serve.mjs FOLDER [PORT]     # PORT 8080 by default; 0 picks a free one
//
// It prints `serving http://127.0.0.1:PORT/` once it listens. The browser test starts the same
// server through `serve`.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.pack': 'application/octet-stream',
  '.ogg': 'audio/ogg',
  '.png': 'image/png',
};
const ALWAYS_FRESH = new Set(['/index.html', '/page.js', '/download.json']);

function answer(root, request, response) {
  const url = new URL(request.url, 'http://localhost');
  let name = decodeURIComponent(url.pathname);
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, name);
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found\n');
    return;
  }
  const headers = {
    'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': ALWAYS_FRESH.has(name) ? 'no-cache' : 'public, max-age=31536000, immutable',
    Vary: 'Accept-Encoding',
  };
  let served = file;
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(`${file}.gz`)) {
    served = `${file}.gz`;
    headers['Content-Encoding'] = 'gzip';
  }
  headers['Content-Length'] = fs.statSync(served).size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') response.end();
  else fs.createReadStream(served).pipe(response);
}

// Serves `folder` on `port` of 127.0.0.1; resolves to the listening server.
export function serve(folder, port) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => answer(root, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, portText = '8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(portText));
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
}
