"""The title's sound buttons beside the music switch, in the look of the round buttons along the
bottom (menu_buttons.py): the effects switch (sEffects: 0 effects on, a speaker sounding; 1 off,
the speaker struck through) and the master volume (sVolume: frames 0..3 at 100, 75, 50 and 25 %,
four bars lit down to one, the figure as the caption). Every origin is the frame's top-left.
"""

import menu_buttons as mb
from kit import GOLD, GOLD_LIGHT
from svg import Svg, f, path, polygon

R = mb.ROUND


def _speaker(cx, cy):
    """Path data of a loudspeaker facing right, centred a little left of (cx, cy)."""
    x = cx - 12
    return polygon([(x - 4, cy - 5), (x + 3, cy - 5), (x + 11, cy - 12), (x + 11, cy + 12),
                    (x + 3, cy + 5), (x - 4, cy + 5)])


def _gold(svg, top, bottom):
    return svg.linear([(0, "#FFFBEA"), (0.5, GOLD_LIGHT), (1, GOLD)], 0, top, 0, bottom)


def _strike(svg, a, b):
    bar = f"M{f(a[0])} {f(a[1])} L{f(b[0])} {f(b[1])}"
    svg.add(path(bar, stroke="#07051A", stroke_width=7, stroke_linecap="round", fill="none"))
    svg.add(path(bar, stroke="#E8354C", stroke_width=4, stroke_linecap="round", fill="none"))


def effects():
    svg = Svg(R * 2, R, "The sound effects switch: 0 effects on, 1 off, the speaker struck "
                        "through (tools/art/sound_buttons.py; caption: Bebas Neue, OFL)")
    for frame in (0, 1):
        off = frame == 1
        cx, cy = mb._round_body(svg, frame * R, dim=off)
        sy = cy - 7
        cone = _speaker(cx, sy)
        svg.add('<g transform="translate(0 1.5)">' + path(cone, fill="#000000", fill_opacity=0.5)
                + "</g>")
        waves = " ".join(
            f"M{f(cx + 3 + 5 * i)} {f(sy - 5 - 3.5 * i)} A{f(7 + 5 * i)} {f(7 + 5 * i)} 0 0 1 "
            f"{f(cx + 3 + 5 * i)} {f(sy + 5 + 3.5 * i)}" for i in range(3))
        if off:
            svg.add(path(cone, fill="#8A84A8", stroke="#07051A", stroke_width=1.2,
                         stroke_linejoin="round"))
            svg.add(path(waves, stroke="#5A5478", stroke_width=2.2, stroke_linecap="round",
                         fill="none"))
            _strike(svg, (cx - 16, sy - 14), (cx + 14, sy + 14))
            mb._round_caption(svg, "EFFECTS", cx, cy, "#B8B0C8")
        else:
            svg.add(path(cone, fill=_gold(svg, sy - 12, sy + 12), stroke="#07051A",
                         stroke_width=1.2, stroke_linejoin="round"))
            svg.add(path(waves, stroke="#07051A", stroke_width=4, stroke_linecap="round",
                         fill="none"))
            svg.add(path(waves, stroke=GOLD_LIGHT, stroke_width=2.2, stroke_linecap="round",
                         fill="none"))
            mb._round_caption(svg, "EFFECTS", cx, cy)
    return svg


LEVELS = [100, 75, 50, 25]


def volume():
    svg = Svg(R * len(LEVELS), R, "The master volume: frames 0..3 at 100, 75, 50 and 25 %, the "
                                  "bars lit down to one (tools/art/sound_buttons.py; caption: "
                                  "Bebas Neue, OFL)")
    for frame, level in enumerate(LEVELS):
        cx, cy = mb._round_body(svg, frame * R)
        lit = len(LEVELS) - frame
        base = cy + 2
        for i in range(4):
            x = cx - 13 + i * 7.5
            h = 7 + i * 5.5
            bar = polygon([(x, base), (x + 5, base), (x + 5, base - h), (x, base - h)])
            if i < lit:
                svg.add(path(bar, fill=_gold(svg, base - 24, base), stroke="#07051A",
                             stroke_width=1.2, stroke_linejoin="round"))
            else:
                svg.add(path(bar, fill="#2A2650", stroke="#07051A", stroke_width=1.2,
                             stroke_linejoin="round"))
        mb._round_caption(svg, f"{level}%", cx, cy)
    return svg
