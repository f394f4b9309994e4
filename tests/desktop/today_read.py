"""Reads the "Aujourd'hui" window of the running program through AT-SPI, as a screen reader does.

Usage: today_read.py TODAY.JSON
TODAY.JSON is the program's own `--today --json`, against which the table's rows are checked.
"""
import json
import sys
import time

import pyatspi

from atspi_reading import fail, fail_unnamed, run, walk


def find_table():
    for _ in range(150):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "ondaris":
                continue
            for window in app:
                if window is not None and window.name == "Aujourd'hui":
                    return window, next((n for n in walk(window)
                                         if n.getRole() == pyatspi.ROLE_TABLE), None)
        time.sleep(0.1)
    return None, None


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        persons = json.load(f)["persons"]
    window, table = find_table()
    if table is None:
        fail("no table in an \"Aujourd'hui\" window")
        return
    if table.name != "Jour de chaque personne enregistrée":
        fail(f"the table is named {table.name!r}")
    cells = table.queryTable()
    columns = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    if columns[:6] != ["Nom", "Naissance", "Intellectuel", "Sentimental", "Physique", "Moyenne"]:
        fail(f"columns {columns}")
    seen = [[cells.getAccessibleAt(r, c).name for c in (0, 2, 3, 4, 5)]
            for r in range(cells.nRows)]
    expected = [[p["name"] or "Anonyme"] + [f"{p[k]}%" for k in
                                            ("intellectual", "sentimental", "physical", "mean")]
                for p in persons]
    if seen != expected:
        fail(f"rows {seen} instead of {expected}")
    fail_unnamed(window, (pyatspi.ROLE_FILLER, pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_PANEL))


run(main)
