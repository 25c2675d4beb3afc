#!/usr/bin/env python3
"""Draws the furniture styles' flat icons "icon_<zoneType>_<styleName>" (one per style of every zone record of
the packaged game data) and the gems price button into assets/sprites/, and lists them in
assets/sprites/FurnitureIcons.json."""
import json
from pathlib import Path

from make_hud_sprites import OUT, CLEAR, circle, png, rounded

ROOT = Path(__file__).resolve().parent.parent
GAMEDATA = ROOT / "assets" / "gamedata" / "salon_gamedata_1.json"

# Style names to their main and trim colours; any other name gets a grey.
COLOURS = {
    "Wood": ((166, 112, 70, 255), (110, 70, 40, 255)),
    "Leather": ((120, 50, 40, 255), (70, 30, 25, 255)),
    "Chrome": ((190, 200, 210, 255), (120, 130, 145, 255)),
    "Gold": ((240, 190, 60, 255), (190, 130, 20, 255)),
    "Classic": ((200, 170, 140, 255), (140, 110, 90, 255)),
    "Modern": ((80, 90, 110, 255), (40, 45, 60, 255)),
    "Red": ((200, 60, 70, 255), (140, 30, 40, 255)),
    "Blue": ((60, 100, 200, 255), (30, 60, 140, 255)),
    "White": ((240, 240, 240, 255), (180, 180, 190, 255)),
    "Bench": ((150, 110, 80, 255), (100, 70, 50, 255)),
    "Sofa": ((180, 90, 140, 255), (120, 50, 90, 255)),
    "Oak": ((180, 130, 80, 255), (120, 85, 50, 255)),
}
BACK = (253, 244, 236, 255)


def chair(x, y, main, trim, premium):
    if premium and circle(x, y, 100, 20, 12):
        return (255, 220, 90, 255)
    if rounded(x, y, 50, 30, 78, 120, 8) or rounded(x, y, 50, 96, 150, 124, 8):  # back and seat
        return main
    if 58 <= x <= 66 and 124 <= y <= 160 or 134 <= x <= 142 and 124 <= y <= 160:  # legs
        return trim
    if rounded(x, y, 40, 156, 160, 164, 3):
        return trim
    return BACK if rounded(x, y, 4, 4, 196, 196, 24) else CLEAR


def yellow_button(x, y):
    if not rounded(x, y, 2, 2, 158, 78, 18):
        return CLEAR
    t = y / 80
    return (255, round(214 - 40 * t), round(90 - 50 * t), 255)


def main():
    data = json.loads(GAMEDATA.read_text())["gameData"]["zones"]
    sprites = []
    for record in data.values():
        for name in record.get("style_names", []):
            sprite = f"icon_{record['type']}_{name}"
            if any(entry["name"] == sprite for entry in sprites):
                continue
            main_colour, trim = COLOURS.get(name, ((150, 150, 150, 255), (90, 90, 90, 255)))
            premium = name == record.get("premium_style_name")
            png(OUT / f"{sprite}.png", 200, 200,
                lambda x, y, m=main_colour, t=trim, p=premium: chair(x, y, m, t, p))
            sprites.append({"name": sprite, "texture": f"sprites/{sprite}.png"})
    # The gems price buttons of the premium style: their background and currency icon.
    png(OUT / "button_yellow_gradient.png", 160, 80, yellow_button)
    sprites.append({"name": "button_yellow_gradient", "texture": "sprites/button_yellow_gradient.png"})
    sprites.append({"name": "icon_gems_outline", "texture": "sprites/icon_gems.png"})
    lines = ",\n".join("  " + json.dumps(entry) for entry in sprites)
    (OUT / "FurnitureIcons.json").write_text(
        '{"spriteAtlas": {"name": "FurnitureIcons", "sprites": [\n' + lines + "\n]}}\n")


if __name__ == "__main__":
    main()
