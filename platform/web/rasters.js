// The sprites' rasters kept across visits, in their own store of the browser's storage (an
// IndexedDB database of their own, beside the save folder's): the game keeps them in
// /surge-keno-rasters, which is filled from there before the game starts and copied back while
// the page is idle. Nothing in it is precious: a raster that cannot be read is made again.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.surgeKenoRasters = {
  folder: '/surge-keno-rasters',
  copying: false,
  copies: 0,

  // Copies what the game added or trimmed since the last copy to the browser's storage.
  store: function () {
    var rasters = Module.surgeKenoRasters;
    if (rasters.copying)
      return;
    rasters.copying = true;
    IDBFS.syncfs(rasters.mount, false, function (error) {
      rasters.copying = false;
      rasters.copies += 1;
      if (error)
        console.log('Surge Keno: the sprites could not be kept in the browser: ' + error);
    });
  }
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var rasters = Module.surgeKenoRasters;
  FS.mkdir(rasters.folder);
  rasters.mount = FS.mount(IDBFS, {}, rasters.folder).mount;
  addRunDependency('surge-keno-rasters');
  IDBFS.syncfs(rasters.mount, true, function (error) {
    if (error)
      console.log('Surge Keno: no sprites kept from an earlier visit: ' + error);
    removeRunDependency('surge-keno-rasters');
  });
  // Copied every few seconds while the page is shown, and as it is left.
  setInterval(function () {
    if (!document.hidden)
      rasters.store();
  }, 4000);
  window.addEventListener('pagehide', rasters.store);
});
