"""A few helpers for writing sprite SVGs that nanosvg (SDL_image) draws exactly as meant.

nanosvg ignores <text>, <use>, <pattern>, filters, clip paths and masks, and reads gradient
coordinates only in % or userSpaceOnUse; colours must be hex. These helpers write only what it
draws.
"""

import math


def f(value):
    """A number written short: at most two decimals, no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Svg:
    def __init__(self, width, height, title):
        self.width = width
        self.height = height
        self.title = title
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def linear(self, stops, x1, y1, x2, y2):
        """A gradient in the sprite's pixels; stops are (offset 0..1, colour, opacity)."""
        gid = self.uid("g")
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" '
            f'y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx, cy, r, fx=None, fy=None, transform=None):
        gid = self.uid("g")
        focus = "" if fx is None else f' fx="{f(fx)}" fy="{f(fy)}"'
        tf = "" if transform is None else f' gradientTransform="{transform}"'
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" '
            f'cy="{f(cy)}" r="{f(r)}"{focus}{tf}>{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, element):
        self.body.append(element)

    def text(self):
        w, h = self.width, self.height
        return "\n".join(
            [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
             f'viewBox="0 0 {w} {h}">',
             f"<!-- {self.title} -->",
             "<defs>", *self.defs, "</defs>", *self.body, "</svg>", ""])

    def save(self, path):
        with open(path, "w", encoding="utf-8") as out:
            out.write(self.text())


def _stops(stops):
    parts = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        extra = "" if opacity == 1 else f' stop-opacity="{f(opacity)}"'
        parts.append(f'<stop offset="{f(offset * 100)}%" stop-color="{colour}"{extra}/>')
    return "".join(parts)


def attrs(**values):
    """Attributes from keywords; a trailing underscore is dropped, other underscores become -."""
    out = []
    for key, value in values.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append(f'{name}="{f(value) if isinstance(value, float) else value}"')
    return " ".join(out)


def path(d, **values):
    return f'<path d="{d}" {attrs(**values)}/>'


def circle(cx, cy, r, **values):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(**values)}/>'


def ellipse(cx, cy, rx, ry, **values):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(**values)}/>'


def rect(x, y, w, h, **values):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" {attrs(**values)}/>'


def polygon(points):
    """Path data of a closed polygon, always wound the same way, so that polygons that overlap
    inside one path add up under the non-zero rule instead of cutting holes in each other."""
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    if area < 0:
        points = list(reversed(points))
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + " Z"


def star(cx, cy, outer, inner, points=4, turn=0.0):
    """Path data of a star (a 4-pointed one makes a sparkle)."""
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + math.pi * i / points - math.pi / 2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def rounded_rect(x, y, w, h, r):
    """Path data of a rounded rectangle (for places where a <rect> cannot go, such as a path list)."""
    return (f"M{f(x + r)} {f(y)} H{f(x + w - r)} A{f(r)} {f(r)} 0 0 1 {f(x + w)} {f(y + r)} "
            f"V{f(y + h - r)} A{f(r)} {f(r)} 0 0 1 {f(x + w - r)} {f(y + h)} H{f(x + r)} "
            f"A{f(r)} {f(r)} 0 0 1 {f(x)} {f(y + h - r)} V{f(y + r)} A{f(r)} {f(r)} 0 0 1 "
            f"{f(x + r)} {f(y)} Z")


def perimeter_points(x, y, w, h, r, spacing):
    """Evenly spaced points around a rounded rectangle, starting at the top-left straight."""
    straight_w, straight_h = w - 2 * r, h - 2 * r
    arc = math.pi * r / 2
    total = 2 * straight_w + 2 * straight_h + 4 * arc
    n = max(4, round(total / spacing))
    points = []
    for i in range(n):
        s = i * total / n
        points.append(perimeter_at(x, y, w, h, r, s))
    return points


def perimeter_length(w, h, r):
    return 2 * (w - 2 * r) + 2 * (h - 2 * r) + 2 * math.pi * r


def perimeter_at(x, y, w, h, r, s):
    """The point `s` pixels round a rounded rectangle, clockwise from its top edge's left end."""
    segments = [("line", (x + r, y), (x + w - r, y)),
                ("arc", (x + w - r, y + r), -math.pi / 2),
                ("line", (x + w, y + r), (x + w, y + h - r)),
                ("arc", (x + w - r, y + h - r), 0.0),
                ("line", (x + w - r, y + h), (x + r, y + h)),
                ("arc", (x + r, y + h - r), math.pi / 2),
                ("line", (x, y + h - r), (x, y + r)),
                ("arc", (x + r, y + r), math.pi)]
    for kind, a, b in segments:
        if kind == "line":
            length = math.dist(a, b)
            if s <= length:
                t = s / length if length else 0
                return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        else:
            length = math.pi * r / 2
            if s <= length:
                angle = b + s / r
                return (a[0] + r * math.cos(angle), a[1] + r * math.sin(angle))
        s -= length
    return (x + r, y)
