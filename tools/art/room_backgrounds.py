"""The game screen's backgrounds: bgClassicRoomClassic (the casino lounge) and bgClassicRoomHorror
(the haunted night), 1024 x 640.

Everything that never moves is here: the board's frame behind the 80 spots, the prompt's band in
the wider gap between the board's fourth and fifth rows, the left column's panels (the banner's
sign, the denomination's plate, the MARKED and HIT boxes), the control deck along the bottom with
the BET and PAID boxes, and the tube's glass. The game writes its texts over calm, dark areas of
these; the sprites (spots, buttons, the paytable's frame, the dropper, the moon, the house) are
placed over them at the positions named below.
"""

import math
import random

import glyphs
from kit import (BONE, GOLD, GOLD_DARK, GOLD_LIGHT, NIGHT, PUMPKIN, RUBY, SLIME, chip_inlays,
                 cobweb, elliptic, gold_bevel, gold_rim, soft_shadow, vignette)
from svg import Svg, circle, ellipse, f, path, perimeter_points, polygon, rect, rounded_rect, star
from title_backgrounds import hill, mist, pumpkin, tree
from title_logos import bat, bolt_points, gold_letters

W, H = 1024, 640

# Where the game puts things (screen pixels).
SPOT_W, SPOT_H = 60, 46
SPOT_X = [210 + 65 * c for c in range(10)]
SPOT_Y = [100, 150, 200, 250, 335, 385, 435, 485]
BOARD = (202, 91, 660, 449)          # the board's frame, round the spots (x 210..855, y 100..531)
PROMPT = (206, 299, 652, 33)         # the prompt's band; its text centred at x 532 from y 306
BANNER = (3, -14, 198, 160)          # the Surge banner's sign, hung from above the screen's top;
                                     # its text at y 4..142 round x 102
COLUMN = (3, 150, 198, 390)          # the left column's panel, behind the paytable (y 148..388)
DENOM = (28, 414, 148, 46)           # the denomination's plate; "25c" from y 418, centred on 102
COUNTERS = [(8, 474, 188, 28), (8, 506, 188, 28)]   # MARKED and HIT
DECK_TOP = 542                       # the control deck: buttons at y 548, meters at y 596
METERS = [(210, 596, 120, 40), (338, 596, 120, 40)]  # BET and PAID
TUBE = (864, 76, 102, 472)           # the tube's glass, under the dropper (860..970 x 0..80)
LAST_BALL = (805, 50, 46)            # the big last ball's place (its sprite at 760, 5, 90 x 90)


def _box(b):
    x, y, w, h = b
    return x, y, w, h


# ---------------------------------------------------------------------------------------------
# Classic

def classic():
    svg = Svg(W, H, "Game screen, Classic theme: the casino lounge (tools/art/room_backgrounds.py)")
    rng = random.Random(41)
    _lounge_wall(svg, rng)
    _classic_logo(svg)
    _classic_last_ball(svg)
    _classic_banner(svg)
    _classic_column(svg)
    _classic_board(svg)
    _classic_deck(svg)
    _classic_tube(svg)
    _classic_right_strip(svg)
    return svg


def quilted_wall(svg, dw, dh, diagonals, stud_rows, stud_r, stud_opacity, clip_studs):
    """The lounge's quilting: diagonals of diamonds dw x dh, k * dw apart for k in diagonals, and
    a brass stud of radius stud_r at every crossing in the top stud_rows rows (only those on the
    screen where clip_studs is set)."""
    slope = dh / dw
    lines = []
    for k in diagonals:
        x0 = k * dw
        lines.append(f"M{f(x0)} 0 L{f(x0 + H / slope)} {H}")
        lines.append(f"M{f(x0)} 0 L{f(x0 - H / slope)} {H}")
    svg.add(path(" ".join(lines), fill="none", stroke="#A99BFF", stroke_width=1,
                 stroke_opacity=0.07))
    studs = []
    r = f(stud_r)
    for row in range(0, stud_rows):
        for col in range(0, W // dw + 2):
            x = col * dw + (dw / 2 if row % 2 else 0)
            y = row * dh / 2
            if not clip_studs or 0 <= x <= W:
                studs.append(f"M{f(x - stud_r)} {f(y)} A{r} {r} 0 1 0 {f(x + stud_r)} {f(y)} "
                             f"A{r} {r} 0 1 0 {f(x - stud_r)} {f(y)} Z")
    svg.add(path(" ".join(studs), fill=GOLD, fill_opacity=stud_opacity))


def soft_lights(svg, rng, spots, radius, opacity):
    """Casino lights out of focus at each (x, y) of spots, their radius and opacity drawn from
    the given ranges, their colour from the lounge's own."""
    colours = ["#FFC857", "#FFB347", "#D7263D", "#FF6F91", "#7F7CFF", "#5FD3FF", "#FFE9A8"]
    for x, y in spots:
        r = rng.uniform(*radius)
        c = rng.choice(colours)
        o = rng.uniform(*opacity)
        svg.add(circle(x, y, r, fill=svg.radial(
            [(0, c, o), (0.7, c, o * 0.8), (0.92, c, o * 0.35), (1, c, 0)], x, y, r)))


def _lounge_wall(svg, rng):
    """Midnight blue to indigo, quilted diamonds, a few warm lights out of focus, a vignette."""
    svg.add(rect(0, 0, W, H, fill=svg.linear(
        [(0, "#080C2A"), (0.5, "#141656"), (1, "#22105A")], 0, 0, 0, H)))
    svg.add(rect(0, 0, W, H, fill=elliptic(
        svg, [(0, "#4B3AA8", 0.45), (0.5, "#2C2380", 0.2), (1, "#1A1660", 0)], 520, 60, 640,
        300)))
    dw, dh = 48, 30
    quilted_wall(svg, dw, dh, diagonals=range(-40, 70), stud_rows=H // (dh // 2) + 2, stud_r=1.3,
                 stud_opacity=0.14, clip_studs=False)
    spots = [(rng.uniform(230, 740), rng.uniform(4, 86)) for _ in range(12)] + \
            [(rng.uniform(972, 1024), rng.uniform(0, 640)) for _ in range(8)]
    soft_lights(svg, rng, spots, radius=(10, 30), opacity=(0.06, 0.16))
    vignette(svg, W, H, 0.6, 0.88, 0.35, 0.6, 680, 440)


def _classic_logo(svg):
    """SURGE (bolt) KENO in gold along the top, between the banner and the last ball."""
    cx, baseline, size, gap = 480, 66, 62, 22
    _, probe_l = glyphs.word(glyphs.BEBAS_BOLD, "SURGE", size, 0, baseline, "end", 2)
    _, probe_r = glyphs.word(glyphs.BEBAS_BOLD, "KENO", size, 0, baseline, "start", 2)
    bolt_x = cx + ((probe_l[2] - probe_l[0]) - (probe_r[2] - probe_r[0])) / 2
    d_l, box = glyphs.word(glyphs.BEBAS_BOLD, "SURGE", size, bolt_x - gap, baseline, "end", 2)
    d_r, box_r = glyphs.word(glyphs.BEBAS_BOLD, "KENO", size, bolt_x + gap, baseline, "start", 2)
    top, bottom = box[1], box[3]
    # Light the sign throws on the wall, and a pair of fading gold rules beside it.
    svg.add(ellipse(cx, 46, 300, 46, fill=elliptic(
        svg, [(0, "#FFB347", 0.22), (0.6, "#C8572E", 0.07), (1, "#C8572E", 0)], cx, 46, 300,
        46)))
    for x0, x1 in [(box[0] - 100, box[0] - 14), (box_r[2] + 14, box_r[2] + 100)]:
        left = x0 < box[0]
        fade = svg.linear([(0, GOLD, 0 if left else 0.8), (1, GOLD, 0.8 if left else 0)],
                          x0, 0, x1, 0)
        svg.add(rect(x0, 45, x1 - x0, 1.5, fill=fade))
        svg.add(rect(x0 + 14, 50, x1 - x0 - 28, 0.8, fill=fade, fill_opacity=0.6))
    for x in (box[0] - 112, box_r[2] + 112):
        svg.add(path(polygon([(x, 41), (x + 5, 46), (x, 51), (x - 5, 46)]), fill=GOLD,
                     fill_opacity=0.85))
    gold_letters(svg, d_l + d_r, top, bottom, depth=3.5, outline=5)
    bolt_top, bolt_h = top - 14, bottom - top + 26
    bolt = polygon(bolt_points(bolt_x, bolt_top, bolt_h, 38))
    svg.add(ellipse(bolt_x, bolt_top + bolt_h / 2, 30, 44, fill=elliptic(
        svg, [(0, "#9FD4FF", 0.45), (1, "#3C7DFF", 0)], bolt_x, bolt_top + bolt_h / 2, 30, 44)))
    svg.add(path(bolt, fill="none", stroke="#5FB4FF", stroke_width=7, stroke_opacity=0.3,
                 stroke_linejoin="round"))
    svg.add(path(bolt, fill=svg.linear([(0, "#FFFFFF"), (0.55, "#DDF0FF"), (1, "#7CC4FF")],
                                       0, bolt_top, 0, bolt_top + bolt_h),
                 stroke="#17357A", stroke_width=2.2, stroke_linejoin="round"))
    for sx, sy, s in [(box[0] + 4, top + 3, 6), (box_r[2] - 3, bottom - 6, 5)]:
        svg.add(path(star(sx, sy, s, s * 0.18), fill="#FFFFFF", fill_opacity=0.9))


def _classic_last_ball(svg):
    """A shallow velvet cup where the last ball comes to rest: a soft pool of shade and a gold
    hairline, nothing busy."""
    cx, cy, r = LAST_BALL
    svg.add(circle(cx, cy, r + 6, fill=svg.radial(
        [(0, "#000000", 0.4), (0.75, "#000000", 0.25), (1, "#000000", 0)], cx, cy, r + 6)))
    svg.add(circle(cx, cy, r, fill="none", stroke=GOLD, stroke_width=1, stroke_opacity=0.35))
    svg.add(path(f"M{f(cx - r + 6)} {f(cy + r * 0.55)} A{f(r)} {f(r)} 0 0 0 {f(cx + r - 6)} "
                 f"{f(cy + r * 0.55)}", stroke=GOLD_LIGHT, stroke_width=1.2, stroke_opacity=0.25,
                 fill="none"))


def _gold_panel(svg, x, y, w, h, r, inner_stops, shadow=True):
    """A panel in a gold frame: shadow, rim, bevel, and a face of `inner_stops` top to bottom.
    Returns the face's box."""
    if shadow:
        soft_shadow(svg, x, y, w, h, r, drop=3, strength=1.0)
    svg.add(path(rounded_rect(x, y, w, h, r), fill=gold_rim(svg, y, y + h)))
    svg.add(path(rounded_rect(x + 2, y + 2, w - 4, h - 4, r - 2), fill=gold_bevel(svg, y + 2,
                                                                                    y + h - 2)))
    fx, fy, fw, fh, fr = x + 3.5, y + 3.5, w - 7, h - 7, max(1, r - 3.5)
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=svg.linear(inner_stops, 0, fy, 0,
                                                                    fy + fh)))
    return fx, fy, fw, fh, fr


def _classic_banner(svg):
    """The Surge banner's sign: a ruby plate in a gold frame with marquee bulbs along its rim;
    the game writes the four lines over the plate."""
    x, y, w, h = BANNER
    fx, fy, fw, fh, fr = _gold_panel(svg, x, y, w, h, 14,
                                     [(0, "#B3152F"), (0.5, "#7E0C20"), (1, "#4A0614")])
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
        svg, [(0, "#E0304A", 0.5), (1, "#E0304A", 0)], x + w / 2, y + 40, 110, 50)))
    # Deco sunburst, faint, behind the words.
    rays = []
    ox, oy = x + w / 2, y + h + 30
    for i in range(15):
        a = math.pi + math.pi * (i + 0.5) / 15
        s = 0.05
        rays.append(polygon([(ox, oy), (ox + 260 * math.cos(a - s), oy + 260 * math.sin(a - s)),
                             (ox + 260 * math.cos(a + s), oy + 260 * math.sin(a + s))]))
    svg.add(path(" ".join(rays), fill="#FFD27A", fill_opacity=0.06))
    # Re-draw the frame's inner edge over the rays' ends.
    svg.add(path(rounded_rect(fx - 1, fy - 1, fw + 2, fh + 2, fr + 1), fill="none",
                 stroke="#8A5A12", stroke_width=2.5))
    svg.add(path(rounded_rect(fx + 3, fy + 3, fw - 6, fh * 0.4, fr - 2), fill=svg.linear(
        [(0, "#FFFFFF", 0.12), (1, "#FFFFFF", 0)], 0, fy + 3, 0, fy + 3 + fh * 0.4)))
    # Bulbs on the gold rim itself, so none sits under the letters.
    for i, (bx, by) in enumerate(perimeter_points(x + 1.8, y + 1.8, w - 3.6, h - 3.6, 12.2,
                                                  spacing=12)):
        lit = i % 2 == 0
        svg.add(circle(bx, by, 3, fill=svg.radial(
            [(0, "#FFE9A0", 0.6 if lit else 0.3), (1, "#FFB347", 0)], bx, by, 3)))
        svg.add(circle(bx, by, 1.3, fill="#FFFFFF" if lit else "#FFE0A0"))


def _classic_column(svg):
    """The left column under the banner: a dark panel that the paytable sits on, then the calm
    line of the bonus notice, the denomination's plate with a chip on each side, and the MARKED
    and HIT boxes."""
    x, y, w, h = COLUMN
    svg.add(path(rounded_rect(x, y, w, h, 12), fill=svg.linear(
        [(0, "#0E0B30"), (1, "#080620")], 0, y, 0, y + h), fill_opacity=0.92,
        stroke="#C8962E", stroke_width=1.2, stroke_opacity=0.55))
    dx, dy, dw, dh = DENOM
    fx, fy, fw, fh, fr = _gold_panel(svg, dx, dy, dw, dh, dh / 2,
                                     [(0, "#2A1A6A"), (0.5, "#170F48"), (1, "#0C082C")],
                                     shadow=True)
    svg.add(path(rounded_rect(fx + 4, fy + 1, fw - 8, fh * 0.45, fr - 2), fill=svg.linear(
        [(0, "#FFFFFF", 0.14), (1, "#FFFFFF", 0)], 0, fy + 1, 0, fy + 1 + fh * 0.45)))
    cy = dy + dh / 2
    for cx in (dx - 12, dx + dw + 12):
        _chip(svg, cx, cy, 10.5)
    for bx, by, bw, bh in COUNTERS:
        _recess(svg, bx, by, bw, bh, 6, "#C8962E")


def _chip(svg, cx, cy, r, colour=RUBY):
    svg.add(circle(cx + 0.6, cy + 2, r, fill="#000000", fill_opacity=0.4))
    svg.add(circle(cx, cy, r, fill=colour, stroke="#3A0610", stroke_width=1.2))
    svg.add(path(chip_inlays(cx, cy, r, turn=0.26, outer=0.94, inner=0.64), fill="#FFF6E0"))
    svg.add(circle(cx, cy, r * 0.52, fill="none", stroke="#FFF6E0", stroke_width=0.9,
                   stroke_dasharray="2 1.6"))
    svg.add(ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.45, r * 0.22, fill="#FFFFFF",
                    fill_opacity=0.35))


def _recess(svg, x, y, w, h, r, rim, face=("#06041A", "#120E3A"), rim_opacity=0.8):
    """A display sunk into its panel: shade under its top edge, light on its bottom edge."""
    svg.add(path(rounded_rect(x - 1, y - 1, w + 2, h + 2, r + 1), fill="#000000",
                 fill_opacity=0.45))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=svg.linear(
        [(0, face[0]), (1, face[1])], 0, y, 0, y + h), stroke=rim, stroke_width=1,
        stroke_opacity=rim_opacity))
    svg.add(path(rounded_rect(x + 1, y + 1, w - 2, 6, max(1, r - 1)), fill=svg.linear(
        [(0, "#000000", 0.5), (1, "#000000", 0)], 0, y + 1, 0, y + 7)))
    svg.add(path(f"M{f(x + r)} {f(y + h - 0.8)} H{f(x + w - r)}", stroke="#FFFFFF",
                 stroke_width=0.8, stroke_opacity=0.18, fill="none"))


def _classic_board(svg):
    """The board: deep blue velvet in a gold frame, a shallow well under each spot, and the
    ruby band of the prompt across the middle."""
    x, y, w, h = BOARD
    fx, fy, fw, fh, fr = _gold_panel(svg, x, y, w, h, 12,
                                     [(0, "#1A1858"), (0.5, "#121048"), (1, "#0C0A36")])
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
        svg, [(0, "#3A3AA0", 0.35), (1, "#3A3AA0", 0)], x + w / 2, y + h / 2, w * 0.55,
        h * 0.55)))
    # Wells: a soft dark bed a little larger than each tile.
    wells = []
    for sy in SPOT_Y:
        for sx in SPOT_X:
            wells.append(rounded_rect(sx + 0.5, sy + 0.5, SPOT_W - 1, SPOT_H - 1, 9))
    svg.add(path(" ".join(wells), fill="#000000", fill_opacity=0.35))
    px, py, pw, ph = PROMPT
    svg.add(rect(px, py, pw, ph, fill=svg.linear(
        [(0, "#5E0714"), (0.5, "#3A0410"), (1, "#5E0714")], 0, py, 0, py + ph)))
    svg.add(rect(px, py, pw, ph, fill=svg.linear(
        [(0, "#000000", 0.5), (0.18, "#000000", 0), (0.82, "#000000", 0), (1, "#000000", 0.5)],
        px, 0, px + pw, 0)))
    for ly in (py + 1, py + ph - 1):
        svg.add(rect(px, ly - 0.7, pw, 1.4, fill=svg.linear(
            [(0, GOLD, 0.2), (0.5, GOLD_LIGHT, 0.95), (1, GOLD, 0.2)], px, 0, px + pw, 0)))
    for cx in (px + 40, px + pw - 40):
        _diamond_row(svg, cx, py + ph / 2)


def _diamond_row(svg, cx, cy):
    """Three small gold diamonds, the middle one larger: an ornament at the end of a band."""
    shapes = []
    for dx, s in [(-14, 3), (0, 5), (14, 3)]:
        shapes.append(polygon([(cx + dx, cy - s), (cx + dx + s, cy), (cx + dx, cy + s),
                               (cx + dx - s, cy)]))
    svg.add(path(" ".join(shapes), fill=GOLD, fill_opacity=0.9))


def _classic_deck(svg):
    """The control deck along the bottom: lacquered dark wood under a gold rail, the buttons'
    beds, and the BET and PAID displays."""
    x, y, w, h = 3, DECK_TOP, 858, H - DECK_TOP - 2
    fx, fy, fw, fh, fr = _gold_panel(svg, x, y, w, h, 10,
                                     [(0, "#1E1034"), (0.5, "#140A26"), (1, "#0C0618")])
    svg.add(path(rounded_rect(fx, fy, fw, fh * 0.5, fr), fill=svg.linear(
        [(0, "#FFFFFF", 0.06), (1, "#FFFFFF", 0)], 0, fy, 0, fy + fh * 0.5)))
    # A groove between the button row and the meters.
    svg.add(path(f"M{f(fx + 6)} 594 H{f(fx + fw - 6)}", stroke="#000000", stroke_width=1.5,
                 stroke_opacity=0.45, fill="none"))
    svg.add(path(f"M{f(fx + 6)} 595.5 H{f(fx + fw - 6)}", stroke="#FFFFFF", stroke_width=0.6,
                 stroke_opacity=0.08, fill="none"))
    # Separate the left column's controls from the board's with a gold post.
    svg.add(rect(202, y + 6, 1.4, h - 12, fill=GOLD, fill_opacity=0.5))
    for mx, my, mw, mh in METERS:
        _recess(svg, mx, my, mw, mh, 7, "#C8962E")


def _classic_tube(svg):
    """The glass tube the balls stack in: dark inside so the balls stand out, two bright streaks
    down the glass, gold rails at its sides and a stepped gold foot."""
    x, y, w, h = TUBE
    svg.add(rect(x - 4, y, w + 8, h, fill="#000000", fill_opacity=0.4))
    svg.add(rect(x, y, w, h, fill=svg.linear(
        [(0, "#2A2E78"), (0.12, "#0C0C34"), (0.5, "#07071E"), (0.88, "#0C0C34"), (1, "#2A2E78")],
        x, 0, x + w, 0)))
    # A touch of the room reflected, strongest near the top.
    svg.add(rect(x, y, w, h, fill=svg.linear([(0, "#6A74FF", 0.18), (0.3, "#6A74FF", 0)],
                                             0, y, 0, y + h)))
    svg.add(rect(x + 5, y, 4, h, fill=svg.linear([(0, "#FFFFFF", 0.4), (1, "#FFFFFF", 0.1)],
                                                 0, y, 0, y + h)))
    svg.add(rect(x + 12, y, 1.5, h, fill="#FFFFFF", fill_opacity=0.12))
    svg.add(rect(x + w - 10, y, 2.5, h, fill="#FFFFFF", fill_opacity=0.14))
    for rx in (x - 3.5, x + w - 0.5):
        svg.add(rect(rx, y, 4, h, fill=svg.linear(
            [(0, GOLD_DARK), (0.35, GOLD_LIGHT), (0.65, GOLD), (1, GOLD_DARK)], rx, 0, rx + 4, 0)))
    # The foot.
    fy = y + h - 4
    for dx, top, height in [(7, fy, 10), (3, fy + 10, 8), (-2, fy + 18, 6)]:
        svg.add(rect(x - dx, top, w + 2 * dx, height, rx=2, fill=gold_rim(svg, top, top + height),
                     stroke="#4A2E06", stroke_width=0.8))
    # A plinth under it, to the bottom of the screen, carrying the game's plaque.
    py = fy + 24
    _game_plaque(svg, x + 2, py, w - 4, H - py - 4)


def _game_plaque(svg, x, y, w, h):
    """The plaque on the tube's plinth, as on a cabinet: a ruby plate in a gold frame naming the
    draw, 20 BALLS, with the bolt of the Surge between two rules."""
    fx, fy, fw, fh, fr = _gold_panel(svg, x, y, w, h, 7,
                                     [(0, "#B3152F"), (0.5, "#7E0C20"), (1, "#4A0614")],
                                     shadow=False)
    svg.add(path(rounded_rect(fx + 3, fy + 2, fw - 6, fh * 0.4, max(1, fr - 2)),
                 fill=svg.linear([(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)], 0, fy + 2, 0,
                                 fy + 2 + fh * 0.4)))
    cx = x + w / 2
    d, box = glyphs.word(glyphs.BEBAS_BOLD, "20 BALLS", 21, cx, fy + 23, "middle", 1.4)
    svg.add(path(d, fill="none", stroke="#3A0610", stroke_width=2.6, stroke_linejoin="round"))
    gold_letters(svg, d, box[1], box[3], depth=1.2, outline=0)
    for x0, x1 in [(fx + 6, cx - 10), (cx + 10, fx + fw - 6)]:
        svg.add(rect(x0, fy + 33, x1 - x0, 1.2, fill=GOLD, fill_opacity=0.7))
    bolt = polygon(bolt_points(cx, fy + 27, 14, 10))
    svg.add(path(bolt, fill="#DDF0FF", stroke="#17357A", stroke_width=1, stroke_linejoin="round"))
    d, box = glyphs.word(glyphs.BEBAS_BOLD, "DRAWN OF 80", 12, cx, fy + 50, "middle", 1.2)
    svg.add(path(d, fill="#FFF6E0", stroke="#3A0610", stroke_width=0.4))


def _classic_right_strip(svg):
    """Beside the tube, the cabinet's lit side rail: a gold-framed ruby channel with two rows of
    chase lights (lit in threes, as a marquee's are) running along SURGE KENO set vertically down
    its middle on a dark glass."""
    x0, x1 = 976, 1018
    svg.add(rect(x0 - 2, 4, x1 - x0 + 4, H - 8, rx=9, fill="#000000", fill_opacity=0.4))
    svg.add(rect(x0, 6, x1 - x0, H - 12, rx=8, fill=gold_rim(svg, 6, H - 6)))
    svg.add(rect(x0 + 2.5, 8.5, x1 - x0 - 5, H - 17, rx=6, fill=gold_bevel(svg, 8.5, H - 8.5)))
    svg.add(rect(x0 + 4, 10, x1 - x0 - 8, H - 20, rx=5, fill=svg.linear(
        [(0, "#3A0410"), (0.5, "#7E0C20"), (1, "#3A0410")], x0, 0, x1, 0)))
    cx = (x0 + x1) / 2
    # The glass down the middle, and the letters on it.
    gx, gw = cx - 9, 18
    svg.add(rect(gx, 150, gw, 340, rx=4, fill=svg.linear(
        [(0, "#07051A"), (0.5, "#1A1456"), (1, "#07051A")], gx, 0, gx + gw, 0),
        stroke=GOLD, stroke_width=0.8, stroke_opacity=0.7))
    letters = "SURGE KENO"
    for i, ch in enumerate(letters):
        if ch == " ":
            continue
        ly = 178 + i * 32
        d, box = glyphs.word(glyphs.BEBAS_BOLD, ch, 26, cx, ly, "middle", 0)
        svg.add(path(d, fill="none", stroke="#3A0610", stroke_width=2.2, stroke_linejoin="round"))
        gold_letters(svg, d, box[1], box[3], depth=1, outline=0)
    bolt = polygon(bolt_points(cx, 314, 30, 14))
    svg.add(path(bolt, fill="#DDF0FF", stroke="#17357A", stroke_width=1, stroke_linejoin="round"))
    # Chase lights along both edges of the rail, and a column above and below the glass.
    lights = []
    for i in range(38):
        by = 20 + i * 16.2
        lights += [(x0 + 9, by), (x1 - 9, by)]
    for i in range(8):
        lights += [(cx, 22 + i * 16), (cx, 506 + i * 16)]
    for i, (bx, by) in enumerate(lights):
        lit = (round((by - 20) / 16.2)) % 3 == 0
        svg.add(circle(bx, by, 4.6, fill=svg.radial(
            [(0, "#FFE9A0", 0.65 if lit else 0.2), (1, "#FFB347", 0)], bx, by, 4.6)))
        svg.add(circle(bx, by, 1.9, fill=svg.radial(
            [(0, "#FFFFFF" if lit else "#F0D8A8"), (1, "#FFD060" if lit else "#8A5A20")],
            bx - 0.5, by - 0.5, 2.2)))


# ---------------------------------------------------------------------------------------------
# Horror

def horror():
    svg = Svg(W, H, "Game screen, Horror theme: the haunted night "
                    "(tools/art/room_backgrounds.py)")
    rng = random.Random(43)
    _night_sky(svg, rng)
    _horror_logo(svg)
    _horror_last_ball(svg)
    _horror_right_side(svg, rng)
    _horror_banner(svg, rng)
    _horror_column(svg)
    _horror_board(svg, rng)
    _horror_deck(svg, rng)
    _horror_tube(svg)
    return svg


MOON_CX, MOON_CY = 270, 54  # the moon sprite's disc, over (210, 15)


def night_sky(svg, rng, moon, moonlight, dots, power, clearance, bright):
    """The night: purple to black, moonlight round the moon at (cx, cy) = moon (rings of
    (radius, colour, opacity)), a number of faint stars crowding towards the top as power grows,
    none within clearance of the moon, and a few bright ones (x, y, size)."""
    mx, my = moon
    svg.add(rect(0, 0, W, H, fill=svg.linear(
        [(0, "#040109"), (0.3, "#150828"), (0.7, "#2A1142"), (1, "#12061E")], 0, 0, 0, H)))
    for r, colour, o in moonlight:
        svg.add(circle(mx, my, r, fill=svg.radial(
            [(0, colour, o), (0.45, colour, o * 0.5), (1, colour, 0)], mx, my, r)))
    stars = []
    for _ in range(dots):
        x, y = rng.uniform(0, W), rng.uniform(0, 640) ** power / 640 ** (power - 1)
        if math.dist((x, y), (mx, my)) < clearance:
            continue
        stars.append(circle(x, y, rng.choice([0.6, 0.8, 1.0, 1.3]), fill="#F4EEFF",
                            fill_opacity=f(rng.uniform(0.25, 0.85))))
    svg.add("".join(stars))
    for x, y, s in bright:
        svg.add(path(star(x, y, s, s * 0.16), fill="#FFFFFF", fill_opacity=0.85))


def _night_sky(svg, rng):
    # Moonlight round the moon sprite, wide and soft.
    night_sky(svg, rng, (MOON_CX, MOON_CY), [(260, "#B9A4FF", 0.16), (120, "#FFF3D6", 0.22)],
              dots=120, power=1.4, clearance=70,
              bright=[(700, 14, 5), (352, 80, 4), (1000, 24, 6)])
    # A far hill line in the gaps, a sickly glow on the horizon at the right.
    svg.add(rect(600, 380, W - 600, 260, fill=elliptic(
        svg, [(0, "#5E2A7A", 0.45), (1, "#5E2A7A", 0)], 930, 560, 260, 160)))
    svg.add(path(hill(rng, 0, W, 600, 12, 6), fill="#1A0C28"))
    vignette(svg, W, H, 0.6, 0.9, 0.4, 0.65, 680, 440)


def slime_wordmark(svg, cx, baseline, size, gap, squeeze, halo, shadow, bolt):
    """SURGE (bolt) KENO in dripping slime on the baseline, the bolt centred between the words
    over cx. halo: (rise above the baseline, rx, ry, core and middle opacity) of the green glow
    behind; shadow: (dx, dy, shadow's stroke width, dark rim's width); bolt: (rise above the
    letters' tops, extra height, width, glow's rx and ry, stroke width)."""
    font = glyphs.PLASMA_DRIP
    _, probe_l = glyphs.word(font, "SURGE", size, 0, baseline, "end", 1, squeeze)
    _, probe_r = glyphs.word(font, "KENO", size, 0, baseline, "start", 1, squeeze)
    bolt_x = cx + ((probe_l[2] - probe_l[0]) - (probe_r[2] - probe_r[0])) / 2
    d_l, box = glyphs.word(font, "SURGE", size, bolt_x - gap, baseline, "end", 1, squeeze)
    d_r, _ = glyphs.word(font, "KENO", size, bolt_x + gap, baseline, "start", 1, squeeze)
    d = d_l + d_r
    top, bottom = box[1], box[3]
    rise, hrx, hry, core, mid = halo
    hy = baseline - rise
    svg.add(ellipse(cx, hy, hrx, hry, fill=elliptic(
        svg, [(0, SLIME, core), (0.55, "#39FF14", mid), (1, "#39FF14", 0)], cx, hy, hrx, hry)))
    dx, dy, shadow_width, rim_width = shadow
    svg.add(f'<g transform="translate({f(dx)} {f(dy)})">' +
            path(d, fill="#05010A", fill_opacity=0.75, stroke="#05010A", stroke_opacity=0.75,
                 stroke_width=shadow_width, stroke_linejoin="round") + "</g>")
    svg.add(path(d, fill="none", stroke="#1A0626", stroke_width=rim_width,
                 stroke_linejoin="round"))
    svg.add(path(d, fill=svg.linear([(0, "#F4FFD0"), (0.22, "#C8FF5A"), (0.55, SLIME),
                                     (0.8, "#45C800"), (1, "#1E7A00")], 0, top, 0, bottom)))
    bolt_rise, bolt_extra, bolt_w, grx, gry, bolt_stroke = bolt
    bolt_top, bolt_h = top - bolt_rise, baseline - top + bolt_extra
    outline = polygon(bolt_points(bolt_x, bolt_top, bolt_h, bolt_w))
    svg.add(ellipse(bolt_x, bolt_top + bolt_h / 2, grx, gry, fill=elliptic(
        svg, [(0, PUMPKIN, 0.45), (1, PUMPKIN, 0)], bolt_x, bolt_top + bolt_h / 2, grx, gry)))
    svg.add(path(outline, fill=svg.linear([(0, "#FFFFFF"), (0.5, BONE), (1, "#FFB36B")],
                                          0, bolt_top, 0, bolt_top + bolt_h),
                 stroke="#3A1206", stroke_width=bolt_stroke, stroke_linejoin="round"))


def _horror_logo(svg):
    """SURGE (bolt) KENO in dripping slime, along the top between the moon and the last ball."""
    slime_wordmark(svg, 545, 60, 56, 18, 0.8, halo=(14, 230, 40, 0.28, 0.1),
                   shadow=(2, 4, 4, 5), bolt=(8, 22, 34, 26, 40, 2.2))
    for bx, by, span, tilt in [(380, 28, 26, -12), (712, 22, 22, 14), (740, 62, 14, 20)]:
        svg.add(f'<g transform="rotate({tilt} {f(bx)} {f(by)})">' +
                path(bat(bx, by, span), fill="#0B0312", stroke="#3D1A52", stroke_width=0.8) +
                "</g>")


def _horror_last_ball(svg):
    cx, cy, r = LAST_BALL
    svg.add(circle(cx, cy, r + 8, fill=svg.radial(
        [(0, "#000000", 0.45), (0.75, "#000000", 0.3), (1, "#000000", 0)], cx, cy, r + 8)))
    svg.add(circle(cx, cy, r, fill="none", stroke=SLIME, stroke_width=1, stroke_opacity=0.25))


def _stone_panel(svg, x, y, w, h, r, edge="#6A5A7A", face=("#1C1426", "#0E0A16"),
                 glow=None):
    """A slab of dark stone with a chipped, moonlit edge; `glow` lays a coloured light round it."""
    if glow:
        for grow, o in [(6, 0.05), (3, 0.1), (1.5, 0.16)]:
            svg.add(path(rounded_rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow),
                         fill="none", stroke=glow, stroke_width=2, stroke_opacity=o))
    soft_shadow(svg, x, y, w, h, r, drop=3)
    svg.add(path(rounded_rect(x, y, w, h, r), fill=svg.linear(
        [(0, "#3A3046"), (0.5, "#241C2E"), (1, "#120C18")], 0, y, 0, y + h),
        stroke="#05020A", stroke_width=1.5))
    fx, fy, fw, fh, fr = x + 3.5, y + 3.5, w - 7, h - 7, max(1, r - 3)
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=svg.linear(
        [(0, face[0]), (1, face[1])], 0, fy, 0, fy + fh)))
    svg.add(path(rounded_rect(fx + 2, fy + 2, fw - 4, fh - 4, max(1, fr - 2)), fill="none",
                 stroke=edge, stroke_width=0.8, stroke_opacity=0.5))
    return fx, fy, fw, fh, fr


def plank_sign(svg, rng, x, y, w, h, seams, tilts, glow, grain_lines, grain_margin,
               grain_jitter, nail_inset, rust):
    """Old boards nailed together over (x, y, w, h), lit slime green from behind. seams: where
    each board after the first starts, from the top; tilts: each board's turn in degrees; glow:
    (grow, opacity) of each ring of light; grain_lines streaks of grain per board, the outer ones
    grain_margin in from its edges and grain_jitter up or down; a nail nail_inset from each end
    of every board (never above the screen's top edge), rust running from it where rust is set."""
    for grow, o in glow:
        svg.add(path(rounded_rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, 8 + grow),
                     fill="none", stroke=SLIME, stroke_width=3, stroke_opacity=o))
    soft_shadow(svg, x, y, w, h, 6, drop=4)
    edges = [0, *seams, h]
    planks = [(y + top, bottom - top) for top, bottom in zip(edges, edges[1:])]
    for (py, ph), tilt in zip(planks, tilts):
        svg.add(f'<g transform="rotate({tilt} {f(x + w / 2)} {f(py + ph / 2)})">' +
                path(rounded_rect(x, py + 0.5, w, ph - 1, 5), fill=svg.linear(
                    [(0, "#3A2618"), (0.5, "#2A1A10"), (1, "#1A0E08")], 0, py, 0, py + ph),
                    stroke="#0A0503", stroke_width=1.4) + "</g>")
        grain = []
        for k in range(grain_lines):
            gy = (py + grain_margin + k * (ph - 2 * grain_margin) / (grain_lines - 1) +
                  rng.uniform(-grain_jitter, grain_jitter))
            gx0 = x + rng.uniform(4, 40)
            gx1 = x + w - rng.uniform(4, 40)
            grain.append(f"M{f(gx0)} {f(gy)} Q{f((gx0 + gx1) / 2)} {f(gy + rng.uniform(-3, 3))} "
                         f"{f(gx1)} {f(gy + rng.uniform(-1.5, 1.5))}")
        svg.add(path(" ".join(grain), stroke="#4A3222", stroke_width=0.8, stroke_opacity=0.7,
                     fill="none"))
        for nx in (x + nail_inset, x + w - nail_inset):
            ny = max(py + ph / 2, 6)
            svg.add(circle(nx, ny, 2.2, fill="#6A6272", stroke="#1A1014", stroke_width=0.8))
            if rust:
                svg.add(path(f"M{f(nx)} {f(ny + 2)} L{f(nx + 0.6)} {f(ny + 9)}",
                             stroke="#7A3A1A", stroke_width=1.6, stroke_opacity=0.5,
                             fill="none"))


def _horror_banner(svg, rng):
    """The banner's sign: three old boards nailed together, lit green from behind."""
    x, y, w, h = BANNER
    plank_sign(svg, rng, x, y, w, h, seams=(64, 112), tilts=(-0.6, 0.4, -0.3),
               glow=[(8, 0.05), (5, 0.08), (2.5, 0.14)], grain_lines=5, grain_margin=6,
               grain_jitter=2, nail_inset=8, rust=True)
    # Darken the middle where the letters go, so bright text reads on the wood.
    svg.add(rect(x + 4, y + 4, w - 8, h - 8, fill=elliptic(
        svg, [(0, "#000000", 0.45), (0.7, "#000000", 0.25), (1, "#000000", 0)], x + w / 2,
        y + h / 2, w / 2, h / 2)))
    cobweb(svg, x + w - 2, 2, -1, 1, 26)


def _horror_column(svg):
    x, y, w, h = COLUMN
    _stone_panel(svg, x, y, w, h, 10)
    dx, dy, dw, dh = DENOM
    fx, fy, fw, fh, fr = _stone_panel(svg, dx, dy, dw, dh, dh / 2, edge=BONE,
                                      face=("#1A0E24", "#0A0610"), glow=PUMPKIN)
    cy = dy + dh / 2 + 2
    for cx in (dx - 12, dx + dw + 12):
        pumpkin(svg, cx, cy + 10, 11)
    for bx, by, bw, bh in COUNTERS:
        _recess(svg, bx, by, bw, bh, 5, SLIME, face=("#05020A", "#120A1C"), rim_opacity=0.45)


def iron_well(svg, x, y, w, h, glow_opacity, glow_height):
    """A deep purple well in a frame of dark wood over (x, y, w, h), a violet glow in its middle
    (glow_opacity at the centre, glow_height of h tall). Returns the well's box."""
    soft_shadow(svg, x, y, w, h, 8, drop=4)
    svg.add(path(rounded_rect(x, y, w, h, 8), fill=svg.linear(
        [(0, "#3A2A3E"), (0.5, "#2A1E2E"), (1, "#160E18")], 0, y, 0, y + h),
        stroke="#05020A", stroke_width=1.5))
    fx, fy, fw, fh = x + 5, y + 5, w - 10, h - 10
    svg.add(path(rounded_rect(fx, fy, fw, fh, 5), fill=svg.linear(
        [(0, "#1E1030"), (0.5, "#160A24"), (1, "#0E0618")], 0, fy, 0, fy + fh),
        stroke="#000000", stroke_width=1))
    svg.add(path(rounded_rect(fx, fy, fw, fh, 5), fill=elliptic(
        svg, [(0, "#5E3A8A", glow_opacity), (1, "#5E3A8A", 0)], x + w / 2, y + h / 2, w * 0.55,
        h * glow_height)))
    return fx, fy, fw, fh


def iron_corner_plates(svg, x, y, w, h):
    """Iron plates with two rivets each, bound over the four corners of (x, y, w, h)."""
    for cxr, cyr, sx, sy in [(x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1),
                             (x + w, y + h, -1, -1)]:
        plate = polygon([(cxr, cyr), (cxr + sx * 30, cyr), (cxr + sx * 30, cyr + sy * 5),
                         (cxr + sx * 5, cyr + sy * 5), (cxr + sx * 5, cyr + sy * 30),
                         (cxr, cyr + sy * 30)])
        svg.add(path(plate, fill="#4A4254", stroke="#0A060E", stroke_width=1))
        for rx, ry in [(20, 2.6), (2.6, 20)]:
            svg.add(circle(cxr + sx * rx, cyr + sy * ry, 1.5, fill="#9A92A6"))


def _horror_board(svg, rng):
    """The board: a deep purple well in a frame of dark, iron-bound wood; faint mist inside, a
    dark band for the prompt edged in slime green."""
    x, y, w, h = BOARD
    fx, fy, fw, fh = iron_well(svg, x, y, w, h, glow_opacity=0.3, glow_height=0.55)
    # Mist drifting low in each half of the board.
    for cy in (276, 520):
        for _ in range(3):
            cx = rng.uniform(fx + 80, fx + fw - 80)
            rx, ry = rng.uniform(120, 220), rng.uniform(10, 18)
            svg.add(ellipse(cx, cy - rng.uniform(0, 14), rx, ry, fill=elliptic(
                svg, [(0, "#B3A0D6", 0.08), (1, "#B3A0D6", 0)], cx, cy, rx, ry)))
    iron_corner_plates(svg, x, y, w, h)
    wells = []
    for sy_ in SPOT_Y:
        for sx_ in SPOT_X:
            wells.append(rounded_rect(sx_ + 0.5, sy_ + 0.5, SPOT_W - 1, SPOT_H - 1, 9))
    svg.add(path(" ".join(wells), fill="#000000", fill_opacity=0.4))
    px, py, pw, ph = PROMPT
    svg.add(rect(px, py, pw, ph, fill=svg.linear(
        [(0, "#0A0410"), (0.5, "#05020A"), (1, "#0A0410")], 0, py, 0, py + ph)))
    for ly in (py + 1, py + ph - 1):
        svg.add(rect(px, ly - 0.6, pw, 1.2, fill=svg.linear(
            [(0, SLIME, 0.1), (0.5, SLIME, 0.8), (1, SLIME, 0.1)], px, 0, px + pw, 0)))
    for bx, tilt in [(px + 44, -10), (px + pw - 44, 10)]:
        svg.add(f'<g transform="rotate({tilt} {f(bx)} {f(py + ph / 2)})">' +
                path(bat(bx, py + ph / 2 + 1, 30), fill="#2A1A3A", stroke="#6A4A8A",
                     stroke_width=0.8) + "</g>")


def _horror_deck(svg, rng):
    x, y, w, h = 3, DECK_TOP, 858, H - DECK_TOP - 2
    fx, fy, fw, fh, fr = _stone_panel(svg, x, y, w, h, 8)
    # Cracks in the stone.
    cracks = []
    for cx0 in (260, 520, 800):
        d = f"M{f(cx0)} {f(fy + 2)}"
        cx, cy = cx0, fy + 2
        for _ in range(4):
            cx += rng.uniform(-8, 8)
            cy += rng.uniform(4, 9)
            d += f" L{f(cx)} {f(cy)}"
        cracks.append(d)
    svg.add(path(" ".join(cracks), stroke="#05020A", stroke_width=1, stroke_opacity=0.6,
                 fill="none"))
    svg.add(path(f"M{f(fx + 6)} 594 H{f(fx + fw - 6)}", stroke="#000000", stroke_width=1.5,
                 stroke_opacity=0.5, fill="none"))
    svg.add(rect(202, y + 6, 1.2, h - 12, fill=BONE, fill_opacity=0.25))
    for mx, my, mw, mh in METERS:
        _recess(svg, mx, my, mw, mh, 5, SLIME, face=("#05020A", "#120A1C"), rim_opacity=0.45)


def _horror_tube(svg):
    """The tube: old glass bound in iron hoops, green-black inside."""
    x, y, w, h = TUBE
    svg.add(rect(x - 4, y, w + 8, h, fill="#000000", fill_opacity=0.45))
    svg.add(rect(x, y, w, h, fill=svg.linear(
        [(0, "#2A3A2E"), (0.12, "#0A120C"), (0.5, "#050807"), (0.88, "#0A120C"), (1, "#2A3A2E")],
        x, 0, x + w, 0)))
    svg.add(rect(x, y, w, h, fill=svg.linear([(0, SLIME, 0.08), (0.3, SLIME, 0)], 0, y + h,
                                             0, y)))
    svg.add(rect(x + 5, y, 4, h, fill=svg.linear([(0, "#E8FFE0", 0.3), (1, "#E8FFE0", 0.08)],
                                                 0, y, 0, y + h)))
    svg.add(rect(x + w - 10, y, 2.5, h, fill="#E8FFE0", fill_opacity=0.1))
    for rx in (x - 3.5, x + w - 0.5):
        svg.add(rect(rx, y, 4, h, fill=svg.linear(
            [(0, "#16121C"), (0.4, "#6A6276"), (1, "#16121C")], rx, 0, rx + 4, 0)))
    # Three iron hoops round the glass, dark so they stay behind the balls.
    for hy in (y + 120, y + 250, y + 380):
        svg.add(rect(x - 5, hy, w + 10, 4, fill=svg.linear(
            [(0, "#4A4454"), (1, "#141018")], 0, hy, 0, hy + 4), stroke="#05030A",
            stroke_width=0.6, fill_opacity=0.85))
    fy = y + h - 4
    svg.add(rect(x - 7, fy, w + 14, 10, rx=2, fill=svg.linear(
        [(0, "#5A5266"), (1, "#1A161E")], 0, fy, 0, fy + 10), stroke="#05030A",
        stroke_width=0.8))
    svg.add(ellipse(x + w / 2, fy - 2, w / 2, 8, fill=elliptic(
        svg, [(0, SLIME, 0.25), (1, SLIME, 0)], x + w / 2, fy - 2, w / 2, 8)))


def _horror_right_side(svg, rng):
    """A dead tree climbing the right edge behind the tube, the knoll the haunted house stands
    on (its sprite at 865, 550), mist round it, and a pumpkin in the grass."""
    svg.add(rect(940, 0, W - 940, 560, fill=elliptic(
        svg, [(0, "#6A3A9A", 0.35), (1, "#6A3A9A", 0)], 1010, 220, 120, 300)))
    tree(svg, rng, 1004, 600, 420, 16, "#07030C", depth=6, lean=-0.12)
    svg.add(path(f"M840 {H} L840 628 Q900 600 960 606 Q1000 610 1024 598 L1024 {H} Z",
                 fill="#0B0512"))
    mist(svg, rng, 630, 0.12)
    for bx, by, span, tilt in [(1000, 120, 20, -14), (986, 300, 16, 10)]:
        svg.add(f'<g transform="rotate({tilt} {f(bx)} {f(by)})">' +
                path(bat(bx, by, span), fill=NIGHT) + "</g>")
