#!/usr/bin/env python3
"""Makes the README's clearing-level screenshots with the game itself: docs/screenshots/clearing.png
(viruses on the field, one bursting under a tap) and clearing_end.png (the result after the level
was cleared). The game runs a script in a window (SDL draws offscreen where there is no display);
this tool plays it through the script commands like a quick thumb: it taps the biggest virus (the
one closest to splitting) about five times a second.

    xvfb-run -a -s "-screen 0 1280x1024x24" tools/make_clearing_screenshots.py [GAME]
"""

import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
GAME = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/release/src/app/frisbee")
OUT = os.path.join(ROOT, "docs/screenshots")


class Session:
    def __init__(self, data):
        self.game = subprocess.Popen([GAME, "--script", "-", "--scene", "Level", "--data-dir", data],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, **command):
        self.game.stdin.write(json.dumps(command) + "\n")
        self.game.stdin.flush()
        reply = json.loads(self.game.stdout.readline())
        if not reply.get("ok"):
            sys.exit("make_clearing_screenshots: %s -> %s" % (command, reply))
        return reply

    def shown(self, path):
        return self.ask(cmd="inspect", path=path)["active"]

    def tap_biggest_virus(self):
        best = None
        for entry in self.ask(cmd="objects", component="Virus")["objects"]:
            if not entry["active"]:
                continue
            virus = self.ask(cmd="inspect", path=entry["path"])
            if virus["ui"]["picture"] != "clearing_splat" and (best is None or virus["scale"][0] > best["scale"][0]):
                best = virus
        if best:
            # Where it is drawn: the field keeps to the middle of a wider screen.
            x, y = self.ask(cmd="screen_point", path=best["path"])["point"]
            self.ask(cmd="touch", phase="began", x=x, y=y)


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        game = Session(data)
        game.ask(cmd="run", seconds=7)
        for _ in range(3):
            game.tap_biggest_virus()
            game.ask(cmd="frames", n=12)
        game.tap_biggest_virus()
        game.ask(cmd="frames", n=6)  # the tapped virus is bursting
        game.ask(cmd="screenshot", file=os.path.join(OUT, "clearing.png"))
        while not game.shown("CrosF"):
            game.tap_biggest_virus()
            game.ask(cmd="frames", n=12)
        game.ask(cmd="run", seconds=30)  # 6 s of the end at a fifth of the speed
        game.ask(cmd="screenshot", file=os.path.join(OUT, "clearing_end.png"))
        game.ask(cmd="quit")
        game.game.wait()
    print("make_clearing_screenshots: wrote docs/screenshots/clearing.png and clearing_end.png")


if __name__ == "__main__":
    main()
