// Put in the page before it loads: counts what reaches the screen, for the checks to read as
// window.surgeKenoProbe. `draws` counts WebGL calls that draw into a frame (a frame with none is
// presented as it was); `stamps` holds the times of the last animation frames, whose gaps are
// how long the page froze.
(() => {
  const probe = { draws: 0, stamps: [] };
  window.surgeKenoProbe = probe;
  const counted = (proto) => {
    for (const name of ['drawArrays', 'drawElements', 'clear']) {
      const real = proto[name];
      proto[name] = function (...args) {
        probe.draws += 1;
        return real.apply(this, args);
      };
    }
  };
  counted(WebGLRenderingContext.prototype);
  if (window.WebGL2RenderingContext)
    counted(WebGL2RenderingContext.prototype);
  const tick = (time) => {
    probe.stamps.push(time);
    if (probe.stamps.length > 4000)
      probe.stamps.splice(0, 2000);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
})();
