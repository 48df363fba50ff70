# Reads the program's accessibility tree from the AT-SPI bus, as a screen reader
# does, and checks what it is told: the mode buttons are radio or toggle buttons
# named by their captions, and the option list's header is not a bare number.
# Usage: accessibility.py SECONDS   (waits that long for the program to appear)
import sys
import time

import pyatspi


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node.getRoleName(), node.name or ""))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


deadline = time.time() + float(sys.argv[1])
nodes = None
while time.time() < deadline and nodes is None:
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and (app.name or "") == "Tavelin":
            found = walk(app)
            # The window's controls are there once the modes are.
            if any(name == "Music" for _, _, name in found):
                nodes = found
    if nodes is None:
        time.sleep(0.3)
if nodes is None:
    print("Tavelin did not appear on the accessibility bus")
    sys.exit(1)
for depth, role, name in nodes:
    print("  " * depth + role + ": " + repr(name))

faults = []
for caption in ("Music", "Movies", "Tweak", "Body Shop"):
    roles = [role for _, role, name in nodes if name == caption]
    if not any(role in ("radio button", "toggle button") for role in roles):
        faults.append(f"{caption}: announced as {roles or 'nothing'}, not a radio or toggle button")
for i, (depth, role, name) in enumerate(nodes):
    if role == "tree" and name == "Start-up options":
        headers = [n for d, r, n in nodes[i + 1:] if d > depth and r == "table column header"]
        for header in headers:
            if header.strip().isdigit() or not header.strip():
                faults.append(f"the option list's header is read as {header!r}")
for fault in faults:
    print("FAULT: " + fault)
sys.exit(1 if faults else 0)
