// Puts together the folder that a static web server serves: our page, the game's .js and
// .wasm, the pictures and sounds packed into one file, the music of the later regions as files
// of their own (the page fetches them once the game runs), the icon, and download.json, which
// names them with their sizes. Files are named by their content, so a browser never mixes two
// builds; every file that gzip makes smaller gets a precompressed .gz beside it.
//
//   node web/assemble.mjs GAME ASSET_ROOT OUT
//
// GAME is the emscripten output without its extension (build/web-build/murkholm-web), ASSET_ROOT
// the build tree that holds assets/ (build/assets), OUT the folder to write (build/web-game).
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const [game, assetRoot, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node web/assemble.mjs GAME ASSET_ROOT OUT');
  process.exit(2);
}

// The desktop window's icons stay out of the pack; the page uses one as its own icon.
const LEFT_OUT = ['assets/icon/'];
const PAGE_ICON = 'assets/icon/murkholm-64.png';
// gzip must save at least this share of a file for its .gz to be worth keeping.
const WORTHWHILE_SAVING = 0.05;

const readLines = (file) =>
  fs.readFileSync(file, 'utf8').split('\n').map((line) => line.trim())
    .filter((line) => line && !line.startsWith('#'));
const later = readLines(path.join(here, 'later-assets.txt'));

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

// Writes `bytes` as `stem-HASH.extension` in OUT and returns that name.
function writeNamed(stem, extension, bytes) {
  const hash = createHash('sha256').update(bytes).digest('hex').slice(0, 12);
  const name = `${stem}-${hash}${extension}`;
  fs.writeFileSync(path.join(out, name), bytes);
  return name;
}

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

const assetFiles = filesUnder(path.join(assetRoot, 'assets'), 'assets/');
for (const wanted of [...later, PAGE_ICON]) {
  if (!assetFiles.includes(wanted)) throw new Error(`${wanted} is not under ${assetRoot}`);
}
const packed = assetFiles.filter(
  (file) => !later.includes(file) && !LEFT_OUT.some((folder) => file.startsWith(folder)));

const table = [];
const parts = [];
let offset = 0;
for (const file of packed) {
  const bytes = fs.readFileSync(path.join(assetRoot, file));
  table.push({ path: file, offset, bytes: bytes.length });
  parts.push(bytes);
  offset += bytes.length;
}
const pack = Buffer.concat(parts);

const laterFiles = later.map((file) => {
  const bytes = fs.readFileSync(path.join(assetRoot, file));
  // assets/enemies/button/kraken.webp becomes enemies-button-kraken-HASH.webp
  const extension = path.extname(file);
  const stem = file.slice('assets/'.length, -extension.length).replaceAll('/', '-');
  const name = writeNamed(stem, extension, bytes);
  return { path: file, name, bytes: bytes.length };
});

const readGame = (extension) => fs.readFileSync(`${game}${extension}`);
const js = readGame('.js');
const wasm = readGame('.wasm');
const download = {
  js: { name: writeNamed('murkholm', '.js', js), bytes: js.length },
  wasm: { name: writeNamed('murkholm', '.wasm', wasm), bytes: wasm.length },
  pack: { name: writeNamed('murkholm-assets', '.pack', pack), bytes: pack.length, files: table },
  later: laterFiles,
};
fs.writeFileSync(path.join(out, 'download.json'), `${JSON.stringify(download)}\n`);
for (const page of ['index.html', 'page.js']) {
  fs.copyFileSync(path.join(here, page), path.join(out, page));
}
fs.copyFileSync(path.join(assetRoot, PAGE_ICON), path.join(out, 'icon.png'));

for (const name of fs.readdirSync(out)) {
  const file = path.join(out, name);
  const bytes = fs.readFileSync(file);
  const compressed = zlib.gzipSync(bytes, { level: 9 });
  if (compressed.length <= bytes.length * (1 - WORTHWHILE_SAVING)) {
    fs.writeFileSync(`${file}.gz`, compressed);
  }
}
