"""The title screen's backgrounds: bgGameStartClassic (casino lounge) and bgGameStartHorror.

The logo sprite sits over the top third (centred at 512, 124, 600 x 170) and the notice line over
y 8..36; the title buttons come in the lower two-thirds, so that part stays calm in both.
"""

import math
import random

from svg import Svg, circle, ellipse, f, path, polygon, rect, star
from title_logos import bat

W, H = 1024, 640
LOGO_CX, LOGO_CY = 512, 124


def elliptic(svg, stops, cx, cy, rx, ry):
    """A radial gradient stretched into an ellipse (nanosvg takes gradientTransform)."""
    return svg.radial(stops, cx, cy, rx,
                      transform=f"translate(0 {f(cy - cy * ry / rx)}) scale(1 {f(ry / rx)})")


def vignette(svg, strength):
    svg.add(rect(0, 0, W, H, fill=elliptic(svg, [(0, "#000000", 0), (0.55, "#000000", 0),
                                                  (0.85, "#000000", strength * 0.55),
                                                  (1, "#000000", strength)],
                                           W / 2, H / 2, 700, 470)))


# ---------------------------------------------------------------------------------------------
# Classic: a midnight-blue lounge with quilted diamond panelling, warm bokeh and gold trim.

def classic():
    svg = Svg(W, H, "Title screen, Classic theme: the casino lounge (tools/art/title_backgrounds.py)")
    rng = random.Random(11)

    svg.add(rect(0, 0, W, H, fill=svg.linear(
        [(0, "#080C2A"), (0.45, "#121650"), (1, "#26125C")], 0, 0, 0, H)))
    # The lounge's light falls from above the logo.
    svg.add(rect(0, 0, W, H, fill=elliptic(
        svg, [(0, "#4B3AA8", 0.55), (0.5, "#2C2380", 0.25), (1, "#1A1660", 0)],
        LOGO_CX, 150, 620, 380)))

    # Quilted diamond panelling: every other diamond a shade lighter, then the seams, then a
    # brass stud where four diamonds meet.
    dw, dh = 64, 40
    light, studs = [], []
    for row in range(-1, H // (dh // 2) + 2):
        for col in range(-1, W // dw + 2):
            cx = col * dw + (dw / 2 if row % 2 else 0)
            cy = row * dh / 2
            if (row // 2 + col) % 2 == 0:
                light.append(polygon([(cx, cy - dh / 2), (cx + dw / 2, cy), (cx, cy + dh / 2),
                                      (cx - dw / 2, cy)]))
    for row in range(0, H // (dh // 2) + 1):
        for col in range(0, W // dw + 2):
            x = col * dw + (dw / 2 if row % 2 else 0)
            y = row * dh / 2
            studs.append((x, y))
    svg.add(path(" ".join(light), fill="#8C7CFF", fill_opacity=0.035))
    # The lattice lines run at the diamonds' slope: dh/dw.
    lines = []
    slope = dh / dw
    for k in range(-40, 60):
        x0 = k * dw
        lines.append(f"M{f(x0)} 0 L{f(x0 + H / slope)} {H}")
        lines.append(f"M{f(x0)} 0 L{f(x0 - H / slope)} {H}")
    svg.add(path(" ".join(lines), fill="none", stroke="#A99BFF", stroke_width=1,
                 stroke_opacity=0.07))
    stud_d = " ".join(f"M{f(x - 1.6)} {f(y)} A1.6 1.6 0 1 0 {f(x + 1.6)} {f(y)} "
                      f"A1.6 1.6 0 1 0 {f(x - 1.6)} {f(y)} Z"
                      for x, y in studs if 0 <= x <= W)
    svg.add(path(stud_d, fill="#F5C542", fill_opacity=0.16))

    # Deco sunburst behind the logo: thin wedges, fading with distance.
    rays = []
    for i in range(36):
        a = math.pi * (i + 0.5) / 36
        spread = math.pi / 36 * 0.34
        r = 560
        p1 = (LOGO_CX + r * math.cos(a - spread), LOGO_CY + 30 + r * math.sin(a - spread) * 0.9)
        p2 = (LOGO_CX + r * math.cos(a + spread), LOGO_CY + 30 + r * math.sin(a + spread) * 0.9)
        q1 = (LOGO_CX + r * math.cos(a - spread), LOGO_CY + 30 - r * math.sin(a - spread) * 0.9)
        q2 = (LOGO_CX + r * math.cos(a + spread), LOGO_CY + 30 - r * math.sin(a + spread) * 0.9)
        rays.append(polygon([(LOGO_CX, LOGO_CY + 30), p1, p2]))
        rays.append(polygon([(LOGO_CX, LOGO_CY + 30), q1, q2]))
    svg.add(path(" ".join(rays), fill=elliptic(
        svg, [(0, "#FFD27A", 0.17), (0.4, "#FFD27A", 0.07), (1, "#FFD27A", 0)],
        LOGO_CX, LOGO_CY + 30, 540, 230)))

    # Out-of-focus lights of the room, warm and a few cool, kept high and to the sides.
    colours = ["#FFC857", "#FFB347", "#D7263D", "#FF6F91", "#7F7CFF", "#5FD3FF", "#FFE9A8"]
    for _ in range(34):
        side = rng.random()
        x = rng.uniform(0, 260) if side < 0.4 else rng.uniform(764, W) if side < 0.8 else \
            rng.uniform(0, W)
        y = rng.uniform(10, 300) if side >= 0.8 else rng.uniform(10, 560)
        r = rng.uniform(14, 46)
        c = rng.choice(colours)
        o = rng.uniform(0.07, 0.2)
        svg.add(circle(x, y, r, fill=svg.radial(
            [(0, c, o), (0.7, c, o * 0.8), (0.92, c, o * 0.35), (1, c, 0)], x, y, r)))

    # A polished floor line far below: a faint reflection band with a gold rail.
    svg.add(rect(0, 560, W, 80, fill=svg.linear(
        [(0, "#05040F", 0), (1, "#05040F", 0.55)], 0, 560, 0, H)))

    vignette(svg, 0.75)
    # A shade along the top, so the notice line reads cleanly over the panelling.
    svg.add(rect(0, 0, W, 52, fill=svg.linear(
        [(0, "#04061A", 0.55), (1, "#04061A", 0)], 0, 0, 0, 52)))
    _gold_frame(svg)
    _rule_under_logo(svg, 222)
    return svg


def _gold_frame(svg):
    """A double gold line round the screen, with stepped deco corners."""
    gold = svg.linear([(0, "#FFE9A0"), (0.5, "#F5C542"), (1, "#C8962E")], 0, 0, 0, H)
    inset, step = 6, 14
    corners = []

    def frame(i, s):
        return polygon([(i + s, i), (W - i - s, i), (W - i - s, i + s / 2), (W - i - s / 2, i + s / 2),
                        (W - i - s / 2, i + s), (W - i, i + s), (W - i, H - i - s),
                        (W - i - s / 2, H - i - s), (W - i - s / 2, H - i - s / 2),
                        (W - i - s, H - i - s / 2), (W - i - s, H - i), (i + s, H - i),
                        (i + s, H - i - s / 2), (i + s / 2, H - i - s / 2), (i + s / 2, H - i - s),
                        (i, H - i - s), (i, i + s), (i + s / 2, i + s), (i + s / 2, i + s / 2),
                        (i + s, i + s / 2)])

    svg.add(path(frame(inset - 3, step), fill="none", stroke="#000000", stroke_width=5,
                 stroke_opacity=0.35))
    svg.add(path(frame(inset, step), fill="none", stroke=gold, stroke_width=2.5))
    svg.add(path(frame(inset + 5, step + 4), fill="none", stroke="#F5C542", stroke_width=1,
                 stroke_opacity=0.45))
    # A gold diamond in each corner's notch.
    q = inset + step / 4
    for x, y in [(q, q), (W - q, q), (q, H - q), (W - q, H - q)]:
        corners.append(polygon([(x, y - 4.5), (x + 4.5, y), (x, y + 4.5), (x - 4.5, y)]))
    svg.add(path(" ".join(corners), fill="#FFE9A0"))


def _rule_under_logo(svg, y):
    """A hairline of gold under the logo that fades out at both ends, with a diamond at its centre."""
    fade = svg.linear([(0, "#F5C542", 0), (0.3, "#F5C542", 0.7), (0.5, "#FFE9A0", 0.95),
                       (0.7, "#F5C542", 0.7), (1, "#F5C542", 0)], LOGO_CX - 300, 0,
                      LOGO_CX + 300, 0)
    svg.add(rect(LOGO_CX - 300, y - 0.75, 600, 1.5, fill=fade))
    svg.add(rect(LOGO_CX - 240, y + 4, 480, 0.8, fill=fade, fill_opacity=0.5))
    svg.add(path(polygon([(LOGO_CX, y - 6), (LOGO_CX + 9, y), (LOGO_CX, y + 6), (LOGO_CX - 9, y)]),
                 fill="#F5C542", stroke="#7A4E0E", stroke_width=1))


# ---------------------------------------------------------------------------------------------
# Horror: a haunted night. The moon and its witch at the upper left, a bare tree below them, the
# haunted house on its hill at the right, mist in the hollows and a graveyard at the front.

MOON_X, MOON_Y, MOON_R = 132, 116, 68
NIGHT = "#0B0413"      # nearest silhouettes
NIGHT_MID = "#130A1E"
NIGHT_FAR = "#1E0F2F"
PUMPKIN = "#FF7518"
SLIME = "#7CFC00"
BONE = "#EDE6D6"


def horror():
    svg = Svg(W, H, "Title screen, Horror theme: the haunted night "
                    "(tools/art/title_backgrounds.py)")
    rng = random.Random(13)

    svg.add(rect(0, 0, W, H, fill=svg.linear(
        [(0, "#040109"), (0.35, "#150828"), (0.66, "#341450"), (0.8, "#2A1142"),
         (1, "#12061E")], 0, 0, 0, H)))
    # A low sickly glow on the horizon behind the house.
    svg.add(rect(0, 250, W, 300, fill=elliptic(
        svg, [(0, "#5E2A7A", 0.5), (1, "#5E2A7A", 0)], 800, 440, 460, 150)))
    _stars(svg, rng)
    _moon(svg)
    _clouds(svg, rng)
    witch(svg, MOON_X + 2, MOON_Y + 14, 0.78)
    for x, y, span, tilt in [(236, 74, 26, -10), (262, 118, 18, 14), (206, 168, 14, -4),
                             (980, 250, 16, 8), (946, 226, 12, -12)]:
        svg.add(f'<g transform="rotate({tilt} {f(x)} {f(y)})">' +
                path(bat(x, y, span), fill=NIGHT) + "</g>")

    # Far hills with a few distant trees, then the house's hill.
    svg.add(path(hill(rng, 0, W, 470, 18, 7) , fill=NIGHT_FAR))
    for x in (420, 455, 610, 648, 700):
        tree(svg, rng, x, 468, rng.uniform(36, 54), 2.6, NIGHT_FAR, depth=5)
    svg.add(path("M330 640 L330 566 C480 560 600 440 820 398 C900 394 960 410 1024 430 "
                 "L1024 640 Z", fill=NIGHT_MID))
    _house(svg, 878, 402)
    mist(svg, rng, 500, 0.13)
    svg.add(path(hill(rng, 0, W, 548, 10, 5), fill="#0F0718"))
    tree(svg, rng, 1000, 552, 130, 12, NIGHT, depth=5, lean=-0.25)
    mist(svg, rng, 560, 0.1)

    # The graveyard at the front.
    svg.add(path(hill(rng, 0, W, 598, 8, 4), fill=NIGHT))
    _graves(svg, rng)
    tree(svg, rng, 60, 640, 290, 36, NIGHT, depth=6, lean=0.24)
    pumpkin(svg, 150, 612, 24)
    pumpkin(svg, 884, 618, 19)
    pumpkin(svg, 916, 624, 13)
    # Ground mist curling over the front, faintly green where it pools.
    for cx, cy, rx, ry, colour, o in [(300, 622, 300, 34, "#B7A6D8", 0.16),
                                      (720, 628, 340, 30, "#B7A6D8", 0.14),
                                      (520, 612, 200, 22, SLIME, 0.05)]:
        svg.add(ellipse(cx, cy, rx, ry, fill=elliptic(svg, [(0, colour, o), (1, colour, 0)],
                                                       cx, cy, rx, ry)))
    vignette(svg, 0.8)
    return svg


def hill(rng, x0, x1, y, amplitude, bumps):
    """Path data of rolling ground from x0 to x1 around height y, filled down to the bottom."""
    d = [f"M{f(x0)} {H} L{f(x0)} {f(y)}"]
    step = (x1 - x0) / bumps
    for i in range(bumps):
        xa = x0 + step * (i + 0.5)
        xb = x0 + step * (i + 1)
        d.append(f"Q{f(xa)} {f(y - rng.uniform(0.3, 1) * amplitude * 2)} {f(xb)} "
                 f"{f(y + rng.uniform(-0.3, 0.3) * amplitude)}")
    d.append(f"L{f(x1)} {H} Z")
    return " ".join(d)


def _stars(svg, rng):
    dots = []
    for _ in range(170):
        x, y = rng.uniform(0, W), rng.uniform(0, 420) ** 1.25 / 420 ** 0.25
        if math.dist((x, y), (MOON_X, MOON_Y)) < MOON_R + 40:
            continue
        r = rng.choice([0.6, 0.7, 0.8, 1.0, 1.2, 1.5])
        dots.append((x, y, r, rng.uniform(0.25, 0.9)))
    for x, y, r, o in dots:
        svg.add(circle(x, y, r, fill="#F4EEFF", fill_opacity=o))
    for x, y, size in [(330, 54, 6), (706, 52, 5), (936, 64, 7), (580, 250, 4), (980, 150, 5)]:
        svg.add(path(star(x, y, size, size * 0.16), fill="#FFFFFF", fill_opacity=0.85))


def _moon(svg):
    for r, colour, o in [(230, "#B9A4FF", 0.16), (130, "#FFF3D6", 0.3)]:
        svg.add(circle(MOON_X, MOON_Y, r, fill=svg.radial(
            [(0, colour, o), (0.45, colour, o * 0.5), (1, colour, 0)], MOON_X, MOON_Y, r)))
    svg.add(circle(MOON_X, MOON_Y, MOON_R, fill=svg.radial(
        [(0, "#FFFEF4"), (0.6, "#F6EECF"), (0.92, "#E2D4A4"), (1, "#CDBD8A")],
        MOON_X, MOON_Y, MOON_R, MOON_X - 18, MOON_Y - 20)))
    for dx, dy, rx, ry, o in [(-22, -14, 16, 12, 0.32), (8, -26, 10, 7, 0.25), (18, 6, 20, 15, 0.28),
                              (-10, 22, 12, 9, 0.22), (30, -6, 6, 5, 0.3), (-34, 10, 7, 9, 0.2),
                              (4, 34, 7, 5, 0.2)]:
        svg.add(ellipse(MOON_X + dx, MOON_Y + dy, rx, ry, fill="#B7A676", fill_opacity=o))


def _clouds(svg, rng):
    """Long thin clouds across the moon's lower half and the sky beside it, lit at their tops
    by the moon."""
    for cx, cy, length, thickness, o in [(MOON_X + 10, MOON_Y + 40, 300, 12, 0.92),
                                         (MOON_X - 40, MOON_Y + 64, 220, 9, 0.8),
                                         (880, 296, 300, 9, 0.7), (760, 318, 180, 6, 0.55)]:
        lumps = []
        x = cx - length / 2
        while x < cx + length / 2:
            r = thickness * rng.uniform(0.7, 1.5) * (1 - 0.6 * abs(x - cx) / length * 2)
            lumps.append((x, cy - r * 0.4, r * rng.uniform(1.8, 3.2), r))
            x += r * rng.uniform(1.4, 2.4)
        base = ellipse(cx, cy + thickness * 0.2, length / 2, thickness * 0.55)
        lit = "".join(ellipse(x, y - 1.6, rx, ry) for x, y, rx, ry in lumps)
        body = "".join(ellipse(x, y, rx, ry) for x, y, rx, ry in lumps)
        svg.add(f'<g fill="#9A7CC0" fill-opacity="{f(o * 0.35)}">{lit}</g>')
        svg.add(f'<g fill="#231034" fill-opacity="{f(o)}">{body}{base}</g>')


def witch(svg, cx, cy, scale):
    """A witch on her broom, flying right across the moon, as one silhouette; (cx, cy) is her
    seat on the stick."""
    def pts(points):
        return polygon([(cx + x * scale, cy + y * scale) for x, y in points])

    shapes = [
        # The broomstick, its binding and its bristles streaming behind.
        [(-70, 8), (78, -10), (78.5, -7), (-70, 11.5)],
        [(-60, 3), (-53, 2), (-52, 13), (-59, 14)],
        [(-59, 4), (-74, -2), (-92, -7), (-85, 1), (-102, 3), (-89, 8), (-104, 15), (-88, 16),
         (-98, 25), (-78, 20), (-59, 14)],
        # Cloak from the seat up to her shoulders, streaming back into a ragged cape.
        [(-10, 4), (10, 2), (15, -18), (9, -29), (-2, -31), (-20, -27), (-44, -31), (-36, -23),
         (-60, -21), (-45, -15), (-56, -7), (-35, -6), (-24, 0)],
        # Arm reaching down to the stick.
        [(4, -26), (11, -28), (33, -6), (28, -2)],
        # Leg forward over the stick and a curled, pointed shoe.
        [(-2, 2), (16, -2), (23, 9), (31, 10), (36, 6), (35, 12), (24, 15), (15, 5), (0, 8)],
        # Hair blowing back.
        [(2, -40), (-14, -38), (-10, -35), (-22, -32), (-8, -31), (0, -32)],
        # Hooked nose.
        [(12, -40), (20, -36), (13, -34)],
        # Hat brim and its cone, bent back at the tip.
        [(-9, -41), (25, -47), (25.5, -44), (-8, -38)],
        [(-1, -42), (16, -45.5), (8, -58), (-2, -68), (-14, -73), (-7, -64), (-4, -54)],
    ]
    d = " ".join(pts(s) for s in shapes)
    head = circle(cx + 6 * scale, cy - 36 * scale, 6.5 * scale, fill=NIGHT)
    svg.add(path(d, fill=NIGHT) + head)


def _branch(rng, out, x, y, angle, length, width, depth):
    """A tapering limb and, recursively, its children; angles in radians from straight up."""
    bend = rng.uniform(-0.25, 0.25)
    mx = x + math.sin(angle + bend) * length * 0.5
    my = y - math.cos(angle + bend) * length * 0.5
    ex = x + math.sin(angle) * length
    ey = y - math.cos(angle) * length
    tip = width * 0.62
    nx, ny = math.cos(angle), math.sin(angle)
    out.append(polygon([(x - nx * width / 2, y - ny * width / 2),
                        (mx - nx * (width + tip) / 4, my - ny * (width + tip) / 4),
                        (ex - nx * tip / 2, ey - ny * tip / 2),
                        (ex + nx * tip / 2, ey + ny * tip / 2),
                        (mx + nx * (width + tip) / 4, my + ny * (width + tip) / 4),
                        (x + nx * width / 2, y + ny * width / 2)]))
    if depth == 0 or tip < 1.1:
        return
    children = 2 if rng.random() < 0.7 else 3
    for i in range(children):
        spread = rng.uniform(0.3, 0.75) * (1 if i % 2 == 0 else -1)
        # Limbs may reach sideways but never hang down.
        child = max(-1.75, min(1.75, angle + spread + rng.uniform(-0.12, 0.12)))
        _branch(rng, out, ex, ey, child, length * rng.uniform(0.62, 0.8), tip, depth - 1)


def tree(svg, rng, x, y, height, width, colour, depth=7, lean=0.0):
    limbs = []
    trunk = height * 0.42
    _branch(rng, limbs, x, y + 4, lean, trunk, width, 0)
    top_x = x + math.sin(lean) * trunk
    top_y = y + 4 - math.cos(lean) * trunk
    for angle in (lean - 0.55, lean + 0.12, lean + 0.7):
        _branch(rng, limbs, top_x, top_y, angle, height * 0.3, width * 0.62, depth - 1)
    # Roots splaying into the ground.
    for a in (-1.2, 1.15):
        _branch(rng, limbs, x, y + 2, a + math.pi * 0.22 * (1 if a > 0 else -1), width * 1.4,
                width * 0.5, 0)
    svg.add(path(" ".join(limbs), fill=colour))


def _window(svg, x, y, w, h, lit, colour=PUMPKIN):
    if lit:
        svg.add(rect(x - w * 0.9, y - h * 0.7, w * 2.8, h * 2.4, fill=svg.radial(
            [(0, colour, 0.35), (1, colour, 0)], x + w / 2, y + h / 2, w * 1.6)))
        svg.add(rect(x, y, w, h, fill=svg.linear(
            [(0, "#FFE8A0" if colour == PUMPKIN else "#E8FFB0"), (1, colour)], 0, y, 0, y + h)))
        svg.add(path(f"M{f(x + w / 2)} {f(y)} V{f(y + h)} M{f(x)} {f(y + h * 0.45)} "
                     f"H{f(x + w)}", stroke=NIGHT, stroke_width=1.4, fill="none"))
    else:
        svg.add(rect(x, y, w, h, fill="#1C1028"))


def _house(svg, cx, base):
    """The haunted house: a crooked two-storey body, a tower with a spire, a chimney and a
    porch; some windows lit pumpkin orange, one sickly green, the rest dark."""
    c = NIGHT_MID
    roof = "#0D0617"
    dark = "#0C0512"
    rim = "#8E72B4"  # moonlight from the upper left
    x0, x1 = cx - 80, cx + 64
    walls = [
        polygon([(x0, base), (x0, base - 78), (x1, base - 82), (x1, base)]),
        polygon([(cx - 30, base - 96), (cx - 30, base - 112), (cx - 6, base - 112),
                 (cx - 6, base - 98)]),
        polygon([(cx + 28, base - 98), (cx + 29, base - 126), (cx + 40, base - 127),
                 (cx + 39, base - 90)]),
        polygon([(x0 - 30, base), (x0 - 30, base - 132), (x0 + 6, base - 132), (x0 + 6, base)]),
    ]
    roofs = [
        polygon([(x0 - 10, base - 76), (cx - 6, base - 128), (x1 + 10, base - 80)]),
        polygon([(cx - 33, base - 110), (cx - 18, base - 128), (cx - 3, base - 110)]),
        polygon([(x0 - 38, base - 128), (x0 - 12, base - 196), (x0 + 14, base - 128)]),
        polygon([(cx - 26, base - 30), (cx + 34, base - 30), (cx + 40, base - 22),
                 (cx - 32, base - 22)]),
    ]
    svg.add(path(" ".join(walls), fill=c))
    svg.add(path(" ".join(roofs), fill=roof))
    # Courses of shingles on the main roof, and the moonlit edges of the left-facing slopes.
    shingles = []
    for i in range(1, 5):
        t = i / 5
        ya = base - 76 - 52 * t
        shingles.append(f"M{f(x0 - 10 + (cx - 6 - x0 + 10) * t)} {f(ya)} "
                        f"L{f(x1 + 10 - (x1 + 10 - cx + 6) * t)} {f(base - 80 - 48 * t)}")
    svg.add(path(" ".join(shingles), stroke="#241533", stroke_width=1, fill="none"))
    slope_x = x0 + 6  # the main roof's left slope shows from behind the tower
    slope_y = base - 76 - 52 * (slope_x - x0 + 10) / (cx - 6 - x0 + 10)
    edges = (f"M{f(slope_x)} {f(slope_y)} L{f(cx - 6)} {f(base - 128)} "
             f"M{f(x0 - 38)} {f(base - 128)} L{f(x0 - 12)} {f(base - 196)} "
             f"M{f(cx - 33)} {f(base - 110)} L{f(cx - 18)} {f(base - 128)} "
             f"M{f(x0 - 30)} {f(base - 126)} V{f(base)} "
             f"M{f(cx + 29)} {f(base - 100)} V{f(base - 126)}")
    svg.add(path(edges, stroke=rim, stroke_width=1.2, stroke_opacity=0.55, fill="none",
                 stroke_linecap="round"))
    svg.add(path(f"M{f(x0 - 12)} {f(base - 196)} V{f(base - 212)} M{f(x0 - 17)} {f(base - 206)} "
                 f"H{f(x0 - 7)}", stroke=c, stroke_width=2, fill="none"))
    svg.add(path(f"M{f(cx - 22)} {f(base - 22)} V{f(base)} M{f(cx + 30)} {f(base - 22)} V{f(base)}",
                 stroke=c, stroke_width=3, fill="none"))
    # Windows: pairs on two floors, the tower's two, the dormer's one.
    _window(svg, x0 + 16, base - 66, 14, 20, True)
    _window(svg, x0 + 44, base - 67, 14, 20, False)
    _window(svg, cx + 8, base - 68, 14, 20, True)
    _window(svg, cx + 36, base - 69, 14, 20, True, SLIME)
    _window(svg, x0 - 20, base - 118, 12, 18, True)
    _window(svg, x0 - 20, base - 70, 12, 18, False)
    _window(svg, cx - 23, base - 112, 10, 13, True, SLIME)
    # Door, lit from inside through its crack.
    svg.add(rect(cx - 2, base - 20, 14, 20, fill=dark))
    svg.add(rect(cx + 4, base - 19, 2, 19, fill=PUMPKIN, fill_opacity=0.8))
    # A broken shutter hanging by one hinge.
    svg.add(path(polygon([(x0 + 58, base - 68), (x0 + 64, base - 67), (x0 + 70, base - 47),
                          (x0 + 64, base - 46)]), fill=dark))
    # Iron fence along the hill's brow.
    pickets = []
    for i in range(18):
        px = x0 - 48 + i * 12
        py = base + 8 + (i % 3)
        pickets.append(f"M{f(px)} {f(py + 22)} V{f(py)} M{f(px - 2.5)} {f(py + 3)} L{f(px)} {f(py - 3)} "
                       f"L{f(px + 2.5)} {f(py + 3)}")
    pickets.append(f"M{f(x0 - 52)} {f(base + 15)} H{f(x0 + 164)} M{f(x0 - 52)} {f(base + 24)} "
                   f"H{f(x0 + 164)}")
    svg.add(path(" ".join(pickets), stroke=NIGHT, stroke_width=1.8, fill="none"))


def mist(svg, rng, y, opacity):
    for i in range(6):
        cx = rng.uniform(-60, W + 60)
        rx, ry = rng.uniform(160, 320), rng.uniform(14, 26)
        cy = y + rng.uniform(-12, 12)
        svg.add(ellipse(cx, cy, rx, ry, fill=elliptic(
            svg, [(0, "#B3A0D6", opacity), (0.6, "#B3A0D6", opacity * 0.5), (1, "#B3A0D6", 0)],
            cx, cy, rx, ry)))


def _graves(svg, rng):
    stones = []
    for x, w, h, kind, tilt in [(232, 22, 30, "round", -6), (286, 18, 22, "round", 4),
                                (350, 14, 30, "cross", -3), (706, 20, 26, "round", 7),
                                (770, 14, 28, "cross", 5), (620, 16, 18, "round", -9)]:
        base = 606 + rng.uniform(-2, 3)
        if kind == "round":
            d = (f"M{f(x - w / 2)} {f(base)} V{f(base - h + w / 2)} "
                 f"A{f(w / 2)} {f(w / 2)} 0 0 1 {f(x + w / 2)} {f(base - h + w / 2)} "
                 f"V{f(base)} Z")
        else:
            t = w * 0.28
            d = polygon([(x - t, base), (x - t, base - h * 0.62), (x - w / 2, base - h * 0.62),
                         (x - w / 2, base - h * 0.78), (x - t, base - h * 0.78), (x - t, base - h),
                         (x + t, base - h), (x + t, base - h * 0.78), (x + w / 2, base - h * 0.78),
                         (x + w / 2, base - h * 0.62), (x + t, base - h * 0.62), (x + t, base)])
        stones.append(f'<g transform="rotate({tilt} {f(x)} {f(base)})">' +
                      path(d, fill="#1D1428", stroke="#3A2E4A", stroke_width=1) + "</g>")
    svg.add("".join(stones))


def pumpkin(svg, cx, base, r):
    """A carved jack-o'-lantern glowing from inside; r is its half-width."""
    cy = base - r * 0.78
    svg.add(circle(cx, cy, r * 3.2, fill=svg.radial(
        [(0, PUMPKIN, 0.32), (0.5, PUMPKIN, 0.1), (1, PUMPKIN, 0)], cx, cy, r * 3.2)))
    body = svg.radial([(0, "#FFB347"), (0.55, PUMPKIN), (1, "#8E3206")], cx - r * 0.2,
                      cy - r * 0.3, r * 1.2)
    for dx, sx in [(-0.5, 0.62), (0.5, 0.62), (0, 0.7)]:
        svg.add(ellipse(cx + dx * r, cy, r * sx, r * 0.78, fill=body, stroke="#7A2A04",
                        stroke_width=max(1, r * 0.05)))
    svg.add(path(polygon([(cx - r * 0.08, cy - r * 0.72), (cx + r * 0.1, cy - r * 0.74),
                          (cx + r * 0.22, cy - r * 1.05), (cx + r * 0.05, cy - r * 1.02)]),
                 fill="#3E4A12"))
    glow = svg.radial([(0, "#FFF6B0"), (0.6, "#FFD23F"), (1, "#FF9A1F")], cx, cy, r * 0.8)
    face = [
        polygon([(cx - r * 0.52, cy - r * 0.08), (cx - r * 0.2, cy - r * 0.1),
                 (cx - r * 0.36, cy - r * 0.42)]),
        polygon([(cx + r * 0.52, cy - r * 0.08), (cx + r * 0.2, cy - r * 0.1),
                 (cx + r * 0.36, cy - r * 0.42)]),
        polygon([(cx - r * 0.56, cy + r * 0.14), (cx - r * 0.36, cy + r * 0.2),
                 (cx - r * 0.28, cy + r * 0.1), (cx - r * 0.14, cy + r * 0.22),
                 (cx, cy + r * 0.12), (cx + r * 0.14, cy + r * 0.22), (cx + r * 0.28, cy + r * 0.1),
                 (cx + r * 0.36, cy + r * 0.2), (cx + r * 0.56, cy + r * 0.14),
                 (cx + r * 0.3, cy + r * 0.46), (cx, cy + r * 0.52), (cx - r * 0.3, cy + r * 0.46)]),
    ]
    svg.add(path(" ".join(face), fill=glow))


if __name__ == "__main__":
    import sys
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    classic().save(f"{out}/bgGameStartClassic.svg")
    horror().save(f"{out}/bgGameStartHorror.svg")
