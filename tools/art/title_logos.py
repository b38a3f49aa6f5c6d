"""The title screen's logos: sTitleLogo (Classic, a casino marquee) and sTitleLogoHorror."""

import glyphs
from svg import Svg, circle, ellipse, f, path, perimeter_points, polygon, rounded_rect, star

LOGO_W, LOGO_H = 600, 170

GOLD_LIGHT = "#FFF6D5"
GOLD = "#F5C542"
GOLD_DEEP = "#C8962E"
GOLD_DARK = "#7A4E0E"
RUBY = "#D7263D"
IVORY = "#FFF6E0"


def bolt_points(cx, top, height, width):
    """A lightning bolt standing on its tip: a zigzag of two strokes, as a polygon."""
    h, w = height, width
    pts = [(0.30, 0.00), (0.78, 0.00), (0.52, 0.40), (0.86, 0.40), (0.10, 1.00),
           (0.34, 0.55), (0.02, 0.55)]
    return [(cx + (x - 0.5) * w, top + y * h) for x, y in pts]


def gold_letters(svg, d, top, bottom, depth=5, outline=7):
    """Words in polished gold: a dark extrusion, a dark rim, then a banded chrome-gold face."""
    face = svg.linear([(0.00, "#FFFBEA"), (0.18, "#FFE9A3"), (0.47, GOLD), (0.50, "#B97F1F"),
                       (0.68, "#E3AC35"), (1.00, "#FFE48A")], 0, top, 0, bottom)
    svg.add(f'<g transform="translate(0 {depth})">' +
            path(d, fill="#2A0508", stroke="#2A0508", stroke_width=outline,
                 stroke_linejoin="round") + "</g>")
    svg.add(path(d, fill="none", stroke="#3A1204", stroke_width=outline, stroke_linejoin="round"))
    svg.add(path(d, fill=face, stroke="#FFF3C4", stroke_width=1.2, stroke_opacity=0.55))


def classic():
    svg = Svg(LOGO_W, LOGO_H, "SURGE KENO, Classic: a gold marquee sign. Letters: Bebas Neue "
                              "(OFL), outlined by tools/art/title_logos.py")
    cx = LOGO_W / 2
    # Warm light the sign throws on the wall behind it.
    svg.add(ellipse(cx, 86, 300, 86, fill=svg.radial(
        [(0, "#FFB347", 0.32), (0.6, "#C8572E", 0.10), (1, "#C8572E", 0)], cx, 86, 300,
        transform=f"translate(0 {f(86 - 86 * 86 / 300)}) scale(1 {f(86 / 300)})")))

    # The plate: a ruby panel inside a bevelled gold frame.
    x, y, w, h, r = 16, 18, LOGO_W - 32, 134, 30
    svg.add(path(rounded_rect(x - 2, y + 4, w + 4, h + 2, r + 2), fill="#12030A",
                 fill_opacity=0.7))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=svg.linear(
        [(0, "#FFF0B0"), (0.35, GOLD), (0.55, GOLD_DEEP), (1, GOLD_DARK)], 0, y, 0, y + h)))
    svg.add(path(rounded_rect(x + 5, y + 5, w - 10, h - 10, r - 5), fill=svg.linear(
        [(0, "#6B4208"), (1, "#FFE08A")], 0, y + 5, 0, y + h - 5)))
    inner = (x + 8, y + 8, w - 16, h - 16, r - 8)
    svg.add(path(rounded_rect(*inner), fill=svg.radial(
        [(0, "#B3152F"), (0.55, "#7E0C20"), (1, "#3E0410")], cx, y + 40, 320,
        transform=f"translate(0 {f((y + 40) * 0.6)}) scale(1 0.4)")))
    # Faint gloss over the top half of the plate.
    svg.add(path(rounded_rect(x + 14, y + 12, w - 28, 44, 20), fill=svg.linear(
        [(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)], 0, y + 12, 0, y + 56)))

    # Marquee bulbs along a track just inside the gold frame.
    track = (x + 16, y + 16, w - 32, h - 32, r - 14)
    for i, (bx, by) in enumerate(perimeter_points(*track, spacing=21)):
        lit = i % 2 == 0  # every other bulb a shade dimmer, as a chase caught mid-step
        svg.add(circle(bx, by, 7.5, fill=svg.radial(
            [(0, "#FFD36B", 0.55 if lit else 0.3), (1, "#FF9A2E", 0)], bx, by, 7.5)))
        svg.add(circle(bx, by, 3.4, fill=svg.radial(
            [(0, "#FFFFFF" if lit else "#FFF1C8"), (0.45, "#FFF1B8" if lit else "#F6D27A"),
             (1, "#E89B1E" if lit else "#B8721A")], bx - 0.8, by - 0.8, 3.6)))

    # SURGE | bolt | KENO, the group centred on the plate.
    size, baseline, gap = 98, 120, 33
    _, probe_left = glyphs.word(glyphs.BEBAS_BOLD, "SURGE", size, 0, baseline, "end", 3)
    _, probe_right = glyphs.word(glyphs.BEBAS_BOLD, "KENO", size, 0, baseline, "start", 3)
    bolt_x = cx + ((probe_left[2] - probe_left[0]) - (probe_right[2] - probe_right[0])) / 2
    d_left, box_left = glyphs.word(glyphs.BEBAS_BOLD, "SURGE", size, bolt_x - gap, baseline,
                                   "end", tracking=3)
    d_right, box_right = glyphs.word(glyphs.BEBAS_BOLD, "KENO", size, bolt_x + gap, baseline,
                                     "start", tracking=3)
    top, bottom = box_left[1], box_left[3]
    gold_letters(svg, d_left + d_right, top, bottom)

    bolt_top, bolt_h = top - 24, bottom - top + 44
    bolt = polygon(bolt_points(bolt_x, bolt_top, bolt_h, 62))
    svg.add(ellipse(bolt_x, bolt_top + bolt_h / 2, 46, 70, fill=svg.radial(
        [(0, "#9FD4FF", 0.45), (1, "#3C7DFF", 0)], bolt_x, bolt_top + bolt_h / 2, 70,
        transform=f"translate({f(bolt_x * (1 - 46 / 70))} 0) scale({f(46 / 70)} 1)")))
    svg.add(path(bolt, fill="none", stroke="#5FB4FF", stroke_width=10, stroke_opacity=0.3,
                 stroke_linejoin="round"))
    svg.add(path(bolt, fill=svg.linear([(0, "#FFFFFF"), (0.55, "#DDF0FF"), (1, "#7CC4FF")],
                                       0, bolt_top, 0, bolt_top + bolt_h),
                 stroke="#17357A", stroke_width=3, stroke_linejoin="round"))

    for sx, sy, s in [(box_left[0] + 6, top + 4, 9), (box_right[2] - 4, bottom - 8, 7),
                      (cx + 52, top - 2, 6)]:
        svg.add(path(star(sx, sy, s, s * 0.18), fill="#FFFFFF", fill_opacity=0.95))
    return svg


def bat(cx, cy, span):
    """Path data of a bat in flight, wings spread, `span` pixels from tip to tip."""
    # The right half, from the top of the head outwards: ear, shoulder, the wing's leading edge
    # to its tip, then the trailing edge back to the body, a shallow scallop between each two
    # finger tips. Each entry is (control point or None, point), in spans.
    right = [(None, (0.02, -0.1)), (None, (0.035, -0.16)), (None, (0.05, -0.085)),
             (None, (0.09, -0.07)), ((0.27, -0.19), (0.5, -0.12)),
             ((0.42, -0.05), (0.41, 0.05)), ((0.35, 0.0), (0.28, 0.07)),
             ((0.22, 0.03), (0.16, 0.1)), ((0.11, 0.05), (0.05, 0.06)), (None, (0.0, 0.14))]

    def p(x, y):
        return f"{f(cx + x * span)} {f(cy + y * span)}"

    d = [f"M{p(0, -0.1)}"]
    for control, (x, y) in right:
        d.append(f"L{p(x, y)}" if control is None else f"Q{p(*control)} {p(x, y)}")
    # The left half mirrors it, walked from the bottom back up: each curve keeps its control
    # point and ends at the previous entry's point.
    points = [(0.0, -0.1)] + [pt for _, pt in right]
    for i in range(len(right) - 1, 0, -1):
        control = right[i][0]
        x, y = points[i]
        if control is None:
            d.append(f"L{p(-x, y)}")
        else:
            d.append(f"Q{p(-control[0], control[1])} {p(-x, y)}")
    d.append("Z")
    return " ".join(d)


def horror():
    svg = Svg(LOGO_W, LOGO_H, "SURGE KENO, Horror: slime-dripping letters. Letters: Plasma Drip "
                              "by Brian Kent (fonts-aenigma), outlined by tools/art/title_logos.py")
    cx = LOGO_W / 2
    # Ectoplasm glow behind the words.
    svg.add(ellipse(cx, 80, 292, 70, fill=svg.radial(
        [(0, "#7CFC00", 0.38), (0.55, "#39FF14", 0.14), (1, "#39FF14", 0)], cx, 80, 292,
        transform=f"translate(0 {f(80 - 80 * 70 / 292)}) scale(1 {f(70 / 292)})")))

    # SURGE | bolt | KENO, as on the Classic sign; the group centred.
    size, baseline, gap, squeeze = 94, 108, 30, 0.8
    _, probe_left = glyphs.word(glyphs.PLASMA_DRIP, "SURGE", size, 0, baseline, "end", 1, squeeze)
    _, probe_right = glyphs.word(glyphs.PLASMA_DRIP, "KENO", size, 0, baseline, "start", 1,
                                 squeeze)
    bolt_x = cx + ((probe_left[2] - probe_left[0]) - (probe_right[2] - probe_right[0])) / 2
    d_left, box = glyphs.word(glyphs.PLASMA_DRIP, "SURGE", size, bolt_x - gap, baseline, "end",
                              1, squeeze)
    d_right, _ = glyphs.word(glyphs.PLASMA_DRIP, "KENO", size, bolt_x + gap, baseline, "start",
                             1, squeeze)
    d = d_left + d_right
    top, bottom = box[1], box[3]
    svg.add('<g transform="translate(3 6)">' +
            path(d, fill="#05010A", fill_opacity=0.75, stroke="#05010A", stroke_opacity=0.75,
                 stroke_width=6, stroke_linejoin="round") + "</g>")
    svg.add(path(d, fill="none", stroke="#1A0626", stroke_width=7, stroke_linejoin="round"))
    face = svg.linear([(0, "#F4FFD0"), (0.22, "#C8FF5A"), (0.55, "#7CFC00"), (0.8, "#45C800"),
                       (1, "#1E7A00")], 0, top, 0, bottom)
    svg.add(path(d, fill=face))
    svg.add(path(d, fill="none", stroke="#FFFFFF", stroke_width=0.8, stroke_opacity=0.3))

    # The bolt in bone white, burning pumpkin orange at the rim.
    bolt_top, bolt_h = top - 12, baseline - top + 36
    bolt = polygon(bolt_points(bolt_x, bolt_top, bolt_h, 56))
    svg.add(ellipse(bolt_x, bolt_top + bolt_h / 2, 40, 64, fill=svg.radial(
        [(0, "#FF7518", 0.5), (1, "#FF7518", 0)], bolt_x, bolt_top + bolt_h / 2, 64,
        transform=f"translate({f(bolt_x * (1 - 40 / 64))} 0) scale({f(40 / 64)} 1)")))
    svg.add(path(bolt, fill="none", stroke="#FF7518", stroke_width=9, stroke_opacity=0.35,
                 stroke_linejoin="round"))
    svg.add(path(bolt, fill=svg.linear([(0, "#FFFFFF"), (0.5, "#EDE6D6"), (1, "#FFB36B")],
                                       0, bolt_top, 0, bolt_top + bolt_h),
                 stroke="#3A1206", stroke_width=3, stroke_linejoin="round"))

    for bx, by, span, tilt in [(58, 30, 44, -14), (548, 20, 34, 12), (590 - 30, 58, 20, 22)]:
        svg.add(f'<g transform="rotate({tilt} {f(bx)} {f(by)})">' +
                path(bat(bx, by, span), fill="#0B0312", stroke="#3D1A52", stroke_width=1) +
                "</g>")
    return svg


if __name__ == "__main__":
    import sys
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    classic().save(f"{out}/sTitleLogo.svg")
    horror().save(f"{out}/sTitleLogoHorror.svg")
