// The lines system libraries print while SDL looks for a sound device or a display that is not
// there, kept in SDL's log instead of on stderr.
#pragma once

#include <cstdarg>

namespace platform::sdl {

// While one lives, what alsa-lib reports through its error handler (by default "ALSA lib ..."
// lines on stderr, a dozen of them when SDL opens the default device of a machine without a sound
// card) goes to SDL's log: the audio category at debug priority. Afterwards alsa-lib's own
// handler reports again. Does nothing where SDL has no ALSA driver. Make one around opening a
// device.
class AlsaProbeLog {
public:
    AlsaProbeLog();
    ~AlsaProbeLog();

    AlsaProbeLog(const AlsaProbeLog&) = delete;
    AlsaProbeLog& operator=(const AlsaProbeLog&) = delete;

private:
    // alsa-lib's snd_lib_error_handler_t and snd_lib_error_set_handler (alsa/error.h).
    using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
    using SetErrorHandler = int (*)(ErrorHandler handler);

    void* library_ = nullptr; // alsa-lib, held while its handler points here
    SetErrorHandler setHandler_ = nullptr;
};

// While one lives, what libwayland-client logs (by default on stderr, such as the line saying
// XDG_RUNTIME_DIR is not set when SDL tries for a Wayland display on a machine without one) goes
// to SDL's log: the video category at debug priority. Afterwards it is printed on stderr, as
// libwayland-client's own handler does. Does nothing where SDL has no Wayland driver. Make one
// around starting SDL's video.
class WaylandProbeLog {
public:
    WaylandProbeLog();
    ~WaylandProbeLog();

    WaylandProbeLog(const WaylandProbeLog&) = delete;
    WaylandProbeLog& operator=(const WaylandProbeLog&) = delete;

private:
    // libwayland-client's wl_log_func_t and wl_log_set_handler_client (wayland-client-core.h).
    using LogHandler = void (*)(const char* format, va_list arguments);
    using SetLogHandler = void (*)(LogHandler handler);

    void* library_ = nullptr; // libwayland-client, held while its handler points here
    SetLogHandler setHandler_ = nullptr;
};

} // namespace platform::sdl
