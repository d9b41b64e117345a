#!/usr/bin/env python3
"""Writes a large page that looks like a real saved web page, for the page editor benchmarks.

make_page.py FOLDER [MEGABYTES]  writes FOLDER/big.html (5 MB unless told) with the style
sheets, scripts and pictures it links beside it: many paragraphs with links and inline markup, tables,
inline and deferred scripts through the body, many style sheets and scripts linked in the head,
comments, and one misspelt word near the top for the spelling check. The same arguments always give the same
bytes.
"""
import os
import random
import sys

WORDS = ("the of and to in is was for on that with as by at from this be are or an it "
         "page site news editor table cell link picture report market city council road "
         "weather school museum garden river bridge music summer winter library market "
         "morning evening article comment reader author update local world travel").split()


def sentence(rnd, n):
    words = [rnd.choice(WORDS) for _ in range(n)]
    words[0] = words[0].capitalize()
    return " ".join(words) + "."


def paragraph(rnd, i):
    parts = []
    for k in range(rnd.randint(2, 5)):
        s = sentence(rnd, rnd.randint(6, 16))
        r = rnd.random()
        if r < 0.25:
            s = '<a href="article%d.html" title="Article %d">%s</a>' % (i * 7 + k, i, s)
        elif r < 0.4:
            s = "<b>%s</b>" % s
        elif r < 0.5:
            s = '<span class="note">%s</span>' % s
        elif r < 0.55:
            s = "%s &amp; <i>more</i>&nbsp;&copy;" % s
        parts.append(s)
    return '<p class="text">%s</p>\n' % " ".join(parts)


def table(rnd, i):
    rows = ['<table class="data" border="0" cellspacing="2" cellpadding="3" width="100%">\n']
    rows.append("<tr><th>Name</th><th>Place</th><th>Count</th><th>Note</th></tr>\n")
    for r in range(rnd.randint(4, 8)):
        rows.append('<tr><td><a href="item%d-%d.html">%s</a></td><td>%s</td><td align="right">%d</td>'
                    "<td>%s</td></tr>\n" % (i, r, rnd.choice(WORDS).capitalize(), rnd.choice(WORDS),
                                             rnd.randint(1, 99999), sentence(rnd, 4)))
    rows.append("</table>\n")
    return "".join(rows)


def script(rnd, i):
    return ('<script type="text/javascript">\n'
            "  var slot%d = {id: %d, kind: '%s', shown: false};\n"
            "  if (window.track) { track('section', slot%d); }\n"
            "</script>\n" % (i, i, rnd.choice(WORDS), i))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    megabytes = float(sys.argv[2]) if len(sys.argv) > 2 else 5.0
    target = int(megabytes * 1024 * 1024)
    rnd = random.Random(20261217)
    os.makedirs(folder, exist_ok=True)
    for n in range(12):
        with open(os.path.join(folder, "style%d.css" % n), "w") as f:
            f.write(".text { margin: 0 0 %dpx 0; }\n.note { color: #%06x; }\n"
                    "table.data td { border-bottom: 1px solid #ddd; }\n" % (4 + n, rnd.randint(0, 0x7fffff)))
    gif = bytes.fromhex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b")
    for sub in ("css", "js", "pictures"):
        os.makedirs(os.path.join(folder, sub), exist_ok=True)
    with open(os.path.join(folder, "logo.gif"), "wb") as f:
        f.write(gif)
    # what the page links is there, as beside a page saved whole
    for n in range(40):
        with open(os.path.join(folder, "css", "theme%d.css" % n), "w") as f:
            f.write("h2 { color: #%06x; }\n" % rnd.randint(0, 0x7fffff))
        with open(os.path.join(folder, "js", "widget%d.js" % n), "w") as f:
            f.write("var widget%d = { shown: false };\n" % n)
    for n in range(25):
        with open(os.path.join(folder, "js", "lib%d.js" % n), "w") as f:
            f.write("window.lib%d = function (x) { return x; };\n" % n)

    head = ['<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">\n<html>\n<head>\n',
            '<meta http-equiv="Content-Type" content="text/html; charset=utf-8">\n',
            "<title>City News - archive of the year</title>\n",
            '<meta name="description" content="News of the city, its council, roads and weather">\n',
            '<meta name="keywords" content="news, city, council, weather">\n']
    for n in range(40):
        head.append('<link rel="stylesheet" type="text/css" href="style%d.css">\n' % (n % 12) if n % 3
                    else '<link rel="stylesheet" type="text/css" href="css/theme%d.css" media="screen">\n' % n)
    for n in range(25):
        head.append('<script type="text/javascript" src="js/lib%d.js"></script>\n' % n)
    head.append("<style type=\"text/css\">\nbody { font-family: Arial, sans-serif; }\n"
                "h2 { border-bottom: 2px solid #336; }\n</style>\n")
    head.append("<!-- tracking and layout scripts end here -->\n</head>\n")
    head.append('<body bgcolor="#ffffff" text="#000000" link="#003399">\n')
    head.append('<div id="top"><img src="logo.gif" width="120" height="40" alt="City News"></div>\n')
    head.append('<p class="text">Welcome to the archive of the citty news.</p>\n')
    out = ["".join(head)]
    size = len(out[0])
    i = 0
    while size < target:
        i += 1
        part = ["<!-- section %d: %s -->\n" % (i, sentence(rnd, 5)),
                '<div class="section" id="s%d">\n<h2><a name="s%d">%s</a></h2>\n' % (i, i, sentence(rnd, 4))]
        for _ in range(rnd.randint(3, 7)):
            part.append(paragraph(rnd, i))
        if i % 3 == 0:
            part.append(table(rnd, i))
        if i % 200 == 0:
            part.append(script(rnd, i))
        if i % 100 == 0:
            part.append('<script type="text/javascript" src="js/widget%d.js" defer></script>\n' % (i % 40))
        if i % 4 == 0:
            part.append('<p><img src="logo.gif" width="60" height="20" alt="logo %d"> '
                        '<img src="pictures/photo%d.gif" width="200" height="150" alt="photo"></p>\n' % (i, i % 50))
        part.append("<!-- end of section %d -->\n</div>\n" % i)
        text = "".join(part)
        out.append(text)
        size += len(text.encode("utf-8"))
    for n in range(50):
        with open(os.path.join(folder, "pictures", "photo%d.gif" % n), "wb") as f:
            f.write(gif)
    out.append('<div id="foot"><p>&copy; City News. <a href="index.html">Home</a></p></div>\n</body>\n</html>\n')
    with open(os.path.join(folder, "big.html"), "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
