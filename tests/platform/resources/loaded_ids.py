#!/usr/bin/env python3
"""Fails when the code asks for a message, dialog, bitmap, icon or cursor that no resource script
defines. Usage: loaded_ids.py SOURCE-ROOT

The library's own ids are defined in platform/resources/include/ztres and its resources in
platform/resources/english; those of the MFC layer in platform/mfc/include and platform/mfc/res.
A few ids belong to the host, which defines them in its own resources."""

import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1])

# The host's application icon and title.
HOST_IDS = {"IDI_HOST_APPLICATION", "AFX_IDS_APP_TITLE"}

# What kind of resource an id of each prefix names. Other prefixes (controls, commands) are no
# resource of their own.
KINDS = {
    "IDS": {"STRING"}, "AFX_IDS": {"STRING"}, "AFX_IDP": {"STRING"},
    "IDD": {"DIALOG", "DIALOGEX"}, "AFX_IDD": {"DIALOG", "DIALOGEX"},
    "IDB": {"BITMAP"}, "AFX_IDB": {"BITMAP"},
    "IDI": {"ICON"}, "AFX_IDI": {"ICON"},
    "IDCUR": {"CURSOR"},
}

ID = re.compile(r"\b((?:AFX_)?ID[A-Z]*)_\w+\b")


def text(path):
    return re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8", errors="replace"))


def defined_ids(headers):
    names = set()
    for header in headers:
        names.update(re.findall(r"^\s*#\s*define\s+(\w+)\s", text(header), re.M))
    return names


def resources(scripts):
    """Maps each resource name in the scripts to the kinds it is defined as."""
    kinds = {}
    for script in scripts:
        body = text(script)
        for name, kind in re.findall(
                r'^\s*"?(\w+)"?\s+(DIALOGEX|DIALOG|BITMAP|CURSOR|ICON)\b', body, re.M):
            kinds.setdefault(name, set()).add(kind)
        for table in re.findall(r"\bSTRINGTABLE\b.*?\bBEGIN\b(.*?)\bEND\b", body, re.S):
            for name in re.findall(r'^\s*(\w+)\s*,?\s*"', table, re.M):
                kinds.setdefault(name, set()).add("STRING")
    return kinds


def sources():
    for folder in ("src", "shared/interfaces", "platform/mfc/src", "platform/mfc/include"):
        for path in (ROOT / folder).rglob("*"):
            if path.suffix in (".cpp", ".h"):
                yield path


library_ids = defined_ids((ROOT / "platform/resources/include/ztres").glob("*.h"))
layer_ids = defined_ids((ROOT / "platform/mfc/include").rglob("*.h"))
library = resources((ROOT / "platform/resources/english").glob("*.rc"))
layer = resources((ROOT / "platform/mfc/res").glob("*.rc"))

asked = {}
for path in sources():
    body = text(path)
    for match in ID.finditer(body):
        asked.setdefault(match.group(0), (match.group(1), path))
    # Resources with a name in place of a number.
    for name in re.findall(r'\bloadCursor\(\s*L"(\w+)"\s*\)', body):
        asked.setdefault(name, ("IDCUR", path))

missing = []
checked = 0
for name, (prefix, path) in sorted(asked.items()):
    wanted = KINDS.get(prefix)
    if wanted is None or name in HOST_IDS:
        continue
    if name in library_ids or prefix == "IDCUR":
        found = library.get(name, set())
    elif name in layer_ids:
        # The layer's resources, or the library's, which every host loads too.
        found = layer.get(name, set()) | library.get(name, set())
    else:
        continue
    checked += 1
    if not wanted & found:
        missing.append(f"{name} ({'/'.join(sorted(wanted))}), asked for in "
                       f"{path.relative_to(ROOT)}")

print(f"{checked} resources asked for by the code")
for line in missing:
    print("missing:", line)
# Far fewer would mean that the sources were not read.
if checked < 100:
    print("too few resources found: the sources were not read")
    sys.exit(1)
sys.exit(1 if missing else 0)
