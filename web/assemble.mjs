// Puts together the folder that a static web server serves: our page, its web app manifest,
// service worker and icons, the game's .js and .wasm, and the pictures and sounds in packs, one
// stage after another as web/stages.txt orders them, with the fonts cut to the characters the
// game writes (web/glyphs.mjs). download.json names every file with its size, and each pack's
// files with their places in it. Files are named by their content, so a browser never mixes two
// builds. Every file that gzip makes smaller also gets a compressed copy beside it, FILE.gz,
// which the page fetches and decompresses itself, so that any static server, even one that
// knows nothing of compression, sends the game small.
//
//   node web/assemble.mjs GAME ASSET_ROOT OUT
//
// GAME is the emscripten output without its extension (build/web-build/murkholm-web), ASSET_ROOT
// the build tree that holds assets/ (build/assets), OUT the folder to write (build/web-game).
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { cutFont, gameCodePoints } from './glyphs.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [game, assetRoot, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node web/assemble.mjs GAME ASSET_ROOT OUT');
  process.exit(2);
}

// The desktop window's icons stay out of the packs. The page's icon and those of its manifest
// are drawn from the same picture at the sizes that browsers ask of an installable page.
const LEFT_OUT = ['assets/icon/'];
const ICON_PICTURE = 'assets/icon/murkholm.svg';
const PAGE_ICONS = [64, 192, 512];
const FONTS = 'assets/fonts/';
// gzip must save at least this share of a file for its .gz to be worth keeping.
const WORTHWHILE_SAVING = 0.05;
// A pack of a later stage holds files up to about this many bytes: small enough that pictures
// show one pack at a time, and that a dropped connection costs little to fetch again.
const PACK_BYTES = 256 * 1024;

function filesUnder(folder, prefix) {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const relative = `${prefix}${entry.name}`;
    if (entry.isDirectory()) {
      found.push(...filesUnder(path.join(folder, entry.name), `${relative}/`));
    } else {
      found.push(relative);
    }
  }
  return found.sort();
}

// The stages of web/stages.txt, in order, each with the files it holds.
function readStages(files) {
  const stages = [];
  for (const raw of fs.readFileSync(path.join(here, 'stages.txt'), 'utf8').split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const header = /^\[(\w+)\]$/.exec(line);
    if (header) stages.push({ name: header[1], lines: [], files: [] });
    else if (stages.length) stages.at(-1).lines.push(line);
    else throw new Error(`web/stages.txt: "${line}" comes before any stage`);
  }
  const named = new Map();
  for (const stage of stages) {
    for (const line of stage.lines) {
      if (line.includes('*')) continue;
      if (!files.includes(line)) {
        throw new Error(`web/stages.txt: ${line} is not under ${assetRoot}`);
      }
      named.set(line, stage);
    }
  }
  const fits = (pattern, file) => new RegExp(`^${pattern.split('*').map(
    (part) => part.replace(/[.+?^${}()|[\]\\]/g, '\\$&')).join('[^/]*')}$`).test(file)
    || (pattern.endsWith('/*') && file.startsWith(pattern.slice(0, -1)));
  for (const file of files) {
    const stage = named.get(file)
      || stages.find((candidate) => candidate.lines.some(
        (line) => line.includes('*') && fits(line, file)));
    if (!stage) throw new Error(`web/stages.txt puts ${file} in no stage`);
    stage.files.push(file);
  }
  return stages.filter((stage) => stage.files.length);
}

// Writes `bytes` as `stem-HASH.extension` in OUT, with its .gz beside it where that pays, and
// returns how the page finds it: its name, its size, and the compressed copy's size if any.
function writeNamed(stem, extension, bytes) {
  const hash = createHash('sha256').update(bytes).digest('hex').slice(0, 12);
  const name = `${stem}-${hash}${extension}`;
  fs.writeFileSync(path.join(out, name), bytes);
  const described = { name, bytes: bytes.length };
  const compressed = zlib.gzipSync(bytes, { level: 9 });
  if (compressed.length <= bytes.length * (1 - WORTHWHILE_SAVING)) {
    fs.writeFileSync(path.join(out, `${name}.gz`), compressed);
    described.gzipped = compressed.length;
  }
  return described;
}

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

const assetFiles = filesUnder(path.join(assetRoot, 'assets'), 'assets/')
  .filter((file) => !LEFT_OUT.some((folder) => file.startsWith(folder)));

// The fonts, cut to what the game writes.
const fontCut = fs.mkdtempSync(path.join(os.tmpdir(), 'murkholm-fonts-'));
const points = gameCodePoints(path.join(here, '..', 'src'));
const readAsset = (file) => {
  if (!file.startsWith(FONTS)) return fs.readFileSync(path.join(assetRoot, file));
  const cut = path.join(fontCut, path.basename(file));
  cutFont(path.join(assetRoot, file), points, cut);
  return fs.readFileSync(cut);
};

function writePack(stage, index, files) {
  const table = [];
  const parts = [];
  let offset = 0;
  for (const { file, bytes } of files) {
    table.push({ path: file, offset, bytes: bytes.length });
    parts.push(bytes);
    offset += bytes.length;
  }
  const pack = writeNamed(`murkholm-${stage}-${index}`, '.pack', Buffer.concat(parts));
  return { ...pack, files: table };
}

const packs = [];
for (const stage of readStages(assetFiles)) {
  let files = [];
  let size = 0;
  let index = 0;
  const flush = () => {
    if (!files.length) return;
    packs.push({ stage: stage.name, ...writePack(stage.name, index, files) });
    index += 1;
    files = [];
    size = 0;
  };
  for (const file of stage.files) {
    const bytes = readAsset(file);
    // The first stage comes whole, with the game's code.
    if (stage.name === 'first') {
      files.push({ file, bytes });
      continue;
    }
    if (size > 0 && size + bytes.length > PACK_BYTES) flush();
    files.push({ file, bytes });
    size += bytes.length;
  }
  flush();
}
fs.rmSync(fontCut, { recursive: true, force: true });
if (packs[0]?.stage !== 'first') throw new Error('web/stages.txt must begin with [first]');

const readGame = (extension) => fs.readFileSync(`${game}${extension}`);
const download = {
  js: writeNamed('murkholm', '.js', readGame('.js')),
  wasm: writeNamed('murkholm', '.wasm', readGame('.wasm')),
  first: packs[0],
  later: packs.slice(1),
};
fs.writeFileSync(path.join(out, 'download.json'), `${JSON.stringify(download)}\n`);
for (const page of ['index.html', 'page.js', 'service-worker.js']) {
  fs.copyFileSync(path.join(here, page), path.join(out, page));
}
for (const size of PAGE_ICONS) {
  execFileSync('rsvg-convert', ['-w', `${size}`, '-h', `${size}`, '-o',
    path.join(out, `icon-${size}.png`), path.join(assetRoot, ICON_PICTURE)]);
}
const manifest = JSON.parse(fs.readFileSync(path.join(here, 'manifest.webmanifest'), 'utf8'));
manifest.icons = PAGE_ICONS.map((size) => ({
  src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png', purpose: 'any',
}));
fs.writeFileSync(path.join(out, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);
