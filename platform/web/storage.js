// The save folder in the browser's persistent storage (IndexedDB), for the game's file system.
//
// SDL keeps the player's data under /libsdl. Before the game starts, that folder is mounted from
// IndexedDB and filled with what an earlier visit left there; the game waits for it. Each save
// commit then calls Module.surgeKenoStorage.persist(), which copies the changes back.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.surgeKenoStorage = {
  copying: false,
  again: false,      // a commit arrived while a copy was running
  failed: false,     // the last copy failed
  copies: 0,         // copies finished, successful or not

  // Starts copying the folder's changes to IndexedDB, or, when a copy is running, makes another
  // follow it. Returns whether the last finished copy failed.
  persist: function () {
    var storage = Module.surgeKenoStorage;
    if (storage.copying) {
      storage.again = true;
      return storage.failed;
    }
    storage.copying = true;
    IDBFS.syncfs(storage.mount, false, function (error) {
      storage.copying = false;
      storage.copies += 1;
      storage.failed = !!error;
      if (error)
        console.warn('Surge Keno: the save could not be stored in the browser: ' + error);
      if (storage.again) {
        storage.again = false;
        storage.persist();
      }
    });
    return storage.failed;
  },

  // True when every commit so far has reached IndexedDB.
  settled: function () {
    var storage = Module.surgeKenoStorage;
    return !storage.copying && !storage.again;
  }
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  // Its own mount only: the sprites' rasters are another (rasters.js), copied at their own pace.
  Module.surgeKenoStorage.mount = FS.mount(IDBFS, {}, '/libsdl').mount;
  addRunDependency('surge-keno-storage');
  var load = function () {
    IDBFS.syncfs(Module.surgeKenoStorage.mount, true, function (error) {
      if (error)
        console.warn('Surge Keno: no saved game could be read from the browser: ' + error);
      removeRunDependency('surge-keno-storage');
    });
  };
  // Every tab of this page shares one record in IndexedDB: one game plays on it at a time, as
  // on a desktop. A second tab says so and starts by itself once the first one is closed; the
  // lock is held for as long as the page lives, and the browser lets it go with the page.
  var holdForever = function () { return new Promise(function () {}); };
  if (!navigator.locks) {
    load();
  } else {
    navigator.locks.request('surge-keno-save', { ifAvailable: true }, function (lock) {
      if (lock) {
        load();
        return holdForever();
      }
      if (Module.surgeKenoInAnotherTab)
        Module.surgeKenoInAnotherTab(true);
      navigator.locks.request('surge-keno-save', function () {
        if (Module.surgeKenoInAnotherTab)
          Module.surgeKenoInAnotherTab(false);
        load();
        return holdForever();
      });
      return null;
    });
  }
  // A page being left gets one more chance to store what it has.
  window.addEventListener('pagehide', function () { Module.surgeKenoStorage.persist(); });
});
