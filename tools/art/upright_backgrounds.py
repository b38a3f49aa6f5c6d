"""The backgrounds of the upright canvas, 640 x 1280, for a phone held upright: the game screen,
the title, the statistics and the help screen, each in both themes. The same rooms as the
landscape backgrounds, dressed by the same helpers, arranged for the upright layouts
(presentation/GameScreenLayout.hpp, screens/ScreenLayouts.hpp).

The game screen, top to bottom: the Surge banner's sign at the top left, the big ball's cup
beside it and the game's name at the right; the rail the balls roll along (y 148..248, the
dropper at its right end); the paytable's panel at the left with the MARKED and HIT displays,
the denomination's plate and AUTO's bed beside it; the board across the whole width (tiles from
x 2 and y 520, 64 x 74 apart, the prompt's band in the strip between its halves); the control
deck at the foot with the BET and PAID displays.

The landscape helpers read their module's canvas size (W, H) and some of its places; `placed`
lends them the upright ones while they draw, and gives the landscape ones back after.
"""

import contextlib
import math
import random

import glyphs
import menu_backgrounds as menus
import room_backgrounds as room
import title_backgrounds as title
from kit import (BONE, GOLD, GOLD_DARK, GOLD_LIGHT, NIGHT, PUMPKIN, SLIME, cobweb, elliptic,
                 gold_rim, vignette)
from svg import Svg, circle, ellipse, f, path, polygon, rect, rounded_rect, star
from title_logos import bat, bolt_points, gold_letters

W, H = 640, 1280
CX = W / 2

# The game screen's places.
SPOT_W, SPOT_H = 60, 46
SPOT_X = [2 + 64 * c for c in range(10)]
SPOT_Y = [520 + 74 * r + (14 if r >= 4 else 0) for r in range(8)]
BOARD_TOP, BOARD_BOTTOM = 506, 1112       # the board's band, round the spots' cells
PROMPT = (0, 791, W, 34)                  # the prompt's band; its text from y 798
BANNER = (3, -14, 198, 160)               # the Surge banner's sign, as on the landscape screen
LAST_BALL = (271, 89, 46)                 # the big ball's cup (its sprite at 226, 44)
RAIL = (10, 152, 540, 90)                 # the rail's glass; balls in lanes y 156..196, 198..238
COLUMN = (3, 252, 198, 250)               # behind the paytable's panel (its sprite at 8, 258)
COUNTERS = [(206, 272, 188, 28), (206, 304, 188, 28)]   # MARKED and HIT
DENOM = (226, 372, 148, 46)               # the denomination's plate; "25c" from 376, round 300
AUTO_BED = (512, 256, 126, 92)            # under AUTO (its sprite at 520, 262)
DECK_TOP = 1116                           # the deck: buttons at 1124, meters 1176, then 1228
METERS = [(6, 1176, 120, 40), (130, 1176, 120, 40)]     # BET and PAID


@contextlib.contextmanager
def placed(module, **values):
    """Lends `module` these values of its constants while the block draws."""
    before = {name: getattr(module, name) for name in values}
    for name, value in values.items():
        setattr(module, name, value)
    try:
        yield
    finally:
        for name, value in before.items():
            setattr(module, name, value)


def _wells(svg, opacity):
    wells = [rounded_rect(sx + 0.5, sy + 0.5, SPOT_W - 1, SPOT_H - 1, 9)
             for sy in SPOT_Y for sx in SPOT_X]
    svg.add(path(" ".join(wells), fill="#000000", fill_opacity=opacity))


# ---------------------------------------------------------------------------------------------
# The game screen, Classic.

def game_classic():
    svg = Svg(W, H, "Game screen upright, Classic theme: the casino lounge "
                    "(tools/art/upright_backgrounds.py)")
    rng = random.Random(141)
    with placed(room, W=W, H=H):
        _lounge_wall(svg, rng)
        _classic_wordmark(svg)
        _last_ball_cup(svg, GOLD, GOLD_LIGHT)
        with placed(room, BANNER=BANNER):
            room._classic_banner(svg)
        _classic_column(svg)
        _classic_rail(svg)
        _classic_board(svg)
        _classic_deck(svg)
    return svg


def _lounge_wall(svg, rng):
    svg.add(rect(0, 0, W, H, fill=svg.linear(
        [(0, "#080C2A"), (0.4, "#141656"), (1, "#22105A")], 0, 0, 0, H)))
    svg.add(rect(0, 0, W, H, fill=elliptic(
        svg, [(0, "#4B3AA8", 0.45), (0.5, "#2C2380", 0.2), (1, "#1A1660", 0)], 420, 80, 420,
        260)))
    room.quilted_wall(svg, 48, 30, diagonals=range(-60, 40), stud_rows=H // 15 + 2, stud_r=1.3,
                      stud_opacity=0.14, clip_studs=False)
    spots = ([(rng.uniform(330, 620), rng.uniform(30, 140)) for _ in range(10)] +
             [(rng.uniform(410, 630), rng.uniform(350, 500)) for _ in range(5)])
    room.soft_lights(svg, rng, spots, radius=(10, 28), opacity=(0.06, 0.16))
    vignette(svg, W, H, 0.6, 0.9, 0.3, 0.55, 440, 820)


def _classic_wordmark(svg):
    """SURGE (bolt) KENO in gold at the top right, under the fine print."""
    menus._classic_wordmark(svg, 455, 104, size=46, gap=16)


def _last_ball_cup(svg, rim, light):
    cx, cy, r = LAST_BALL
    svg.add(circle(cx, cy, r + 6, fill=svg.radial(
        [(0, "#000000", 0.4), (0.75, "#000000", 0.25), (1, "#000000", 0)], cx, cy, r + 6)))
    svg.add(circle(cx, cy, r, fill="none", stroke=rim, stroke_width=1, stroke_opacity=0.35))
    svg.add(path(f"M{f(cx - r + 6)} {f(cy + r * 0.55)} A{f(r)} {f(r)} 0 0 0 {f(cx + r - 6)} "
                 f"{f(cy + r * 0.55)}", stroke=light, stroke_width=1.2, stroke_opacity=0.25,
                 fill="none"))


def _classic_column(svg):
    """The panel behind the paytable, the MARKED and HIT displays, the denomination's plate with
    its chips, AUTO's bed, and the plaque naming the draw."""
    x, y, w, h = COLUMN
    svg.add(path(rounded_rect(x, y, w, h, 12), fill=svg.linear(
        [(0, "#0E0B30"), (1, "#080620")], 0, y, 0, y + h), fill_opacity=0.92,
        stroke=GOLD_DARK, stroke_width=1.2, stroke_opacity=0.55))
    panel_x, panel_w = 202, 200
    svg.add(path(rounded_rect(panel_x, 262, panel_w, 76, 10), fill="#080620", fill_opacity=0.85,
                 stroke=GOLD_DARK, stroke_width=1, stroke_opacity=0.5))
    for bx, by, bw, bh in COUNTERS:
        room._recess(svg, bx, by, bw, bh, 6, GOLD_DARK)
    dx, dy, dw, dh = DENOM
    fx, fy, fw, fh, fr = room._gold_panel(svg, dx, dy, dw, dh, dh / 2,
                                          [(0, "#2A1A6A"), (0.5, "#170F48"), (1, "#0C082C")])
    svg.add(path(rounded_rect(fx + 4, fy + 1, fw - 8, fh * 0.45, fr - 2), fill=svg.linear(
        [(0, "#FFFFFF", 0.14), (1, "#FFFFFF", 0)], 0, fy + 1, 0, fy + 1 + fh * 0.45)))
    for cx in (dx - 12, dx + dw + 12):
        room._chip(svg, cx, dy + dh / 2, 10.5)
    ax, ay, aw, ah = AUTO_BED
    svg.add(path(rounded_rect(ax, ay, aw, ah, 12), fill="#05041A", fill_opacity=0.7,
                 stroke=GOLD_DARK, stroke_width=1.2, stroke_opacity=0.6))
    room._game_plaque(svg, 452, 376, 150, 70)
    room._diamond_row(svg, 300, 480)


def _classic_rail(svg):
    """The glass rail the balls roll along, dark inside, gold rails above and below, a stepped
    gold stop at its left end where the balls come to rest."""
    x, y, w, h = RAIL
    svg.add(rect(x, y - 4, w + 40, h + 8, fill="#000000", fill_opacity=0.4))
    svg.add(rect(x, y, w + 40, h, fill=svg.linear(
        [(0, "#2A2E78"), (0.12, "#0C0C34"), (0.5, "#07071E"), (0.88, "#0C0C34"), (1, "#2A2E78")],
        0, y, 0, y + h)))
    svg.add(rect(x, y, w + 40, h, fill=svg.linear([(0, "#6A74FF", 0.18), (0.3, "#6A74FF", 0)],
                                                  x + w + 40, 0, x, 0)))
    svg.add(rect(x, y + 5, w + 40, 4, fill=svg.linear([(0, "#FFFFFF", 0.1), (1, "#FFFFFF", 0.4)],
                                                      x, 0, x + w, 0)))
    svg.add(rect(x, y + h - 10, w + 40, 2.5, fill="#FFFFFF", fill_opacity=0.14))
    for ry in (y - 3.5, y + h - 0.5):
        svg.add(rect(x, ry, w + 40, 4, fill=svg.linear(
            [(0, GOLD_DARK), (0.35, GOLD_LIGHT), (0.65, GOLD), (1, GOLD_DARK)], 0, ry, 0,
            ry + 4)))
    for dx, top, height in [(0, y - 7, h + 14), (-5, y - 2, h + 4)]:
        svg.add(rect(x - 8 + dx, top, 10, height, rx=2, fill=gold_rim(svg, top, top + height),
                     stroke="#4A2E06", stroke_width=0.8))


def _classic_board(svg):
    """The board: deep blue velvet across the width between two gold rails, a shallow well under
    each spot, the ruby band of the prompt across the middle."""
    top, bottom = BOARD_TOP, BOARD_BOTTOM
    svg.add(rect(0, top - 4, W, bottom - top + 8, fill="#000000", fill_opacity=0.45))
    svg.add(rect(0, top, W, bottom - top, fill=svg.linear(
        [(0, "#1A1858"), (0.5, "#121048"), (1, "#0C0A36")], 0, top, 0, bottom)))
    svg.add(rect(0, top, W, bottom - top, fill=elliptic(
        svg, [(0, "#3A3AA0", 0.35), (1, "#3A3AA0", 0)], CX, (top + bottom) / 2, W * 0.6,
        (bottom - top) * 0.55)))
    for ry in (top - 3, bottom - 1):
        svg.add(rect(0, ry, W, 4, fill=gold_rim(svg, ry, ry + 4)))
    _wells(svg, 0.35)
    px, py, pw, ph = PROMPT
    svg.add(rect(px, py, pw, ph, fill=svg.linear(
        [(0, "#5E0714"), (0.5, "#3A0410"), (1, "#5E0714")], 0, py, 0, py + ph)))
    for ly in (py + 1, py + ph - 1):
        svg.add(rect(px, ly - 0.7, pw, 1.4, fill=svg.linear(
            [(0, GOLD, 0.2), (0.5, GOLD_LIGHT, 0.95), (1, GOLD, 0.2)], px, 0, px + pw, 0)))


def _classic_deck(svg):
    """The deck at the foot, within a thumb's reach: lacquered dark wood under a gold rail, the
    grooves between its rows, and the BET and PAID displays."""
    x, y, w, h = 2, DECK_TOP, W - 4, H - DECK_TOP - 2
    fx, fy, fw, fh, fr = room._gold_panel(svg, x, y, w, h, 10,
                                          [(0, "#1E1034"), (0.5, "#140A26"), (1, "#0C0618")])
    svg.add(path(rounded_rect(fx, fy, fw, fh * 0.4, fr), fill=svg.linear(
        [(0, "#FFFFFF", 0.06), (1, "#FFFFFF", 0)], 0, fy, 0, fy + fh * 0.4)))
    for gy in (1172, 1223):
        svg.add(path(f"M{f(fx + 6)} {gy} H{f(502)}", stroke="#000000", stroke_width=1.5,
                     stroke_opacity=0.45, fill="none"))
        svg.add(path(f"M{f(fx + 6)} {gy + 1.5} H{f(502)}", stroke="#FFFFFF", stroke_width=0.6,
                     stroke_opacity=0.08, fill="none"))
    for mx, my, mw, mh in METERS:
        room._recess(svg, mx, my, mw, mh, 7, GOLD_DARK)
    # Between SPEED and HOME, the name of the game.
    menus._classic_wordmark(svg, 320, 1262, size=26, gap=10)


# ---------------------------------------------------------------------------------------------
# The game screen, Horror.

MOON = (576, 90)  # the moon sprite's disc, its sprite at (516, 50)


def game_horror():
    svg = Svg(W, H, "Game screen upright, Horror theme: the haunted night "
                    "(tools/art/upright_backgrounds.py)")
    rng = random.Random(143)
    with placed(room, W=W, H=H), placed(title, W=W, H=H):
        _night_sky(svg, rng)
        room.slime_wordmark(svg, 416, 112, 32, 10, 0.8, halo=(12, 110, 24, 0.22, 0.08),
                            shadow=(1.5, 3, 3, 4), bolt=(6, 16, 24, 18, 28, 1.6))
        _last_ball_cup(svg, SLIME, SLIME)
        with placed(room, BANNER=BANNER):
            room._horror_banner(svg, rng)
        _horror_column(svg, rng)
        _horror_rail(svg)
        _horror_board(svg, rng)
        _horror_deck(svg, rng)
    return svg


def _night_sky(svg, rng):
    room.night_sky(svg, rng, MOON, [(240, "#B9A4FF", 0.16), (110, "#FFF3D6", 0.22)], dots=170,
                   power=1.6, clearance=64, bright=[(330, 30, 5), (620, 200, 4), (250, 470, 5)])
    svg.add(rect(300, 300, W - 300, 200, fill=elliptic(
        svg, [(0, "#5E2A7A", 0.45), (1, "#5E2A7A", 0)], 560, 440, 200, 90)))
    for bx, by, span, tilt in [(340, 34, 20, -12), (500, 150, 14, 10)]:
        svg.add(f'<g transform="rotate({tilt} {f(bx)} {f(by)})">' +
                path(bat(bx, by, span), fill="#0B0312", stroke="#3D1A52", stroke_width=0.8) +
                "</g>")
    vignette(svg, W, H, 0.6, 0.9, 0.35, 0.6, 440, 820)


def _horror_column(svg, rng):
    x, y, w, h = COLUMN
    room._stone_panel(svg, x, y, w, h, 10)
    room._stone_panel(svg, 202, 262, 200, 76, 8)
    for bx, by, bw, bh in COUNTERS:
        room._recess(svg, bx, by, bw, bh, 5, SLIME, face=("#05020A", "#120A1C"), rim_opacity=0.45)
    dx, dy, dw, dh = DENOM
    room._stone_panel(svg, dx, dy, dw, dh, dh / 2, edge=BONE, face=("#1A0E24", "#0A0610"),
                      glow=PUMPKIN)
    for cx in (dx - 12, dx + dw + 12):
        title.pumpkin(svg, cx, dy + dh / 2 + 12, 11)
    ax, ay, aw, ah = AUTO_BED
    svg.add(path(rounded_rect(ax, ay, aw, ah, 10), fill="#05020A", fill_opacity=0.6,
                 stroke=SLIME, stroke_width=1, stroke_opacity=0.3))
    # The knoll the haunted house stands on (its sprite at 480, 372), a dead tree behind it.
    title.tree(svg, rng, 628, 470, 150, 8, "#07030C", depth=5, lean=-0.1)
    svg.add(path("M424 500 L424 470 Q500 444 560 450 Q610 454 640 446 L640 500 Z",
                 fill="#0B0512"))
    svg.add(ellipse(540, 484, 140, 14, fill=elliptic(
        svg, [(0, "#B3A0D6", 0.14), (1, "#B3A0D6", 0)], 540, 484, 140, 14)))


def _horror_rail(svg):
    """The rail: old glass bound in iron hoops, green-black inside, an iron stop at its left."""
    x, y, w, h = RAIL
    svg.add(rect(x, y - 4, w + 40, h + 8, fill="#000000", fill_opacity=0.45))
    svg.add(rect(x, y, w + 40, h, fill=svg.linear(
        [(0, "#2A3A2E"), (0.12, "#0A120C"), (0.5, "#050807"), (0.88, "#0A120C"), (1, "#2A3A2E")],
        0, y, 0, y + h)))
    svg.add(rect(x, y, w + 40, h, fill=svg.linear([(0, SLIME, 0.1), (0.3, SLIME, 0)], x, 0,
                                                  x + w, 0)))
    svg.add(rect(x, y + 5, w + 40, 4, fill=svg.linear([(0, "#E8FFE0", 0.08), (1, "#E8FFE0", 0.3)],
                                                      x, 0, x + w, 0)))
    for ry in (y - 3.5, y + h - 0.5):
        svg.add(rect(x, ry, w + 40, 4, fill=svg.linear(
            [(0, "#16121C"), (0.4, "#6A6276"), (1, "#16121C")], 0, ry, 0, ry + 4)))
    for hx in (150, 290, 430):
        svg.add(rect(hx, y - 5, 4, h + 10, fill=svg.linear(
            [(0, "#4A4454"), (1, "#141018")], hx, 0, hx + 4, 0), stroke="#05030A",
            stroke_width=0.6, fill_opacity=0.85))
    svg.add(rect(x - 8, y - 7, 10, h + 14, rx=2, fill=svg.linear(
        [(0, "#5A5266"), (1, "#1A161E")], x - 8, 0, x + 2, 0), stroke="#05030A",
        stroke_width=0.8))
    svg.add(ellipse(x + 6, y + h / 2, 10, h / 2, fill=elliptic(
        svg, [(0, SLIME, 0.25), (1, SLIME, 0)], x + 6, y + h / 2, 10, h / 2)))


def _horror_board(svg, rng):
    top, bottom = BOARD_TOP, BOARD_BOTTOM
    fx, fy, fw, fh = room.iron_well(svg, -6, top - 6, W + 12, bottom - top + 12,
                                    glow_opacity=0.3, glow_height=0.55)
    for cy in (700, 1010):
        for _ in range(3):
            cx = rng.uniform(80, W - 80)
            rx, ry = rng.uniform(100, 180), rng.uniform(10, 18)
            svg.add(ellipse(cx, cy - rng.uniform(0, 14), rx, ry, fill=elliptic(
                svg, [(0, "#B3A0D6", 0.08), (1, "#B3A0D6", 0)], cx, cy, rx, ry)))
    _wells(svg, 0.4)
    px, py, pw, ph = PROMPT
    svg.add(rect(px, py, pw, ph, fill=svg.linear(
        [(0, "#0A0410"), (0.5, "#05020A"), (1, "#0A0410")], 0, py, 0, py + ph)))
    for ly in (py + 1, py + ph - 1):
        svg.add(rect(px, ly - 0.6, pw, 1.2, fill=svg.linear(
            [(0, SLIME, 0.1), (0.5, SLIME, 0.8), (1, SLIME, 0.1)], px, 0, px + pw, 0)))


def _horror_deck(svg, rng):
    x, y, w, h = 2, DECK_TOP, W - 4, H - DECK_TOP - 2
    fx, fy, fw, fh, fr = room._stone_panel(svg, x, y, w, h, 8)
    cracks = []
    for cx0 in (120, 330, 560):
        d = f"M{f(cx0)} {f(fy + 2)}"
        cx, cy = cx0, fy + 2
        for _ in range(4):
            cx += rng.uniform(-8, 8)
            cy += rng.uniform(4, 9)
            d += f" L{f(cx)} {f(cy)}"
        cracks.append(d)
    svg.add(path(" ".join(cracks), stroke="#05020A", stroke_width=1, stroke_opacity=0.6,
                 fill="none"))
    for gy in (1172, 1223):
        svg.add(path(f"M{f(fx + 6)} {gy} H502", stroke="#000000", stroke_width=1.5,
                     stroke_opacity=0.5, fill="none"))
    for mx, my, mw, mh in METERS:
        room._recess(svg, mx, my, mw, mh, 5, SLIME, face=("#05020A", "#120A1C"), rim_opacity=0.45)
    title.pumpkin(svg, 246, 1272, 10)
    title.pumpkin(svg, 396, 1272, 10)
    room.slime_wordmark(svg, 320, 1264, 24, 8, 0.8, halo=(8, 90, 16, 0.18, 0.06),
                        shadow=(1, 2, 2, 3), bolt=(4, 10, 14, 10, 16, 1.2))


# ---------------------------------------------------------------------------------------------
# The title screen.

LOGO_CX, LOGO_CY = 320, 250


def title_classic():
    svg = Svg(W, H, "Title screen upright, Classic theme: the casino lounge "
                    "(tools/art/upright_backgrounds.py)")
    rng = random.Random(111)
    with placed(room, W=W, H=H), placed(title, W=W, H=H, LOGO_CX=LOGO_CX, LOGO_CY=LOGO_CY):
        svg.add(rect(0, 0, W, H, fill=svg.linear(
            [(0, "#080C2A"), (0.45, "#121650"), (1, "#26125C")], 0, 0, 0, H)))
        svg.add(rect(0, 0, W, H, fill=elliptic(
            svg, [(0, "#4B3AA8", 0.55), (0.5, "#2C2380", 0.25), (1, "#1A1660", 0)],
            LOGO_CX, 280, 460, 520)))
        room.quilted_wall(svg, 64, 40, diagonals=range(-40, 40), stud_rows=H // 20 + 1,
                          stud_r=1.6, stud_opacity=0.16, clip_studs=True)
        _sunburst(svg, LOGO_CX, LOGO_CY + 30, 520)
        spots = ([(rng.uniform(0, 140), rng.uniform(60, 1000)) for _ in range(10)] +
                 [(rng.uniform(500, 640), rng.uniform(60, 1000)) for _ in range(10)] +
                 [(rng.uniform(0, 640), rng.uniform(20, 160)) for _ in range(6)])
        room.soft_lights(svg, rng, spots, radius=(14, 40), opacity=(0.07, 0.18))
        # The floor under the round buttons: a faint reflection band.
        svg.add(rect(0, 1080, W, 200, fill=svg.linear(
            [(0, "#05040F", 0), (1, "#05040F", 0.55)], 0, 1080, 0, H)))
        vignette(svg, W, H, 0.62, 0.9, 0.4, 0.7, 440, 820)
        svg.add(rect(0, 0, W, 76, fill=svg.linear(
            [(0, "#04061A", 0.55), (1, "#04061A", 0)], 0, 0, 0, 76)))
        title._gold_frame(svg)
        title._rule_under_logo(svg, 348)
        # A rule over the row of round buttons, with a diamond at its centre.
        title._rule_under_logo(svg, 1092)
    return svg


def _sunburst(svg, cx, cy, r):
    rays = []
    for i in range(48):
        a = 2 * math.pi * (i + 0.5) / 48
        spread = math.pi / 48 * 0.34
        rays.append(polygon([(cx, cy), (cx + r * math.cos(a - spread), cy + r * math.sin(a - spread)),
                             (cx + r * math.cos(a + spread), cy + r * math.sin(a + spread))]))
    svg.add(path(" ".join(rays), fill=elliptic(
        svg, [(0, "#FFD27A", 0.17), (0.4, "#FFD27A", 0.07), (1, "#FFD27A", 0)], cx, cy, r * 0.8,
        r * 0.8)))


def title_horror():
    svg = Svg(W, H, "Title screen upright, Horror theme: the haunted night "
                    "(tools/art/upright_backgrounds.py)")
    rng = random.Random(113)
    moon = dict(MOON_X=540, MOON_Y=590, MOON_R=56)
    with placed(room, W=W, H=H), placed(title, W=W, H=H, **moon):
        svg.add(rect(0, 0, W, H, fill=svg.linear(
            [(0, "#040109"), (0.35, "#150828"), (0.66, "#341450"), (0.8, "#2A1142"),
             (1, "#12061E")], 0, 0, 0, H)))
        svg.add(rect(0, 700, W, 300, fill=elliptic(
            svg, [(0, "#5E2A7A", 0.5), (1, "#5E2A7A", 0)], 420, 900, 380, 150)))
        title._stars(svg, rng)
        title._moon(svg)
        title.witch(svg, moon["MOON_X"] + 2, moon["MOON_Y"] + 14, 0.56)
        for x, y, span, tilt in [(120, 420, 22, -10), (150, 470, 15, 14), (560, 560, 14, -6),
                                 (80, 900, 12, 8)]:
            svg.add(f'<g transform="rotate({tilt} {f(x)} {f(y)})">' +
                    path(bat(x, y, span), fill=NIGHT) + "</g>")
        svg.add(path(title.hill(rng, 0, W, 930, 18, 5), fill=title.NIGHT_FAR))
        for x in (90, 130, 520):
            title.tree(svg, rng, x, 928, rng.uniform(36, 54), 2.6, title.NIGHT_FAR, depth=5)
        svg.add(path("M0 1280 L0 1010 C160 1000 300 960 420 930 C500 920 580 930 640 944 "
                     "L640 1280 Z", fill=title.NIGHT_MID))
        title._house(svg, 500, 934)
        title.mist(svg, rng, 990, 0.13)
        svg.add(path(title.hill(rng, 0, W, 1060, 10, 4), fill="#0F0718"))
        title.tree(svg, rng, 40, 1110, 260, 24, NIGHT, depth=6, lean=0.2)
        title.mist(svg, rng, 1080, 0.1)
        svg.add(path(title.hill(rng, 0, W, 1210, 8, 4), fill=NIGHT))
        title.pumpkin(svg, 600, 1240, 18)
        title.pumpkin(svg, 250, 1250, 12)
        for cx, cy, rx, ry, colour, o in [(200, 1230, 260, 30, "#B7A6D8", 0.16),
                                          (480, 1250, 260, 26, "#B7A6D8", 0.14)]:
            svg.add(ellipse(cx, cy, rx, ry, fill=elliptic(svg, [(0, colour, o), (1, colour, 0)],
                                                           cx, cy, rx, ry)))
        svg.add(rect(0, 0, W, H, fill=elliptic(svg, [(0, "#000000", 0), (0.55, "#000000", 0),
                                                      (0.85, "#000000", 0.44),
                                                      (1, "#000000", 0.8)],
                                               W / 2, H / 2, 440, 820)))
        # A shade over the sky where the logo and the notice stand.
        svg.add(rect(0, 0, W, 380, fill=svg.linear(
            [(0, "#04010A", 0.5), (1, "#04010A", 0)], 0, 0, 0, 380)))
    return svg


# ---------------------------------------------------------------------------------------------
# The statistics and help screens: the sign at the top, the panel under it, the deck at the
# foot for BACK (at 40, 1176) and DEAL ME IN (at 360, 1172).

SIGN = (160, -18, 320, 76)
METER = (170, 62, 300, 82)
ROW_TOP, ROW_STEP, ROWS, GAP_ROW = 180, 30, 14, 4
HALF_DROP = 432          # the right half of the record, under the left
BAND_H = 24
BANDS = (44, 596)
TABLE = (26, 166, 588, 862)
READING = (26, 100, 588, 1040)
MENU_DECK = 1150


def _menu_places():
    return dict(W=W, H=H, CX=CX, SIGN=SIGN, METER=METER)


def _table_bands(svg, colour, strong, faint, rule, light):
    shapes = {strong: [], faint: []}
    for half in (0, HALF_DROP):
        for k in range(ROWS):
            if k == GAP_ROW:
                continue
            shade = strong if (k - (k > GAP_ROW)) % 2 == 0 else faint
            shapes[shade].append(rounded_rect(BANDS[0], ROW_TOP + half + k * ROW_STEP,
                                              BANDS[1] - BANDS[0], BAND_H, 5))
    for shade, d in shapes.items():
        svg.add(path(" ".join(d), fill=colour, fill_opacity=shade))
    # The rules in each half's empty row and between the halves.
    for y in (ROW_TOP + GAP_ROW * ROW_STEP + BAND_H / 2,
              ROW_TOP + HALF_DROP + GAP_ROW * ROW_STEP + BAND_H / 2,
              ROW_TOP + ROWS * ROW_STEP + (HALF_DROP - ROWS * ROW_STEP) / 2 - 3):
        svg.add(rect(BANDS[0] + 20, y - 0.6, BANDS[1] - BANDS[0] - 40, 1.2, fill=svg.linear(
            [(0, rule, 0), (0.5, light, 0.75), (1, rule, 0)], BANDS[0], 0, BANDS[1], 0)))
        room._diamond_row(svg, CX, y) if rule == GOLD else None


def _classic_menu_deck(svg):
    x, y, w, h = 14, MENU_DECK, W - 28, H - MENU_DECK - 14
    svg.add(path(rounded_rect(x, y, w, h, 10), fill=svg.linear(
        [(0, "#1E1034", 0.92), (0.5, "#140A26", 0.92), (1, "#0C0618", 0.92)], 0, y, 0, y + h)))
    svg.add(rect(x + 8, y - 1, w - 16, 2.2, fill=svg.linear(
        [(0, GOLD, 0.2), (0.12, GOLD, 0.9), (0.5, GOLD_LIGHT, 1), (0.88, GOLD, 0.9),
         (1, GOLD, 0.2)], x, 0, x + w, 0)))
    menus._classic_wordmark(svg, CX, 1258, size=30, gap=11)


def stats_classic():
    svg = Svg(W, H, "Statistics screen upright, Classic theme: the casino lounge "
                    "(tools/art/upright_backgrounds.py)")
    rng = random.Random(151)
    with placed(room, W=W, H=H), placed(title, W=W, H=H), placed(menus, **_menu_places()):
        menus._lounge(svg, rng)
        title._gold_frame(svg)
        _classic_menu_deck(svg)
        x, y, w, h = TABLE
        fx, fy, fw, fh, fr = room._gold_panel(svg, x, y, w, h, 14,
                                              [(0, "#1A1858"), (0.5, "#121048"), (1, "#0C0A36")])
        svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
            svg, [(0, "#3A3AA0", 0.3), (1, "#3A3AA0", 0)], CX, y + h / 2, w * 0.6, h * 0.55)))
        _table_bands(svg, "#6A5CFF", 0.11, 0.045, GOLD, GOLD_LIGHT)
        menus._classic_meter(svg)
        menus._classic_sign(svg)
    return svg


def _reading_band(svg, fx, fw, top, bottom, stops, edge):
    svg.add(rect(fx, top, fw, bottom - top, fill=svg.linear(stops, fx, 0, fx + fw, 0)))
    for ly in (top, bottom):
        svg.add(rect(fx + 20, ly - 0.6, fw - 40, 1.2, fill=svg.linear(
            [(0, edge[0], 0), (0.5, edge[1], 0.7), (1, edge[0], 0)], fx + 20, 0,
            fx + fw - 20, 0)))


# The help screen's paragraphs as drawn upright: the first line's top and the lines of each,
# the keys after them.
HELP_PARAGRAPHS = [(150, 6), (420, 6), (640, 8)]
HELP_KEYS = (920, 4)
HELP_LINE = 22


def _help_box(top, lines):
    return top, top + (lines - 1) * HELP_LINE + 20


def help_classic():
    svg = Svg(W, H, "Help screen upright, Classic theme: the casino lounge "
                    "(tools/art/upright_backgrounds.py)")
    rng = random.Random(153)
    with placed(room, W=W, H=H), placed(title, W=W, H=H), placed(menus, **_menu_places()):
        menus._lounge(svg, rng)
        title._gold_frame(svg)
        _classic_menu_deck(svg)
        x, y, w, h = READING
        fx, fy, fw, fh, fr = room._gold_panel(svg, x, y, w, h, 14,
                                              [(0, "#1A1858"), (0.5, "#121048"), (1, "#0C0A36")])
        svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
            svg, [(0, "#3A3AA0", 0.3), (1, "#3A3AA0", 0)], CX, y + h / 2, w * 0.6, h * 0.55)))
        top, bottom = _help_box(*HELP_PARAGRAPHS[1])
        _reading_band(svg, fx, fw, top - 16, bottom + 16,
                      [(0, "#2A4FD0", 0), (0.2, "#2A4FD0", 0.2), (0.5, "#3C7DFF", 0.26),
                       (0.8, "#2A4FD0", 0.2), (1, "#2A4FD0", 0)], ("#9FD4FF", "#DDF0FF"))
        # An emblem between the paragraphs, clear of the words.
        t0, b0 = _help_box(*HELP_PARAGRAPHS[0])
        menus._keno_ball(svg, CX - 30, (b0 + HELP_PARAGRAPHS[1][0] - 16) / 2 + 4, 13,
                         "#D7263D", "#5E0714", "7")
        menus._keno_ball(svg, CX + 30, (b0 + HELP_PARAGRAPHS[1][0] - 16) / 2 + 4, 13,
                         "#2A6FD0", "#0A2A5E", "42")
        _, b1 = _help_box(*HELP_PARAGRAPHS[1])
        menus._emblem_bolt(svg, CX, (b1 + 16 + HELP_PARAGRAPHS[2][0]) / 2, 40, -1)
        _, b2 = _help_box(*HELP_PARAGRAPHS[2])
        my = (b2 + HELP_KEYS[0]) / 2
        svg.add(path(star(CX, my, 14, 6, points=5), fill=svg.linear(
            [(0, "#FFFBEA"), (0.45, GOLD), (1, "#C8862A")], 0, my - 14, 0, my + 12),
            stroke="#5A3A08", stroke_width=1, stroke_linejoin="round"))
        with placed(menus, CX=CX):
            menus._ball_row(svg, 1070)
        menus._classic_sign(svg)
    return svg


def _horror_menu_deck(svg, rng):
    room.slime_wordmark(svg, CX, 1262, 30, 10, 0.8, halo=(10, 120, 20, 0.2, 0.07),
                        shadow=(1.5, 3, 3, 4), bolt=(5, 12, 18, 14, 22, 1.4))
    title.pumpkin(svg, 246, 1270, 12)
    title.pumpkin(svg, 600, 1272, 9)
    for cx, cy, rx, ry, o in [(200, 1262, 240, 18, 0.14), (480, 1266, 220, 16, 0.12)]:
        svg.add(ellipse(cx, cy, rx, ry, fill=elliptic(svg, [(0, "#B7A6D8", o),
                                                             (1, "#B7A6D8", 0)],
                                                       cx, cy, rx, ry)))


def _horror_night(svg, rng):
    """The menus' night, upright: the small moon at the upper left, trees at the edges, the
    graveyard hill along the foot."""
    with placed(menus, MOON=(70, 60, 30)):
        mx, my, mr = menus.MOON
        room.night_sky(svg, rng, (mx, my), [(200, "#B9A4FF", 0.16), (90, "#FFF3D6", 0.24)],
                       dots=200, power=1.5, clearance=mr + 14,
                       bright=[(560, 30, 5), (600, 300, 4), (40, 500, 5)])
        svg.add(circle(mx, my, mr, fill=svg.radial(
            [(0, "#FFFEF4"), (0.6, "#F6EECF"), (0.92, "#E2D4A4"), (1, "#CDBD8A")],
            mx, my, mr, mx - 8, my - 9)))
    svg.add(rect(0, 1000, W, 280, fill=elliptic(
        svg, [(0, "#5E2A7A", 0.45), (1, "#5E2A7A", 0)], 400, 1200, 360, 120)))
    svg.add(path(title.hill(rng, 0, W, 1190, 14, 5), fill="#1A0C28"))
    title.tree(svg, rng, 10, 1280, 300, 20, "#0A0412", depth=6, lean=0.16)
    title.tree(svg, rng, 630, 1280, 280, 18, "#0A0412", depth=6, lean=-0.18)
    title.mist(svg, rng, 1200, 0.12)
    svg.add(path(title.hill(rng, 0, W, 1226, 8, 4), fill=NIGHT))
    vignette(svg, W, H, 0.6, 0.9, 0.4, 0.65, 440, 820)
    cobweb(svg, 2, 2, 1, 1, 40, "#CFC8DA", 0.4)
    cobweb(svg, W - 2, 2, -1, 1, 36, "#CFC8DA", 0.4)


def stats_horror():
    svg = Svg(W, H, "Statistics screen upright, Horror theme: the haunted night "
                    "(tools/art/upright_backgrounds.py)")
    rng = random.Random(157)
    with placed(room, W=W, H=H), placed(title, W=W, H=H), placed(menus, **_menu_places()):
        _horror_night(svg, rng)
        _horror_menu_deck(svg, rng)
        x, y, w, h = TABLE
        menus._horror_frame(svg, x, y, w, h)
        _table_bands(svg, "#9A6ACF", 0.1, 0.04, SLIME, "#C8FF5A")
        menus._horror_meter(svg)
        menus._horror_sign(svg, rng)
    return svg


def help_horror():
    svg = Svg(W, H, "Help screen upright, Horror theme: the haunted night "
                    "(tools/art/upright_backgrounds.py)")
    rng = random.Random(159)
    with placed(room, W=W, H=H), placed(title, W=W, H=H), placed(menus, **_menu_places()):
        _horror_night(svg, rng)
        _horror_menu_deck(svg, rng)
        x, y, w, h = READING
        menus._horror_frame(svg, x, y, w, h)
        top, bottom = _help_box(*HELP_PARAGRAPHS[1])
        _reading_band(svg, x + 5, w - 10, top - 16, bottom + 16,
                      [(0, PUMPKIN, 0), (0.2, PUMPKIN, 0.1), (0.5, PUMPKIN, 0.15),
                       (0.8, PUMPKIN, 0.1), (1, PUMPKIN, 0)], (PUMPKIN, "#FFB36B"))
        _, b0 = _help_box(*HELP_PARAGRAPHS[0])
        menus.skull(svg, CX, (b0 + HELP_PARAGRAPHS[1][0] - 16) / 2, 11, "#D8D0BC")
        _, b1 = _help_box(*HELP_PARAGRAPHS[1])
        menus._emblem_bolt(svg, CX, (b1 + 16 + HELP_PARAGRAPHS[2][0]) / 2, 40, -1,
                           [(0, "#FFFFFF"), (0.5, BONE), (1, "#FFB36B")], "#3A1206", PUMPKIN)
        _, b2 = _help_box(*HELP_PARAGRAPHS[2])
        title.pumpkin(svg, CX, (b2 + HELP_KEYS[0]) / 2 + 12, 14)
        for i in range(7):
            px = CX + (i - 3) * 40
            if i % 2 == 0:
                menus.skull(svg, px, 1070, 7, "#D8D0BC")
            else:
                menus._candle(svg, px, 1084)
        menus._horror_sign(svg, rng)
    return svg
