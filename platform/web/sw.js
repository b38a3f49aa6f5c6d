// The game's service worker: every file of one version of the game in one cache, named after
// the version, served from there before the network. scripts/build-web writes the version and
// the list of files in place of the two markers.
var kVersion = '@VERSION@';
var kFiles = @FILES@;
var kCache = 'surge-keno-' + kVersion;

self.addEventListener('install', function (event) {
  // Fetched afresh (the server still answers "not modified" for what the browser holds), whole
  // or not at all: a half-stored version never takes over.
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return cache.addAll(kFiles.map(function (file) { return new Request(file, { cache: 'no-cache' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('surge-keno-') === 0 && name !== kCache;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET')
    return;
  var url = new URL(request.url);
  if (url.origin !== self.location.origin)
    return;
  // The folder's own address is its index.html; a launch from the home screen may add a query.
  var path = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (path === '' || path.slice(-1) === '/')
    path += 'index.html';
  if (kFiles.indexOf(path) < 0)
    return;
  event.respondWith(caches.open(kCache).then(function (cache) {
    return cache.match(path).then(function (kept) { return kept || fetch(request); });
  }));
});
