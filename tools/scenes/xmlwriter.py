"""The small XML writer the scene and template scripts share: indented nodes and components,
attributes quoted, a trailing "_" dropped from a name so Python keywords can be attributes."""

from xml.sax.saxutils import quoteattr


def fmt(attrs):
    out = ""
    for k, v in attrs.items():
        out += " %s=%s" % (k.rstrip("_"), quoteattr(str(v)))
    return out


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def open(self, name, **attrs):
        self.lines.append("  " * self.depth + "<Node name=%s%s>" % (quoteattr(name), fmt(attrs)))
        self.depth += 1

    def close(self):
        self.depth -= 1
        self.lines.append("  " * self.depth + "</Node>")

    def comp(self, kind, **attrs):
        self.lines.append("  " * self.depth + "<%s%s/>" % (kind, fmt(attrs)))

    def comment(self, text):
        self.lines.append("  " * self.depth + "<!-- %s -->" % text)


def rect(w, size, pos=None, anchor=None, pivot=None):
    a = {}
    if anchor:
        a["anchorMin"] = a["anchorMax"] = anchor
    if pivot:
        a["pivot"] = pivot
    a["sizeDelta"] = size
    if pos:
        a["anchoredPosition"] = pos
    w.comp("RectTransform", **a)
