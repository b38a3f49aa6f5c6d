#!/bin/sh
# Packs square PNG pictures, as they are, into one Windows icon file (.ico), as Windows Vista
# and later read it.
#
#   pack-ico.sh OUT.ico PICTURE.png...      each picture 1 to 256 pixels wide
set -eu

if [ $# -lt 2 ]; then
    echo "usage: pack-ico.sh OUT.ico PICTURE.png..." >&2
    exit 2
fi
out=$1
shift

# Little-endian 16- and 32-bit numbers, written as bytes through printf's octal escapes.
le16() { printf "$(printf '\\%03o\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)))"; }
le32() {
    printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)) \
        $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"
}
byte() { printf "$(printf '\\%03o' "$1")"; }

# png_width FILE: the width in the PNG's header, after checking the file is a PNG.
png_width() {
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    if [ "$signature" != 89504e470d0a1a0a ]; then
        echo "pack-ico.sh: $1 is not a PNG picture" >&2
        exit 1
    fi
    set -- $(od -An -tu1 -j16 -N4 "$1")
    echo $(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4))
}

tmp=$out.tmp
{
    le16 0 # reserved
    le16 1 # an icon, not a cursor
    le16 $#
    offset=$((6 + 16 * $#))
    for picture in "$@"; do
        width=$(png_width "$picture")
        if [ "$width" -lt 1 ] || [ "$width" -gt 256 ]; then
            echo "pack-ico.sh: $picture is $width pixels wide; an icon holds 1 to 256" >&2
            exit 1
        fi
        size=$(wc -c <"$picture")
        byte $((width & 255)) # 256 is written as 0
        byte $((width & 255))
        byte 0 # no palette
        byte 0
        le16 1  # colour planes
        le16 32 # bits per pixel
        le32 "$size"
        le32 "$offset"
        offset=$((offset + size))
    done
    cat "$@"
} >"$tmp"
mv "$tmp" "$out"
