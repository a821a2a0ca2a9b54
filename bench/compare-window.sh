#!/usr/bin/env bash
# The game's window beside the bare window (bench/bare_window.cpp: SDL, OpenGL 3.3, one
# textured pass and the ImGui overlay), in one run, on software GL on two cores, as a low-end
# phone would draw it. Prints medians over RUNS runs of each, interleaved so that the load of a
# shared machine falls on both alike:
#   - the drawn frame of the busiest view of the chapter-one house ("game") and of "game2",
#     at 1280x720 (the game's --bench-frames against the bare window's --frames);
#   - start to the first drawn frame: process start to exit after one drawn frame (the game's
#     --bench-frames 1, whose exit does not wait out a frame cap or close a sound device; the
#     play path's --frames 1 is printed beside it);
#   - peak memory (max RSS) of normal play: the play path, paced at its frame cap, no bench flag.
#
#   bench/compare-window.sh [build_dir]          (default: build/default; RUNS=5, FRAMES=300,
#                                                 PLAY_FRAMES=900, CORES=0,1)
# Views are the scene with the player rig moved to a view point, in a temporary copy; the
# chapter-two fly-over, whose camera covers the player's for its first 17 s, is taken out of
# them and is a view of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
game="$build/src/hollowhouse"
bare="$build/bench/bare_window"
runs="${RUNS:-5}"
frames="${FRAMES:-300}"
play_frames="${PLAY_FRAMES:-900}"
for p in "$game" "$bare"; do
  [[ -x "$p" ]] || { echo "missing $p: build the hollowhouse and bare_window targets" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2

python3 - "$game" "$bare" "$work" "$runs" "$frames" "$play_frames" <<'PY'
import json, os, re, statistics, subprocess, sys, time

game, bare, work, runs, frames, play_frames = sys.argv[1], sys.argv[2], sys.argv[3], *map(int, sys.argv[4:])
pin = ["taskset", "-c", os.environ.get("CORES", "0,1")]
data = ["--data-dir", work + "/data", "--seed", "1", "--no-ads"]

# name, scene, x, y, z, yaw (degrees): candidate views; the busiest of each scene is the one
# whose short run draws slowest.
views = [
    ("bedroom", "game", -1.5, 0, 5.5, 270),
    ("upstairs_hall", "game", 6.5, 3.3, -5, 330),
    ("basement", "game", 9.2, -3.3, 7.2, 250),
    ("yard_to_house", "game", 6, 0, -12, 20),
    ("yard", "game", 6, 0, -12, 200),
    ("kitchen", "game", 4, 0, 2, 90),
    ("spawn", "game2", -57.5, 0, -97.5, 0),
    ("yard_to_barn", "game2", -75, 0, -60, 225),
    ("beside_the_barn", "game2", -88, 0, -92, 0),
    ("river", "game2", -90, 0, -45, 0),
    ("boathouse", "game2", -100, 0, -42, 300),
    ("flyover", "game2", None, None, None, None),
]

def view_scene(name, scene, x, y, z, yaw):
    doc = json.load(open(f"assets/scenes/{scene}.json"))
    path = f"{work}/{name}.json"
    if x is None:  # the scene as it starts
        json.dump(doc, open(path, "w"))
        return path
    doc["objects"] = [o for o in doc["objects"] if o.get("name") != "PromoGame2"]
    for o in doc["objects"]:
        rig = o.get("template") == "Player/FPSController"
        if rig or o.get("name") == "SpawnPoint":
            o["position"] = [x, y, z]
        if rig:
            o["rotation"] = [0, yaw, 0]
    json.dump(doc, open(path, "w"))
    return path

bench_line = re.compile(r"frame ([0-9.]+) \(objects \d+, draw calls (\d+), triangles (\d+)")

def game_frame(path, n):
    out = subprocess.run(pin + [game, "--scene", path, "--bench-frames", str(n)] + data,
                         capture_output=True, text=True, check=True).stdout
    m = bench_line.search(out)
    return float(m.group(1)), int(m.group(2)), int(m.group(3))

def bare_frame(n):
    out = subprocess.run(pin + [bare, "--frames", str(n)], capture_output=True, text=True,
                         check=True).stdout
    return float(re.search(r"frame ([0-9.]+)", out).group(1))

def timed(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000

def peak_kb(cmd):
    out = subprocess.run(["/usr/bin/time", "-f", "%M"] + cmd, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, check=True).stderr
    return int(out.strip().splitlines()[-1])

# The busiest view of each scene: the median of three short runs of every candidate (one run
# alone picks by the machine's noise as often as by the view).
busiest = {}
for v in views:
    path = view_scene(*v)
    short = [game_frame(path, 30) for _ in range(3)]
    ms = statistics.median(r[0] for r in short)
    calls, tris = short[0][1], short[0][2]
    print(f"view {v[1]}/{v[0]}: {ms:.2f} ms, {calls} draw calls, {tris} triangles")
    if v[1] not in busiest or ms > busiest[v[1]][3]:
        busiest[v[1]] = (v[0], path, calls, ms)

bare_ms, scene_ms = [], {s: [] for s in busiest}
game_start, play_start, bare_start = [], [], []
for _ in range(runs):
    bare_ms.append(bare_frame(frames))
    for s, (_, path, _, _) in busiest.items():
        scene_ms[s].append(game_frame(path, frames)[0])
    bare_start.append(timed(pin + [bare, "--frames", "1"]))
    game_start.append(timed(pin + [game, "--bench-frames", "1"] + data))
    play_start.append(timed(pin + [game, "--frames", "1"] + data))

med = statistics.median
b = med(bare_ms)
print(f"bare window frame: {b:.2f} ms")
for s, (name, _, calls, _) in busiest.items():
    g = med(scene_ms[s])
    print(f"game frame, busiest view of {s} ({name}, {calls} draw calls): {g:.2f} ms, {g / b:.2f}x the bare window")
bs, gs = med(bare_start), med(game_start)
print(f"start to first frame: game {gs:.0f} ms, bare window {bs:.0f} ms, {gs / bs:.2f}x")
ps = med(play_start)
print(f"  the same on the play path (sound device, frame cap, its exit waits for both): {ps:.0f} ms, "
      f"{ps / bs:.2f}x")

# Normal play: the first scene the player sees after the menus, on the play path.
play = pin + [game, "--scene", "game", "--frames", str(play_frames)] + data
game_kb = med([peak_kb(play) for _ in range(max(1, runs // 2))])
bare_kb = peak_kb(pin + [bare, "--frames", str(play_frames)])
print(f"peak memory in play ({play_frames} frames of game): {game_kb / 1024:.0f} MB "
      f"(bare window {bare_kb / 1024:.0f} MB)")
PY
