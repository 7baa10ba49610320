#!/usr/bin/env python3
"""Writes the small seed packages of the theme-package fuzzer (run by hand; output committed).

Each seed is a tiny but well-formed package, so the fuzzer starts inside def.ini parsing,
button sections and BMP decoding instead of at the ZIP signature. Three seeds start it in the
archive's end records instead: a ZIP64 end record with its locator, a comment that holds a
second end record, and an end record that points its directory past the file's end. Two more
start it where a package's name is read from its directory alone: an end record repeated in the
comment, and directory entries whose sizes and offsets are in ZIP64 extra fields. One holds a
one-bit mask in a checkerboard, the window shape of most runs for its size."""
import struct
import zipfile
from pathlib import Path


def bmp(width, height, colour):
    row = bytes(colour) * width
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    return header + info + pixels


def checkerboard_bmp(width, height):
    """A one-bit BMP of white and black pixels in turn."""
    stride = (width + 31) // 32 * 4
    pixels = b"".join((b"\x55" if y % 2 else b"\xaa") * stride for y in range(height))
    offset = 14 + 40 + 8
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(pixels), 0, 0, 2, 0)
    return header + info + b"\xff\xff\xff\x00\x00\x00\x00\x00" + pixels


DEF_INI = b"""[about]
name=Seed
info=A tiny theme
[grid]
cell_width=$2
cell_height=0x2
left=1
top=1
pen_color=255
[words]
order=1
[sysButtons]
btnNew=1
btnExit=1
[opt_btnNew]
x1=0
y1=0
x2=1
y2=1
"""


def write(path, members, comment=b""):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in members:
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 12, 0, 0))
            archive.writestr(info, data, zipfile.ZIP_DEFLATED)
        archive.comment = comment


END = struct.Struct("<4sHHHHIIH")


def with_zip64_end(path):
    """Replaces the end record of a package without comment by a ZIP64 record, its locator and
    an end record whose fields all defer to it."""
    data = path.read_bytes()
    end = len(data) - END.size
    _, _, _, _, count, size, offset, _ = END.unpack_from(data, end)
    record = struct.pack("<4sQHHIIQQQQ", b"PK\x06\x06", 44, 45, 45, 0, 0, count, count, size,
                         offset)
    locator = struct.pack("<4sIQI", b"PK\x06\x07", 0, end, 1)
    escaped = END.pack(b"PK\x05\x06", 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
    path.write_bytes(data[:end] + record + locator + escaped)


def with_directory_past_end(path):
    data = bytearray(path.read_bytes())
    struct.pack_into("<I", data, len(data) - 6, len(data) + 100)
    path.write_bytes(bytes(data))


def with_end_repeated_in_comment(path):
    data = path.read_bytes()
    end = data[-END.size:]
    path.write_bytes(data[:-2] + struct.pack("<H", END.size) + end)


ENTRY = struct.Struct("<4sHHHHHHIIIHHHHHII")


def with_zip64_fields(path):
    """Moves each directory entry's sizes and local header offset to a ZIP64 extra field."""
    data = path.read_bytes()
    end = len(data) - END.size
    fields = list(END.unpack_from(data, end))
    count, size, offset = fields[4], fields[5], fields[6]
    directory = b""
    at = offset
    for _ in range(count):
        entry = list(ENTRY.unpack_from(data, at))
        name_size, extra_size, comment_size = entry[10], entry[11], entry[12]
        tail = data[at + ENTRY.size:at + ENTRY.size + name_size + extra_size + comment_size]
        extra = struct.pack("<HHQQQ", 1, 24, entry[9], entry[8], entry[16])
        entry[8] = entry[9] = entry[16] = 0xFFFFFFFF
        entry[11] = extra_size + len(extra)
        name, rest = tail[:name_size + extra_size], tail[name_size + extra_size:]
        directory += ENTRY.pack(*entry) + name + extra + rest
        at += ENTRY.size + len(tail)
    fields[5] = len(directory)
    path.write_bytes(data[:offset] + directory + END.pack(*fields))


here = Path(__file__).resolve().parent / "fuzz_theme_package"
write(here / "minimal.tvt", [("def.ini", DEF_INI), ("normal.bmp", bmp(4, 4, (10, 20, 30))),
                             ("MASK.BMP", bmp(4, 4, (255, 255, 255)))])
write(here / "pictures.tvt", [("Def.ini", DEF_INI), ("font.bmp", bmp(8, 26, (1, 2, 3))),
                              ("exp.bmp", bmp(15, 1, (9, 9, 9))), ("sub/def.ini", b"[x]")])
write(here / "zip64.tvt", [("def.ini", DEF_INI)])
with_zip64_end(here / "zip64.tvt")
write(here / "comment.tvt", [("def.ini", DEF_INI)],
      comment=END.pack(b"PK\x05\x06", 0, 0, 9, 9, 414, 0, 0))
write(here / "past_end.tvt", [("def.ini", DEF_INI), ("pick.wav", b"RIFF")])
with_directory_past_end(here / "past_end.tvt")
write(here / "end_records.tvt", [("def.ini", DEF_INI)])
with_end_repeated_in_comment(here / "end_records.tvt")
write(here / "zip64_fields.tvt", [("normal.bmp", bmp(2, 2, (1, 1, 1))), ("def.ini", DEF_INI)])
with_zip64_fields(here / "zip64_fields.tvt")
write(here / "mono_mask.tvt", [("def.ini", DEF_INI), ("mask.bmp", checkerboard_bmp(64, 16))])
