#!/usr/bin/env python3
"""Draws the quests menu's flat sprites (the unchecked quest mark, the claim button, the quest card) into
assets/sprites/ and writes the QuestIcons atlas of the quest marks."""
import importlib.util
import json
import sys
from pathlib import Path

_spec = importlib.util.spec_from_file_location("hud_sprites", Path(__file__).resolve().parent / "make_hud_sprites.py")
hud = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hud)
if len(sys.argv) > 1:
    hud.OUT = Path(sys.argv[1])


def main():
    hud.OUT.mkdir(parents=True, exist_ok=True)
    hud.icon("icon_missions_unchecked", lambda x, y: (hud.rounded(x, y, 14, 14, 82, 82, 14) and
                                                      not hud.rounded(x, y, 22, 22, 74, 74, 8)))
    hud.button("button_quest_claim", (33, 176, 103, 255), (20, 120, 70, 255))
    hud.button("panel_quest_card", (244, 240, 250, 255), (214, 204, 228, 255))
    sprites = [{"name": "icon_missions", "texture": "sprites/icon_missions.png"},
               {"name": "icon_missions_unchecked", "texture": "sprites/icon_missions_unchecked.png"}]
    lines = ",\n".join("  " + json.dumps(entry) for entry in sprites)
    (hud.OUT / "QuestIcons.json").write_text('{"spriteAtlas": {"name": "QuestIcons", "sprites": [\n' + lines +
                                             "\n]}}\n")


if __name__ == "__main__":
    main()
