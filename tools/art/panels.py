"""The game screen's fixed pieces that change with the theme: the paytable panel (sPayoutBox,
sPayoutBoxHorror, 188 x 240 at (8, 148)) and the ball dropper over the top of the tube
(sBallDropper, sBallDropperHorror, 110 x 80 at (860, 0)).

The paytable's text is the game's: the headings HITS and WIN on the header band (their letters
from y 10 to 28 of the panel) and up to seven rows 28 px apart under it, the first row's letters
at y 46..60. Each row sits on its own stripe, so the stripes only frame the rows that are there.
The dropper hides the balls as they come in at the top of the screen (x 10..99 of the sprite) and
lets them out of its lower lip into the tube's glass (x 4..106).
"""

import random

from kit import BONE, GOLD, GOLD_DEEP, GOLD_LIGHT, SLIME, cobweb, elliptic, gold_bevel, gold_rim
from svg import Svg, circle, ellipse, f, path, polygon, rect, rounded_rect, star

BOX_W, BOX_H = 188, 240
HEADER_TOP, HEADER_BOTTOM = 5, 37
ROW_TOP, ROW_STEP, ROWS = 39, 28, 7


def payout_box():
    svg = Svg(BOX_W, BOX_H, "Paytable panel, Classic: dark glass in a gold frame "
                            "(tools/art/panels.py)")
    x, y, w, h, r = 0.5, 0.5, BOX_W - 1, BOX_H - 1, 12
    svg.add(path(rounded_rect(x, y, w, h, r), fill=gold_rim(svg, y, y + h)))
    svg.add(path(rounded_rect(x + 2, y + 2, w - 4, h - 4, r - 2),
                 fill=gold_bevel(svg, y + 2, y + h - 2)))
    ix, iy, iw, ih, ir = x + 3.5, y + 3.5, w - 7, h - 7, r - 3.5
    svg.add(path(rounded_rect(ix, iy, iw, ih, ir), fill=svg.linear(
        [(0, "#1C1750"), (0.5, "#120E3A"), (1, "#0A0826")], 0, iy, 0, iy + ih)))
    # Header band: ruby under the headings, a gold rule beneath.
    band = (f"M{f(ix)} {f(HEADER_BOTTOM)} V{f(iy + ir)} A{f(ir)} {f(ir)} 0 0 1 {f(ix + ir)} "
            f"{f(iy)} H{f(ix + iw - ir)} A{f(ir)} {f(ir)} 0 0 1 {f(ix + iw)} {f(iy + ir)} "
            f"V{f(HEADER_BOTTOM)} Z")
    svg.add(path(band, fill=svg.linear([(0, "#C8203A"), (0.5, "#961028"), (1, "#5E0714")],
                                       0, iy, 0, HEADER_BOTTOM)))
    svg.add(path(band, fill=svg.linear([(0, "#FFFFFF", 0.22), (0.5, "#FFFFFF", 0)],
                                       0, iy, 0, HEADER_BOTTOM)))
    svg.add(rect(ix, HEADER_BOTTOM, iw, 1.6, fill=GOLD))
    svg.add(rect(ix, HEADER_BOTTOM + 1.6, iw, 1, fill="#5A3A08"))
    # A gold diamond between the two headings.
    cx, cy = BOX_W / 2, (HEADER_TOP + HEADER_BOTTOM) / 2 + 0.5
    svg.add(path(polygon([(cx, cy - 6), (cx + 6, cy), (cx, cy + 6), (cx - 6, cy)]),
                 fill=GOLD, stroke="#5A3A08", stroke_width=1))
    svg.add(path(f"M{f(cx - 30)} {f(cy)} H{f(cx - 10)} M{f(cx + 10)} {f(cy)} H{f(cx + 30)}",
                 stroke=GOLD, stroke_width=1, stroke_opacity=0.6, fill="none"))
    # The rows' stripes, every other one a shade lighter, with a gold hairline between rows.
    for i in range(ROWS):
        top = ROW_TOP + ROW_STEP * i + 1
        svg.add(rect(ix + 4, top, iw - 8, ROW_STEP - 2, fill="#6A5CFF",
                     fill_opacity=0.1 if i % 2 == 0 else 0.04, rx=4))
    # Gloss over the top of the glass.
    svg.add(path(rounded_rect(ix + 4, HEADER_BOTTOM + 3, iw - 8, 60, 8), fill=svg.linear(
        [(0, "#FFFFFF", 0.07), (1, "#FFFFFF", 0)], 0, HEADER_BOTTOM + 3, 0, HEADER_BOTTOM + 63)))
    return svg


def payout_box_horror():
    svg = Svg(BOX_W, BOX_H, "Paytable panel, Horror: an old slab of coffin wood bound in iron, "
                            "webbed and dripping slime (tools/art/panels.py)")
    rng = random.Random(7)
    x, y, w, h = 1, 1, BOX_W - 2, BOX_H - 2
    # Slightly uneven edges: a hewn board, not a machined panel.
    pts = []
    for i in range(12):
        pts.append((x + w * i / 11 + rng.uniform(-0.8, 0.8), y + rng.uniform(0, 1.2)))
    for i in range(1, 16):
        pts.append((x + w - rng.uniform(0, 1.2), y + h * i / 16))
    for i in range(11, -1, -1):
        pts.append((x + w * i / 11 + rng.uniform(-0.8, 0.8), y + h - rng.uniform(0, 1.2)))
    for i in range(15, 0, -1):
        pts.append((x + rng.uniform(0, 1.2), y + h * i / 16))
    slab = polygon(pts)
    svg.add(path(slab, fill="#1A1222", stroke="#05020A", stroke_width=2))
    # Planks: grain lines and the seams between three boards.
    grain = []
    for k in range(26):
        gx = 6 + k * 7 + rng.uniform(-1.5, 1.5)
        d = f"M{f(gx)} 4"
        yy = 4
        while yy < BOX_H - 4:
            yy += rng.uniform(18, 34)
            d += f" L{f(gx + rng.uniform(-1.4, 1.4))} {f(min(yy, BOX_H - 4))}"
        grain.append(d)
    svg.add(path(" ".join(grain), stroke="#2C2036", stroke_width=0.8, fill="none"))
    svg.add(path("M63 3 V237 M125 3 V237", stroke="#07030C", stroke_width=1.6, fill="none"))
    # The reading field: darker, a bone hairline round it.
    fx, fy, fw, fh = 7, 5, BOX_W - 14, BOX_H - 10
    svg.add(path(rounded_rect(fx, fy, fw, fh, 6), fill="#0C0714", fill_opacity=0.82))
    svg.add(path(rounded_rect(fx + 2, fy + 2, fw - 4, fh - 4, 5), fill="none", stroke=BONE,
                 stroke_width=0.8, stroke_opacity=0.35))
    # Header: sickly green light seeping from behind the headings.
    svg.add(rect(fx + 3, HEADER_TOP + 1, fw - 6, HEADER_BOTTOM - HEADER_TOP - 2, rx=4,
                 fill=svg.linear([(0, "#2E1A3E"), (0.6, "#1C0E28"), (1, "#120A1A")],
                                 0, HEADER_TOP, 0, HEADER_BOTTOM)))
    svg.add(rect(fx + 3, HEADER_BOTTOM - 12, fw - 6, 12,
                 fill=svg.linear([(0, SLIME, 0), (1, SLIME, 0.22)], 0, HEADER_BOTTOM - 12,
                                 0, HEADER_BOTTOM)))
    svg.add(rect(fx + 3, HEADER_BOTTOM, fw - 6, 1.5, fill=SLIME, fill_opacity=0.75))
    cx, cy = BOX_W / 2, (HEADER_TOP + HEADER_BOTTOM) / 2 + 0.5
    _skull(svg, cx, cy, 7, "#D8D0BC")
    for i in range(ROWS):
        top = ROW_TOP + ROW_STEP * i + 1
        svg.add(rect(fx + 5, top, fw - 10, ROW_STEP - 2, rx=3, fill="#9A6ACF",
                     fill_opacity=0.09 if i % 2 == 0 else 0.035))
    # Slime dripping from the header's rule, short, and only where no row's figures reach.
    drips = []
    for dx, length in [(-30, 5), (-21, 8), (-12, 4), (10, 6), (19, 4), (28, 8)]:
        px = cx + dx
        top = HEADER_BOTTOM + 1
        drips.append(f"M{f(px - 2.2)} {f(top)} C{f(px - 2.2)} {f(top + length * 0.6)} "
                     f"{f(px - 1.6)} {f(top + length)} {f(px)} {f(top + length)} "
                     f"C{f(px + 1.6)} {f(top + length)} {f(px + 2.2)} {f(top + length * 0.6)} "
                     f"{f(px + 2.2)} {f(top)} Z")
    svg.add(path(" ".join(drips), fill=svg.linear([(0, SLIME), (1, "#3E9A00")], 0, HEADER_BOTTOM,
                                                  0, HEADER_BOTTOM + 14)))
    # Iron corner brackets with rivets.
    for cxr, cyr, sx, sy in [(0, 0, 1, 1), (BOX_W, 0, -1, 1), (0, BOX_H, 1, -1),
                             (BOX_W, BOX_H, -1, -1)]:
        bracket = polygon([(cxr, cyr), (cxr + sx * 22, cyr), (cxr + sx * 22, cyr + sy * 5),
                           (cxr + sx * 5, cyr + sy * 5), (cxr + sx * 5, cyr + sy * 22),
                           (cxr, cyr + sy * 22)])
        svg.add(path(bracket, fill="#3A3440", stroke="#0A060E", stroke_width=1))
        for rx, ry in [(14, 2.6), (2.6, 14)]:
            px, py = cxr + sx * rx, cyr + sy * ry
            svg.add(circle(px, py, 1.6, fill="#8A8296"))
    # Cobwebs in two corners, over the wood only.
    cobweb(svg, 3, 3, 1, 1, 30, "#CFC8DA", 0.5)
    cobweb(svg, BOX_W - 3, BOX_H - 3, -1, -1, 34, "#CFC8DA", 0.5)
    return svg


def _skull(svg, cx, cy, r, colour):
    """A small skull: cranium, jaw, two eye holes and a nose."""
    d = (f"M{f(cx - r)} {f(cy)} A{f(r)} {f(r)} 0 1 1 {f(cx + r)} {f(cy)} "
         f"C{f(cx + r)} {f(cy + r * 0.55)} {f(cx + r * 0.6)} {f(cy + r * 0.6)} {f(cx + r * 0.55)} "
         f"{f(cy + r * 0.8)} V{f(cy + r * 1.25)} H{f(cx - r * 0.55)} V{f(cy + r * 0.8)} "
         f"C{f(cx - r * 0.6)} {f(cy + r * 0.6)} {f(cx - r)} {f(cy + r * 0.55)} "
         f"{f(cx - r)} {f(cy)} Z")
    svg.add(path(d, fill=colour, stroke="#1A1008", stroke_width=0.8))
    for ex in (-0.42, 0.42):
        svg.add(ellipse(cx + ex * r, cy + r * 0.05, r * 0.3, r * 0.34, fill="#1A1008"))
    svg.add(path(polygon([(cx, cy + r * 0.38), (cx - r * 0.14, cy + r * 0.66),
                          (cx + r * 0.14, cy + r * 0.66)]), fill="#1A1008"))
    svg.add(path(f"M{f(cx - r * 0.3)} {f(cy + r * 0.95)} V{f(cy + r * 1.25)} M{f(cx)} "
                 f"{f(cy + r * 0.95)} V{f(cy + r * 1.25)} M{f(cx + r * 0.3)} {f(cy + r * 0.95)} "
                 f"V{f(cy + r * 1.25)}", stroke="#1A1008", stroke_width=0.7, fill="none"))


DROP_W, DROP_H = 110, 80


def _ball(svg, cx, cy, r, colour, dark):
    svg.add(circle(cx, cy, r, fill=svg.radial(
        [(0, "#FFFFFF"), (0.25, colour), (1, dark)], cx - r * 0.35, cy - r * 0.4, r * 1.3,
        cx - r * 0.45, cy - r * 0.5)))
    svg.add(circle(cx, cy, r * 0.42, fill="#FFF8EC", fill_opacity=0.9))


def ball_dropper():
    """A gold hopper with a glass front, the balls of the draw heaped inside it, over a collar that
    narrows into the tube. It runs off the top of the screen and is opaque all the way down, so a
    ball coming in is hidden until it drops out of the collar."""
    svg = Svg(DROP_W, DROP_H, "Ball dropper, Classic: a glass-fronted gold hopper "
                              "(tools/art/panels.py)")
    cx = DROP_W / 2
    # The cabinet.
    svg.add(rect(0, 0, DROP_W, 50, fill=svg.linear(
        [(0, "#7A4E0E"), (0.08, GOLD_LIGHT), (0.16, GOLD_DEEP), (0.84, GOLD_DEEP),
         (0.92, GOLD_LIGHT), (1, "#7A4E0E")], 0, 0, DROP_W, 0)))
    wx, wy, ww, wh = 7, 9, DROP_W - 14, 44
    window = rounded_rect(wx, wy, ww, wh - wy, 7)
    svg.add(path(window, fill=svg.linear([(0, "#0A0826"), (1, "#241E66")], 0, 0, 0, wh),
                 stroke="#4A2E06", stroke_width=1.5))
    # The balls, heaped towards the middle where they fall through.
    rng = random.Random(5)
    colours = [("#D7263D", "#5E0714"), ("#3A4FD0", "#0E1450"), ("#F5C542", "#7A4E0E"),
               ("#2EAA5A", "#0A3A1A"), ("#A040D0", "#3A0A5A")]
    rows = [(35, [-36, -18, 0, 18, 36]), (21, [-27, -9, 9, 27])]
    for by, xs in rows:
        for bx in xs:
            c, d = rng.choice(colours)
            _ball(svg, cx + bx + rng.uniform(-1.5, 1.5), by + rng.uniform(-1, 1), 8.6, c, d)
    # Glass: reflections over the heap.
    svg.add(path(window, fill=svg.linear([(0, "#FFFFFF", 0.16), (0.35, "#FFFFFF", 0.02),
                                          (0.6, "#FFFFFF", 0), (1, "#9FB4FF", 0.14)],
                                         wx, 0, wx + ww, 0)))
    svg.add(path(f"M{f(wx + 9)} {f(wy + 3)} L{f(wx + 4)} {f(wh - 10)}", stroke="#FFFFFF",
                 stroke_width=3, stroke_opacity=0.35, stroke_linecap="round", fill="none"))
    # The cap: a rounded gold lid over the glass, a ruby jewel in its middle.
    svg.add(path(rounded_rect(1, 0.5, DROP_W - 2, 10, 5), fill=gold_rim(svg, 0.5, 10.5),
                 stroke="#4A2E06", stroke_width=1))
    svg.add(rect(4, 2, DROP_W - 8, 1.2, fill="#FFF6D0", fill_opacity=0.7))
    svg.add(circle(cx, 5.5, 3.2, fill=svg.radial([(0, "#FF9AA6"), (0.5, "#D7263D"),
                                                  (1, "#5E0714")], cx - 1, 4.5, 4),
                   stroke="#4A2E06", stroke_width=0.8))
    # The collar: a stepped gold ring that narrows to the tube's width.
    collar = polygon([(0, 46), (DROP_W, 46), (DROP_W, 56), (DROP_W - 4, 60), (DROP_W - 4, 74),
                      (DROP_W - 1, 77), (DROP_W - 1, 80), (1, 80), (1, 77), (4, 74), (4, 60),
                      (0, 56)])
    svg.add(path(collar, fill=svg.linear([(0, "#7A4E0E"), (0.2, GOLD_LIGHT), (0.42, GOLD),
                                          (0.62, GOLD_DEEP), (0.82, "#FFE08A"), (1, "#7A4E0E")],
                                         0, 0, DROP_W, 0), stroke="#4A2E06", stroke_width=1))
    svg.add(rect(0, 46, DROP_W, 2, fill="#FFF6D0", fill_opacity=0.7))
    svg.add(path("M4 60 H106 M4 74 H106", stroke="#4A2E06", stroke_width=1, fill="none"))
    # A ruby band with marquee bulbs round the collar.
    svg.add(rect(6, 62, DROP_W - 12, 10, rx=2, fill=svg.linear(
        [(0, "#E8485C"), (0.5, "#A8142A"), (1, "#6E0A18")], 0, 62, 0, 72)))
    for i in range(9):
        bx = 13 + i * 10.5
        svg.add(circle(bx, 67, 3.4, fill=svg.radial(
            [(0, "#FFE9A0", 0.7), (1, "#FFB347", 0)], bx, 67, 3.4)))
        svg.add(circle(bx, 67, 1.6, fill="#FFF6D0"))
    svg.add(path(star(cx, 53, 4, 0.8), fill="#FFFFFF", fill_opacity=0.9))
    return svg


def ball_dropper_horror():
    """An iron hopper with a skull at its throat under a riveted iron lid, whole inside the screen;
    slime oozes from its lower lip into the tube. Opaque all the way down, like the Classic
    one."""
    svg = Svg(DROP_W, DROP_H, "Ball dropper, Horror: a riveted iron hopper with a skull "
                              "(tools/art/panels.py)")
    cx = DROP_W / 2
    hopper = polygon([(0, 6), (DROP_W, 6), (DROP_W, 18), (DROP_W - 4, 64), (DROP_W - 1, 70),
                      (DROP_W - 1, 80), (1, 80), (1, 70), (4, 64), (0, 18)])
    svg.add(path(hopper, fill=svg.linear([(0, "#16121C"), (0.25, "#4A4454"), (0.45, "#2C2634"),
                                          (0.75, "#3E3848"), (1, "#100C16")], 0, 0, DROP_W, 0),
                 stroke="#050308", stroke_width=1.5))
    # Iron bands, rivets, and rust streaks.
    svg.add(path("M0 10 H110 M1 26 H109 M3 62 H107", stroke="#0A070E", stroke_width=3,
                 fill="none"))
    svg.add(path("M0 9 H110 M1 25 H109 M3 61 H107", stroke="#6A6276", stroke_width=1,
                 fill="none", stroke_opacity=0.8))
    for y, inset in [(5, 0), (22, 2), (66, 5)]:
        for i in range(8):
            rx = inset + 6 + i * (DROP_W - 2 * inset - 12) / 7
            svg.add(circle(rx, y, 1.7, fill="#9A92A6", stroke="#0A070E", stroke_width=0.6))
    streaks = []
    for sx, top, length in [(22, 27, 20), (30, 27, 12), (84, 27, 24), (95, 27, 10)]:
        streaks.append(f"M{f(sx)} {f(top)} L{f(sx + 1)} {f(top + length)}")
    svg.add(path(" ".join(streaks), stroke="#7A3A1A", stroke_width=2, stroke_opacity=0.45,
                 fill="none", stroke_linecap="round"))
    # The lid: a domed iron plate over the hopper's mouth.
    svg.add(path(rounded_rect(2, 0.5, DROP_W - 4, 9, 4.5), fill=svg.linear(
        [(0, "#7A7286"), (0.4, "#4A4454"), (1, "#16121C")], 0, 0.5, 0, 9.5), stroke="#050308",
        stroke_width=1))
    svg.add(rect(6, 1.8, DROP_W - 12, 1, fill="#B8B0C4", fill_opacity=0.5))
    # Green light from the throat.
    svg.add(ellipse(cx, 44, 34, 16, fill=elliptic(svg, [(0, SLIME, 0.4), (1, SLIME, 0)],
                                                  cx, 44, 34, 16)))
    _skull(svg, cx, 40, 12, BONE)
    # Green glowing eyes in the skull.
    for ex in (-5, 5):
        svg.add(ellipse(cx + ex, 40.6, 2, 2.2, fill=SLIME))
    # The lower lip and its slime.
    svg.add(rect(1, 70, DROP_W - 2, 10, fill=svg.linear([(0, "#4A4454"), (1, "#16121C")],
                                                        0, 70, 0, 80)))
    svg.add(path("M1 80 H109 V76 C96 76 96 80 88 80 C80 80 80 76 70 76 C60 76 58 80 50 80 "
                 "C42 80 40 76 30 76 C20 76 18 80 10 80 C6 80 4 76 1 76 Z",
                 fill=SLIME, fill_opacity=0.85))
    svg.add(path("M1 77 C4 77 6 80 10 80 M30 77 C40 77 42 80 50 80 M70 77 C80 77 80 80 88 80",
                 stroke="#D8FF9A", stroke_width=0.8, stroke_opacity=0.7, fill="none"))
    return svg
