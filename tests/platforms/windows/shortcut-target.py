#!/usr/bin/python3
"""Prints the target of a Windows shortcut (.lnk): its program's Windows path on the first line
and the folder it starts in on the second (empty when the shortcut names none). Reads the
format's link-info block and string data (MS-SHLLINK).

    shortcut-target.py FILE.lnk
"""

import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 1, 2, 4, 8, 16
IS_UNICODE = 0x80


def c_string(data, at, wide):
    if wide:
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[at:end].decode("utf-16-le")
    return data[at:data.index(b"\0", at)].decode("mbcs" if sys.platform == "win32" else "latin-1")


def main():
    data = open(sys.argv[1], "rb").read()
    if len(data) < 0x4C or struct.unpack_from("<I", data, 0)[0] != 0x4C:
        sys.exit(f"{sys.argv[1]}: not a shortcut")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, header = struct.unpack_from("<II", data, at)
        local_base, = struct.unpack_from("<I", data, at + 16)
        suffix, = struct.unpack_from("<I", data, at + 24)
        if header >= 0x24:
            local_wide, = struct.unpack_from("<I", data, at + 28)
            target = c_string(data, at + local_wide, True)
        elif local_base:
            target = c_string(data, at + local_base, False) + c_string(data, at + suffix, False)
        at += size
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at + 2:at + 2 + count * width]
            strings[flag] = raw.decode("utf-16-le" if width == 2 else "latin-1")
            at += 2 + count * width
    if not target:
        sys.exit(f"{sys.argv[1]}: the shortcut names no local program")
    print(target)
    print(strings.get(HAS_WORKING_DIR, "").rstrip("\0 "))


if __name__ == "__main__":
    main()
