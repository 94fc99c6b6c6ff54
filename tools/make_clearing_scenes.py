#!/usr/bin/env python3
"""Writes the clearing levels' scene files: the select screen "LevelSelect" and the twelve timed
clearing levels "Level", "Level2" .. "Level12", and adds any of them missing from the build list
(at its end; their place in it does not matter to them).

The files are committed; run this after changing it and commit what it writes. The game checks
them with `frisbee --check-scenes`.

A clearing level is a culture under the microscope: viruses drift over it, ripen and split in
two; a touch bursts one (tough ones take two). Coins turn up now and then, and in some plays a
vial that doubles the level's EXP. The manager (LVmanager) runs the countdown and the end.
Screen-space positions are game pixels of the 420 x 800 portrait screen, origin bottom left; on the
wider 480 x 800 screen the backgrounds and bars stretch, the counters keep to their edges and the
field, the views and the panels keep to the middle (the `anchor` of each element).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_scenes import (CENTRE, GOLD, INK, ROOT, STRETCH, WHITE, W, H, button, group, image, label,  # noqa: E402
                         write)

LEVELS = 12
TEAL = [0.03, 0.16, 0.2, 1]
GREEN = [0.55, 1.0, 0.45, 1]
PANEL_INK = INK


def scene_name(n):
    return "Level" if n == 1 else "Level%d" % n


def level_plan(n):
    """Everything rises with the level: more viruses, more time (less per virus), faster drift,
    quicker ripening, more tough ones; the EXP thresholds on the best time left rise too."""
    viruses = 15 + 4 * (n - 1)                      # 15 .. 59
    seconds = 30 + 2 * (n - 1)                      # 30 .. 52
    return {
        "AllVirus": viruses,
        "Timer": seconds,
        "MidTimer": round(seconds * 0.2),           # 8 .. 15 s left
        "HighTimer": round(seconds * 0.4),          # 16 .. 29 s left
        "StartCount": 5 + n // 2,                   # 5 .. 11 on the field when play starts
        "MaxOnField": 8 + n // 2,                   # 8 .. 14 at once
        "EnterEvery": round(max(0.45, 1.1 - 0.06 * (n - 1)), 2),
        "Speed": 45 + 6 * (n - 1),                  # 45 .. 111 px/s
        "RipenTime": max(5.0, 11 - 0.5 * (n - 1)),  # 11 .. 5.5 s until a virus splits
        "ToughShare": 0 if n < 4 else round(min(0.45, 0.06 * (n - 3)), 2),
    }


def music(name, clip, children):
    return {"name": name, "active": False, "audio": {"clip": clip, "loop": True, "play_on_show": True},
            "children": children}


TOP = ("centre", "top")
BOTTOM = ("centre", "bottom")


def counter(name, x, y, picture, text, anchor, width=90):
    return group(name, (x, y), (width + 40, 48), anchor, [
        image("Icon", (-24, 0), (40, 40), picture=picture),
        label("Count", (26 + width / 2 - 40, 0), text, size=32, box=(width, 44), align="left")])


def virus(i):
    return {"name": "Virus%d" % i, "active": False, "ui": {"size": [72, 72], "image": {"picture": "clearing_virus"}},
            "audio": {"clip": "clearing_pop"},
            "components": [{"type": "Virus", "Radius": 38, "Nest": "Player/Field", "Picture": "clearing_virus",
                            "ShellPicture": "clearing_virus_tough", "BurstPicture": "clearing_splat",
                            "PopSound": "clearing_pop", "CrackSound": "clearing_crack"}]}


def pickup(name, picture, size, **fields):
    component = {"type": "FieldPickup", "Nest": "Player/Field"}
    component.update(fields)
    return {"name": name, "active": False, "ui": {"size": [size, size], "image": {"picture": picture}},
            "audio": {"clip": component["PickSound"]}, "components": [component]}


def play_view(plan):
    top = 764
    # The field keeps to the middle of a wider screen; its viruses drift where the design says.
    field = {"name": "Field", "ui": {"size": [W, H], "anchor": list(CENTRE)},
             "children": [virus(i) for i in range(1, plan["MaxOnField"] + 1)] + [
                 pickup("Coin1", "icon_coin", 60, Coins=5, LifeTime=4, Radius=36, PickSound="coin"),
                 pickup("Coin2", "icon_coin", 60, Coins=5, LifeTime=4, Radius=36, PickSound="coin"),
                 pickup("Vial", "clearing_vial", 76, Coins=0, DoublesExp=True, LifeTime=3.5, Radius=40,
                        PickSound="clearing_sparkle", Badge="Player/ExpBadge")],
             "components": [
                 {"type": "VirusNest", "Manager": "Manager", "FieldMin": [14, 96], "FieldMax": [406, 722],
                  **{k: plan[k] for k in ("StartCount", "MaxOnField", "EnterEvery", "Speed", "RipenTime",
                                          "ToughShare")}},
                 {"type": "PickupSpawner", "Nest": "Player/Field", "CoinEvery": 6, "VialChance": 0.35},
                 {"type": "TouchField", "Nest": "Player/Field"}]}
    return {"name": "Player", "active": False, "children": [
        {"name": "Camera", "tag": "MainCamera", "camera": {"clear_color": TEAL}},
        image("Culture", (W / 2, H / 2), (W, H), picture="clearing_culture", anchor=STRETCH),
        field,
        image("TopBar", (W / 2, top), (W, 72), picture="panel_dark", color=[1, 1, 1, 0.92],
              anchor=("stretch", "top")),
        counter("Timer", 56, top, "icon_timer", str(plan["Timer"]), ("left", "top")),
        counter("Viruses", 186, top, "clearing_virus", str(plan["AllVirus"]), TOP),
        counter("Coins", 320, top, "icon_coin", "0", ("right", "top")),
        group("CoinFx", (330, 712), (100, 40), ("right", "top"), [
            image("Icon", (-18, 0), (34, 34), picture="icon_coin"),
            label("Plus", (22, 0), "+5", size=28, color=GOLD, box=(60, 36), align="left")], active=False),
        group("ExpBadge", (W / 2, 48), (200, 52), BOTTOM, [
            image("Back", (0, 0), (200, 52), picture="panel_dark"),
            image("Icon", (-70, 0), (44, 44), picture="clearing_vial"),
            label("Text", (16, 0), "EXP x2", size=28, color=[0.55, 0.95, 1, 1], box=(140, 40))], active=False),
    ]}


def opening(n, plan):
    return music("MusicOp", "music_play", [
        label("Title", (W / 2, 610), "LEVEL %d" % n, size=60, color=GOLD, box=(360, 80), anchor=CENTRE),
        image("Germ", (W / 2, 450), (170, 170), picture="clearing_virus", anchor=CENTRE),
        label("Goal", (W / 2, 300), "Clear %d viruses" % plan["AllVirus"], size=36, box=(380, 50), anchor=CENTRE),
        label("Time", (W / 2, 250), "in %d seconds" % plan["Timer"], size=30, color=[1, 1, 1, 0.85],
              box=(380, 44), anchor=CENTRE),
        label("Hint", (W / 2, 150), "Tap them before they split!", size=26, color=GREEN, box=(400, 40),
              anchor=CENTRE),
    ])


def closing_view():
    stars = []
    for i, x in enumerate((120, 210, 300)):
        stars.append(image("Slot%d" % (i + 1), (x, 455 + (10 if i == 1 else 0)), (88, 88),
                           picture="clearing_star_empty", anchor=CENTRE))
    for i, x in enumerate((120, 210, 300)):
        stars.append(image("Star%d" % (i + 1), (x, 455 + (10 if i == 1 else 0)), (96, 96), picture="clearing_star",
                           active=False, anchor=CENTRE))
    return music("MusicSlose", "music_menu", [
        label("Caption", (W / 2, 640), "CLEARED", size=26, color=[1, 1, 1, 0.8], box=(300, 36), anchor=CENTRE),
        label("Percent", (W / 2, 590), "0%", size=64, color=WHITE, box=(300, 80), anchor=CENTRE),
        {"name": "Bar", "position": [W / 2, 535, 0],
         "ui": {"size": [300, 26], "anchor": list(CENTRE),
                "image": {"picture": "white", "color": [0.05, 0.1, 0.16, 0.85]},
                "bar": {"fill": 0, "fill_color": [0.45, 0.95, 0.35, 1]}}},
    ] + stars + [
        label("Perfect", (W / 2, 380), "PERFECT!", size=44, color=GOLD, box=(320, 60), active=False, anchor=CENTRE),
    ])


def score_panel():
    return group("PanelScore", (W / 2, 250), (340, 150), CENTRE, active=False, children=[
        image("Card", (0, 0), (340, 150), picture="panel"),
        image("CoinIcon", (-110, 32), (44, 44), picture="icon_coin"),
        label("Coins", (10, 32), "0", size=38, color=PANEL_INK, box=(180, 48), align="left"),
        image("ExpIcon", (-110, -34), (44, 44), picture="clearing_vial"),
        label("Exp", (10, -34), "0EXP", size=38, color=PANEL_INK, box=(180, 48), align="left"),
    ])


def double_notice():
    return group("DoubleExp", (W / 2, 150), (360, 60), CENTRE, active=False, children=[
        image("Back", (0, 0), (360, 60), picture="panel_dark"),
        image("Icon", (-150, 0), (44, 44), picture="clearing_vial"),
        label("Title", (-78, 0), "DOUBLE", size=24, color=[0.55, 0.95, 1, 1], box=(100, 36)),
        label("Original", (0, 0), "0", size=26, color=[1, 1, 1, 0.6], box=(70, 36)),
        label("Arrow", (42, 0), ">", size=26, box=(20, 36)),
        label("Doubled", (88, 0), "0", size=32, color=GOLD, box=(80, 40)),
        button("Close", (152, 0), (40, 40), "Manager", "LVmanager", "CloseNOTIv", caption="x",
               picture="button_round", caption_size=22)])


def back_button(n):
    """Back to the select screen. Cleared with a star or more, it also opens the next level: the
    press first arms the LoadLvBTN by the stars (UnlockByStars), then LoadLEVEL2 writes the flag."""
    on_click = [{"target": "BtnBack", "component": "LoadLvBTN", "action": "LoadLEVEL2"}]
    loader = {"type": "LoadLvBTN", "NameLv2": "LevelSelect", "audioSource": "BtnBack", "Klicksound": "click"}
    components = [loader]
    if n < LEVELS:
        loader["prefName"] = "Level%d" % (n + 1)
        components.append({"type": "UnlockByStars", "Manager": "Manager", "Button": "BtnBack", "StarsNeeded": 1})
        on_click.insert(0, {"target": "BtnBack", "component": "UnlockByStars", "action": "CheckStars"})
    return {"name": "BtnBack", "active": False, "position": [W / 2, 64, 0],
            "ui": {"size": [220, 64], "anchor": list(BOTTOM), "image": {"picture": "button"},
                   "button": {"on_click": on_click}},
            "audio": {"clip": "click"}, "components": components,
            "children": [label("Caption", (0, 0), "LEVELS", size=28, box=(220, 64))]}


def level(n):
    plan = level_plan(n)
    manager = {"type": "LVmanager", "CamOP": "CamOP", "Player": "Player",
               "AllVirus": plan["AllVirus"], "Timer": plan["Timer"], "TimerTextUI": "Player/Timer/Count",
               "PanelScore": "PanelScore", "Percent": "MusicSlose/Percent", "PercentBar": "MusicSlose/Bar",
               "MusicOp": "MusicOp", "MusicSlose": "MusicSlose", "CrosF": "CrosF",
               "Star1": "MusicSlose/Star1", "Star2": "MusicSlose/Star2", "Star3": "MusicSlose/Star3",
               "BtnBack": "BtnBack", "NamaStarSave": "StarSaveLv%d" % n, "pRFECT": "MusicSlose/Perfect",
               "TimeSave": "TimeLv%d" % n, "ThevUi": "Player/Viruses/Count", "GetExpUi": "PanelScore/Exp",
               "GetCoinUi": "PanelScore/Coins", "MidTimer": plan["MidTimer"], "HighTimer": plan["HighTimer"],
               "CoinFindUI": "Player/Coins/Count", "GetCoinAnim": "Player/CoinFx",
               "OrilEXPUI": "DoubleExp/Original", "DobelEXPUI": "DoubleExp/Doubled", "DobelEXPNOTIV": "DoubleExp"}
    objects = [
        {"name": "CamOP", "active": False, "tag": "MainCamera", "camera": {"clear_color": TEAL},
         "children": [image("Backdrop", (W / 2, H / 2), (W, H), picture="clearing_culture", color=[0.55, 0.6, 0.7, 1],
                            anchor=STRETCH)]},
        play_view(plan),
        opening(n, plan),
        closing_view(),
        group("CrosF", (W / 2, 700), (340, 84), CENTRE, [
            image("Ribbon", (0, 0), (340, 84), picture="panel_dark"),
            label("Text", (0, 0), "FINISH!", size=48, color=GOLD, box=(320, 70))], active=False),
        score_panel(),
        double_notice(),
        back_button(n),
        {"name": "Manager", "components": [manager]},
    ]
    return {"comment": "Generated by tools/make_clearing_scenes.py: clearing level %d, %d viruses in %d s"
                       % (n, plan["AllVirus"], plan["Timer"]),
            "objects": objects}


def level_select():
    buttons = []
    for n in range(1, LEVELS + 1):
        row, col = (n - 1) // 3, (n - 1) % 3
        buttons.append(button("Level%d" % n, (90 + col * 120, 580 - row * 128), (92, 92), "Select", "LvSelect",
                              "lV%d" % n, caption=str(n), picture="button_round", caption_size=36, anchor=CENTRE))
    select = {"type": "LvSelect"}
    select.update({"BtnLv%d" % n: "Levels/Level%d" % n for n in range(1, LEVELS + 1)})
    stars = {"type": "SavedStars", "KeyPrefix": "StarSaveLv"}
    stars.update({"Stars%d" % n: "Levels/Stars%d" % n for n in range(1, LEVELS + 1)})
    stars.update({"Picture%d" % k: "star%d" % k for k in range(4)})
    for n in range(1, LEVELS + 1):
        row, col = (n - 1) // 3, (n - 1) % 3
        buttons.append(image("Stars%d" % n, (90 + col * 120, 580 - row * 128 - 58), (84, 30), picture="star0",
                             anchor=CENTRE))
    return {"comment": "Generated by tools/make_clearing_scenes.py: the clearing levels' select screen",
            "objects": [
                {"name": "Main Camera", "tag": "MainCamera", "camera": {"clear_color": TEAL}},
                image("Background", (W / 2, H / 2), (W, H), picture="clearing_culture", anchor=STRETCH),
                image("Germ", (56, 712), (76, 76), picture="clearing_virus", anchor=TOP),
                label("Title", (W / 2 + 36, 712), "VIRUS LAB", size=48, color=GOLD, box=(300, 64), anchor=TOP),
                label("Hint", (W / 2, 650), "A star opens the next level", size=22, color=[1, 1, 1, 0.8],
                      box=(400, 30), anchor=TOP),
                {"name": "Levels", "children": buttons},
                button("MenuButton", (W / 2, 62), (220, 64), "Select", "LvSelect", "KeMenu", caption="MENU",
                       anchor=BOTTOM),
                {"name": "Select", "components": [select, stars]},
            ]}


def add_to_build_list():
    path = os.path.join(ROOT, "build.json")
    with open(path) as f:
        scenes = json.load(f)["scenes"]
    for name in ["LevelSelect"] + [scene_name(n) for n in range(1, LEVELS + 1)]:
        if name not in scenes:
            scenes.append(name)
    write("build.json", {"scenes": scenes})


def main():
    write("scenes/LevelSelect.json", level_select())
    for n in range(1, LEVELS + 1):
        write("scenes/%s.json" % scene_name(n), level(n))
    add_to_build_list()


if __name__ == "__main__":
    main()
