#!/usr/bin/env python3
"""Prints the table of tools/bench.sh from the JSON results of the benchmark
programs: each figure with its goal and the anchor measured in the same run.
A figure whose benchmark did not run (filtered out, or skipped for want of an
X server) shows as "-"."""
import json
import pathlib
import sys

UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load(folder):
    runs = {}
    for f in sorted(pathlib.Path(folder).glob("*.json")):
        text = f.read_text()
        # A program whose benchmarks a filter left out writes no results.
        if not text.strip():
            continue
        for b in json.loads(text).get("benchmarks", []):
            if b.get("error_occurred") or b.get("run_type") == "aggregate":
                continue
            runs[b["name"]] = b
    return runs


def find(runs, prefix):
    for name, b in runs.items():
        if name == prefix or name.startswith(prefix + "/"):
            return b
    return None


def ms(runs, prefix, cpu=False):
    b = find(runs, prefix)
    if not b:
        return None
    return b["cpu_time" if cpu else "real_time"] * UNIT[b["time_unit"]]


def counter(runs, prefix, key):
    b = find(runs, prefix)
    return b.get(key) if b else None


def fmt(v, unit):
    if v is None:
        return "-"
    if unit == "%":
        return f"{v:.1f} %"
    if unit == "x":
        return f"{v:.2f} x"
    if unit == "fps":
        return f"{v:.0f} frames/s"
    return f"{v:.2f} ms" if v < 100 else f"{v:.0f} ms"


def mb(v):
    return "-" if v is None else f"{v:.1f} MB"


def minus(a, b):
    return a - b if a is not None and b is not None else None


def fmt_count(v):
    return "-" if v is None else f"{v:,.0f}"


def kb(v):
    return "-" if v is None else f"{v:.2f} KB"


def goal_ms(base, extra):
    return "" if base is None else f" = {base + extra:.0f} ms"


def ratio(a, b):
    return a / b if a is not None and b else None


def main(folder):
    r = load(folder)
    empty = ms(r, "BM_StartToFirstFrame/0")
    full = ms(r, "BM_StartToFirstFrame/10000")
    bare = ms(r, "BM_BareQtViewFirstFrame")
    huge = ms(r, "BM_StartToFirstFrame/100000")
    tap0 = ms(r, "BM_ExecToHomeTakesATap/0")
    hwm0 = counter(r, "BM_MemoryWithPositions/0", "VmHWM_MB")
    hwm100k = counter(r, "BM_MemoryWithPositions/100000", "VmHWM_MB")
    rss0 = counter(r, "BM_MemoryWithPositions/0", "VmRSS_MB")
    rss100k = counter(r, "BM_MemoryWithPositions/100000", "VmRSS_MB")
    idle_app = counter(r, "BM_IdleCpuPulsingDialog", "VmHWM_MB")
    idle_bare = counter(r, "BM_IdleCpuBareQtView", "VmHWM_MB")

    def per_position(a, b):
        return None if a is None or b is None else (a - b) * 1024 / 100000
    rows = [
        ("Idle CPU, first screen with a pulsing OK (10 s)",
         fmt(counter(r, "BM_IdleCpuPulsingDialog", "cpu_percent"), "%"), "<= 2 % of a core",
         "bare Qt view: " + fmt(counter(r, "BM_IdleCpuBareQtView", "cpu_percent"), "%")),
        ("Pulse frame, offscreen paint path", fmt(ms(r, "BM_PulseFrame", True), "ms"), "-", "-"),
    ]
    tap10 = ms(r, "BM_TapListIconToListDrawn/10")
    for n, label in ((10, "10"), (10000, "10,000"), (100000, "100,000")):
        tap = "BM_TapListIconToListDrawn/%d" % n
        slides = counter(r, tap, "slides_ms")
        rows.append((
            "Tap on the list icon to the list drawn, " + label + " positions",
            fmt(ms(r, tap), "ms") + " (beyond the slides: " +
            fmt(minus(ms(r, tap), slides), "ms") + ")",
            # Each slide ends on a frame of the animation clock (60 a second).
            ("<= slides + 2 frames" + ("" if slides is None else " = " + fmt(slides + 33, "ms")))
            if n == 10 else
            "as at 10 (<= +17 ms)" + ("" if tap10 is None else " = " + fmt(tap10 + 17, "ms")),
            "the two slides: " + fmt(slides, "ms") + "; bare QGraphicsView, " + label +
            " text rows to its frame: " + fmt(ms(r, "BM_BareQtViewFillToFrame/%d" % n), "ms")))
    throw10 = counter(r, "BM_WindowFrameWhileThrown/10000", "cpu_ms_per_frame")
    rows += [
        ("Process CPU a frame, list of 10,000 thrown by mouse",
         fmt(throw10, "ms") + " (" +
         fmt(counter(r, "BM_WindowFrameWhileThrown/10000", "frames_per_s"), "fps") + ")",
         "< 2 ms, <= bare Qt",
         "bare QGraphicsView + QScroller, same rows: " +
         fmt(counter(r, "BM_WindowFrameWhileThrown/10000", "anchor_cpu_ms_per_frame"), "ms") +
         " (app " + fmt(counter(r, "BM_WindowFrameWhileThrown/10000", "app_per_anchor"), "x") +
         ")"),
        ("Process CPU a frame, list of 100,000 thrown by mouse",
         fmt(counter(r, "BM_WindowFrameWhileThrown/100000", "cpu_ms_per_frame"), "ms") + " (" +
         fmt(counter(r, "BM_WindowFrameWhileThrown/100000", "frames_per_s"), "fps") + ")",
         "as at 10,000 (<= 1.1 x)" + ("" if throw10 is None else " = " + fmt(1.1 * throw10, "ms")),
         "10,000 rows: " + fmt(throw10, "ms")),
        ("Exec to first frame, empty store", fmt(empty, "ms"), "-",
         "bare Qt view: " + fmt(bare, "ms") + " (app " + fmt(ratio(empty, bare), "x") + ")"),
        ("Exec to first frame, 10,000 positions", fmt(full, "ms"), "-",
         "bare Qt view: " + fmt(bare, "ms") + " (app " + fmt(ratio(full, bare), "x") + ")"),
        ("First frame, 10,000 positions / empty store", fmt(ratio(full, empty), "x"), "<= 1.15 x",
         "-"),
        ("Exec to first frame, 100,000 positions", fmt(huge, "ms"), "-",
         "bare Qt view: " + fmt(bare, "ms") + " (app " + fmt(ratio(huge, bare), "x") + ")"),
        ("First frame, 100,000 positions / empty store", fmt(ratio(huge, empty), "x"), "<= 1.1 x",
         "-"),
        ("Exec to the home screen taking a tap, empty store",
         fmt(ms(r, "BM_ExecToHomeTakesATap/0"), "ms"),
         "<= first frame + 1500 ms of slides" + goal_ms(empty, 1500),
         "bare Qt view's first frame: " + fmt(bare, "ms")),
        ("Exec to the home screen taking a tap, 10,000 positions",
         fmt(ms(r, "BM_ExecToHomeTakesATap/10000"), "ms"),
         "as the empty store's" ,
         "empty store: " + fmt(ms(r, "BM_ExecToHomeTakesATap/0"), "ms")),
        ("Exec to the home screen taking a tap, 100,000 positions",
         fmt(ms(r, "BM_ExecToHomeTakesATap/100000"), "ms"), "as the empty store's",
         "empty store: " + fmt(tap0, "ms")),
        ("Memory a position takes, 100,000 positions (peak VmHWM over the empty store's)",
         kb(per_position(hwm100k, hwm0)), "<= 1 KB",
         "VmHWM " + mb(hwm100k) + " against " + mb(hwm0) + "; resident after: " +
         kb(per_position(rss100k, rss0)) + " a position"),
        ("Memory idle: VmHWM, first screen with a pulsing OK", mb(idle_app) + " (" +
         fmt(ratio(idle_app, idle_bare), "x") + ")", "<= 1.25 x the bare Qt view's",
         "bare Qt view: " + mb(idle_bare)),
        ("Import of 100,000 positions from a CSV file (command line, store written)",
         fmt(ms(r, "BM_ImportFileCommand"), "ms"), "<= 2000 ms", "-"),
        ("UI thread per store action, 10,000 positions",
         fmt(ms(r, "BM_StoreActionUiThread/10000/0"), "ms"), "<= 1 ms",
         "whole write on the file thread: " + fmt(ms(r, "BM_speicherSO/10000"), "ms")),
        ("UI thread per store action, 100,000 positions",
         fmt(ms(r, "BM_StoreActionUiThread/100000/0"), "ms"), "<= 1 ms",
         "previous write still running: " + fmt(ms(r, "BM_StoreActionUiThread/100000/1"), "ms")),
        ("Store read, 10,000 positions (file to records)", fmt(ms(r, "BM_holeSO/10000"), "ms"),
         "<= 1.2 x simdjson" + ("" if ms(r, "BM_reference_simdjson_read/10000/0") is None else
                                " = " + fmt(1.2 * ms(r, "BM_reference_simdjson_read/10000/0"), "ms")),
         "simdjson, same records: " + fmt(ms(r, "BM_reference_simdjson_read/10000/0"), "ms") +
         " (app " + fmt(ratio(ms(r, "BM_holeSO/10000"),
                              ms(r, "BM_reference_simdjson_read/10000/0")), "x") +
         "); texts only: " + fmt(ms(r, "BM_reference_simdjson_read/10000/1"), "ms")),
        ("Store read, 100,000 positions (file to records)", fmt(ms(r, "BM_holeSO/100000"), "ms"),
         "<= 1.2 x simdjson" + ("" if ms(r, "BM_reference_simdjson_read/100000/0") is None else
                                " = " + fmt(1.2 * ms(r, "BM_reference_simdjson_read/100000/0"), "ms")),
         "simdjson, same records: " + fmt(ms(r, "BM_reference_simdjson_read/100000/0"), "ms") +
         " (app " + fmt(ratio(ms(r, "BM_holeSO/100000"),
                              ms(r, "BM_reference_simdjson_read/100000/0")), "x") +
         "); texts only: " + fmt(ms(r, "BM_reference_simdjson_read/100000/1"), "ms")),
        ("Store read, 10,000 positions, fresh process", fmt(ms(r, "BM_holeSO_ColdProcess"), "ms"),
         "-", "same read warm: " + fmt(ms(r, "BM_holeSO/10000"), "ms")),
        ("Store write on the file thread, 10,000 positions", fmt(ms(r, "BM_speicherSO/10000"), "ms"), "-",
         "QJsonDocument: " + fmt(ms(r, "BM_reference_QJsonDocument_write/10000"), "ms")),
        ("CSV export, 10,000 positions", fmt(ms(r, "BM_CsvContent/10000", True), "ms"), "-", "-"),
    ]
    place = "BM_PlaceSearchOkToResultsDrawn"
    animations = counter(r, place, "animations_ms")
    rows += [
        ("Place search OK to the results drawn, answer of 1 MB (%s matches)" %
         fmt_count(counter(r, place, "matches")),
         fmt(ms(r, place), "ms") + " (beyond the drop and slide: " +
         fmt(minus(ms(r, place), animations), "ms") + ")",
         "<= drop + slide + 30 ms" +
         ("" if animations is None else " = " + fmt(animations + 30, "ms")),
         "drop + slide: " + fmt(animations, "ms") +
         "; bare Qt (GET, QXmlStreamReader, QGraphicsView rows) to its frame: " +
         fmt(ms(r, "BM_BarePlaceSearchToFrame"), "ms") + "; the answer read: " +
         fmt(ms(r, "BM_ParseForward1MB", True), "ms")),
        ("Photo: 12 MP JPEG to the stored 480 x 800 q70 file", fmt(ms(r, "BM_PhotoPath"), "ms"),
         "<= 0.7 x convert (size hint)",
         "convert, size hint: " + fmt(ms(r, "BM_ImageMagickWithSizeHint"), "ms") + " (app " +
         fmt(ratio(ms(r, "BM_PhotoPath"), ms(r, "BM_ImageMagickWithSizeHint")), "x") +
         "); no hint: " + fmt(ms(r, "BM_ImageMagickWithoutSizeHint"), "ms")),
        ("Photo: peak memory of that path above the idle app",
         mb(counter(r, "BM_PhotoPathPeakMemory", "peak_MB_above_idle")), "< 60 MB", "-"),
        ("Picture strip, 50 own 480 x 800 pictures: open to last thumbnail shown",
         fmt(ms(r, "BM_StripOpen50Own"), "ms"), "< 100 ms",
         "the 50 decoded in full: " + fmt(ms(r, "BM_StripAnchorFullDecode50"), "ms") +
         "; at 120 x 200: " + fmt(ms(r, "BM_StripAnchorScaledDecode50"), "ms")),
        ("Background from disk to the cached layer (480 x 800 JPEG)",
         fmt(ms(r, "BM_BackgroundToCachedLayer"), "ms"), "< 10 ms",
         "bare QImageReader decode: " + fmt(ms(r, "BM_BackgroundAnchorBareDecode"), "ms")),
        ("Dialog opened over the current background, painted",
         fmt(ms(r, "BM_DialogOverCurrentBackground"), "ms") + ", " +
         mb(counter(r, "BM_DialogOverCurrentBackground", "heap_MB_held")), "no decode, no copy",
         "over another picture (decoded): " + fmt(ms(r, "BM_DialogAnchorOverOtherPicture"), "ms") +
         ", " + mb(counter(r, "BM_DialogAnchorOverOtherPicture", "heap_MB_held"))),
    ]
    for n, label in ((1000, "1,000"), (10000, "10,000")):
        tap = "BM_TapWifiImportToMergedListDrawn/%d" % n
        slide = counter(r, tap, "slide_ms")
        rows.append((
            "Tap on \"wifi import\" to the merged list drawn, " + label + " positions",
            fmt(ms(r, tap), "ms") + " (after the slide: " +
            fmt(counter(r, tap, "after_slide_ms"), "ms") + ")",
            "<= slide + 150 ms" + ("" if slide is None else " = " + fmt(slide + 150, "ms")),
            "the dialog's slide: " + fmt(slide, "ms") + "; bare loopback TCP + QJsonDocument: " +
            fmt(ms(r, "BM_BareLoopbackTransferAndParse/%d" % n), "ms")))
    head = ("figure", "measured", "goal", "anchor (same run)")
    widths = [max(len(row[i]) for row in rows + [head]) for i in range(4)]
    line = "  ".join("{:<%d}" % w for w in widths)
    print(line.format(*head))
    print(line.format(*("-" * w for w in widths)))
    for row in rows:
        print(line.format(*row))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/release/bench-results")
