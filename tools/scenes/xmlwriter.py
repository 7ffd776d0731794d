"""The small XML writer the scene and template scripts share: indented nodes and components,
attributes quoted, a trailing "_" dropped from a name so Python keywords can be attributes."""

import os
import sys
from xml.sax.saxutils import quoteattr


def written_by():
    """The line every generated file carries: the script that was run to write it."""
    return "Written by tools/scenes/%s." % os.path.basename(sys.argv[0])


def fmt(attrs):
    out = ""
    for k, v in attrs.items():
        out += " %s=%s" % (k.rstrip("_"), quoteattr(str(v)))
    return out


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0
        self.root_tag = None

    def begin(self, root_tag, comment):
        """Starts a document: the declaration, a comment on what it holds and the root element."""
        self.root_tag = root_tag
        if "Written by" not in comment:
            comment = "%s %s" % (comment, written_by())
        self.lines += ['<?xml version="1.0" encoding="utf-8"?>', "<!-- %s -->" % comment,
                       "<%s>" % root_tag]
        self.depth = 1

    def finish(self):
        """Closes the root element and returns the whole document."""
        self.depth = 0
        self.lines.append("</%s>" % self.root_tag)
        return "\n".join(self.lines) + "\n"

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


def full(w):
    """Stretches the node over its whole parent."""
    w.comp("RectTransform", anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0")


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


def open_button(w, name, sprite, box, pos=None, anchor=None, pivot=None, active=True,
                handler=None, **img):
    """Opens a node whose picture takes touches; it is left open for the node's children."""
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos, anchor=anchor, pivot=pivot)
    w.comp("Image", sprite=sprite, **img)
    w.comp("Button", **({"onClick": handler} if handler else {}))
