#!/usr/bin/env python3
"""Draws the story characters' sprites (list icons, portrait faces) into assets/sprites/ and writes their
atlas, StoryCharacters.json. Bodies reuse the dialog's protagonist body; silhouettes reuse the staff's."""
from make_dialog_sprites import EYES, MOUTH, SKIN
from make_hud_sprites import OUT, CLEAR, circle, png, segment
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
        sprites.append((f"{key}_base", "protagonist_base.png"))
        for mood in ("happy", "smile", "neutral"):
            png(OUT / f"{key}_{mood}.png", 192, 256, portrait_face(hair, beard, mood))
            sprites.append((f"{key}_{mood}", f"{key}_{mood}.png"))
    sprites.append(("story_character_unknown", "staff_silhouette.png"))
    lines = [f'  {{"name": "{name}", "texture": "sprites/{texture}"}}' for name, texture in sprites]
    (OUT / "StoryCharacters.json").write_text(
        '{"spriteAtlas": {"name": "StoryCharacters", "sprites": [\n' + ",\n".join(lines) + "\n]}}\n")


if __name__ == "__main__":
    main()
