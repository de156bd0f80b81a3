#!/usr/bin/env python3
"""Draws the bundled scene pictures of the briefing preview.

Writes, under data/Images/Sl1 and data/Images/Sl2 (or under the directory given
as the first argument), every picture the preview can ask for:
  talking/<N>.png                    faces (20..32) and animations (0..19), 320x129, transparent
  talking/TALKING.VGA-Block011-Image00<n>.png  ceremony overlays
  bar/<N>.png                        bar rooms 2..4, 320x129
  briefing/BRIEFING.VGA-BlockNNN-ImageNNN.png  rooms, desks, seats and screens
  COCKPIT/COCKPIT.VGA-Block002NavigationBackground-Image000.png  the navigation map

Invented shapes only. Standard library only: RGBA PNG files drawn with simple
filled rectangles, ellipses and polygons.
"""

import math
import os
import struct
import sys
import zlib


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(fill) * (w * h))

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            a = c[3] / 255.0 if len(c) > 3 else 1.0
            if a >= 1.0:
                self.px[i:i + 4] = bytes((c[0], c[1], c[2], 255))
            else:
                for k in range(3):
                    self.px[i + k] = int(self.px[i + k] * (1 - a) + c[k] * a)
                self.px[i + 3] = max(self.px[i + 3], int(255 * a))

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def gradient(self, top, bottom, y0=0, y1=None):
        y1 = self.h if y1 is None else y1
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            c = tuple(int(top[k] * (1 - t) + bottom[k] * t) for k in range(3)) + (255,)
            for x in range(self.w):
                self.put(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, c)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(a), int(b) + 1):
                    self.put(x, y, c)

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            raw += self.px[y * self.w * 4:(y + 1) * self.w * 4]

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
            f.write(chunk(b"IEND", b""))


W, H = 320, 129
SKIN = [(236, 200, 170), (205, 160, 120), (150, 105, 75), (240, 210, 190)]
HAIR = [(40, 30, 20), (120, 80, 40), (200, 170, 90), (90, 90, 95), (20, 20, 25)]
UNIFORM = [(40, 70, 120), (70, 90, 60), (110, 40, 40), (60, 60, 80), (150, 120, 60)]


def room(top, bottom, floor, accent, seed):
    c = Canvas(W, H)
    c.gradient(top, bottom, 0, 92)
    c.gradient(floor, tuple(max(0, v - 40) for v in floor), 92, H)
    for i in range(4):  # wall panels
        x = 20 + i * 80 + seed % 7
        c.rect(x, 14, x + 50, 70, accent + (90,))
    c.rect(0, 90, W, 93, (30, 30, 35, 255))
    return c


def face(id_):
    """A talking character: head and shoulders, transparent around."""
    c = Canvas(W, H)
    skin = SKIN[id_ % len(SKIN)]
    hair = HAIR[(id_ * 3) % len(HAIR)]
    cloth = UNIFORM[id_ % len(UNIFORM)]
    cx = 160
    c.polygon([(cx - 70, H), (cx - 55, 98), (cx - 20, 88), (cx + 20, 88), (cx + 55, 98), (cx + 70, H)], cloth + (255,))
    c.rect(cx - 10, 78, cx + 10, 92, skin + (255,))
    c.ellipse(cx, 52, 27, 33, skin + (255,))
    c.ellipse(cx, 30, 29, 16, hair + (255,))
    c.ellipse(cx - 10, 52, 4, 3, (30, 30, 40, 255))
    c.ellipse(cx + 10, 52, 4, 3, (30, 30, 40, 255))
    c.rect(cx - 9, 70, cx + 9, 73, (150, 60, 60, 255))
    c.rect(cx - 40, 106, cx - 26, 112, (220, 200, 80, 255))  # rank badge
    return c


def animation(n):
    """A briefing animation: a screen with a moving shape."""
    c = Canvas(W, H)
    c.rect(100, 20, 220, 100, (20, 40, 30, 230))
    c.rect(104, 24, 216, 96, (40, 120, 80, 255))
    a = n * 0.7
    c.ellipse(160 + 30 * math.cos(a), 60 + 20 * math.sin(a), 10, 10, (230, 240, 120, 255))
    c.polygon([(120, 90), (160, 40 + (n % 4) * 8), (200, 90)], (20, 80, 50, 200))
    return c


def piece(w, h, colour, kind):
    c = Canvas(w, h)
    if kind == "desk":
        c.rect(0, h // 3, w, h // 3 + 8, colour + (255,))
        c.rect(6, h // 3 + 8, 14, h, tuple(v // 2 for v in colour) + (255,))
        c.rect(w - 14, h // 3 + 8, w - 6, h, tuple(v // 2 for v in colour) + (255,))
    elif kind == "seat":
        c.ellipse(w / 2, h * 0.35, w * 0.4, h * 0.33, colour + (255,))
        c.rect(int(w * 0.2), int(h * 0.55), int(w * 0.8), h, tuple(v // 2 for v in colour) + (255,))
    elif kind == "screen":
        c.rect(0, 0, w, h, (20, 20, 25, 255))
        c.rect(3, 3, w - 3, h - 3, colour + (255,))
    elif kind == "person":
        c.ellipse(w / 2, h * 0.3, w * 0.22, h * 0.25, (60, 50, 40, 255))
        c.polygon([(0, h), (w * 0.2, h * 0.5), (w * 0.8, h * 0.5), (w, h)], colour + (255,))
    elif kind == "wall":
        c.gradient(colour, tuple(max(0, v - 60) for v in colour))
        for x in range(10, w, 40):
            c.rect(x, 10, x + 4, h - 10, (255, 255, 255, 40))
    elif kind == "lamp":
        c.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, colour + (200,))
    return c


def navigation():
    c = Canvas(W, H, (5, 10, 25, 255))
    for x in range(0, W, 32):
        c.rect(x, 0, x + 1, H, (30, 70, 110, 255))
    for y in range(0, H, 32):
        c.rect(0, y, W, y + 1, (30, 70, 110, 255))
    for i, (x, y) in enumerate([(60, 40), (150, 90), (230, 30), (280, 100)]):
        c.ellipse(x, y, 6, 6, (120, 220, 255, 255))
    return c


def briefing_pictures():
    """(block, image) -> canvas, sized as where the preview places them."""
    p = {}
    for i, (top, bottom) in enumerate([((30, 40, 70), (10, 15, 30)), ((60, 40, 30), (20, 15, 10)),
                                       ((40, 60, 60), (15, 25, 25)), ((50, 50, 70), (20, 20, 30)),
                                       ((25, 35, 60), (5, 10, 20)), ((55, 45, 35), (15, 10, 5))]):
        if i in (0, 4, 5):
            p[(0, i)] = room(top, bottom, (70, 70, 80), (120, 160, 220), i)
    p[(0, 1)] = piece(160, H, (70, 90, 130), "wall")
    p[(0, 2)] = piece(120, H, (70, 90, 130), "wall")
    p[(0, 3)] = piece(110, 24, (110, 80, 50), "desk")
    p[(1, 0)] = piece(70, 60, (60, 120, 200), "screen")
    p[(1, 10)] = piece(80, 60, (60, 200, 120), "screen")
    p[(2, 0)] = piece(110, 90, (90, 90, 100), "person")
    p[(2, 15)] = piece(100, 90, (100, 70, 70), "person")
    p[(4, 0)] = piece(90, 34, (80, 60, 50), "seat")
    p[(4, 11)] = piece(90, 34, (60, 60, 80), "seat")
    p[(5, 0)] = piece(60, 44, (50, 70, 110), "person")
    p[(5, 2)] = piece(60, 44, (110, 70, 50), "person")
    p[(5, 4)] = piece(60, 44, (70, 110, 70), "person")
    p[(6, 0)] = room((40, 45, 55), (15, 15, 20), (60, 60, 60), (200, 140, 80), 1)
    p[(6, 1)] = room((45, 40, 35), (15, 12, 10), (70, 60, 50), (200, 200, 120), 3)
    p[(6, 2)] = room((35, 35, 45), (10, 10, 15), (50, 50, 55), (140, 140, 200), 5)
    p[(6, 5)] = piece(W, 54, (80, 60, 45), "desk")
    p[(6, 6)] = piece(40, 50, (200, 190, 120), "lamp")
    p[(6, 7)] = piece(60, 40, (60, 160, 200), "screen")
    p[(6, 8)] = piece(100, 60, (90, 70, 60), "seat")
    for i, col in zip(range(9, 17), [(60, 80, 140), (140, 60, 60), (60, 140, 80), (140, 120, 60), (100, 60, 140),
                                     (60, 130, 140), (140, 90, 50), (90, 90, 90)]):
        p[(6, i)] = piece(70, 100, col, "person")
    p[(7, 0)] = piece(W, H, (70, 60, 90), "person")
    p[(7, 1)] = room((60, 50, 40), (25, 20, 15), (90, 70, 50), (200, 180, 120), 2)
    p[(7, 2)] = room((50, 55, 60), (20, 22, 25), (80, 80, 85), (160, 180, 200), 4)
    p[(7, 3)] = piece(W, 40, (100, 75, 50), "desk")
    for i in range(4, 8):
        p[(7, i)] = piece(W, H, (80 + 20 * i, 80, 60), "screen")
    p[(8, 0)] = room((70, 70, 80), (30, 30, 35), (90, 90, 90), (220, 200, 120), 6)
    for i in (11, 40, 41):
        p[(8, i)] = piece(W, H, (110, 110, 130), "wall")
    p[(8, 12)] = piece(80, 60, (200, 170, 60), "lamp")
    p[(8, 43)] = piece(140, H, (90, 90, 110), "wall")
    p[(8, 44)] = piece(121, H, (90, 90, 110), "wall")
    for i in (0, 1, 2):
        p[(9, i)] = room((20, 20, 40), (0, 0, 10), (30, 30, 40), (180, 180, 220), 7 + i)
    p[(9, 6)] = piece(150, 80, (120, 120, 140), "screen")
    p[(9, 7)] = piece(120, 90, (90, 90, 110), "person")
    p[(9, 8)] = piece(150, 62, (60, 60, 70), "desk")
    p[(9, 10)] = piece(W, H, (20, 20, 30), "wall")
    p[(9, 11)] = room((25, 25, 45), (5, 5, 15), (35, 35, 45), (200, 200, 240), 9)
    p[(10, 0)] = room((80, 70, 60), (30, 25, 20), (100, 90, 80), (230, 210, 150), 10)
    p[(10, 1)] = room((60, 70, 80), (20, 25, 30), (80, 90, 100), (180, 210, 230), 11)
    return p


def main():
    base = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "Images")
    pictures = {}
    for n in range(0, 20):
        pictures[os.path.join("talking", "%d.png" % n)] = animation(n)
    for n in range(20, 33):
        pictures[os.path.join("talking", "%d.png" % n)] = face(n)
    for n in (0, 1):
        pictures[os.path.join("talking", "TALKING.VGA-Block011-Image%03d.png" % n)] = piece(W, H, (200, 180, 90), "lamp")
    for n, col in zip((2, 3, 4), [(90, 50, 40), (50, 60, 90), (60, 80, 50)]):
        pictures[os.path.join("bar", "%d.png" % n)] = room(col, tuple(v // 3 for v in col), (60, 45, 35), (220, 160, 80), n)
    for (b, i), canvas in briefing_pictures().items():
        pictures[os.path.join("briefing", "BRIEFING.VGA-Block%03d-Image%03d.png" % (b, i))] = canvas
    pictures[os.path.join("COCKPIT", "COCKPIT.VGA-Block002NavigationBackground-Image000.png")] = navigation()
    for family in ("Sl1", "Sl2"):
        for name, canvas in pictures.items():
            canvas.save(os.path.join(base, family, name))
    print("wrote %d pictures per family" % len(pictures))


if __name__ == "__main__":
    main()
