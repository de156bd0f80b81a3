#!/usr/bin/env python3
"""Draws the bundled preview pictures of the editor's program directory.

Writes, under data/Images/ (or under the directory given as the first argument):
  Sl1/<N>.png, Sl2/<N>.png   top-down silhouettes of ship types 0..55, 160x120
  Sl1/Characters/<W>_<K>.png  face frames of wingman W (0..3), mouth shape K (0..4), 64x64
  Sl1/Characters/0.png        the wingman portrait frame, 64x64

Standard library only: polygons are filled with a scanline rule on a 2x
supersampled canvas and written as 8-bit RGB PNG files.
"""

import math
import os
import struct
import sys
import zlib

SUPERSAMPLE = 2

# --------------------------------------------------------------------------- PNG


def write_png(path, width, height, rgb):
    """rgb: bytes of width*height*3."""
    raw = bytearray()
    stride = width * 3
    for y in range(height):
        raw.append(0)
        raw += rgb[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# --------------------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, width, height, background):
        self.w, self.h = width, height
        self.W, self.H = width * SUPERSAMPLE, height * SUPERSAMPLE
        self.px = bytearray(bytes(background) * (self.W * self.H))

    def polygon(self, points, color):
        """Fills a polygon given in output pixel coordinates (even-odd rule)."""
        s = SUPERSAMPLE
        pts = [(x * s, y * s) for x, y in points]
        n = len(pts)
        if n < 3:
            return
        ymin = max(0, int(math.floor(min(p[1] for p in pts))))
        ymax = min(self.H - 1, int(math.ceil(max(p[1] for p in pts))))
        col = bytes(color)
        for yi in range(ymin, ymax + 1):
            yc = yi + 0.5
            xs = []
            for i in range(n):
                x0, y0 = pts[i]
                x1, y1 = pts[(i + 1) % n]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                xa = max(0, int(math.ceil(a - 0.5)))
                xb = min(self.W - 1, int(math.floor(b - 0.5)))
                if xb >= xa:
                    row = yi * self.W
                    self.px[(row + xa) * 3:(row + xb + 1) * 3] = col * (xb - xa + 1)

    def ellipse(self, cx, cy, rx, ry, color, steps=40):
        self.polygon([(cx + rx * math.cos(2 * math.pi * i / steps),
                       cy + ry * math.sin(2 * math.pi * i / steps)) for i in range(steps)], color)

    def rect(self, x0, y0, x1, y1, color):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], color)

    def dot(self, x, y, color):
        """One output pixel."""
        s = SUPERSAMPLE
        for dy in range(s):
            row = (int(y) * s + dy) * self.W
            for dx in range(s):
                i = (row + int(x) * s + dx) * 3
                self.px[i:i + 3] = bytes(color)

    def rgb(self):
        s = SUPERSAMPLE
        out = bytearray(self.w * self.h * 3)
        area = s * s
        W = self.W
        px = self.px
        for y in range(self.h):
            for x in range(self.w):
                r = g = b = 0
                for dy in range(s):
                    base = ((y * s + dy) * W + x * s) * 3
                    for dx in range(s):
                        i = base + dx * 3
                        r += px[i]
                        g += px[i + 1]
                        b += px[i + 2]
                o = (y * self.w + x) * 3
                out[o] = r // area
                out[o + 1] = g // area
                out[o + 2] = b // area
        return bytes(out)

    def save(self, path):
        write_png(path, self.w, self.h, self.rgb())


class Rng:
    """Small deterministic generator so every run draws the same pictures."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF


def shade(color, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in color)


# --------------------------------------------------------------------------- ship tables

# Class, faction and size of each ship type of the two games' profiles.
# Factions: a allied, e Ostran, p pirate, n neutral or civilian.
SL1_TYPES = [
    ("fighter", "a", 0.85), ("fighter", "a", 1.0), ("heavyfighter", "a", 1.0),
    ("bomber", "a", 1.0), ("corvette", "a", 0.9), ("transport", "a", 0.9),
    ("transport", "a", 1.0), ("capital", "a", 0.95), ("carrier", "a", 1.0),
    ("capital", "a", 1.05), ("interceptor", "a", 1.0), ("fighter", "a", 0.8),
    ("bomber", "a", 0.9), ("shuttle", "n", 1.0), ("transport", "n", 0.95),
    ("transport", "e", 0.9), ("transport", "e", 1.0), ("capital", "e", 0.95),
    ("capital", "e", 1.05), ("carrier", "e", 1.0), ("station", "a", 1.0),
    ("station", "n", 0.8), ("asteroid", "n", 1.0), ("mine", "n", 1.0),
    ("asteroid", "n", 1.3), ("buoy", "n", 1.0), ("debris", "n", 1.0),
    ("pod", "n", 1.0), ("container", "n", 1.0), ("buoy", "a", 1.2),
    ("fighter", "e", 0.85), ("fighter", "e", 1.0), ("heavyfighter", "e", 1.0),
    ("interceptor", "e", 1.0), ("bomber", "e", 0.95), ("bomber", "e", 1.1),
    ("corvette", "e", 0.9), ("capital", "e", 0.8), ("transport", "e", 0.85),
    ("station", "e", 0.85), ("station", "e", 1.1), ("fighter", "p", 0.85),
    ("bomber", "p", 0.85), ("transport", "p", 0.8), ("debris", "n", 1.3),
    ("buoy", "n", 0.9), ("turret", "n", 1.0), ("station", "n", 0.95),
    ("shuttle", "a", 1.1), ("capital", "a", 0.8), ("corvette", "a", 1.0),
    ("transport", "n", 1.1), ("fighter", "a", 0.95), ("heavyfighter", "a", 1.05),
    ("bomber", "a", 1.05), ("transport", "n", 1.0),
]

SL2_TYPES = list(SL1_TYPES)
SL2_TYPES[55] = ("capital", "e", 1.02)

CLASS_COLOURS = {
    "fighter": (70, 130, 220),
    "interceptor": (90, 195, 235),
    "heavyfighter": (55, 85, 195),
    "bomber": (225, 140, 50),
    "shuttle": (200, 200, 205),
    "corvette": (115, 175, 115),
    "capital": (150, 156, 168),
    "carrier": (110, 140, 105),
    "transport": (220, 200, 70),
    "station": (160, 110, 205),
    "asteroid": (140, 110, 80),
    "mine": (215, 60, 60),
    "buoy": (80, 210, 200),
    "debris": (125, 125, 125),
    "pod": (230, 230, 150),
    "container": (200, 150, 90),
    "turret": (185, 90, 165),
}

FACTION_MARK = {
    "a": (130, 225, 255),
    "e": (255, 80, 60),
    "p": (255, 175, 40),
    "n": (235, 235, 235),
}

ENGINE = (255, 170, 60)
BACKGROUND = (8, 10, 24)
PIC_W, PIC_H = 160, 120


# --------------------------------------------------------------------------- ship shapes
# Shapes use (u, v): u from -1 (stern) to 1 (nose, pointing right), v from -1 to 1 across.


def mirror(poly):
    return [(u, -v) for u, v in reversed(poly)]


class Ship:
    def __init__(self, canvas, length, width):
        self.c = canvas
        self.L = length
        self.Wd = width

    def xy(self, u, v):
        return (PIC_W / 2 + u * self.L / 2, PIC_H / 2 + v * self.Wd / 2)

    def poly(self, pts, color, both=False):
        self.c.polygon([self.xy(u, v) for u, v in pts], color)
        if both:
            self.c.polygon([self.xy(u, v) for u, v in mirror(pts)], color)


def draw_fighter(c, col, mark, scale, rng):
    s = Ship(c, 100 * scale, 84 * scale)
    s.poly([(-0.8, 0.1), (-0.97, 0.1), (-0.97, -0.1), (-0.8, -0.1)], ENGINE)
    s.poly([(0.1, 0.14), (-0.5, 0.92), (-0.75, 0.92), (-0.58, 0.14)], shade(col, 0.75), both=True)
    s.poly([(1, 0), (-0.6, 0.33), (-0.82, 0.22), (-0.82, -0.22), (-0.6, -0.33)], col)
    s.poly([(0.5, 0), (0.28, 0.09), (0.14, 0), (0.28, -0.09)], mark)


def draw_interceptor(c, col, mark, scale, rng):
    s = Ship(c, 124 * scale, 70 * scale)
    s.poly([(-0.88, 0.08), (-0.98, 0.08), (-0.98, -0.08), (-0.88, -0.08)], ENGINE)
    s.poly([(-0.4, 0.1), (-0.82, 0.65), (-0.95, 0.65), (-0.82, 0.1)], shade(col, 0.75), both=True)
    s.poly([(0.52, 0.06), (0.32, 0.38), (0.2, 0.38), (0.26, 0.06)], shade(col, 0.85), both=True)
    s.poly([(1, 0), (-0.9, 0.13), (-0.9, -0.13)], col)
    s.poly([(0.45, 0), (0.3, 0.06), (0.2, 0), (0.3, -0.06)], mark)


def draw_heavyfighter(c, col, mark, scale, rng):
    s = Ship(c, 110 * scale, 92 * scale)
    for v0 in (0.48, -0.78):
        s.poly([(-0.9, v0 + 0.06), (-1.0, v0 + 0.06), (-1.0, v0 + 0.24), (-0.9, v0 + 0.24)], ENGINE)
    s.poly([(0.25, 0.48), (-0.9, 0.48), (-0.9, 0.78), (0.25, 0.78), (0.35, 0.63)], shade(col, 0.7), both=True)
    s.poly([(0.2, 0.2), (-0.3, 0.95), (-0.55, 0.95), (-0.5, 0.2)], shade(col, 0.85), both=True)
    s.poly([(1, 0), (0.3, 0.3), (-0.8, 0.45), (-0.8, -0.45), (0.3, -0.3)], col)
    s.poly([(0.55, 0), (0.3, 0.1), (0.15, 0), (0.3, -0.1)], mark)


def draw_bomber(c, col, mark, scale, rng):
    s = Ship(c, 132 * scale, 104 * scale)
    s.poly([(-0.88, 0.08), (-0.98, 0.08), (-0.98, -0.08), (-0.88, -0.08)], ENGINE)
    s.poly([(0.15, 0.1), (0.06, 0.95), (-0.22, 0.95), (-0.16, 0.1)], shade(col, 0.75), both=True)
    s.poly([(-0.68, 0.1), (-0.86, 0.42), (-0.98, 0.42), (-0.9, 0.1)], shade(col, 0.75), both=True)
    s.poly([(0.25, 0.45), (-0.3, 0.45), (-0.3, 0.65), (0.25, 0.65)], shade(col, 0.6), both=True)
    s.poly([(1, 0), (0.8, 0.13), (-0.9, 0.13), (-0.9, -0.13), (0.8, -0.13)], col)
    s.poly([(0.85, 0), (0.7, 0.07), (0.55, 0), (0.7, -0.07)], mark)


def draw_shuttle(c, col, mark, scale, rng):
    s = Ship(c, 74 * scale, 52 * scale)
    s.poly([(-0.2, 0.45), (-0.55, 0.95), (-0.8, 0.95), (-0.7, 0.45)], shade(col, 0.7), both=True)
    s.poly([(1, 0.3), (0.8, 0.5), (-0.9, 0.5), (-1, 0.3), (-1, -0.3), (-0.9, -0.5), (0.8, -0.5), (1, -0.3)], col)
    s.poly([(0.9, 0.22), (0.6, 0.3), (0.6, -0.3), (0.9, -0.22)], mark)
    s.poly([(-1, 0.2), (-1.08, 0.2), (-1.08, -0.2), (-1, -0.2)], ENGINE)


def draw_corvette(c, col, mark, scale, rng):
    s = Ship(c, 134 * scale, 62 * scale)
    s.poly([(-0.97, 0.15), (-1.05, 0.15), (-1.05, -0.15), (-0.97, -0.15)], ENGINE)
    s.poly([(-0.2, 0.3), (-0.6, 0.75), (-0.82, 0.75), (-0.62, 0.3)], shade(col, 0.7), both=True)
    s.poly([(1, 0), (0.6, 0.3), (-0.9, 0.3), (-1, 0.2), (-1, -0.2), (-0.9, -0.3), (0.6, -0.3)], col)
    s.poly([(0.2, 0.14), (-0.25, 0.14), (-0.25, -0.14), (0.2, -0.14)], shade(col, 1.25))
    s.poly([(0.12, 0.07), (-0.05, 0.07), (-0.05, -0.07), (0.12, -0.07)], mark)


def draw_capital(c, col, mark, scale, rng):
    s = Ship(c, 152 * scale, 64 * scale)
    for v0 in (-0.15, 0.05):
        s.poly([(-0.98, v0), (-1.05, v0), (-1.05, v0 + 0.1), (-0.98, v0 + 0.1)], ENGINE)
    s.poly([(1, 0), (0.85, 0.18), (-0.95, 0.24), (-1, 0.15), (-1, -0.15), (-0.95, -0.24), (0.85, -0.18)], col)
    s.poly([(-0.15, 0.16), (-0.6, 0.16), (-0.6, -0.16), (-0.15, -0.16)], shade(col, 1.2))
    s.poly([(-0.3, 0.09), (-0.48, 0.09), (-0.48, -0.09), (-0.3, -0.09)], mark)
    for u in (0.65, 0.4, 0.15, -0.75):
        s.poly([(u, 0.3), (u - 0.08, 0.3), (u - 0.08, 0.2), (u, 0.2)], shade(col, 0.7), both=True)
        s.poly([(u + 0.02, 0.06), (u - 0.1, 0.06), (u - 0.1, -0.06), (u + 0.02, -0.06)], shade(col, 0.65))


def draw_carrier(c, col, mark, scale, rng):
    s = Ship(c, 152 * scale, 84 * scale)
    for v0 in (-0.3, -0.05, 0.2):
        s.poly([(-0.98, v0), (-1.06, v0), (-1.06, v0 + 0.12), (-0.98, v0 + 0.12)], ENGINE)
    s.poly([(1, 0.25), (0.9, 0.42), (-1, 0.42), (-1, -0.42), (0.9, -0.42), (1, -0.25)], col)
    s.poly([(0.85, 0.2), (-0.9, 0.2), (-0.9, -0.05), (0.85, -0.05)], shade(col, 0.55))
    for i in range(7):
        u = 0.75 - i * 0.25
        s.poly([(u, 0.09), (u - 0.1, 0.09), (u - 0.1, 0.06), (u, 0.06)], (230, 230, 200))
    s.poly([(0.15, -0.18), (-0.3, -0.18), (-0.3, -0.38), (0.15, -0.38)], shade(col, 1.3))
    s.poly([(0.05, -0.23), (-0.15, -0.23), (-0.15, -0.33), (0.05, -0.33)], mark)


def draw_transport(c, col, mark, scale, rng):
    s = Ship(c, 142 * scale, 70 * scale)
    s.poly([(-0.85, 0.25), (-1.0, 0.25), (-1.0, -0.25), (-0.85, -0.25)], ENGINE)
    s.poly([(0.6, 0.08), (-0.85, 0.08), (-0.85, -0.08), (0.6, -0.08)], shade(col, 0.6))
    for u0, u1 in ((0.52, 0.18), (0.12, -0.22), (-0.28, -0.62)):
        s.poly([(u0, 0.48), (u1, 0.48), (u1, -0.48), (u0, -0.48)], col)
        s.poly([(u0 - 0.04, 0.1), (u1 + 0.04, 0.1), (u1 + 0.04, -0.1), (u0 - 0.04, -0.1)], shade(col, 0.8))
    s.poly([(-0.66, 0.35), (-0.86, 0.35), (-0.86, -0.35), (-0.66, -0.35)], shade(col, 0.75))
    s.poly([(1, 0.2), (0.85, 0.3), (0.6, 0.3), (0.6, -0.3), (0.85, -0.3), (1, -0.2)], shade(col, 1.15))
    s.poly([(0.95, 0.12), (0.82, 0.18), (0.82, -0.18), (0.95, -0.12)], mark)


def draw_station(c, col, mark, scale, rng):
    cx, cy = PIC_W / 2, PIC_H / 2
    r = 46 * scale
    arm = 8 * scale
    c.rect(cx - r, cy - arm, cx + r, cy + arm, shade(col, 0.7))
    c.rect(cx - arm, cy - r, cx + arm, cy + r, shade(col, 0.7))
    c.ellipse(cx, cy, r * 0.75, r * 0.75, col, steps=8)
    c.ellipse(cx, cy, r * 0.55, r * 0.55, BACKGROUND, steps=8)
    c.ellipse(cx, cy, r * 0.3, r * 0.3, shade(col, 1.2), steps=8)
    c.ellipse(cx, cy, r * 0.12, r * 0.12, mark, steps=8)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        c.rect(cx + dx * r - 5, cy + dy * r - 5, cx + dx * r + 5, cy + dy * r + 5, shade(col, 1.15))


def rock(c, cx, cy, radius, col, rng):
    pts = []
    n = 11
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = radius * (0.7 + 0.3 * rng.next())
        pts.append((cx + rr * math.cos(a), cy + rr * 0.85 * math.sin(a)))
    c.polygon(pts, col)
    c.ellipse(cx - radius * 0.25, cy - radius * 0.2, radius * 0.22, radius * 0.16, shade(col, 0.7), steps=10)
    c.ellipse(cx + radius * 0.3, cy + radius * 0.25, radius * 0.15, radius * 0.12, shade(col, 0.75), steps=10)


def draw_asteroid(c, col, mark, scale, rng):
    if scale > 1.1:
        rock(c, 80, 60, 44, col, rng)
        return
    for cx, cy, r in ((62, 58, 26), (108, 40, 15), (104, 84, 18), (36, 30, 10), (30, 92, 9)):
        rock(c, cx, cy, r, shade(col, 0.85 + 0.3 * rng.next()), rng)


def draw_mine(c, col, mark, scale, rng):
    for cx, cy in ((50, 40), (110, 36), (80, 74), (40, 92), (124, 90)):
        spikes = []
        for i in range(16):
            a = 2 * math.pi * i / 16
            rr = 13 if i % 2 == 0 else 6
            spikes.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        c.polygon(spikes, col)
        c.ellipse(cx, cy, 4, 4, (255, 220, 120), steps=10)


def draw_buoy(c, col, mark, scale, rng):
    cx, cy = PIC_W / 2, PIC_H / 2
    k = scale
    c.rect(cx - 52 * k, cy - 10 * k, cx - 16 * k, cy + 10 * k, shade(col, 0.6))
    c.rect(cx + 16 * k, cy - 10 * k, cx + 52 * k, cy + 10 * k, shade(col, 0.6))
    for x in (-46, -34, -22, 22, 34, 46):
        c.rect(cx + x * k - 1, cy - 10 * k, cx + x * k + 1, cy + 10 * k, shade(col, 0.4))
    c.polygon([(cx, cy - 26 * k), (cx + 18 * k, cy), (cx, cy + 26 * k), (cx - 18 * k, cy)], col)
    c.ellipse(cx, cy, 6 * k, 6 * k, mark, steps=12)


def draw_debris(c, col, mark, scale, rng):
    for i in range(int(12 * scale)):
        cx = 20 + 120 * rng.next()
        cy = 15 + 90 * rng.next()
        r = 5 + 12 * rng.next()
        a = 2 * math.pi * rng.next()
        pts = [(cx + r * math.cos(a + k * 2.1 + rng.next()), cy + r * math.sin(a + k * 2.1 + rng.next()))
               for k in range(3 + int(2 * rng.next()))]
        c.polygon(pts, shade(col, 0.7 + 0.6 * rng.next()))


def draw_pod(c, col, mark, scale, rng):
    s = Ship(c, 60 * scale, 34 * scale)
    s.poly([(-0.85, 0.3), (-1.05, 0.3), (-1.05, -0.3), (-0.85, -0.3)], ENGINE)
    pts = [(math.cos(2 * math.pi * i / 24) * 0.95, math.sin(2 * math.pi * i / 24) * 0.9) for i in range(24)]
    s.poly(pts, col)
    s.poly([(0.7, 0.3), (0.3, 0.3), (0.3, -0.3), (0.7, -0.3)], mark)


def draw_container(c, col, mark, scale, rng):
    cx, cy = PIC_W / 2, PIC_H / 2
    c.rect(cx - 50, cy - 30, cx + 50, cy + 30, col)
    for x in range(-42, 50, 12):
        c.rect(cx + x, cy - 30, cx + x + 4, cy + 30, shade(col, 0.75))
    c.rect(cx - 50, cy - 4, cx + 50, cy + 4, shade(col, 0.6))


def draw_turret(c, col, mark, scale, rng):
    cx, cy = PIC_W / 2, PIC_H / 2
    c.rect(cx, cy - 5, cx + 58, cy + 5, shade(col, 0.7))
    c.ellipse(cx, cy, 34, 34, shade(col, 0.75), steps=8)
    c.ellipse(cx, cy, 22, 22, col, steps=8)
    c.ellipse(cx, cy, 8, 8, mark, steps=12)


DRAW = {
    "fighter": draw_fighter,
    "interceptor": draw_interceptor,
    "heavyfighter": draw_heavyfighter,
    "bomber": draw_bomber,
    "shuttle": draw_shuttle,
    "corvette": draw_corvette,
    "capital": draw_capital,
    "carrier": draw_carrier,
    "transport": draw_transport,
    "station": draw_station,
    "asteroid": draw_asteroid,
    "mine": draw_mine,
    "buoy": draw_buoy,
    "debris": draw_debris,
    "pod": draw_pod,
    "container": draw_container,
    "turret": draw_turret,
}


def ship_picture(path, index, kind, faction, scale, seed):
    c = Canvas(PIC_W, PIC_H, BACKGROUND)
    stars = Rng(seed * 100 + index)
    for _ in range(40):
        x = int(stars.next() * PIC_W)
        y = int(stars.next() * PIC_H)
        v = 90 + int(stars.next() * 140)
        c.dot(x, y, (v, v, min(255, v + 20)))
    DRAW[kind](c, CLASS_COLOURS[kind], FACTION_MARK[faction], scale, Rng(seed * 1000 + index))
    c.save(path)


# --------------------------------------------------------------------------- faces

FACES = [
    # skin, hair, eyes
    ((224, 180, 150), (60, 40, 30), (60, 110, 170)),
    ((240, 205, 175), (225, 195, 110), (70, 140, 90)),
    ((205, 150, 115), (170, 70, 40), (90, 70, 40)),
    ((150, 105, 75), (25, 25, 30), (50, 40, 30)),
]
FACE_BG = (18, 26, 52)


def hair(c, w, col):
    if w == 0:
        c.polygon([(14, 28), (18, 14), (32, 8), (46, 14), (50, 28), (44, 20), (32, 16), (20, 20)], col)
    elif w == 1:
        c.polygon([(12, 34), (14, 16), (32, 6), (50, 16), (52, 34), (46, 22), (34, 14), (22, 22), (18, 34)], col)
    elif w == 2:
        c.polygon([(14, 30), (17, 13), (32, 7), (47, 13), (50, 30), (44, 19), (30, 15), (20, 20)], col)
        c.polygon([(48, 24), (58, 34), (56, 50), (50, 44), (50, 30)], col)
    else:
        c.polygon([(12, 44), (12, 20), (22, 9), (42, 9), (52, 20), (52, 44), (47, 44), (46, 22), (18, 22), (17, 44)], col)


def mouth(c, k):
    lip = (120, 40, 45)
    inner = (60, 15, 20)
    if k == 0:
        c.rect(25, 45, 39, 47, lip)
    elif k == 1:
        c.ellipse(32, 46, 6, 2.5, lip, steps=20)
        c.ellipse(32, 46, 4, 1.2, inner, steps=20)
    elif k == 2:
        c.ellipse(32, 46.5, 7, 4.5, lip, steps=24)
        c.ellipse(32, 46.5, 5.5, 3.2, inner, steps=24)
    elif k == 3:
        c.ellipse(32, 46.5, 4, 4, lip, steps=20)
        c.ellipse(32, 46.5, 2.6, 2.6, inner, steps=20)
    else:
        pts = [(32 + 9 * math.cos(a), 42 + 5 * math.sin(a)) for a in [math.pi * i / 12 for i in range(13)]]
        pts += [(32 + 7 * math.cos(a), 43 + 2.5 * math.sin(a)) for a in [math.pi * (12 - i) / 12 for i in range(13)]]
        c.polygon(pts, lip)


def face_picture(path, w, k):
    skin, hair_col, eye = FACES[w]
    c = Canvas(64, 64, FACE_BG)
    c.polygon([(8, 64), (14, 54), (26, 50), (38, 50), (50, 54), (56, 64)], (70, 85, 110))
    c.rect(27, 46, 37, 54, shade(skin, 0.85))
    c.ellipse(32, 32, 17, 21, skin)
    c.ellipse(15, 33, 3, 5, shade(skin, 0.9), steps=16)
    c.ellipse(49, 33, 3, 5, shade(skin, 0.9), steps=16)
    hair(c, w, hair_col)
    for ex in (25, 39):
        c.ellipse(ex, 30, 4, 2.6, (245, 245, 245), steps=20)
        c.ellipse(ex, 30, 1.9, 1.9, eye, steps=16)
        c.ellipse(ex, 30, 0.9, 0.9, (10, 10, 10), steps=12)
        c.rect(ex - 4, 25, ex + 4, 26.2, shade(hair_col, 0.8))
    c.polygon([(32, 32), (30, 40), (34, 40)], shade(skin, 0.82))
    mouth(c, k)
    c.save(path)


def portrait_frame(path):
    """The wingman panel's static picture: a flight helmet with a visor."""
    c = Canvas(64, 64, FACE_BG)
    for i in range(0, 64, 8):
        c.rect(0, i, 64, i + 1, (28, 38, 70))
    c.polygon([(6, 64), (12, 52), (26, 47), (38, 47), (52, 52), (58, 64)], (70, 85, 110))
    c.ellipse(32, 30, 20, 22, (190, 195, 205))
    c.polygon([(14, 26), (50, 26), (47, 40), (17, 40)], (40, 60, 95))
    c.polygon([(18, 28), (30, 28), (26, 37), (19, 37)], (90, 130, 180))
    c.rect(30, 8, 34, 20, (210, 60, 50))
    c.save(path)


# --------------------------------------------------------------------------- main


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "Images")
    out = os.path.normpath(out)
    for folder, table, seed in (("Sl1", SL1_TYPES, 1), ("Sl2", SL2_TYPES, 2)):
        for index, (kind, faction, scale) in enumerate(table):
            ship_picture(os.path.join(out, folder, "%d.png" % index), index, kind, faction, scale, seed)
    chars = os.path.join(out, "Sl1", "Characters")
    for w in range(4):
        for k in range(5):
            face_picture(os.path.join(chars, "%d_%d.png" % (w, k)), w, k)
    portrait_frame(os.path.join(chars, "0.png"))
    print("pictures written to", out)


if __name__ == "__main__":
    main()
