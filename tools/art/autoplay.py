"""Autoplay, the instant result and the odds on the game screen.

- sAutoControl, 114 x 80, under the tube (861, 556), within a thumb's reach of START; frames:
  0 AUTO, 1 AUTO greyed out, 2 AUTO pressed, 3 SKIP, 4 SKIP pressed, 5 STOP, 6 STOP pressed.
  STOP's caption sits high: the game writes the games left ("9 LEFT", "NONSTOP") under it.
  Classic's is a gold-rimmed plate in the place of the tube's "20 BALLS DRAWN OF 80" plaque.
- sAutoControlHorror, the same frames and box: a small wooden sign on two posts standing in front
  of the haunted house, which stays in sight around it (the box's other pixels are clear).
- sAutoChip, 70 x 34: a choice in the autoplay chooser, its caption written by the game;
  0 not chosen, 1 chosen (lit), 2 pressed.
- sAutoPanel / sAutoPanelHorror, 510 x 300, origin at its centre: the chooser's panel over the
  board's lower right; the game writes its heading, labels and chips.
- sOddsPanel / sOddsPanelHorror, 460 x 440, origin at its centre: the odds panel over the board.
- sTubeArea, 116 x 548: fully transparent, the box a press on the tube lands in.
"""

from kit import (BONE, PRESS_DEPTH, PUMPKIN, SLIME, button, caption, press_shade, pressed_in,
                 soft_shadow)
from menu_dialogs import _fading_rule, _panel
from slab import slab_panel
from svg import Svg, circle, f, path, polygon, rect, rounded_rect

CONTROL_W, CONTROL_H = 114, 80
CONTROL_FRAMES = 7
# frame: (caption, disabled, pressed)
CONTROL_LOOKS = [("AUTO", False, False), ("AUTO", True, False), ("AUTO", False, True),
                 ("SKIP", False, False), ("SKIP", False, True), ("STOP", False, False),
                 ("STOP", False, True)]
# The face each caption wears: AUTO the deck's, SKIP the cool one, STOP the warning red.
CLASSIC_FACES = {"AUTO": "indigo", "SKIP": "sapphire", "STOP": "ruby"}
HORROR_INKS = {"AUTO": BONE, "SKIP": SLIME, "STOP": PUMPKIN}


def _caption_y(word, fy, fh):
    """STOP's caption stands in the face's upper half, over the games left."""
    return fy + fh * 0.34 if word == "STOP" else fy + fh / 2 + 0.5


def auto_control():
    svg = Svg(CONTROL_W * CONTROL_FRAMES, CONTROL_H,
              "The AUTO control, Classic: 0 AUTO, 1 AUTO greyed out, 2 AUTO pressed, 3 SKIP, "
              "4 SKIP pressed, 5 STOP, 6 STOP pressed (tools/art/autoplay.py; caption: Bebas "
              "Neue, OFL)")
    for frame, (word, disabled, pressed) in enumerate(CONTROL_LOOKS):
        ox = frame * CONTROL_W
        fx, fy, fw, fh, _ = button(svg, ox + 4, 3, CONTROL_W - 8, CONTROL_H - 7, 14,
                                   CLASSIC_FACES[word], disabled, pressed=pressed)
        with pressed_in(svg, pressed):
            cy = _caption_y(word, fy, fh)
            if disabled:
                caption(svg, word, ox + CONTROL_W / 2, cy, 34, fill="#9C9CA4",
                        outline="#2A2A30", outline_width=2, shadow=None, tracking=2.5)
            else:
                caption(svg, word, ox + CONTROL_W / 2, cy, 34, outline="#07051A",
                        outline_width=2.8, shadow_opacity=0.45, tracking=2.5)
            if word == "SKIP":
                _skip_arrows(svg, ox + CONTROL_W / 2, fy + fh - 11, "#FFF6E0")
    return svg


def _skip_arrows(svg, cx, cy, colour):
    """Two chevrons under SKIP: straight to the end."""
    for dx in (-6, 4):
        svg.add(path(polygon([(cx + dx - 5, cy - 5), (cx + dx, cy), (cx + dx - 5, cy + 5)]),
                     fill="none", stroke=colour, stroke_width=2.2, stroke_linejoin="round",
                     stroke_linecap="round"))


def auto_control_horror():
    svg = Svg(CONTROL_W * CONTROL_FRAMES, CONTROL_H,
              "The AUTO control, Horror: a wooden sign before the haunted house; 0 AUTO, 1 AUTO "
              "greyed out, 2 AUTO pressed, 3 SKIP, 4 SKIP pressed, 5 STOP, 6 STOP pressed "
              "(tools/art/autoplay.py; caption: Bebas Neue, OFL)")
    # The board: 74 x 50 with its top at y 12, on two posts down to the ground.
    bw, bh, top = 76, 50, 12
    for frame, (word, disabled, pressed) in enumerate(CONTROL_LOOKS):
        ox = frame * CONTROL_W
        left = ox + (CONTROL_W - bw) / 2
        sink = PRESS_DEPTH if pressed else 0
        # Posts, then the board hung on them.
        for px in (left + 14, left + bw - 18):
            svg.add(path(rounded_rect(px, top + 8, 5, CONTROL_H - top - 10, 1.5),
                         fill="#2A1A10", stroke="#0A0604", stroke_width=1))
        y = top + sink
        soft_shadow(svg, left, y, bw, bh, 5, drop=1 if pressed else 3,
                    strength=0.6 if pressed else 1, spread=(2, 1, 0))
        wood = ([(0, "#6A6A6E"), (1, "#3A3A40")] if disabled else
                [(0, "#7A5232"), (0.5, "#5A3820"), (1, "#3A2212")])
        board = polygon([(left + 2, y + 3), (left + bw - 1, y), (left + bw - 3, y + bh - 2),
                         (left + 1, y + bh)])
        svg.add(path(board, fill=svg.linear(wood, 0, y, 0, y + bh), stroke="#140A04",
                     stroke_width=1.6, stroke_linejoin="round"))
        # Planks and their grain.
        for k in (1, 2):
            gy = y + bh * k / 3
            svg.add(path(f"M{f(left + 3)} {f(gy)} L{f(left + bw - 3)} {f(gy - 1)}",
                         stroke="#1E1008", stroke_width=1, stroke_opacity=0.7, fill="none"))
        for nx, ny in [(left + 7, y + 6), (left + bw - 7, y + 5), (left + 7, y + bh - 6),
                       (left + bw - 8, y + bh - 7)]:
            svg.add(circle(nx, ny, 1.5, fill="#B8B0A0" if not disabled else "#8A8A90"))
        if pressed:
            svg.add(path(board, fill="#000000", fill_opacity=0.28))
        ink = "#9C9CA4" if disabled else HORROR_INKS[word]
        cy = y + (bh * 0.34 if word == "STOP" else bh / 2 - (4 if word == "SKIP" else 0))
        caption(svg, word, ox + CONTROL_W / 2, cy, 30, fill=ink, outline="#0A0604",
                outline_width=0 if disabled else 2.6, shadow=None if disabled else "#000000",
                shadow_opacity=0.5, tracking=2)
        if word == "SKIP":
            _skip_arrows(svg, ox + CONTROL_W / 2, y + bh - 9, SLIME)
    return svg


CHIP_W, CHIP_H = 70, 34


def auto_chip():
    svg = Svg(CHIP_W * 3, CHIP_H, "A choice in the autoplay chooser: 0 not chosen, 1 chosen, "
                                  "2 pressed (tools/art/autoplay.py)")
    for frame in range(3):
        chosen, pressed = frame == 1, frame == 2
        ox = frame * CHIP_W
        x, y, w, h, r = ox + 2, 2, CHIP_W - 4, CHIP_H - 5, 9
        soft_shadow(svg, x, y, w, h, r, drop=1 if pressed else 2, strength=0.8,
                    spread=(1.5, 0))
        svg.add(path(rounded_rect(x, y, w, h, r),
                     fill="#F5C542" if chosen else "#8A8096", stroke="#05020A", stroke_width=1))
        face = ([(0, "#FFF0B0"), (0.5, "#F5C542"), (1, "#B8861E")] if chosen else
                [(0, "#3A3050"), (0.5, "#241C38"), (1, "#160F26")])
        svg.add(path(rounded_rect(x + 2, y + 2, w - 4, h - 4, r - 2),
                     fill=svg.linear(face, 0, y + 2, 0, y + h - 2)))
        if pressed:
            press_shade(svg, x + 2, y + 2, w - 4, h - 4, r - 2)
        else:
            svg.add(path(rounded_rect(x + 5, y + 3, w - 10, (h - 4) * 0.4, r - 5),
                         fill=svg.linear([(0, "#FFFFFF", 0.3 if chosen else 0.14),
                                          (1, "#FFFFFF", 0)], 0, y + 3, 0, y + 3 + h * 0.4)))
    return svg


AUTO_W, AUTO_H = 510, 300
ODDS_W, ODDS_H = 460, 440


def auto_panel():
    svg = Svg(AUTO_W, AUTO_H, "The autoplay chooser's panel: violet glass in a gold frame "
                              "(tools/art/autoplay.py)")
    _panel(svg, AUTO_W, AUTO_H, 22, 100, top=4)
    _fading_rule(svg, AUTO_W / 2, 44, 180)
    return svg


def auto_panel_horror():
    svg = Svg(AUTO_W, AUTO_H, "The autoplay chooser's panel, Horror: a grave-stone slab "
                              "(tools/art/autoplay.py)")
    slab_panel(svg, 10, 4, AUTO_W - 20, AUTO_H - 18, 22, AUTO_W / 2, 100)
    _fading_rule(svg, AUTO_W / 2, 44, 180, colour=SLIME, middle=SLIME)
    return svg


def odds_panel():
    svg = Svg(ODDS_W, ODDS_H, "The odds panel: violet glass in a gold frame "
                              "(tools/art/autoplay.py)")
    _panel(svg, ODDS_W, ODDS_H, 24, 140, top=4)
    _fading_rule(svg, ODDS_W / 2, 50, 180)
    _fading_rule(svg, ODDS_W / 2, 300, 180, opacity=0.35)
    return svg


def odds_panel_horror():
    svg = Svg(ODDS_W, ODDS_H, "The odds panel, Horror: a grave-stone slab "
                              "(tools/art/autoplay.py)")
    slab_panel(svg, 10, 4, ODDS_W - 20, ODDS_H - 18, 24, ODDS_W / 2, 140)
    _fading_rule(svg, ODDS_W / 2, 50, 180, colour=SLIME, middle=SLIME)
    _fading_rule(svg, ODDS_W / 2, 300, 180, opacity=0.35, colour=SLIME, middle=SLIME)
    return svg


def tube_area():
    """Nothing to see: the tube only lends its box to a press that asks for the result."""
    svg = Svg(116, 548, "The tube's press area: fully transparent (tools/art/autoplay.py)")
    svg.add(rect(0, 0, 116, 548, fill="#000000", fill_opacity=0))
    return svg


def tube_area_upright():
    """Nothing to see: the rail, upright, only lends its box to a press that asks for the
    result."""
    svg = Svg(640, 100, "The rail's press area: fully transparent (tools/art/autoplay.py)")
    svg.add(rect(0, 0, 640, 100, fill="#000000", fill_opacity=0))
    return svg
