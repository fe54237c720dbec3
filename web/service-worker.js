// Murkholm's service worker: the second visit starts from the browser's own copy of the game,
// and the game plays offline once it has been loaded.
//
// The game's files are named by their content, so a copy of one is good for ever: they come
// from the cache whenever it has them, and go there as they arrive. The page, its script and
// download.json keep their names from one build to the next, so they come from the network
// whenever it answers (the browser revalidates them, and an unchanged file is not sent again),
// and from the cache only when it does not. Once a newer build has been loaded, the files that
// no build names any more are let go.
'use strict';

const CACHE = 'murkholm';
const FRESH = ['./', 'index.html', 'page.js', 'download.json', 'manifest.webmanifest',
  'icon-64.png', 'icon-192.png', 'icon-512.png'];
// A versioned file: a stem, a dash, twelve hex digits of its content's hash.
const VERSIONED = /-[0-9a-f]{12}\.[a-z]+(\.gz)?$/;

// The names of the files of the build that `download` describes, as the page fetches them.
function namesOf(download) {
  return [download.js, download.wasm, download.first, ...download.later].map(
    (file) => (file.gzipped ? `${file.name}.gz` : file.name));
}

// The page registers the worker once it has fetched every file, so these come from the
// browser's HTTP cache rather than over the network again.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FRESH);
    const download = await (await cache.match('download.json')).json();
    await cache.addAll(namesOf(download));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

async function fromCacheFirst(request) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(request);
  if (kept) return kept;
  const response = await fetch(request);
  if (response.ok) await cache.put(request, response.clone());
  return response;
}

async function fromNetworkFirst(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request, { cache: 'no-cache' });
    if (response.ok) {
      await cache.put(request, response.clone());
      if (new URL(request.url).pathname.endsWith('/download.json')) {
        forgetOldFiles(cache, await response.clone().json());
      }
    }
    return response;
  } catch (error) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw error;
  }
}

// Lets go of the versioned files that the build `download` no longer names.
async function forgetOldFiles(cache, download) {
  const named = new Set(namesOf(download));
  for (const request of await cache.keys()) {
    const name = new URL(request.url).pathname.split('/').pop();
    if (VERSIONED.test(name) && !named.has(name)) await cache.delete(request);
  }
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const name = url.pathname.split('/').pop();
  event.respondWith(VERSIONED.test(name) ? fromCacheFirst(event.request)
    : fromNetworkFirst(event.request));
});
