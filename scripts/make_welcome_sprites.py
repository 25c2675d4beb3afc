#!/usr/bin/env python3
"""Draws the welcome-back screen's flat sprites (video and gems buttons, the video icon) into assets/sprites/."""
import importlib.util
import sys
from pathlib import Path

_spec = importlib.util.spec_from_file_location("hud_sprites", Path(__file__).resolve().parent / "make_hud_sprites.py")
hud = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hud)
if len(sys.argv) > 1:
    hud.OUT = Path(sys.argv[1])


def main():
    hud.OUT.mkdir(parents=True, exist_ok=True)
    hud.button("button_green", (76, 175, 80, 255), (46, 125, 50, 255))
    hud.button("button_video", (126, 87, 194, 255), (81, 45, 168, 255))
    hud.button("button_video_no_ads", (255, 193, 7, 255), (214, 140, 0, 255))
    hud.button("button_disabled", (170, 170, 178, 255), (120, 120, 128, 255))
    hud.icon("icon_video", lambda x, y: (hud.rounded(x, y, 10, 22, 86, 74, 12) and
                                         not hud.polygon(x, y, [(38, 34), (38, 62), (62, 48)])))


if __name__ == "__main__":
    main()
