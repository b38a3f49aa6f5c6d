// The page's manners around the game: a page in the background, or a phone's browser sent
// behind another app, goes quiet until it is shown again, as a game app would.
var Module = typeof Module !== 'undefined' ? Module : {};

document.addEventListener('visibilitychange', function () {
  var audio = Module.SDL2 && Module.SDL2.audioContext;
  if (!audio)
    return;
  if (document.hidden && audio.state === 'running')
    audio.suspend();
  else if (!document.hidden && audio.state === 'suspended')
    audio.resume();
});
