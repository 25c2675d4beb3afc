#!/usr/bin/env python3
"""Draws the staff menu's sprites (employee icons and their silhouettes, portraits) into assets/sprites/."""
from make_hud_sprites import OUT, CLEAR, circle, png

SKIN = (247, 214, 186, 255)
BACK = (253, 236, 240, 255)
SHADOW = (120, 100, 115, 255)

# The staff by their people record: hair colour, and whether the face has a beard.
STAFF = {
    "maincharacter_zedquarlow": ((90, 60, 120, 255), True),
    "employee_ana": ((150, 70, 40, 255), False),
    "employee_leo": ((50, 40, 35, 255), True),
    "employee_nina": ((230, 180, 80, 255), False),
}


def head(x, y, hair, beard, smile):
    if not circle(x, y, 48, 48, 46):
        return CLEAR
    if circle(x, y, 48, 52, 26):
        if circle(x, y, 39, 50, 3.5) or circle(x, y, 57, 50, 3.5):
            return (60, 40, 50, 255)
        if smile and 40 < x < 56 and 62 < y < 68 and (x - 48) ** 2 / 64 + (y - 62) ** 2 / 36 <= 1:
            return (200, 90, 110, 255)
        if beard and y > 60:
            return hair
        return SKIN
    if y < 52 and circle(x, y, 48, 40, 34):
        return hair
    return BACK


def silhouette(x, y):
    return SHADOW if circle(x, y, 48, 52, 26) or (y < 52 and circle(x, y, 48, 40, 34)) else (
        (225, 215, 222, 255) if circle(x, y, 48, 48, 46) else CLEAR)


def main():
    for key, (hair, beard) in STAFF.items():
        png(OUT / f"icon_{key}.png", 96, 96, lambda x, y, h=hair, b=beard: head(x, y, h, b, False))
        png(OUT / f"{key}_happy.png", 96, 96, lambda x, y, h=hair, b=beard: head(x, y, h, b, True))
    png(OUT / "staff_silhouette.png", 96, 96, silhouette)


if __name__ == "__main__":
    main()
