#!/usr/bin/env python3
"""Draws the tutorial pointer's flat hand (pointing up and to the left, turned by the pointer) into assets/sprites/."""
from make_hud_sprites import OUT, CLEAR, circle, png, polygon

HAND = (255, 236, 200, 255)
CUFF = (200, 85, 115, 255)
OUTLINE = (60, 40, 50, 255)


def hand(x, y):
    # A finger from the upper left corner, the palm and a cuff towards the lower right.
    finger = polygon(x, y, [(8, 14), (14, 8), (62, 56), (56, 62)])
    palm = circle(x, y, 70, 70, 22)
    cuff = polygon(x, y, [(78, 100), (100, 78), (122, 100), (100, 122)])
    if cuff:
        return CUFF
    if finger or palm:
        edge = not (polygon(x, y, [(11, 14), (14, 11), (60, 57), (57, 60)]) or circle(x, y, 70, 70, 19))
        return OUTLINE if edge else HAND
    return CLEAR


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    png(OUT / "tutorial_hand.png", 128, 128, hand)


if __name__ == "__main__":
    main()
