#!/usr/bin/env python3
"""Draws the story characters' sprites (list icons, portrait bodies and faces) into assets/sprites/ and writes
their atlas, StoryCharacters.json. Silhouettes reuse the staff's."""
from make_dialog_sprites import EYES, MOUTH, SKIN
from make_hud_sprites import OUT, CLEAR, circle, png, polygon, segment
from make_staff_sprites import head

# The story characters by their game-data id: hair colour, and whether the face has a beard.
CHARACTERS = {
    "love_interest": ((140, 140, 150, 255), False),
    "tomas": ((70, 45, 30, 255), True),
    "bruno": ((30, 30, 30, 255), False),
    "elena": ((180, 60, 50, 255), False),
    "clara": ((240, 200, 110, 255), False),
    "grandpa": ((220, 220, 220, 255), True),
    "mayor": ((110, 80, 60, 255), True),
    "rival": ((60, 20, 80, 255), False),
    "journalist": ((40, 90, 140, 255), False),
    "barber_ana": ((150, 70, 40, 255), False),
    "barber_leo": ((50, 40, 35, 255), True),
    "barber_nina": ((230, 180, 80, 255), False),
}


# Each character's clothes under the face: coat colour, collar colour, and the width of the shoulders.
BODIES = {
    "love_interest": ((120, 120, 135, 255), (235, 235, 240, 255), 80),
    "tomas": ((60, 110, 70, 255), (240, 230, 210, 255), 86),
    "bruno": ((35, 45, 80, 255), (200, 40, 50, 255), 88),
    "elena": ((150, 40, 90, 255), (250, 220, 120, 255), 74),
    "clara": ((90, 160, 200, 255), (255, 255, 255, 255), 74),
    "grandpa": ((130, 100, 70, 255), (230, 220, 200, 255), 78),
    "mayor": ((40, 40, 50, 255), (210, 170, 40, 255), 90),
    "rival": ((20, 20, 25, 255), (170, 30, 60, 255), 80),
    "journalist": ((200, 160, 90, 255), (60, 60, 70, 255), 78),
    "barber_ana": ((230, 120, 60, 255), (255, 245, 235, 255), 74),
    "barber_leo": ((70, 90, 110, 255), (240, 240, 240, 255), 84),
    "barber_nina": ((110, 190, 150, 255), (255, 250, 240, 255), 74),
}


def portrait_body(coat, collar, shoulders):
    def pixel(x, y):
        if y > 120 and (x - 96) ** 2 / shoulders ** 2 + (y - 230) ** 2 / 110 ** 2 <= 1:
            return collar if polygon(x, y, [(70, 124), (122, 124), (96, 170)]) else coat
        if 82 < x < 110 and 100 < y < 130:
            return SKIN
        return CLEAR
    return pixel


def portrait_face(hair, beard, mood):
    def pixel(x, y):
        if not circle(x, y, 96, 70, 56):
            return CLEAR
        if y < 60 and circle(x, y, 96, 58, 60):
            return hair
        if circle(x, y, 80, 74, 6) or circle(x, y, 112, 74, 6):
            return EYES
        if mood != "neutral" and 78 < x < 114 and 92 < y < 104 and \
                (x - 96) ** 2 / 18 ** 2 + (y - 92) ** 2 / (12 if mood == "happy" else 8) ** 2 <= 1:
            return MOUTH
        if mood == "neutral" and segment(x, y, 84, 98, 108, 98, 3):
            return MOUTH
        if beard and y > 100:
            return hair
        return SKIN
    return pixel


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    sprites = []
    for key, (hair, beard) in CHARACTERS.items():
        png(OUT / f"icon_{key}.png", 96, 96, lambda x, y, h=hair, b=beard: head(x, y, h, b, False))
        sprites.append((f"icon_{key}", f"icon_{key}.png"))
        sprites.append((f"icon_{key}_selected", "staff_silhouette.png"))
        png(OUT / f"{key}_base.png", 192, 256, portrait_body(*BODIES[key]))
        sprites.append((f"{key}_base", f"{key}_base.png"))
        for mood in ("happy", "smile", "neutral"):
            png(OUT / f"{key}_{mood}.png", 192, 256, portrait_face(hair, beard, mood))
            sprites.append((f"{key}_{mood}", f"{key}_{mood}.png"))
    sprites.append(("story_character_unknown", "staff_silhouette.png"))
    lines = [f'  {{"name": "{name}", "texture": "sprites/{texture}"}}' for name, texture in sprites]
    (OUT / "StoryCharacters.json").write_text(
        '{"spriteAtlas": {"name": "StoryCharacters", "sprites": [\n' + ",\n".join(lines) + "\n]}}\n")


if __name__ == "__main__":
    main()
