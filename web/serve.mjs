// A small static web server for the game's folder, on this machine only: it serves the
// precompressed .gz beside a file to browsers that accept gzip, as a static server set up for
// it would, has browsers check the page and download.json with their ETag each time (the
// other files are named by their content and never change), and answers any request it
// cannot serve with a 400 or a 404 and goes on.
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

function refuse(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain' });
  response.end(`${text}\n`);
}

// The file under `root` that `target` (a request's path and query) names, with whether it is
// one of the files that must come fresh each time: null for a target that is no path or
// cannot be decoded, undefined for one that names nothing under `root` (a folder, a missing
// file, a way out of it, an empty segment).
function fileOf(root, target) {
  if (!target.startsWith('/')) return null;
  let name;
  try {
    name = decodeURIComponent(target.split(/[?#]/, 1)[0]);
  } catch {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  if (name.includes('//') || name.includes('\0')) return undefined;
  const file = path.join(root, name);
  if (!file.startsWith(root + path.sep)) return undefined;
  try {
    if (!fs.statSync(file).isFile()) return undefined;
  } catch {
    return undefined;
  }
  return { file, fresh: ALWAYS_FRESH.has(name) };
}

function answer(root, request, response) {
  const found = fileOf(root, request.url);
  if (found === null) {
    refuse(response, 400, 'bad request');
    return;
  }
  if (!found) {
    refuse(response, 404, 'not found');
    return;
  }
  const { file, fresh } = found;
  const headers = {
    'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': fresh ? 'no-cache' : 'public, max-age=31536000, immutable',
    Vary: 'Accept-Encoding',
  };
  let served = file;
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(`${file}.gz`)) {
    served = `${file}.gz`;
    headers['Content-Encoding'] = 'gzip';
  }
  let stat;
  try {
    stat = fs.statSync(served);
  } catch {
    refuse(response, 404, 'not found');
    return;
  }
  // The page's own files come fresh: a browser asks with the ETag it has, and an unchanged
  // file is not sent again.
  headers.ETag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
  if (request.headers['if-none-match'] === headers.ETag) {
    response.writeHead(304, headers);
    response.end();
    return;
  }
  headers['Content-Length'] = stat.size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  const stream = fs.createReadStream(served);
  // A file that goes between the look and the read ends its own answer, not the server.
  stream.on('error', () => response.destroy());
  stream.pipe(response);
}

// Serves `folder` on `port` of 127.0.0.1; resolves to the listening server.
export function serve(folder, port) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    try {
      answer(root, request, response);
    } catch (error) {
      // Whatever a request makes go wrong ends that request alone.
      console.error(`serve: ${request.url}: ${error.message}`);
      if (!response.headersSent) refuse(response, 500, 'server error');
      else response.destroy();
    }
  });
  // A client that sends what HTTP cannot parse gets a 400 from node, and the server goes on.
  server.on('clientError', (error, socket) => {
    if (socket.writable) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
    else socket.destroy();
  });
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
