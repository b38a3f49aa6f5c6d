// The page's manners around the game: a page in the background, or a phone's browser sent
// behind another app, goes quiet until it is shown again, as a game app would; sound starts at
// the first touch, click or key (iPhones let it start only on a touch's end or a click); and a
// phone's browser gives the whole screen to the table at the first tap.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  var audio = function () { return Module.SDL2 && Module.SDL2.audioContext; };

  document.addEventListener('visibilitychange', function () {
    var context = audio();
    if (!context)
      return;
    if (document.hidden && context.state === 'running')
      context.suspend();
    else if (!document.hidden && context.state !== 'running' && context.state !== 'closed')
      context.resume();
  });

  // Every one of these, not only the first: a phone also stops the sound for a call or an alarm.
  ['touchstart', 'touchend', 'mousedown', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, function () {
      var context = audio();
      if (context && !document.hidden && context.state !== 'running' && context.state !== 'closed')
        context.resume();
    }, true);
  });

  // An installed app already has the whole screen; a page in a phone's browser asks once, at
  // the first tap's end (a touch's start may not ask). Tablets and desktops keep their window.
  var askedForFullScreen = false;
  var onPhone = function () {
    return matchMedia('(pointer: coarse)').matches &&
           Math.min(screen.width, screen.height) < 600;
  };
  document.addEventListener('touchend', function () {
    if (askedForFullScreen)
      return;
    askedForFullScreen = true;
    var root = document.documentElement;
    if (!onPhone() || matchMedia('(display-mode: fullscreen)').matches ||
        document.fullscreenElement || !document.fullscreenEnabled || !root.requestFullscreen)
      return;
    root.requestFullscreen({ navigationUI: 'hide' }).catch(function () {});
  }, true);
})();
