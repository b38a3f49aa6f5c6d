"""The game's own modal message box, sMessageBox, and its OK button, sOkButton.

Classic's is a deep violet glass panel in a bevelled gold frame, Horror's (sMessageBoxHorror) a
slab of grave stone trimmed in slime green. The game draws the message in the dialog font over the
panel's upper part and the OK button centred in its lower part (the button's centre about 100 px
below the panel's).
"""

import glyphs
from kit import SLIME
from slab import slab_panel
from svg import Svg, f, path, polygon, rounded_rect

BOX_W, BOX_H = 600, 300
BUTTON_W, BUTTON_H = 180, 60


def gold(svg, top, bottom):
    return svg.linear([(0, "#FFF0B0"), (0.3, "#F5C542"), (0.62, "#C8962E"), (1, "#7A4E0E")],
                      0, top, 0, bottom)


def message_box():
    svg = Svg(BOX_W, BOX_H, "The message box: a violet glass panel in a gold frame "
                            "(tools/art/dialog.py)")
    x, y, w, h, r = 10, 8, BOX_W - 20, BOX_H - 22, 26
    # A soft shadow: widening, fainter copies stand in for a blur.
    for grow, o in [(10, 0.08), (6, 0.12), (3, 0.18), (0, 0.3)]:
        svg.add(path(rounded_rect(x - grow, y + 8 - grow / 2, w + 2 * grow, h + grow, r + grow),
                     fill="#000000", fill_opacity=o))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=gold(svg, y, y + h)))
    svg.add(path(rounded_rect(x + 4, y + 4, w - 8, h - 8, r - 4),
                 fill=svg.linear([(0, "#6B4208"), (0.5, "#B8861E"), (1, "#FFE08A")],
                                 0, y + 4, 0, y + h - 4)))
    fx, fy, fw, fh, fr = x + 8, y + 8, w - 16, h - 16, r - 8
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=svg.linear(
        [(0, "#33266E"), (0.4, "#1C1548"), (1, "#0E0A28")], 0, fy, 0, fy + fh)))
    # Light pooled behind where the message sits.
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=svg.radial(
        [(0, "#5A48B0", 0.35), (1, "#5A48B0", 0)], BOX_W / 2, fy + 70, 260,
        transform=f"translate(0 {f((fy + 70) * 0.55)}) scale(1 0.45)")))
    # Gloss across the top of the glass.
    svg.add(path(rounded_rect(fx + 6, fy + 4, fw - 12, fh * 0.36, fr - 4), fill=svg.linear(
        [(0, "#FFFFFF", 0.13), (1, "#FFFFFF", 0)], 0, fy + 4, 0, fy + 4 + fh * 0.36)))
    # A gold hairline inside the frame, a diamond at each corner.
    ix, iy, iw, ih = fx + 9, fy + 9, fw - 18, fh - 18
    svg.add(path(rounded_rect(ix, iy, iw, ih, fr - 6), fill="none", stroke="#F5C542",
                 stroke_width=1, stroke_opacity=0.5))
    diamonds = []
    for cx, cy in [(ix + 14, iy + 14), (ix + iw - 14, iy + 14), (ix + 14, iy + ih - 14),
                   (ix + iw - 14, iy + ih - 14)]:
        diamonds.append(polygon([(cx, cy - 5), (cx + 5, cy), (cx, cy + 5), (cx - 5, cy)]))
    svg.add(path(" ".join(diamonds), fill="#F5C542", fill_opacity=0.85))
    # A faint rule that sets the button's row apart from the message.
    rule = svg.linear([(0, "#F5C542", 0), (0.5, "#F5C542", 0.45), (1, "#F5C542", 0)],
                      BOX_W / 2 - 200, 0, BOX_W / 2 + 200, 0)
    svg.add(path(f"M{f(BOX_W / 2 - 200)} 214 H{f(BOX_W / 2 + 200)}", stroke=rule,
                 stroke_width=1, fill="none"))
    return svg


def message_box_horror():
    svg = Svg(BOX_W, BOX_H, "The message box, Horror: a grave-stone slab trimmed in slime green "
                            "(tools/art/dialog.py)")
    slab_panel(svg, 10, 8, BOX_W - 20, BOX_H - 22, 26, BOX_W / 2, 90)
    rule = svg.linear([(0, SLIME, 0), (0.5, SLIME, 0.5), (1, SLIME, 0)],
                      BOX_W / 2 - 200, 0, BOX_W / 2 + 200, 0)
    svg.add(path(f"M{f(BOX_W / 2 - 200)} 214 H{f(BOX_W / 2 + 200)}", stroke=rule,
                 stroke_width=1, fill="none"))
    return svg


def ruby_button_rim(svg, x, y, w, h, r, pressed, rest_drop, halo):
    """A dialog button's shadow (rest_drop px below it at rest, 2 pressed), a lit halo when
    pressed (rings of (grow, width, opacity)), and its bevelled gold rim. Returns the top and
    bottom of the face inside the rim."""
    svg.add(path(rounded_rect(x - 1, y + (2 if pressed else rest_drop), w + 2, h, r + 1),
                 fill="#000000", fill_opacity=0.45))
    if pressed:
        for grow, width, o in halo:
            svg.add(path(rounded_rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow),
                         fill="none", stroke="#FFD86B", stroke_width=width, stroke_opacity=o))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=gold(svg, y, y + h)))
    svg.add(path(rounded_rect(x + 3, y + 3, w - 6, h - 6, r - 3), fill=svg.linear(
        [(0, "#7A4E0E"), (1, "#FFE9A0")], 0, y + 3, 0, y + h - 3)))
    return y + 5, y + h - 5


def ok_button():
    """Two frames side by side: 0 at rest, 1 pressed (lit, and sunk by two pixels)."""
    svg = Svg(BUTTON_W * 2, BUTTON_H, "The OK button: 0 at rest, 1 pressed "
                                      "(tools/art/dialog.py; caption: Bebas Neue, OFL)")
    for frame in (0, 1):
        pressed = frame == 1
        ox = frame * BUTTON_W
        sink = 2 if pressed else 0
        x, y, w, h, r = ox + 6, 4 + sink, BUTTON_W - 12, BUTTON_H - 12, 16
        face_top, face_bottom = ruby_button_rim(svg, x, y, w, h, r, pressed, rest_drop=5,
                                                halo=[(4, 5, 0.22), (2.5, 2, 0.7)])
        face = ([(0, "#FF6B7E"), (0.48, "#E0334A"), (0.52, "#C41D35"), (1, "#8E0F22")]
                if pressed else
                [(0, "#E8485C"), (0.48, "#C81F37"), (0.52, "#A8142A"), (1, "#6E0A18")])
        svg.add(path(rounded_rect(x + 5, face_top, w - 10, h - 10, r - 5),
                     fill=svg.linear(face, 0, face_top, 0, face_bottom)))
        svg.add(path(rounded_rect(x + 9, face_top + 2, w - 18, (h - 10) * 0.42, r - 8),
                     fill=svg.linear([(0, "#FFFFFF", 0.4 if pressed else 0.3), (1, "#FFFFFF", 0)],
                                     0, face_top + 2, 0, face_top + 2 + (h - 10) * 0.42)))
        cx = ox + BUTTON_W / 2
        d, box = glyphs.word(glyphs.BEBAS_BOLD, "OK", 40, cx, 0, "middle", tracking=3)
        baseline = y + h / 2 - (box[1] + box[3]) / 2
        d, _ = glyphs.word(glyphs.BEBAS_BOLD, "OK", 40, cx, baseline, "middle", tracking=3)
        svg.add('<g transform="translate(0 2)">' + path(d, fill="#3A0610", fill_opacity=0.8) +
                "</g>")
        svg.add(path(d, fill="none", stroke="#4A0A14", stroke_width=3, stroke_linejoin="round"))
        svg.add(path(d, fill="#FFF6E0" if not pressed else "#FFFFFF",
                     stroke="#FFF6E0" if not pressed else "#FFFFFF", stroke_width=0.6))
    return svg


if __name__ == "__main__":
    import sys
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    message_box().save(f"{out}/sMessageBox.svg")
    ok_button().save(f"{out}/sOkButton.svg")
