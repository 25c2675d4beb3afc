#!/usr/bin/env python3
"""Draws the marketing menu's flat sprites (step buttons, the launch button, the clients and clock icons)
into assets/sprites/."""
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
    hud.button("button_marketing_launch", (255, 138, 61, 255), (214, 90, 20, 255))
    hud.button("button_marketing_step", (33, 176, 103, 255), (20, 120, 70, 255))
    hud.icon("icon_marketing_minus", lambda x, y: hud.rounded(x, y, 16, 40, 80, 56, 6))
    hud.icon("icon_marketing_plus", lambda x, y: (hud.rounded(x, y, 16, 40, 80, 56, 6) or
                                                  hud.rounded(x, y, 40, 16, 56, 80, 6)))
    hud.icon("icon_marketing_clients", lambda x, y: (hud.circle(x, y, 48, 30, 16) or
                                                     hud.rounded(x, y, 18, 52, 78, 88, 18)))
    hud.icon("icon_marketing_clock", lambda x, y: (hud.circle(x, y, 48, 48, 40) and
                                                   not (hud.circle(x, y, 48, 48, 32) and
                                                        not hud.segment(x, y, 48, 48, 48, 24, 6) and
                                                        not hud.segment(x, y, 48, 48, 66, 48, 6))))


if __name__ == "__main__":
    main()
