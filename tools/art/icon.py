"""The application icon, sIcon (256 x 256): the logo's lightning bolt on a glossy ruby keno ball,
on the lounge's midnight blue in a gold rim. It must still read at 32 px, so no lettering."""

import math

from svg import Svg, circle, ellipse, f, path, polygon, rounded_rect
from title_logos import bolt_points

SIZE = 256


def icon():
    svg = Svg(SIZE, SIZE, "Application icon (tools/art/icon.py)")
    c = SIZE / 2
    x, y, w, r = 6, 6, SIZE - 12, 54
    svg.add(path(rounded_rect(x, y, w, w, r), fill=svg.linear(
        [(0, "#FFF0B0"), (0.35, "#F5C542"), (0.7, "#C8962E"), (1, "#7A4E0E")], 0, y, 0, y + w)))
    inner = (x + 7, y + 7, w - 14, w - 14, r - 7)
    svg.add(path(rounded_rect(*inner), fill=svg.radial(
        [(0, "#4B3AA8"), (0.55, "#1E1A66"), (1, "#0A0E2C")], c, c - 20, 150)))
    # The quilted diamonds of the lounge, faintly.
    lines = []
    for k in range(-8, 9):
        x0 = c + k * 36
        lines.append(f"M{f(x0 - 150)} {f(c - 110)} L{f(x0 + 150)} {f(c + 110)}")
        lines.append(f"M{f(x0 + 150)} {f(c - 110)} L{f(x0 - 150)} {f(c + 110)}")
    svg.add('<g opacity="0.08">' + path(" ".join(lines), stroke="#B9ACFF", stroke_width=1.5,
                                          fill="none") + "</g>")
    # Sunburst behind the ball.
    rays = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        s = 0.07
        rays.append(polygon([(c, c), (c + 140 * math.cos(a - s), c + 140 * math.sin(a - s)),
                             (c + 140 * math.cos(a + s), c + 140 * math.sin(a + s))]))
    svg.add(path(" ".join(rays), fill=svg.radial(
        [(0, "#FFD27A", 0.35), (0.7, "#FFD27A", 0.08), (1, "#FFD27A", 0)], c, c, 130)))
    # Clip the rays to the panel by drawing the rim's inner edge again over them.
    svg.add(path(rounded_rect(x + 2, y + 2, w - 4, w - 4, r - 2), fill="none",
                 stroke="#C8962E", stroke_width=7))

    # The ball: shadow, body, rim shade, white disc, highlight.
    bx, by, br = c, c - 4, 84
    svg.add(ellipse(bx, by + br + 10, br * 0.8, 11, fill=svg.radial(
        [(0, "#000000", 0.55), (1, "#000000", 0)], bx, by + br + 10, br * 0.8,
        transform=f"translate(0 {f((by + br + 10) * (1 - 11 / (br * 0.8)))}) "
                  f"scale(1 {f(11 / (br * 0.8))})")))
    svg.add(circle(bx, by, br, fill=svg.radial(
        [(0, "#FF8A98"), (0.35, "#E2354C"), (0.8, "#A3122A"), (1, "#5E0714")],
        bx - 26, by - 30, br * 1.25, bx - 34, by - 40)))
    svg.add(circle(bx, by, 50, fill="#FFF8EC", stroke="#E9DCC0", stroke_width=2))
    bolt = polygon(bolt_points(bx, by - 40, 80, 50))
    svg.add(path(bolt, fill="none", stroke="#5FB4FF", stroke_width=7, stroke_opacity=0.35,
                 stroke_linejoin="round"))
    svg.add(path(bolt, fill=svg.linear([(0, "#7CC4FF"), (0.5, "#2F7BFF"), (1, "#1B3F8F")],
                                       0, by - 40, 0, by + 40),
                 stroke="#0E2466", stroke_width=2.5, stroke_linejoin="round"))
    svg.add(ellipse(bx - 28, by - 48, 34, 20, fill=svg.radial(
        [(0, "#FFFFFF", 0.75), (1, "#FFFFFF", 0)], bx - 28, by - 48, 34,
        transform=f"translate(0 {f((by - 48) * (1 - 20 / 34))}) scale(1 {f(20 / 34)})")))
    return svg


if __name__ == "__main__":
    import sys
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    icon().save(f"{out}/sIcon.svg")
