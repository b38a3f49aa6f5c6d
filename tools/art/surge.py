"""The Surge: the lightning that strikes the last number's spot (sWhiteStrike), the flash over the
logo at the top of the screen (sBonusFlash), and the title screen's marquee that tells of it
(sBonusText).

sWhiteStrike, 90 x 150, origin (15, 104): the game creates it at the spot's top-left, so the spot's
60 x 46 tile is x 15..75, y 104..150 of the frame. The bolt comes down out of nothing (it fades in
over the frame's top, which lies on the board for the lower rows) and strikes the tile's top edge;
sparks crawl round the tile's rim and its face lights up, the number in its middle left clear.
8 frames at half a frame a game frame: the channel flickers and its branches change.

sBonusFlash, 220 x 104, origin (25, 4): created at (430, -3), its burst centred on (515, 42),
between the two themes' logo bolts (x 492 Classic, 558 Horror). Rays and a bloom, semi-transparent
so the logo shows through. One frame.

sBonusText, 300 x 48, origin at its centre: a marquee sign, SURGE PAYS 4X, with chasing bulbs;
the sign itself is y 4..46 of the frame.
12 frames at 0.6 a game frame, the chase seamless over the loop.
"""

import math
import random

import glyphs
from fills import shape_radial
from kit import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, elliptic
from svg import Svg, circle, ellipse, f, path, perimeter_points, polygon, rounded_rect, star
from title_logos import bolt_points

STRIKE_W, STRIKE_H = 90, 150
STRIKE_FRAMES = 8
TILE_X, TILE_Y = 15, 104  # the spot's top-left in the strike's frame
IMPACT = (TILE_X + 30, TILE_Y + 2)
# How bright each frame of the strike is: lightning never burns steadily.
FLICKER = [1.0, 0.7, 0.95, 0.5, 1.0, 0.85, 0.6, 0.9]


def _displace(points, depth, roughness, rng):
    """Midpoint displacement: each segment's middle pushed sideways by a random share of its
    length, `depth` times over. Makes a lightning channel from a few anchor points."""
    for _ in range(depth):
        out = [points[0]]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            length = math.hypot(x1 - x0, y1 - y0)
            nx, ny = -(y1 - y0) / length, (x1 - x0) / length
            push = rng.uniform(-roughness, roughness) * length
            along = rng.uniform(0.4, 0.6)
            out.append((x0 + (x1 - x0) * along + nx * push, y0 + (y1 - y0) * along + ny * push))
            out.append((x1, y1))
        points = out
    return points


def _polyline(points):
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)


def _bolt(svg, ox, points, width, level, fade_top=None, fade_end=None):
    """One channel of light: a wide faint glow, a blue edge that holds it against a light tile,
    and a white-hot core. `fade_top` fades the channel in from nothing over the frame's top;
    `fade_end` fades a branch out towards its tip."""
    d = _polyline([(ox + x, y) for x, y in points])
    layers = [(12.0, "#3C7DFF", 0.05), (7.0, "#3C7DFF", 0.08), (4.2, "#5FA8FF", 0.15),
              (2.4, "#8CC4FF", 0.3), (1.7, "#2E62F0", 0.6), (1.1, "#BFE2FF", 1.0),
              (0.55, "#FFFFFF", 1.0)]
    for scale, colour, opacity in layers:
        o = opacity * (level if scale > 1.2 else 1.0)
        if fade_top is not None:
            paint = svg.linear([(0, colour, 0), (1, colour, o)], 0, fade_top[0], 0, fade_top[1])
        elif fade_end is not None:
            (x0, y0), (x1, y1) = fade_end
            paint = svg.linear([(0, colour, o), (0.7, colour, o * 0.6), (1, colour, 0)],
                               ox + x0, y0, ox + x1, y1)
        else:
            paint = colour
        extra = {} if paint != colour else {"stroke_opacity": f(o)}
        svg.add(path(d, fill="none", stroke=paint, stroke_width=f(width * scale),
                     stroke_linejoin="round", stroke_linecap="round", **extra))


def _rim_points(s):
    """The point `s` of the way round the tile's rim, clockwise from the top's middle."""
    x, y, w, h = TILE_X + 2.5, TILE_Y + 2, 55, 41
    perimeter = 2 * (w + h)
    d = (s % 1.0) * perimeter
    edges = [((x + w / 2, y), (x + w, y)), ((x + w, y), (x + w, y + h)),
             ((x + w, y + h), (x, y + h)), ((x, y + h), (x, y)), ((x, y), (x + w / 2, y))]
    for (ax, ay), (bx, by) in edges:
        length = math.hypot(bx - ax, by - ay)
        if d <= length:
            t = d / length
            return (ax + (bx - ax) * t, ay + (by - ay) * t)
        d -= length
    return (x + w / 2, y)


def white_strike():
    svg = Svg(STRIKE_W * STRIKE_FRAMES, STRIKE_H, "The Surge's lightning over the last number's "
                                                  "spot (tools/art/surge.py)")
    shape = random.Random(11)
    # The channel's course, the same in every frame: down from high above, a kink or two, onto
    # the tile's top edge.
    anchors = [(60, -6), (46, 30), (58, 62), (41, 88), IMPACT]
    course = _displace(anchors, 2, 0.22, shape)
    for frame, level in enumerate(FLICKER):
        rng = random.Random(100 + frame)
        ox = frame * STRIKE_W
        # The tile lit up, brightest along the top edge where the bolt meets it.
        cx, cy = ox + TILE_X + 30, TILE_Y + 23
        svg.add(ellipse(cx, cy, 40, 30, fill=elliptic(
            svg, [(0, "#CFE6FF", 0.12 * level), (0.6, "#8CC8FF", 0.2 * level),
                  (1, "#8CC8FF", 0)], cx, cy, 40, 30)))
        ix, iy = ox + IMPACT[0], IMPACT[1]
        svg.add(ellipse(ix, iy, 30, 12, fill=elliptic(
            svg, [(0, "#FFFFFF", 0.75 * level), (0.4, "#9FD0FF", 0.4 * level),
                  (1, "#5FA8FF", 0)], ix, iy, 30, 12)))
        # A glow round the channel, brighter low down where it strikes.
        svg.add(ellipse(ix, 60, 26, 70, fill=elliptic(
            svg, [(0, "#8CC8FF", 0.16 * level), (1, "#8CC8FF", 0)], ix, 60, 26, 70)))
        # Branches: a few forks off the channel's upper part, different every frame.
        for _ in range(rng.choice([2, 3, 3, 4])):
            k = rng.randrange(3, int(len(course) * 0.7))
            sx, sy = course[k]
            side = rng.choice([-1, 1])
            length = rng.uniform(18, 40)
            angle = math.radians(rng.uniform(25, 60))
            ex = max(2.0, min(STRIKE_W - 2.0, sx + side * math.sin(angle) * length))
            ey = sy + math.cos(angle) * length
            fork = _displace([(sx, sy), (ex, ey)], 3, 0.28, rng)
            _bolt(svg, ox, fork, rng.uniform(1.2, 1.7), level * 0.85,
                  fade_end=((sx, sy), (ex, ey)))
        # The main channel, finely jagged afresh each frame.
        channel = _displace(course, 2, 0.18, rng)
        _bolt(svg, ox, channel, 3.4 * (0.7 + 0.3 * level), level, fade_top=(0, 26))
        # Sparks crawling round the tile's rim from where it struck, a different reach each way.
        for direction in (-1, 1):
            reach = rng.uniform(0.16, 0.3) * (0.6 + 0.4 * level)
            steps = 14
            pts = [_rim_points(direction * reach * i / steps) for i in range(steps + 1)]
            pts = [(x + rng.uniform(-1.1, 1.1), y + rng.uniform(-1.1, 1.1)) for x, y in pts]
            _bolt(svg, ox, pts, 1.2, level, fade_end=(pts[0], pts[-1]))
        # The flash of the impact itself and a few hot sparks thrown off it.
        svg.add(path(star(ix, iy, 12 + 5 * level, 2, points=4), fill="#FFFFFF",
                     fill_opacity=0.9))
        svg.add(circle(ix, iy, 4, fill="#FFFFFF"))
        for _ in range(5):
            a = rng.uniform(math.pi * 1.05, math.pi * 1.95)
            r0, r1 = rng.uniform(5, 8), rng.uniform(10, 17)
            svg.add(path(f"M{f(ix + math.cos(a) * r0)} {f(iy + math.sin(a) * r0)} "
                         f"L{f(ix + math.cos(a) * r1)} {f(iy + math.sin(a) * r1)}",
                         stroke="#E8F4FF", stroke_width=0.9, stroke_linecap="round",
                         stroke_opacity=0.8 * level, fill="none"))
    return svg


FLASH_W, FLASH_H = 220, 104
FLASH_CENTRE = (110, 49)  # (515, 42) on the screen


def bonus_flash():
    svg = Svg(FLASH_W, FLASH_H, "The Surge's flash over the logo (tools/art/surge.py)")
    cx, cy = FLASH_CENTRE
    rng = random.Random(23)
    # A broad bloom of cold light.
    svg.add(ellipse(cx, cy, 108, 50, fill=elliptic(
        svg, [(0, "#FFFFFF", 0.8), (0.3, "#CFE8FF", 0.5), (0.65, "#8CC8FF", 0.24),
              (1, "#5FA8FF", 0)], cx, cy, 108, 50)))
    # Rays, long and short in turn, each fading out along its length; the frame is wide, so the
    # rays reach further sideways than up and down.
    rays = 26
    for i in range(rays):
        a = 2 * math.pi * (i + rng.uniform(-0.2, 0.2)) / rays
        reach = (1.0 if i % 2 == 0 else 0.62) * rng.uniform(0.8, 1.0)
        rx, ry = 106 * reach, 48 * reach
        length = 1 / math.sqrt((math.cos(a) / rx) ** 2 + (math.sin(a) / ry) ** 2)
        spread = math.radians(3.2 if i % 2 == 0 else 4.5)
        edge = [(cx + math.cos(b) * length, cy + math.sin(b) * length)
                for b in (a - spread, a + spread)]
        svg.add(path(polygon([(cx, cy), edge[0], edge[1]]), fill=svg.radial(
            [(0, "#FFFFFF", 0.95), (0.45, "#E4F2FF", 0.55), (0.8, "#AED6FF", 0.22),
             (1, "#9FD0FF", 0)], cx, cy, length)))
    # A horizontal streak and a faint ring, as light does in a lens.
    svg.add(ellipse(cx, cy, 108, 3.2, fill=elliptic(
        svg, [(0, "#FFFFFF", 0.85), (0.5, "#CFE8FF", 0.35), (1, "#9FD0FF", 0)], cx, cy, 108, 3.2)))
    svg.add(ellipse(cx, cy, 3, 46, fill=elliptic(
        svg, [(0, "#FFFFFF", 0.6), (1, "#CFE8FF", 0)], cx, cy, 3, 46)))
    svg.add(circle(cx, cy, 30, fill="none", stroke="#BFE2FF", stroke_width=1.2,
                   stroke_opacity=0.22))
    # The hot core.
    svg.add(circle(cx, cy, 26, fill=svg.radial(
        [(0, "#FFFFFF", 0.95), (0.35, "#FFFFFF", 0.6), (0.7, "#EAF6FF", 0.2), (1, "#BFE2FF", 0)],
        cx, cy, 26)))
    svg.add(path(star(cx, cy, 24, 2.6, points=4, turn=math.pi / 4), fill="#FFFFFF",
                 fill_opacity=0.8))
    # A few sparkles thrown round it.
    for sx, sy, s in [(cx - 72, cy - 22, 5), (cx + 64, cy + 24, 6), (cx + 86, cy - 28, 4),
                      (cx - 90, cy + 18, 4), (cx + 20, cy - 40, 4)]:
        svg.add(path(star(sx, sy, s, s * 0.16), fill="#FFFFFF", fill_opacity=0.85))
    return svg


SIGN_W, SIGN_H = 300, 48
SIGN_FRAMES = 12
GOLD_WORDS, HOT_WORD, TRACKING = "SURGE PAYS", "4X", 1.6
# The sign stands 4 px down in its frame: at (512, 250) that keeps it clear of the title's gold
# rule and diamond above it (down to y 227).
SIGN_TOP = 4
BULBS = 54  # a multiple of the chase's six, so the wave closes on itself round the sign


def bonus_text():
    svg = Svg(SIGN_W * SIGN_FRAMES, SIGN_H, "SURGE PAYS 4X: the title screen's marquee sign, "
                                            "its bulbs chasing. Letters: Bebas Neue (OFL), "
                                            "outlined by tools/art/surge.py")
    size = 29
    line = GOLD_WORDS + " " + HOT_WORD
    _, probe = glyphs.word(glyphs.BEBAS_BOLD, line, size, 0, 0, "start", TRACKING)
    _, from_end = glyphs.word(glyphs.BEBAS_BOLD, line, size, 0, 0, "end", TRACKING)
    probe = (probe, probe[0] - from_end[0])  # the ink's box, and the line's advance width
    for frame in range(SIGN_FRAMES):
        ox = frame * SIGN_W
        _sign(svg, ox, frame, size, probe)
    return svg


def _sign(svg, ox, frame, size, probe):
    x, y, w, h, r = ox + 2, SIGN_TOP, SIGN_W - 4, SIGN_H - SIGN_TOP - 2, 12
    # Its shadow, inside the frame.
    svg.add(path(rounded_rect(x - 1, y + 2, w + 2, h, r + 1), fill="#000000", fill_opacity=0.45))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=svg.linear(
        [(0, GOLD_LIGHT), (0.3, GOLD), (0.62, GOLD_DEEP), (1, GOLD_DARK)], 0, y, 0, y + h),
        stroke="#3A2204", stroke_width=0.8))
    svg.add(path(rounded_rect(x + 2, y + 2, w - 4, h - 4, r - 2), fill=svg.linear(
        [(0, "#6B4208"), (0.5, "#B8861E"), (1, "#FFE08A")], 0, y + 2, 0, y + h - 2)))
    px, py, pw, ph, pr = x + 3.2, y + 3.2, w - 6.4, h - 6.4, r - 3.2
    svg.add(path(rounded_rect(px, py, pw, ph, pr), fill=svg.linear(
        [(0, "#2C1040"), (0.55, "#1A0A2A"), (1, "#0E0418")], 0, py, 0, py + ph)))
    # The bulbs on a track just inside the rim: a wave of light running round clockwise, six
    # bulbs long, half a bulb a frame.
    track = (px + 4.2, py + 4.2, pw - 8.4, ph - 8.4, pr - 3)
    length = 2 * (track[2] + track[3]) - (8 - 2 * math.pi) * track[4]
    for i, (bx, by) in enumerate(perimeter_points(*track, spacing=length / BULBS)):
        wave = 0.5 + 0.5 * math.cos(2 * math.pi * (i - frame / 2) / 6)
        level = 0.12 + 0.88 * wave ** 2
        svg.add(circle(bx, by, 4.6, fill=shape_radial(
            svg, [(0, "#FFD36B", round(0.7 * level, 2)), (1, "#FF9A2E", 0)])))
        svg.add(circle(bx, by, 1.9, fill=shape_radial(
            svg, [(0, "#FFFFFF" if level > 0.6 else "#FFE7B0"), (0.5, "#FFE9A0"),
                  (1, "#E89B1E" if level > 0.4 else "#8A5A14")], 38, 38)))
        if level < 0.5:
            svg.add(circle(bx, by, 1.9, fill="#1A0A2A", fill_opacity=0.55 * (1 - level)))
    # The words: SURGE PAYS in gold, 4X white-hot like the lightning, between two bolts.
    cx, cy = ox + SIGN_W / 2, y + h / 2 - 0.3
    probe, width = probe
    baseline = cy - (probe[1] + probe[3]) / 2
    left = cx - (probe[2] - probe[0]) / 2 - probe[0]
    gold_d, gold_box = glyphs.word(glyphs.BEBAS_BOLD, GOLD_WORDS, size, left, baseline, "start",
                                   TRACKING)
    # 4X set flush with the end of the whole line, so it keeps its place in it.
    hot_d, hot_box = glyphs.word(glyphs.BEBAS_BOLD, HOT_WORD, size, left + width, baseline,
                                 "end", TRACKING)
    top, bottom = gold_box[1], gold_box[3]
    both = gold_d + hot_d
    svg.add('<g transform="translate(0 1.6)">' +
            path(both, fill="#000000", fill_opacity=0.6, stroke="#000000", stroke_opacity=0.6,
                 stroke_width=2.6, stroke_linejoin="round") + "</g>")
    hx, hy = (hot_box[0] + hot_box[2]) / 2, (top + bottom) / 2
    svg.add(ellipse(hx, hy, 22, 16, fill=elliptic(
        svg, [(0, "#9FD4FF", 0.5), (1, "#3C7DFF", 0)], hx, hy, 22, 16)))
    svg.add(path(gold_d, fill="none", stroke="#3A1204", stroke_width=2.6,
                 stroke_linejoin="round"))
    svg.add(path(hot_d, fill="none", stroke="#17357A", stroke_width=2.6, stroke_linejoin="round"))
    svg.add(path(gold_d, fill=svg.linear(
        [(0, "#FFFBEA"), (0.2, "#FFE9A3"), (0.48, GOLD), (0.52, "#B97F1F"), (0.72, "#E3AC35"),
         (1, "#FFE48A")], 0, top, 0, bottom)))
    svg.add(path(hot_d, fill=svg.linear([(0, "#FFFFFF"), (0.55, "#DDF0FF"), (1, "#7CC4FF")],
                                        0, top, 0, bottom)))
    for side, edge in ((-1, gold_box[0]), (1, hot_box[2])):
        _sign_bolt(svg, edge + side * 15, top - 2, bottom - top + 4, side)


def _sign_bolt(svg, cx, top, height, side):
    pts = bolt_points(cx, top, height, height * 0.52)
    if side < 0:  # the left one mirrored, so the pair points inwards
        pts = [(2 * cx - x, y) for x, y in pts]
    bolt = polygon(pts)
    svg.add(ellipse(cx, top + height / 2, 11, 15, fill=elliptic(
        svg, [(0, "#9FD4FF", 0.45), (1, "#3C7DFF", 0)], cx, top + height / 2, 11, 15)))
    svg.add(path(bolt, fill=svg.linear([(0, "#FFFFFF"), (0.55, "#DDF0FF"), (1, "#7CC4FF")],
                                       0, top, 0, top + height),
                 stroke="#17357A", stroke_width=1.4, stroke_linejoin="round"))
