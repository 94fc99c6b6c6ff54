#!/usr/bin/env python3
"""Timings of the web build in headless Chromium (SwiftShader's software WebGL2), for the
README: the first frame after the page starts loading, the frame rate and the game's own time per
frame in a busy level, and the size of the wasm, gzipped.

usage: web_bench.py [--page FOLDER] [--loads N] [--level NAME] [--seconds S]
"""
import argparse
import gzip
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_browser  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def first_frames(browser, server, loads):
    times = []
    for _ in range(loads):
        browser.open(server.url("frisbee.html"))
        times.append(browser.wait_for("window.Module && Module.frisbeeFirstFrameMs", "the first frame"))
    return times


def busy_level(browser, level, seconds):
    browser.evaluate("Module.frisbee.script(%s)" % json.dumps(json.dumps({"cmd": "load", "scene": level})))
    browser.wait_for("Module.frisbee.script({cmd: 'state'}).scene === %s" % json.dumps(level), "the level")
    # Let the launchers fill the air first, then count frames and the game's own time.
    return browser.evaluate("""new Promise((resolve) => {
        const warm = performance.now() + 6000;
        let start = 0, frames = 0;
        const step = (now) => {
          if (now < warm) { requestAnimationFrame(step); return; }
          if (!start) { start = now; Module.frisbee.frameMilliseconds(); requestAnimationFrame(step); return; }
          frames += 1;
          if (now - start < %f) { requestAnimationFrame(step); return; }
          resolve({fps: frames * 1000 / (now - start), game_ms: Module.frisbee.frameMilliseconds(),
                   scene: Module.frisbee.script({cmd: 'state'}).scene});
        };
        requestAnimationFrame(step);
      })""" % (seconds * 1000.0))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", default=os.path.join(ROOT, "build", "web", "src", "app"))
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--level", default="Lv20")
    parser.add_argument("--seconds", type=float, default=5.0)
    options = parser.parse_args()
    chromium = web_browser.find_chromium()
    if not chromium:
        sys.exit("web_bench: no Chromium (install chromium, or name it in CHROMIUM)")
    with open(os.path.join(options.page, "frisbee.wasm"), "rb") as f:
        wasm = f.read()
    print("wasm %d bytes, %d gzipped (-9)" % (len(wasm), len(gzip.compress(wasm, 9))))
    server = web_browser.PageServer(options.page)
    try:
        with web_browser.Browser(chromium) as browser:
            browser.call("Emulation.setDeviceMetricsOverride", width=480, height=800, deviceScaleFactor=1,
                         mobile=False)
            times = first_frames(browser, server, options.loads)
            print("first frame after the page began loading: median %.0f ms (%s)" %
                  (statistics.median(times), ", ".join("%.0f" % t for t in times)))
            busy = busy_level(browser, options.level, options.seconds)
            print("%s at 480 x 800: %.1f frames/s, the game's own work %.2f ms a frame (scene %s)" %
                  (options.level, busy["fps"], busy["game_ms"], busy["scene"]))
    finally:
        server.close()


if __name__ == "__main__":
    main()
