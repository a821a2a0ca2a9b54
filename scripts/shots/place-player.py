#!/usr/bin/env python3
"""Writes a copy of a scene with the player rig and "SpawnPoint" moved to a view point, for the
screenshot scripts (the committed scene stays as the level builder wrote it).

    place-player.py SCENE.json OUT.json X Y Z YAW [--without NAME ...]

YAW is in degrees (0 = north, 90 = east); each --without NAME leaves out the top-level object of
that name (chapter two's fly-over, say, so the first frames are the player's own view).
"""
import argparse
import json

parser = argparse.ArgumentParser()
parser.add_argument("scene")
parser.add_argument("out")
parser.add_argument("x", type=float)
parser.add_argument("y", type=float)
parser.add_argument("z", type=float)
parser.add_argument("yaw", type=float)
parser.add_argument("--without", action="append", default=[])
args = parser.parse_args()

with open(args.scene) as f:
    doc = json.load(f)
doc["objects"] = [o for o in doc["objects"] if o.get("name") not in args.without]
for o in doc["objects"]:
    rig = o.get("template") == "Player/FPSController"
    if rig or o.get("name") == "SpawnPoint":
        o["position"] = [args.x, args.y, args.z]
    if rig:
        o["rotation"] = [0, args.yaw, 0]
with open(args.out, "w") as f:
    json.dump(doc, f)
