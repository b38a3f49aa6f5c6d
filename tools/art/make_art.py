#!/usr/bin/python3
"""Writes the generated sprite SVGs into assets/sprites (run it after changing the art scripts;
the SVGs it writes are committed, so the build needs neither Python nor fontTools).

    /usr/bin/python3 tools/art/make_art.py            (needs python3-fonttools, fonts-bebas-neue
                                                        and fonts-aenigma)
"""

import os
import sys

sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dialog  # noqa: E402
import icon  # noqa: E402
import title_backgrounds  # noqa: E402
import title_logos  # noqa: E402

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")

ART = {
    "bgGameStartClassic": title_backgrounds.classic,
    "bgGameStartHorror": title_backgrounds.horror,
    "sTitleLogo": title_logos.classic,
    "sTitleLogoHorror": title_logos.horror,
    "sMessageBox": dialog.message_box,
    "sOkButton": dialog.ok_button,
    "sIcon": icon.icon,
}

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else SPRITES
    for name, make in ART.items():
        make().save(os.path.join(out, f"{name}.svg"))
        print(f"wrote {name}.svg")
