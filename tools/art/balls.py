"""The drawn balls: sBall, the ball that falls into the tube (44 x 40, stacked in rows 40 apart and
columns 45 apart), and sBigBall, the last ball of the game shown large in its cup (90 x 90 at
(760, 5), the cup centred at (805, 50)).

Both have eight frames, one body colour for each ten numbers (frame f for 10f+1 .. 10f+10), so the
decades tell apart at a glance: red, orange, yellow, green, teal, blue, purple, pink. The game
writes the number over the white disc in the middle, dark and centred: the small ball's disc holds
"80" in the standard font (22 x 13 px of ink), the big ball's "80" in the large font with its rim
(38 x 37 px).
"""

import math

from kit import elliptic
from svg import Svg, circle, ellipse, f, path

BALL_W, BALL_H = 44, 40
BIG = 90
FRAMES = 8

# Per decade: the body's lit tint, its colour, its shade and the darkest edge.
BODIES = [
    ("#FF9C9C", "#E3283A", "#9A0E20", "#4A0610"),  # 1..10 red
    ("#FFD09A", "#F47A1C", "#B0480A", "#5A2204"),  # 11..20 orange
    ("#FFF4B0", "#F4C21A", "#B88606", "#634202"),  # 21..30 yellow
    ("#B4F2AE", "#30B04C", "#14782E", "#063A18"),  # 31..40 green
    ("#A6F2EC", "#16A8A2", "#0A6E70", "#03383C"),  # 41..50 teal
    ("#B0CCFF", "#2F6CE2", "#163C9E", "#0A1C52"),  # 51..60 blue
    ("#DCC0FF", "#8A4AD6", "#55209A", "#280A52"),  # 61..70 purple
    ("#FFB8DA", "#EA4C9C", "#A81C64", "#560A32"),  # 71..80 pink
]

# The disc's radius as a share of the ball's: wide enough for two digits with a margin.
SMALL_DISC = 13.2 / 19.5
BIG_DISC = 28.5 / 42.5


def _ball(svg, cx, cy, r, disc_r, body, room):
    """One glossy ball: a soft shadow, the lit body, its darkened rim, light bounced up from below,
    the white number disc and the gloss over the top. `room` is the space from the centre to the
    frame's side, which the shadow keeps inside so that frames never bleed into each other."""
    tint, colour, shade, edge = body
    # A soft shadow just outside the body, a little to the lower right.
    sx, sy = cx + r * 0.03, cy + r * 0.05
    sr = min(r * 1.09, room - r * 0.03 - 0.2)
    inner = r / sr
    svg.add(circle(sx, sy, sr, fill=svg.radial(
        [(0, "#000000", 0.5), (inner * 0.96, "#000000", 0.42), (1, "#000000", 0)], sx, sy, sr)))
    # The body: lit from the upper left.
    svg.add(circle(cx, cy, r, fill=svg.radial(
        [(0, tint), (0.28, colour), (0.72, shade), (1, edge)],
        cx - r * 0.32, cy - r * 0.4, r * 1.42, cx - r * 0.42, cy - r * 0.52)))
    # The rim darkens as the surface turns away.
    svg.add(circle(cx, cy, r, fill=svg.radial(
        [(0, "#000000", 0), (0.78, "#000000", 0), (1, "#000000", 0.32)], cx, cy, r)))
    # Light bounced up from below, a crescent of the body's own colour.
    by = cy + r * 0.66
    svg.add(ellipse(cx + r * 0.06, by, r * 0.58, r * 0.24, fill=elliptic(
        svg, [(0, tint, 0.55), (1, tint, 0)], cx + r * 0.06, by, r * 0.58, r * 0.24)))
    # The number disc: a printed decal, a shade darker where the ball turns away from the light,
    # edged by a fine ring of the body's shade.
    svg.add(circle(cx, cy, disc_r + r * 0.055, fill=edge, fill_opacity=0.35))
    svg.add(circle(cx, cy, disc_r, fill=svg.radial(
        [(0, "#FFFFFF"), (0.55, "#FBF8F4"), (1, "#DCD6E0")],
        cx - disc_r * 0.3, cy - disc_r * 0.35, disc_r * 1.45, cx - disc_r * 0.35,
        cy - disc_r * 0.4)))
    svg.add(circle(cx, cy, disc_r - r * 0.03, fill="none", stroke="#FFFFFF",
                   stroke_width=r * 0.035, stroke_opacity=0.8))
    # Gloss: a broad sheen over the upper half, and the window's reflection as a bright crescent
    # on the body round the disc's upper left, with a hard glint at its heart.
    gy = cy - r * 0.5
    svg.add(ellipse(cx - r * 0.04, gy, r * 0.72, r * 0.42, fill=elliptic(
        svg, [(0, "#FFFFFF", 0.26), (0.7, "#FFFFFF", 0.1), (1, "#FFFFFF", 0)],
        cx - r * 0.04, gy, r * 0.72, r * 0.42)))
    ring = (disc_r + r) / 2 + r * 0.01
    band = r - disc_r
    for start, end, width, opacity in [(192, 262, 0.62, 0.32), (204, 248, 0.4, 0.75)]:
        svg.add(path(_arc(cx, cy, ring, start, end), fill="none", stroke="#FFFFFF",
                     stroke_width=band * width, stroke_opacity=opacity, stroke_linecap="round"))
    gx, gy = _polar(cx, cy, ring, 226)
    svg.add(circle(gx, gy, band * 0.2, fill="#FFFFFF"))
    # Light from the room, a softer crescent low on the right.
    svg.add(path(_arc(cx, cy, ring, 20, 70), fill="none", stroke="#FFFFFF",
                 stroke_width=band * 0.3, stroke_opacity=0.22, stroke_linecap="round"))


def _polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def _arc(cx, cy, r, start, end):
    """Path data of a circular arc from angle `start` to `end` (degrees, clockwise on screen)."""
    x0, y0 = _polar(cx, cy, r, start)
    x1, y1 = _polar(cx, cy, r, end)
    return f"M{f(x0)} {f(y0)} A{f(r)} {f(r)} 0 0 1 {f(x1)} {f(y1)}"


def ball():
    svg = Svg(BALL_W * FRAMES, BALL_H, "The tube's ball, one body colour for every ten numbers "
                                       "(tools/art/balls.py)")
    for frame, body in enumerate(BODIES):
        r = 19.5
        _ball(svg, frame * BALL_W + BALL_W / 2, BALL_H / 2, r, r * SMALL_DISC, body, BALL_W / 2)
    return svg


def big_ball():
    svg = Svg(BIG * FRAMES, BIG, "The last ball, shown large in its cup (tools/art/balls.py)")
    for frame, body in enumerate(BODIES):
        r = 42.5
        _ball(svg, frame * BIG + BIG / 2, BIG / 2, r, r * BIG_DISC, body, BIG / 2)
    return svg
