#!/usr/bin/env python3
"""Every link of the README and the documents under docs/ reaches a file of
the tree, and a heading there where it names one; every docs/*.md that the
help texts and the manual pages name is there.

Usage: links_test.py SOURCE_DIR
"""
import pathlib, re, sys

root = pathlib.Path(sys.argv[1]).resolve()


def prose(path):
    """The lines of a Markdown file outside its fenced code blocks."""
    fenced = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced:
            yield line


def anchor(heading):
    """A heading's anchor as GitHub makes it: lower case, punctuation dropped, spaces as hyphens."""
    return re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")


def anchors(path):
    return {anchor(line.lstrip("#")) for line in prose(path) if line.startswith("#")}


faults = []
for page in [root / "README.md", *sorted((root / "docs").glob("*.md"))]:
    for target in re.findall(r"\]\(([^)\s]+)\)", "\n".join(prose(page))):
        if re.match(r"[a-z]+:", target):
            continue
        file, _, name = target.partition("#")
        linked = (page.parent / file).resolve() if file else page
        if not linked.is_file() or root not in linked.parents:
            faults.append(f"{page.relative_to(root)}: no file {target}")
        elif name and name not in anchors(linked):
            faults.append(f"{page.relative_to(root)}: no heading {target}")

named_by = ["packaging/movra.6", "packaging/movra-replay.6", "core/cli/movra_command_line.cpp",
            "frontends/replay/main.cpp"]
for source in named_by:
    for document in re.findall(r"docs/[\w.-]+\.md", (root / source).read_text(encoding="utf-8")):
        if not (root / document).is_file():
            faults.append(f"{source}: no file {document}")

print("\n".join(faults) or "Every link reaches its file and heading.")
sys.exit(1 if faults else 0)
