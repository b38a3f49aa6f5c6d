// The game offline: once it has started, the page's service worker (sw.js) keeps every file of
// this version in the browser, so a later visit, a reload and the home-screen icon play without a
// network. A new version is fetched beside the old one and takes over once it is whole; a page
// still loading when that happens starts again on it, a running game plays on. And the browser
// is asked to keep the record and the game through a shortage of storage.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  if (!('serviceWorker' in navigator))
    return;
  var controlled = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    if (controlled && !Module.calledRun)
      location.reload();
    controlled = true;
  });
  Module.postRun = Module.postRun || [];
  // After the game's own download: the worker's copy then comes from the browser's cache.
  Module.postRun.push(function () {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.log('Surge Keno will not play offline here: ' + error);
    });
  });
  var askToPersist = function () {
    document.removeEventListener('click', askToPersist, true);
    document.removeEventListener('touchend', askToPersist, true);
    if (navigator.storage && navigator.storage.persist)
      navigator.storage.persist().then(function (kept) {
        Module.surgeKenoStoragePersisted = kept;
      });
  };
  // Some browsers ask the player: at a touch of theirs, not out of the blue.
  document.addEventListener('click', askToPersist, true);
  document.addEventListener('touchend', askToPersist, true);
})();
