# Fetches and unpacks the upstream sources of SDL2, its satellites, FreeType and libsodium from Debian's own
# source packages, for the builds that cannot use Debian's binary packages (the browser and
# Windows). Sourced by scripts/build-web and scripts/build-windows.
#
# apt runs with a private configuration under the cache folder: the system's sources, lists and
# caches are only read, never changed. apt checks every file against the signed archive index
# before it keeps it.

# The source packages (zlib only for the browser: Windows has Debian's mingw-w64 build of it).
debian_source_packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype zlib libsodium)

# fetch_debian_sources CACHE: downloads (once) into CACHE/downloads, unpacks (once) into
# CACHE/src, and sets SDL2_SRC, SDL2_IMAGE_SRC, SDL2_TTF_SRC, SDL2_MIXER_SRC, FREETYPE_SRC,
# ZLIB_SRC and SODIUM_SRC.
fetch_debian_sources() {
    local cache
    cache=$(realpath -m "$1")
    local apt_dir=$cache/apt downloads=$cache/downloads src=$cache/src
    mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
        "$downloads" "$src"

    local package missing=0
    for package in "${debian_source_packages[@]}"; do
        ls "$downloads/${package}_"*.orig.tar.* >/dev/null 2>&1 || missing=1
    done
    if [ $missing -eq 1 ]; then
        write_source_list "$apt_dir/parts"
        local apt_options=(
            -o "Dir::Etc::SourceList=/dev/null"
            -o "Dir::Etc::SourceParts=$apt_dir/parts"
            -o "Dir::State::Lists=$apt_dir/lists"
            -o "Dir::Cache=$apt_dir/cache"
            -o "Debug::NoLocking=1"
            -o "APT::Sandbox::User=$(id -un)"
        )
        echo "Fetching Debian's sources of ${debian_source_packages[*]}"
        apt-get "${apt_options[@]}" -qq update
        # The newest version first; when a mirror lacks it (a security update's sources), the
        # release's own version.
        local codename
        codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
        for package in "${debian_source_packages[@]}"; do
            ls "$downloads/${package}_"*.orig.tar.* >/dev/null 2>&1 && continue
            (cd "$downloads" && apt-get "${apt_options[@]}" -qq source --download-only \
                "$package" 2>/dev/null) ||
                (cd "$downloads" && apt-get "${apt_options[@]}" -qq source --download-only \
                    "$package/$codename")
        done
    fi

    SDL2_SRC=$(unpack_upstream "$downloads" "$src" libsdl2)
    SDL2_IMAGE_SRC=$(unpack_upstream "$downloads" "$src" libsdl2-image)
    SDL2_TTF_SRC=$(unpack_upstream "$downloads" "$src" libsdl2-ttf)
    SDL2_MIXER_SRC=$(unpack_upstream "$downloads" "$src" libsdl2-mixer)
    FREETYPE_SRC=$(unpack_upstream "$downloads" "$src" freetype)
    ZLIB_SRC=$(unpack_upstream "$downloads" "$src" zlib)
    SODIUM_SRC=$(unpack_upstream "$downloads" "$src" libsodium)
}

# The system's binary sources turned into source-package sources, in the deb822 or the
# one-line format, whichever the machine uses.
write_source_list() {
    local parts=$1
    rm -f "$parts"/*
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:.*$/Types: deb-src/' "$file" >"$parts/$(basename "$file")"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >"$parts/$(basename "$file")"
    done
}

# unpack_upstream DOWNLOADS SRC PACKAGE: unpacks PACKAGE's upstream tarball into SRC (unless it
# is there already) and prints the folder it made.
unpack_upstream() {
    local downloads=$1 src=$2 package=$3
    local tarball
    tarball=$(ls "$downloads/${package}_"*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -n 1 || true)
    if [ -z "$tarball" ]; then
        echo "no source of $package in $downloads" >&2
        return 1
    fi
    # head stops reading early; tar's broken pipe then is no failure.
    local top
    top=$({ tar -tf "$tarball" || true; } | head -n 1 | cut -d/ -f1)
    if [ -z "$top" ] || [ "$top" = . ]; then
        echo "$tarball does not unpack into a folder of its own" >&2
        return 1
    fi
    if [ ! -e "$src/$top/.unpacked" ]; then
        rm -rf "${src:?}/${top:?}"
        tar -xf "$tarball" -C "$src"
        touch "$src/$top/.unpacked"
    fi
    echo "$src/$top"
}
