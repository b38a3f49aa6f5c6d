# The programs a cross build of the game runs while it builds (the sound synthesizer and the icon
# renderer), built for this machine once and shared by scripts/build-web and
# scripts/build-windows.

# build_host_tools ROOT: builds them in ROOT/build/platforms/host and sets HOST_SYNTH and
# HOST_ICON_TOOL to their paths.
build_host_tools() {
    local root=$1
    local host=$root/build/platforms/host
    if [ ! -f "$host/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=Release -DSURGE_KENO_TESTS=OFF >/dev/null
    fi
    cmake --build "$host" -j "$(nproc)" --target surge-keno-synth surge-keno-icon \
        >"$host/tools.log" || {
        echo "the build-time tools failed to build; see $host/tools.log" >&2
        return 1
    }
    HOST_SYNTH=$host/tools/synth/surge-keno-synth
    HOST_ICON_TOOL=$host/tools/icon/surge-keno-icon
}
