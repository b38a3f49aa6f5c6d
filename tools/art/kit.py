"""Shared pieces of the game screen's art: the palette, gold rims, soft shadows, captions and the
bevelled button that every control of the game screen is built from."""

import math
from contextlib import contextmanager

import glyphs
from svg import f, path, polygon, rect, rounded_rect

# Classic: the casino lounge.
GOLD_LIGHT = "#FFF0B0"
GOLD = "#F5C542"
GOLD_DEEP = "#C8962E"
GOLD_DARK = "#7A4E0E"
IVORY = "#FFF6E0"
RUBY = "#D7263D"
INK = "#1B1530"  # the dark of the numbers on the board's tiles

# Horror: the haunted night.
BONE = "#EDE6D6"
SLIME = "#7CFC00"
SLIME_BRIGHT = "#39FF14"
PUMPKIN = "#FF7518"
NIGHT = "#0B0413"


def gold_rim(svg, top, bottom):
    """The polished gold of every rim, lit from above."""
    return svg.linear([(0, GOLD_LIGHT), (0.3, GOLD), (0.62, GOLD_DEEP), (1, GOLD_DARK)],
                      0, top, 0, bottom)


def gold_bevel(svg, top, bottom):
    """The inner edge of a gold rim: dark at the top, lit at the bottom, so the face sits in it."""
    return svg.linear([(0, "#6B4208"), (0.5, "#B8861E"), (1, "#FFE08A")], 0, top, 0, bottom)


def elliptic(svg, stops, cx, cy, rx, ry):
    """A radial gradient stretched into an ellipse (nanosvg takes gradientTransform)."""
    return svg.radial(stops, cx, cy, rx,
                      transform=f"translate(0 {f(cy - cy * ry / rx)}) scale(1 {f(ry / rx)})")


def vignette(svg, w, h, clear, dusk, dusk_opacity, edge_opacity, rx, ry):
    """A screen of w x h darkened towards its edges: clear out to the fraction clear of the
    ellipse rx x ry round its centre, dusk_opacity black at the fraction dusk, edge_opacity at
    the rim."""
    svg.add(rect(0, 0, w, h, fill=elliptic(svg, [(0, "#000000", 0), (clear, "#000000", 0),
                                                  (dusk, "#000000", dusk_opacity),
                                                  (1, "#000000", edge_opacity)], w / 2, h / 2,
                                           rx, ry)))


def turn_arrows(svg, ax, ay, ar, width, opacity, head, colour=GOLD):
    """Two gold arcs of radius ar chasing each other round (ax, ay), the sign of a control that
    steps through values. head: the arrowhead's (reach, lift, drop, back, fall) from the arc's
    tip; width and opacity those of the strokes and heads."""
    arc1 = (f"M{f(ax - ar)} {f(ay)} A{f(ar)} {f(ar)} 0 0 1 {f(ax + ar * 0.7)} "
            f"{f(ay - ar * 0.7)}")
    arc2 = (f"M{f(ax + ar)} {f(ay)} A{f(ar)} {f(ar)} 0 0 1 {f(ax - ar * 0.7)} "
            f"{f(ay + ar * 0.7)}")
    svg.add(path(arc1 + " " + arc2, fill="none", stroke=colour, stroke_width=width,
                 stroke_opacity=opacity, stroke_linecap="round"))
    reach, lift, drop, back, fall = head
    tip = (ax + ar * 0.7, ay - ar * 0.7)
    heads = [polygon([(tip[0] + reach, tip[1] - lift), (tip[0] + 1, tip[1] + drop),
                      (tip[0] - back, tip[1] - fall)]),
             polygon([(2 * ax - tip[0] - reach, 2 * ay - tip[1] + lift),
                      (2 * ax - tip[0] - 1, 2 * ay - tip[1] - drop),
                      (2 * ax - tip[0] + back, 2 * ay - tip[1] + fall)])]
    svg.add(path(" ".join(heads), fill=colour, fill_opacity=opacity))


def soft_shadow(svg, x, y, w, h, r, drop=3, strength=1.0, spread=(5, 3, 1.5, 0)):
    """A blurred drop shadow, faked by widening, fainter copies of the shape."""
    opacities = [0.07, 0.1, 0.14, 0.22][-len(spread):]
    for grow, o in zip(spread, opacities):
        svg.add(path(rounded_rect(x - grow, y + drop - grow / 2, w + 2 * grow, h + grow, r + grow),
                     fill="#000000", fill_opacity=o * strength))


def caption(svg, text, cx, cy, size, fill="#FFF6E0", outline="#2A0508", outline_width=3,
            shadow="#000000", shadow_opacity=0.55, tracking=1.5, font=glyphs.BEBAS_BOLD,
            scale_x=1.0):
    """Letters as paths, their capitals centred on (cx, cy): a drop shadow, a dark rim, the face.
    Returns the ink box."""
    _, box = glyphs.word(font, text, size, cx, 0, "middle", tracking, scale_x)
    baseline = cy - (box[1] + box[3]) / 2
    d, box = glyphs.word(font, text, size, cx, baseline, "middle", tracking, scale_x)
    if shadow is not None:
        svg.add('<g transform="translate(0 1.5)">' +
                path(d, fill=shadow, fill_opacity=shadow_opacity, stroke=shadow,
                     stroke_opacity=shadow_opacity, stroke_width=outline_width,
                     stroke_linejoin="round") + "</g>")
    if outline is not None and outline_width > 0:
        svg.add(path(d, fill="none", stroke=outline, stroke_width=outline_width,
                     stroke_linejoin="round"))
    svg.add(path(d, fill=fill, stroke=fill, stroke_width=0.5, stroke_linejoin="round"))
    return box


# The faces a button can wear: top .. bottom of a two-tone glossy face, and the colour of its
# caption and the caption's rim.
FACES = {
    "sapphire": ([(0, "#6E86FF"), (0.48, "#3A4FD0"), (0.52, "#2A3AB0"), (1, "#141C62")],
                 IVORY, "#0A0E3A"),
    "amber": ([(0, "#FFE58A"), (0.48, "#F5B82E"), (0.52, "#E09A18"), (1, "#9A5A06")],
              "#3A1A02", "#FFF0B8"),
    "ruby": ([(0, "#FF6B7E"), (0.48, "#D8263F"), (0.52, "#B8142E"), (1, "#6E0A18")],
             IVORY, "#3A0610"),
    "indigo": ([(0, "#4A3C9E"), (0.48, "#2A2270"), (0.52, "#201A5C"), (1, "#0E0A2C")],
               IVORY, "#07051A"),
    # Horror: slime-green glass, a carved pumpkin's orange, and crypt stone.
    "slime": ([(0, "#9CFF4A"), (0.48, "#4AAE12"), (0.52, "#3A9008"), (1, "#123A02")],
              BONE, "#0A1A02"),
    "pumpkin": ([(0, "#FFC070"), (0.48, "#FF8A22"), (0.52, "#EE6E0C"), (1, "#8A3202")],
                "#2A0E02", "#FFE0B8"),
    "crypt": ([(0, "#4E3E62"), (0.48, "#2E2240"), (0.52, "#241A34"), (1, "#0E0816")],
              BONE, "#05020A"),
    # Greyed out: no hue left, little contrast, no shine.
    "disabled": ([(0, "#6A6A72"), (0.48, "#55555D"), (0.52, "#4C4C54"), (1, "#35353B")],
                 "#9C9CA4", "#2A2A30"),
}


def gold_bevel_inverted(svg, top, bottom):
    """The inner edge of a gold rim pushed in: lit at the top, dark at the bottom."""
    return svg.linear([(0, "#FFE08A"), (0.5, "#B8861E"), (1, "#6B4208")], 0, top, 0, bottom)


def bone_rim(svg, top, bottom):
    """Horror's rim: old bone, yellowed and moonlit from above."""
    return svg.linear([(0, "#FFFCF0"), (0.3, BONE), (0.62, "#B0A48C"), (1, "#4A4032")],
                      0, top, 0, bottom)


def bone_bevel(svg, top, bottom):
    return svg.linear([(0, "#2A2418"), (0.5, "#7A705C"), (1, "#F4EEDC")], 0, top, 0, bottom)


def bone_bevel_inverted(svg, top, bottom):
    return svg.linear([(0, "#F4EEDC"), (0.5, "#7A705C"), (1, "#2A2418")], 0, top, 0, bottom)


# A button's metal: its rim, the rim's inner edge at rest and pushed in.
RIMS = {"gold": (gold_rim, gold_bevel, gold_bevel_inverted),
        "bone": (bone_rim, bone_bevel, bone_bevel_inverted)}


# A pressed button's caption and icon sit this many pixels lower than at rest.
PRESS_DEPTH = 2


@contextmanager
def pressed_in(svg, pressed):
    """What is drawn inside sits PRESS_DEPTH px lower when `pressed`: the caption of a button
    pushed in."""
    if pressed:
        svg.add(f'<g transform="translate(0 {PRESS_DEPTH})">')
    yield
    if pressed:
        svg.add("</g>")


def press_shade(svg, fx, fy, fw, fh, fr, darkness=0.3):
    """Lays the pushed-in look over a button's face (fx, fy, fw, fh, fr): darker all over, a shade
    under its top edge and a thin light along its bottom, as a face sunk below its rim."""
    face = rounded_rect(fx, fy, fw, fh, fr)
    svg.add(path(face, fill="#000000", fill_opacity=darkness))
    svg.add(path(face, fill=svg.linear([(0, "#000000", 0.55), (0.32, "#000000", 0),
                                        (0.86, "#FFFFFF", 0), (1, "#FFFFFF", 0.22)],
                                       0, fy, 0, fy + fh)))


def button(svg, x, y, w, h, r, face="sapphire", disabled=False, lit=0.0, pressed=False,
           metal="gold"):
    """A bevelled, gold-rimmed button body (shadow, rim, bevel, glossy face). `lit` 0..1 brightens
    the face's gloss; `pressed` pushes it in (a shorter shadow, the bevel inverted, the face
    darker and without gloss; its caption goes PRESS_DEPTH px lower); `metal` names its rim in
    RIMS. Returns the face's box
    (x, y, w, h, r) for what goes on it."""
    stops, _, _ = FACES["disabled" if disabled else face]
    # The shadow stays a pixel inside the frame, so that frames never bleed into each other.
    if pressed:
        soft_shadow(svg, x, y, w, h, r, drop=1, strength=0.6, spread=(1, 0))
    else:
        soft_shadow(svg, x, y, w, h, r, drop=2.5, strength=0.9 if not disabled else 0.6,
                    spread=(2, 1, 0))
    if disabled:
        rim = svg.linear([(0, "#B4B4BA"), (0.4, "#85858C"), (1, "#45454B")], 0, y, 0, y + h)
        bevel = svg.linear([(0, "#3A3A40"), (1, "#9A9AA2")], 0, y + 2, 0, y + h - 2)
    else:
        rim_of, bevel_of, pushed_of = RIMS[metal]
        rim = rim_of(svg, y, y + h)
        bevel = (pushed_of if pressed else bevel_of)(svg, y + 2, y + h - 2)
    svg.add(path(rounded_rect(x, y, w, h, r), fill=rim))
    svg.add(path(rounded_rect(x + 2, y + 2, w - 4, h - 4, r - 2), fill=bevel))
    fx, fy, fw, fh, fr = x + 3.5, y + 3.5, w - 7, h - 7, max(1, r - 3.5)
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=svg.linear(stops, 0, fy, 0, fy + fh)))
    if pressed:
        press_shade(svg, fx, fy, fw, fh, fr)
    else:
        gloss = 0.1 if disabled else 0.3 + 0.25 * lit
        svg.add(path(rounded_rect(fx + 3, fy + 1.5, fw - 6, fh * 0.44, max(1, fr - 2)),
                     fill=svg.linear([(0, "#FFFFFF", gloss), (1, "#FFFFFF", 0)],
                                     0, fy + 1.5, 0, fy + 1.5 + fh * 0.44)))
    return fx, fy, fw, fh, fr


def button_caption(svg, text, face, disabled, cx, cy, size, tracking=1.5):
    _, ink, rim = FACES["disabled" if disabled else face]
    caption(svg, text, cx, cy, size, fill=ink, outline=rim,
            outline_width=0 if disabled else 2.6, shadow=None if disabled else "#000000",
            shadow_opacity=0.4, tracking=tracking)


def chip_inlays(cx, cy, r, turn=0.0, outer=0.93, inner=0.63):
    """Path data of the six inlays round a casino chip's rim, seen from above."""
    inlays = []
    for i in range(6):
        a = math.pi * i / 3 + turn
        inlays.append(polygon([
            (cx + math.cos(a - 0.22) * r * outer, cy + math.sin(a - 0.22) * r * outer),
            (cx + math.cos(a + 0.22) * r * outer, cy + math.sin(a + 0.22) * r * outer),
            (cx + math.cos(a + 0.22) * r * inner, cy + math.sin(a + 0.22) * r * inner),
            (cx + math.cos(a - 0.22) * r * inner, cy + math.sin(a - 0.22) * r * inner)]))
    return " ".join(inlays)


def cobweb(svg, x, y, sx, sy, size, colour="#D8D0E4", opacity=0.45):
    """A web in a corner at (x, y), opening towards (sx, sy): spokes fanning out of the corner
    and threads sagging between them."""
    ends = [(math.cos(t * math.pi / 2), math.sin(t * math.pi / 2)) for t in (0.0, 0.3, 0.62, 1.0)]
    lines = [f"M{f(x)} {f(y)} L{f(x + sx * ex * size)} {f(y + sy * ey * size)}"
             for ex, ey in ends]
    for ring in (0.35, 0.6, 0.85):
        for (ax, ay), (bx, by) in zip(ends, ends[1:]):
            p0 = (x + sx * ax * size * ring, y + sy * ay * size * ring)
            p1 = (x + sx * bx * size * ring, y + sy * by * size * ring)
            mid = (x + sx * (ax + bx) / 2 * size * ring * 0.82,
                   y + sy * (ay + by) / 2 * size * ring * 0.82)
            lines.append(f"M{f(p0[0])} {f(p0[1])} Q{f(mid[0])} {f(mid[1])} {f(p1[0])} {f(p1[1])}")
    svg.add(path(" ".join(lines), stroke=colour, stroke_width=0.6, stroke_opacity=opacity,
                 fill="none"))
