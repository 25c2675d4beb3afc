#!/usr/bin/env python3
"""Draws the HUD's flat sprites (buttons, icons, badges, employee faces) into assets/sprites/."""
import math
import struct
import sys
import zlib
from pathlib import Path

OUT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sprites")


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x + 0.5, y + 0.5))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                     chunk(b"IEND", b""))


def rounded(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(x, y, points):
    inside = False
    for i in range(len(points)):
        (ax, ay), (bx, by) = points[i], points[i - 1]
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            inside = not inside
    return inside


def segment(x, y, ax, ay, bx, by, w):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= w * w


CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)


def button(name, fill, border):
    def pixel(x, y):
        if not rounded(x, y, 0, 0, 128, 128, 28):
            return CLEAR
        return fill if rounded(x, y, 6, 6, 122, 122, 22) else border
    png(OUT / f"{name}.png", 128, 128, pixel)


def icon(name, shape, colour=WHITE):
    png(OUT / f"{name}.png", 96, 96, lambda x, y: colour if shape(x, y) else CLEAR)


def face(name, hair, skin=(247, 214, 186, 255)):
    def pixel(x, y):
        if not circle(x, y, 48, 48, 46):
            return CLEAR
        if circle(x, y, 48, 52, 26):
            if circle(x, y, 39, 50, 3.5) or circle(x, y, 57, 50, 3.5):
                return (60, 40, 50, 255)
            if segment(x, y, 41, 64, 55, 64, 2):
                return (200, 90, 110, 255)
            return skin
        if y < 52 and circle(x, y, 48, 40, 34):
            return hair
        return (253, 236, 240, 255)
    png(OUT / f"{name}.png", 96, 96, pixel)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    button("button_blue", (61, 123, 217, 255), (38, 84, 160, 255))
    button("button_toggle_active", (236, 246, 255, 255), (0, 136, 224, 255))
    button("button_pink", (204, 84, 115, 255), (150, 52, 80, 255))
    button("button_energy", (245, 166, 35, 255), (186, 112, 20, 255))
    button("button_energy_gold", (255, 214, 64, 255), (214, 150, 0, 255))
    icon("badge_alert", lambda x, y: circle(x, y, 48, 48, 44), (230, 57, 70, 255))
    icon("icon_summary", lambda x, y: any(segment(x, y, 22, r, 74, r, 5) for r in (28, 48, 68)))
    icon("icon_settings", lambda x, y: (circle(x, y, 48, 48, 30) and not circle(x, y, 48, 48, 13)) or any(
        segment(x, y, 48 + 26 * math.cos(a), 48 + 26 * math.sin(a), 48 + 40 * math.cos(a), 48 + 40 * math.sin(a), 8)
        for a in [k * math.pi / 4 for k in range(8)]))
    icon("icon_staff", lambda x, y: circle(x, y, 48, 30, 16) or (y > 52 and rounded(x, y, 20, 52, 76, 100, 20)))
    icon("icon_shop", lambda x, y: rounded(x, y, 18, 36, 78, 84, 8) or (
        segment(x, y, 34, 36, 34, 22, 5) or segment(x, y, 62, 36, 62, 22, 5) or segment(x, y, 34, 20, 62, 20, 5)))
    icon("icon_haircuts", lambda x, y: (circle(x, y, 28, 70, 13) and not circle(x, y, 28, 70, 6)) or (
        circle(x, y, 68, 70, 13) and not circle(x, y, 68, 70, 6)) or segment(x, y, 34, 60, 70, 14, 5) or
        segment(x, y, 62, 60, 26, 14, 5))
    icon("icon_missions", lambda x, y: segment(x, y, 20, 50, 40, 70, 8) or segment(x, y, 40, 70, 78, 28, 8))
    icon("icon_marketing", lambda x, y: polygon(x, y, [(18, 38), (56, 20), (56, 76), (18, 58)]) or
         rounded(x, y, 58, 40, 80, 56, 4) or segment(x, y, 26, 58, 34, 84, 6))
    icon("icon_energy", lambda x, y: polygon(x, y, [(56, 8), (22, 54), (46, 54), (38, 88), (74, 40), (50, 40)]))
    icon("icon_upgrade", lambda x, y: polygon(x, y, [(48, 12), (82, 50), (60, 50), (60, 84), (36, 84), (36, 50),
                                                     (14, 50)]))
    icon("icon_dialogue", lambda x, y: rounded(x, y, 12, 16, 84, 66, 16) or polygon(x, y, [(28, 60), (50, 60),
                                                                                           (24, 86)]))
    icon("icon_sun", lambda x, y: circle(x, y, 48, 48, 20) or any(
        segment(x, y, 48 + 28 * math.cos(a), 48 + 28 * math.sin(a), 48 + 42 * math.cos(a), 48 + 42 * math.sin(a), 5)
        for a in [k * math.pi / 4 for k in range(8)]))
    icon("icon_signin", lambda x, y: (circle(x, y, 32, 48, 20) and not circle(x, y, 32, 48, 9)) or
         segment(x, y, 50, 48, 86, 48, 7) or segment(x, y, 76, 48, 76, 64, 6))
    icon("icon_premium_offer", lambda x, y: polygon(x, y, [
        (48 + (40 if k % 2 == 0 else 17) * math.cos(-math.pi / 2 + k * math.pi / 5),
         48 + (40 if k % 2 == 0 else 17) * math.sin(-math.pi / 2 + k * math.pi / 5)) for k in range(10)]))
    icon("icon_reputation_timer", lambda x, y: (circle(x, y, 48, 48, 38) and not circle(x, y, 48, 48, 30)) or
         segment(x, y, 48, 48, 48, 26, 5) or segment(x, y, 48, 48, 64, 56, 5))
    face("icon_head_ana", (150, 70, 40, 255))
    face("icon_head_leo", (50, 40, 35, 255))
    face("icon_head_nina", (230, 180, 80, 255))


if __name__ == "__main__":
    main()
