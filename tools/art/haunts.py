"""The Horror theme's animated decorations of the game screen: the full moon with a witch on her
broom (sMoon, 120 x 80 at (210, 15), 40 frames: the moon's light breathes and wisps of cloud
drift across it) and the haunted house (sGhostHouse, 155 x 88 at (865, 550), 16 frames of
flickering candle-lit windows and a ghost that peeks over the roof once a loop).

The game plays the moon at 0.2 and the house at 0.1 sprite frames per game frame, so at 60 frames
a second the moon's loop lasts 3.3 s and the house's 2.7 s. Every light here fades out inside the
sprite's own frame; the wide moonlight round the moon is the background's.
"""

import math
import random

from kit import NIGHT, PUMPKIN, SLIME, elliptic
from svg import Svg, circle, ellipse, f, path, polygon, rect
from title_backgrounds import witch

MOON_W, MOON_H, MOON_FRAMES = 120, 80, 40
HOUSE_W, HOUSE_H, HOUSE_FRAMES = 155, 88, 16


def _wisp(svg, cx, cy, length, thickness, opacity, rng_seed, left, right):
    """A long, thin cloud of overlapping lumps, lit on top by the moon, faded by `opacity`;
    lumps outside left..right are dropped so nothing spills into the next frame."""
    rng = random.Random(rng_seed)
    lumps = []
    x = cx - length / 2
    while x < cx + length / 2:
        r = thickness * rng.uniform(0.7, 1.4) * (1 - 0.55 * abs(x - cx) / length * 2)
        lumps.append((x, cy - r * 0.35, r * rng.uniform(1.8, 2.8), r))
        x += r * rng.uniform(1.3, 2.1)
    keep = [(x, y, rx, ry) for x, y, rx, ry in lumps if x - rx >= left and x + rx <= right]
    if not keep or opacity <= 0.01:
        return
    lit = "".join(ellipse(x, y - 1.4, rx, ry) for x, y, rx, ry in keep)
    body = "".join(ellipse(x, y, rx, ry) for x, y, rx, ry in keep)
    svg.add(f'<g fill="#A58AD0" fill-opacity="{f(opacity * 0.4)}">{lit}</g>')
    svg.add(f'<g fill="#24123A" fill-opacity="{f(opacity * 0.9)}">{body}</g>')


def moon():
    svg = Svg(MOON_W * MOON_FRAMES, MOON_H, "The Horror moon: a breathing glow and drifting "
                                            "clouds, with a witch (tools/art/haunts.py)")
    r = 29
    for frame in range(MOON_FRAMES):
        ox = frame * MOON_W
        t = frame / MOON_FRAMES
        cx, cy = ox + MOON_W / 2, MOON_H / 2 - 1
        breathe = 0.5 - 0.5 * math.cos(2 * math.pi * t)
        # Light close round the disc, fading to nothing at the frame's top and bottom.
        svg.add(circle(cx, cy, 40, fill=svg.radial(
            [(0, "#FFF3D6", 0.5), (0.7, "#FFF3D6", 0.18 + 0.12 * breathe),
             (0.85, "#D8C8FF", 0.06 + 0.06 * breathe), (1, "#D8C8FF", 0)], cx, cy, 40)))
        svg.add(circle(cx, cy, r, fill=svg.radial(
            [(0, "#FFFEF4"), (0.6, "#F6EECF"), (0.92, "#E2D4A4"), (1, "#CDBD8A")],
            cx, cy, r, cx - 8, cy - 9)))
        for dx, dy, rx, ry, o in [(-10, -6, 7, 5.5, 0.3), (4, -12, 4.5, 3.2, 0.24),
                                  (8, 3, 9, 7, 0.26), (-4, 10, 5.5, 4, 0.2), (14, -3, 3, 2.4, 0.3),
                                  (-15, 5, 3.2, 4, 0.2)]:
            svg.add(ellipse(cx + dx, cy + dy, rx, ry, fill="#B7A676", fill_opacity=o))
        # The disc brightens a touch as the light swells.
        svg.add(circle(cx, cy, r, fill="#FFFFFF", fill_opacity=0.1 * breathe))
        # The witch, crossing the moon.
        witch(svg, cx - 2, cy + 6, 0.36)
        # Two wisps of cloud drifting right, each growing out of nothing and thinning away.
        for k, (y, thick, seed, length) in enumerate([(cy + 14, 5.2, 21, 70),
                                                      (cy - 12, 3.4, 22, 54)]):
            phase = (t + k * 0.5) % 1.0
            x = cx - 26 + 52 * phase
            opacity = math.sin(math.pi * phase) ** 1.5
            _wisp(svg, x, y, length, thick, opacity, seed, ox + 1, ox + MOON_W - 1)
    return svg


def ghost_house():
    """A crooked house on its knoll, tower on the left. Each lit window flickers like a candle on
    its own: a smooth random brightness per window, seamless over the loop. Once a loop a ghost
    rises from behind the roof and sinks again."""
    svg = Svg(HOUSE_W * HOUSE_FRAMES, HOUSE_H, "The haunted house: flickering windows "
                                               "(tools/art/haunts.py)")
    rng = random.Random(31)
    windows = [  # x, y, w, h, colour, mean brightness
        (20, 28, 9, 13, PUMPKIN, 0.9),     # tower, upper (the ghost's)
        (20, 52, 9, 12, PUMPKIN, 0.55),    # tower, lower
        (50, 50, 11, 14, PUMPKIN, 0.85),
        (72, 50, 11, 14, SLIME, 0.7),
        (100, 49, 11, 14, PUMPKIN, 0.8),
        (122, 50, 11, 14, PUMPKIN, 0.4),
        (86, 29, 9, 10, SLIME, 0.75),      # dormer
    ]
    flicker = []
    for _, _, _, _, _, mean in windows:
        # A smooth loop: a few random harmonics of the loop length.
        harmonics = [(rng.uniform(0.15, 0.3) / n, n, rng.uniform(0, 2 * math.pi))
                     for n in (1, 3, 5, 7)]
        flicker.append((mean, harmonics))
    for frame in range(HOUSE_FRAMES):
        ox = frame * HOUSE_W
        t = frame / HOUSE_FRAMES
        levels = []
        for mean, harmonics in flicker:
            v = mean + sum(a * math.sin(2 * math.pi * n * t + p) for a, n, p in harmonics)
            levels.append(max(0.08, min(1.0, v)))
        # One window gutters out for a moment mid-loop.
        if 6 <= frame <= 7:
            levels[4] = 0.1
        _house(svg, ox, windows, levels, frame)
    return svg


# How far the ghost has risen above the roof, by frame; it hides behind the roof otherwise.
GHOST_RISE = {8: 0.25, 9: 0.6, 10: 0.9, 11: 1.0, 12: 0.9, 13: 0.6, 14: 0.25}


def _ghost(svg, ox, frame):
    """A sheet ghost rising behind the main roof, swaying a little, and sinking again."""
    rise = GHOST_RISE.get(frame, 0.0)
    if rise <= 0:
        return
    gx = ox + 62 + 1.5 * math.sin(frame * 0.9)
    top = 31 - 21 * rise
    w, h = 13, 20
    glow = elliptic(svg, [(0, "#D8FFE0", 0.4 * rise), (1, "#D8FFE0", 0)], gx, top + 8, 14, 12)
    svg.add(ellipse(gx, top + 8, 14, 12, fill=glow))
    hem = " ".join(f"Q{f(gx + w / 2 - (i + 0.5) * w / 4)} {f(top + h + (2.5 if i % 2 else -1))} "
                   f"{f(gx + w / 2 - (i + 1) * w / 4)} {f(top + h)}" for i in range(4))
    body = (f"M{f(gx - w / 2)} {f(top + h)} V{f(top + w / 2)} A{f(w / 2)} {f(w / 2)} 0 0 1 "
            f"{f(gx + w / 2)} {f(top + w / 2)} V{f(top + h)} {hem} Z")
    svg.add(path(body, fill=svg.linear([(0, "#FFFFFF"), (1, "#C8D8C8")], 0, top, 0, top + h),
                 fill_opacity=0.9))
    for ex in (-2.4, 2.4):
        svg.add(ellipse(gx + ex, top + 6, 1.4, 2, fill=NIGHT))
    svg.add(ellipse(gx, top + 11, 1.6, 1.9, fill=NIGHT, fill_opacity=0.8))


def _house(svg, ox, windows, levels, frame):
    body = "#150B20"
    roof = "#0D0617"
    rim = "#8E72B4"
    # The knoll, its grass edge lit faintly.
    svg.add(path(f"M{f(ox)} {HOUSE_H} L{f(ox)} 80 Q{f(ox + 40)} 70 {f(ox + 80)} 73 "
                 f"Q{f(ox + 125)} 75 {f(ox + HOUSE_W)} 80 L{f(ox + HOUSE_W)} {HOUSE_H} Z",
                 fill="#0B0512"))
    # Walls: tower, main block, porch.
    walls = [polygon([(ox + 12, 76), (ox + 12, 20), (ox + 37, 20), (ox + 37, 76)]),
             polygon([(ox + 37, 76), (ox + 37, 40), (ox + 143, 38), (ox + 143, 76)]),
             polygon([(ox + 80, 30), (ox + 80, 22), (ox + 98, 22), (ox + 98, 32)]),
             polygon([(ox + 116, 30), (ox + 117, 12), (ox + 125, 12), (ox + 124, 36)])]
    roofs = [polygon([(ox + 8, 21), (ox + 24.5, -0.5 + 2), (ox + 41, 21)]),
             polygon([(ox + 33, 41), (ox + 89, 14), (ox + 147, 39)]),
             polygon([(ox + 77, 23), (ox + 89, 13), (ox + 101, 23)]),
             polygon([(ox + 62, 66), (ox + 112, 66), (ox + 117, 71), (ox + 57, 71)])]
    _ghost(svg, ox, frame)
    svg.add(path(" ".join(walls), fill=body))
    svg.add(path(" ".join(roofs), fill=roof))
    svg.add(path(f"M{f(ox + 8)} 21 L{f(ox + 24.5)} 1.5 M{f(ox + 33)} 41 L{f(ox + 89)} 14 "
                 f"M{f(ox + 12)} 21 V76", stroke=rim, stroke_width=1, stroke_opacity=0.5,
                 fill="none"))
    # Clapboard lines.
    boards = " ".join(f"M{f(ox + 38)} {f(y)} H{f(ox + 142)}" for y in range(46, 76, 5))
    svg.add(path(boards, stroke="#1E1230", stroke_width=0.8, fill="none"))
    for (x, y, w, h, colour, _), level in zip(windows, levels):
        x += ox
        svg.add(rect(x - w * 0.9, y - h * 0.6, w * 2.8, h * 2.2, fill=svg.radial(
            [(0, colour, 0.45 * level), (1, colour, 0)], x + w / 2, y + h / 2, w * 1.5)))
        hot = "#FFE8A0" if colour == PUMPKIN else "#E8FFB0"
        svg.add(rect(x, y, w, h, fill=svg.linear([(0, hot), (1, colour)], 0, y, 0, y + h)))
        svg.add(rect(x, y, w, h, fill="#1C1028", fill_opacity=1 - level))
        svg.add(path(f"M{f(x + w / 2)} {f(y)} V{f(y + h)} M{f(x)} {f(y + h * 0.45)} H{f(x + w)}",
                     stroke=NIGHT, stroke_width=1.2, fill="none"))
    # Door with a crack of light, a broken shutter, the fence.
    svg.add(rect(ox + 82, 58, 10, 18, fill="#0A0510"))
    svg.add(rect(ox + 86.5, 59, 1.6, 17, fill=PUMPKIN, fill_opacity=0.5 + 0.4 * levels[2]))
    svg.add(path(polygon([(ox + 134, 50), (ox + 139, 51), (ox + 141, 66), (ox + 136, 65)]),
                 fill="#0A0510"))
    pickets = []
    for i in range(12):
        px = ox + 12 + i * 12
        py = 78 + (i % 3) * 0.8
        pickets.append(f"M{f(px)} {f(py + 10)} V{f(py)} M{f(px - 2)} {f(py + 2.4)} L{f(px)} "
                       f"{f(py - 2.4)} L{f(px + 2)} {f(py + 2.4)}")
    pickets.append(f"M{f(ox + 10)} 82 H{f(ox + HOUSE_W - 10)} M{f(ox + 10)} 86 "
                   f"H{f(ox + HOUSE_W - 10)}")
    svg.add(path(" ".join(pickets), stroke="#06030A", stroke_width=1.4, fill="none"))
