"""Paints that many shapes of a sprite strip share: a gradient laid out over each shape's own box
(in %, which nanosvg reads) instead of in the sprite's pixels, so that one definition serves every
bulb, jewel and lamp in every frame, and a strip of many frames stays small to load."""

from svg import f


def _stops(stops):
    return "".join(
        f'<stop offset="{f(s[0] * 100)}%" stop-color="{s[1]}"'
        + ("" if len(s) < 3 or s[2] == 1 else f' stop-opacity="{f(s[2])}"') + "/>"
        for s in stops)


def _shared(svg, key, make):
    cache = getattr(svg, "shared_paints", None)
    if cache is None:
        cache = svg.shared_paints = {}
    if key not in cache:
        gid = svg.uid("s")
        svg.defs.append(make(gid))
        cache[key] = f"url(#{gid})"
    return cache[key]


def shape_radial(svg, stops, fx=50, fy=50):
    """A radial gradient filling the shape's box: on a circle, centred on it and reaching its rim.
    `fx`, `fy` place the focal point in % of the box (a highlight up and left: 35, 35). The same
    stops give the same definition, however often they are asked for."""
    focus = "" if (fx, fy) == (50, 50) else f' fx="{f(fx)}%" fy="{f(fy)}%"'
    return _shared(svg, ("radial", tuple(stops), fx, fy), lambda gid: (
        f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%"{focus}>{_stops(stops)}'
        "</radialGradient>"))


def shape_linear(svg, stops):
    """A gradient from the top of the shape's box to its bottom."""
    return _shared(svg, ("linear", tuple(stops)), lambda gid: (
        f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">{_stops(stops)}'
        "</linearGradient>"))
