# Reads the program's accessibility tree from the AT-SPI bus, as a screen reader
# does, and checks what it is told: the window is a frame; the mode buttons are
# radio or toggle buttons named by their captions, in their order on the
# screen; the option list's header is not a bare number, and each option row
# can be ticked, whether it is ticked or not.
# Usage: accessibility.py SECONDS   (waits that long for the program's rows)
import sys
import time

import pyatspi


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    states = node.getState()
    out.append((depth, node.getRoleName(), node.name or "",
                states.contains(pyatspi.STATE_CHECKABLE), states.contains(pyatspi.STATE_CHECKED)))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


OPTION = "Show Effects"  # a row of the option list, shown in Tweak

deadline = time.time() + float(sys.argv[1])
nodes = None
last_error = "the registry listed no Tavelin"
while time.time() < deadline and nodes is None:
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "") == "Tavelin":
                found = walk(app)
                # Wait for what is checked: the window with its modes and the
                # option rows of Tweak, which the test has entered.
                if any(name == OPTION for _, _, name, _, _ in found):
                    nodes = found
                else:
                    last_error = "Tavelin is listed, without its option rows yet"
    except Exception as error:  # the bus or the program is still starting
        last_error = repr(error)
    if nodes is None:
        time.sleep(0.3)
if nodes is None:
    print(f"Tavelin's option rows did not appear on the accessibility bus ({last_error})")
    sys.exit(1)
for depth, role, name, checkable, checked in nodes:
    flags = (" checkable" if checkable else "") + (" checked" if checked else "")
    print("  " * depth + role + ": " + repr(name) + flags)

faults = []
frames = [name for _, role, name, _, _ in nodes if role == "frame"]
if "Tavelin" not in frames:
    roles = [role for _, role, name, _, _ in nodes if name == "Tavelin"]
    faults.append(f"the window is announced as {roles}, not a frame")
captions = ("Music", "Movies", "Tweak", "Body Shop")
for caption in captions:
    roles = [role for _, role, name, _, _ in nodes if name == caption]
    if not any(role in ("radio button", "toggle button") for role in roles):
        faults.append(f"{caption}: announced as {roles or 'nothing'}, not a radio or toggle button")
order = [name for _, role, name, _, _ in nodes
         if name in captions and role in ("radio button", "toggle button")]
if order != list(captions):
    faults.append(f"the mode buttons come in the order {order}")
rows = []
for i, (depth, role, name, _, _) in enumerate(nodes):
    if role == "tree" and name == "Start-up options":
        inside = [n for n in nodes[i + 1:] if n[0] > depth]
        for _, r, header, _, _ in inside:
            if r == "table column header" and (header.strip().isdigit() or not header.strip()):
                faults.append(f"the option list's header is read as {header!r}")
        rows = [n for n in inside if n[1] in ("tree item", "table cell", "check box") and n[2]]
if len(rows) < 14:
    faults.append(f"{len(rows)} option rows on the bus")
for _, role, name, checkable, _ in rows:
    # A check box is checkable by its role; Qt 6.4 passes no checkable state on.
    if not checkable and role != "check box":
        faults.append(f"the option row {name!r} ({role}) cannot be told from a plain row: not checkable")
if rows and all(checked for *_, checked in rows):
    faults.append("every option row is ticked: the unticked ones were not seen")
for fault in faults:
    print("FAULT: " + fault)
sys.exit(1 if faults else 0)
