"""The menus' buttons. The title screen: PLAY (sPlay), the denomination chip (sDe1 .. sDe50), the
two theme switches (sClassic, sHorror), music on/off (sMusic), help (sInfo) and the maker's web
page (sWebsite). The statistics and help screens: BACK (sReturn) and the way into the game
(sGo). One look serves both themes (the game cannot swap these per theme): gold-rimmed, bevelled,
captions as paths, as on the game screen's controls.

Every origin is the frame's top-left. The ruby marquee plates (sPlay, sGo) are the ways forward,
like START on the game screen; the game cycles their frames 0..3 at 0.05 a game frame, so frame 0
is the plate at rest and 1..3 light every third bulb in turn while the halo swells and ebbs;
frame 4 is the plate pressed. Every other button appends one pressed frame per look it has. A
pressed frame is the button pushed in: a shorter shadow, the bevel inverted, the face darker, the
caption PRESS_DEPTH px lower.
"""

import math

import glyphs
from kit import (GOLD, GOLD_DEEP, GOLD_LIGHT, IVORY, SLIME, button, caption, chip_inlays, elliptic,
                 gold_bevel, gold_bevel_inverted, gold_rim, PRESS_DEPTH, press_shade, pressed_in,
                 soft_shadow, turn_arrows)
from svg import Svg, circle, ellipse, f, path, perimeter_points, polygon, rounded_rect, star

MARQUEE_FRAMES = 5
MARQUEE_PRESSED = 4
HALO = [0.0, 0.55, 1.0, 0.55, 0.0]  # frame 0 at rest, then a breath of light; 4 pressed


def frame_at(svg, ox):
    """Opens a group that draws a frame laid out at x 0 in the frame `ox` px to the right."""
    svg.add(f'<g transform="translate({f(ox)} 0)">')


def mix(a, b, t):
    """The colour a share `t` of the way from hex colour `a` to `b`."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


# ---------------------------------------------------------------------------------------------
# The ruby marquee plates: PLAY and DEAL ME IN!

def _marquee_plate(svg, ox, frame, w, h, r, track_inset, face_inset, spacing, bulb):
    """A ruby plate in a gold frame with a channel of bulbs between the rim and the face. Returns
    the face's box and the halo's strength."""
    x, y = ox + 7, 5
    glow = HALO[frame]
    pressed = frame == MARQUEE_PRESSED
    bevel = gold_bevel_inverted if pressed else gold_bevel
    if glow > 0:
        for grow, width, o in [(4.4, 3.6, 0.16), (3, 2.8, 0.3), (1.6, 2, 0.55)]:
            svg.add(path(rounded_rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow),
                         fill="none", stroke="#FFD86B", stroke_width=width,
                         stroke_opacity=o * glow))
    if pressed:
        soft_shadow(svg, x, y, w, h, r, drop=1, strength=0.6, spread=(1.5, 0))
    else:
        soft_shadow(svg, x, y, w, h, r, drop=3, strength=1 - 0.5 * glow, spread=(3, 1.5, 0))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=gold_rim(svg, y, y + h)))
    svg.add(path(rounded_rect(x + 2.5, y + 2.5, w - 5, h - 5, r - 2.5),
                 fill=bevel(svg, y + 2.5, y + h - 2.5)))
    svg.add(path(rounded_rect(x + 4, y + 4, w - 8, h - 8, r - 4), fill="#3A0A12"))
    fi = face_inset
    fx, fy, fw, fh, fr = x + fi, y + fi, w - 2 * fi, h - 2 * fi, max(2, r - fi + 1)
    svg.add(path(rounded_rect(fx - 1.5, fy - 1.5, fw + 3, fh + 3, fr + 1.5),
                 fill=bevel(svg, fy - 1.5, fy + fh + 1.5)))
    bright = 0.6 * glow
    face = svg.linear([(0, mix("#FF6B7E", "#FF9AA8", bright)),
                       (0.48, mix("#D8263F", "#F0405A", bright)),
                       (0.52, mix("#B8142E", "#D0203C", bright)), (1, "#6E0A18")],
                      0, fy, 0, fy + fh)
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=face))
    if glow > 0:
        svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
            svg, [(0, "#FFD0A0", 0.35 * glow), (1, "#FFD0A0", 0)], fx + fw / 2, fy + fh / 2,
            fw * 0.55, fh * 0.6)))
    if pressed:
        press_shade(svg, fx, fy, fw, fh, fr)
    else:
        svg.add(path(rounded_rect(fx + 4, fy + 2, fw - 8, fh * 0.42, max(1, fr - 3)),
                     fill=svg.linear([(0, "#FFFFFF", 0.34 + 0.14 * glow), (1, "#FFFFFF", 0)],
                                     0, fy + 2, 0, fy + 2 + fh * 0.42)))
    ti = track_inset
    for i, (bx, by) in enumerate(perimeter_points(x + ti, y + ti, w - 2 * ti, h - 2 * ti,
                                                  max(2, r - ti), spacing=spacing)):
        lit = 0 < frame < MARQUEE_PRESSED and i % 3 == frame - 1
        if lit:
            svg.add(circle(bx, by, bulb * 2.2, fill=svg.radial(
                [(0, "#FFF4C0", 0.9), (0.5, "#FFC850", 0.45), (1, "#FF9A2E", 0)],
                bx, by, bulb * 2.2)))
        svg.add(circle(bx, by, bulb, fill=svg.radial(
            [(0, "#FFFFFF" if lit else "#E8C890"), (1, "#FFD060" if lit else "#8A5A20")],
            bx - 0.5, by - 0.5, bulb * 1.15)))
    return (fx, fy, fw, fh, fr), glow


def _sparkles(svg, face, glow):
    fx, fy, fw, fh, _ = face
    if glow >= 1:
        for sx, sy, s in [(fx + 14, fy + 9, 5.5), (fx + fw - 16, fy + fh - 9, 4.5)]:
            svg.add(path(star(sx, sy, s, s * 0.18), fill="#FFFFFF", fill_opacity=0.9))


PLAY_W, PLAY_H = 260, 90


def play():
    """PLAY: the title's big way in, a ruby marquee with a play arrow before the word."""
    svg = Svg(PLAY_W * MARQUEE_FRAMES, PLAY_H, "The PLAY button: 0 at rest, 1..3 a lit marquee "
                                               "chase, 4 pressed (tools/art/menu_buttons.py; "
                                               "caption: Bebas Neue, OFL)")
    size, tracking = 58, 4
    _, box = glyphs.word(glyphs.BEBAS_BOLD, "PLAY", size, 0, 0, "start", tracking)
    text_w = box[2] - box[0]
    icon_w, gap = 30, 14
    for frame in range(MARQUEE_FRAMES):
        ox = frame * PLAY_W
        face, glow = _marquee_plate(svg, ox, frame, PLAY_W - 14, PLAY_H - 15, 22, 7.5, 12,
                                    11.5, 2.2)
        fx, fy, fw, fh, _ = face
        cx, cy = ox + PLAY_W / 2, fy + fh / 2 + 1
        left = cx - (icon_w + gap + text_w) / 2
        with pressed_in(svg, frame == MARQUEE_PRESSED):
            _play_arrow(svg, left + icon_w / 2, cy, icon_w / 2, glow)
            caption(svg, "PLAY", left + icon_w + gap + text_w / 2, cy, size,
                    fill="#FFFFFF" if glow else IVORY, outline="#3A0610", outline_width=3.6,
                    shadow="#2A0006", shadow_opacity=0.7, tracking=tracking)
        _sparkles(svg, face, glow)
    return svg


def _play_arrow(svg, cx, cy, r, glow):
    """A gold disc with a dark play triangle: the universal 'go'."""
    svg.add(circle(cx, cy + 1.5, r, fill="#2A0006", fill_opacity=0.6))
    svg.add(circle(cx, cy, r, fill=svg.linear(
        [(0, "#FFF6D0"), (0.4, mix(GOLD, "#FFE9A0", 0.4 * glow)), (1, GOLD_DEEP)],
        0, cy - r, 0, cy + r), stroke="#3A0610", stroke_width=2))
    s = r * 0.52
    tri = polygon([(cx - s * 0.62, cy - s), (cx + s * 1.05, cy), (cx - s * 0.62, cy + s)])
    svg.add(path(tri, fill="#5E0714", stroke="#5E0714", stroke_width=1.6,
                 stroke_linejoin="round"))


GO_W, GO_H = 240, 64


def go():
    """DEAL ME IN!: the statistics and help screens' way into the game, the same marquee."""
    svg = Svg(GO_W * MARQUEE_FRAMES, GO_H, "The DEAL ME IN! button: 0 at rest, 1..3 a lit "
                                           "marquee chase, 4 pressed (tools/art/menu_buttons.py; "
                                           "caption: Bebas Neue, OFL)")
    text, size, tracking = "DEAL ME IN!", 33, 2.2
    _, box = glyphs.word(glyphs.BEBAS_BOLD, text, size, 0, 0, "start", tracking)
    text_w = box[2] - box[0]
    chip_r, gap = 10, 10
    for frame in range(MARQUEE_FRAMES):
        ox = frame * GO_W
        face, glow = _marquee_plate(svg, ox, frame, GO_W - 14, GO_H - 12, 16, 5.5, 9, 10, 1.8)
        fx, fy, fw, fh, _ = face
        cx, cy = ox + GO_W / 2, fy + fh / 2 + 0.5
        left = cx - (2 * chip_r + gap + text_w) / 2
        pressed = frame == MARQUEE_PRESSED
        with pressed_in(svg, pressed):
            _chip(svg, left + chip_r, cy, chip_r, "#F5C542", "#5A3A08",
                  turn=0 if pressed else 0.3 * frame)
            caption(svg, text, left + 2 * chip_r + gap + text_w / 2, cy, size,
                    fill="#FFFFFF" if glow else IVORY, outline="#3A0610", outline_width=3,
                    shadow="#2A0006", shadow_opacity=0.7, tracking=tracking)
        _sparkles(svg, face, glow)
    return svg


def _chip(svg, cx, cy, r, body, edge, inlay=IVORY, turn=0.26):
    """A casino chip seen from above: its body, six inlays round the rim, a ring inside."""
    svg.add(circle(cx + 0.5, cy + 1.6, r, fill="#000000", fill_opacity=0.4))
    svg.add(circle(cx, cy, r, fill=body, stroke=edge, stroke_width=max(1, r * 0.08)))
    svg.add(path(chip_inlays(cx, cy, r, turn=turn, outer=0.94, inner=0.64), fill=inlay))
    svg.add(circle(cx, cy, r * 0.55, fill="none", stroke=inlay, stroke_width=max(0.8, r * 0.06),
                   stroke_dasharray=f"{f(r * 0.2)} {f(r * 0.15)}"))


# ---------------------------------------------------------------------------------------------
# The denomination: a gold-rimmed plate with a casino chip at its left end, one per value.

DENOM_W, DENOM_H = 220, 64

# value: chip body, its rim, the inlays' colour, the ink of the value on the chip's centre.
CHIPS = {
    1: ("#EFEBE0", "#6A6458", "#2A4FD0", "#14205A"),
    5: ("#D7263D", "#4A0610", IVORY, "#4A0610"),
    10: ("#2A4FD0", "#0E1A5A", IVORY, "#0E1A5A"),
    25: ("#1E9A50", "#06381A", IVORY, "#06381A"),
    50: ("#F07A18", "#5A2604", "#2A1204", "#4A1E02"),
}


def _denomination(cents):
    def make():
        svg = Svg(DENOM_W * 2, DENOM_H, f"The denomination button, {cents} cents a credit: 0 at "
                                        "rest, 1 pressed (tools/art/menu_buttons.py; letters: "
                                        "Bebas Neue, OFL)")
        for frame in (0, 1):
            frame_at(svg, frame * DENOM_W)
            _denomination_face(svg, cents, pressed=frame == 1)
            svg.add("</g>")
        return svg
    return make


def _denomination_face(svg, cents, pressed):
    body, edge, inlay, ink = CHIPS[cents]
    # The plate: a pill of indigo glass, its left end under the chip.
    x, y, w, h = 14, 6, DENOM_W - 17, DENOM_H - 14
    r = h / 2
    if pressed:
        soft_shadow(svg, x, y, w, h, r, drop=1, strength=0.6, spread=(1.2, 0))
    else:
        soft_shadow(svg, x, y, w, h, r, drop=3, strength=0.9, spread=(2.5, 1.2, 0))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=gold_rim(svg, y, y + h)))
    svg.add(path(rounded_rect(x + 2, y + 2, w - 4, h - 4, r - 2),
                 fill=(gold_bevel_inverted if pressed else gold_bevel)(svg, y + 2,
                                                                      y + h - 2)))
    fx, fy, fw, fh = x + 3.5, y + 3.5, w - 7, h - 7
    svg.add(path(rounded_rect(fx, fy, fw, fh, fh / 2), fill=svg.linear(
        [(0, "#2E2478"), (0.5, "#1A1456"), (1, "#0C0A30")], 0, fy, 0, fy + fh)))
    if pressed:
        press_shade(svg, fx, fy, fw, fh, fh / 2)
    else:
        svg.add(path(rounded_rect(fx + 20, fy + 1.5, fw - 34, fh * 0.42, fh * 0.2),
                     fill=svg.linear([(0, "#FFFFFF", 0.2), (1, "#FFFFFF", 0)],
                                     0, fy + 1.5, 0, fy + 1.5 + fh * 0.42)))
    svg.add(f'<g transform="translate(0 {PRESS_DEPTH if pressed else 0})">')
    # The chip, proud of the plate's end.
    ccx, ccy, cr = 32, DENOM_H / 2 - 1.5, 28
    svg.add(circle(ccx + 1, ccy + 3, cr + 0.5, fill="#000000", fill_opacity=0.45))
    svg.add(circle(ccx, ccy, cr, fill=svg.radial(
        [(0, mix(body, "#FFFFFF", 0.28)), (0.7, body), (1, mix(body, "#000000", 0.3))],
        ccx - 8, ccy - 10, cr * 1.3), stroke=edge, stroke_width=1.6))
    svg.add(path(chip_inlays(ccx, ccy, cr, turn=0.26, outer=0.95, inner=0.7), fill=inlay))
    svg.add(circle(ccx, ccy, cr * 0.64, fill="none", stroke=inlay, stroke_width=1.2,
                   stroke_dasharray="3 2.2"))
    svg.add(circle(ccx, ccy, cr * 0.52, fill=svg.linear(
        [(0, "#FFFDF4"), (1, "#E6DCC4")], 0, ccy - cr * 0.52, 0, ccy + cr * 0.52),
        stroke=edge, stroke_width=0.8))
    caption(svg, str(cents), ccx, ccy + 0.3, 20 if cents < 10 else 17, fill=ink,
            outline=None, shadow=None, tracking=0.5)
    svg.add(ellipse(ccx - 9, ccy - 14, 10, 5, fill="#FFFFFF", fill_opacity=0.28))
    # The words, centred between the chip and the plate's right end.
    tx = (ccx + cr + DENOM_W - 26) / 2 + 1
    caption(svg, "CREDIT VALUE", tx, 19, 15, fill=GOLD, outline="#07051A",
            outline_width=2, shadow=None, tracking=1.6)
    caption(svg, f"{cents}\u00a2", tx, 39.5, 34, fill=IVORY, outline="#07051A",
            outline_width=3, shadow_opacity=0.5, tracking=1.5)
    # Turning arrows at the right end: a press moves on to the next value.
    turn_arrows(svg, DENOM_W - 22, DENOM_H / 2 - 2, 6.5, width=1.8, opacity=0.8,
                head=(3.2, 2.6, 3.4, 3.6, 1.7))
    svg.add("</g>")


de1 = _denomination(1)
de5 = _denomination(5)
de10 = _denomination(10)
de25 = _denomination(25)
de50 = _denomination(50)


# ---------------------------------------------------------------------------------------------
# The theme switches: frame 0 off (a dark face, an empty socket), frame 1 on (a lit face, a
# gold halo, and a check mark in the socket), so the choice reads without colour.

THEME_W, THEME_H = 150, 56


def _theme_switch(name, text, font, size, tracking, squeeze, faces, ink, ink_rim, accent):
    def make():
        svg = Svg(THEME_W * 4, THEME_H, f"The {text} theme switch: 0 not chosen, 1 chosen, 2 not "
                                        "chosen pressed, 3 chosen pressed (tools/art/"
                                        f"menu_buttons.py; caption: {name})")
        for frame in range(4):
            on, pressed = frame % 2 == 1, frame >= 2
            ox = frame * THEME_W
            x, y, w, h, r = ox + 6, 5, THEME_W - 12, THEME_H - 13, 12
            if on:
                for grow, width, o in [(4.2, 3.4, 0.18), (2.8, 2.6, 0.34), (1.4, 1.8, 0.65)]:
                    svg.add(path(rounded_rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow,
                                              r + grow), fill="none", stroke="#FFD86B",
                                 stroke_width=width, stroke_opacity=o))
            if pressed:
                soft_shadow(svg, x, y, w, h, r, drop=1, strength=0.6, spread=(1, 0))
            else:
                soft_shadow(svg, x, y, w, h, r, drop=2.5, strength=0.9, spread=(2, 1, 0))
            if on:
                rim = gold_rim(svg, y, y + h)
                bevel = (gold_bevel_inverted if pressed else gold_bevel)(svg, y + 2, y + h - 2)
            else:
                # Old gold: still metal, not greyed out, but without the shine.
                rim = svg.linear([(0, "#B8A070"), (0.4, "#8A6E34"), (1, "#4A3614")],
                                 0, y, 0, y + h)
                bevel_stops = [(0, "#2E2208"), (1, "#7A6230")]
                bevel = svg.linear(bevel_stops[::-1] if pressed else bevel_stops,
                                   0, y + 2, 0, y + h - 2)
            svg.add(path(rounded_rect(x, y, w, h, r), fill=rim))
            svg.add(path(rounded_rect(x + 2, y + 2, w - 4, h - 4, r - 2), fill=bevel))
            fx, fy, fw, fh, fr = x + 3.5, y + 3.5, w - 7, h - 7, r - 3.5
            svg.add(path(rounded_rect(fx, fy, fw, fh, fr),
                         fill=svg.linear(faces[frame % 2], 0, fy, 0, fy + fh)))
            if on:
                svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
                    svg, [(0, accent, 0.32), (1, accent, 0)], fx + fw * 0.58, fy + fh / 2,
                    fw * 0.5, fh * 0.7)))
            if pressed:
                press_shade(svg, fx, fy, fw, fh, fr)
            else:
                svg.add(path(rounded_rect(fx + 3, fy + 1.5, fw - 6, fh * 0.44, max(1, fr - 2)),
                             fill=svg.linear([(0, "#FFFFFF", 0.3 if on else 0.12),
                                              (1, "#FFFFFF", 0)], 0, fy + 1.5, 0,
                                             fy + 1.5 + fh * 0.44)))
            cy = fy + fh / 2
            with pressed_in(svg, pressed):
                _socket(svg, fx + 17, cy, 9, on)
                tx = fx + 34 + (fw - 34 - 6) / 2
                caption(svg, text, tx, cy + (2 if font == glyphs.PLASMA_DRIP else 0.5), size,
                        fill=ink[frame % 2], outline=ink_rim, outline_width=2.6 if on else 2,
                        shadow="#000000", shadow_opacity=0.45 if on else 0.2,
                        tracking=tracking, font=font, scale_x=squeeze)
        return svg
    return make


def _socket(svg, cx, cy, r, on):
    """The switch's lamp: an empty dark socket when off, a lit gold lamp with a check when on."""
    svg.add(circle(cx, cy, r + 1.5, fill="#000000", fill_opacity=0.35))
    if on:
        svg.add(circle(cx, cy, r + 5, fill=svg.radial(
            [(0, "#FFE9A0", 0.55), (1, "#FFC850", 0)], cx, cy, r + 5)))
        svg.add(circle(cx, cy, r, fill=svg.radial(
            [(0, "#FFFDF0"), (0.45, "#FFE48A"), (1, "#D89A22")], cx - 2, cy - 3, r * 1.3),
            stroke="#5A3A08", stroke_width=1.2))
        tick = (f"M{f(cx - r * 0.5)} {f(cy + r * 0.02)} L{f(cx - r * 0.12)} {f(cy + r * 0.42)} "
                f"L{f(cx + r * 0.55)} {f(cy - r * 0.42)}")
        svg.add(path(tick, fill="none", stroke="#3A1A02", stroke_width=2.6,
                     stroke_linecap="round", stroke_linejoin="round"))
    else:
        svg.add(circle(cx, cy, r, fill=svg.linear([(0, "#05040F"), (1, "#1A1640")],
                                                  0, cy - r, 0, cy + r),
                       stroke="#8A7A5A", stroke_width=1.4))
        svg.add(path(f"M{f(cx - r * 0.6)} {f(cy + r * 0.55)} A{f(r * 0.8)} {f(r * 0.8)} 0 0 0 "
                     f"{f(cx + r * 0.6)} {f(cy + r * 0.55)}", stroke="#FFFFFF",
                     stroke_width=0.8, stroke_opacity=0.18, fill="none"))


classic_switch = _theme_switch(
    "Bebas Neue, OFL", "CLASSIC", glyphs.BEBAS_BOLD, 27, 2, 1.0,
    [[(0, "#242050"), (0.5, "#17133C"), (1, "#0C0A26")],
     [(0, "#6E86FF"), (0.48, "#3A4FD0"), (0.52, "#2A3AB0"), (1, "#141C62")]],
    ["#B8B0C8", IVORY], "#07051A", "#9FB4FF")
horror_switch = _theme_switch(
    "Plasma Drip by Brian Kent, fonts-aenigma", "HORROR", glyphs.PLASMA_DRIP, 25, 0.8, 0.82,
    [[(0, "#241A30"), (0.5, "#170F20"), (1, "#0C0812")],
     [(0, "#5A2E82"), (0.48, "#3A1858"), (0.52, "#2C1046"), (1, "#12061E")]],
    ["#6E9A4A", SLIME], "#0B0413", SLIME)


# ---------------------------------------------------------------------------------------------
# The round buttons along the bottom: music, help, web page. A gold ring round a glossy indigo
# face, the icon in the upper part and a small caption under it.

ROUND = 72
RX, RY, RR = 36, 35, 32.5


def _round_body(svg, ox, dim=False, pressed=False):
    """The round button's body; pressed, it is pushed in (a shorter shadow, the bevel inverted,
    the face darker and without gloss)."""
    cx, cy, r = ox + RX, RY, RR
    if pressed:
        svg.add(circle(cx, cy + 1, r + 0.5, fill="#000000", fill_opacity=0.4))
    else:
        svg.add(circle(cx, cy + 2.5, r + 0.5, fill="#000000", fill_opacity=0.5))
        svg.add(circle(cx, cy + 1.2, r + 1.5, fill="#000000", fill_opacity=0.18))
    svg.add(circle(cx, cy, r, fill=gold_rim(svg, cy - r, cy + r)))
    svg.add(circle(cx, cy, r - 2.2, fill=(gold_bevel_inverted if pressed else gold_bevel)(
        svg, cy - r + 2.2, cy + r - 2.2)))
    top, bottom = ("#1C1846", "#07061A") if dim else ("#3A3496", "#0E0A36")
    svg.add(circle(cx, cy, r - 4, fill=svg.radial(
        [(0, mix(top, "#FFFFFF", 0.12)), (0.6, top), (1, bottom)], cx, cy - 10, r * 1.2)))
    if pressed:
        fr = r - 4
        press_shade(svg, cx - fr, cy - fr, 2 * fr, 2 * fr, fr)
        return cx, cy
    # Gloss: a lens of light over the top of the face.
    svg.add(path(f"M{f(cx - r * 0.72)} {f(cy - r * 0.28)} A{f(r * 0.8)} {f(r * 0.8)} 0 0 1 "
                 f"{f(cx + r * 0.72)} {f(cy - r * 0.28)} Q{f(cx)} {f(cy - r * 0.44)} "
                 f"{f(cx - r * 0.72)} {f(cy - r * 0.28)} Z",
                 fill=svg.linear([(0, "#FFFFFF", 0.34), (1, "#FFFFFF", 0.04)],
                                 0, cy - r * 0.86, 0, cy - r * 0.28)))
    return cx, cy


def _round_caption(svg, text, cx, cy, colour=GOLD):
    caption(svg, text, cx, cy + 17, 13, fill=colour, outline="#07051A", outline_width=1.8,
            shadow=None, tracking=1.3)


def _note_shape(cx, cy, s):
    """Path data of two beamed quavers, centred round (cx, cy), `s` pixels high."""
    def head(hx, hy):
        rx, ry = s * 0.2, s * 0.14
        # An ellipse tilted up to the right, as printed notes are.
        pts = []
        for i in range(20):
            a = 2 * math.pi * i / 20
            ex, ey = rx * math.cos(a), ry * math.sin(a)
            t = -0.42
            pts.append((hx + ex * math.cos(t) - ey * math.sin(t),
                        hy + ex * math.sin(t) + ey * math.cos(t)))
        return polygon(pts)

    left_x, right_x = cx - s * 0.3, cx + s * 0.36
    base_l, base_r = cy + s * 0.36, cy + s * 0.28
    stem = s * 0.075
    top_l, top_r = cy - s * 0.42, cy - s * 0.5
    def stem_at(x, base, top):
        return polygon([(x + s * 0.15, base - s * 0.04), (x + s * 0.15 + stem, base - s * 0.06),
                        (x + s * 0.15 + stem, top), (x + s * 0.15, top)])

    stems = [stem_at(left_x, base_l, top_l), stem_at(right_x, base_r, top_r)]
    beam = polygon([(left_x + s * 0.15, top_l), (right_x + s * 0.15 + stem, top_r),
                    (right_x + s * 0.15 + stem, top_r + s * 0.16),
                    (left_x + s * 0.15, top_l + s * 0.16)])
    return " ".join([head(left_x, base_l), head(right_x, base_r)] + stems + [beam])


def music():
    svg = Svg(ROUND * 4, ROUND, "The music button: 0 music on, 1 music off, the note struck "
                                "through, 2 and 3 the same pressed (tools/art/menu_buttons.py; "
                                "caption: Bebas Neue, OFL)")
    for frame in range(4):
        off, pressed = frame % 2 == 1, frame >= 2
        ox = frame * ROUND
        cx, cy = _round_body(svg, ox, dim=off, pressed=pressed)
        svg.add(f'<g transform="translate(0 {PRESS_DEPTH if pressed else 0})">')
        nx, ny = cx - 1, cy - 6
        note = _note_shape(nx, ny, 28)
        svg.add('<g transform="translate(0 1.5)">' + path(note, fill="#000000",
                                                          fill_opacity=0.5) + "</g>")
        if off:
            svg.add(path(note, fill="#8A84A8", stroke="#07051A", stroke_width=1.2,
                         stroke_linejoin="round"))
            # The strike: a ruby bar with a dark edge, corner to corner over the note.
            a, b = (nx - 15, ny - 14), (nx + 15, ny + 14)
            bar = f"M{f(a[0])} {f(a[1])} L{f(b[0])} {f(b[1])}"
            svg.add(path(bar, stroke="#07051A", stroke_width=7, stroke_linecap="round",
                         fill="none"))
            svg.add(path(bar, stroke="#E8354C", stroke_width=4, stroke_linecap="round",
                         fill="none"))
            _round_caption(svg, "MUSIC", cx, cy, "#B8B0C8")
        else:
            svg.add(circle(nx, ny, 17, fill=svg.radial(
                [(0, "#FFD86B", 0.3), (1, "#FFD86B", 0)], nx, ny, 17)))
            svg.add(path(note, fill=svg.linear([(0, "#FFFBEA"), (0.5, GOLD_LIGHT), (1, GOLD)],
                                               0, ny - 14, 0, ny + 14),
                         stroke="#07051A", stroke_width=1.2, stroke_linejoin="round"))
            _round_caption(svg, "MUSIC", cx, cy)
        svg.add("</g>")
    return svg


def _round_button(title, face):
    """A round button of two frames, 0 at rest and 1 pressed; face(svg, cx, cy) draws its icon
    and caption."""
    def make():
        svg = Svg(ROUND * 2, ROUND, f"{title}: 0 at rest, 1 pressed (tools/art/menu_buttons.py; "
                                    "letters: Bebas Neue, OFL)")
        for frame in (0, 1):
            cx, cy = _round_body(svg, frame * ROUND, pressed=frame == 1)
            with pressed_in(svg, frame == 1):
                face(svg, cx, cy)
        return svg
    return make


def _info_face(svg, cx, cy):
    svg.add(circle(cx, cy - 6, 17, fill=svg.radial(
        [(0, "#FFD86B", 0.28), (1, "#FFD86B", 0)], cx, cy - 6, 17)))
    d, box = glyphs.word(glyphs.BEBAS_BOLD, "?", 38, cx, 0, "middle")
    baseline = cy - 6 - (box[1] + box[3]) / 2
    d, box = glyphs.word(glyphs.BEBAS_BOLD, "?", 38, cx, baseline, "middle")
    svg.add('<g transform="translate(0 1.5)">' + path(d, fill="#000000", fill_opacity=0.5) +
            "</g>")
    svg.add(path(d, fill="none", stroke="#07051A", stroke_width=3, stroke_linejoin="round"))
    svg.add(path(d, fill=svg.linear([(0, "#FFFBEA"), (0.5, GOLD_LIGHT), (1, GOLD)],
                                    0, box[1], 0, box[3])))
    _round_caption(svg, "HELP", cx, cy)


def _website_face(svg, cx, cy):
    gx, gy, gr = cx, cy - 6, 14
    svg.add(circle(gx, gy + 1.5, gr + 1, fill="#000000", fill_opacity=0.45))
    svg.add(circle(gx, gy, gr, fill=svg.radial(
        [(0, "#7CC4FF"), (0.6, "#2F7BFF"), (1, "#17357A")], gx - 4, gy - 5, gr * 1.3),
        stroke="#07051A", stroke_width=1.4))
    lines = [f"M{f(gx - gr)} {f(gy)} H{f(gx + gr)}",
             f"M{f(gx - gr * 0.86)} {f(gy - gr * 0.5)} H{f(gx + gr * 0.86)}",
             f"M{f(gx - gr * 0.86)} {f(gy + gr * 0.5)} H{f(gx + gr * 0.86)}",
             f"M{f(gx)} {f(gy - gr)} V{f(gy + gr)}",
             f"M{f(gx)} {f(gy - gr)} A{f(gr * 0.5)} {f(gr)} 0 0 0 {f(gx)} {f(gy + gr)}",
             f"M{f(gx)} {f(gy - gr)} A{f(gr * 0.5)} {f(gr)} 0 0 1 {f(gx)} {f(gy + gr)}"]
    svg.add(path(" ".join(lines), stroke=GOLD_LIGHT, stroke_width=1.3, fill="none",
                 stroke_opacity=0.95))
    svg.add(circle(gx, gy, gr, fill="none", stroke=GOLD_LIGHT, stroke_width=1.6))
    svg.add(ellipse(gx - 5, gy - 7, 6, 3.4, fill="#FFFFFF", fill_opacity=0.35))
    _round_caption(svg, "WEB", cx, cy)


info = _round_button("The help button", _info_face)
website = _round_button("The web page button, a globe", _website_face)


# ---------------------------------------------------------------------------------------------
# BACK

RETURN_W, RETURN_H = 170, 56


def return_button():
    svg = Svg(RETURN_W * 2, RETURN_H, "The BACK button: 0 at rest, 1 pressed (tools/art/"
                                      "menu_buttons.py; caption: Bebas Neue, OFL)")
    for frame in (0, 1):
        frame_at(svg, frame * RETURN_W)
        _return_face(svg, pressed=frame == 1)
        svg.add("</g>")
    return svg


def _return_face(svg, pressed):
    fx, fy, fw, fh, _ = button(svg, 3, 2, RETURN_W - 6, RETURN_H - 7, 13, "indigo",
                               pressed=pressed)
    svg.add(f'<g transform="translate(0 {PRESS_DEPTH if pressed else 0})">')
    cy = fy + fh / 2 + 0.5
    size, tracking = 30, 2.5
    _, box = glyphs.word(glyphs.BEBAS_BOLD, "BACK", size, 0, 0, "start", tracking)
    text_w = box[2] - box[0]
    arrow_w, gap = 24, 10
    left = RETURN_W / 2 - (arrow_w + gap + text_w) / 2
    ax = left
    arrow = polygon([(ax, cy), (ax + 12, cy - 11), (ax + 12, cy - 5), (ax + arrow_w, cy - 5),
                     (ax + arrow_w, cy + 5), (ax + 12, cy + 5), (ax + 12, cy + 11)])
    svg.add('<g transform="translate(0 1.5)">' + path(arrow, fill="#000000", fill_opacity=0.45) +
            "</g>")
    svg.add(path(arrow, fill=svg.linear([(0, "#FFFBEA"), (0.5, GOLD_LIGHT), (1, GOLD)],
                                        0, cy - 11, 0, cy + 11),
                 stroke="#07051A", stroke_width=1.6, stroke_linejoin="round"))
    caption(svg, "BACK", left + arrow_w + gap + text_w / 2, cy, size, fill=IVORY,
            outline="#07051A", outline_width=2.8, shadow_opacity=0.4, tracking=tracking)
    svg.add("</g>")
