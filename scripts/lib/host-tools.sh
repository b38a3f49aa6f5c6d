# The programs a cross build of the game runs while it builds (the sound synthesizer, the icon
# renderer and the writer of the game's page), built for this machine once and shared by
# scripts/build-web and scripts/build-windows.

# build_host_tools ROOT: builds them in ROOT/build/platforms/host and sets HOST_SYNTH,
# HOST_ICON_TOOL and HOST_PAGE_TOOL to their paths.
build_host_tools() {
    local root=$1
    local host=$root/build/platforms/host
    # Configured every time, so that a tool added to the project since the last run is known.
    cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=Release -DSURGE_KENO_TESTS=OFF >/dev/null
    cmake --build "$host" -j "$(nproc)" --target surge-keno-synth surge-keno-icon surge-keno-page \
        >"$host/tools.log" || {
        echo "the build-time tools failed to build; see $host/tools.log" >&2
        return 1
    }
    HOST_SYNTH=$host/tools/synth/surge-keno-synth
    HOST_ICON_TOOL=$host/tools/icon/surge-keno-icon
    HOST_PAGE_TOOL=$host/tools/page/surge-keno-page
}
