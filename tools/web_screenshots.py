#!/usr/bin/env python3
"""The README's pictures of the game in a browser: the web build in headless Chromium at a
480 x 800 page, the first menu and a level in play after a tap on its button and a drag.

usage: web_screenshots.py [--page FOLDER] [--out FOLDER]
"""
import argparse
import base64
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_browser  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def save(browser, path):
    data = browser.call("Page.captureScreenshot", format="png")["data"]
    with open(path, "wb") as f:
        f.write(base64.b64decode(data))
    print("web_screenshots: wrote " + path)


def frames(browser, count):
    browser.evaluate("""new Promise((resolve) => {
        let left = %d;
        const step = () => { if (--left <= 0) { resolve(1); } else { requestAnimationFrame(step); } };
        requestAnimationFrame(step);
      })""" % count)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", default=os.path.join(ROOT, "build", "web", "src", "app"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    options = parser.parse_args()
    server = web_browser.PageServer(options.page)
    try:
        with web_browser.Browser(web_browser.find_chromium()) as browser:
            browser.call("Emulation.setDeviceMetricsOverride", width=480, height=800, deviceScaleFactor=1,
                         mobile=False)
            browser.open(server.url("frisbee.html"))
            browser.wait_for("window.Module && Module.frisbeeFirstFrameMs", "the first frame")
            script = lambda c: browser.evaluate("Module.frisbee.script(%s)" % json.dumps(json.dumps(c)))
            first = browser.wait_for("""(() => {
                const shown = Module.frisbee.script({cmd: 'objects', component: 'LvBTN'}).objects
                    .filter((o) => o.active);
                return shown.length ? shown[0].path : null;
              })()""", "a level button")
            frames(browser, 30)
            save(browser, os.path.join(options.out, "web-menu.png"))
            at = script({"cmd": "inspect", "path": first})["position"]
            x, y = browser.evaluate("Module.frisbee.pagePoint(%f, %f)" % (at[0], at[1]))
            browser.mouse("mousePressed", x, y)
            frames(browser, 2)
            browser.mouse("mouseReleased", x, y)
            browser.wait_for("Module.frisbee.script({cmd: 'state'}).scene.startsWith('Lv')", "the level")
            frames(browser, 300)
            x, y = browser.evaluate("Module.frisbee.pagePoint(210, 350)")
            browser.mouse("mousePressed", x, y)
            for step in range(40):
                browser.mouse("mouseMoved", x - step * 2, y - step * 3)
                frames(browser, 1)
            save(browser, os.path.join(options.out, "web-level.png"))
            browser.mouse("mouseReleased", x - 80, y - 120)
    finally:
        server.close()


if __name__ == "__main__":
    main()
