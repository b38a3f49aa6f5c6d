// The canvas's pixels per page pixel: the screen's, but at most two, and at most as many as give
// two pixels to each pixel of the game's 1024x640 table. A phone's third pixel is finer than an
// eye tells apart at arm's length, a big tablet's table is already drawn from rasters twice the
// art's size at 1.5, and the GPU pays for every pixel at each frame.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    var screen = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    var table = Math.min(innerWidth / 1024, innerHeight / 640); // page pixels a table pixel
    return Math.max(1, Math.min(screen, 2, table > 0 ? 2 / table : 2));
  }
});
