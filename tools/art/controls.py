"""The game screen's controls: the bet row (sErase, sQuickPick, sBetOne, sBetMax: frame 0 enabled,
1 greyed out, 2 pressed), START (sStartRoll: frame 0 still, 1..3 a marquee chase that the game
cycles through while a game can start, 4 disabled, 5 pressed), the speed switch (sSpeedPick:
frames 0..2 speeds 1..3, 3..5 the same pressed), the home button (sHomeButton: 0 at rest, 1
pressed) and the pressable balance meter (sOpenButtonLong, whose label and figure the game
writes: 0 at rest, 1 pressed). Each comes in two looks: Classic's, gold-rimmed and bevelled, and
Horror's (the ...Horror sprites), rimmed in old bone, with slime-green, pumpkin and crypt-stone
faces. Captions are paths. A pressed frame is the button pushed in: a shorter shadow, the bevel
inverted, the face darker, the caption PRESS_DEPTH px lower.
"""


import glyphs
from kit import (BONE, GOLD, GOLD_LIGHT, IVORY, PRESS_DEPTH, RIMS, SLIME, button, button_caption,
                 caption, chip_inlays, elliptic, press_shade, pressed_in, soft_shadow,
                 turn_arrows)
from svg import Svg, circle, f, path, perimeter_points, polygon, rounded_rect, star

# The two looks: the faces of the bet row's two pairs and of the deck's own buttons, the rim's
# metal, the colour of a chip on the bet buttons and of the turning arrows.
LOOKS = {
    "classic": {"cool": "sapphire", "warm": "amber", "deck": "indigo", "metal": "gold",
                "chip": "#D7263D", "arrows": GOLD, "window": "#C8962E", "lamp": "gold",
                "display": [(0, "#1E1A52"), (0.5, "#100C34"), (1, "#1A1444")]},
    "horror": {"cool": "slime", "warm": "pumpkin", "deck": "crypt", "metal": "bone",
               "chip": "#4A1E6A", "arrows": SLIME, "window": "#8A806E", "lamp": "slime",
               "display": [(0, "#1C1428"), (0.5, "#0C0812"), (1, "#181020")]},
}

# The speed chevrons' light: the lit gradient, its glow and its edge.
LAMPS = {
    "gold": ([(0, "#FFF6C8"), (0.5, GOLD), (1, "#E08A10")], "#FFC850", "#5A3006"),
    "slime": ([(0, "#F0FFD0"), (0.5, SLIME), (1, "#2E8A00")], "#7CFC00", "#0A2A02"),
}

BET_W, BET_H = 120, 44


def _bet_button(text, role, icon, look="classic"):
    def make():
        theme = LOOKS[look]
        face = theme[role]
        svg = Svg(BET_W * 3, BET_H, f"The {text} button, {look.capitalize()}: 0 enabled, 1 greyed "
                                    "out, 2 pressed (tools/art/controls.py; caption: Bebas Neue, "
                                    "OFL)")
        for frame in (0, 1, 2):
            disabled, pressed = frame == 1, frame == 2
            ox = frame * BET_W
            fx, fy, fw, fh, _ = button(svg, ox + 3, 1.5, BET_W - 6, BET_H - 4.5, 10, face,
                                       disabled, pressed=pressed, metal=theme["metal"])
            cx, cy = ox + BET_W / 2, fy + fh / 2 + 0.5
            # The icon (16 px) and the caption, centred together.
            _, box = glyphs.word(glyphs.BEBAS_BOLD, text, 22.5, 0, 0, "start", 1.2)
            text_w = box[2] - box[0]
            left = cx - (16 + 5 + text_w) / 2
            with pressed_in(svg, pressed):
                icon(svg, left + 8, cy, disabled, theme["chip"])
                button_caption(svg, text, face, disabled, left + 21 + text_w / 2, cy, 22.5,
                               tracking=1.2)
        return svg
    return make


def _icon_colours(disabled, light=IVORY, dark="#0A0E3A"):
    return ("#9C9CA4", "#2A2A30") if disabled else (light, dark)


def _eraser_icon(svg, cx, cy, disabled, chip):
    """A tilted eraser block, its rubber end darker."""
    light, dark = _icon_colours(disabled)
    body = polygon([(cx - 8, cy + 2), (cx - 1, cy - 6), (cx + 8, cy + 1), (cx + 1, cy + 8)])
    end = polygon([(cx - 8, cy + 2), (cx - 4.5, cy - 2), (cx + 4.5, cy + 5), (cx + 1, cy + 8)])
    svg.add(path(body, fill=light, stroke=dark, stroke_width=1.6, stroke_linejoin="round"))
    svg.add(path(end, fill="#F07A8A" if not disabled else "#7A7A82", stroke=dark,
                 stroke_width=1.2, stroke_linejoin="round"))
    svg.add(path(f"M{f(cx - 9)} {f(cy + 10)} H{f(cx + 9)}", stroke=light, stroke_width=1.4,
                 stroke_linecap="round", stroke_opacity=0.8, fill="none"))


def _dice_icon(svg, cx, cy, disabled, chip):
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


def _one_chip_icon(svg, cx, cy, disabled, chip):
    _chip(svg, cx, cy, 8, disabled, chip)


def _chip_stack_icon(svg, cx, cy, disabled, chip):
    """Three chips stacked, seen from the side, the top one from above."""
    light, dark = _icon_colours(disabled, IVORY, "#3A1A02")
    body = "#7A7A82" if disabled else chip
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


erase = _bet_button("ERASE", "cool", _eraser_icon)
quick_pick = _bet_button("QUICK PICK", "cool", _dice_icon)
bet_one = _bet_button("BET ONE", "warm", _one_chip_icon)
bet_max = _bet_button("BET MAX", "warm", _chip_stack_icon)
erase_horror = _bet_button("ERASE", "cool", _eraser_icon, "horror")
quick_pick_horror = _bet_button("QUICK PICK", "cool", _dice_icon, "horror")
bet_one_horror = _bet_button("BET ONE", "warm", _one_chip_icon, "horror")
bet_max_horror = _bet_button("BET MAX", "warm", _chip_stack_icon, "horror")


START_W, START_H, START_FRAMES = 130, 88, 6
START_STILL, START_DISABLED, START_PRESSED = 0, 4, 5

# START's two looks: the bulbs' channel, the face at rest and fully lit (top, middle above and
# below the fold; the foot is the last stop), the halo, the lit bulbs' glow and core, the unlit
# core, and the caption's fill and rim.
START_LOOKS = {
    "classic": {"track": "#3A0A12",
                "face": (["#FF6B7E", "#D8263F", "#B8142E"], ["#FF9AA8", "#F0405A", "#D0203C"],
                         "#6E0A18"),
                "halo": "#FFD86B", "glow": ("#FFF4C0", "#FFC850", "#FF9A2E"),
                "lit": ("#FFFFFF", "#FFD060"), "unlit": ("#E8C890", "#8A5A20"),
                "ink": IVORY, "rim": "#3A0610"},
    "horror": {"track": "#0C1606",
               "face": (["#FFC070", "#F57216", "#DC5A08"], ["#FFE0A8", "#FF963A", "#F07A1A"],
                        "#5A1E02"),
               "halo": SLIME, "glow": ("#F0FFD0", "#7CFC00", "#39FF14"),
               "lit": ("#FFFFFF", "#7CFC00"), "unlit": ("#B8C8A0", "#2A4A18"),
               "ink": BONE, "rim": "#2A0A02"},
}
GREY_RIM = [(0, "#B4B4BA"), (0.4, "#85858C"), (1, "#45454B")]


def _start_roll(look):
    """START: a plate in a marquee frame. Frame 0 is still, its bulbs unlit; frames 1..3 light
    every third bulb in turn with a halo that swells on frame 2, so that cycling 0, 1, 2, 3 at a
    steady pace makes a chase that breathes. Frame 4 is START greyed out, all colour gone and its
    bulbs dead; frame 5 is START pushed in."""
    theme, colours = LOOKS[look], START_LOOKS[look]
    rim_of, bevel_of, pushed_of = RIMS[theme["metal"]]

    def make():
        svg = Svg(START_W * START_FRAMES, START_H,
                  f"The START button, {look.capitalize()}: 0 still, 1..3 a lit marquee chase, "
                  "4 disabled, 5 pressed (tools/art/controls.py; caption: Bebas Neue, OFL)")
        halo = [0.0, 0.55, 1.0, 0.55, 0.0, 0.0]
        for frame in range(START_FRAMES):
            disabled, pressed = frame == START_DISABLED, frame == START_PRESSED
            ox = frame * START_W
            x, y, w, h, r = ox + 7, 5, START_W - 14, START_H - 14, 18
            glow = halo[frame]
            if glow > 0:
                for grow, width, o in [(4.4, 3.6, 0.16), (3, 2.8, 0.3), (1.6, 2, 0.55)]:
                    svg.add(path(rounded_rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow,
                                              r + grow), fill="none", stroke=colours["halo"],
                                 stroke_width=width, stroke_opacity=o * glow))
            if pressed:
                soft_shadow(svg, x, y, w, h, r, drop=1, strength=0.6, spread=(1.5, 0))
            else:
                soft_shadow(svg, x, y, w, h, r, drop=3, strength=(0.6 if disabled else
                                                                  1 - 0.5 * glow),
                            spread=(3, 1.5, 0))
            if disabled:
                rim = svg.linear(GREY_RIM, 0, y, 0, y + h)
                bevel = svg.linear([(0, "#3A3A40"), (1, "#9A9AA2")], 0, y + 2.5, 0, y + h - 2.5)
            else:
                rim = rim_of(svg, y, y + h)
                bevel = (pushed_of if pressed else bevel_of)(svg, y + 2.5, y + h - 2.5)
            svg.add(path(rounded_rect(x, y, w, h, r), fill=rim))
            svg.add(path(rounded_rect(x + 2.5, y + 2.5, w - 5, h - 5, r - 2.5), fill=bevel))
            # The bulb track: a dark channel between the rim and the face.
            svg.add(path(rounded_rect(x + 4, y + 4, w - 8, h - 8, r - 4),
                         fill="#2A2A30" if disabled else colours["track"]))
            fx, fy, fw, fh, fr = x + 10, y + 10, w - 20, h - 20, r - 9
            if disabled:
                edge = svg.linear([(0, "#3A3A40"), (1, "#9A9AA2")], 0, fy - 1.5, 0, fy + fh + 1.5)
            else:
                edge = (pushed_of if pressed else bevel_of)(svg, fy - 1.5, fy + fh + 1.5)
            svg.add(path(rounded_rect(fx - 1.5, fy - 1.5, fw + 3, fh + 3, fr + 1.5), fill=edge))
            if disabled:
                stops = [(0, "#6A6A72"), (0.48, "#55555D"), (0.52, "#4C4C54"), (1, "#35353B")]
            else:
                rest, lit, foot = colours["face"]
                bright = 0.6 * glow
                stops = [(0, _mix(rest[0], lit[0], bright)), (0.48, _mix(rest[1], lit[1], bright)),
                         (0.52, _mix(rest[2], lit[2], bright)), (1, foot)]
            svg.add(path(rounded_rect(fx, fy, fw, fh, fr),
                         fill=svg.linear(stops, 0, fy, 0, fy + fh)))
            if glow > 0:
                svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
                    svg, [(0, "#FFD0A0", 0.35 * glow), (1, "#FFD0A0", 0)], ox + START_W / 2,
                    fy + fh / 2, fw * 0.55, fh * 0.6)))
            if pressed:
                press_shade(svg, fx, fy, fw, fh, fr)
            else:
                gloss = 0.1 if disabled else 0.34 + 0.14 * glow
                svg.add(path(rounded_rect(fx + 4, fy + 2, fw - 8, fh * 0.42, fr - 3),
                             fill=svg.linear([(0, "#FFFFFF", gloss), (1, "#FFFFFF", 0)],
                                             0, fy + 2, 0, fy + 2 + fh * 0.42)))
            # Bulbs.
            for i, (bx, by) in enumerate(perimeter_points(x + 7, y + 7, w - 14, h - 14, r - 7,
                                                          spacing=10.5)):
                lit = 0 < frame < START_DISABLED and i % 3 == frame - 1
                if lit:
                    core, halo_mid, halo_edge = colours["glow"]
                    svg.add(circle(bx, by, 4.2, fill=svg.radial(
                        [(0, core, 0.9), (0.5, halo_mid, 0.45), (1, halo_edge, 0)], bx, by,
                        4.2)))
                inner, outer = (("#5A5A60", "#2A2A30") if disabled else
                                colours["lit"] if lit else colours["unlit"])
                svg.add(circle(bx, by, 1.9, fill=svg.radial([(0, inner), (1, outer)],
                                                            bx - 0.5, by - 0.5, 2.2)))
            cx, cy = ox + START_W / 2, fy + fh / 2 + 1
            with pressed_in(svg, pressed):
                if disabled:
                    caption(svg, "START", cx, cy, 42, fill="#9C9CA4", outline="#2A2A30",
                            outline_width=2, shadow=None, tracking=2.5)
                else:
                    caption(svg, "START", cx, cy, 42,
                            fill="#FFFFFF" if glow else colours["ink"], outline=colours["rim"],
                            outline_width=3.2, shadow=colours["rim"],
                            shadow_opacity=0.5 if pressed else 0.7, tracking=2.5)
            if glow >= 1:
                for sx, sy, sz in [(fx + 12, fy + 9, 5), (fx + fw - 14, fy + fh - 8, 4)]:
                    svg.add(path(star(sx, sy, sz, sz * 0.18), fill="#FFFFFF", fill_opacity=0.9))
        return svg
    return make


start_roll = _start_roll("classic")
start_roll_horror = _start_roll("horror")


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


SPEED_W, SPEED_H = 188, 44
SPEEDS = 3


def _speed_pick(look):
    """SPEED and three chevrons; frame k (0..2) lights k + 1 of them, for draw speeds 1..3, and
    frame 3 + k is the same pushed in."""
    theme = LOOKS[look]
    lamp, lamp_glow, lamp_edge = LAMPS[theme["lamp"]]
    ink, ink_rim = IVORY if look == "classic" else BONE, "#07051A"

    def make():
        svg = Svg(SPEED_W * SPEEDS * 2, SPEED_H,
                  f"The speed switch, {look.capitalize()}: frames 0..2 for speeds 1..3, 3..5 "
                  "the same pressed (tools/art/controls.py; caption: Bebas Neue, OFL)")
        for frame in range(SPEEDS * 2):
            speed, pressed = frame % SPEEDS, frame >= SPEEDS
            ox = frame * SPEED_W
            fx, fy, fw, fh, _ = button(svg, ox + 3, 1.5, SPEED_W - 6, SPEED_H - 4.5, 10,
                                       theme["deck"], pressed=pressed, metal=theme["metal"])
            cy = fy + fh / 2 + 0.5
            with pressed_in(svg, pressed):
                caption(svg, "SPEED", ox + 54, cy, 25, fill=ink, outline=ink_rim,
                        outline_width=2.6, shadow_opacity=0.4, tracking=2)
                # A recessed window for the chevrons.
                wx, wy, ww, wh = ox + 98, fy + 5, 80, fh - 10
                svg.add(path(rounded_rect(wx, wy, ww, wh, 6), fill="#07051A", fill_opacity=0.75,
                             stroke=theme["window"], stroke_width=1, stroke_opacity=0.6))
                for k in range(3):
                    lit = k <= speed
                    px = wx + 14 + k * 24
                    s = 0.78 + 0.11 * k  # each chevron a little bigger: faster
                    chevron = polygon([(px - 7 * s, cy - 10 * s), (px - 1 * s, cy - 10 * s),
                                       (px + 8 * s, cy), (px - 1 * s, cy + 10 * s),
                                       (px - 7 * s, cy + 10 * s), (px + 2 * s, cy)])
                    if lit:
                        svg.add(circle(px, cy, 12, fill=svg.radial(
                            [(0, lamp_glow, 0.5), (1, lamp_glow, 0)], px, cy, 12)))
                        svg.add(path(chevron, fill=svg.linear(lamp, 0, cy - 10, 0, cy + 10),
                                     stroke=lamp_edge, stroke_width=1, stroke_linejoin="round"))
                    else:
                        svg.add(path(chevron, fill="#2A2450", stroke="#5A5290", stroke_width=1,
                                     stroke_linejoin="round"))
        return svg
    return make


speed_pick = _speed_pick("classic")
speed_pick_horror = _speed_pick("horror")


HOME_W, HOME_H = 188, 40


def _home_button(look):
    """HOME with a house before it: 0 at rest, 1 pressed."""
    theme = LOOKS[look]
    ink = IVORY if look == "classic" else BONE
    roof = GOLD_LIGHT if look == "classic" else BONE

    def make():
        svg = Svg(HOME_W * 2, HOME_H, f"The home button, {look.capitalize()}: 0 at rest, 1 "
                                      "pressed (tools/art/controls.py; caption: Bebas Neue, OFL)")
        for frame in (0, 1):
            pressed = frame == 1
            ox = frame * HOME_W
            fx, fy, fw, fh, _ = button(svg, ox + 3, 1.5, HOME_W - 6, HOME_H - 4.5, 10,
                                       theme["deck"], pressed=pressed, metal=theme["metal"])
            cy = fy + fh / 2 + 0.5
            _, box = glyphs.word(glyphs.BEBAS_BOLD, "HOME", 24, 0, 0, "start", 2)
            text_w = box[2] - box[0]
            left = ox + HOME_W / 2 - (20 + 8 + text_w) / 2
            hx = left + 10
            house = polygon([(hx, cy - 10), (hx + 10, cy - 1), (hx + 7, cy - 1), (hx + 7, cy + 9),
                             (hx + 2, cy + 9), (hx + 2, cy + 3), (hx - 2, cy + 3),
                             (hx - 2, cy + 9), (hx - 7, cy + 9), (hx - 7, cy - 1),
                             (hx - 10, cy - 1)])
            with pressed_in(svg, pressed):
                svg.add('<g transform="translate(0 1.5)">' +
                        path(house, fill="#000000", fill_opacity=0.4) + "</g>")
                svg.add(path(house, fill=roof, stroke="#07051A", stroke_width=1.6,
                             stroke_linejoin="round"))
                caption(svg, "HOME", left + 28 + text_w / 2, cy, 24, fill=ink,
                        outline="#07051A", outline_width=2.6, shadow_opacity=0.4, tracking=2)
        return svg
    return make


home_button = _home_button("classic")
home_button_horror = _home_button("horror")


CREDIT_W, CREDIT_H = 248, 40


def _credit_meter(look):
    """The balance meter, a long rimmed button with a dark display; the game writes CREDIT at
    its left (8 px in) and the figure right-aligned 8 px from its right end. A small pair of
    turning arrows after the label says that a press switches between credits and dollars.
    Frame 0 at rest, 1 pressed: the display sunk and darker, its arrows PRESS_DEPTH px lower."""
    theme = LOOKS[look]
    rim_of, bevel_of, pushed_of = RIMS[theme["metal"]]

    def make():
        svg = Svg(CREDIT_W * 2, CREDIT_H, f"The CREDIT meter, {look.capitalize()}, pressable: 0 "
                                          "at rest, 1 pressed (tools/art/controls.py)")
        for frame in (0, 1):
            pressed = frame == 1
            ox = frame * CREDIT_W
            x, y, w, h, r = ox + 1, 1, CREDIT_W - 2, CREDIT_H - 3.5, 9
            if pressed:
                soft_shadow(svg, x, y, w, h, r, drop=1, strength=0.6, spread=(1, 0))
            else:
                soft_shadow(svg, x, y, w, h, r, drop=2.5, strength=0.9, spread=(2, 1, 0))
            svg.add(path(rounded_rect(x, y, w, h, r), fill=rim_of(svg, y, y + h)))
            svg.add(path(rounded_rect(x + 2, y + 2, w - 4, h - 4, r - 2),
                         fill=(pushed_of if pressed else bevel_of)(svg, y + 2, y + h - 2)))
            dx, dy, dw, dh, dr = x + 3.5, y + 3.5, w - 7, h - 7, r - 3.5
            svg.add(path(rounded_rect(dx, dy, dw, dh, dr), fill=svg.linear(
                theme["display"], 0, dy, 0, dy + dh)))
            if pressed:
                press_shade(svg, dx, dy, dw, dh, dr, darkness=0.25)
            else:
                # Glass: a faint sheen on the upper half.
                svg.add(path(rounded_rect(dx + 3, dy + 1, dw - 6, dh * 0.45, dr - 1),
                             fill=svg.linear([(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)],
                                             0, dy + 1, 0, dy + 1 + dh * 0.45)))
            # Turning arrows, just after where the label ends.
            ax, ay, ar = ox + 70, y + h / 2 + (PRESS_DEPTH if pressed else 0), 6
            turn_arrows(svg, ax, ay, ar, width=1.6, opacity=0.75, head=(3, 2.5, 3.2, 3.4, 1.6),
                        colour=theme["arrows"])
        return svg
    return make


credit_meter = _credit_meter("classic")
credit_meter_horror = _credit_meter("horror")
