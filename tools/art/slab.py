"""Horror's dialog panel: a slab of dark grave stone in a weathered stone frame, trimmed in slime
green, with an iron rivet in each corner. The middle stays dark and calm: the game writes its
bone-white and green texts there."""

from kit import SLIME, elliptic
from svg import circle, path, rounded_rect


def slab_panel(svg, x, y, w, h, r, glow_x, glow_y):
    """The shadow, frame and face of a slab over (x, y, w, h) with corners of radius r, a faint
    green light pooled round (glow_x, glow_y). Returns the face's box (x, y, w, h, r)."""
    for grow, o in [(10, 0.1), (6, 0.14), (3, 0.2), (0, 0.34)]:
        svg.add(path(rounded_rect(x - grow, y + 8 - grow / 2, w + 2 * grow, h + grow, r + grow),
                     fill="#000000", fill_opacity=o))
    # A green glow leaking round the frame, as if lit from inside the grave.
    for grow, o in [(5, 0.06), (3, 0.1), (1.5, 0.18)]:
        svg.add(path(rounded_rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow),
                     fill="none", stroke=SLIME, stroke_width=2, stroke_opacity=o))
    svg.add(path(rounded_rect(x, y, w, h, r), fill=svg.linear(
        [(0, "#6A6074"), (0.3, "#4A4254"), (0.7, "#2E2838"), (1, "#16121C")], 0, y, 0, y + h),
        stroke="#05020A", stroke_width=1.5))
    svg.add(path(rounded_rect(x + 4, y + 4, w - 8, h - 8, r - 4), fill=svg.linear(
        [(0, "#0E0A14"), (0.5, "#2A2432"), (1, "#5A5266")], 0, y + 4, 0, y + h - 4)))
    fx, fy, fw, fh, fr = x + 8, y + 8, w - 16, h - 16, r - 8
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=svg.linear(
        [(0, "#221A2E"), (0.4, "#140E1C"), (1, "#0A0610")], 0, fy, 0, fy + fh)))
    svg.add(path(rounded_rect(fx, fy, fw, fh, fr), fill=elliptic(
        svg, [(0, "#3E5A2A", 0.3), (1, "#3E5A2A", 0)], glow_x, glow_y, fw * 0.46, fh * 0.36)))
    # Moss creeping up from the foot of the face.
    svg.add(path(rounded_rect(fx, fy + fh - 26, fw, 26, fr), fill=svg.linear(
        [(0, "#2E4A14", 0), (1, "#2E4A14", 0.35)], 0, fy + fh - 26, 0, fy + fh)))
    # The green trim inside the frame, and an iron rivet in each corner.
    ix, iy, iw, ih = fx + 8, fy + 8, fw - 16, fh - 16
    svg.add(path(rounded_rect(ix, iy, iw, ih, max(2, fr - 6)), fill="none", stroke=SLIME,
                 stroke_width=1.2, stroke_opacity=0.55))
    for cx, cy in [(ix + 13, iy + 13), (ix + iw - 13, iy + 13), (ix + 13, iy + ih - 13),
                   (ix + iw - 13, iy + ih - 13)]:
        svg.add(circle(cx, cy + 1, 4.2, fill="#000000", fill_opacity=0.5))
        svg.add(circle(cx, cy, 4.2, fill=svg.radial(
            [(0, "#B8B0C4"), (0.5, "#6A6276"), (1, "#2A2430")], cx - 1.2, cy - 1.4, 5),
            stroke="#05020A", stroke_width=0.8))
    return fx, fy, fw, fh, fr
