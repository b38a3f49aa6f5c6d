"""The statistics and help screens' backgrounds, 1024 x 640, one pair per theme:
bgStatsRoomClassic, bgStatsRoomHorror, bgHelpRoomClassic, bgHelpRoomHorror.

Both screens hang a sign from the top edge for their heading (the game writes STATISTICS or HOW
TO PLAY in the large font from y 14; the letters stand at y 16..49, round x 512) and keep a deck
along the bottom for BACK (sReturn at 40, 572) and the way into the game (sGo at 392, 566).

The statistics screen: a credit meter under the sign (x 362..662, y 64..140), whose upper strip
carries CURRENT CREDIT (from y 70) and whose window the balance (large font, from y 92); then the
table, x 40..984, y 162..548: two columns of 14 rows 26 px apart from y 170, each row on a faint
band of its own, the fifth row left empty as the gap between the two blocks (a gold rule stands
in it). Left labels from x 60 and values from x 300; right values end at x 724 and their labels
at x 964.

The help screen: a reading panel, x 40..984, y 90..548, with three paragraphs centred on x 512
from y 110, 250 and 390 (three or four lines each, the longest about 760 px wide). The second,
the Surge paragraph, lies on a band of its own light; a small emblem stands at each end of every
paragraph, clear of the words.
"""

import math
import random

import glyphs
from balls import BODIES
from kit import (BONE, GOLD, GOLD_DARK, GOLD_LIGHT, NIGHT, PUMPKIN, SLIME, cobweb, elliptic,
                 vignette)
from panels import _skull as skull
from room_backgrounds import _gold_panel as gold_panel
from room_backgrounds import (iron_corner_plates, iron_well, night_sky, plank_sign, quilted_wall,
                              slime_wordmark, soft_lights)
from room_backgrounds import _recess as recess
from room_backgrounds import _stone_panel as stone_panel
from svg import Svg, circle, ellipse, f, path, perimeter_points, polygon, rect, rounded_rect, star
from title_backgrounds import _gold_frame as gold_frame
from title_backgrounds import hill, mist, pumpkin, tree
from title_logos import bat, bolt_points, gold_letters

W, H = 1024, 640
CX = W / 2
SIGN = (352, -18, 320, 76)        # the heading's sign, hung from above the top edge
METER = (362, 62, 300, 82)        # the credit meter
TABLE = (40, 162, 944, 386)       # the statistics table
ROW_TOP, ROW_STEP, ROWS, GAP_ROW = 170, 26, 14, 4
BAND_H = 24
LEFT_BANDS = (50, 504)            # x range of the left column's bands
RIGHT_BANDS = (520, 974)
READING = (40, 90, 944, 458)      # the help screen's reading panel
PARAGRAPHS = [(110, 3), (250, 3), (390, 4)]  # first line's top and lines of each paragraph
LINE = 22                          # the standard font's line spacing
DECK_TOP = 556


def _paragraph_box(i):
    top, lines = PARAGRAPHS[i]
    return top, top + (lines - 1) * LINE + 20


# ---------------------------------------------------------------------------------------------
# Classic: the casino lounge.

def _lounge(svg, rng):
    """The lounge's wall, as on the title screen: midnight blue to indigo, quilted diamonds with
    brass studs, a few lights out of focus, a vignette."""
    svg.add(rect(0, 0, W, H, fill=svg.linear(
        [(0, "#080C2A"), (0.45, "#121650"), (1, "#26125C")], 0, 0, 0, H)))
    svg.add(rect(0, 0, W, H, fill=elliptic(
        svg, [(0, "#4B3AA8", 0.5), (0.5, "#2C2380", 0.22), (1, "#1A1660", 0)], CX, 40, 640,
        340)))
    dw, dh = 64, 40
    quilted_wall(svg, dw, dh, diagonals=range(-40, 60), stud_rows=H // (dh // 2) + 1, stud_r=1.6,
                 stud_opacity=0.16, clip_studs=True)
    spots = ([(rng.uniform(20, 330), rng.uniform(0, 90)) for _ in range(7)] +
             [(rng.uniform(694, 1004), rng.uniform(0, 90)) for _ in range(7)] +
             [(rng.uniform(240, 380), rng.uniform(560, 640)) for _ in range(3)] +
             [(rng.uniform(650, 1000), rng.uniform(560, 640)) for _ in range(4)])
    soft_lights(svg, rng, spots, radius=(12, 34), opacity=(0.07, 0.18))
    vignette(svg, W, H, 0.58, 0.86, 0.4, 0.7, 700, 470)


def _classic_sign(svg):
    """The heading's sign: a ruby plate in a gold frame with marquee bulbs, hung from above the
    screen, and a gold rule running out from each side of it to the screen's frame."""
    x, y, w, h = SIGN
    for side in (-1, 1):
        x0, x1 = (22, x - 12) if side < 0 else (x + w + 12, W - 22)
        fade = svg.linear([(0, GOLD, 0 if side < 0 else 0.85), (1, GOLD, 0.85 if side < 0 else 0)],
                          x0, 0, x1, 0)
        svg.add(rect(x0, 30.5, x1 - x0, 1.6, fill=fade))
        svg.add(rect(x0 + 20, 36, x1 - x0 - 40, 0.8, fill=fade, fill_opacity=0.6))
        dx = x - 24 if side < 0 else x + w + 24
        svg.add(path(polygon([(dx, 25.5), (dx + 6, 31.3), (dx, 37), (dx - 6, 31.3)]), fill=GOLD,
                     stroke=GOLD_DARK, stroke_width=0.8))
    fx, fy, fw, fh, fr = gold_panel(svg, x, y, w, h, 18,
                                    [(0, "#B3152F"), (0.55, "#7E0C20"), (1, "#4A0614")])
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
        svg, [(0, "#E0304A", 0.45), (1, "#E0304A", 0)], CX, 30, 150, 30)))
    # Deco rays, faint, from below the sign's middle.
    rays = []
    for i in range(17):
        a = math.pi + math.pi * (i + 0.5) / 17
        s = 0.045
        rays.append(polygon([(CX, 70), (CX + 220 * math.cos(a - s), 70 + 220 * math.sin(a - s)),
                             (CX + 220 * math.cos(a + s), 70 + 220 * math.sin(a + s))]))
    svg.add(path(" ".join(rays), fill="#FFD27A", fill_opacity=0.05))
    svg.add(path(rounded_rect(fx - 1, fy - 1, fw + 2, fh + 2, fr + 1), fill="none",
                 stroke="#8A5A12", stroke_width=2.5))
    svg.add(path(rounded_rect(fx + 4, 0, fw - 8, 24, 10), fill=svg.linear(
        [(0, "#FFFFFF", 0.1), (1, "#FFFFFF", 0)], 0, 0, 0, 24)))
    for i, (bx, by) in enumerate(perimeter_points(x + 1.8, y + 1.8, w - 3.6, h - 3.6, 16.2,
                                                  spacing=12.5)):
        if by < 2:
            continue
        lit = i % 2 == 0
        svg.add(circle(bx, by, 3.2, fill=svg.radial(
            [(0, "#FFE9A0", 0.6 if lit else 0.3), (1, "#FFB347", 0)], bx, by, 3.2)))
        svg.add(circle(bx, by, 1.4, fill="#FFFFFF" if lit else "#FFE0A0"))


def _classic_meter(svg):
    """The credit meter: a gold-framed plate round a dark window that holds both the label and
    the balance, as on a cabinet's credit display."""
    x, y, w, h = METER
    gold_panel(svg, x, y, w, h, 14, [(0, "#2A1A6A"), (0.5, "#170F48"), (1, "#0C082C")])
    wx, wy, ww, wh = x + 7, y + 6, w - 14, h - 12
    recess(svg, wx, wy, ww, wh, 9, "#C8962E", face=("#05031A", "#120E3C"))
    svg.add(path(rounded_rect(wx + 3, wy + 2, ww - 6, wh * 0.4, 7), fill=svg.linear(
        [(0, "#FFFFFF", 0.08), (1, "#FFFFFF", 0)], 0, wy + 2, 0, wy + 2 + wh * 0.4)))
    # The label's line: a diamond at each side of it and a faint rule under it.
    for dx in (-100, 100):
        px = CX + dx
        svg.add(path(polygon([(px, 77), (px + 4, 81), (px, 85), (px - 4, 81)]),
                     fill=GOLD, fill_opacity=0.85))
    svg.add(rect(wx + 24, 89.4, ww - 48, 0.8, fill=svg.linear(
        [(0, GOLD, 0), (0.5, GOLD_LIGHT, 0.35), (1, GOLD, 0)], wx + 24, 0, wx + ww - 24, 0)))


def _classic_table(svg):
    x, y, w, h = TABLE
    fx, fy, fw, fh, fr = gold_panel(svg, x, y, w, h, 14,
                                    [(0, "#1A1858"), (0.5, "#121048"), (1, "#0C0A36")])
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
        svg, [(0, "#3A3AA0", 0.3), (1, "#3A3AA0", 0)], CX, y + h / 2, w * 0.55, h * 0.6)))
    _row_bands(svg, "#6A5CFF", 0.11, 0.045)
    # The column divider, a gold hairline that fades at its ends.
    svg.add(rect(CX - 0.6, ROW_TOP, 1.2, ROWS * ROW_STEP - 2, fill=svg.linear(
        [(0, GOLD, 0), (0.15, GOLD, 0.5), (0.85, GOLD, 0.5), (1, GOLD, 0)],
        0, ROW_TOP, 0, ROW_TOP + ROWS * ROW_STEP)))
    _gap_rule(svg, GOLD, GOLD_LIGHT)


def _row_bands(svg, colour, strong, faint):
    bands = {strong: [], faint: []}
    for k in range(ROWS):
        if k == GAP_ROW:
            continue
        top = ROW_TOP + k * ROW_STEP
        shade = strong if (k - (k > GAP_ROW)) % 2 == 0 else faint
        for x0, x1 in (LEFT_BANDS, RIGHT_BANDS):
            bands[shade].append(rounded_rect(x0, top, x1 - x0, BAND_H, 5))
    for shade, shapes in bands.items():
        svg.add(path(" ".join(shapes), fill=colour, fill_opacity=shade))


def _gap_rule(svg, colour, light):
    """The rule in the empty row between the two blocks: a fading line with a diamond on each
    column's middle."""
    y = ROW_TOP + GAP_ROW * ROW_STEP + BAND_H / 2
    for x0, x1 in (LEFT_BANDS, RIGHT_BANDS):
        mid = (x0 + x1) / 2
        svg.add(rect(x0 + 10, y - 0.6, x1 - x0 - 20, 1.2, fill=svg.linear(
            [(0, colour, 0), (0.5, light, 0.75), (1, colour, 0)], x0 + 10, 0, x1 - 10, 0)))
        shapes = [polygon([(mid + dx, y - s), (mid + dx + s, y), (mid + dx, y + s),
                           (mid + dx - s, y)]) for dx, s in [(-14, 2.6), (0, 4.4), (14, 2.6)]]
        svg.add(path(" ".join(shapes), fill=colour, fill_opacity=0.9))


def _classic_deck(svg):
    """The deck along the bottom: lacquer under a gold rail, and the game's name in gold at the
    right, where no button stands."""
    x, y, w, h = 14, DECK_TOP, W - 28, H - DECK_TOP - 14
    svg.add(path(rounded_rect(x, y, w, h, 10), fill=svg.linear(
        [(0, "#1E1034", 0.92), (0.5, "#140A26", 0.92), (1, "#0C0618", 0.92)], 0, y, 0, y + h)))
    svg.add(rect(x + 8, y - 1, w - 16, 2.2, fill=svg.linear(
        [(0, GOLD, 0.2), (0.12, GOLD, 0.9), (0.5, GOLD_LIGHT, 1), (0.88, GOLD, 0.9),
         (1, GOLD, 0.2)], x, 0, x + w, 0)))
    svg.add(rect(x + 8, y + 1.2, w - 16, 1, fill="#000000", fill_opacity=0.5))
    _classic_wordmark(svg, 834, 616)


def _classic_wordmark(svg, cx, baseline, size=38, gap=14):
    _, probe_l = glyphs.word(glyphs.BEBAS_BOLD, "SURGE", size, 0, baseline, "end", 1.5)
    _, probe_r = glyphs.word(glyphs.BEBAS_BOLD, "KENO", size, 0, baseline, "start", 1.5)
    bolt_x = cx + ((probe_l[2] - probe_l[0]) - (probe_r[2] - probe_r[0])) / 2
    d_l, box = glyphs.word(glyphs.BEBAS_BOLD, "SURGE", size, bolt_x - gap, baseline, "end", 1.5)
    d_r, _ = glyphs.word(glyphs.BEBAS_BOLD, "KENO", size, bolt_x + gap, baseline, "start", 1.5)
    top, bottom = box[1], box[3]
    svg.add(ellipse(cx, (top + bottom) / 2, 150, 26, fill=elliptic(
        svg, [(0, "#FFB347", 0.16), (1, "#FFB347", 0)], cx, (top + bottom) / 2, 150, 26)))
    gold_letters(svg, d_l + d_r, top, bottom, depth=2.5, outline=4)
    bolt_top, bolt_h = top - 8, bottom - top + 15
    bolt = polygon(bolt_points(bolt_x, bolt_top, bolt_h, 24))
    svg.add(path(bolt, fill="none", stroke="#5FB4FF", stroke_width=5, stroke_opacity=0.3,
                 stroke_linejoin="round"))
    svg.add(path(bolt, fill=svg.linear([(0, "#FFFFFF"), (0.55, "#DDF0FF"), (1, "#7CC4FF")],
                                       0, bolt_top, 0, bolt_top + bolt_h),
                 stroke="#17357A", stroke_width=1.6, stroke_linejoin="round"))


def stats_classic():
    svg = Svg(W, H, "Statistics screen, Classic theme: the casino lounge "
                    "(tools/art/menu_backgrounds.py)")
    rng = random.Random(51)
    _lounge(svg, rng)
    gold_frame(svg)
    _classic_deck(svg)
    _classic_table(svg)
    _classic_meter(svg)
    _classic_sign(svg)
    return svg


def _classic_reading(svg):
    x, y, w, h = READING
    fx, fy, fw, fh, fr = gold_panel(svg, x, y, w, h, 14,
                                    [(0, "#1A1858"), (0.5, "#121048"), (1, "#0C0A36")])
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
        svg, [(0, "#3A3AA0", 0.3), (1, "#3A3AA0", 0)], CX, y + h / 2, w * 0.55, h * 0.6)))
    # The Surge paragraph's band: electric blue light, edged with fading white-blue rules.
    top, bottom = _paragraph_box(1)
    bt, bb = top - 14, bottom + 14
    svg.add(rect(fx, bt, fw, bb - bt, fill=svg.linear(
        [(0, "#2A4FD0", 0), (0.2, "#2A4FD0", 0.2), (0.5, "#3C7DFF", 0.26), (0.8, "#2A4FD0", 0.2),
         (1, "#2A4FD0", 0)], fx, 0, fx + fw, 0)))
    for ly in (bt, bb):
        svg.add(rect(fx + 20, ly - 0.6, fw - 40, 1.2, fill=svg.linear(
            [(0, "#9FD4FF", 0), (0.5, "#DDF0FF", 0.7), (1, "#9FD4FF", 0)], fx + 20, 0,
            fx + fw - 20, 0)))
    # Emblems at each paragraph's ends: keno balls, lightning, stars.
    for side in (-1, 1):
        ex = CX + side * 432
        t, b = _paragraph_box(0)
        _keno_ball(svg, ex, (t + b) / 2, 15, "#D7263D", "#5E0714", "7" if side < 0 else "42")
        t, b = _paragraph_box(1)
        _emblem_bolt(svg, ex, (t + b) / 2, 44, side)
        t, b = _paragraph_box(2)
        my = (t + b) / 2
        svg.add(circle(ex, my, 18, fill=svg.radial([(0, "#FFD86B", 0.3), (1, "#FFD86B", 0)],
                                                   ex, my, 18)))
        svg.add(path(star(ex, my, 14, 6, points=5), fill=svg.linear(
            [(0, "#FFFBEA"), (0.45, GOLD), (1, "#C8862A")], 0, my - 14, 0, my + 12),
            stroke="#5A3A08", stroke_width=1, stroke_linejoin="round"))
    _ball_row(svg, 512)


def _ball_row(svg, y):
    """A row of drawn balls along the panel's foot, one of each decade's colour, on a gold
    rail."""
    numbers = [7, 14, 23, 38, 42, 56, 61, 80]
    step = 34
    left = CX - step * (len(numbers) - 1) / 2
    svg.add(rect(left - 40, y + 13, step * (len(numbers) - 1) + 80, 1.2, fill=svg.linear(
        [(0, GOLD, 0), (0.5, GOLD_LIGHT, 0.6), (1, GOLD, 0)], left - 40, 0,
        left + step * (len(numbers) - 1) + 40, 0)))
    for i, n in enumerate(numbers):
        tint, colour, shade, edge = BODIES[(n - 1) // 10]
        _keno_ball(svg, left + i * step, y, 11, colour, edge, str(n), tint)


def _keno_ball(svg, cx, cy, r, colour, dark, number, tint="#FFFFFF"):
    svg.add(circle(cx + 1, cy + 2.5, r, fill="#000000", fill_opacity=0.4))
    svg.add(circle(cx, cy, r, fill=svg.radial(
        [(0, tint), (0.25, colour), (1, dark)], cx - r * 0.35, cy - r * 0.4, r * 1.3,
        cx - r * 0.45, cy - r * 0.5)))
    svg.add(circle(cx, cy, r * 0.56, fill="#FFF8EC"))
    d, box = glyphs.word(glyphs.BEBAS_BOLD, number, r * 0.9, cx, 0, "middle", 0.3)
    baseline = cy - (box[1] + box[3]) / 2
    d, _ = glyphs.word(glyphs.BEBAS_BOLD, number, r * 0.9, cx, baseline, "middle", 0.3)
    svg.add(path(d, fill="#1B1530"))


def _emblem_bolt(svg, cx, cy, height, side, fill_stops=None, edge="#17357A", glow="#9FD4FF"):
    pts = bolt_points(cx, cy - height / 2, height, height * 0.56)
    if side > 0:
        pts = [(2 * cx - px, py) for px, py in pts]
    bolt = polygon(pts)
    svg.add(ellipse(cx, cy, 18, 26, fill=elliptic(svg, [(0, glow, 0.4), (1, glow, 0)],
                                                   cx, cy, 18, 26)))
    svg.add(path(bolt, fill=svg.linear(fill_stops or [(0, "#FFFFFF"), (0.55, "#DDF0FF"),
                                                      (1, "#7CC4FF")],
                                       0, cy - height / 2, 0, cy + height / 2),
                 stroke=edge, stroke_width=1.6, stroke_linejoin="round"))


def help_classic():
    svg = Svg(W, H, "Help screen, Classic theme: the casino lounge "
                    "(tools/art/menu_backgrounds.py)")
    rng = random.Random(53)
    _lounge(svg, rng)
    gold_frame(svg)
    _classic_deck(svg)
    _classic_reading(svg)
    _classic_sign(svg)
    return svg


# ---------------------------------------------------------------------------------------------
# Horror: the haunted night.

MOON = (92, 52, 30)


def _night(svg, rng):
    """The night sky: purple to black, stars, a small full moon at the upper left with a bat
    crossing it, dead trees at the edges and a graveyard hill along the bottom."""
    mx, my, mr = MOON
    night_sky(svg, rng, (mx, my), [(200, "#B9A4FF", 0.16), (90, "#FFF3D6", 0.24)], dots=140,
              power=1.3, clearance=mr + 14, bright=[(250, 22, 5), (790, 40, 4), (968, 20, 6)])
    svg.add(circle(mx, my, mr, fill=svg.radial(
        [(0, "#FFFEF4"), (0.6, "#F6EECF"), (0.92, "#E2D4A4"), (1, "#CDBD8A")],
        mx, my, mr, mx - 8, my - 9)))
    for dx, dy, rx, ry, o in [(-10, -6, 7, 5, 0.3), (4, -12, 4.5, 3, 0.25), (8, 3, 9, 7, 0.26),
                              (-5, 10, 5, 4, 0.22), (14, -3, 3, 2.5, 0.3)]:
        svg.add(ellipse(mx + dx, my + dy, rx, ry, fill="#B7A676", fill_opacity=o))
    svg.add(ellipse(mx + 8, my + 20, 60, 5, fill="#231034", fill_opacity=0.85))
    svg.add(ellipse(mx - 20, my + 26, 44, 4, fill="#231034", fill_opacity=0.7))
    for x, y, span, tilt in [(mx + 50, my - 16, 18, -10), (180, 34, 13, 12), (846, 52, 16, -8),
                             (890, 28, 11, 14)]:
        svg.add(f'<g transform="rotate({tilt} {f(x)} {f(y)})">' +
                path(bat(x, y, span), fill=NIGHT) + "</g>")
    # A sickly glow low on the horizon, then the hills and the graveyard.
    svg.add(rect(0, 420, W, 220, fill=elliptic(
        svg, [(0, "#5E2A7A", 0.45), (1, "#5E2A7A", 0)], 700, 600, 460, 120)))
    svg.add(path(hill(rng, 0, W, 590, 14, 6), fill="#1A0C28"))
    tree(svg, rng, 14, 640, 300, 22, "#0A0412", depth=6, lean=0.16)
    tree(svg, rng, 1012, 640, 280, 20, "#0A0412", depth=6, lean=-0.18)
    mist(svg, rng, 600, 0.12)
    svg.add(path(hill(rng, 0, W, 618, 8, 5), fill=NIGHT))
    vignette(svg, W, H, 0.6, 0.9, 0.4, 0.65, 680, 440)
    cobweb(svg, 2, 2, 1, 1, 44, "#CFC8DA", 0.4)
    cobweb(svg, W - 2, 2, -1, 1, 40, "#CFC8DA", 0.4)


def _horror_sign(svg, rng):
    """The heading's sign: three old boards nailed together, hung by two chains from above the
    screen, green light seeping round it; its middle darkened for the green letters."""
    x, y, w, h = SIGN
    for cx in (x + 40, x + w - 40):
        links = []
        for k in range(3):
            ly = -4 + k * 7
            links.append(ellipse(cx, ly, 2.6, 4.2, fill="none", stroke="#6A6276",
                                 stroke_width=1.6))
        svg.add("".join(links))
    plank_sign(svg, rng, x, y, w, h, seams=(38, 60), tilts=(-0.5, 0.4, -0.3),
               glow=[(9, 0.05), (5.5, 0.08), (2.5, 0.14)], grain_lines=3, grain_margin=5,
               grain_jitter=1.5, nail_inset=9, rust=False)
    svg.add(rect(x + 6, 0, w - 12, y + h - 4, fill=elliptic(
        svg, [(0, "#000000", 0.55), (0.7, "#000000", 0.3), (1, "#000000", 0)], CX, 32,
        w / 2 - 6, 30)))
    # Slime oozing over the sign's lower edge.
    drips = []
    base = y + h - 1
    for dx, length in [(-128, 6), (-92, 10), (-60, 5), (-20, 8), (36, 6), (74, 11), (118, 5)]:
        px = CX + dx
        drips.append(f"M{f(px - 2.6)} {f(base - 1)} C{f(px - 2.6)} {f(base + length * 0.6)} "
                     f"{f(px - 1.8)} {f(base + length)} {f(px)} {f(base + length)} "
                     f"C{f(px + 1.8)} {f(base + length)} {f(px + 2.6)} {f(base + length * 0.6)} "
                     f"{f(px + 2.6)} {f(base - 1)} Z")
    svg.add(path(f"M{f(x + 16)} {f(base - 1.6)} H{f(x + w - 16)} V{f(base + 1)} "
                 f"H{f(x + 16)} Z " + " ".join(drips),
                 fill=svg.linear([(0, SLIME), (1, "#3E9A00")], 0, base, 0, base + 12)))
    for side in (-1, 1):
        x0, x1 = (22, x - 14) if side < 0 else (x + w + 14, W - 22)
        fade = svg.linear([(0, SLIME, 0 if side < 0 else 0.5), (1, SLIME, 0.5 if side < 0 else 0)],
                          x0, 0, x1, 0)
        svg.add(rect(x0, 31, x1 - x0, 1.2, fill=fade))
        sx = x - 30 if side < 0 else x + w + 30
        skull(svg, sx, 28, 7, "#D8D0BC")


def _horror_meter(svg):
    x, y, w, h = METER
    stone_panel(svg, x, y, w, h, 12, edge=BONE, face=("#1A0E24", "#0A0610"), glow=PUMPKIN)
    wx, wy, ww, wh = x + 7, y + 6, w - 14, h - 12
    recess(svg, wx, wy, ww, wh, 7, SLIME, face=("#05020A", "#140A20"), rim_opacity=0.45)
    for side in (-1, 1):
        pumpkin(svg, CX + side * 112, 88, 9)
    svg.add(rect(wx + 24, 89.4, ww - 48, 0.8, fill=svg.linear(
        [(0, PUMPKIN, 0), (0.5, "#FFB36B", 0.35), (1, PUMPKIN, 0)], wx + 24, 0, wx + ww - 24, 0)))


def _horror_frame(svg, x, y, w, h):
    """A deep purple well in a frame of dark, iron-bound wood, as the game screen's board."""
    iron_well(svg, x, y, w, h, glow_opacity=0.28, glow_height=0.6)
    iron_corner_plates(svg, x, y, w, h)


def _horror_table(svg, rng):
    x, y, w, h = TABLE
    _horror_frame(svg, x, y, w, h)
    for cy in (300, 470):
        for _ in range(2):
            cx = rng.uniform(x + 160, x + w - 160)
            rx, ry = rng.uniform(160, 260), rng.uniform(10, 16)
            svg.add(ellipse(cx, cy, rx, ry, fill=elliptic(
                svg, [(0, "#B3A0D6", 0.07), (1, "#B3A0D6", 0)], cx, cy, rx, ry)))
    _row_bands(svg, "#9A6ACF", 0.1, 0.04)
    svg.add(rect(CX - 0.6, ROW_TOP, 1.2, ROWS * ROW_STEP - 2, fill=svg.linear(
        [(0, BONE, 0), (0.15, BONE, 0.3), (0.85, BONE, 0.3), (1, BONE, 0)],
        0, ROW_TOP, 0, ROW_TOP + ROWS * ROW_STEP)))
    _gap_rule(svg, SLIME, "#C8FF5A")


def _horror_deck(svg, rng):
    """The graveyard along the bottom: stones and pumpkins between the buttons, and the game's
    name in slime at the right."""
    stones = []
    for x, w, h, kind, tilt in [(250, 20, 26, "round", -6), (296, 14, 20, "cross", 4),
                                (664, 16, 20, "round", 7),
                                (346, 16, 16, "round", 9)]:
        base = 632
        if kind == "round":
            d = (f"M{f(x - w / 2)} {f(base)} V{f(base - h + w / 2)} "
                 f"A{f(w / 2)} {f(w / 2)} 0 0 1 {f(x + w / 2)} {f(base - h + w / 2)} "
                 f"V{f(base)} Z")
        else:
            t = w * 0.28
            d = polygon([(x - t, base), (x - t, base - h * 0.62), (x - w / 2, base - h * 0.62),
                         (x - w / 2, base - h * 0.78), (x - t, base - h * 0.78),
                         (x - t, base - h), (x + t, base - h), (x + t, base - h * 0.78),
                         (x + w / 2, base - h * 0.78), (x + w / 2, base - h * 0.62),
                         (x + t, base - h * 0.62), (x + t, base)])
        stones.append(f'<g transform="rotate({tilt} {f(x)} {f(base)})">' +
                      path(d, fill="#1D1428", stroke="#3A2E4A", stroke_width=1) + "</g>")
    svg.add("".join(stones))
    _horror_wordmark(svg, 846, 604)
    pumpkin(svg, 694, 634, 13)
    pumpkin(svg, 716, 637, 8)
    for cx, cy, rx, ry, o in [(300, 630, 260, 18, 0.14), (760, 632, 300, 16, 0.12)]:
        svg.add(ellipse(cx, cy, rx, ry, fill=elliptic(svg, [(0, "#B7A6D8", o),
                                                             (1, "#B7A6D8", 0)],
                                                       cx, cy, rx, ry)))


def _horror_wordmark(svg, cx, baseline):
    slime_wordmark(svg, cx, baseline, 40, 13, 0.8, halo=(12, 160, 26, 0.22, 0.08),
                   shadow=(1.5, 3, 3, 4), bolt=(6, 16, 24, 18, 28, 1.6))


def stats_horror():
    svg = Svg(W, H, "Statistics screen, Horror theme: the haunted night "
                    "(tools/art/menu_backgrounds.py)")
    rng = random.Random(57)
    _night(svg, rng)
    _horror_deck(svg, rng)
    _horror_table(svg, rng)
    _horror_meter(svg)
    _horror_sign(svg, rng)
    return svg


def _horror_reading(svg, rng):
    x, y, w, h = READING
    _horror_frame(svg, x, y, w, h)
    fx, fw = x + 5, w - 10
    top, bottom = _paragraph_box(1)
    bt, bb = top - 14, bottom + 14
    svg.add(rect(fx, bt, fw, bb - bt, fill=svg.linear(
        [(0, PUMPKIN, 0), (0.2, PUMPKIN, 0.1), (0.5, PUMPKIN, 0.15), (0.8, PUMPKIN, 0.1),
         (1, PUMPKIN, 0)], fx, 0, fx + fw, 0)))
    for ly in (bt, bb):
        svg.add(rect(fx + 20, ly - 0.6, fw - 40, 1.2, fill=svg.linear(
            [(0, PUMPKIN, 0), (0.5, "#FFB36B", 0.6), (1, PUMPKIN, 0)], fx + 20, 0,
            fx + fw - 20, 0)))
    for side in (-1, 1):
        ex = CX + side * 432
        t, b = _paragraph_box(0)
        skull(svg, ex, (t + b) / 2 - 4, 11, "#D8D0BC")
        t, b = _paragraph_box(1)
        _emblem_bolt(svg, ex, (t + b) / 2, 44, side,
                     [(0, "#FFFFFF"), (0.5, BONE), (1, "#FFB36B")], "#3A1206", PUMPKIN)
        t, b = _paragraph_box(2)
        pumpkin(svg, ex, (t + b) / 2 + 12, 14)
    # Along the panel's foot: skulls and candles keeping watch.
    for i in range(7):
        px = CX + (i - 3) * 40
        if i % 2 == 0:
            skull(svg, px, 510, 7, "#D8D0BC")
        else:
            _candle(svg, px, 524)
    svg.add(rect(CX - 170, 525, 340, 1.2, fill=svg.linear(
        [(0, BONE, 0), (0.5, BONE, 0.4), (1, BONE, 0)], CX - 170, 0, CX + 170, 0)))


def _candle(svg, cx, base):
    """A stub of candle, wax run down its side, its flame in a halo."""
    svg.add(circle(cx, base - 22, 12, fill=svg.radial(
        [(0, "#FFD27A", 0.45), (1, "#FF9A2E", 0)], cx, base - 22, 12)))
    svg.add(path(rounded_rect(cx - 4, base - 16, 8, 16, 1.5), fill=svg.linear(
        [(0, "#CFC6B0"), (0.5, BONE), (1, "#9A9080")], cx - 4, 0, cx + 4, 0)))
    svg.add(path(f"M{f(cx - 4)} {f(base - 15)} Q{f(cx - 5)} {f(base - 9)} {f(cx - 3.6)} "
                 f"{f(base - 7)} Q{f(cx - 2.6)} {f(base - 11)} {f(cx - 1)} {f(base - 15)} Z",
                 fill="#F4EEE0"))
    svg.add(path(f"M{f(cx)} {f(base - 29)} Q{f(cx + 3.2)} {f(base - 22)} {f(cx)} {f(base - 18)} "
                 f"Q{f(cx - 3.2)} {f(base - 22)} {f(cx)} {f(base - 29)} Z",
                 fill=svg.linear([(0, "#FFF6C8"), (0.6, "#FFC850"), (1, "#FF7518")],
                                 0, base - 29, 0, base - 18)))


def help_horror():
    svg = Svg(W, H, "Help screen, Horror theme: the haunted night "
                    "(tools/art/menu_backgrounds.py)")
    rng = random.Random(59)
    _night(svg, rng)
    _horror_deck(svg, rng)
    _horror_reading(svg, rng)
    _horror_sign(svg, rng)
    return svg
