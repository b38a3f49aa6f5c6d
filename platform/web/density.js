// The canvas's pixels per page pixel: the screen's, but at most two, and at most as many as give
// two pixels to each pixel of the game's table (1024x640, or 640x1280 held upright: the one the
// game shows larger in the page). A phone's third pixel is finer than an
// eye tells apart at arm's length, a big tablet's table is already drawn from rasters twice the
// art's size at 1.5, and the GPU pays for every pixel at each frame.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    var screen = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    var landscape = Math.min(innerWidth / 1024, innerHeight / 640); // page pixels a table pixel
    var upright = Math.min(innerWidth / 640, innerHeight / 1280);
    var table = upright * upright * 640 * 1280 > landscape * landscape * 1024 * 640 ? upright
                                                                                    : landscape;
    return Math.max(1, Math.min(screen, 2, table > 0 ? 2 / table : 2));
  }
});
