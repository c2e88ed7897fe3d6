#!/usr/bin/env python3
"""Ratios of the speed rows against their baselines, measured one way every time.

Each row is a benchmark and its baseline, each run in a process of its own: CPU time, the
median of --benchmark_repetitions=5 (a row may name another measure: the real time, or a
counter the benchmark reports). A round runs every row once; rounds alternate which
side runs first (the benchmark in rounds 1 and 3, the baseline in round 2). Printed: each
row's ratio per round, its range over the rounds and its goal, and the load average at the
start and end of every round.

    bench/ratios.py [--build build-bench] [--rounds 3] [--min-time 0.3] [--rows REGEX]
    TMPDIR=/dev/shm bench/ratios.py     # the file rows on tmpfs instead of the disk

The programs come from an optimised build (scripts/bench builds them; scripts/bench
--ratios builds them and runs this).
"""
import argparse
import json
import os
import re
import subprocess
import sys

# (row, program, benchmark, baseline, goal or None when the row is only reported[, measure])
# The measure is CPU time unless the row names "real_time" or one of the benchmark's counters.
ROWS = [
    (".Cards save 416 (safe-save pair)", "bench_safesaves", "BM_CardsFileSafeSave/416", "BM_Baseline_CardsFileByHand/416", 2.0),
    (".Cards save 624 (safe-save pair)", "bench_safesaves", "BM_CardsFileSafeSave/624", "BM_Baseline_CardsFileByHand/624", 2.0),
    ("settings save (safe-save pair)", "bench_safesaves", "BM_SettingsSafeSave", "BM_Baseline_SettingsByHand", 2.0),
    ("profile string write vs its bytes saved", "bench_safesaves", "BM_ProfileWrite", "BM_Baseline_ProfileBytesByHand", None),
    ("save in a folder of 10,000 files vs an empty one", "bench_safesaves", "BM_SaveInAFolderOfManyFiles/10000", "BM_Baseline_SaveInAnEmptyFolder", 1.1),
    (".Cards save 416", "bench_cards", "BM_CardsFileSave/416", "BM_Baseline_SafeWriteByHand/416", 2.0),
    (".Cards save 624", "bench_cards", "BM_CardsFileSave/624", "BM_Baseline_SafeWriteByHand/624", 2.0),
    (".Cards save 416 (second library)", "bench_cards2", "BM_Cards2_CardsFileSave/416", "BM_Cards2_Baseline_SafeWriteByHand/416", 2.0),
    (".Cards save 624 (second library)", "bench_cards2", "BM_Cards2_CardsFileSave/624", "BM_Cards2_Baseline_SafeWriteByHand/624", 2.0),
    (".SHO write 8 decks", "bench_shoes", "BM_WriteShoeFile/8", "BM_Baseline_SafeWriteShoeFile/8", 2.0),
    (".SHO write 12 decks", "bench_shoes", "BM_WriteShoeFile/12", "BM_Baseline_SafeWriteShoeFile/12", 2.0),
    ("statistics save", "bench_statistics", "BM_SaveYourData", "BM_Baseline_SafeSaveYourData", 2.0),
    (".Isf 100 shoes written and read", "bench_generators", "BM_IncrementalShoe_WriteAndRead100", "BM_Baseline_RawSlots100", None),
    ("KING snapshot and reload", "bench_machines", "BM_Machines_King_SnapshotAndReload", "BM_Machines_Baseline_SafeRecordWriteAndRead", 2.0),
    ("rows of 416 display cards", "bench_carddisplay", "BM_RowsOf416Cards", "BM_RowsOf416CachedImages", 3.0),
    ("BetTreeBet", "bench_strategies", "BM_Wager<pellarow::BetTreeBet>", "BM_Wager_Baseline", 3.0),
    (".STF load", "bench_strategies", "BM_StfLoad", "BM_StfLoad_Baseline", 2.0),
    ("strategy record save", "bench_strategies", "BM_StrategyRecordSave", "BM_StrategyRecordSave_Baseline", 2.0),
    ("LoadTheShelves, a card's step", "bench_machinedrawing", "BM_LoadTheShelvesCardStep", "BM_FrameworkAreaFill", None),
    ("drawn box shuffle, a card's move", "bench_machinedrawing", "BM_BoxShuffleCardMove", "BM_BoxAreaFill", None),
    ("8 processes saving one file: time (vs a blocking wait)", "bench_safesaves", "BM_ProcessesSavingOneFile/8/iterations:1/manual_time",
     "BM_Baseline_ProcessesSavingOneFileBlocking/8/iterations:1/manual_time", 1.25, "real_time"),
    ("8 processes saving one file: longest save", "bench_safesaves", "BM_ProcessesSavingOneFile/8/iterations:1/manual_time",
     "BM_Baseline_ProcessesSavingOneFileBlocking/8/iterations:1/manual_time", 1.25, "longest_ms"),
    ("8 processes saving one file: spread", "bench_safesaves", "BM_ProcessesSavingOneFile/8/iterations:1/manual_time",
     "BM_Baseline_ProcessesSavingOneFileBlocking/8/iterations:1/manual_time", None, "spread"),
    ("8 processes of one team saving one file: time", "bench_safesaves", "BM_TeamSavingOneFile/8/iterations:1/manual_time",
     "BM_Baseline_TeamSavingOneFileBlocking/8/iterations:1/manual_time", 1.25, "real_time"),
    ("8 processes of one team saving one file: longest save", "bench_safesaves", "BM_TeamSavingOneFile/8/iterations:1/manual_time",
     "BM_Baseline_TeamSavingOneFileBlocking/8/iterations:1/manual_time", 1.25, "longest_ms"),
    ("16 processes saving one file: time", "bench_safesaves", "BM_ProcessesSavingOneFile/16/iterations:1/manual_time",
     "BM_Baseline_ProcessesSavingOneFileBlocking/16/iterations:1/manual_time", None, "real_time"),
    ("16 processes saving one file: longest save", "bench_safesaves", "BM_ProcessesSavingOneFile/16/iterations:1/manual_time",
     "BM_Baseline_ProcessesSavingOneFileBlocking/16/iterations:1/manual_time", None, "longest_ms"),
]


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


# The medians of the benchmarks run in this round: rows that read other measures of the
# same benchmark share its run.
round_runs = {}


def median_of(program, name, min_time, measure="cpu_time"):
    """The median of one benchmark's measure (a time in nanoseconds), from a process of its own."""
    if (program, name) not in round_runs:
        round_runs[(program, name)] = median_run(program, name, min_time)
    b, scale = round_runs[(program, name)]
    if measure in ("cpu_time", "real_time"):
        return b[measure] * scale[b["time_unit"]]
    return b[measure]


def median_run(program, name, min_time):
    """The median aggregate of one benchmark, from a process of its own."""
    pattern = "^" + re.sub(r"([][().*+?^$|{}\\])", r"\\\1", name) + "$"
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    out = subprocess.run(
        [program, f"--benchmark_filter={pattern}", "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
         f"--benchmark_min_time={min_time}", "--benchmark_format=json"],
        check=True, capture_output=True, text=True, env=env).stdout
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            return b, scale
    sys.exit(f"{os.path.basename(program)}: no median for {name}")


def show_time(ns):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= size:
            return f"{ns / size:.3g} {unit}"
    return f"{ns:.3g} ns"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(here, "..", os.environ.get("BUILD_DIR", "build-bench")))
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--min-time", default="0.3")
    parser.add_argument("--rows", default="", help="only the rows whose name matches this regex")
    args = parser.parse_args()
    rows = [r for r in ROWS if re.search(args.rows, r[0])]
    programs = {r[1]: os.path.join(args.build, "bench", r[1]) for r in rows}
    missing = [p for p in programs.values() if not os.access(p, os.X_OK)]
    if missing:
        sys.exit("not built: " + ", ".join(missing))

    print(f"files in {os.environ.get('TMPDIR', '/tmp')}; CPU time, median of 5; {args.rounds} rounds")
    ratios = {r[0]: [] for r in rows}
    width = max(len(r[0]) for r in rows)
    for k in range(1, args.rounds + 1):
        benchmark_first = k % 2 == 1
        print(f"\nround {k} ({'benchmark' if benchmark_first else 'baseline'} first), load at start {load()}")
        round_runs.clear()
        for name, program, bench, base, goal, *rest in rows:
            measure = rest[0] if rest else "cpu_time"
            if benchmark_first:
                b = median_of(programs[program], bench, args.min_time, measure)
                a = median_of(programs[program], base, args.min_time, measure)
            else:
                a = median_of(programs[program], base, args.min_time, measure)
                b = median_of(programs[program], bench, args.min_time, measure)
            ratios[name].append(b / a if a else float("inf"))
            show = show_time if measure in ("cpu_time", "real_time") else (lambda v: f"{v:.3g}")
            print(f"  {name:<{width}}  {show(b):>10} / {show(a):>10} = {ratios[name][-1]:6.2f}x", flush=True)
        print(f"  load at end {load()}")

    print(f"\n{'row':<{width}}  " + "  ".join(f"round {k}" for k in range(1, args.rounds + 1)) + "   range          goal")
    for name, _, _, _, goal, *_ in rows:
        r = ratios[name]
        met = "" if goal is None else (f"{goal:g}x met" if max(r) <= goal else f"{goal:g}x NOT met")
        print(f"{name:<{width}}  " + "  ".join(f"{x:6.2f}x" for x in r) + f"   {min(r):.2f}-{max(r):.2f}x   {met}")


if __name__ == "__main__":
    main()
