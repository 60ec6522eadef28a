// The page's service worker: it keeps this build's files (the page, the program,
// the manifest and the icons) in a cache named after the build, so an installed
// game starts with no network, and answers the page from there. The build writes
// the build's name and its files in (scripts/pack_page.mjs); a new build is a new
// worker, which caches its own files, and once in, drops the older builds' caches.
'use strict';
var kBuild = '@BUILD@';
var kFiles = @FILES@;
var kPrefix = 'bistro-rush-';
var kCache = kPrefix + kBuild;

self.addEventListener('install', function (event) {
  // Fetched afresh (the browser asks the server whether its copies still hold).
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return cache.addAll(kFiles.map(function (f) { return new Request(f, { cache: 'no-cache' }); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf(kPrefix) === 0 && n !== kCache; })
      .map(function (n) { return caches.delete(n); }));
  }));
});

// A page that has loaded all it needs lets a newer build in at once.
self.addEventListener('message', function (event) {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Every address of the page (?scene=, ?seed=...) is the one page.
  var key = request.mode === 'navigate' ? './' : request;
  event.respondWith(caches.open(kCache).then(function (cache) {
    return cache.match(key, { ignoreSearch: true });
  }).then(function (kept) {
    return kept || fetch(request);
  }));
});
