"""The end-of-game markers, shown from the end of every game until the next START, ERASE or QUICK
PICK: sCrown (Classic) and sAlien (Horror). The game places the 64 x 48 frame at (730, 0) of the
screen, beside the big last ball (centred at (805, 50), radius 45, its number's ink from x 788
and y 30): the crown sits cocked on the ball's upper left rim, the saucer hovers there, and
neither reaches the number. Both have a dark outline, so they read on every ball colour and on
the night behind. Both animate at one frame a game frame.

sCrown: 48 frames. A shine sweeps across the gold once a loop, then the jewels twinkle.
sAlien: 60 frames. A saucer bobs over the ball, its rim lights chase, the alien in its dome looks
left and right and blinks.
"""

import math

from fills import shape_linear, shape_radial
from kit import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, PUMPKIN, SLIME
from svg import Svg, circle, ellipse, f, path, polygon, star

MARK_W, MARK_H = 64, 48
FRAME_X = 730  # where a frame's left edge stands on the screen
OUTLINE = "#0A0610"
CROWN_FRAMES = 48
ALIEN_FRAMES = 60


def _smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


# ---------------------------------------------------------------------------------------------
# The crown

# The crown in its own coordinates (x across from its middle, y down from the top of its points),
# before it is tilted onto the ball.
BAND_TOP, BAND_BOTTOM, BAND_HALF = 18.0, 25.5, 29.0
SAG = 2.2  # how much lower the band's middle sits than its ends: the crown is round
POINTS = [(-28.5, 6.5), (-14.5, 2.6), (0.0, 0.0), (14.5, 2.6), (28.5, 6.5)]  # tips (x, y)
VALLEY_Y = 12.5


def _band_y(x, y_end):
    """A height on the band's curved edge: `y_end` at its ends, SAG lower in the middle."""
    return y_end + SAG * (1 - (x / BAND_HALF) ** 2)


def _crown_outline():
    """The gold silhouette: the band and the five points rising from it, as one polygon."""
    pts = []
    steps = 10
    for i in range(steps + 1):  # the band's lower edge, left to right
        x = -BAND_HALF + 2 * BAND_HALF * i / steps
        pts.append((x, _band_y(x, BAND_BOTTOM)))
    # Up the right end, then over the points from right to left, dipping into the valleys.
    for k in range(len(POINTS) - 1, -1, -1):
        tx, ty = POINTS[k]
        if k == len(POINTS) - 1:
            pts.append((BAND_HALF + 0.6, _band_y(BAND_HALF, BAND_TOP)))
        pts.append((tx + 2.2, ty + 3.5))
        pts.append((tx, ty + 1.8))
        pts.append((tx - 2.2, ty + 3.5))
        if k > 0:
            vx = (tx + POINTS[k - 1][0]) / 2
            pts.append((vx, VALLEY_Y + 2 - abs(vx) * 0.05))
    pts.append((-BAND_HALF - 0.6, _band_y(-BAND_HALF, BAND_TOP)))
    return pts


def _on_the_rim(ox):
    """The group that takes a crown drawn upright over the old frame's middle (80 wide) and sets
    it, smaller and cocked to the left, with its band on the big ball's rim 58 degrees left of
    the top, sunk 2 px into it."""
    (bx, by), = _placed([(0, BAND_BOTTOM + SAG)], ox)
    a = math.radians(58)
    rim_x = 805 - (45 - 2) * math.sin(a) - FRAME_X
    rim_y = 50 - (45 - 2) * math.cos(a)
    return (f'<g transform="translate({f(ox + rim_x)} {f(rim_y)}) rotate(-30) scale(0.8) '
            f'translate({f(-bx)} {f(-by)})">')


def _placed(points, ox):
    """Tilts the crown a little to the left and sets it on the ball."""
    tilt = math.radians(-5)
    px, py = 40.0, 2.6  # where the crown's middle top lands in the frame
    out = []
    for x, y in points:
        out.append((ox + px + x * math.cos(tilt) - y * math.sin(tilt),
                    py + x * math.sin(tilt) + y * math.cos(tilt)))
    return out


def _band_path(ox, y_top, y_bottom, inset=0.0):
    pts = []
    steps = 10
    for i in range(steps + 1):
        x = -BAND_HALF + inset + (2 * BAND_HALF - 2 * inset) * i / steps
        pts.append((x, _band_y(x, y_bottom)))
    for i in range(steps, -1, -1):
        x = -BAND_HALF + inset + (2 * BAND_HALF - 2 * inset) * i / steps
        pts.append((x, _band_y(x, y_top)))
    return polygon(_placed(pts, ox))


def _gem(svg, ox, x, y, r, light, colour, dark, sparkle):
    (gx, gy), = _placed([(x, y)], ox)
    svg.add(circle(gx, gy, r + 0.9, fill=GOLD_DARK))
    svg.add(circle(gx, gy, r, fill=shape_radial(svg, [(0, light), (0.45, colour), (1, dark)],
                                                35, 32)))
    svg.add(circle(gx - r * 0.35, gy - r * 0.4, r * 0.32, fill="#FFFFFF", fill_opacity=0.85))
    if sparkle > 0:
        s = 2 + 2.5 * sparkle
        svg.add(circle(gx, gy, s * 0.9, fill=shape_radial(
            svg, [(0, "#FFFFFF", round(0.55 * sparkle, 2)), (1, "#FFFFFF", 0)])))
        svg.add(path(star(gx, gy, s, s * 0.14, turn=0.2), fill="#FFFFFF",
                     fill_opacity=0.95 * sparkle))


def _twinkle(frame, centre, width):
    """0..1..0 over `width` frames round `centre`, 0 elsewhere."""
    d = abs(frame - centre)
    return max(0.0, 1 - d / (width / 2)) ** 1.5


def crown():
    svg = Svg(MARK_W * CROWN_FRAMES, MARK_H, "The end-of-game crown, Classic: gold, jewelled, a "
                                             "shine sweeping over it (tools/art/markers.py)")
    outline = _crown_outline()
    tips = [(x, y) for x, y in POINTS]
    for frame in range(CROWN_FRAMES):
        ox = frame * MARK_W
        svg.add(_on_the_rim(ox))
        shape = polygon(_placed(outline, ox))
        # The dark outline round the whole crown.
        svg.add(path(shape, fill=OUTLINE, stroke=OUTLINE, stroke_width=4,
                     stroke_linejoin="round"))
        # Its shadow on the ball, soft and short, above the number.
        (sx, sy), = _placed([(0, BAND_BOTTOM + 1.2)], ox)
        svg.add(ellipse(sx, sy, 32, 3.4, fill=shape_radial(
            svg, [(0, "#000000", 0.45), (1, "#000000", 0)])))
        # The velvet cap inside, seen between the points.
        cap = [(-26, BAND_TOP), (-23, 11), (-13, 6.5), (0, 5.0), (13, 6.5), (23, 11),
               (26, BAND_TOP)]
        svg.add(path(polygon(_placed(cap, ox)), fill=shape_linear(
            svg, [(0, "#E0405A"), (0.6, "#9A1028"), (1, "#5A0614")])))
        # The gold, lit from above, with a dark rim.
        svg.add(path(shape, fill=shape_linear(
            svg, [(0, GOLD_LIGHT), (0.3, GOLD), (0.62, GOLD_DEEP), (0.8, "#E8B040"),
                  (1, GOLD_DARK)]), stroke="#4A2E06", stroke_width=1.1, stroke_linejoin="round"))
        # The band: a brighter rim along its top and a groove along its bottom.
        svg.add(path(_band_path(ox, BAND_TOP, BAND_TOP + 1.6, 0.5), fill=GOLD_LIGHT,
                     fill_opacity=0.85))
        svg.add(path(_band_path(ox, BAND_BOTTOM - 2.2, BAND_BOTTOM - 1.2, 0.5), fill=GOLD_DARK,
                     fill_opacity=0.6))
        # A crease of light down the middle of every point.
        creases = []
        for tx, ty in tips:
            (ax, ay), (bx, by) = _placed([(tx, ty + 2.5), (tx * 0.92, BAND_TOP - 1)], ox)
            creases.append(f"M{f(ax)} {f(ay)} L{f(bx)} {f(by)}")
        svg.add(path(" ".join(creases), stroke="#FFF6D0", stroke_width=1, stroke_opacity=0.6,
                     fill="none", stroke_linecap="round"))
        # Pearls on the tips.
        for k, (tx, ty) in enumerate(tips):
            (px, py), = _placed([(tx, ty)], ox)
            r = 2.6 if k == 2 else 2.2
            svg.add(circle(px, py, r, fill=shape_radial(
                svg, [(0, "#FFFFFF"), (0.6, "#F4ECDC"), (1, "#B8A890")], 35, 32),
                stroke="#5A3A08", stroke_width=0.6))
        # The jewels along the band: a ruby in the middle, sapphires and emeralds beside it.
        mid = (BAND_TOP + BAND_BOTTOM) / 2
        gems = [(-20, "#B8FFD0", "#1FA55A", "#06401E"), (-10, "#C8D8FF", "#2F5FE0", "#0A1C60"),
                (0, "#FFC0C8", "#D7263D", "#5E0714"), (10, "#C8D8FF", "#2F5FE0", "#0A1C60"),
                (20, "#B8FFD0", "#1FA55A", "#06401E")]
        sparkles = {0: _twinkle(frame, 24, 10), 3: _twinkle(frame, 31, 9),
                    1: _twinkle(frame, 38, 9)}
        for k, (gx, light, colour, dark) in enumerate(gems):
            r = 3.0 if k == 2 else 2.2
            _gem(svg, ox, gx, _band_y(gx, mid), r, light, colour, dark, sparkles.get(k, 0))
        # The shine: a bright band of light sweeping left to right over the gold, drawn as a
        # gradient in the crown's own shape so that it never spills off the metal.
        sweep = _smooth(frame / 16)
        if 0 < frame < 17:
            centre = 4 + 72 * sweep
            strength = math.sin(math.pi * sweep)
            svg.add(path(shape, fill=svg.linear(
                [(0, "#FFFFFF", 0), (0.4, "#FFFFFF", 0), (0.5, "#FFFFFF", 0.75 * strength),
                 (0.6, "#FFFFFF", 0), (1, "#FFFFFF", 0)],
                ox + centre - 16, 0, ox + centre + 8, 20)))
        # The top pearl catches the light at the end of the sweep.
        glint = _twinkle(frame, 14, 10)
        if glint > 0:
            (px, py), = _placed([tips[2]], ox)
            s = 3 + 5 * glint
            svg.add(path(star(px, py, s, s * 0.13), fill="#FFFFFF", fill_opacity=glint))
        svg.add("</g>")
    return svg


# ---------------------------------------------------------------------------------------------
# The alien

SAUCER_Y = 23.6  # the saucer's rim at rest, in the frame
LIGHTS = 9


def alien():
    svg = Svg(MARK_W * ALIEN_FRAMES, MARK_H, "The end-of-game alien, Horror: a saucer over the "
                                             "last ball, its pilot looking round and blinking "
                                             "(tools/art/markers.py)")
    for frame in range(ALIEN_FRAMES):
        t = frame / ALIEN_FRAMES
        ox = frame * MARK_W
        bob = 1.1 * math.sin(2 * math.pi * t)
        tilt = 3.0 * math.sin(2 * math.pi * t + 0.9)
        # Where the pilot looks: left, back to the middle, right, middle.
        look = math.sin(2 * math.pi * t) * 1.0
        blink = max(_twinkle(frame, 44, 6), _twinkle(frame, 50, 6) * 0.85)
        # Drawn at the old frame's middle, then set smaller beside the ball, dipping towards it.
        cx = ox + 40
        svg.add(f'<g transform="translate({f(ox + 28)} {f(22)}) rotate(12) scale(0.72) '
                f'translate({f(-cx)} {f(-SAUCER_Y)})">')
        _saucer(svg, ox, cx, SAUCER_Y + bob, tilt, frame, look, blink)
        svg.add("</g>")
    return svg


def _saucer(svg, ox, cx, cy, tilt, frame, look, blink):
    # Its green glow on the ball below.
    svg.add(ellipse(cx, 27, 32, 4, fill=shape_radial(svg, [(0, SLIME, 0.3), (1, SLIME, 0)])))
    group = f'<g transform="rotate({f(tilt)} {f(cx)} {f(cy)})">'
    parts = []
    # The dark outline round the dome and the disc.
    dome_r, dome_top = 17, cy - 22.6
    parts.append(path(f"M{f(cx - dome_r)} {f(cy - 2)} A{f(dome_r)} {f(cy - 2 - dome_top)} 0 0 1 "
                      f"{f(cx + dome_r)} {f(cy - 2)} Z", fill=OUTLINE, stroke=OUTLINE,
                      stroke_width=4.5, stroke_linejoin="round"))
    parts.append(ellipse(cx, cy, 35, 5.6, fill=OUTLINE, stroke=OUTLINE, stroke_width=4.5))
    # The pilot in its dome, behind the glass.
    parts.append(path(f"M{f(cx - dome_r)} {f(cy - 2)} A{f(dome_r)} {f(cy - 2 - dome_top)} 0 0 1 "
                      f"{f(cx + dome_r)} {f(cy - 2)} Z", fill="#0E2A1A", fill_opacity=0.85))
    parts.extend(_pilot(svg, cx, cy - 9.4, look, blink, 1.28))
    # Glass: a tint and two reflections.
    parts.append(path(f"M{f(cx - dome_r)} {f(cy - 2)} A{f(dome_r)} {f(cy - 2 - dome_top)} 0 0 1 "
                      f"{f(cx + dome_r)} {f(cy - 2)} Z",
                      fill=shape_linear(svg, [(0, "#D8FFE8", 0.32), (0.5, "#A8FFC8", 0.06),
                                              (1, "#A8FFC8", 0.14)]),
                      stroke="#C8FFD8", stroke_width=0.8, stroke_opacity=0.6))
    parts.append(path(f"M{f(cx - dome_r + 3.5)} {f(cy - 6)} Q{f(cx - dome_r + 3.5)} "
                      f"{f(dome_top + 3.5)} {f(cx - 2)} {f(dome_top + 2)}", fill="none",
                      stroke="#FFFFFF", stroke_width=1.8, stroke_opacity=0.6,
                      stroke_linecap="round"))
    # The saucer: a metal disc with a darker underside and a lit rim.
    rx, ry = 35, 5.6
    parts.append(ellipse(cx, cy + 2.0, rx - 7, ry - 2.3, fill=shape_linear(
        svg, [(0, "#4A4056"), (1, "#120C18")])))
    parts.append(ellipse(cx, cy, rx, ry, fill=shape_linear(
        svg, [(0, "#E8E0F0"), (0.35, "#A89CB8"), (0.55, "#6A5E7A"), (1, "#2A2234")]),
        stroke="#0A060E", stroke_width=0.9))
    parts.append(ellipse(cx, cy - 1.9, rx - 10, ry - 3.0, fill=shape_linear(
        svg, [(0, "#F8F4FF", 0.9), (1, "#8A7E9A", 0.6)])))
    parts.append(ellipse(cx - 9, cy - 3.1, 10, 1.0, fill="#FFFFFF", fill_opacity=0.55))
    # Rim lights chasing round: green and pumpkin in turn.
    for i in range(LIGHTS):
        a = math.pi * (0.08 + 0.84 * i / (LIGHTS - 1))
        lx = cx - math.cos(a) * (rx - 3.5)
        ly = cy + math.sin(a) * (ry - 2.4)
        # One light in three lit at a time, stepping every five frames (twelve steps a loop).
        step = (i - frame // 5) % 3
        level = 1.0 if step == 0 else 0.35 if step == 1 else 0.15
        colour = SLIME if i % 2 == 0 else PUMPKIN
        parts.append(circle(lx, ly, 3.4, fill=shape_radial(
            svg, [(0, colour, round(0.6 * level, 2)), (1, colour, 0)])))
        parts.append(circle(lx, ly, 1.4, fill=colour if level > 0.5 else "#3A4A2A",
                            fill_opacity=0.6 + 0.4 * level))
        parts.append(circle(lx - 0.4, ly - 0.4, 0.6, fill="#FFFFFF", fill_opacity=0.8 * level))
    svg.add(group + "".join(parts) + "</g>")


def _pilot(svg, cx, cy, look, blink, scale):
    """The little green pilot's head: big at the top, a narrow chin, two huge black eyes that
    look round and blink, and antennae with glowing tips; drawn `scale` times its own size."""
    out = [f'<g transform="translate({f(cx)} {f(cy)}) scale({f(scale)}) '
           f'translate({f(-cx)} {f(-cy)})">']
    skin = shape_radial(svg, [(0, "#E4FFB0"), (0.45, "#9CF04A"), (1, "#3E9A10")], 36, 28)
    for side in (-1, 1):
        bx, by = cx + side * 3.2, cy - 6
        tx, ty = cx + side * 6.8, cy - 8.6
        out.append(path(f"M{f(bx)} {f(by)} Q{f(cx + side * 5.5)} {f(cy - 8.2)} {f(tx)} {f(ty)}",
                        fill="none", stroke="#5AB820", stroke_width=1, stroke_linecap="round"))
        out.append(circle(tx, ty, 2.2, fill=shape_radial(svg, [(0, SLIME, 0.7), (1, SLIME, 0)])))
        out.append(circle(tx, ty, 1.1, fill="#E8FFB0"))
    head = (f"M{f(cx)} {f(cy + 7)} C{f(cx - 3)} {f(cy + 7)} {f(cx - 8)} {f(cy + 2)} "
            f"{f(cx - 8)} {f(cy - 2)} C{f(cx - 8)} {f(cy - 6.5)} {f(cx - 4.5)} {f(cy - 8)} "
            f"{f(cx)} {f(cy - 8)} C{f(cx + 4.5)} {f(cy - 8)} {f(cx + 8)} {f(cy - 6.5)} "
            f"{f(cx + 8)} {f(cy - 2)} C{f(cx + 8)} {f(cy + 2)} {f(cx + 3)} {f(cy + 7)} "
            f"{f(cx)} {f(cy + 7)} Z")
    out.append(path(head, fill=skin, stroke="#1E5A06", stroke_width=0.7))
    open_ = 1 - 0.9 * blink
    for side in (-1, 1):
        ex, ey = cx + side * 3.6 + look * 0.7, cy - 0.6
        a = -24 * side * (1 - 0.75 * blink)  # a closed eye lies flatter
        eye = ellipse(ex, ey, 3.1, 2.0 * open_ + 0.15, fill="#050208")
        glint = ellipse(ex - 1 + look * 0.5, ey - 0.8 * open_, 0.9, 0.6 * open_ + 0.05,
                        fill="#FFFFFF", fill_opacity=0.9 * open_)
        out.append(f'<g transform="rotate({f(a)} {f(ex)} {f(ey)})">{eye}{glint}</g>')
        if blink > 0.3:
            out.append(path(f"M{f(ex - 3.2)} {f(ey)} Q{f(ex)} {f(ey + 1.2)} {f(ex + 3.2)} "
                            f"{f(ey)}", fill="none", stroke="#1E5A06", stroke_width=0.7,
                            transform=f"rotate({f(a)} {f(ex)} {f(ey)})"))
    out.append(path(f"M{f(cx - 1.4)} {f(cy + 4.2)} Q{f(cx)} {f(cy + 5)} {f(cx + 1.4)} "
                    f"{f(cy + 4.2)}", fill="none", stroke="#1E5A06", stroke_width=0.6,
                    stroke_linecap="round"))
    out.append("</g>")
    return out
