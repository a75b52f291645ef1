#!/usr/bin/env python3
"""Writes the page with its style and scripts put inline, and its content
security policy allowing exactly those inline style sheets and scripts, by
their SHA-256 hashes.

inline_page.py TEMPLATE OUTPUT NAME=FILE...: each {{NAME}} in TEMPLATE becomes
FILE's text; {{script-hashes}} and {{style-hashes}} become the hashes.
"""
import base64
import hashlib
import html.parser
import sys


class InlineCode(html.parser.HTMLParser):
    """The text of every inline script and style sheet, by element name."""

    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.code = {"script": [], "style": []}
        self.inside = None

    def handle_starttag(self, tag, attrs):
        if tag in self.code and not dict(attrs).get("src"):
            self.inside = tag
            self.code[tag].append("")

    def handle_data(self, data):
        if self.inside:
            self.code[self.inside][-1] += data

    def handle_endtag(self, tag):
        if tag == self.inside:
            self.inside = None


def source(text):
    """A policy's source for the text: the browser hashes its UTF-8 as it is."""
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return f"'sha256-{base64.b64encode(digest).decode('ascii')}'"


def fill(page, marker, text):
    if marker not in page:
        sys.exit(f"inline_page.py: no {marker} in the page")
    return page.replace(marker, text, 1)


def main(template, output, *pieces):
    with open(template, encoding="utf-8") as file:
        page = file.read()
    for piece in pieces:
        name, path = piece.split("=", 1)
        with open(path, encoding="utf-8") as file:
            page = fill(page, "{{" + name + "}}", file.read().rstrip("\n"))
    parser = InlineCode()
    parser.feed(page)
    parser.close()
    for tag, texts in parser.code.items():
        page = fill(page, "{{" + tag + "-hashes}}", " ".join(source(text) for text in texts))
    with open(output, "w", encoding="utf-8") as file:
        file.write(page)


main(*sys.argv[1:])
