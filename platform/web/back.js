// The browser's back as the game's back key. Once the player has touched the page, it keeps one
// history entry of its own above the one it was opened on: a back gesture takes that entry off
// and hands the game its back key (the game screen, the statistics and help go to the title),
// and the entry is put back for the next one. On the title the back key ends the game: the entry
// stays off, and the next back leaves the page as it would any other.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.surgeKenoBack = (function () {
  var kEntry = { surgeKeno: 'playing' };
  var ended = false;
  var ours = function (state) { return !!state && state.surgeKeno === kEntry.surgeKeno; };
  var addEntry = function () {
    if (!ended && !ours(history.state))
      history.pushState(kEntry, '');
  };
  // Browsers skip over entries a page adds without being touched: it is added at a touch.
  ['pointerdown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function () {
      if (Module.calledRun)
        addEntry();
    }, true);
  });
  window.addEventListener('popstate', function (event) {
    if (ended || ours(event.state) || !Module.calledRun)
      return;
    Module._surgeKenoPressBack();
    // The game takes the key within its next frames; unless it ended, the entry goes back.
    var frames = 3;
    var later = function () {
      if (--frames > 0)
        requestAnimationFrame(later);
      else
        addEntry();
    };
    requestAnimationFrame(later);
  });
  return {
    // The game is over: its entry goes, so the next back leaves the page.
    ended: function () {
      ended = true;
      if (ours(history.state))
        history.back();
    }
  };
})();

// A page brought back from the browser's back-forward cache after the game ended there would be
// a dead one: it starts afresh instead. A live one plays on where it was left.
window.addEventListener('pageshow', function (event) {
  if (event.persisted && !document.getElementById('ended').hidden)
    location.reload();
});
