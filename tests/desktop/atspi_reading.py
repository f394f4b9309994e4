"""What the screen-reader checks of the desktop tests share: the failures said as they come, the
walk through the objects that the accessibility bus shows, and the objects left unnamed."""
import sys

import pyatspi

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def walk(node, depth=0):
    """Every object under node, the node included; a table's cells are left to the table."""
    yield node
    if depth > 20 or node.getRole() == pyatspi.ROLE_TABLE:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def fail_unnamed(root, silent):
    """Nothing that the bus shows under root goes unnamed, but for the roles of no control."""
    unnamed = [f"{node.getRoleName()} under {node.parent.name!r}" for node in walk(root)
               if not node.name and node.getRole() not in silent]
    if unnamed:
        fail(f"unnamed: {unnamed}")


def run(main):
    main()
    sys.exit(1 if failures else 0)
