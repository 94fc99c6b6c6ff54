#!/usr/bin/env python3
"""Writes the generated scene files: the build list, the shooting levels Lv1..Lv20, the
placeholder menu, the loading scene and the prefabs they share.

The files are committed; run this after changing it and commit what it writes. The game checks
them with `frisbee --check-scenes`.

Screen-space positions are game pixels of the 420 x 800 portrait screen, origin bottom left.
World units are metres: +x right, +y up, the camera looks along -z.
"""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
W, H = 420, 800

WHITE = [1, 1, 1, 1]
GOLD = [1.0, 0.84, 0.25, 1]
INK = [0.10, 0.12, 0.20, 1]


def write(relative, document):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


def label(name, pos, text, size=28, color=WHITE, box=(200, 40), align="center", **extra):
    obj = {"name": name, "position": [pos[0], pos[1], 0],
           "ui": {"size": list(box), "label": {"text": text, "size": size, "color": color, "align": align}}}
    obj.update(extra)
    return obj


def image(name, pos, size, picture=None, color=WHITE, **extra):
    part = {"color": color}
    if picture:
        part["picture"] = picture
    obj = {"name": name, "position": [pos[0], pos[1], 0], "ui": {"size": list(size), "image": part}}
    obj.update(extra)
    return obj


def button(name, pos, size, target, component, action, caption=None, picture="button", children=None,
           caption_size=26, **extra):
    obj = {"name": name, "position": [pos[0], pos[1], 0],
           "ui": {"size": list(size), "image": {"picture": picture},
                  "button": {"on_click": [{"target": target, "component": component, "action": action}]}}}
    kids = list(children or [])
    if caption:
        kids.append(label("Caption", (0, 0), caption, size=caption_size, color=WHITE, box=size))
    if kids:
        obj["children"] = kids
    obj.update(extra)
    return obj


def click_player():
    return {"name": "ClickPlayer", "audio": {"clip": "click"}}


# ---------------------------------------------------------------- prefabs

def hud_prefab():
    """Everything a shooting level shows in screen space, and the level manager."""
    top = 764
    result_children = [
        image("Dim", (0, 0), (W, H), color=[0.02, 0.03, 0.08, 0.55]),
        image("Card", (0, 0), (360, 470), picture="panel"),
        label("Title", (0, 190), "RESULT", size=38, color=INK, box=(300, 50)),
        {"name": "FrisbeeRow", "position": [0, 115, 0], "children": [
            image("Icon", (-80, 0), (52, 52), picture="icon_frisbee"),
            label("Count", (30, 0), "0", size=40, color=INK, box=(140, 50), align="left")]},
        {"name": "CoinRow", "position": [0, 45, 0], "children": [
            image("Icon", (-80, 0), (52, 52), picture="icon_coin"),
            label("Coins", (30, 0), "0", size=40, color=INK, box=(140, 50), align="left")]},
        image("Stars", (0, -40), (240, 80), picture="star0"),
        label("Praise", (0, -115), "FINE", size=44, color=[0.95, 0.45, 0.10, 1], box=(320, 60)),
        button("BackButton", (0, -190), (200, 64), "ResultPanel/BackButton", "LoadLvBTN", "LoadLEVEL",
               caption="MENU",
               components=[{"type": "LoadLvBTN", "NameLv": "Menu", "audioSource": "ResultPanel/BackButton",
                            "Klicksound": "click"}],
               audio={"clip": "click"}),
    ]
    result = {"name": "ResultPanel", "active": False, "position": [W / 2, H / 2, 0],
              "children": result_children,
              "components": [{"type": "ScoreShow", "GetFrezz": "ResultPanel/FrisbeeRow",
                              "GetCoin": "ResultPanel/CoinRow", "GetStar": "ResultPanel/Stars",
                              "GetPujian": "ResultPanel/Praise", "BackBTN": "ResultPanel/BackButton"}]}
    crosshair = image("Crosshair", (W / 2, H / 2), (96, 96), picture="crosshair",
                      components=[{"type": "TouchMove", "xMin": 24, "xMax": W - 24, "yMin": 150, "yMax": H - 90,
                                   "Croshair": "Crosshair", "CanShoot": True, "FlashPanel": "FlashPanel"}])
    slow = button("TimeSlow", (W - 66, 74), (104, 104), "Crosshair", "TouchMove", "OnSlomo",
                  picture="button_round",
                  children=[image("Icon", (0, 4), (60, 60), picture="icon_slowmo"),
                            label("Caption", (0, -40), "SLOW", size=18, box=(100, 24))])
    return {
        "name": "HUD",
        "children": [
            image("FlashPanel", (W / 2, H / 2), (W, H), picture="flash", color=[1, 1, 1, 0.35], active=False),
            image("SlomoFx", (W / 2, H / 2), (W, H), picture="vignette", color=[0.35, 0.6, 1.0, 0.85]),
            {"name": "EndSlomoSound", "audio": {"clip": "slomo_end", "play_on_show": True}},
            image("TopBar", (W / 2, top), (W, 72), picture="panel_dark", color=[1, 1, 1, 0.9]),
            {"name": "Timer", "position": [70, top, 0], "children": [
                image("Icon", (-30, 0), (40, 40), picture="icon_timer"),
                label("Seconds", (18, 0), "30", size=34, box=(70, 44), align="left")]},
            {"name": "Hits", "position": [210, top, 0], "children": [
                image("Icon", (-70, 0), (40, 40), picture="icon_frisbee"),
                label("Count", (-22, 0), "0", size=34, box=(50, 44), align="right"),
                label("Slash", (10, 0), "/", size=28, color=[1, 1, 1, 0.7], box=(20, 44)),
                label("Total", (43, 0), "10", size=28, color=[1, 1, 1, 0.8], box=(50, 44), align="left")]},
            label("Score", (350, top), "0", size=30, color=GOLD, box=(120, 44), align="right"),
            crosshair,
            slow,
            result,
            {"name": "Manager", "components": [{
                "type": "TimerManager", "TimerUI": "Timer/Seconds", "finPanel": "ResultPanel",
                "CounHitUI": "Hits/Count", "FinCounHitUI": "ResultPanel/FrisbeeRow/Count",
                "AllFresbeUI": "Hits/Total", "TimerOBJl": "Timer", "ScoreUI": "Score",
                "StarGET": "ResultPanel/Stars", "Star0": "star0", "Star1": "star1", "Star2": "star2",
                "Star3": "star3", "PujianUI": "ResultPanel/Praise", "GetCoinUI": "ResultPanel/CoinRow/Coins"}]},
        ],
    }


def range_prefab():
    """The indoor range: camera, floor, walls and some dressing. Nothing here takes ray casts."""
    def block(name, pos, scale, texture, color=WHITE, mesh="cube", solid=True):
        obj = {"name": name, "position": pos, "scale": scale,
               "mesh": {"mesh": mesh, "texture": texture, "color": color}}
        if solid:
            obj["collider"] = {"shape": "box", "size": [1, 1, 1], "raycast": False}
        return obj
    return {
        "name": "Range",
        "children": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.7, 6.5], "rotation": [4, 0, 0],
             "camera": {"fov": 62, "near": 0.1, "far": 120, "clear_color": [0.55, 0.75, 0.95, 1]}},
            {"name": "Floor", "position": [0, -0.25, -12], "scale": [18, 0.5, 44],
             "mesh": {"mesh": "cube", "texture": "floor"},
             "collider": {"shape": "box", "size": [1, 1, 1], "raycast": False}},
            block("BackWall", [0, 5, -34], [18, 10, 0.5], "wall"),
            block("LeftWall", [-9, 5, -12], [0.5, 10, 44], "wall", [0.92, 0.95, 1, 1]),
            block("RightWall", [9, 5, -12], [0.5, 10, 44], "wall", [0.92, 0.95, 1, 1]),
            block("Ceiling", [0, 10, -12], [18, 0.5, 44], "wall", [0.8, 0.82, 0.9, 1]),
            block("LaneStripe", [0, 0.01, -12], [0.25, 0.02, 44], "white", [1, 0.85, 0.3, 1], solid=False),
            block("Counter", [0, 0.5, 4.6], [6, 1.0, 0.8], "wood"),
        ] + [block("Pillar%d" % i, [side * 8.2, 5, -4 - 9 * i], [0.8, 10, 0.8], "metal", [0.8, 0.85, 0.95, 1])
             for i in range(3) for side in (-1, 1)],
    }


def frisbee(name, special=False, health=2, color=None, mesh="frisbee"):
    disc = {"name": "Disc", "scale": [1.7, 1.7, 1.7],
            "mesh": {"mesh": mesh, "texture": mesh, "color": color or WHITE},
            "components": [{"type": "AutoRotate", "speed": 900}]}
    return {
        "name": name, "tag": "Enemy",
        # The body is the disc as drawn (the mesh's rim, 1 m across, times the Disc's scale); rays
        # aim at a volume of their own, so aiming does not depend on the drawn size. Thrown
        # frisbees start inside one another at their launcher and pass through one another.
        "collider": {"shape": "cylinder", "size": [0.85, 0.1275, 0], "center": [0, -0.0128, 0],
                     "aim": {"size": [0.32, 0.22, 0], "center": [0, 0, 0]}, "group": "frisbees"},
        "rigidbody": {"mass": 0.175, "drag": 0.05, "angular_drag": 0.5, "friction": 0.6, "restitution": 0.2},
        "components": [{"type": "EnemyScript", "health": health, "EnemyObj": name, "Special": special,
                        "DieFx5": "Burst5", "DieFx10": "Burst10", "DieFx50": "Burst50", "PecahanOBj": "Shards"}],
        "children": [disc],
    }


def burst(name, color, scale):
    return {"name": name, "scale": [scale, scale, scale],
            "mesh": {"mesh": "burst", "color": color, "unlit": True},
            "components": [{"type": "FaceCamera"}, {"type": "DestroyInTime", "TimeDes": 1, "HitFx": name}],
            "children": [{"name": "Pop", "audio": {"clip": "break", "play_on_show": True}}]}


def shards():
    pieces = []
    for i in range(6):
        angle = i * math.pi / 3
        pieces.append({"name": "Shard", "position": [round(0.16 * math.cos(angle), 3), 0.02 * (i % 2),
                                                    round(0.16 * math.sin(angle), 3)],
                       "rotation": [0, i * 60, 0],
                       "mesh": {"mesh": "fragment", "texture": "frisbee"},
                       "collider": {"shape": "box", "size": [0.12, 0.03, 0.08], "raycast": False},
                       "rigidbody": {"mass": 0.02, "restitution": 0.3}})
    return {"name": "Shards", "children": pieces,
            "components": [{"type": "DestroyInTime", "TimeDes": 2, "HitFx": "Shards"}]}


def templates_prefab():
    return {
        "name": "Templates", "active": False,
        "children": [
            frisbee("Frisbee"),
            frisbee("ToughFrisbee", health=7, color=[0.75, 0.9, 1.0, 1]),
            frisbee("SpecialFrisbee", special=True, mesh="frisbee_special"),
            burst("Burst5", [1.0, 0.75, 0.3, 1], 0.9),
            burst("Burst10", [1.0, 0.95, 0.45, 1], 1.2),
            burst("Burst50", [1.0, 0.5, 0.95, 1], 1.8),
            shards(),
        ],
    }


def launcher_prefab():
    return {"name": "Launcher",
            "children": [{"name": "Body", "mesh": {"mesh": "launcher", "texture": "launcher"}},
                         {"name": "Stand", "position": [0, -0.55, 0], "mesh": {"mesh": "target_stand", "texture": "metal"}}],
            "components": [{"type": "ShootOBJ", "projectile": "/Templates/Frisbee"}]}


# ---------------------------------------------------------------- levels

def level_plan(n):
    """Difficulty rises with n: more frisbees, more launchers, faster and more often, tougher
    and special frisbees later; the time grows less than the work does."""
    t = (n - 1) / 19.0
    frisbees = 10 + round(t * 20)                    # 10 .. 30
    seconds = 30 + 5 * ((n - 1) // 4)                # 30 .. 50
    launchers = min(2 + (n - 1) // 3, 6)             # 2 .. 6
    wait = max(1, round(3 - 2 * t))                  # 3 .. 1 s between launches
    speed = round(82 + 58 * t)                       # launch force 82 .. 140
    tough = n >= 8
    special = n >= 5
    return frisbees, seconds, launchers, wait, speed, tough, special


# Launch sites: (x, y, z) along the floor sides, thrown across the hall and upwards. The portrait
# view is narrow (about 35 degrees across), so each site stands just inside the edge of the view
# at its distance: the player sees where the next frisbee comes from.
SITES = [(-3.9, 0.6, -9), (3.9, 0.6, -11), (-5.2, 0.6, -16), (5.0, 0.6, -14), (-3.0, 0.6, -6), (5.8, 0.6, -19)]


def launcher(i, n, wait, speed, tough):
    x, y, z = SITES[i]
    side = -1 if x < 0 else 1
    yaw = side * (70 + (i * 7 + n * 3) % 20)        # across the hall, a little away from the camera
    pitch = 32 + (i * 5 + n) % 14
    projectile = "/Templates/ToughFrisbee" if tough and i % 2 == 1 else "/Templates/Frisbee"
    return {"prefab": "launcher", "name": "Launcher%d" % (i + 1), "position": [x, y, z],
            "rotation": [pitch, yaw, 0],
            "overrides": {"": {"components": {"ShootOBJ": {"waitingTime": wait + (i % 2),
                                                           "Speed": speed, "projectile": projectile}}},
                          "Stand": upright_stand(pitch)}}


def upright_stand(pitch):
    """The launcher aims by pitching as a whole; its stand turns back so it stays on the floor."""
    a = math.radians(pitch)
    return {"rotation": [-pitch, 0, 0], "position": [0, round(-0.55 * math.cos(a), 4), round(0.55 * math.sin(a), 4)]}


def special_launcher(n, seconds):
    """Launches the odd special frisbee; the golden disc on top shows one is ready."""
    return {"prefab": "launcher", "name": "SpecialLauncher", "position": [0, 0.6, -20],
            "rotation": [55, 0, 0],
            "overrides": {"": {"components": {"ShootOBJ": {
                "waitingTime": max(6, seconds // 3), "Speed": 95, "projectile": "/Templates/SpecialFrisbee",
                "SpecialSpwn": True, "SpawnObj": "Ready"}}},
                          "Ready": {"active": True}, "Stand": upright_stand(55)},
            "comment": "The golden disc on top marks the first special frisbee; nothing shows it again"}


def level(n):
    frisbees, seconds, launchers, wait, speed, tough, special = level_plan(n)
    objects = [
        {"prefab": "range"},
        {"prefab": "templates"},
    ]
    objects += [launcher(i, n, wait, speed, tough) for i in range(launchers)]
    if special:
        objects.append(special_launcher(n, seconds))
    objects.append({"prefab": "hud", "overrides": {"Manager": {"components": {"TimerManager": {
        "timerGAME": seconds, "SetALLfresbe": frisbees, "NamaStarLV": "StarLv%d" % n}}}}})
    doc = {"comment": "Generated by tools/make_scenes.py: level %d, %d frisbees in %d s" % (n, frisbees, seconds),
           "objects": objects}
    return doc


def menu():
    buttons = []
    for n in range(1, 21):
        row, col = (n - 1) // 4, (n - 1) % 4
        pos = (60 + col * 100, 600 - row * 100)
        buttons.append(button("Level%d" % n, pos, (84, 84), "Levels/Level%d" % n, "LvBTN", "GO",
                              caption=str(n), picture="button_round", caption_size=32,
                              components=[{"type": "LvBTN", "NoLv": n}]))
    return {"comment": "Generated by tools/make_scenes.py: a plain level list until the real menu exists",
            "objects": [
                {"name": "Main Camera", "tag": "MainCamera", "camera": {"clear_color": [0.16, 0.22, 0.42, 1]}},
                image("Background", (W / 2, H / 2), (W, H), picture="panel_dark"),
                image("Logo", (W / 2, 720), (300, 110), picture="logo"),
                {"name": "Levels", "children": buttons},
            ]}


def loading():
    return {"comment": "Generated by tools/make_scenes.py",
            "objects": [
                {"name": "Main Camera", "tag": "MainCamera", "camera": {"clear_color": [0.10, 0.14, 0.30, 1]}},
                image("Logo", (W / 2, 470), (300, 110), picture="logo"),
                label("Text", (W / 2, 340), "LOADING...", size=34, box=(300, 50)),
                {"name": "Loader", "components": [{"type": "Loading", "NameLv": "Menu"}]},
            ]}


def main():
    write("prefabs/hud.json", hud_prefab())
    write("prefabs/range.json", range_prefab())
    write("prefabs/templates.json", templates_prefab())
    lp = launcher_prefab()
    lp["children"].append({"name": "Ready", "position": [0, 0.45, 0], "scale": [1.6, 1.6, 1.6],
                           "active": False,
                           "mesh": {"mesh": "frisbee_special", "texture": "frisbee_special"},
                           "components": [{"type": "AutoRotate", "speed": 90}]})
    write("prefabs/launcher.json", lp)
    write("scenes/Menu.json", menu())
    write("scenes/Loading.json", loading())
    for n in range(1, 21):
        write("scenes/Lv%d.json" % n, level(n))
    write("build.json", {"scenes": ["Menu", "Loading"] + ["Lv%d" % n for n in range(1, 21)]})


if __name__ == "__main__":
    main()
