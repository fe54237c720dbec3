// The characters the game can write, and its fonts cut down to them for the browser, where
// every byte of the first download delays the first frame. Every text the game shows comes
// from its own sources: names and messages written there, numbers, and words put together
// from them. So the cut keeps every printable ASCII character (letters, digits and
// punctuation, whether or not a text of today uses them) and every other character that
// appears anywhere in the sources, and it is checked: a cut font that lacks one of them
// stops the build.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const PRINTABLE_ASCII = Array.from({ length: 0x7f - 0x20 }, (_, i) => 0x20 + i);

function sourceFiles(folder) {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) found.push(...sourceFiles(file));
    else if (/\.(cpp|h)$/.test(entry.name)) found.push(file);
  }
  return found;
}

// The code points the game can write, in order: printable ASCII and whatever else the sources
// under `sourceRoot` hold.
export function gameCodePoints(sourceRoot) {
  const points = new Set(PRINTABLE_ASCII);
  for (const file of sourceFiles(sourceRoot)) {
    for (const character of fs.readFileSync(file, 'utf8')) {
      const point = character.codePointAt(0);
      if (point > 0x7f && point !== 0xfeff) points.add(point);
    }
  }
  return [...points].sort((a, b) => a - b);
}

// The code points that the font file maps to glyphs of its own.
export function mappedCodePoints(font) {
  // Debian's fonttools belongs to Debian's own Python, whatever else is first on PATH.
  const listed = execFileSync('/usr/bin/python3', ['-c', [
    'import sys',
    'from fontTools.ttLib import TTFont',
    'print(" ".join(str(p) for p in sorted(TTFont(sys.argv[1]).getBestCmap())))',
  ].join('\n'), font], { encoding: 'utf8' });
  return new Set(listed.trim().split(/\s+/).filter(Boolean).map(Number));
}

// Writes `font` cut down to `points` as `out`, keeping the layout features that shaping applies
// by default (kerning, ligatures, contextual forms), which are all that the game's text uses,
// so it shapes as it does with the whole font; throws when the cut lacks any of the points.
export function cutFont(font, points, out) {
  execFileSync('pyftsubset', [font, `--output-file=${out}`,
    `--unicodes=${points.map((point) => point.toString(16)).join(',')}`,
    '--notdef-outline', '--drop-tables+=FFTM'],
  { stdio: ['ignore', 'ignore', 'inherit'] });
  const mapped = mappedCodePoints(out);
  const missing = points.filter((point) => !mapped.has(point));
  if (missing.length) {
    throw new Error(`${path.basename(font)} has no glyph for ${missing.map(
      (point) => `U+${point.toString(16).toUpperCase().padStart(4, '0')}`).join(' ')}`);
  }
}
