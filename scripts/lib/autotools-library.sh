# Builds one library from its source folder with its own configure script and installs it into a
# prefix, for the cross builds (scripts/build-web, scripts/build-windows). It reads the same
# settings as scripts/lib/cmake-library.sh (library_prefix, library_work, library_target,
# library_make, library_key), and:
#   library_autotools   the command put before the configure script (an array; empty for none)
#   library_host        the --host triple, empty for none

# build_autotools_library NAME SOURCE FLAGS...: configures (out of the source folder), builds and
# installs NAME as a static library, unless the same source was already installed with the same
# flags and key.
build_autotools_library() {
    local name=$1 source=$2
    shift 2
    local stamp=$library_prefix/stamps/$name
    local key
    key="$(basename "$source")${library_key:+ $library_key}${library_host:+ $library_host} $*"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
        return
    fi
    echo "Building $name for $library_target"
    local folder=$library_work/$name
    rm -rf "$folder"
    mkdir -p "$folder" "$library_prefix/stamps"
    # Debian's source of some libraries is the project's repository, without the generated
    # configure script: it is made once from configure.ac with the system's autotools.
    if [ ! -x "$source/configure" ]; then
        (cd "$source" && autoreconf -fi) >"$folder/autoreconf.log" 2>&1 || {
            echo "$name: autoreconf failed; see $folder/autoreconf.log" >&2
            return 1
        }
    fi
    (cd "$folder" &&
        "${library_autotools[@]}" "$source/configure" ${library_host:+--host="$library_host"} \
            --prefix="$library_prefix" --disable-shared --enable-static "$@" >configure.log 2>&1 &&
        "${library_make[@]}" -j "$(nproc)" install >build.log 2>&1) || {
        echo "$name failed to build for $library_target; see $folder/*.log" >&2
        return 1
    }
    echo "$key" >"$stamp"
}
