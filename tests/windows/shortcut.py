#!/usr/bin/python3
"""Prints what a Windows shortcut (.lnk) starts and in which folder: its
target's path on the first line, its working folder on the second (empty when
it names none). Reads the file format of [MS-SHLLINK].

usage: shortcut.py FILE.lnk
"""
import struct
import sys

HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
HAS_NAME = 0x04
HAS_RELATIVE_PATH = 0x08
HAS_WORKING_DIR = 0x10
IS_UNICODE = 0x80


def read_shortcut(data):
    header_size, = struct.unpack_from("<I", data, 0)
    flags, = struct.unpack_from("<I", data, 20)
    at = header_size
    if flags & HAS_TARGET_ID_LIST:
        id_list_size, = struct.unpack_from("<H", data, at)
        at += 2 + id_list_size
    target = ""
    if flags & HAS_LINK_INFO:
        info_size, = struct.unpack_from("<I", data, at)
        base_path_offset, = struct.unpack_from("<I", data, at + 16)
        if base_path_offset:
            start = at + base_path_offset
            target = data[start:data.index(b"\0", start)].decode("cp1252")
        at += info_size
    # The strings that follow, in this order, each there when its flag is set.
    unicode = bool(flags & IS_UNICODE)
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            at += 2
            size = count * 2 if unicode else count
            raw = data[at:at + size]
            # Some writers count the string's terminating NUL.
            strings[flag] = raw.decode("utf-16-le" if unicode else "cp1252").rstrip("\0")
            at += size
    return target, strings.get(HAS_WORKING_DIR, "")


def main():
    with open(sys.argv[1], "rb") as f:
        target, working_folder = read_shortcut(f.read())
    print(target)
    print(working_folder)


if __name__ == "__main__":
    main()
