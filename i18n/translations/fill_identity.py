#!/usr/bin/env python3
"""Makes the German module translate every text to itself.

The built-in texts are German; the German module exists only so that
choosing "Deutsch" after another language has a module to load. After
lupdate has added new texts, run:  python3 fill_identity.py zorm42_de.ts
"""
import sys
import xml.etree.ElementTree as ET


def fill(path):
    tree = ET.parse(path)
    changed = 0
    for message in tree.getroot().iter("message"):
        source = message.find("source")
        translation = message.find("translation")
        if source is None or translation is None or message.get("numerus") == "yes":
            continue
        kind = translation.get("type")
        if kind in ("vanished", "obsolete"):
            continue
        if kind == "unfinished" or translation.text != source.text:
            translation.text = source.text
            translation.attrib.pop("type", None)
            changed += 1
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    print(f"{path}: {changed} text(s) set to themselves")


if __name__ == "__main__":
    for p in sys.argv[1:] or ["zorm42_de.ts"]:
        fill(p)
