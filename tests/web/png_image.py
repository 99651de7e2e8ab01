"""Reads 8-bit RGB and RGBA PNG files (what Chromium's screenshots are) with the standard library,
enough to judge a screenshot: its size and how varied its pixels are."""

import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


class PngImage:
    def __init__(self, data):
        if not data.startswith(_SIGNATURE):
            raise ValueError("not a PNG file")
        pos, idat, header = len(_SIGNATURE), [], None
        while pos + 8 <= len(data):
            length, kind = struct.unpack(">I4s", data[pos : pos + 8])
            body = data[pos + 8 : pos + 8 + length]
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"IDAT":
                idat.append(body)
            elif kind == b"IEND":
                break
            pos += 12 + length
        if header is None:
            raise ValueError("PNG without a header")
        self.width, self.height, depth, colour, _, _, interlace = header
        if depth != 8 or colour not in (2, 6) or interlace != 0:
            raise ValueError("only 8-bit RGB/RGBA PNG without interlace is read")
        self.channels = 3 if colour == 2 else 4
        self._rows = self._unfilter(zlib.decompress(b"".join(idat)))

    def _unfilter(self, raw):
        stride, bpp = self.width * self.channels, self.channels
        rows, previous, pos = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, line = raw[pos], bytearray(raw[pos + 1 : pos + 1 + stride])
            pos += 1 + stride
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                up = previous[i]
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + up) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
                elif kind == 4:
                    upleft = previous[i - bpp] if i >= bpp else 0
                    line[i] = (line[i] + _paeth(left, up, upleft)) & 0xFF
                elif kind != 0:
                    raise ValueError("unknown PNG row filter %d" % kind)
            rows.append(line)
            previous = line
        return rows

    def pixel(self, x, y):
        at = x * self.channels
        return tuple(self._rows[y][at : at + 3])

    def colours(self, step=8, rect=None):
        """The distinct RGB colours on a grid of every `step`-th pixel, inside rect (x, y, w, h)."""
        x0, y0, w, h = rect or (0, 0, self.width, self.height)
        x1, y1 = min(self.width, x0 + w), min(self.height, y0 + h)
        return {self.pixel(x, y) for y in range(max(0, y0), y1, step) for x in range(max(0, x0), x1, step)}


def read_png(path):
    with open(path, "rb") as f:
        return PngImage(f.read())
