"""The keno board's pieces: sSpot (one tile, four looks), sWheel (the light that runs round a hit
tile) and sFalseTop (the tube's invisible landing surface).

The game writes each spot's number over the tile, centred, in the standard font (about 23 x 14 px
of dark ink), so every look keeps the tile's middle clear and light enough for a dark number. Each
look reads without colour: Unmarked is a plain raised tile, Marked adds a bold ring round the
number, Hit a many-pointed burst behind it (and the ring), Drawn is a sunken, dimmed tile with a
small ball in its corner.
"""

import math

from kit import GOLD, GOLD_LIGHT, PUMPKIN, RUBY, SLIME_BRIGHT, elliptic
from svg import Svg, circle, ellipse, f, path, perimeter_at, perimeter_length, polygon, rect, \
    rounded_rect, star

SPOT_W, SPOT_H = 60, 46
WHEEL_FRAMES = 24
# The tile inside its frame: a pixel of room all round for the shadow and the wheel's light.
TX, TY, TW, TH, TR = 2, 1.5, 56, 42, 8
CX, CY = SPOT_W / 2, TY + TH / 2


def _tile(svg, ox, top, bottom, sunken=False, edge="#3A2E20", shade="#6B5230"):
    """The tile: a soft shadow, a thin dark edge, the face and its bevel."""
    x, y, w, h, r = ox + TX, TY, TW, TH, TR
    if not sunken:
        svg.add(path(rounded_rect(x - 0.5, y + 1.5, w + 1, h + 0.8, r + 0.5), fill="#000000",
                     fill_opacity=0.45))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=edge if not sunken else "#2A2630"))
    svg.add(path(rounded_rect(x + 1, y + 1, w - 2, h - 2, r - 1),
                 fill=svg.linear([(0, top), (1, bottom)], 0, y + 1, 0, y + h - 1)))
    if sunken:
        # Shade along the top edge: the tile sits below the board's surface.
        svg.add(path(rounded_rect(x + 1, y + 1, w - 2, 9, r - 1), fill=svg.linear(
            [(0, "#000000", 0.3), (1, "#000000", 0)], 0, y + 1, 0, y + 10)))
        svg.add(path(f"M{f(x + r)} {f(y + h - 1.6)} H{f(x + w - r)}", stroke="#FFFFFF",
                     stroke_opacity=0.25, stroke_width=1.2, fill="none"))
    else:
        # Light catching the top edge, shade along the bottom: a raised tile.
        svg.add(path(rounded_rect(x + 2.5, y + 2, w - 5, h * 0.42, r - 2.5), fill=svg.linear(
            [(0, "#FFFFFF", 0.75), (1, "#FFFFFF", 0)], 0, y + 2, 0, y + 2 + h * 0.42)))
        svg.add(path(rounded_rect(x + 1, y + h - 9, w - 2, 8, r - 1), fill=svg.linear(
            [(0, shade, 0), (1, shade, 0.28)], 0, y + h - 9, 0, y + h - 1)))


def _ring(svg, ox, colour, dark):
    """The mark: a bold oval ring round the number, with a dark edge so it reads in grey too."""
    rx, ry = 21.5, 16.8
    svg.add(ellipse(ox + CX, CY, rx, ry, fill="none", stroke=dark, stroke_width=6.2))
    svg.add(ellipse(ox + CX, CY, rx, ry, fill="none", stroke=colour, stroke_width=4.2))
    svg.add(ellipse(ox + CX, CY - 0.8, rx, ry - 0.8, fill="none", stroke="#FFFFFF",
                    stroke_width=1, stroke_opacity=0.35))


BURSTS = {
    "gold": ([(0, "#FFFDF0"), (0.5, "#FFF0A8"), (0.75, "#FFD24A"), (1, "#F0A020")], "#8A4A08",
             "#3A0410"),
    "pumpkin": ([(0, "#FFFDF0"), (0.5, "#FFE2B0"), (0.75, "#FF9A3A"), (1, "#E05A08")], "#6A2402",
                "#05020A"),
}


def _burst(svg, ox, colours="gold"):
    """A starburst behind the number, its points reaching the tile's edge; pale in the middle
    where the number sits."""
    stops, edge, outline = BURSTS[colours]
    cx = ox + CX
    pts = []
    n = 10
    for i in range(n * 2):
        a = math.pi * i / n + math.pi / n / 2
        r = 1.0 if i % 2 == 0 else 0.64
        pts.append((cx + math.cos(a) * r * 28.5, CY + math.sin(a) * r * 21.5))
    burst = polygon(pts)
    svg.add(path(burst, fill="none", stroke=outline, stroke_width=2.4, stroke_opacity=0.6,
                 stroke_linejoin="round"))
    svg.add(path(burst, fill=svg.radial(stops, cx, CY, 28.5), stroke=edge, stroke_width=0.8,
                 stroke_linejoin="round"))
    svg.add(ellipse(cx, CY, 17, 12.5, fill=elliptic(
        svg, [(0, "#FFFFF8"), (0.7, "#FFFBE0", 0.9), (1, "#FFFBE0", 0)], cx, CY, 17, 12.5)))


def _ball_dot(svg, ox, body=("#FF9AA6", RUBY, "#6E0A18")):
    """A small glossy ball in the tile's top-right corner: this number was drawn."""
    bx, by, br = ox + TX + TW - 8.5, TY + 8, 4.6
    svg.add(circle(bx + 0.6, by + 1, br, fill="#000000", fill_opacity=0.35))
    svg.add(circle(bx, by, br, fill=svg.radial(
        [(0, body[0]), (0.4, body[1]), (1, body[2])], bx - 1.4, by - 1.6, br * 1.3)))
    svg.add(circle(bx, by, 2.1, fill="#FFF8EC"))
    svg.add(ellipse(bx - 1.6, by - 2.2, 1.6, 1, fill="#FFFFFF", fill_opacity=0.85))


def spot():
    svg = Svg(SPOT_W * 4, SPOT_H, "Board spot: 0 Unmarked, 1 Marked, 2 Hit, 3 Drawn "
                                  "(tools/art/board.py)")
    # 0 Unmarked: plain ivory.
    _tile(svg, 0, "#FFFCF2", "#EEDFC0")
    # 1 Marked: the same tile, warmer, with the ruby ring.
    _tile(svg, SPOT_W, "#FFF5EA", "#F2D6C4")
    _ring(svg, SPOT_W, RUBY, "#5E0714")
    # 2 Hit: a ruby tile with a gold burst behind the number: dark corners, a light star.
    _tile(svg, SPOT_W * 2, "#F0506A", "#9A1228")
    _burst(svg, SPOT_W * 2)
    # 3 Drawn: sunken and dimmed, still light enough for a dark number, with a drawn ball.
    _tile(svg, SPOT_W * 3, "#B9B3A8", "#A39C90", sunken=True)
    _ball_dot(svg, SPOT_W * 3)
    return svg


def _weathering(svg, ox):
    """A hairline crack in a tombstone's lower left corner and moss along its foot, both clear of
    the number in the middle."""
    x, y = ox + TX, TY
    svg.add(path(f"M{f(x + 3)} {f(y + 27)} L{f(x + 7)} {f(y + 31)} L{f(x + 6)} {f(y + 35)} "
                 f"L{f(x + 10)} {f(y + 39)}", stroke="#4A4438", stroke_width=0.8,
                 stroke_opacity=0.55, fill="none"))
    svg.add(path(rounded_rect(x + 1, y + TH - 6, TW - 2, 5, TR - 3), fill=svg.linear(
        [(0, "#5A7A2A", 0), (1, "#5A7A2A", 0.35)], 0, y + TH - 6, 0, y + TH - 1)))


def spot_horror():
    """The same four looks as tombstones: weathered bone-white stone, a sickly green ring for a
    mark, a pumpkin-orange burst on a dark grave-moss tile for a hit, a sunken grey slab with a
    small green ball for a drawn number."""
    svg = Svg(SPOT_W * 4, SPOT_H, "Board spot, Horror: 0 Unmarked, 1 Marked, 2 Hit, 3 Drawn "
                                  "(tools/art/board.py)")
    stone, moss = "#2A2430", "#4A4438"
    _tile(svg, 0, "#F4F2EA", "#C8C2B2", edge=stone, shade=moss)
    _weathering(svg, 0)
    _tile(svg, SPOT_W, "#F2F6E2", "#C6CEB0", edge=stone, shade=moss)
    _weathering(svg, SPOT_W)
    _ring(svg, SPOT_W, SLIME_BRIGHT, "#0A3A02")
    _tile(svg, SPOT_W * 2, "#5A3A6A", "#1E0E28", edge="#05020A", shade="#000000")
    _burst(svg, SPOT_W * 2, "pumpkin")
    _tile(svg, SPOT_W * 3, "#ABA69E", "#96918A", sunken=True)
    _ball_dot(svg, SPOT_W * 3, ("#D8FFB0", "#4AC808", "#0E4A02"))
    return svg


def _sparkle(svg, x, y, size, opacity):
    svg.add(circle(x, y, size, fill=svg.radial(
        [(0, "#FFFFFF", opacity), (0.4, "#FFF6C8", 0.8 * opacity), (1, "#FFD75A", 0)], x, y, size)))
    svg.add(path(star(x, y, size, size * 0.22), fill="#FFFFFF", fill_opacity=opacity))


def wheel():
    """Frame 0 is empty (the marker rests on it over every spot); frames 1..23 are one loop of two
    comets of light running round the tile's rim, half a lap each, over a gold rim light that
    swells and fades once a loop. The centre stays clear for the number."""
    svg = Svg(SPOT_W * WHEEL_FRAMES, SPOT_H, "Hit marker: frame 0 empty, 1..23 light running "
                                             "round the tile (tools/art/board.py)")
    svg.add(rect(0, 0, 1, 1, fill="#000000", fill_opacity=0))
    loop = WHEEL_FRAMES - 1
    # The light runs on the tile's edge.
    x, y, w, h, r = TX + 2.5, TY + 2, TW - 5, TH - 4, TR - 2
    length = perimeter_length(w, h, r)
    for frame in range(1, WHEEL_FRAMES):
        ox = frame * SPOT_W
        phase = (frame - 1) / loop
        # The light swells through the loop and is lowest where it wraps, next to the empty
        # frame 0, so a loop that runs through frame 0 only dips where the light is dim anyway.
        pulse = math.sin(math.pi * (frame - 0.5) / loop)
        glow = 0.4 + 0.6 * pulse
        svg.add(path(rounded_rect(ox + x, y, w, h, r), fill="none", stroke=GOLD_LIGHT,
                     stroke_width=2.2, stroke_opacity=0.35 + 0.3 * pulse))
        svg.add(path(rounded_rect(ox + x - 0.6, y - 0.6, w + 1.2, h + 1.2, r + 0.6), fill="none",
                     stroke=GOLD, stroke_width=1, stroke_opacity=0.5 + 0.3 * pulse))
        for comet in range(2):
            head = (phase + comet) * length / 2
            # The tail: dots getting smaller and fainter behind the head.
            tail = 24
            for k in range(tail, 0, -1):
                s = (head - k * 1.8) % length
                px, py = perimeter_at(ox + x, y, w, h, r, s)
                fade = 1 - k / (tail + 1)
                svg.add(circle(px, py, 0.8 + 1.6 * fade, fill="#FFD84A" if k > 8 else "#FFFFFF",
                               fill_opacity=min(1.0, (0.15 + 1.0 * fade * fade) * (0.3 + glow))))
            hx, hy = perimeter_at(ox + x, y, w, h, r, head % length)
            _sparkle(svg, hx, hy, 3.6, glow)
    return svg


def false_top():
    """Nothing to see: the stack top only lends its box to the landing test."""
    svg = Svg(206, 8, "The tube's stack top: fully transparent (tools/art/board.py)")
    svg.add(rect(0, 0, 206, 8, fill="#000000", fill_opacity=0))
    return svg


def false_top_upright():
    """Nothing to see: the rail's stack top, upright, only lends its box to the landing test."""
    svg = Svg(8, 100, "The rail's stack top: fully transparent (tools/art/board.py)")
    svg.add(rect(0, 0, 8, 100, fill="#000000", fill_opacity=0))
    return svg
