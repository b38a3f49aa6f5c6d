# The licences of the code the cross-built libraries carry inside them (FreeType, zlib, libsodium
# and the image and sound decoders bundled in SDL2_image and SDL2_mixer), gathered into the install
# prefix beside the licences the libraries install themselves (<prefix>/share/licenses/<name>/).
# Sourced after scripts/lib/debian-sources.sh has set the source folders.

# keep_text FILE: writes standard input to FILE unless FILE holds it already, so that a second
# run leaves the installed copies up to date.
keep_text() {
    local file=$1 text
    text=$(cat)
    if [ ! -f "$file" ] || [ "$(cat "$file")" != "$text" ]; then
        printf '%s\n' "$text" >"$file"
    fi
}

# licence_of PREFIX NAME FILE...: keeps the licence text of a decoder the libraries carry inside
# them (the opening comment of its header, and the licence section at its end when it has one).
licence_of() {
    local prefix=$1 name=$2
    shift 2
    local folder=$prefix/share/licenses/$name file
    mkdir -p "$folder"
    for file in "$@"; do
        {
            echo "From $(basename "$file"):"
            echo
            awk '{ print } /\*\// { exit }' "$file"
            awk '/available under 2 licenses|This is free and unencumbered software/ { on = 1 }
                 on { print }' "$file"
        } | keep_text "$folder/$(basename "$file").txt"
    done
}

# gather_bundled_licences PREFIX [zlib]: FreeType's two licences, the decoders', libsodium's, and zlib's when
# the build compiled zlib itself.
gather_bundled_licences() {
    local prefix=$1
    mkdir -p "$prefix/share/licenses/FreeType"
    keep_text "$prefix/share/licenses/FreeType/LICENSE.txt" <"$FREETYPE_SRC/LICENSE.TXT"
    keep_text "$prefix/share/licenses/FreeType/FTL.txt" <"$FREETYPE_SRC/docs/FTL.TXT"
    licence_of "$prefix" SDL2_image-decoders \
        "$SDL2_IMAGE_SRC"/{stb_image.h,nanosvg.h,nanosvgrast.h,miniz.h,qoi.h,tiny_jpeg.h}
    licence_of "$prefix" SDL2_mixer-decoders "$SDL2_MIXER_SRC/src/codecs/stb_vorbis/stb_vorbis.h"
    mkdir -p "$prefix/share/licenses/libsodium"
    keep_text "$prefix/share/licenses/libsodium/LICENSE.txt" <"$SODIUM_SRC/LICENSE"
    if [ "${2:-}" = zlib ]; then
        licence_of "$prefix" zlib "$ZLIB_SRC/zlib.h"
    fi
}
