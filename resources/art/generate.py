#!/usr/bin/env python3
"""Writes the SVG sources of every image in the station's resource bundle.

Each image is one SVG file under resources/art/svg/<folder>/<file>.svg, whose name is the
bundled file's name plus ".svg" (svg/menu/bsta.png.svg becomes graphics/menu/bsta.png).
The frames of the loading animation go to svg/loader/. scripts/render-art renders the SVGs
into resources/graphics/ and assembles the JPEG backgrounds and the animated GIF.

The look: a calm, clinical dark theme. Deep blue-grey surfaces, light grey-blue line
pictograms, teal accents, and the blue (68,140,203) of the style sheets' borders.
"""

import math
import os
import shutil

ART_DIR = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(ART_DIR, "svg")
# The printed scale card is not part of the bundle: it ships as a document (SVG and PDF).
CARD_DIR = os.path.join(ART_DIR, "..", "card")

# Palette.
INK = "#dce9f0"          # pictogram lines
INK_SOFT = "#9fb7c5"     # secondary lines
TEAL = "#33c0c9"         # accent
TEAL_LIGHT = "#8ee8ee"   # accent on pressed surfaces
BLUE = "#448ccb"         # the style sheets' border blue (68,140,203)
DIM_INK = "#5f6d76"      # pictograms of disabled tiles
DIM_ACCENT = "#4f6570"
RED = "#e0584e"
AMBER = "#f2b431"
FONT = "Carlito"         # the bundled font (resources/fonts), found through fontconfig


# ---------------------------------------------------------------------------------------------
# SVG helpers

def fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s != "-0" else "0"
    return str(v)


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def doc(w, h, body, defs="", view=None):
    """An SVG document of w x h pixels; `view` (width, height) scales drawing units to it."""
    vw, vh = view or (w, h)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n<defs>%s</defs>\n%s\n</svg>\n'
            % (w, h, vw, vh, defs, body))


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a))
                for o, c, a in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (id_, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, units=None):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a))
                for o, c, a in stops)
    u = ' gradientUnits="userSpaceOnUse"' if units else ""
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
            % (id_, fmt(cx), fmt(cy), fmt(r), u, s))


def blur(id_, sd, dx=0, dy=0, opacity=0.5, color="#000000"):
    """A drop shadow filter drawing only the shadow of its input."""
    return ('<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="%s"/>'
            '<feOffset dx="%s" dy="%s" result="o"/>'
            '<feFlood flood-color="%s" flood-opacity="%s"/>'
            '<feComposite in2="o" operator="in"/></filter>'
            % (id_, fmt(sd), fmt(dx), fmt(dy), color, fmt(opacity)))


def glow(id_, sd):
    return ('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (id_, fmt(sd)))


def line_style(ink, width):
    return ('fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"' % (ink, fmt(width)))


_masks = [0]


def cut(drawing, holes):
    """`drawing` with `holes` (shapes drawn in black) cut out of it, showing what lies beneath."""
    _masks[0] += 1
    mid = "cut%d" % _masks[0]
    return ('<mask id="%s" maskUnits="userSpaceOnUse" x="-100" y="-100" width="300" height="300">'
            '<rect x="-100" y="-100" width="300" height="300" fill="#ffffff"/>%s</mask>'
            '<g mask="url(#%s)">%s</g>' % (mid, holes, mid, drawing))


def star(cx, cy, r, rot=0.0, inner=0.382):
    p = []
    for i in range(10):
        a = math.radians(rot - 90 + 36 * i)
        rr = r if i % 2 == 0 else r * inner
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts(p)


def gear_path(cx, cy, r_out, r_in, teeth, hole=None):
    """Outline of a gear with flat-topped teeth, and an optional round hole in its hub."""
    d = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            x = cx + r * math.cos(a + da * step * 1.55)
            y = cy + r * math.sin(a + da * step * 1.55)
            d.append("%s %s,%s" % ("M" if not d else "L", fmt(x), fmt(y)))
    d.append("Z")
    path = " ".join(d)
    if hole:
        path += (" M %s,%s a %s,%s 0 1,0 %s,0 a %s,%s 0 1,0 %s,0 Z"
                 % (fmt(cx - hole), fmt(cy), fmt(hole), fmt(hole), fmt(2 * hole),
                    fmt(hole), fmt(hole), fmt(-2 * hole)))
    return path


def arc_path(cx, cy, r, a0, a1):
    """Arc from angle a0 to a1 (degrees, clockwise on screen, 0 = 3 o'clock)."""
    x0 = cx + r * math.cos(math.radians(a0))
    y0 = cy + r * math.sin(math.radians(a0))
    x1 = cx + r * math.cos(math.radians(a1))
    y1 = cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M %s,%s A %s,%s 0 %d,1 %s,%s" % (fmt(x0), fmt(y0), fmt(r), fmt(r), large,
                                              fmt(x1), fmt(y1))


def rounded_shield(x, y, w, h):
    """A heraldic shield with a rounded base, top left at (x, y)."""
    return ("M %s,%s H %s V %s Q %s,%s %s,%s Q %s,%s %s,%s Z"
            % (fmt(x), fmt(y), fmt(x + w), fmt(y + h * 0.55),
               fmt(x + w), fmt(y + h), fmt(x + w / 2), fmt(y + h),
               fmt(x), fmt(y + h), fmt(x), fmt(y + h * 0.55)))


# ---------------------------------------------------------------------------------------------
# Pictograms: drawn in a 100 x 100 box with line strokes in `ink` and details in `accent`.

def instrument(base, tip, ink, w):
    """A laparoscopic grasper: ring handle at base, long shaft, open jaws at tip."""
    bx, by = base
    tx, ty = tip
    L = math.hypot(tx - bx, ty - by)
    dx, dy = (tx - bx) / L, (ty - by) / L
    sx, sy = bx + dx * 8, by + dy * 8
    jaws = []
    for sign in (-1, 1):
        a = math.radians(20 * sign)
        jx = dx * math.cos(a) - dy * math.sin(a)
        jy = dx * math.sin(a) + dy * math.cos(a)
        jaws.append((tx + jx * 11, ty + jy * 11))
    px, py = -dy, dx
    return (
        '<circle cx="%s" cy="%s" r="6.5" %s/>' % (fmt(bx), fmt(by), line_style(ink, w * 0.8)) +
        '<path d="M %s,%s L %s,%s" %s/>' % (fmt(sx), fmt(sy), fmt(tx), fmt(ty),
                                           line_style(ink, w)) +
        '<path d="M %s,%s L %s,%s L %s,%s" %s/>' % (fmt(jaws[0][0]), fmt(jaws[0][1]), fmt(tx),
                                                   fmt(ty), fmt(jaws[1][0]), fmt(jaws[1][1]),
                                                   line_style(ink, w * 0.8)) +
        '<path d="M %s,%s L %s,%s" %s/>' % (fmt(sx + px * 5), fmt(sy + py * 5),
                                           fmt(sx - px * 5), fmt(sy - py * 5),
                                           line_style(ink, w * 0.8)))


def p_training(ink, accent):
    # Two graspers crossing over the training field, and a start badge between their handles.
    under = instrument((86, 70), (28, 12), ink, 5.5)
    over = instrument((14, 70), (72, 12), ink, 5.5)
    crossed = cut(under, '<path d="M 26,58 L 72,12" %s/>' % line_style("#000000", 14)) + over
    play = ('<path d="M 45,70 L 45,88 L 60,79 Z" fill="#000000" stroke="#000000" stroke-width="3" '
            'stroke-linejoin="round"/>')
    badge = cut('<circle cx="50" cy="79" r="17" fill="%s"/>' % accent, play)
    return cut(crossed, '<circle cx="50" cy="79" r="23" fill="#000000"/>') + badge


def p_tutorials(ink, accent):
    return (
        '<rect x="10" y="22" width="80" height="52" rx="6" %s/>' % line_style(ink, 5) +
        '<path d="M 50,74 V 84 M 34,86 H 66" %s/>' % line_style(ink, 5) +
        '<path d="M 43,36 L 43,60 L 63,48 Z" fill="%s" stroke="%s" stroke-width="4" '
        'stroke-linejoin="round"/>' % (accent, accent) +
        # a graduation cap resting on the screen's corner
        '<path d="M 58,14 L 78,5 L 98,14 L 78,23 Z" fill="%s" stroke="%s" stroke-width="2.5" '
        'stroke-linejoin="round"/>' % (ink, ink) +
        '<path d="M 66,18 V 26 Q 78,32 90,26 V 18" %s/>' % line_style(ink, 3.5) +
        '<path d="M 96,15 V 26" %s/>' % line_style(ink, 2.5))


def p_history(ink, accent):
    return (
        '<path d="%s" %s/>' % (arc_path(52, 52, 34, 205, 525 - 35), line_style(ink, 5.5)) +
        '<path d="M 10,40 L 21,50 L 31,37" %s/>' % line_style(ink, 5.5) +
        ''.join('<path d="M %s,%s L %s,%s" %s/>'
                % (fmt(52 + 27 * math.cos(math.radians(a))), fmt(52 + 27 * math.sin(math.radians(a))),
                   fmt(52 + 23 * math.cos(math.radians(a))), fmt(52 + 23 * math.sin(math.radians(a))),
                   line_style(INK_SOFT if ink == INK else ink, 3))
                for a in (-90, 0, 90)) +
        '<path d="M 52,30 V 52 L 66,61" %s/>' % line_style(accent, 5.5) +
        '<circle cx="52" cy="52" r="4" fill="%s"/>' % accent)


def p_settings(ink, accent):
    camera = (
        '<rect x="6" y="28" width="70" height="50" rx="9" %s/>' % line_style(ink, 5) +
        '<path d="M 22,28 L 27,19 H 45 L 50,28" %s/>' % line_style(ink, 5) +
        '<circle cx="40" cy="53" r="14" %s/>' % line_style(ink, 5) +
        '<circle cx="40" cy="53" r="5.5" fill="%s"/>' % ink +
        '<circle cx="64" cy="38" r="3" fill="%s"/>' % ink)
    return (cut(camera, '<circle cx="78" cy="76" r="25" fill="#000000"/>') + gear(78, 76, 20, accent))


def gear(cx, cy, r, colour):
    """A gear of outer radius r with a hole in its hub."""
    return ('<path d="%s" fill="%s" fill-rule="evenodd"/>'
            % (gear_path(cx, cy, r, r * 0.74, 8, hole=r * 0.34), colour))


def p_recordings(ink, accent):
    rows = ""
    for i, y in enumerate((12, 40, 68)):
        colour = accent if i == 0 else ink
        rows += '<rect x="8" y="%d" width="30" height="20" rx="3" %s/>' % (y, line_style(colour, 4.5))
        rows += '<path d="M 48,%d H 92 M 48,%d H 76" %s/>' % (y + 6, y + 15,
                                                             line_style(ink if i else INK_SOFT
                                                                        if ink == INK else ink, 4.5))
    rows += '<path d="M 20,16 L 20,28 L 29,22 Z" fill="%s"/>' % accent
    return rows


def person(cx, top, ink, w, scale=1.0):
    r = 12 * scale
    return ('<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(top + r), fmt(r), line_style(ink, w)) +
            '<path d="M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s" %s/>'
            % (fmt(cx - 26 * scale), fmt(top + 64 * scale),
               fmt(cx - 24 * scale), fmt(top + 30 * scale), fmt(cx), fmt(top + 30 * scale),
               fmt(cx + 24 * scale), fmt(top + 30 * scale), fmt(cx + 26 * scale),
               fmt(top + 64 * scale), line_style(ink, w)))


def p_admin(ink, accent):
    return (cut(person(40, 14, ink, 5), '<path d="%s" fill="#000000" stroke="#000000" stroke-width="14" '
                'stroke-linejoin="round"/>' % rounded_shield(60, 48, 30, 38)) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
            % (rounded_shield(60, 48, 30, 38), accent) +
            '<path d="M 67,66 L 73,72 L 83,60" %s/>' % line_style(accent, 5))


def p_user(ink, accent):
    return (person(42, 14, ink, 5) +
            '<path d="M 80,50 V 74 M 68,62 H 92" %s/>' % line_style(accent, 6))


def p_document(ink, accent):
    return ('<path d="M 22,8 H 60 L 78,26 V 92 H 22 Z" %s/>' % line_style(ink, 5) +
            '<path d="M 60,8 V 26 H 78" %s/>' % line_style(ink, 5) +
            '<path d="M 40,46 L 31,57 L 40,68 M 60,46 L 69,57 L 60,68 M 54,42 L 46,72" %s/>'
            % line_style(accent, 5))


def p_laparoscope(ink, accent):
    # A rigid scope: camera head, light cable, long optic, light leaving the tip.
    return ('<g transform="rotate(-30 50 50)">' +
            '<rect x="4" y="40" width="26" height="20" rx="5" %s/>' % line_style(ink, 5) +
            '<path d="M 30,46 H 38 V 54 H 30" %s/>' % line_style(ink, 4) +
            '<path d="M 38,50 H 84" %s/>' % line_style(ink, 6) +
            '<path d="M 46,50 V 66 Q 46,82 30,82 H 18" %s/>' % line_style(INK_SOFT if ink == INK else ink, 4) +
            '<path d="M 90,50 L 100,42 M 90,50 H 102 M 90,50 L 100,58" %s/>' % line_style(accent, 4) +
            '<circle cx="87" cy="50" r="4" fill="%s"/>' % accent +
            '</g>')


def p_checklist(ink, accent):
    s = ('<rect x="16" y="12" width="68" height="82" rx="7" %s/>' % line_style(ink, 5) +
         '<path d="M 38,12 V 6 H 62 V 12" %s/>' % line_style(ink, 5))
    for y in (32, 52, 72):
        s += '<path d="M 26,%d L 31,%d L 39,%d" %s/>' % (y, y + 5, y - 5, line_style(accent, 4.5))
        s += '<path d="M 48,%d H 74" %s/>' % (y, line_style(ink, 4.5))
    return s


def p_trophy(ink, accent):
    return ('<path d="M 30,12 H 70 V 36 Q 70,58 50,60 Q 30,58 30,36 Z" %s/>' % line_style(ink, 5) +
            '<path d="M 30,20 H 16 Q 16,42 32,44 M 70,20 H 84 Q 84,42 68,44" %s/>'
            % line_style(ink, 5) +
            '<path d="M 50,60 V 74 M 36,88 H 64 M 40,88 Q 40,76 50,74 Q 60,76 60,88" %s/>'
            % line_style(ink, 5) +
            '<polygon points="%s" fill="%s"/>' % (star(50, 34, 12), accent))


def p_pause(ink, accent):
    return ('<circle cx="50" cy="50" r="38" %s/>' % line_style(ink, 5) +
            '<path d="M 40,34 V 66 M 60,34 V 66" %s/>' % line_style(accent, 9))


def wrench(ink, w):
    """An open-ended wrench from bottom left to top right, its jaw opening to the top right."""
    return ('<path d="M 20,80 L 55,45" %s/>' % line_style(ink, w * 2.2) +
            '<path d="%s" %s/>' % (arc_path(66, 34, 13, -5, 265), line_style(ink, w * 1.9)))


def screwdriver(ink, accent, w):
    """A screwdriver from bottom right (handle) to top left (blade)."""
    return ('<path d="M 62,62 L 24,24" %s/>' % line_style(ink, w) +
            '<path d="M 24,24 L 17,17" %s/>' % line_style(ink, w * 1.6) +
            '<path d="M 66,66 L 84,84" %s/>' % line_style(accent, w * 3.2))


def p_service(ink, accent):
    return (cut(screwdriver(ink, accent, 5), '<path d="M 20,80 L 55,45" %s/>' % line_style("#000000", 20))
            + wrench(ink, 5))


def p_service_web(ink, accent):
    globe = ('<circle cx="42" cy="42" r="30" %s/>' % line_style(ink, 4.5) +
             '<ellipse cx="42" cy="42" rx="13" ry="30" %s/>' % line_style(ink, 3.5) +
             '<path d="M 12,42 H 72 M 18,26 H 66 M 18,58 H 66" %s/>' % line_style(ink, 3.5))
    return (cut(globe, '<circle cx="73.5" cy="73.5" r="27" fill="#000000"/>') +
            '<g transform="translate(46 46) scale(0.55)">%s</g>' % wrench(accent, 5))


def p_education(ink, accent):
    return ('<path d="M 4,36 L 50,16 L 96,36 L 50,56 Z" fill="%s" stroke="%s" stroke-width="4" '
            'stroke-linejoin="round"/>' % (ink, ink) +
            '<path d="M 24,46 V 68 Q 50,84 76,68 V 46" %s/>' % line_style(ink, 5) +
            '<path d="M 90,39 V 64" %s/>' % line_style(accent, 4) +
            '<circle cx="90" cy="68" r="5" fill="%s"/>' % accent)


def p_gear(ink):
    return ('<path d="%s" fill="%s" fill-rule="evenodd"/>'
            % (gear_path(50, 50, 44, 33, 8, hole=15), ink))


def p_stopwatch(ink, accent):
    return ('<circle cx="50" cy="56" r="36" %s/>' % line_style(ink, 8) +
            '<path d="M 40,8 H 60 M 50,8 V 20 M 80,22 L 87,15" %s/>' % line_style(ink, 8) +
            '<path d="M 50,56 L 50,34" %s/>' % line_style(accent, 8) +
            '<circle cx="50" cy="56" r="6" fill="%s"/>' % accent)


def p_folder(ink, accent):
    return ('<path d="M 8,24 Q 8,18 14,18 H 38 L 46,26 H 86 Q 92,26 92,32 V 78 Q 92,84 86,84 H 14 '
            'Q 8,84 8,78 Z" fill="%s" fill-opacity="0.18" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/>' % (accent, ink) +
            '<path d="M 8,38 H 92" %s/>' % line_style(ink, 4))


def p_return(ink):
    return ('<path d="M 34,22 L 14,42 L 34,62" %s/>' % line_style(ink, 10) +
            '<path d="M 16,42 H 62 Q 88,42 88,66 Q 88,88 62,88 H 48" %s/>' % line_style(ink, 10))


def p_comment(ink, accent):
    return ('<path d="M 16,14 H 84 Q 92,14 92,22 V 62 Q 92,70 84,70 H 44 L 24,88 V 70 H 16 '
            'Q 8,70 8,62 V 22 Q 8,14 16,14 Z" %s/>' % line_style(ink, 6) +
            '<path d="M 26,34 H 74 M 26,50 H 60" %s/>' % line_style(accent, 6))


def p_connecting(ink, accent):
    # The camera being reached: a video camera under a signal.
    return ('<rect x="8" y="48" width="56" height="40" rx="7" %s/>' % line_style(ink, 6) +
            '<path d="M 64,62 L 90,50 V 86 L 64,74 Z" %s/>' % line_style(ink, 6) +
            '<circle cx="36" cy="30" r="5" fill="%s"/>' % accent +
            '<path d="%s" %s/>' % (arc_path(36, 30, 14, -150, -30), line_style(accent, 6)) +
            '<path d="%s" %s/>' % (arc_path(36, 30, 26, -145, -35), line_style(accent, 6)))


def p_picture(ink, accent):
    return ('<rect x="10" y="18" width="80" height="64" rx="6" %s/>' % line_style(ink, 5) +
            '<path d="M 16,74 L 38,50 L 54,64 L 66,54 L 84,74" %s/>' % line_style(ink, 5) +
            '<circle cx="66" cy="36" r="7" %s/>' % line_style(ink, 5) +
            '<path d="M 12,90 L 88,10" %s/>' % line_style(accent, 6))


def emblem(cx, cy, r, gid, ink="#eaf3f7"):
    """The product mark: the round field of view of the box camera, its lens at the centre."""
    s = r / 50.0
    ticks = "".join('<path d="M %s,%s L %s,%s" %s/>'
                    % (fmt(50 + 30 * math.cos(math.radians(a))), fmt(50 + 30 * math.sin(math.radians(a))),
                       fmt(50 + 22 * math.cos(math.radians(a))), fmt(50 + 22 * math.sin(math.radians(a))),
                       line_style(ink, 6)) for a in (0, 90, 180, 270))
    return ('<g transform="translate(%s %s) scale(%s)">' % (fmt(cx - r), fmt(cy - r), fmt(s)) +
            '<circle cx="50" cy="50" r="44" fill="none" stroke="url(#%s)" stroke-width="10"/>' % gid +
            ticks +
            '<circle cx="50" cy="50" r="13" fill="url(#%s)"/>' % gid +
            '<circle cx="45.5" cy="45.5" r="4" fill="#ffffff" fill-opacity="0.85"/>' +
            '</g>')


def emblem_defs(gid):
    return lin(gid, [(0, "#5fe0e6", 1), (1, BLUE, 1)], 0, 0, 1, 1)


def place(pict, x, y, size):
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (fmt(x), fmt(y), fmt(size / 100.0), pict)


# ---------------------------------------------------------------------------------------------
# Images

images = {}


def add(folder, name, svg_text):
    images[(folder, name)] = svg_text


# Buttons: stretched over the whole widget, so the corners stay modest and nothing else is drawn.

def button(kind, w=400, h=154):
    r = 18
    x, y, bw, bh = 3, 2, w - 6, h - 8
    defs = blur("sh", 2.5, 0, 3, 0.55)
    inner = ""
    if kind == "normal":
        defs += lin("body", [(0, "#2c77a2", 1), (0.5, "#215f82", 1), (1, "#184865", 1)])
        defs += lin("hi", [(0, "#ffffff", 0.16), (0.5, "#ffffff", 0.02), (0.6, "#ffffff", 0)])
        border, bevel = "#0b2534", "#8fd0ee"
        inner = '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#hi)"/>' % (
            x + 3, y + 3, bw - 6, bh - 6, r - 3)
    elif kind == "pressed":
        defs += lin("body", [(0, "#123a51", 1), (0.35, "#18506e", 1), (1, "#1f6186", 1)])
        defs += lin("hi", [(0, "#000000", 0.40), (0.30, "#000000", 0)])
        border, bevel = TEAL, "#59d6df"
        inner = '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#hi)"/>' % (
            x + 2, y + 2, bw - 4, bh - 4, r - 2)
        y += 2
    elif kind == "disabled":
        defs += lin("body", [(0, "#3a454d", 1), (1, "#2a3238", 1)])
        border, bevel = "#1b2126", "#7d8a93"
    elif kind == "old":
        defs += lin("body", [(0, "#4d9ddb", 1), (0.5, "#2f78b8", 1), (0.52, "#26689f", 1), (1, "#1f5a8c", 1)])
        defs += lin("hi", [(0, "#ffffff", 0.35), (1, "#ffffff", 0.08)])
        border, bevel = "#0f3050", "#a9dcff"
        inner = '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#hi)"/>' % (
            x + 4, y + 4, bw - 8, bh / 2 - 6, r - 4)
    else:  # old pressed
        defs += lin("body", [(0, "#174670", 1), (1, "#2a6fab", 1)])
        defs += lin("hi", [(0, "#000000", 0.35), (0.35, "#000000", 0)])
        border, bevel = "#0b2740", "#6fb6e8"
        inner = '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#hi)"/>' % (
            x + 2, y + 2, bw - 4, bh - 4, r - 2)
        y += 2
    body = (
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="#000" filter="url(#sh)"/>'
        % (x, y, bw, bh, r) +
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#body)"/>' % (x, y, bw, bh, r) +
        inner +
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" '
        'stroke-opacity="0.35" stroke-width="2"/>'
        % (fmt(x + 3.5), fmt(y + 3.5), fmt(bw - 7), fmt(bh - 7), fmt(r - 3), bevel) +
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="%s"/>'
        % (fmt(x + 1.25), fmt(y + 1.25), fmt(bw - 2.5), fmt(bh - 2.5), fmt(r - 1), border,
           "3" if kind == "pressed" else "2.5"))
    return doc(w, h, body, defs)


add("application_layout", "button_blue2.png", button("normal"))
add("application_layout", "button_blue2_p.png", button("pressed"))
add("application_layout", "button_blue2_i.png", button("disabled"))
add("application_layout", "button_blue.png", button("old"))
add("application_layout", "button_blue_p.png", button("old_pressed"))


def off_button(pressed):
    w, h = 400, 154
    r = 18
    x, y, bw, bh = 3, 2, w - 6, h - 8
    defs = blur("sh", 2.5, 0, 3, 0.55) + glow("gl", 9)
    if pressed:
        defs += lin("body", [(0, "#1a1416", 1), (1, "#2c2024", 1)])
        border, sym = "#b8463e", "#ff7a6e"
        y += 2
    else:
        defs += lin("body", [(0, "#343b42", 1), (1, "#21272c", 1)])
        border, sym = "#101418", RED
    cx, cy = w / 2, y + bh / 2
    power = ('<path d="%s" %s/>' % (arc_path(cx, cy, 34, -55, 235), line_style(sym, 11)) +
             '<path d="M %s,%s V %s" %s/>' % (fmt(cx), fmt(cy - 48), fmt(cy - 6), line_style(sym, 11)))
    body = (
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="#000" filter="url(#sh)"/>'
        % (x, y, bw, bh, r) +
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#body)"/>' % (x, y, bw, bh, r) +
        ('<g filter="url(#gl)" opacity="0.9">%s</g>' % power if pressed else "") + power +
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="#ffffff" '
        'stroke-opacity="0.10" stroke-width="2"/>'
        % (fmt(x + 3.5), fmt(y + 3.5), fmt(bw - 7), fmt(bh - 7), fmt(r - 3)) +
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="2.5"/>'
        % (fmt(x + 1.25), fmt(y + 1.25), fmt(bw - 2.5), fmt(bh - 2.5), fmt(r - 1), border))
    return doc(w, h, body, defs)


add("application_layout", "off.png", off_button(False))
add("application_layout", "off_p.png", off_button(True))


# Menu tiles: text drawn by Qt at the top, pictogram in the lower part.

TILE_PICTOGRAMS = {
    "bsta": p_training,
    "tutorials": p_tutorials,
    "bres": p_history,
    "hist": p_recordings,
    "bcam": p_settings,
    "badm": p_admin,
    "bxml": p_document,
    "blap": p_laparoscope,
    "bscen": p_checklist,
    "btro": p_trophy,
    "bpau": p_pause,
    "bser": p_service,
    "bserw": p_service_web,
    "buser": p_user,
    "education": p_education,
    "empty": None,
}

# Tiles with a disabled look as well.
TILES_DISABLED = ("bsta", "tutorials", "bres", "hist", "bcam", "badm")


def tile(name, state, w=652, h=436):
    m = 12
    r = 30
    x, y, tw, th = m, m - 2, w - 2 * m, h - 2 * m
    defs = blur("sh", 6, 0, 5, 0.55)
    if state == "normal":
        defs += lin("body", [(0, "#214658", 0.94), (0.55, "#17313f", 0.94), (1, "#112531", 0.95)])
        defs += rad("halo", [(0, TEAL, 0.16), (1, TEAL, 0)], 0.5, 0.66, 0.42)
        border, bw_, ink, acc = BLUE, 2.5, INK, TEAL
        border_op = 0.6
    elif state == "pressed":
        defs += lin("body", [(0, "#0c1f29", 0.96), (0.5, "#123141", 0.96), (1, "#174052", 0.96)])
        defs += rad("halo", [(0, TEAL, 0.30), (1, TEAL, 0)], 0.5, 0.66, 0.46)
        defs += glow("gl", 5)
        border, bw_, ink, acc = TEAL, 4, TEAL_LIGHT, "#ffffff"
        border_op = 1
        y += 3
    else:
        defs += lin("body", [(0, "#262e34", 0.88), (1, "#1a2025", 0.9)])
        defs += rad("halo", [(0, "#ffffff", 0.0), (1, "#ffffff", 0)])
        border, bw_, ink, acc = "#7b8790", 2, DIM_INK, DIM_ACCENT
        border_op = 0.3
    size = 220
    px, py = (w - size) / 2, y + th - size - 24
    pict = ""
    if TILE_PICTOGRAMS[name]:
        pict = place(TILE_PICTOGRAMS[name](ink, acc), px, py, size)
    body = (
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="#000" filter="url(#sh)"/>'
        % (x, y, tw, th, r) +
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#body)"/>' % (x, y, tw, th, r) +
        '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#halo)"/>' % (x, y, tw, th, r) +
        # a faint sheen along the top edge
        '<path d="M %d,%d H %d" stroke="#ffffff" stroke-opacity="%s" stroke-width="2" '
        'stroke-linecap="round"/>' % (x + r, y + 3, x + tw - r, "0.16" if state != "disabled" else "0.06") +
        ('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="%s" '
         'stroke-width="8" opacity="0.45" filter="url(#gl)"/>' % (x, y, tw, th, r, TEAL)
         if state == "pressed" else "") +
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" '
        'stroke-opacity="%s" stroke-width="%s"/>'
        % (fmt(x + bw_ / 2), fmt(y + bw_ / 2), fmt(tw - bw_), fmt(th - bw_), fmt(r - bw_ / 2),
           border, fmt(border_op), fmt(bw_)) +
        pict)
    return doc(w, h, body, defs)


for name in TILE_PICTOGRAMS:
    add("menu", name + ".png", tile(name, "normal"))
    add("menu", name + "_p.png", tile(name, "pressed"))
    if name in TILES_DISABLED:
        add("menu", name + "_d.png", tile(name, "disabled"))


# Flags: 2x of the 79 x 62 language buttons; grey variants for the unselected state.

FW, FH = 158, 124


def flag_pl():
    return ('<rect width="%d" height="%d" fill="#ffffff"/>' % (FW, FH) +
            '<rect y="%s" width="%d" height="%s" fill="#dc143c"/>' % (fmt(FH / 2), FW, fmt(FH / 2)))


def flag_de():
    t = FH / 3
    return ('<rect width="%d" height="%s" fill="#000000"/>' % (FW, fmt(t + 0.5)) +
            '<rect y="%s" width="%d" height="%s" fill="#dd0000"/>' % (fmt(t), FW, fmt(t + 0.5)) +
            '<rect y="%s" width="%d" height="%s" fill="#ffce00"/>' % (fmt(2 * t), FW, fmt(t)))


def flag_fr():
    t = FW / 3
    return ('<rect width="%s" height="%d" fill="#002395"/>' % (fmt(t + 0.5), FH) +
            '<rect x="%s" width="%s" height="%d" fill="#ffffff"/>' % (fmt(t), fmt(t + 0.5), FH) +
            '<rect x="%s" width="%s" height="%d" fill="#ed2939"/>' % (fmt(2 * t), fmt(t), FH))


def flag_ru():
    t = FH / 3
    return ('<rect width="%d" height="%s" fill="#ffffff"/>' % (FW, fmt(t + 0.5)) +
            '<rect y="%s" width="%d" height="%s" fill="#0039a6"/>' % (fmt(t), FW, fmt(t + 0.5)) +
            '<rect y="%s" width="%d" height="%s" fill="#d52b1e"/>' % (fmt(2 * t), FW, fmt(t)))


def flag_en():
    # The Union Flag, cropped at the sides to the button's shape.
    return ('<svg width="%d" height="%d" viewBox="0 0 60 30" preserveAspectRatio="xMidYMid slice">'
            % (FW, FH) +
            '<clipPath id="uk_t"><path d="M 30,15 H 60 V 30 Z V 30 H 0 Z H 0 V 0 Z V 0 H 60 Z"/></clipPath>'
            '<rect x="-10" y="-5" width="80" height="40" fill="#012169"/>'
            '<path d="M -10,-5 L 70,35 M 70,-5 L -10,35" stroke="#ffffff" stroke-width="6"/>'
            '<path d="M -10,-5 L 70,35 M 70,-5 L -10,35" clip-path="url(#uk_t)" stroke="#c8102e" '
            'stroke-width="4"/>'
            '<path d="M 30,-5 V 35 M -10,15 H 70" stroke="#ffffff" stroke-width="10"/>'
            '<path d="M 30,-5 V 35 M -10,15 H 70" stroke="#c8102e" stroke-width="6"/>'
            '</svg>')


def flag_cn():
    s = ('<svg width="%d" height="%d" viewBox="0 0 30 20" preserveAspectRatio="xMinYMid slice">'
         % (FW, FH) + '<rect width="30" height="20" fill="#ee1c25"/>')
    s += '<polygon points="%s" fill="#ffde00"/>' % star(5, 5, 3)
    for (cx, cy) in ((10, 2), (12, 4), (12, 7), (10, 9)):
        rot = math.degrees(math.atan2(5 - cy, 5 - cx)) + 90
        s += '<polygon points="%s" fill="#ffde00"/>' % star(cx, cy, 1, rot)
    return s + '</svg>'


def flag_jp():
    return ('<rect width="%d" height="%d" fill="#ffffff"/>' % (FW, FH) +
            '<circle cx="%s" cy="%s" r="%s" fill="#bc002d"/>' % (fmt(FW / 2), fmt(FH / 2), fmt(FH * 0.3)))


def flag_es():
    # Red, yellow (twice as high), red; a simplified coat of arms towards the hoist.
    t = FH / 4
    cx, top = FW * 0.33, FH * 0.30
    arms = (
        # pillars
        '<rect x="%s" y="%s" width="5" height="38" rx="1" fill="#c6c6c6" stroke="#8c6d1f" stroke-width="0.8"/>'
        % (fmt(cx - 24), fmt(top + 10)) +
        '<rect x="%s" y="%s" width="5" height="38" rx="1" fill="#c6c6c6" stroke="#8c6d1f" stroke-width="0.8"/>'
        % (fmt(cx + 19), fmt(top + 10)) +
        # crown
        '<path d="M %s,%s L %s,%s L %s,%s L %s,%s L %s,%s L %s,%s Z" fill="#c8a019" stroke="#8c6d1f" '
        'stroke-width="0.8"/>' % (fmt(cx - 12), fmt(top + 9), fmt(cx - 14), fmt(top), fmt(cx - 6),
                                  fmt(top + 4), fmt(cx), fmt(top - 3), fmt(cx + 6), fmt(top + 4),
                                  fmt(cx + 14), fmt(top)) +
        # shield, quartered
        '<clipPath id="es_s"><path d="%s"/></clipPath>' % rounded_shield(cx - 13, top + 10, 26, 32) +
        '<g clip-path="url(#es_s)">'
        '<rect x="%s" y="%s" width="13" height="16" fill="#c8102e"/>' % (fmt(cx - 13), fmt(top + 10)) +
        '<rect x="%s" y="%s" width="13" height="16" fill="#f1f1f1"/>' % (fmt(cx), fmt(top + 10)) +
        '<rect x="%s" y="%s" width="13" height="16" fill="#fcdd09"/>' % (fmt(cx - 13), fmt(top + 26)) +
        '<path d="M %s,%s v 16 M %s,%s v 16 M %s,%s v 16" stroke="#c8102e" stroke-width="1.6"/>'
        % (fmt(cx - 10), fmt(top + 26), fmt(cx - 6.5), fmt(top + 26), fmt(cx - 3), fmt(top + 26)) +
        '<rect x="%s" y="%s" width="13" height="16" fill="#c8102e"/>' % (fmt(cx), fmt(top + 26)) +
        '<rect x="%s" y="%s" width="5" height="6" fill="#fcdd09"/>' % (fmt(cx - 9), fmt(top + 14)) +
        '</g>'
        '<path d="%s" fill="none" stroke="#8c6d1f" stroke-width="1"/>'
        % rounded_shield(cx - 13, top + 10, 26, 32))
    return ('<rect width="%d" height="%d" fill="#aa151b"/>' % (FW, FH) +
            '<rect y="%s" width="%d" height="%s" fill="#f1bf00"/>' % (fmt(t), FW, fmt(2 * t)) + arms)


def flag_pt():
    # Green (two fifths) and red, with the armillary sphere and the shield on the boundary.
    bx = FW * 0.4
    cx, cy = bx, FH / 2
    R = FH * 0.25
    sphere = (
        '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#ffe900" stroke-width="3.2"/>'
        % (fmt(cx), fmt(cy), fmt(R)) +
        '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#ffe900" stroke-width="2"/>'
        % (fmt(cx), fmt(cy), fmt(R), fmt(R * 0.35)) +
        '<path d="M %s,%s Q %s,%s %s,%s" fill="none" stroke="#ffe900" stroke-width="2"/>'
        % (fmt(cx - R * 0.95), fmt(cy - R * 0.35), fmt(cx), fmt(cy + R * 0.25), fmt(cx + R * 0.95),
           fmt(cy - R * 0.35)) +
        '<path d="M %s,%s V %s" stroke="#ffe900" stroke-width="2"/>' % (fmt(cx), fmt(cy - R), fmt(cy + R)))
    sw, sh = R * 1.15, R * 1.3
    sx, sy = cx - sw / 2, cy - sh / 2
    shield = ('<path d="%s" fill="#da291c" stroke="#ffffff" stroke-width="0.8"/>'
              % rounded_shield(sx, sy, sw, sh) +
              '<path d="%s" fill="#ffffff"/>' % rounded_shield(sx + 4, sy + 4, sw - 8, sh - 8))
    for (dx, dy) in ((0, -1), (-1, 0), (0, 0), (1, 0), (0, 1)):
        shield += ('<rect x="%s" y="%s" width="3.4" height="4" rx="0.8" fill="#0033a0"/>'
                   % (fmt(cx + dx * 4.2 - 1.7), fmt(cy + dy * 4.8 - 2.5)))
    for (dx, dy) in ((-0.36, -0.34), (0.36, -0.34), (-0.36, 0.12), (0.36, 0.12), (0, 0.42)):
        shield += ('<rect x="%s" y="%s" width="2.2" height="2.2" fill="#ffe900"/>'
                   % (fmt(cx + dx * sw - 1.1), fmt(cy + dy * sh - 1.1)))
    return ('<rect width="%s" height="%d" fill="#006600"/>' % (fmt(bx + 0.5), FH) +
            '<rect x="%s" width="%s" height="%d" fill="#ff0000"/>' % (fmt(bx), fmt(FW - bx), FH) +
            sphere + shield)


FLAGS = {"pl": flag_pl, "en": flag_en, "de": flag_de, "fr": flag_fr, "es": flag_es,
         "ru": flag_ru, "cn": flag_cn, "jp": flag_jp, "pt": flag_pt}


def flag(code, grey):
    r = 10
    defs = ('<clipPath id="card"><rect x="2" y="2" width="%d" height="%d" rx="%d"/></clipPath>'
            % (FW - 4, FH - 4, r))
    defs += lin("gloss", [(0, "#ffffff", 0.20), (0.45, "#ffffff", 0.0), (0.55, "#000000", 0.0),
                          (1, "#000000", 0.14)])
    if grey:
        # Desaturated, darkened and lowered in contrast, so the chosen flag stands out.
        defs += ('<filter id="grey" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                 'values="0.16 0.34 0.06 0 0.13  0.16 0.34 0.06 0 0.15  0.16 0.34 0.06 0 0.17  0 0 0 1 0"/>'
                 '</filter>')
    art = FLAGS[code]()
    group = '<g clip-path="url(#card)"%s>%s<rect width="%d" height="%d" fill="url(#gloss)"/></g>' % (
        ' filter="url(#grey)"' if grey else "", art, FW, FH)
    edge = ('<rect x="2.75" y="2.75" width="%s" height="%s" rx="%s" fill="none" stroke="%s" '
            'stroke-opacity="%s" stroke-width="1.5"/>'
            % (fmt(FW - 5.5), fmt(FH - 5.5), fmt(r - 0.75), "#0a1a22", "0.8" if grey else "0.55"))
    if not grey:
        edge += ('<rect x="1" y="1" width="%d" height="%d" rx="%d" fill="none" stroke="%s" '
                 'stroke-opacity="0.9" stroke-width="2"/>' % (FW - 2, FH - 2, r + 1, "#ffffff"))
    return doc(FW, FH, group + edge, defs)


for code in FLAGS:
    add("flags", code + ".png", flag(code, False))
    add("flags", code + "_g.png", flag(code, True))


# Panels.

def panel(w, h, r, header=False):
    defs = lin("body", [(0, "#1b3645", 0.97), (0.35, "#132a37", 0.97), (1, "#0d1f29", 0.98)])
    defs += rad("top", [(0, TEAL, 0.13), (1, TEAL, 0)], 0.5, 0.0, 0.6)
    body = ('<rect x="1" y="1" width="%d" height="%d" rx="%d" fill="url(#body)"/>' % (w - 2, h - 2, r) +
            '<rect x="1" y="1" width="%d" height="%d" rx="%d" fill="url(#top)"/>' % (w - 2, h - 2, r) +
            '<path d="M %d,3.5 H %d" stroke="#ffffff" stroke-opacity="0.14" stroke-width="2" '
            'stroke-linecap="round"/>' % (r + 6, w - r - 6) +
            '<rect x="2" y="2" width="%d" height="%d" rx="%d" fill="none" stroke="%s" '
            'stroke-opacity="0.7" stroke-width="2.5"/>' % (w - 4, h - 4, r - 1, BLUE))
    if header:
        body += ('<path d="M 40,96 H %d" stroke="%s" stroke-opacity="0.35" stroke-width="1.5"/>'
                 % (w - 40, BLUE))
    return doc(w, h, body, defs)


add("dialogs", "dialog1000600.png", panel(1000, 600, 44))
add("dialogs", "dialog800300.png", panel(800, 300, 36))
add("login", "loginPanel.png", panel(709, 439, 30))


def top_bar(w=1280, h=100):
    defs = lin("body", [(0, "#1a3543", 0.94), (0.5, "#11242f", 0.95), (1, "#0b1820", 0.96)])
    defs += lin("edge", [(0, BLUE, 0), (0.12, BLUE, 0.9), (0.5, TEAL, 1), (0.88, BLUE, 0.9),
                         (1, BLUE, 0)], 0, 0, 1, 0)
    body = ('<path d="M 0,%d V 18 Q 0,2 16,2 H %d Q %d,2 %d,18 V %d Z" fill="url(#body)"/>'
            % (h, w - 16, w, w, h) +
            '<path d="M 16,2.5 H %d" stroke="url(#edge)" stroke-width="3" stroke-linecap="round"/>'
            % (w - 16) +
            '<path d="M 12,7 H %d" stroke="#ffffff" stroke-opacity="0.06" stroke-width="2"/>' % (w - 12))
    return doc(w, h, body, defs)


add("operation_form", "top_bar.png", top_bar())


# Lists.

def list_background(n=64):
    body = ('<rect width="%d" height="%d" fill="#0b1a22" fill-opacity="0.82"/>' % (n, n) +
            '<path d="M 0,%s H %d" stroke="#ffffff" stroke-opacity="0.025" stroke-width="1"/>'
            % (fmt(n - 0.5), n))
    return doc(n, n, body)


def list_item(selected, w=1440, h=75):
    r = 12
    if selected:
        defs = lin("body", [(0, "#23698d", 0.95), (1, "#184e6b", 0.95)], 0, 0, 0, 1)
        defs += lin("sheen", [(0, TEAL, 0.35), (0.35, TEAL, 0.0)], 0, 0, 1, 0)
        border, op = TEAL, 0.9
    else:
        defs = lin("body", [(0, "#1e3b4b", 0.92), (1, "#152c39", 0.92)], 0, 0, 0, 1)
        defs += lin("sheen", [(0, "#ffffff", 0.05), (0.4, "#ffffff", 0.0)], 0, 0, 1, 0)
        border, op = BLUE, 0.35
    body = ('<rect x="2" y="3" width="%d" height="%d" rx="%d" fill="url(#body)"/>' % (w - 4, h - 6, r) +
            '<rect x="2" y="3" width="%d" height="%d" rx="%d" fill="url(#sheen)"/>' % (w - 4, h - 6, r) +
            '<rect x="3" y="4" width="%d" height="%d" rx="%d" fill="none" stroke="%s" '
            'stroke-opacity="%s" stroke-width="2"/>' % (w - 6, h - 8, r - 1, border, fmt(op)))
    if selected:
        body += '<rect x="8" y="14" width="6" height="%d" rx="3" fill="%s"/>' % (h - 28, TEAL_LIGHT)
    return doc(w, h, body, defs)


add("lists", "list_background.png", list_background())
add("lists", "item_background.png", list_item(False))
add("lists", "item_selected_background.png", list_item(True))


# Check boxes, shown at 30 to 50 px.

def checkbox(checked, n=100):
    defs = lin("fill", [(0, "#3fd0d8", 1), (1, "#1f9aa6", 1)]) if checked else \
        lin("fill", [(0, "#0a1820", 0.75), (1, "#122a36", 0.75)])
    body = '<rect x="7" y="7" width="86" height="86" rx="16" fill="url(#fill)"/>'
    if checked:
        body += '<rect x="7" y="7" width="86" height="86" rx="16" fill="none" stroke="#a5f1f5" stroke-width="5"/>'
        body += '<path d="M 27,52 L 43,68 L 74,33" %s/>' % line_style("#ffffff", 12)
    else:
        body += '<rect x="7" y="7" width="86" height="86" rx="16" fill="none" stroke="#b7ccd8" stroke-width="7"/>'
    return doc(n, n, body, defs)


add("application_layout", "checked_checkbox.png", checkbox(True))
add("application_layout", "unchecked_checkbox.png", checkbox(False))

add("application_layout", "transparent.png", doc(4, 4, ""))
add("application_layout", "black.png", doc(4, 4, '<rect width="4" height="4" fill="#000000"/>'))


def arrow(direction, n=64):
    rot = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    body = ('<g transform="rotate(%d 32 32)"><path d="M 24,12 L 44,32 L 24,52" %s/></g>'
            % (rot, line_style(INK, 8)))
    return doc(n, n, body)


for d in ("left", "right", "up", "down"):
    add("application_layout", "arrow_%s.png" % d, arrow(d))


def icon(pict, n, pad=0):
    """A pictogram alone on a transparent square of n pixels."""
    return doc(n, n, place(pict, pad, pad, n - 2 * pad))


add("application_layout", "return.png", icon(p_return(INK), 60))
add("application_layout", "timer.png", icon(p_stopwatch(INK, TEAL), 60))
add("application_layout", "directory.png", icon(p_folder(INK, TEAL), 100, 4))


def record_icon(n=36):
    defs = rad("dot", [(0, "#ff8a7a", 1), (0.55, "#e8362b", 1), (1, "#b81d14", 1)], 0.4, 0.35, 0.7)
    defs += glow("gl", 2.5)
    body = ('<circle cx="18" cy="18" r="13" fill="#ff3b2f" opacity="0.55" filter="url(#gl)"/>'
            '<circle cx="18" cy="18" r="11.5" fill="url(#dot)"/>'
            '<circle cx="18" cy="18" r="11.5" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="1.5"/>')
    return doc(n, n, body, defs)


add("application_layout", "record_icon.png", record_icon())


def loader_frame(i, count, n=100):
    """One frame of the spinner: a teal arc with a fading tail going round a faint track."""
    body = '<circle cx="50" cy="50" r="36" fill="none" stroke="#23404e" stroke-width="9"/>'
    head = i * 360.0 / count
    # Translucent arcs stacked from the head back, their lengths chosen so that the opacity of
    # the pile falls evenly along the tail: a smooth fade without seams.
    layers, tail, peak = 40, 250.0, 0.97
    alpha = 1 - (1 - peak) ** (1.0 / layers)
    for j in range(layers):
        length = tail * (1 - (1 - (1 - alpha) ** j) / peak)
        body += '<path d="%s" fill="none" stroke="%s" stroke-opacity="%s" stroke-width="9"/>' % (
            arc_path(50, 50, 36, head - length, head), TEAL, fmt(round(alpha, 4)))
    hx = 50 + 36 * math.cos(math.radians(head))
    hy = 50 + 36 * math.sin(math.radians(head))
    body += '<circle cx="%s" cy="%s" r="4.5" fill="%s"/>' % (fmt(hx), fmt(hy), TEAL_LIGHT)
    return doc(n, n, body)


LOADER_FRAMES = 30


def splash(w=800, h=450):
    defs = lin("bg", [(0, "#17323f", 1), (1, "#0a161d", 1)], 0, 0, 0.4, 1)
    defs += rad("glow", [(0, TEAL, 0.22), (1, TEAL, 0)], 0.5, 0.38, 0.55)
    defs += emblem_defs("em")
    body = ('<rect width="%d" height="%d" fill="url(#bg)"/>' % (w, h) +
            '<rect width="%d" height="%d" fill="url(#glow)"/>' % (w, h) +
            emblem(w / 2, 150, 62, "em") +
            '<text x="%s" y="285" text-anchor="middle" font-family="%s" font-weight="bold" '
            'font-size="76" letter-spacing="10" fill="#eaf3f7">KORVEX</text>' % (fmt(w / 2 + 5), FONT) +
            '<path d="M %s,312 H %s" stroke="%s" stroke-width="2" stroke-opacity="0.8"/>'
            % (fmt(w / 2 - 150), fmt(w / 2 + 150), TEAL) +
            '<text x="%s" y="350" text-anchor="middle" font-family="%s" font-size="26" letter-spacing="3" '
            'fill="#9fb7c5">LAPAROSCOPIC SKILLS TRAINING</text>' % (fmt(w / 2), FONT) +
            '<rect x="1" y="1" width="%d" height="%d" fill="none" stroke="%s" stroke-opacity="0.6" '
            'stroke-width="2"/>' % (w - 2, h - 2, BLUE))
    return doc(w, h, body, defs)


add("application_layout", "splashScreen.png", splash())


# Backgrounds (rendered to JPEG by scripts/render-art).

def background(variant, w=1920, h=1080, out=None):
    tones = {
        # base gradient top-left, bottom-right; glow colour and strength
        "background5": ("#163443", "#08131a", TEAL, 0.16),
        "background": ("#1a2c36", "#0a1217", "#6fa4c4", 0.12),
        "background2": ("#12303c", "#061014", TEAL, 0.10),
        "background3": ("#0f3a41", "#06151a", "#3fd6c8", 0.18),
        "background4": ("#1c2a33", "#0b1116", BLUE, 0.12),
    }
    c0, c1, gc, ga = tones[variant]
    defs = lin("base", [(0, c0, 1), (1, c1, 1)], 0, 0, 0.55, 1)
    defs += rad("glow", [(0, gc, ga), (1, gc, 0)], 720, 240, 1100, units=True)
    defs += rad("glow2", [(0, BLUE, ga * 0.6), (1, BLUE, 0)], 1700, 1000, 800, units=True)
    defs += rad("vig", [(0, "#000000", 0), (0.65, "#000000", 0), (1, "#000000", 0.45)], 0.5, 0.5, 0.75)
    body = ('<rect width="%d" height="%d" fill="url(#base)"/>' % (w, h) +
            '<rect width="%d" height="%d" fill="url(#glow)"/>' % (w, h) +
            '<rect width="%d" height="%d" fill="url(#glow2)"/>' % (w, h))
    # Faint concentric arcs: the round field of view of a laparoscope, far in the background.
    motif = ""
    if variant in ("background5", "background", "background3"):
        for k, rr in enumerate((420, 520, 640, 780, 940)):
            motif += ('<circle cx="1580" cy="820" r="%d" fill="none" stroke="#ffffff" stroke-opacity="%s" '
                      'stroke-width="%s"/>' % (rr, fmt(0.035 - k * 0.005), fmt(2.5 + k)))
    elif variant == "background2":
        # a soft hexagon lattice
        hexes = ""
        size = 60
        for row in range(-1, int(h / (size * 1.5)) + 2):
            for col in range(-1, int(w / (size * math.sqrt(3))) + 2):
                cx = col * size * math.sqrt(3) + (row % 2) * size * math.sqrt(3) / 2
                cy = row * size * 1.5
                p = [(cx + size * math.cos(math.radians(60 * i - 30)),
                      cy + size * math.sin(math.radians(60 * i - 30))) for i in range(6)]
                hexes += '<polygon points="%s"/>' % pts(p)
        motif = '<g fill="none" stroke="#ffffff" stroke-opacity="0.03" stroke-width="1.5">%s</g>' % hexes
    body += motif + '<rect width="%d" height="%d" fill="url(#vig)"/>' % (w, h)
    ow, oh = out or (w, h)
    return doc(ow, oh, body, defs, view=(w, h))


for v in ("background5", "background", "background2", "background3", "background4"):
    add("application_layout", v + ".jpg", background(v))


def background_small():
    # background.png: the same scene as background.jpg at half the resolution, stretched on use.
    return background("background", out=(960, 540))


add("application_layout", "background.png", background_small())


# Common icons.

def badge(colour, inner, n=100, light=None):
    """A round coloured badge drawn in a 100 x 100 box, rendered at n pixels."""
    defs = rad("b", [(0, light or colour, 1), (1, colour, 1)], 0.4, 0.3, 0.8)
    body = ('<circle cx="50" cy="50" r="44" fill="url(#b)"/>'
            '<circle cx="50" cy="50" r="44" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>'
            + inner)
    return doc(n, n, body, defs, view=(100, 100))


add("common_icons", "play.png", icon('<path d="M 30,16 L 30,84 L 86,50 Z" fill="%s" stroke="%s" '
                                     'stroke-width="8" stroke-linejoin="round"/>' % (INK, INK), 100))
add("common_icons", "pause.png", icon('<path d="M 32,18 V 82 M 68,18 V 82" %s/>' % line_style(INK, 20), 100))
add("common_icons", "stop.png", icon('<rect x="20" y="20" width="60" height="60" rx="8" fill="%s"/>' % INK, 100))
add("common_icons", "play.jpg",
    doc(100, 100, '<rect width="100" height="100" fill="#10242e"/>'
        '<circle cx="50" cy="50" r="40" fill="none" stroke="%s" stroke-width="5"/>' % TEAL +
        '<path d="M 40,30 L 40,70 L 72,50 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        % (INK, INK)))
add("common_icons", "info.png", badge("#2a78b8", '<circle cx="50" cy="28" r="6.5" fill="#ffffff"/>'
                                      '<path d="M 50,44 V 74" %s/>' % line_style("#ffffff", 11),
                                      light="#4fa3e3"))
add("common_icons", "error.png", badge("#c0392f", '<path d="M 34,34 L 66,66 M 66,34 L 34,66" %s/>'
                                       % line_style("#ffffff", 11), light="#ec6156"))


def warning(fill, mark):
    return doc(100, 100,
               '<path d="M 50,8 L 95,88 H 5 Z" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
               % (fill, fill) +
               '<path d="M 50,36 V 62" %s/>' % line_style(mark, 10) +
               '<circle cx="50" cy="76" r="6" fill="%s"/>' % mark)


add("common_icons", "warning_icon.png", warning("#e8833a", "#ffffff"))
add("common_icons", "warning_icon_y.png", warning(AMBER, "#1c1c1c"))
add("common_icons", "connecting_icon.png", icon(p_connecting(INK, TEAL), 100))
add("common_icons", "comment.png", icon(p_comment(INK, TEAL), 100))


def no_photo(w=320, h=180):
    defs = lin("bg", [(0, "#1a3240", 1), (1, "#0e1c25", 1)])
    body = ('<rect width="%d" height="%d" fill="url(#bg)"/>' % (w, h) +
            '<rect x="1" y="1" width="%d" height="%d" fill="none" stroke="%s" stroke-opacity="0.5" '
            'stroke-width="2"/>' % (w - 2, h - 2, BLUE) +
            place(p_picture(INK_SOFT, "#6f8796"), w / 2 - 45, h / 2 - 45, 90))
    return doc(w, h, body, defs)


add("common_icons", "no_photo.png", no_photo())


def user_icon(n=100):
    defs = lin("bg", [(0, "#2a5a72", 1), (1, "#183646", 1)])
    body = ('<circle cx="50" cy="50" r="46" fill="url(#bg)" stroke="%s" stroke-width="3"/>' % BLUE +
            '<clipPath id="c"><circle cx="50" cy="50" r="44"/></clipPath>'
            '<g clip-path="url(#c)"><circle cx="50" cy="38" r="17" fill="%s"/>' % INK +
            '<path d="M 14,100 Q 14,62 50,62 Q 86,62 86,100 Z" fill="%s"/></g>' % INK)
    return doc(n, n, body, defs)


add("common_icons", "user_icon.png", user_icon())


def korvex_icon(n=100):
    defs = lin("bg", [(0, "#1d4050", 1), (1, "#0b1a22", 1)]) + emblem_defs("em")
    body = ('<rect x="3" y="3" width="94" height="94" rx="20" fill="url(#bg)" stroke="%s" '
            'stroke-opacity="0.8" stroke-width="3"/>' % BLUE + emblem(50, 50, 38, "em"))
    return doc(n, n, body, defs)


add("common_icons", "korvex_icon.png", korvex_icon())


def logo(w=400, h=100):
    defs = emblem_defs("em")
    body = (emblem(52, 50, 42, "em") +
            '<text x="110" y="72" font-family="%s" font-weight="bold" font-size="62" letter-spacing="7" '
            'fill="#eaf3f7">KORVEX</text>' % FONT)
    return doc(w, h, body, defs)


add("common_icons", "logo.png", logo())


# Training screen icons, shown at 40 x 40 on 77 x 77 buttons.

add("operation_form", "abortIcon.png", badge("#b8362d", '<path d="M 34,34 L 66,66 M 66,34 L 34,66" %s/>'
                                             % line_style("#ffffff", 10), 80, light="#e35a4f"))
add("operation_form", "settingsIcon.png", icon(p_gear(INK), 80, 4))
add("operation_form", "finishIcon.png", badge("#239468", '<path d="M 28,52 L 44,68 L 74,36" %s/>'
                                              % line_style("#ffffff", 10), 80, light="#49c693"))


# Instrument tips for the catalogue's cards, shown at 65 x 31: the shaft comes in from the left
# and the working end points right.

def tool_tip(kind, w=130, h=62):
    ink, accent = INK, TEAL
    y = h / 2
    shaft = ('<path d="M 6,%s H 70" %s/>' % (fmt(y), line_style(INK_SOFT, 9)) +
             '<path d="M 70,%s H 78" %s/>' % (fmt(y), line_style(ink, 11)))
    if kind == "grasper":
        # straight jaws, slightly open, with a window in each
        jaws = ('<path d="M 78,%s L 122,%s L 122,%s Q 100,%s 78,%s Z" fill="%s"/>'
                % (fmt(y - 2), fmt(y - 13), fmt(y - 8), fmt(y - 3), fmt(y + 1), ink) +
                '<path d="M 78,%s L 122,%s L 122,%s Q 100,%s 78,%s Z" fill="%s"/>'
                % (fmt(y + 2), fmt(y + 13), fmt(y + 8), fmt(y + 3), fmt(y - 1), ink) +
                '<path d="M 92,%s L 112,%s M 92,%s L 112,%s" %s/>'
                % (fmt(y - 5), fmt(y - 9.5), fmt(y + 5), fmt(y + 9.5), line_style("#10242e", 2.5)))
    elif kind == "dissector":
        # slender curved jaws, closed to a point
        jaws = ('<path d="M 78,%s C 96,%s 110,%s 124,%s C 110,%s 96,%s 78,%s Z" fill="%s"/>'
                % (fmt(y - 6), fmt(y - 8), fmt(y - 10), fmt(y - 18), fmt(y - 5), fmt(y + 2), fmt(y + 6), ink) +
                '<path d="M 84,%s C 98,%s 110,%s 120,%s" %s/>'
                % (fmt(y), fmt(y - 2), fmt(y - 6), fmt(y - 13), line_style("#10242e", 1.5)))
    elif kind == "scissors":
        # two curved blades, open
        jaws = ('<path d="M 78,%s C 96,%s 112,%s 124,%s L 122,%s C 108,%s 94,%s 78,%s Z" fill="%s"/>'
                % (fmt(y - 4), fmt(y - 8), fmt(y - 16), fmt(y - 24), fmt(y - 19), fmt(y - 11), fmt(y - 2), fmt(y + 2), ink) +
                '<path d="M 78,%s C 96,%s 112,%s 124,%s L 121,%s C 106,%s 94,%s 78,%s Z" fill="%s"/>'
                % (fmt(y + 4), fmt(y + 4), fmt(y + 2), fmt(y - 4), fmt(y + 1), fmt(y + 6), fmt(y + 7), fmt(y - 2), INK_SOFT) +
                '<circle cx="80" cy="%s" r="3" fill="%s"/>' % (fmt(y), accent))
    else:
        # needle holder: short heavy jaws holding a curved needle
        jaws = ('<path d="M 78,%s L 108,%s L 108,%s L 78,%s Z" fill="%s"/>'
                % (fmt(y - 7), fmt(y - 5), fmt(y - 1), fmt(y - 1), ink) +
                '<path d="M 78,%s L 108,%s L 108,%s L 78,%s Z" fill="%s"/>'
                % (fmt(y + 7), fmt(y + 5), fmt(y + 1), fmt(y + 1), ink) +
                '<path d="M 102,%s A 14,14 0 0 1 118,%s" %s/>'
                % (fmt(y + 14), fmt(y - 12), line_style(accent, 3.5)))
    return doc(w, h, shaft + jaws)


for kind, name in (("dissector", "dissector_icon.png"), ("grasper", "grasper_icon.png"),
                   ("scissors", "scissors_logo.png"), ("needle_holder", "tool_holder.png")):
    add("tools", name, tool_tip(kind))


# Pictures of the catalogue's tasks: the training field as the box camera sees it, 320 x 200
# (shown 160 x 100).

def field(w, h, defs, body):
    """The round-cornered view of the box with its dark floor, a soft light from above."""
    defs += rad("light", [(0, "#ffffff", 0.10), (1, "#ffffff", 0)], 0.5, 0.3, 0.7)
    defs += lin("floor", [(0, "#243a45", 1), (1, "#101d24", 1)])
    defs += blur("sh", 3, 3, 4, 0.55)
    return doc(w, h,
               '<rect width="%d" height="%d" rx="14" fill="url(#floor)"/>' % (w, h) + body +
               '<rect width="%d" height="%d" rx="14" fill="url(#light)"/>' % (w, h) +
               '<rect x="1.5" y="1.5" width="%d" height="%d" rx="13" fill="none" stroke="%s" '
               'stroke-opacity="0.7" stroke-width="3"/>' % (w - 3, h - 3, BLUE), defs)


def shaft(x0, y0, x1, y1, jaws):
    """An instrument entering the view at (x0, y0) with its working end at (x1, y1)."""
    return ('<path d="M %s,%s L %s,%s" %s/>' % (fmt(x0), fmt(y0), fmt(x1), fmt(y1), line_style("#0a1217", 13)) +
            '<path d="M %s,%s L %s,%s" %s/>' % (fmt(x0), fmt(y0), fmt(x1), fmt(y1), line_style("#7d909b", 9)) +
            '<path d="M %s,%s L %s,%s" %s/>' % (fmt(x0), fmt(y0), fmt(x1), fmt(y1), line_style("#c3d0d7", 2.5)) +
            jaws)


def triangle_object(cx, cy, r, colour, rot=0):
    p = [(cx + r * math.cos(math.radians(rot - 90 + 120 * i)), cy + r * math.sin(math.radians(rot - 90 + 120 * i)))
         for i in range(3)]
    return ('<polygon points="%s" fill="%s" stroke="#000000" stroke-opacity="0.3" stroke-width="1.5" '
            'stroke-linejoin="round" filter="url(#sh)"/>' % (pts(p), colour) +
            '<polygon points="%s" fill="%s" stroke="#000000" stroke-opacity="0.3" stroke-width="1.5" '
            'stroke-linejoin="round"/>' % (pts(p), colour) +
            '<circle cx="%s" cy="%s" r="%s" fill="#5d4a2e"/>' % (fmt(cx), fmt(cy), fmt(r * 0.28)))


def peg(cx, cy):
    return ('<circle cx="%s" cy="%s" r="6" fill="#000000" fill-opacity="0.35" transform="translate(2 3)"/>'
            % (fmt(cx), fmt(cy)) +
            '<circle cx="%s" cy="%s" r="5.5" fill="#d8cdb8"/>' % (fmt(cx), fmt(cy)) +
            '<circle cx="%s" cy="%s" r="2.5" fill="#f4efe4"/>' % (fmt(cx - 1.5), fmt(cy - 1.5)))


def picture_peg_transfer(w=320, h=200):
    defs = lin("board", [(0, "#b09468", 1), (1, "#8a7048", 1)])
    board = '<rect x="40" y="34" width="240" height="140" rx="10" fill="url(#board)" filter="url(#sh)"/>'
    board += '<rect x="40" y="34" width="240" height="140" rx="10" fill="url(#board)"/>'
    left = [(78, 66), (104, 66), (66, 104), (116, 104), (78, 142), (104, 142)]
    right = [(216, 66), (242, 66), (204, 104), (254, 104), (216, 142), (242, 142)]
    body = board + "".join(peg(x, y) for x, y in left + right)
    colours = ["#e0584e", "#e0584e", "#e0584e", "#e0584e", "#e0584e"]
    for (x, y), c in zip(left[1:], colours):
        body += triangle_object(x, y, 13, c, rot=10)
    body += triangle_object(216, 66, 13, "#e0584e", rot=-12)
    # a grasper lifting the last object on its way across
    jaws = ('<path d="M 150,86 L 164,96 M 156,80 L 168,92" %s/>' % line_style("#c3d0d7", 4))
    body += shaft(-10, 210, 152, 84, jaws)
    body += triangle_object(168, 84, 13, "#f07a6f", rot=25)
    body += shaft(330, 210, 262, 150, '<path d="M 262,150 L 252,142 M 262,150 L 254,156" %s/>'
                  % line_style("#c3d0d7", 4))
    return field(w, h, defs, body)


def gauze(x, y, w, h):
    weave = "".join('<path d="M %s,%s V %s" stroke="#c9c2b2" stroke-width="1"/>' % (fmt(x + i), fmt(y), fmt(y + h))
                    for i in range(6, int(w), 8))
    weave += "".join('<path d="M %s,%s H %s" stroke="#c9c2b2" stroke-width="1"/>' % (fmt(x), fmt(y + i), fmt(x + w))
                     for i in range(6, int(h), 8))
    return ('<rect x="%s" y="%s" width="%s" height="%s" fill="#ece6d8" filter="url(#sh)"/>' % (fmt(x), fmt(y), fmt(w), fmt(h)) +
            '<rect x="%s" y="%s" width="%s" height="%s" fill="#ece6d8"/>' % (fmt(x), fmt(y), fmt(w), fmt(h)) + weave)


def picture_precision_cutting(w=320, h=200):
    body = gauze(60, 22, 200, 158)
    body += '<circle cx="160" cy="101" r="58" fill="none" stroke="#1b1b1b" stroke-width="2.5"/>'
    body += '<circle cx="160" cy="101" r="46" fill="none" stroke="#1b1b1b" stroke-width="2.5"/>'
    # the part already cut: the gauze lifts along the cut between the two lines
    body += '<path d="%s" fill="none" stroke="#10242e" stroke-width="5" stroke-linecap="round"/>' % arc_path(160, 101, 52, 200, 330)
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (arc_path(160, 101, 52, 200, 330), TEAL)
    scissors = ('<path d="M 196,52 L 212,36 M 196,52 L 216,46" %s/>' % line_style("#c3d0d7", 4))
    body += shaft(330, -10, 198, 52, scissors)
    grasp = '<path d="M 108,58 L 98,48 M 108,58 L 96,56" %s/>' % line_style("#c3d0d7", 4)
    body += shaft(-10, -10, 108, 58, grasp)
    return field(w, h, "", body)


def picture_ligating_loop(w=320, h=200):
    defs = lin("foam", [(0, "#f0d4b8", 1), (1, "#c99f7c", 1)], 0, 0, 1, 0)
    # a foam appendage standing up from the floor, with its mark
    body = ('<path d="M 132,190 L 132,70 Q 132,44 160,44 Q 188,44 188,70 L 188,190 Z" fill="url(#foam)" filter="url(#sh)"/>'
            '<path d="M 132,190 L 132,70 Q 132,44 160,44 Q 188,44 188,70 L 188,190 Z" fill="url(#foam)"/>'
            '<path d="M 132,118 H 188" stroke="#1b1b1b" stroke-width="3"/>')
    # the loop, pulled tight on the mark, its thread running up to the knot pusher
    body += ('<ellipse cx="160" cy="116" rx="31" ry="7" fill="none" stroke="#f4f7f8" stroke-width="3"/>'
             '<path d="M 190,114 Q 220,90 236,54" fill="none" stroke="#f4f7f8" stroke-width="2"/>'
             '<circle cx="191" cy="114" r="4" fill="%s"/>' % TEAL)
    body += shaft(330, -10, 236, 54, "")
    grasp = '<path d="M 108,150 L 120,140 M 108,150 L 122,150" %s/>' % line_style("#c3d0d7", 4)
    body += shaft(-10, 210, 108, 150, grasp)
    return field(w, h, defs, body)


def drain(y, slit=True):
    """A pale rubber drain lying across the field, with its slit and the marks either side."""
    defs = lin("drain", [(0, "#f3e6b8", 1), (0.5, "#e2cf8e", 1), (1, "#b9a262", 1)])
    body = ('<rect x="20" y="%s" width="280" height="54" rx="26" fill="url(#drain)" filter="url(#sh)"/>' % fmt(y) +
            '<rect x="20" y="%s" width="280" height="54" rx="26" fill="url(#drain)"/>' % fmt(y))
    if slit:
        body += '<path d="M 110,%s H 210" stroke="#5d4a2e" stroke-width="3" stroke-linecap="round"/>' % fmt(y + 27)
    for x in (146, 174):
        for dy in (12, 42):
            body += '<circle cx="%s" cy="%s" r="3" fill="#1b1b1b"/>' % (fmt(x), fmt(y + dy))
    return defs, body


def stitch(x, y0, y1):
    return ('<path d="M %s,%s C %s,%s %s,%s %s,%s" fill="none" stroke="#3b2a55" stroke-width="3" '
            'stroke-linecap="round"/>' % (fmt(x), fmt(y0), fmt(x + 16), fmt(y0 - 4), fmt(x + 16), fmt(y1 + 4),
                                         fmt(x), fmt(y1)))


def picture_extracorporeal_suturing(w=320, h=200):
    defs, body = drain(74)
    body += stitch(146, 86, 116)
    # the thread runs out of the box to the knot tied outside; the knot pusher brings it down
    body += '<path d="M 160,100 Q 200,80 214,-5" fill="none" stroke="#3b2a55" stroke-width="2.5"/>'
    body += '<path d="M 162,100 Q 230,70 300,-5" fill="none" stroke="#3b2a55" stroke-width="2.5"/>'
    body += shaft(250, -10, 196, 74, '<circle cx="196" cy="74" r="5" fill="%s"/>' % TEAL)
    grasp = '<path d="M 100,150 L 112,140 M 100,150 L 114,150" %s/>' % line_style("#c3d0d7", 4)
    body += shaft(-10, 210, 100, 150, grasp)
    return field(w, h, defs, body)


def picture_intracorporeal_suturing(w=320, h=200):
    defs, body = drain(74)
    body += stitch(146, 86, 116)
    # a curved needle held in the needle holder, its thread trailing back to the stitch
    body += '<path d="M 154,118 Q 190,150 206,140" fill="none" stroke="#3b2a55" stroke-width="2.5"/>'
    body += ('<path d="%s" fill="none" stroke="#e8eef1" stroke-width="3.5" stroke-linecap="round"/>'
             % arc_path(216, 128, 16, 100, 300))
    holder = '<path d="M 226,112 L 212,122 M 226,112 L 214,110" %s/>' % line_style("#c3d0d7", 5)
    body += shaft(330, 40, 226, 112, holder)
    grasp = '<path d="M 104,60 L 116,70 M 104,60 L 118,60" %s/>' % line_style("#c3d0d7", 4)
    body += shaft(-10, -10, 104, 60, grasp)
    return field(w, h, defs, body)


for name, draw in (("peg_transfer", picture_peg_transfer), ("precision_cutting", picture_precision_cutting),
                   ("ligating_loop", picture_ligating_loop),
                   ("extracorporeal_suturing", picture_extracorporeal_suturing),
                   ("intracorporeal_suturing", picture_intracorporeal_suturing)):
    add("scenarios", name + ".png", draw())


# ---------------------------------------------------------------------------------------------
# The scale card: an A6 page in millimetres (one drawing unit a millimetre) with a checkerboard of
# 9 x 6 squares of 10 mm, which the station's calibration finds, and a 50 mm check line that
# shows whether the card was printed at its true size. The board keeps a white margin of more
# than a square on every side, as corner finding needs.

CARD_SQUARES = (9, 6)
CARD_SQUARE_MM = 10
CARD_CHECK_MM = 50


def scale_card(w=148, h=105):
    cols, rows = CARD_SQUARES
    s = CARD_SQUARE_MM
    x0 = (w - cols * s) / 2.0
    y0 = 14
    body = ['<rect width="%d" height="%d" fill="#ffffff"/>' % (w, h)]
    body.append('<text x="%s" y="8" font-family="%s" font-size="4.2" font-weight="bold" fill="#000000" '
                'text-anchor="middle">Korvex scale card</text>' % (fmt(w / 2.0), FONT))
    for r in range(rows):
        for c in range(cols):
            if (r + c) % 2 == 0:
                body.append('<rect class="square" x="%s" y="%s" width="%d" height="%d" fill="#000000"/>'
                            % (fmt(x0 + c * s), fmt(y0 + r * s), s, s))
    # The check line with a tick every 10 mm, its ends taller.
    ly = y0 + rows * s + 13
    lx = (w - CARD_CHECK_MM) / 2.0
    body.append('<line class="check" x1="%s" y1="%s" x2="%s" y2="%s" stroke="#000000" stroke-width="0.4"/>'
                % (fmt(lx), fmt(ly), fmt(lx + CARD_CHECK_MM), fmt(ly)))
    for i in range(CARD_CHECK_MM // 10 + 1):
        tall = 2.5 if i in (0, CARD_CHECK_MM // 10) else 1.2
        x = lx + 10 * i
        body.append('<line class="tick" x1="%s" y1="%s" x2="%s" y2="%s" stroke="#000000" stroke-width="0.3"/>'
                    % (fmt(x), fmt(ly - tall), fmt(x), fmt(ly + tall)))
    body.append('<text x="%s" y="%s" font-family="%s" font-size="3.2" fill="#000000" text-anchor="middle">'
                '50 mm</text>' % (fmt(w / 2.0), fmt(ly - 3.5), FONT))
    notes = ["Print at actual size (100 %, no fitting to the page): the line above must measure 50 mm.",
             "Lay the card flat on the floor of the box, in the middle of the picture, and tap CALIBRATE."]
    for i, note in enumerate(notes):
        body.append('<text x="%s" y="%s" font-family="%s" font-size="2.6" fill="#333333" text-anchor="middle">'
                    '%s</text>' % (fmt(w / 2.0), fmt(ly + 8 + 4 * i), FONT, note))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%dmm" height="%dmm" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, "\n".join(body)))


# ---------------------------------------------------------------------------------------------

def main():
    if os.path.isdir(OUT_DIR):
        shutil.rmtree(OUT_DIR)
    for (folder, name), text in sorted(images.items()):
        path = os.path.join(OUT_DIR, folder, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    loader_dir = os.path.join(OUT_DIR, "loader")
    os.makedirs(loader_dir, exist_ok=True)
    for i in range(LOADER_FRAMES):
        with open(os.path.join(loader_dir, "frame%02d.svg" % i), "w", encoding="utf-8") as f:
            f.write(loader_frame(i, LOADER_FRAMES))
    os.makedirs(CARD_DIR, exist_ok=True)
    with open(os.path.join(CARD_DIR, "korvex-scale-card.svg"), "w", encoding="utf-8") as f:
        f.write(scale_card())
    print("generate: %d images, %d loader frames, the scale card" % (len(images), LOADER_FRAMES))


if __name__ == "__main__":
    main()
