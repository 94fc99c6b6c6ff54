#!/usr/bin/env python3
"""The browser build played in headless Chromium: the page starts and draws, a tap on a level
button opens that level and starts the sound, a finger drag moves the crosshair, saved progress
and a gun bought with taps outlive a reload, and the script-mode commands driven through the page
answer exactly as the desktop game's.

Exits 77 (which CTest reports as skipped) with one line saying why where Chromium, emscripten or
the built page is missing.

usage: web_page_test.py --page FOLDER [--native FRISBEE] [unittest arguments]
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import web_browser  # noqa: E402

SKIPPED = 77
PAGE_WIDTH, PAGE_HEIGHT = 480, 800

options = None
server = None
browser = None


def skip(reason):
    print("SKIPPED: web page test: " + reason)
    sys.exit(SKIPPED)


def script(command):
    return browser.evaluate("Module.frisbee.script(%s)" % json.dumps(json.dumps(command)))


def next_frames(count=1):
    browser.evaluate("""new Promise((resolve) => {
        let left = %d;
        const step = () => { if (--left <= 0) { resolve(1); } else { requestAnimationFrame(step); } };
        requestAnimationFrame(step);
      })""" % count)


def open_page(query=""):
    browser.open(server.url("frisbee.html" + query))
    browser.wait_for("window.Module && (Module.frisbeeRunning || Module.frisbeeProblem)", "the game started")
    problem = browser.evaluate("Module.frisbeeProblem || ''")
    if problem:
        raise AssertionError("the game could not start in the page: " + problem)


def page_point(game_x, game_y):
    return browser.evaluate("Module.frisbee.pagePoint(%f, %f)" % (game_x, game_y))


def tap(path):
    """A mouse click in the middle of the UI object at `path`."""
    point = script({"cmd": "screen_point", "path": path})
    if not point["ok"]:
        raise AssertionError("no %s on screen: %s" % (path, point))
    click(*page_point(point["point"][0], point["point"][1]))


def copied_after(copies):
    browser.wait_for("Module.frisbeeCopies > %d && !Module.frisbeeCopying" % copies, "the change copied to IndexedDB")


def click(x, y):
    browser.mouse("mouseMoved", x, y, buttons=0)
    browser.mouse("mousePressed", x, y)
    next_frames(2)
    browser.mouse("mouseReleased", x, y)


def setUpModule():
    global server, browser
    server = web_browser.PageServer(options.page)
    browser = web_browser.Browser(options.chromium, PAGE_WIDTH, PAGE_HEIGHT)
    browser.call("Emulation.setDeviceMetricsOverride", width=PAGE_WIDTH, height=PAGE_HEIGHT,
                 deviceScaleFactor=1, mobile=False)


def tearDownModule():
    browser.close()
    server.close()


class WebPageTest(unittest.TestCase):
    def test_1_page_starts_and_draws_its_first_scene(self):
        open_page()
        browser.wait_for("Module.frisbee.script({cmd: 'state'}).frame >= 3", "three frames drawn")
        width, height, rows = browser.screenshot()
        resolution = script({"cmd": "state"})["resolution"]
        left, top = page_point(0, resolution[1])
        right, bottom = page_point(resolution[0], 0)
        self.assertLess(right - left, width + 1)

        inside = [rows[y][x] for y in range(int(top) + 2, int(bottom) - 2, 4)
                  for x in range(int(left) + 2, int(right) - 2, 4)]
        lit = [p for p in inside if max(p) > 24]
        self.assertGreater(len(lit), len(inside) // 2, "the game picture is mostly dark")
        colours = {(r >> 4, g >> 4, b >> 4) for r, g, b in inside}
        self.assertGreaterEqual(len(colours), 16, "the game picture has too few colours to be a scene")
        # The window is wider than the portrait picture: bars at the sides, black.
        bars = [rows[y][x] for y in range(0, height, 8) for x in list(range(0, int(left) - 1, 4)) +
                list(range(int(right) + 2, width, 4))]
        self.assertTrue(bars, "no room beside the picture")
        self.assertTrue(all(max(p) < 8 for p in bars), "the bars beside the picture are not black")

    def test_2_a_tap_on_a_level_button_opens_the_level(self):
        path = browser.wait_for("""(() => {
            const found = Module.frisbee.script({cmd: 'objects', component: 'LvBTN'}).objects;
            const shown = found.filter((o) => o.active);
            return shown.length ? shown[0].path : null;
          })()""", "a level button on screen")
        level = "Lv%d" % script({"cmd": "inspect", "path": path})["components"]["LvBTN"]["NoLv"]
        tap(path)
        browser.wait_for("Module.frisbee.script({cmd: 'state'}).scene === %s" % json.dumps(level),
                         "the level %s opened by the tap" % level)
        # Browsers keep a page silent until the player does something; the tap was that.
        browser.wait_for("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'",
                         "sound started by the tap")

    def test_3_a_finger_dragged_across_the_page_moves_the_crosshair(self):
        mover = browser.wait_for("""(() => {
            const found = Module.frisbee.script({cmd: 'objects', component: 'TouchMove'}).objects;
            return found.length ? found[0].path : null;
          })()""", "the level's finger control")
        crosshair = script({"cmd": "inspect", "path": mover})["components"]["TouchMove"]["Croshair"]
        before = script({"cmd": "inspect", "path": crosshair})["position"]
        x, y = page_point(210, 300)
        browser.touch("touchStart", x, y)
        next_frames()
        for step in range(1, 13):
            browser.touch("touchMove", x + 5 * step, y + 3 * step)
            next_frames()
        browser.touch("touchEnd")
        next_frames(2)
        after = script({"cmd": "inspect", "path": crosshair})["position"]
        self.assertGreater(after[0] - before[0], 20, "right on the page is right in the game")
        self.assertLess(after[1] - before[1], -10, "down on the page is down in the game")

    def test_4_saved_progress_outlives_a_reload(self):
        copies = browser.evaluate("Module.frisbeeCopies")
        reply = script({"cmd": "store_set", "key": "WebPageCheck", "int": 4242})
        self.assertTrue(reply["ok"], reply)
        copied_after(copies)
        browser.reload()
        browser.wait_for("window.Module && Module.frisbeeRunning", "the game started again")
        self.assertEqual(script({"cmd": "store"})["values"].get("WebPageCheck"), {"int": 4242})

    def test_5_a_gun_bought_with_taps_is_still_owned_after_a_reload(self):
        self.assertTrue(script({"cmd": "store_set", "key": "Coin", "int": 100000})["ok"])
        self.assertTrue(script({"cmd": "load", "scene": "GunShop"})["ok"])
        browser.wait_for("Module.frisbee.script({cmd: 'state'}).scene === 'GunShop'", "the gun shop")
        tap("Guns/Gun2")
        browser.wait_for("Module.frisbee.script({cmd: 'inspect', path: 'BuyPanel/BuyButton'}).active",
                         "the buy panel of gun 2")
        copies = browser.evaluate("Module.frisbeeCopies")
        tap("BuyPanel/BuyButton")
        browser.wait_for("(Module.frisbee.script({cmd: 'store'}).values.GUNSno2 || {}).int === 1", "gun 2 owned")
        coins = script({"cmd": "store"})["values"]["Coin"]["int"]
        self.assertLess(coins, 100000, "buying costs coins")
        copied_after(copies)
        browser.reload()
        browser.wait_for("window.Module && Module.frisbeeRunning", "the game started again")
        values = script({"cmd": "store"})["values"]
        self.assertEqual(values.get("GUNSno2"), {"int": 1})
        self.assertEqual(values.get("Coin"), {"int": coins})

    def test_6_script_commands_in_the_page_answer_as_on_the_desktop(self):
        if not options.native:
            self.skipTest("no desktop game given (--native)")
        browser.call("Storage.clearDataForOrigin", origin=server.url("")[:-1], storageTypes="indexeddb")
        open_page("?script")
        scenes = script({"cmd": "scenes"})["scenes"]
        level = next((s for s in scenes if s.startswith("Lv")), None)
        if level is None:
            self.skipTest("no shooting level in the build")
        commands = [{"cmd": "frames", "n": 5}, {"cmd": "load", "scene": level},
                    {"cmd": "until", "scene": level, "max_seconds": 5}, {"cmd": "run", "seconds": 3},
                    {"cmd": "drag", "dx": 6, "dy": -4, "frames": 30}, {"cmd": "run", "seconds": 4},
                    {"cmd": "state"}, {"cmd": "statics"}, {"cmd": "store"}]
        in_page = [script(c) for c in commands]
        data = tempfile.mkdtemp(prefix="frisbee-web-native-")
        try:
            lines = "".join(json.dumps(c) + "\n" for c in commands)
            run = subprocess.run([options.native, "--headless", "--script", "-", "--data-dir", data],
                                 input=lines, capture_output=True, text=True, timeout=300, check=True)
        finally:
            shutil.rmtree(data, ignore_errors=True)
        on_desktop = [json.loads(line) for line in run.stdout.splitlines()]
        for command, page_reply, desktop_reply in zip(commands, in_page, on_desktop):
            self.assertEqual(page_reply, desktop_reply, "the replies to %s differ" % command["cmd"])
        self.assertEqual(len(in_page), len(on_desktop))


def main():
    global options
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", required=True, help="folder with frisbee.html, .js, .wasm, .data")
    parser.add_argument("--native", help="the desktop game, for the script comparison")
    options, rest = parser.parse_known_args()
    options.chromium = web_browser.find_chromium()
    if not options.chromium:
        skip("no Chromium here (install chromium, or name it in CHROMIUM)")
    if not shutil.which("emcc"):
        skip("no emscripten here, so no current web build (install emscripten, then scripts/web --build)")
    if not os.path.exists(os.path.join(options.page, "frisbee.html")):
        skip("no web build in %s (scripts/web --build makes it)" % options.page)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
