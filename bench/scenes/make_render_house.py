#!/usr/bin/env python3
"""Writes render_house.json: the drawing benchmark's house.

A 20 x 16 metre house of six rooms (about 300 boxes and round shapes), six warm lamps, a dim
moon, fog, the first-person camera with its hand camera and a held object, and a touch overlay
of a dozen elements. Run it again after changing it; the JSON is committed next to it.
"""
import json
import os
import random

rng = random.Random(7)
objects = []
WOOD = [0.45, 0.32, 0.2, 1.0]
DARKWOOD = [0.3, 0.2, 0.12, 1.0]
WALL = [0.62, 0.58, 0.5, 1.0]


def box(name, pos, size, color, texture="", shape="box", rot=None, emissive=False, layer=None):
    mesh = {"shape": shape, "color": color}
    if texture:
        mesh["texture"] = texture
    if emissive:
        mesh["emissive"] = True
    o = {"name": name, "position": [round(v, 3) for v in pos],
         "scale": [round(v, 3) for v in size], "components": {"mesh": mesh}}
    if rot:
        o["rotation"] = rot
    if layer is not None:
        o["layer"] = layer
    objects.append(o)
    return o


# Shell: floor, ceiling, outer walls, the walls between the rooms (with doorways).
box("Floor", (0, -0.1, 0), (20, 0.2, 16), WOOD, "wood")
box("Ceiling", (0, 3.1, 0), (20.4, 0.2, 16.4), [0.28, 0.19, 0.12, 1], "wood")
for z in (-8, 8):
    box(f"WallOuterZ{z}", (0, 1.5, z), (20.2, 3, 0.2), WALL, "brick")
for x in (-10, 10):
    box(f"WallOuterX{x}", (x, 1.5, 0), (0.2, 3, 16), WALL, "brick")
# Two inner walls across X (at x = -3.33, 3.33) and one along X (z = 0), each with a doorway.
for i, x in enumerate((-10 / 3, 10 / 3)):
    for k, (z0, z1) in enumerate(((-8, -5.2), (-4.0, 4.0), (5.2, 8))):
        box(f"WallX{i}_{k}", (x, 1.5, (z0 + z1) / 2), (0.2, 3, z1 - z0), WALL, "brick")
    for k, z in enumerate((-4.6, 4.6)):
        box(f"WallXLintel{i}_{k}", (x, 2.6, z), (0.2, 0.8, 1.2), WALL, "brick")
for k, (x0, x1) in enumerate(((-10, -7.3), (-6.1, -0.6), (0.6, 6.1), (7.3, 10))):
    box(f"WallZ_{k}", ((x0 + x1) / 2, 1.5, 0), (x1 - x0, 3, 0.2), WALL, "tiles" if k == 3 else "brick")
for k, x in enumerate((-6.7, 0, 6.7)):
    box(f"WallZLintel{k}", (x, 2.6, 0), (1.2, 0.8, 0.2), WALL, "brick")

# Six rooms: centre of each, furnished the same way with some variety.
rooms = [(-6.67, -4), (0, -4), (6.67, -4), (-6.67, 4), (0, 4), (6.67, 4)]
lamp_names = ["LampLiving", "LampHall", "LampKitchen", "LampBedroom", "LampStudy", "LampPantry"]
for r, (cx, cz) in enumerate(rooms):
    p = f"R{r}"
    objects.append({"name": lamp_names[r], "position": [cx, 2.7, cz],
                    "components": {"light": {"type": "point", "color": [1.0, 0.78, 0.5, 1.0],
                                             "intensity": 1.1 + 0.1 * (r % 3),
                                             "range": 9.0}}})
    box(p + "Bulb", (cx, 2.75, cz), (0.18, 0.22, 0.18), [1.0, 0.85, 0.55, 1], shape="sphere",
        emissive=True)
    box(p + "Cord", (cx, 2.93, cz), (0.02, 0.3, 0.02), [0.1, 0.1, 0.1, 1], shape="cylinder")
    box(p + "Rug", (cx, 0.005, cz), (3, 1, 2), [0.5, 0.15, 0.12, 1], "stripes", shape="plane")
    # A table with four legs and four chairs.
    tx, tz = cx + 0.5, cz + 0.3
    box(p + "TableTop", (tx, 0.75, tz), (1.6, 0.06, 0.9), DARKWOOD, "wood")
    for a, (dx, dz) in enumerate(((-0.7, -0.38), (0.7, -0.38), (-0.7, 0.38), (0.7, 0.38))):
        box(f"{p}TableLeg{a}", (tx + dx, 0.36, tz + dz), (0.06, 0.72, 0.06), DARKWOOD)
    for a, (dx, dz, yaw) in enumerate(((-0.4, -0.7, 0), (0.4, -0.7, 0), (-0.4, 0.7, 180),
                                       (0.4, 0.7, 180))):
        back = -0.22 if yaw == 0 else 0.22
        box(f"{p}ChairSeat{a}", (tx + dx, 0.45, tz + dz), (0.45, 0.05, 0.45), WOOD, "wood")
        box(f"{p}ChairBack{a}", (tx + dx, 0.75, tz + dz + back), (0.45, 0.55, 0.05), WOOD, "wood")
    # A cabinet against the back wall with two doors and handles.
    bz = cz - 3.55 if cz < 0 else cz + 3.55
    face = 1 if cz < 0 else -1
    box(p + "Cabinet", (cx - 1.8, 0.9, bz), (1.2, 1.8, 0.6), [0.35, 0.24, 0.15, 1], "wood")
    for a, dx in enumerate((-0.3, 0.3)):
        box(f"{p}CabinetDoor{a}", (cx - 1.8 + dx, 0.9, bz + face * 0.31), (0.58, 1.7, 0.03),
            [0.4, 0.28, 0.17, 1], "wood")
        box(f"{p}CabinetHandle{a}", (cx - 1.8 + dx * 0.2, 1.0, bz + face * 0.34),
            (0.03, 0.15, 0.03), [0.7, 0.65, 0.4, 1])
    # A shelf with boards and books.
    sx = cx + 1.8
    for a in range(2):
        box(f"{p}ShelfSide{a}", (sx - 0.6 + 1.2 * a, 1.0, bz), (0.04, 2.0, 0.35), DARKWOOD, "wood")
    for a in range(4):
        y = 0.2 + a * 0.55
        box(f"{p}ShelfBoard{a}", (sx, y, bz), (1.2, 0.04, 0.35), DARKWOOD, "wood")
        for b in range(2):
            col = [rng.uniform(0.2, 0.7), rng.uniform(0.1, 0.4), rng.uniform(0.1, 0.3), 1]
            box(f"{p}Book{a}_{b}", (sx - 0.35 + 0.4 * b + rng.uniform(-0.05, 0.05), y + 0.15, bz),
                (0.3, 0.26, 0.25), col, "noise")
    # Crates and barrels in a corner.
    kx = cx - 2.6
    kz = cz + 2.8 if cz < 0 else cz - 2.8
    for a in range(3):
        box(f"{p}Crate{a}", (kx + 0.6 * (a % 2), 0.25 + 0.5 * (a // 2), kz), (0.5, 0.5, 0.5),
            [0.5, 0.38, 0.22, 1], "wood", rot=[0, rng.uniform(-15, 15), 0])
    for a in range(2):
        box(f"{p}Barrel{a}", (kx + 2.0 + 0.7 * a, 0.45, kz), (0.55, 0.9, 0.55),
            [0.38, 0.26, 0.16, 1], "wood", shape="cylinder")
    # A bed or a sofa along the side wall.
    ex = cx + 2.4
    box(p + "BedBase", (ex, 0.25, cz + 1.2 * face), (1.0, 0.5, 2.0), DARKWOOD, "wood")
    box(p + "BedMattress", (ex, 0.56, cz + 1.2 * face), (0.95, 0.14, 1.9), [0.7, 0.68, 0.6, 1],
        "noise")
    box(p + "BedPillow", (ex, 0.68, cz + 1.2 * face - 0.75), (0.6, 0.12, 0.3), [0.85, 0.85, 0.8, 1])
    # Pictures on the wall and skirting boards.
    for a, dx in enumerate((-0.6, 0.8)):
        box(f"{p}Picture{a}", (cx + dx, 1.7, bz + face * 0.02 - face * 0.3 + face * 0.0),
            (0.6, 0.45, 0.03), [rng.uniform(0.3, 0.8), 0.5, rng.uniform(0.2, 0.6), 1], "noise")
    for a, (dx, dz, sx_, sz_) in enumerate(((0, -3.86, 6.4, 0.04), (0, 3.86, 6.4, 0.04),
                                             (-3.1, 0, 0.04, 7.6), (3.1, 0, 0.04, 7.6))):
        box(f"{p}Skirting{a}", (cx + dx, 0.06, cz + dz), (sx_, 0.12, sz_), DARKWOOD)
    # A stool, a pot and a candle on the table.
    box(p + "Stool", (cx - 1.0, 0.25, cz + 1.5 * face), (0.35, 0.5, 0.35), WOOD, "wood",
        shape="cylinder")
    box(p + "Pot", (tx - 0.3, 0.86, tz), (0.2, 0.16, 0.2), [0.5, 0.5, 0.55, 1], shape="cylinder")
    box(p + "Candle", (tx + 0.3, 0.84, tz), (0.06, 0.12, 0.06), [0.95, 0.9, 0.8, 1],
        shape="cylinder")
    box(p + "Jar", (tx, 0.85, tz - 0.2), (0.12, 0.14, 0.12), [0.3, 0.5, 0.3, 1], shape="sphere")

# The granny stands in the hall.
objects.append({"name": "Granny", "position": [1.2, 0, -2.2], "rotation": [0, 200, 0],
                "components": {"mesh": {"shape": "figure", "figure": "granny"}}})
objects.append({"name": "Moon", "rotation": [35, 20, 0],
                "components": {"light": {"type": "directional", "color": [0.35, 0.4, 0.6, 1],
                                         "intensity": 0.35}}})

# The player's eye in the hall, looking across the house through a doorway, and the hand.
held = {"name": "FPS_flashlight", "layer": 9, "position": [0.25, -0.25, 0.5],
        "scale": [0.06, 0.25, 0.06], "components": {"mesh": {"shape": "cylinder",
                                                             "color": [0.2, 0.2, 0.22, 1]}},
        "rotation": [90, 0, 0]}
hand = {"name": "FPSHand", "layer": 9, "position": [0.3, -0.32, 0.45],
        "scale": [0.09, 0.07, 0.2],
        "components": {"mesh": {"shape": "box", "color": [0.8, 0.6, 0.5, 1]}}}
objects.append({
    "name": "FirstPersonCharacter", "position": [1.5, 1.6, -6.8], "rotation": [8, -35, 0],
    "components": {"camera": {"fieldOfView": 60, "farClip": 60,
                              "background": [0.02, 0.02, 0.03, 1],
                              "cullingMask": [0, 1, 2, 3, 4, 5, 6, 7, 8]}},
    "children": [{"name": "CameraFPS",
                  "components": {"camera": {"depth": 1, "clearDepthOnly": True,
                                            "fieldOfView": 60, "cullingMask": [9]}},
                  "children": [held, hand]}]})

# The touch overlay: stick, look field, a row of buttons, labels.
ui = []


def el(name, **kw):
    ui.append({"name": name, "components": {"ui": kw}})


el("LookField", kind="lookField", anchorMin=[0.4, 0], anchorMax=[1, 1], size=[0, 0],
   color=[0, 0, 0, 0])
el("Stick", kind="stick", anchor=[0, 0], position=[180, 180], size=[220, 220],
   color=[1, 1, 1, 0.25])
for i, label in enumerate(["Use", "Jump", "Crouch", "Drop", "Fire", "Bag"]):
    el("Button" + label, kind="button", anchor=[1, 0], position=[-110 - 130 * (i % 3),
                                                                  110 + 130 * (i // 3)],
       size=[110, 110], color=[0.1, 0.1, 0.1, 0.55], text=label, fontSize=26)
el("Pause", kind="button", anchor=[1, 1], position=[-60, -60], size=[80, 80],
   color=[0.1, 0.1, 0.1, 0.55], text="II", fontSize=30)
el("Hint", kind="label", anchor=[0.5, 1], position=[0, -60], size=[700, 50],
   text="Find the key to the cellar", fontSize=30, textColor=[0.95, 0.9, 0.8, 1])
el("Items", kind="label", anchor=[0, 1], position=[120, -50], size=[200, 40], text="Keys: 0/3",
   fontSize=26)
el("Vignette", kind="image", anchor=[0, 1], position=[50, -50], size=[60, 60],
   color=[0.8, 0.7, 0.4, 0.8])
objects.append({"name": "Canvas", "components": {"canvas": {}}, "children": ui})

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "render_house.json"), "w") as f:
    json.dump({"scene": "render_house", "objects": objects}, f, indent=1)
    f.write("\n")
meshes = sum(1 for o in objects if "mesh" in o.get("components", {}))
print(f"render_house.json: {meshes} top-level meshes, {len(ui)} overlay elements")
