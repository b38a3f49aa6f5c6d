"""Letter outlines as SVG path data, for art that needs words (nanosvg draws no <text>).

Uses Debian's python3-fonttools. Coordinates come out in pixels, y down, so a word can be placed
straight onto a sprite.
"""

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

FONT_DIR = "/usr/share/fonts"
BEBAS_BOLD = FONT_DIR + "/opentype/bebas-neue/BebasNeue-Bold.otf"
PLASMA_DRIP = FONT_DIR + "/truetype/aenigma/plasdrip.ttf"

_fonts = {}


def _font(path):
    if path not in _fonts:
        _fonts[path] = TTFont(path)
    return _fonts[path]


class _Rounding:
    """Keeps path numbers short: a tenth of a pixel is far below what any display scale shows."""

    def __init__(self, pen):
        self._pen = pen

    def _r(self, points):
        return [(round(x, 1), round(y, 1)) for x, y in points]

    def moveTo(self, p):
        self._pen.moveTo(*self._r([p]))

    def lineTo(self, p):
        self._pen.lineTo(*self._r([p]))

    def curveTo(self, *points):
        self._pen.curveTo(*self._r(points))

    def qCurveTo(self, *points):
        if points[-1] is None:
            self._pen.qCurveTo(*self._r(points[:-1]), None)
        else:
            self._pen.qCurveTo(*self._r(points))

    def closePath(self):
        self._pen.closePath()

    def endPath(self):
        self._pen.endPath()

    def addComponent(self, name, transform):
        self._pen.addComponent(name, transform)


def word(font_path, text, size, x, baseline, anchor="middle", tracking=0.0, scale_x=1.0):
    """Path data of `text` set at `size` pixels per em, its baseline at y = `baseline`.

    anchor is "start", "middle" or "end" for x. tracking is extra space between letters, in
    pixels. scale_x narrows or widens the letters. Returns (d, (x0, y0, x1, y1)), the box of the
    ink in pixels.
    """
    font = _font(font_path)
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    scale = size / font["head"].unitsPerEm
    names = [cmap[ord(c)] for c in text]
    advances = [font["hmtx"][n][0] * scale * scale_x for n in names]
    width = sum(advances) + tracking * (len(text) - 1)
    left = {"start": x, "middle": x - width / 2, "end": x - width}[anchor]

    svg = SVGPathPen(glyphs)
    bounds = BoundsPen(glyphs)
    pen_x = left
    for name, advance in zip(names, advances):
        transform = (scale * scale_x, 0, 0, -scale, pen_x, baseline)
        glyphs[name].draw(TransformPen(_Rounding(svg), transform))
        glyphs[name].draw(TransformPen(bounds, transform))
        pen_x += advance + tracking
    return svg.getCommands(), bounds.bounds

