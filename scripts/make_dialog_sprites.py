#!/usr/bin/env python3
"""Draws the dialog box's sprites (the protagonist's body and faces, the tap-to-continue arrow) into assets/sprites/."""
from make_hud_sprites import OUT, CLEAR, circle, png, polygon, segment

SKIN = (247, 214, 186, 255)
HAIR = (90, 60, 120, 255)
EYES = (60, 40, 50, 255)
MOUTH = (200, 90, 110, 255)
COAT = (200, 85, 115, 255)


def body(x, y):
    if y > 120 and (x - 96) ** 2 / 80 ** 2 + (y - 230) ** 2 / 110 ** 2 <= 1:
        return COAT
    if 82 < x < 110 and 100 < y < 130:
        return SKIN
    return CLEAR


def face(smile):
    def pixel(x, y):
        if not circle(x, y, 96, 70, 56):
            return CLEAR
        if y < 60 and circle(x, y, 96, 58, 60):
            return HAIR
        if circle(x, y, 80, 74, 6) or circle(x, y, 112, 74, 6):
            return EYES
        if smile and 78 < x < 114 and 92 < y < 104 and (x - 96) ** 2 / 18 ** 2 + (y - 92) ** 2 / 12 ** 2 <= 1:
            return MOUTH
        if not smile and segment(x, y, 84, 98, 108, 98, 3):
            return MOUTH
        return SKIN
    return pixel


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    png(OUT / "protagonist_base.png", 192, 256, body)
    png(OUT / "protagonist_neutral.png", 192, 256, face(False))
    png(OUT / "protagonist_happy.png", 192, 256, face(True))
    png(OUT / "dialog_next.png", 64, 64,
        lambda x, y: (255, 255, 255, 255) if polygon(x, y, [(14, 16), (50, 16), (32, 48)]) else CLEAR)


if __name__ == "__main__":
    main()
