// The sprites' rasters kept across visits, in a store of the browser's own (an IndexedDB database
// beside the save folder's): the game keeps them in /surge-keno-rasters, which is filled from
// there before the game starts and copied back while the page is idle. Nothing in it is
// precious: a raster that cannot be read is made again.
//
// A big table's background is some ten megabytes. Copying it in one piece holds the page for a
// tenth of a second on a slow phone, so each file is stored in pieces of at most a quarter of a
// megabyte, one piece a task while the page is idle between two frames, and a file counts as
// kept only once its last piece is in.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.surgeKenoRasters = {
  folder: '/surge-keno-rasters',
  database: 'surge-keno-raster-pieces',
  pieceBytes: 1 << 18,
  db: null,
  kept: {},       // file name -> its stamp ("node:size") as stored
  copying: false, // a copy is under way
  copies: 0,      // copies finished, whatever came of them

  open: function (done) {
    var request = indexedDB.open(Module.surgeKenoRasters.database, 1);
    request.onupgradeneeded = function () {
      request.result.createObjectStore('files');  // name -> { stamp, pieces }
      request.result.createObjectStore('pieces'); // [name, index] -> ArrayBuffer
    };
    request.onsuccess = function () { done(request.result); };
    request.onerror = function () { done(null, request.error); };
  },

  // A raster is written whole under a new name and moved into place, so its node and size tell
  // it apart; its time changes at every read (the cache marks what it used), its bytes do not.
  stampOf: function (node) {
    return node.id + ':' + node.usedBytes;
  },

  // Fills the folder from the store: every file whose pieces are all there.
  load: function (db, done) {
    var rasters = Module.surgeKenoRasters;
    var files = {};
    var pieces = {};
    var read = db.transaction(['files', 'pieces'], 'readonly');
    read.objectStore('files').openCursor().onsuccess = function (event) {
      var cursor = event.target.result;
      if (cursor) {
        files[cursor.key] = cursor.value;
        cursor.continue();
      }
    };
    read.objectStore('pieces').openCursor().onsuccess = function (event) {
      var cursor = event.target.result;
      if (cursor) {
        (pieces[cursor.key[0]] = pieces[cursor.key[0]] || [])[cursor.key[1]] = cursor.value;
        cursor.continue();
      }
    };
    read.oncomplete = function () {
      for (var name in files) {
        var parts = pieces[name] || [];
        var size = 0;
        var whole = parts.length === files[name].pieces;
        for (var i = 0; whole && i < parts.length; ++i) {
          whole = parts[i] !== undefined;
          size += whole ? parts[i].byteLength : 0;
        }
        if (!whole)
          continue;
        var contents = new Uint8Array(size);
        for (var at = 0, j = 0; j < parts.length; at += parts[j].byteLength, ++j)
          contents.set(new Uint8Array(parts[j]), at);
        var path = rasters.folder + '/' + name;
        FS.writeFile(path, contents);
        rasters.kept[name] = rasters.stampOf(FS.lookupPath(path).node);
      }
      done();
    };
    read.onerror = read.onabort = function () { done(read.error); };
  },

  // Runs `steps` one a task, each once the page is idle (within two seconds), then `done`; each
  // step is (next) => void.
  inTurn: function (steps, done) {
    var at = 0;
    var later = typeof requestIdleCallback === 'function'
      ? function (run) { requestIdleCallback(run, { timeout: 2000 }); }
      : function (run) { setTimeout(run, 0); };
    var next = function () {
      if (at === steps.length)
        return done();
      var step = steps[at++];
      later(function () { step(next); });
    };
    next();
  },

  put: function (store, key, value) {
    return function (next) {
      var write = Module.surgeKenoRasters.db.transaction(store, 'readwrite');
      write.objectStore(store).put(value, key);
      write.oncomplete = write.onerror = write.onabort = function () { next(); };
    };
  },

  // Puts `record` as the file's (none: the file goes) and deletes the file's pieces.
  replaceFile: function (name, record) {
    return function (next) {
      var write = Module.surgeKenoRasters.db.transaction(['files', 'pieces'], 'readwrite');
      if (record === undefined)
        write.objectStore('files').delete(name);
      else
        write.objectStore('files').put(record, name);
      write.objectStore('pieces').delete(IDBKeyRange.bound([name, 0], [name, Infinity]));
      write.oncomplete = write.onerror = write.onabort = function () { next(); };
    };
  },

  // Copies what the game added, changed or trimmed since the last copy to the store.
  store: function () {
    var rasters = Module.surgeKenoRasters;
    if (rasters.copying || !rasters.db)
      return;
    var names;
    try {
      names = FS.readdir(rasters.folder).filter(function (name) {
        return name !== '.' && name !== '..' && !/\.tmp$/.test(name); // one being written
      });
    } catch (error) {
      return;
    }
    var steps = [];
    var present = {};
    names.forEach(function (name) {
      var node;
      try {
        node = FS.lookupPath(rasters.folder + '/' + name).node;
      } catch (error) {
        return;
      }
      if (!FS.isFile(node.mode))
        return;
      present[name] = true;
      var stamp = rasters.stampOf(node);
      if (rasters.kept[name] === stamp)
        return;
      var count = Math.max(1, Math.ceil(node.usedBytes / rasters.pieceBytes));
      // The file's record goes first, with the pieces of any earlier copy gone, so a copy cut
      // short leaves a file with pieces missing, which the next visit skips; its pieces follow,
      // each cut from the file as it is then.
      steps.push(rasters.replaceFile(name, { stamp: stamp, pieces: count }));
      for (var i = 0; i < count; ++i)
        steps.push((function (index) {
          return function (next) {
            var now = node.contents ? rasters.stampOf(node) : '';
            if (now !== stamp)
              return next(); // changed meanwhile: the next copy takes it whole
            var from = index * rasters.pieceBytes;
            var to = Math.min(node.usedBytes, from + rasters.pieceBytes);
            var piece = node.contents.slice(from, to).buffer;
            rasters.put('pieces', [name, index], piece)(next);
          };
        })(i));
      steps.push(function (next) {
        if (node.contents && rasters.stampOf(node) === stamp)
          rasters.kept[name] = stamp;
        next();
      });
    });
    Object.keys(rasters.kept).forEach(function (name) {
      if (present[name])
        return;
      delete rasters.kept[name];
      steps.push(rasters.replaceFile(name));
    });
    if (steps.length === 0) {
      rasters.copies += 1;
      return;
    }
    rasters.copying = true;
    rasters.inTurn(steps, function () {
      rasters.copying = false;
      rasters.copies += 1;
    });
  }
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var rasters = Module.surgeKenoRasters;
  FS.mkdir(rasters.folder);
  // Earlier versions kept the rasters whole, in a store named after the folder.
  try {
    indexedDB.deleteDatabase(rasters.folder);
  } catch (error) {
  }
  addRunDependency('surge-keno-rasters');
  var started = function (error) {
    if (error)
      console.log('Surge Keno: no sprites kept from an earlier visit: ' + error);
    removeRunDependency('surge-keno-rasters');
  };
  try {
    rasters.open(function (db, error) {
      rasters.db = db;
      if (!db)
        return started(error);
      rasters.load(db, started);
    });
  } catch (error) {
    started(error);
  }
  // Copied every few seconds while the page is shown, and as it is left.
  setInterval(function () {
    if (!document.hidden)
      rasters.store();
  }, 4000);
  window.addEventListener('pagehide', rasters.store);
});
