"""The game screen's controls: the bet row (sErase, sQuickPick, sBetOne, sBetMax: frame 0 enabled,
1 greyed out), START (sStartRoll: frame 0 still, 1..3 a marquee chase that the game cycles through
while a game can start), the speed switch (sSpeedPick: one frame per speed), the home button
(sHomeButton) and the pressable balance meter (sOpenButtonLong, whose label and figure the game
writes). One look serves both themes: gold-rimmed, bevelled, with the captions as paths.
"""


import glyphs
from kit import (GOLD, GOLD_LIGHT, IVORY, button, button_caption, caption, chip_inlays, elliptic,
                 gold_bevel, gold_rim, soft_shadow, turn_arrows)
from svg import Svg, circle, f, path, perimeter_points, polygon, rounded_rect, star

BET_W, BET_H = 120, 44


def _bet_button(text, face, icon):
    def make():
        svg = Svg(BET_W * 2, BET_H, f"The {text} button: 0 enabled, 1 greyed out "
                                    "(tools/art/controls.py; caption: Bebas Neue, OFL)")
        for frame in (0, 1):
            disabled = frame == 1
            ox = frame * BET_W
            fx, fy, fw, fh, _ = button(svg, ox + 3, 1.5, BET_W - 6, BET_H - 4.5, 10, face,
                                       disabled)
            cx, cy = ox + BET_W / 2, fy + fh / 2 + 0.5
            # The icon (16 px) and the caption, centred together.
            _, box = glyphs.word(glyphs.BEBAS_BOLD, text, 22.5, 0, 0, "start", 1.2)
            text_w = box[2] - box[0]
            left = cx - (16 + 5 + text_w) / 2
            icon(svg, left + 8, cy, disabled)
            button_caption(svg, text, face, disabled, left + 21 + text_w / 2, cy, 22.5,
                           tracking=1.2)
        return svg
    return make


def _icon_colours(disabled, light=IVORY, dark="#0A0E3A"):
    return ("#9C9CA4", "#2A2A30") if disabled else (light, dark)


def _eraser_icon(svg, cx, cy, disabled):
    """A tilted eraser block, its rubber end darker."""
    light, dark = _icon_colours(disabled)
    body = polygon([(cx - 8, cy + 2), (cx - 1, cy - 6), (cx + 8, cy + 1), (cx + 1, cy + 8)])
    end = polygon([(cx - 8, cy + 2), (cx - 4.5, cy - 2), (cx + 4.5, cy + 5), (cx + 1, cy + 8)])
    svg.add(path(body, fill=light, stroke=dark, stroke_width=1.6, stroke_linejoin="round"))
    svg.add(path(end, fill="#F07A8A" if not disabled else "#7A7A82", stroke=dark,
                 stroke_width=1.2, stroke_linejoin="round"))
    svg.add(path(f"M{f(cx - 9)} {f(cy + 10)} H{f(cx + 9)}", stroke=light, stroke_width=1.4,
                 stroke_linecap="round", stroke_opacity=0.8, fill="none"))


def _dice_icon(svg, cx, cy, disabled):
    """A die showing five: picks made by chance."""
    light, dark = _icon_colours(disabled)
    svg.add(path(rounded_rect(cx - 8, cy - 8, 16, 16, 3.5), fill=light, stroke=dark,
                 stroke_width=1.6))
    pip = "#1A2470" if not disabled else "#55555D"
    for dx, dy in [(-4, -4), (4, -4), (0, 0), (-4, 4), (4, 4)]:
        svg.add(circle(cx + dx, cy + dy, 1.7, fill=pip))


def _chip(svg, cx, cy, r, disabled, colour="#D7263D"):
    """A casino chip seen from above: rim with inlays, a white inner ring."""
    light, dark = _icon_colours(disabled, IVORY, "#3A1A02")
    body = "#7A7A82" if disabled else colour
    svg.add(circle(cx, cy, r, fill=body, stroke=dark, stroke_width=1.4))
    svg.add(path(chip_inlays(cx, cy, r, outer=0.92, inner=0.62), fill=light))
    svg.add(circle(cx, cy, r * 0.5, fill="none", stroke=light, stroke_width=1, stroke_opacity=0.8))


def _one_chip_icon(svg, cx, cy, disabled):
    _chip(svg, cx, cy, 8, disabled)


def _chip_stack_icon(svg, cx, cy, disabled):
    """Three chips stacked, seen from the side, the top one from above."""
    light, dark = _icon_colours(disabled, IVORY, "#3A1A02")
    body = "#7A7A82" if disabled else "#D7263D"
    for k in range(3):
        y = cy + 6 - k * 4
        svg.add(path(f"M{f(cx - 8)} {f(y - 2)} V{f(y + 1)} A8 3 0 0 0 {f(cx + 8)} {f(y + 1)} "
                     f"V{f(y - 2)} Z", fill=body, stroke=dark, stroke_width=1.2))
        svg.add(path(f"M{f(cx - 3)} {f(y + 1.9)} V{f(y + 3.6)} M{f(cx + 3)} {f(y + 1.9)} "
                     f"V{f(y + 3.6)}", stroke=light, stroke_width=1.6, fill="none"))
    top = cy + 6 - 2 * 4 - 2
    svg.add(f'<ellipse cx="{f(cx)}" cy="{f(top)}" rx="8" ry="3" fill="{body}" stroke="{dark}" '
            f'stroke-width="1.2"/>')
    svg.add(f'<ellipse cx="{f(cx)}" cy="{f(top)}" rx="4" ry="1.4" fill="none" stroke="{light}" '
            f'stroke-width="0.9"/>')


erase = _bet_button("ERASE", "sapphire", _eraser_icon)
quick_pick = _bet_button("QUICK PICK", "sapphire", _dice_icon)
bet_one = _bet_button("BET ONE", "amber", _one_chip_icon)
bet_max = _bet_button("BET MAX", "amber", _chip_stack_icon)


START_W, START_H, START_FRAMES = 130, 88, 4


def start_roll():
    """START: a ruby plate in a gold marquee frame. Frame 0 is still, its bulbs unlit; frames
    1..3 light every third bulb in turn with a halo that swells on frame 2, so that cycling
    0, 1, 2, 3 at a steady pace makes a chase that breathes."""
    svg = Svg(START_W * START_FRAMES, START_H, "The START button: 0 still, 1..3 a lit marquee "
                                               "chase (tools/art/controls.py; caption: Bebas "
                                               "Neue, OFL)")
    halo = [0.0, 0.55, 1.0, 0.55]
    for frame in range(START_FRAMES):
        ox = frame * START_W
        x, y, w, h, r = ox + 7, 5, START_W - 14, START_H - 14, 18
        glow = halo[frame]
        if glow > 0:
            for grow, width, o in [(4.4, 3.6, 0.16), (3, 2.8, 0.3), (1.6, 2, 0.55)]:
                svg.add(path(rounded_rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow,
                                          r + grow), fill="none", stroke="#FFD86B",
                             stroke_width=width, stroke_opacity=o * glow))
        soft_shadow(svg, x, y, w, h, r, drop=3, strength=1 - 0.5 * glow, spread=(3, 1.5, 0))
        svg.add(path(rounded_rect(x, y, w, h, r), fill=gold_rim(svg, y, y + h)))
        svg.add(path(rounded_rect(x + 2.5, y + 2.5, w - 5, h - 5, r - 2.5),
                     fill=gold_bevel(svg, y + 2.5, y + h - 2.5)))
        # The bulb track: a dark channel between the rim and the face.
        svg.add(path(rounded_rect(x + 4, y + 4, w - 8, h - 8, r - 4), fill="#3A0A12"))
        fx, fy, fw, fh, fr = x + 10, y + 10, w - 20, h - 20, r - 9
        svg.add(path(rounded_rect(fx - 1.5, fy - 1.5, fw + 3, fh + 3, fr + 1.5),
                     fill=gold_bevel(svg, fy - 1.5, fy + fh + 1.5)))
        bright = 0.6 * glow
        face = svg.linear([(0, _mix("#FF6B7E", "#FF9AA8", bright)),
                           (0.48, _mix("#D8263F", "#F0405A", bright)),
                           (0.52, _mix("#B8142E", "#D0203C", bright)), (1, "#6E0A18")],
                          0, fy, 0, fy + fh)
        svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=face))
        if glow > 0:
            svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
                svg, [(0, "#FFD0A0", 0.35 * glow), (1, "#FFD0A0", 0)], ox + START_W / 2,
                fy + fh / 2, fw * 0.55, fh * 0.6)))
        svg.add(path(rounded_rect(fx + 4, fy + 2, fw - 8, fh * 0.42, fr - 3), fill=svg.linear(
            [(0, "#FFFFFF", 0.34 + 0.14 * glow), (1, "#FFFFFF", 0)], 0, fy + 2,
            0, fy + 2 + fh * 0.42)))
        # Bulbs.
        for i, (bx, by) in enumerate(perimeter_points(x + 7, y + 7, w - 14, h - 14, r - 7,
                                                      spacing=10.5)):
            lit = frame > 0 and i % 3 == frame - 1
            if lit:
                svg.add(circle(bx, by, 4.2, fill=svg.radial(
                    [(0, "#FFF4C0", 0.9), (0.5, "#FFC850", 0.45), (1, "#FF9A2E", 0)],
                    bx, by, 4.2)))
            svg.add(circle(bx, by, 1.9, fill=svg.radial(
                [(0, "#FFFFFF" if lit else "#E8C890"),
                 (1, "#FFD060" if lit else "#8A5A20")], bx - 0.5, by - 0.5, 2.2)))
        cx, cy = ox + START_W / 2, fy + fh / 2 + 1
        caption(svg, "START", cx, cy, 42, fill="#FFFFFF" if glow else IVORY, outline="#3A0610",
                outline_width=3.2, shadow="#2A0006", shadow_opacity=0.7, tracking=2.5)
        if glow >= 1:
            for sx, sy, s in [(fx + 12, fy + 9, 5), (fx + fw - 14, fy + fh - 8, 4)]:
                svg.add(path(star(sx, sy, s, s * 0.18), fill="#FFFFFF", fill_opacity=0.9))
    return svg


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


SPEED_W, SPEED_H = 188, 44


def speed_pick():
    """SPEED and three chevrons; frame k (0..2) lights k + 1 of them, for draw speeds 1..3."""
    svg = Svg(SPEED_W * 3, SPEED_H, "The speed switch: frames 0..2 for speeds 1..3 "
                                    "(tools/art/controls.py; caption: Bebas Neue, OFL)")
    for frame in range(3):
        ox = frame * SPEED_W
        fx, fy, fw, fh, _ = button(svg, ox + 3, 1.5, SPEED_W - 6, SPEED_H - 4.5, 10, "indigo")
        cy = fy + fh / 2 + 0.5
        caption(svg, "SPEED", ox + 54, cy, 25, fill=IVORY, outline="#07051A", outline_width=2.6,
                shadow_opacity=0.4, tracking=2)
        # A recessed window for the chevrons.
        wx, wy, ww, wh = ox + 98, fy + 5, 80, fh - 10
        svg.add(path(rounded_rect(wx, wy, ww, wh, 6), fill="#07051A", fill_opacity=0.75,
                     stroke="#C8962E", stroke_width=1, stroke_opacity=0.6))
        for k in range(3):
            lit = k <= frame
            px = wx + 14 + k * 24
            s = 0.78 + 0.11 * k  # each chevron a little bigger: faster
            chevron = polygon([(px - 7 * s, cy - 10 * s), (px - 1 * s, cy - 10 * s),
                               (px + 8 * s, cy), (px - 1 * s, cy + 10 * s),
                               (px - 7 * s, cy + 10 * s), (px + 2 * s, cy)])
            if lit:
                svg.add(circle(px, cy, 12, fill=svg.radial(
                    [(0, "#FFC850", 0.5), (1, "#FFC850", 0)], px, cy, 12)))
                svg.add(path(chevron, fill=svg.linear(
                    [(0, "#FFF6C8"), (0.5, GOLD), (1, "#E08A10")], 0, cy - 10, 0, cy + 10),
                    stroke="#5A3006", stroke_width=1, stroke_linejoin="round"))
            else:
                svg.add(path(chevron, fill="#2A2450", stroke="#5A5290", stroke_width=1,
                             stroke_linejoin="round"))
    return svg


HOME_W, HOME_H = 188, 40


def home_button():
    svg = Svg(HOME_W, HOME_H, "The home button (tools/art/controls.py; caption: Bebas Neue, OFL)")
    fx, fy, fw, fh, _ = button(svg, 3, 1.5, HOME_W - 6, HOME_H - 4.5, 10, "indigo")
    cy = fy + fh / 2 + 0.5
    _, box = glyphs.word(glyphs.BEBAS_BOLD, "HOME", 24, 0, 0, "start", 2)
    text_w = box[2] - box[0]
    left = HOME_W / 2 - (20 + 8 + text_w) / 2
    hx = left + 10
    house = polygon([(hx, cy - 10), (hx + 10, cy - 1), (hx + 7, cy - 1), (hx + 7, cy + 9),
                     (hx + 2, cy + 9), (hx + 2, cy + 3), (hx - 2, cy + 3), (hx - 2, cy + 9),
                     (hx - 7, cy + 9), (hx - 7, cy - 1), (hx - 10, cy - 1)])
    svg.add('<g transform="translate(0 1.5)">' + path(house, fill="#000000", fill_opacity=0.4) +
            "</g>")
    svg.add(path(house, fill=GOLD_LIGHT, stroke="#07051A", stroke_width=1.6,
                 stroke_linejoin="round"))
    caption(svg, "HOME", left + 28 + text_w / 2, cy, 24, fill=IVORY, outline="#07051A",
            outline_width=2.6, shadow_opacity=0.4, tracking=2)
    return svg


CREDIT_W, CREDIT_H = 248, 40


def credit_meter():
    """The balance meter, a long gold-rimmed button with a dark display; the game writes CREDIT at
    its left (8 px in) and the figure right-aligned 8 px from its right end. A small pair of
    turning arrows after the label says that a press switches between credits and dollars."""
    svg = Svg(CREDIT_W, CREDIT_H, "The CREDIT meter, pressable (tools/art/controls.py)")
    x, y, w, h, r = 1, 1, CREDIT_W - 2, CREDIT_H - 3.5, 9
    soft_shadow(svg, x, y, w, h, r, drop=2.5, strength=0.9, spread=(2, 1, 0))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=gold_rim(svg, y, y + h)))
    svg.add(path(rounded_rect(x + 2, y + 2, w - 4, h - 4, r - 2),
                 fill=gold_bevel(svg, y + 2, y + h - 2)))
    dx, dy, dw, dh, dr = x + 3.5, y + 3.5, w - 7, h - 7, r - 3.5
    svg.add(path(rounded_rect(dx, dy, dw, dh, dr), fill=svg.linear(
        [(0, "#1E1A52"), (0.5, "#100C34"), (1, "#1A1444")], 0, dy, 0, dy + dh)))
    # Glass: a faint sheen on the upper half.
    svg.add(path(rounded_rect(dx + 3, dy + 1, dw - 6, dh * 0.45, dr - 1), fill=svg.linear(
        [(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)], 0, dy + 1, 0, dy + 1 + dh * 0.45)))
    # Turning arrows, just after where the label ends.
    ax, ay, ar = 70, y + h / 2, 6
    turn_arrows(svg, ax, ay, ar, width=1.6, opacity=0.75, head=(3, 2.5, 3.2, 3.4, 1.6))
    return svg
