# Builds one library from its source folder with CMake and installs it into a prefix, for the
# cross builds (scripts/build-web, scripts/build-windows). The caller sets:
#   library_prefix      where the libraries are installed; stamps/<name> records each install
#   library_work        where each library is built, in a folder of its own
#   library_target      what they are built for, in words ("the browser", "Windows")
#   library_configure   the configure command before the source folder (an array)
#   library_make        the build command (an array); library_install: its install target
#   library_key         what else a rebuild depends on (the toolchain, say), as text

# build_cmake_library NAME SOURCE FLAGS...: configures, builds and installs NAME, unless the same
# source was already installed with the same flags and key.
build_cmake_library() {
    local name=$1 source=$2
    shift 2
    local stamp=$library_prefix/stamps/$name
    local key
    key="$(basename "$source")${library_key:+ $library_key} $*"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
        return
    fi
    echo "Building $name for $library_target"
    local folder=$library_work/$name
    rm -rf "$folder"
    mkdir -p "$folder" "$library_prefix/stamps"
    (cd "$folder" &&
        "${library_configure[@]}" "$source" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$library_prefix" "$@" >configure.log 2>&1 &&
        "${library_make[@]}" -j "$(nproc)" "$library_install" >build.log 2>&1) || {
        echo "$name failed to build for $library_target; see $folder/*.log" >&2
        return 1
    }
    echo "$key" >"$stamp"
}
