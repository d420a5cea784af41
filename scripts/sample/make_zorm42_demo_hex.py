#!/usr/bin/env python3
"""Writes zorm42_demo.hex: a small made-up firmware image for the simulated
ZORM42, so the firmware page has something to send. The bytes only look like
AVR code (a vector table of jumps, then filler code and a version string);
they are not a working program."""
import random
import sys

SIZE = 2 * 1024 - 7          # the last data record is short, as in a real build
rng = random.Random(4242)

image = bytearray()
for vector in range(21):     # jmp <handler> for each interrupt vector
    target = 0x0054 + vector * 4
    image += bytes([0x0C, 0x94, target & 0xFF, target >> 8])
image += b"ZORM42 demo firmware v1.01\0"
while len(image) < SIZE:
    image += bytes([rng.randrange(256), rng.choice([0x93, 0x91, 0xE0, 0x2F, 0x95, 0xCF])])
image = image[:SIZE]

lines = []
for at in range(0, len(image), 16):
    data = image[at:at + 16]
    fields = bytes([len(data), at >> 8, at & 0xFF, 0x00]) + data
    checksum = (-sum(fields)) & 0xFF
    lines.append(":" + fields.hex().upper() + "%02X" % checksum)
lines.append(":00000001FF")

out = sys.argv[1] if len(sys.argv) > 1 else "zorm42_demo.hex"
with open(out, "w", newline="\r\n") as f:
    f.write("\n".join(lines) + "\n")
