// The canvas's pixels per page pixel: the screen's, but at most two. A phone's third pixel is
// finer than an eye tells apart at arm's length, and the GPU pays for every one of them at each
// frame (2.25 times the pixels of two).
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    return Math.min((typeof devicePixelRatio == 'number' && devicePixelRatio) || 1, 2);
  }
});
