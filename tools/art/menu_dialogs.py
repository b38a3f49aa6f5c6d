"""The menus' dialogs: the rating prompt's panel (sRatingBox) and its buttons (sDialogButton), and
the welcome box of a player's first visit to the statistics screen (sWelcomeBox).

Classic's look is the game's own message box's, violet glass in a bevelled gold frame; Horror's
(sRatingBoxHorror, sWelcomeBoxHorror) is its grave-stone slab trimmed in slime green, with the
same places for the texts. The game writes the texts, so the panel stays calm wherever they go:
- sRatingBox, 560 x 330, origin at its centre, shown at (512, 300): the heading at y 30 of the
  frame (on a ruby band) and seven lines of question under it from y 67 to about 255 (Dialog
  font, 26 px a line). Five gold stars below the text say what is asked; the YES and NO buttons
  stand under the panel.
- sDialogButton, 160 x 56, origin at its centre: a ruby button without a caption; the game writes
  YES or NO over its centre. Frame 0 at rest, 1 pressed.
- sWelcomeBox, 520 x 300, origin at its centre, shown at (512, 320): a heading at y 30 and five
  lines from y 62 to about 175 (Standard font, 22 px a line). At its foot the game writes
  TAP TO CONTINUE or CLICK TO CONTINUE, by the player's pointer, centred on y 244 between two
  gold diamonds, which leave the longer of the two room.
"""

from dialog import ruby_button_rim
from kit import GOLD, GOLD_DEEP, GOLD_LIGHT, IVORY, PUMPKIN, SLIME, chip_inlays, elliptic
from slab import slab_panel
from svg import Svg, circle, ellipse, f, path, polygon, rect, rounded_rect, star
from title_backgrounds import pumpkin

RATING_W, RATING_H = 560, 330
BUTTON_W, BUTTON_H = 160, 56
WELCOME_W, WELCOME_H = 520, 300
# The diamonds either side of the welcome box's hint, this far from its centre: CLICK TO CONTINUE
# in the SmallBanner role is about 140 px wide.
HINT_DIAMOND_DX = 92


def _gold(svg, top, bottom):
    return svg.linear([(0, "#FFF0B0"), (0.3, GOLD), (0.62, GOLD_DEEP), (1, "#7A4E0E")],
                      0, top, 0, bottom)


def _panel(svg, w, h, r, glow_y, top=7):
    """The shadow, gold frame and violet glass of a dialog as wide as the sprite, its frame from
    y `top` down to 14 px above the sprite's foot (the shadow falls below); returns the glass's
    box. `glow_y` is where the light pools behind the text."""
    x, y, pw, ph = 10, top, w - 20, h - 14 - top
    for grow, o in [(10, 0.08), (6, 0.12), (3, 0.18), (0, 0.3)]:
        svg.add(path(rounded_rect(x - grow, y + 8 - grow / 2, pw + 2 * grow, ph + grow, r + grow),
                     fill="#000000", fill_opacity=o))
    svg.add(path(rounded_rect(x, y, pw, ph, r), fill=_gold(svg, y, y + ph)))
    svg.add(path(rounded_rect(x + 4, y + 4, pw - 8, ph - 8, r - 4),
                 fill=svg.linear([(0, "#6B4208"), (0.5, "#B8861E"), (1, "#FFE08A")],
                                 0, y + 4, 0, y + ph - 4)))
    fx, fy, fw, fh, fr = x + 8, y + 8, pw - 16, ph - 16, r - 8
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=svg.linear(
        [(0, "#33266E"), (0.4, "#1C1548"), (1, "#0E0A28")], 0, fy, 0, fy + fh)))
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
        svg, [(0, "#5A48B0", 0.32), (1, "#5A48B0", 0)], w / 2, glow_y, fw * 0.46, fh * 0.36)))
    svg.add(path(rounded_rect(fx + 6, fy + 4, fw - 12, fh * 0.3, max(2, fr - 4)),
                 fill=svg.linear([(0, "#FFFFFF", 0.1), (1, "#FFFFFF", 0)],
                                 0, fy + 4, 0, fy + 4 + fh * 0.3)))
    # A gold hairline inside the frame, a diamond in each corner.
    ix, iy, iw, ih = fx + 8, fy + 8, fw - 16, fh - 16
    svg.add(path(rounded_rect(ix, iy, iw, ih, max(2, fr - 6)), fill="none", stroke=GOLD,
                 stroke_width=1, stroke_opacity=0.45))
    diamonds = [polygon([(cx, cy - 5), (cx + 5, cy), (cx, cy + 5), (cx - 5, cy)])
                for cx, cy in [(ix + 13, iy + 13), (ix + iw - 13, iy + 13),
                               (ix + 13, iy + ih - 13), (ix + iw - 13, iy + ih - 13)]]
    svg.add(path(" ".join(diamonds), fill=GOLD, fill_opacity=0.85))
    return fx, fy, fw, fh, fr


def _fading_rule(svg, cx, y, half, opacity=0.5, colour=GOLD, middle=GOLD_LIGHT):
    fade = svg.linear([(0, colour, 0), (0.5, middle, opacity), (1, colour, 0)],
                      cx - half, 0, cx + half, 0)
    svg.add(rect(cx - half, y - 0.6, 2 * half, 1.2, fill=fade))


def rating_box():
    svg = Svg(RATING_W, RATING_H, "The rating prompt's panel: violet glass in a gold frame, a "
                                  "ruby band for the heading, five stars (tools/art/"
                                  "menu_dialogs.py)")
    cx = RATING_W / 2
    fx, fy, fw, fh, fr = _panel(svg, RATING_W, RATING_H, 26, 150)
    # The heading's band: ruby, gold-edged, fading out at both ends, the heading at its middle.
    top, bottom = 24, 62
    band = rounded_rect(cx - 200, top, 400, bottom - top, 8)
    svg.add(path(band, fill=svg.linear([(0, "#C8203A"), (0.5, "#8E0F24"), (1, "#5E0714")],
                                       0, top, 0, bottom)))
    svg.add(path(band, fill=svg.linear([(0, "#1C1548", 1), (0.16, "#1C1548", 0),
                                        (0.84, "#1C1548", 0), (1, "#1C1548", 1)],
                                       cx - 200, 0, cx + 200, 0)))
    for ly in (top + 0.5, bottom - 0.5):
        svg.add(rect(cx - 200, ly - 0.7, 400, 1.4, fill=svg.linear(
            [(0, GOLD, 0), (0.2, GOLD, 0.8), (0.5, GOLD_LIGHT, 1), (0.8, GOLD, 0.8),
             (1, GOLD, 0)], cx - 200, 0, cx + 200, 0)))
    for side in (-1, 1):
        dx = cx + side * 150
        svg.add(path(polygon([(dx, 43 - 4), (dx + 4, 43), (dx, 43 + 4), (dx - 4, 43)]),
                     fill=GOLD_LIGHT, fill_opacity=0.9))
    # Five stars under the question, each in a soft glow.
    _fading_rule(svg, cx, 266, 190, 0.45)
    for i in range(5):
        sx = cx + (i - 2) * 40
        svg.add(circle(sx, 288, 19, fill=svg.radial([(0, "#FFD86B", 0.35), (1, "#FFD86B", 0)],
                                                    sx, 288, 19)))
        svg.add(path(star(sx, 290, 14.5, 6.2, points=5), fill="#3A1A02", fill_opacity=0.6))
        svg.add(path(star(sx, 288, 14.5, 6.2, points=5), fill=svg.linear(
            [(0, "#FFFBEA"), (0.45, GOLD), (1, "#C8862A")], 0, 274, 0, 302),
            stroke="#5A3A08", stroke_width=1, stroke_linejoin="round"))
    return svg


def rating_box_horror():
    svg = Svg(RATING_W, RATING_H, "The rating prompt's panel, Horror: a grave-stone slab trimmed "
                                  "in slime green, a dark band for the heading, five pumpkin "
                                  "stars (tools/art/menu_dialogs.py)")
    cx = RATING_W / 2
    slab_panel(svg, 10, 7, RATING_W - 20, RATING_H - 21, 26, cx, 150)
    top, bottom = 24, 62
    band = rounded_rect(cx - 200, top, 400, bottom - top, 8)
    svg.add(path(band, fill=svg.linear([(0, "#0A1406"), (0.5, "#05080A"), (1, "#0A0610")],
                                       0, top, 0, bottom)))
    for ly in (top + 0.5, bottom - 0.5):
        svg.add(rect(cx - 200, ly - 0.7, 400, 1.4, fill=svg.linear(
            [(0, SLIME, 0), (0.2, SLIME, 0.7), (0.5, "#C8FF5A", 1), (0.8, SLIME, 0.7),
             (1, SLIME, 0)], cx - 200, 0, cx + 200, 0)))
    for side in (-1, 1):
        dx = cx + side * 150
        svg.add(path(polygon([(dx, 43 - 4), (dx + 4, 43), (dx, 43 + 4), (dx - 4, 43)]),
                     fill=SLIME, fill_opacity=0.9))
    _fading_rule(svg, cx, 266, 190, 0.45, SLIME, "#C8FF5A")
    for i in range(5):
        sx = cx + (i - 2) * 40
        svg.add(circle(sx, 288, 19, fill=svg.radial([(0, PUMPKIN, 0.35), (1, PUMPKIN, 0)],
                                                    sx, 288, 19)))
        svg.add(path(star(sx, 290, 14.5, 6.2, points=5), fill="#1A0602", fill_opacity=0.6))
        svg.add(path(star(sx, 288, 14.5, 6.2, points=5), fill=svg.linear(
            [(0, "#FFE8C0"), (0.45, PUMPKIN), (1, "#A83A02")], 0, 274, 0, 302),
            stroke="#3A1202", stroke_width=1, stroke_linejoin="round"))
    return svg


def dialog_button():
    """Two frames side by side: 0 at rest, 1 pressed (lit, and sunk by a pixel)."""
    svg = Svg(BUTTON_W * 2, BUTTON_H, "The dialogs' button, without a caption: 0 at rest, 1 "
                                      "pressed (tools/art/menu_dialogs.py)")
    for frame in (0, 1):
        pressed = frame == 1
        ox = frame * BUTTON_W
        sink = 1 if pressed else 0
        x, y, w, h, r = ox + 7, 5 + sink, BUTTON_W - 14, BUTTON_H - 13, 15
        face_top, face_bottom = ruby_button_rim(svg, x, y, w, h, r, pressed, rest_drop=4,
                                                halo=[(4, 4.5, 0.22), (2.4, 2, 0.7)])
        # Pressed, the face's top lights up; its middle, under the word, stays deep red.
        face = ([(0, "#FF7A8C"), (0.22, "#D82E46"), (0.5, "#B41A30"), (0.7, "#9E1228"),
                 (1, "#7A0C1E")]
                if pressed else
                [(0, "#E8485C"), (0.3, "#C21E36"), (0.5, "#A8142A"), (0.7, "#94102A"),
                 (1, "#6E0A18")])
        svg.add(path(rounded_rect(x + 5, face_top, w - 10, h - 10, r - 5),
                     fill=svg.linear(face, 0, face_top, 0, face_bottom)))
        gloss = (h - 10) * 0.25
        svg.add(path(rounded_rect(x + 9, face_top + 1.5, w - 18, gloss, min(r - 8, gloss / 2)),
                     fill=svg.linear([(0, "#FFFFFF", 0.42 if pressed else 0.3),
                                      (1, "#FFFFFF", 0)],
                                     0, face_top + 1.5, 0, face_top + 1.5 + gloss)))
        # Gold studs at the face's ends frame the word the game writes.
        for sx in (x + 16, x + w - 16):
            svg.add(path(polygon([(sx, y + h / 2 - 4.5), (sx + 4.5, y + h / 2),
                                  (sx, y + h / 2 + 4.5), (sx - 4.5, y + h / 2)]),
                         fill=GOLD_LIGHT, stroke="#5A0A18", stroke_width=0.8))
    return svg


def welcome_box():
    svg = Svg(WELCOME_W, WELCOME_H, "The welcome box: violet glass in a gold frame, chips, and "
                                    "room for the game's hint at its foot "
                                    "(tools/art/menu_dialogs.py)")
    cx = WELCOME_W / 2
    # The frame reaches the sprite's top, so it hides the statistics row just under it.
    fx, fy, fw, fh, fr = _panel(svg, WELCOME_W, WELCOME_H, 26, 110, top=1)
    # A gold rule under the heading's line, and one above the foot.
    _fading_rule(svg, cx, 55, 120, 0.4)
    _fading_rule(svg, cx, 196, 200, 0.45)
    # The foot: a stack of chips at each side of the hint.
    for sx, colours in [(cx - 160, ["#D7263D", "#2A4FD0", "#1E9A50", "#D7263D"]),
                        (cx + 160, ["#1E9A50", "#D7263D", "#2A4FD0", "#F07A18"])]:
        _chip_stack(svg, sx, 252, colours)
    for side in (-1, 1):
        px = cx + side * HINT_DIAMOND_DX
        svg.add(path(polygon([(px, 240), (px + 4, 244), (px, 248), (px - 4, 244)]), fill=GOLD,
                     fill_opacity=0.85))
    return svg


def welcome_box_horror():
    svg = Svg(WELCOME_W, WELCOME_H, "The welcome box, Horror: a grave-stone slab trimmed in slime "
                                    "green, pumpkins, and room for the game's hint at its foot "
                                    "(tools/art/menu_dialogs.py)")
    cx = WELCOME_W / 2
    # The frame reaches the sprite's top, so it hides the statistics row just under it.
    slab_panel(svg, 10, 1, WELCOME_W - 20, WELCOME_H - 15, 26, cx, 110)
    _fading_rule(svg, cx, 55, 120, 0.4, SLIME, "#C8FF5A")
    _fading_rule(svg, cx, 196, 200, 0.45, SLIME, "#C8FF5A")
    for sx in (cx - 160, cx + 160):
        svg.add(ellipse(sx + 1, 258, 20, 5, fill="#000000", fill_opacity=0.45))
        pumpkin(svg, sx, 244, 16)
    for side in (-1, 1):
        px = cx + side * HINT_DIAMOND_DX
        svg.add(path(polygon([(px, 240), (px + 4, 244), (px, 248), (px - 4, 244)]), fill=SLIME,
                     fill_opacity=0.85))
    return svg


def _chip_stack(svg, cx, base, colours):
    """Chips stacked, seen from a little above: edges striped, the top one's face showing."""
    rx, ry, step = 19, 6.5, 7
    svg.add(ellipse(cx + 1, base + 4, rx + 3, ry + 1.5, fill="#000000", fill_opacity=0.45))
    for k, colour in enumerate(colours):
        y = base - k * step
        side = (f"M{f(cx - rx)} {f(y - step)} V{f(y)} A{f(rx)} {f(ry)} 0 0 0 {f(cx + rx)} "
                f"{f(y)} V{f(y - step)} Z")
        svg.add(path(side, fill=colour, stroke="#1A0A10", stroke_width=1))
        stripes = " ".join(f"M{f(cx + dx)} {f(y - step + 1.5 + ry * 0.9)} V{f(y + ry * 0.86)}"
                           for dx in (-12, -4, 4, 12))
        svg.add(path(stripes, stroke=IVORY, stroke_width=2.4, stroke_opacity=0.85, fill="none"))
        svg.add(path(side, fill=svg.linear([(0, "#FFFFFF", 0.18), (0.4, "#FFFFFF", 0),
                                            (1, "#000000", 0.3)], cx - rx, 0, cx + rx, 0)))
    top = base - len(colours) * step
    svg.add(ellipse(cx, top, rx, ry, fill=colours[-1], stroke="#1A0A10", stroke_width=1))
    svg.add(f'<g transform="translate({f(cx)} {f(top)}) scale(1 {f(ry / rx)}) '
            f'translate({f(-cx)} {f(-top)})">' +
            path(chip_inlays(cx, top, rx, turn=0.2, outer=0.94, inner=0.66), fill=IVORY) +
            circle(cx, top, rx * 0.5, fill="none", stroke=IVORY, stroke_width=1.4,
                   stroke_opacity=0.9) + "</g>")
    svg.add(ellipse(cx - 6, top - 2, 6, 1.8, fill="#FFFFFF", fill_opacity=0.3))

