#!/usr/bin/env python3
"""The whole-program figures of the game, one line each: what a 120 s headless game
and the start-up alone cost (processor time and instructions), exec to the first
frame shown, the shared libraries loaded, the frame benchmarks, a window's share of
a core while idle, and a windowed game's memory after three minutes.

usage: bench/table.py [--runs N] [--quick] [BINARY [BENCH_BINARY]]

Instruction counts come from valgrind's callgrind and do not depend on the
machine's load; times are the least and the median of N runs. The window figures
need Xvfb; --quick leaves out the figures that take minutes (the window, memory).
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

GAME = ["--headless", "--scene", "Game", "--set-pref", "gameMode=string:CAREER", "--seed", "7"]


def processor_seconds(command, env=None):
    """Processor time (user + system) of one run of `command`, from the kernel's accounting of it."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise SystemExit(f"{' '.join(command)} ended with status {process.returncode}")
    return usage.ru_utime + usage.ru_stime


def least_and_median(values):
    return min(values), statistics.median(values)


def instructions(command):
    """Instructions the whole process executes, counted by callgrind."""
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={folder}/out"] + command,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    found = re.search(r"Collected : (\d+)", result.stderr.decode(errors="replace"))
    return int(found.group(1)) if found else None


def game_figures(binary, runs):
    game = [binary] + GAME + ["--seconds", "120"]
    start = [binary] + GAME + ["--seconds", "0"]
    game_cpu = least_and_median([processor_seconds(game) for _ in range(runs)])
    start_cpu = least_and_median([processor_seconds(start) for _ in range(runs)])
    game_ir = instructions(game) if shutil.which("valgrind") else None
    start_ir = instructions(start) if shutil.which("valgrind") else None
    share = f", {100 * start_ir / game_ir:.0f} % of them start-up" if game_ir and start_ir else ""
    print(f"120 s game headless, whole process: {game_cpu[1] * 1000:.1f} ms of processor (least {game_cpu[0] * 1000:.1f}), "
          f"{120 / game_cpu[1]:,.0f}x real time; {millions(game_ir)} instructions{share}")
    print(f"start-up alone (--seconds 0): {start_cpu[1] * 1000:.1f} ms of processor (least {start_cpu[0] * 1000:.1f}); "
          f"{millions(start_ir)} instructions")


def millions(count):
    return "(no valgrind)" if count is None else f"{count / 1e6:.0f} M"


STAGES = re.compile(r"code ([\d.]+), engine ([\d.]+), window ([\d.]+), scene ([\d.]+), step ([\d.]+), "
                    r"shown ([\d.]+) \(first draw ([\d.]+), its cpu ([\d.]+)")


def first_frame(binary, runs):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    # The clock is read by the shell that then becomes the game, as close to its exec as can be.
    command = ["sh", "-c", 'BISTRO_STARTUP_TIMES=$(date +%s%N) exec "$0" --scene Game --seconds 0.1 --renderer software',
               binary]
    rows = []
    for attempt in range(runs + 1):  # the first run warms the caches and is not counted
        err = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env).stderr
        found = STAGES.search(err.decode(errors="replace"))
        if found and attempt > 0:
            code, engine, window, scene, step, shown, draw, _ = map(float, found.groups())
            rows.append((shown, code, scene - window, draw))
    if not rows:
        print("exec to the first frame shown: no startup line (is SDL's offscreen driver there?)")
        return
    best = min(rows)
    median = statistics.median(r[0] for r in rows)
    print(f"exec to the first frame shown (offscreen, software, warm): {best[0]:.1f} ms at best (median {median:.1f}): "
          f"{best[1]:.1f} before the game's code runs, {best[2]:.1f} scene load, {best[3]:.1f} first draw")


def libraries(binary):
    env = dict(os.environ, LD_DEBUG="libs")
    err = subprocess.run([binary] + GAME + ["--seconds", "0"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         env=env).stderr.decode(errors="replace")
    loaded = len(set(re.findall(r"calling init: (\S+)", err)))
    listed = subprocess.run(["ldd", binary], capture_output=True, text=True).stdout.strip().splitlines()
    print(f"shared libraries loaded: {loaded} initialised at start ({len(listed)} lines of ldd)")


def frame_benchmarks(bench_binary):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    out = subprocess.run([bench_binary, "--benchmark_filter=UnchangedFrame/Drawn|BusyPressFrame/Drawn",
                          "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                          "--benchmark_format=json"], capture_output=True, text=True, env=env, check=True).stdout
    medians = {b["run_name"]: b for b in json.loads(out)["benchmarks"] if b.get("aggregate_name") == "median"}
    for name, label, key in (("UnchangedFrame/Drawn", "game logic + draw-list update, a frame where nothing changed",
                              "cpu_time"),
                             ("BusyPressFrame/Drawn/manual_time", "the busiest frame with a press, drawn", "real_time")):
        b = medians.get(name)
        if b:
            print(f"{label}: {to_microseconds(b[key], b['time_unit']):.1f} µs (median of 5)")


def to_microseconds(value, unit):
    return value * {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[unit]


class Display:
    """An Xvfb display of its own (Xvfb picks a free number), gone when the figures are taken."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                        "-nolisten", "tcp"], pass_fds=(write, ), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()  # written once the server is ready
        if not number:
            raise SystemExit("Xvfb did not start")
        self.name = f":{number}"
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime, after the state field


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def start_window(binary, display, options):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    command = [binary, "--prefs", ":memory:", "--renderer", "software"] + options
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)


def press_escape(display, pid):
    """The player's Escape key (pause) in the game's window, through the X server's test input."""
    env = dict(os.environ, DISPLAY=display)
    windows = subprocess.run(["xdotool", "search", "--sync", "--pid", str(pid)], capture_output=True, text=True,
                             env=env, timeout=20).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1], "key", "Escape"], env=env, check=True, timeout=20)


def window_figures(binary):
    game = ["--scene", "Game", "--set-pref", "gameMode=string:FREEPLAY", "--set-pref", "IsTutorial=int:0"]
    cases = [("main menu idle", ["--scene", "Menu"], False), ("game paused", game, True),
             ("career map idle", ["--scene", "LevelSelection"], False)]
    if not shutil.which("xdotool"):
        cases = [c for c in cases if not c[2]]
        print("(no xdotool: the paused game is left out)")
    shares = []
    hz = os.sysconf("SC_CLK_TCK")
    for label, options, pause in cases:
        with Display() as display:
            game = start_window(binary, display.name, options)
            time.sleep(3)
            if pause:
                press_escape(display.name, game.pid)
            time.sleep(2)
            t0 = ticks(game.pid)
            time.sleep(20)
            t1 = ticks(game.pid)
            game.terminate()
            game.wait()
        shares.append(f"{label} {100 * (t1 - t0) / (20 * hz):.2f} %")
    print(f"idle windows (Xvfb, software renderer, 20 s): {' / '.join(shares)} of a core")


def memory_figure(binary):
    options = ["--scene", "Game", "--set-pref", "gameMode=string:FREEPLAY", "--set-pref", "IsTutorial=int:0"]
    with Display() as display:
        game = start_window(binary, display.name, options)
        samples = {}
        started = time.monotonic()
        for at in (10, 60, 120, 180):
            time.sleep(max(0.0, started + at - time.monotonic()))
            samples[at] = rss_mb(game.pid)
        game.terminate()
        game.wait()
    trail = ", ".join(f"{v:.1f} MB at {t} s" for t, v in samples.items())
    print(f"memory of a windowed game after 3 minutes (Xvfb, software renderer, free play): {samples[180]:.1f} MB ({trail})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", nargs="?", default="build/release/bistro")
    parser.add_argument("bench_binary", nargs="?", default="build/release/bench/bistro_bench")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--quick", action="store_true", help="leave out the window and memory figures")
    args = parser.parse_args()
    game_figures(args.binary, args.runs)
    first_frame(args.binary, args.runs)
    libraries(args.binary)
    if os.path.exists(args.bench_binary):
        frame_benchmarks(args.bench_binary)
    if args.quick:
        return
    if not shutil.which("Xvfb"):
        print("window and memory figures: Xvfb is missing (Debian package xvfb)")
        return
    # The memory figure takes three minutes: the idle windows are measured meanwhile.
    memory = threading.Thread(target=memory_figure, args=(args.binary, ))
    memory.start()
    window_figures(args.binary)
    memory.join()


if __name__ == "__main__":
    sys.exit(main())
