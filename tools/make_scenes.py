#!/usr/bin/env python3
"""Writes the generated scene files: the build list, the first scene, the menu screens, the
shooting levels Lv1..Lv20 and the prefabs they share.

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


def anchored(ui, anchor):
    """Anchors say how an element follows a screen wider than 420: [across, up]."""
    if anchor:
        ui["anchor"] = list(anchor)
    return ui


def label(name, pos, text, size=28, color=WHITE, box=(200, 40), align="center", anchor=None, **extra):
    obj = {"name": name, "position": [pos[0], pos[1], 0],
           "ui": anchored({"size": list(box), "label": {"text": text, "size": size, "color": color, "align": align}},
                          anchor)}
    obj.update(extra)
    return obj


def image(name, pos, size, picture=None, color=WHITE, anchor=None, **extra):
    part = {"color": color}
    if picture:
        part["picture"] = picture
    obj = {"name": name, "position": [pos[0], pos[1], 0], "ui": anchored({"size": list(size), "image": part}, anchor)}
    obj.update(extra)
    return obj


def button(name, pos, size, target, component, action, caption=None, picture="button", children=None,
           caption_size=26, anchor=None, color=None, **extra):
    look = {"picture": picture}
    if color:
        look["color"] = color
    obj = {"name": name, "position": [pos[0], pos[1], 0],
           "ui": anchored({"size": list(size), "image": look,
                           "button": {"on_click": [{"target": target, "component": component, "action": action}]}},
                          anchor)}
    kids = list(children or [])
    if caption:
        kids.append(label("Caption", (0, 0), caption, size=caption_size, color=WHITE, box=size))
    if kids:
        obj["children"] = kids
    obj.update(extra)
    return obj


def group(name, pos, size, anchor, children, **extra):
    """An element that draws nothing: its children follow it as it follows the screen."""
    obj = {"name": name, "position": [pos[0], pos[1], 0], "ui": anchored({"size": list(size)}, anchor),
           "children": children}
    obj.update(extra)
    return obj


STRETCH = ("stretch", "stretch")
CENTRE = ("centre", "centre")


def click_player():
    return {"name": "ClickPlayer", "audio": {"clip": "click"}}


# ---------------------------------------------------------------- prefabs

def hud_prefab():
    """Everything a shooting level shows in screen space, and the level manager."""
    top = 764
    result_children = [
        image("Dim", (0, 0), (W, H), color=[0.02, 0.03, 0.08, 0.55], anchor=STRETCH),
        image("Card", (0, 0), (360, 470), picture="panel", anchor=CENTRE),
        label("Title", (0, 190), "RESULT", size=38, color=INK, box=(300, 50), anchor=CENTRE),
        group("FrisbeeRow", (0, 115), (240, 52), CENTRE, [
            image("Icon", (-80, 0), (52, 52), picture="icon_frisbee"),
            label("Count", (30, 0), "0", size=40, color=INK, box=(140, 50), align="left")]),
        group("CoinRow", (0, 45), (240, 52), CENTRE, [
            image("Icon", (-80, 0), (52, 52), picture="icon_coin"),
            label("Coins", (30, 0), "0", size=40, color=INK, box=(140, 50), align="left")]),
        image("Stars", (0, -40), (240, 80), picture="star0", anchor=CENTRE),
        label("Praise", (0, -115), "FINE", size=44, color=[0.95, 0.45, 0.10, 1], box=(320, 60), anchor=CENTRE),
        button("BackButton", (0, -190), (200, 64), "ResultPanel/BackButton", "LoadLvBTN", "LoadLEVEL",
               caption="MENU", anchor=CENTRE,
               components=[{"type": "LoadLvBTN", "NameLv": "Menu", "audioSource": "ResultPanel/BackButton",
                            "Klicksound": "click"}],
               audio={"clip": "click"}),
    ]
    result = {"name": "ResultPanel", "active": False, "position": [W / 2, H / 2, 0],
              "ui": {"size": [W, H], "anchor": list(STRETCH)},
              "children": result_children,
              "components": [{"type": "ScoreShow", "GetFrezz": "ResultPanel/FrisbeeRow",
                              "GetCoin": "ResultPanel/CoinRow", "GetStar": "ResultPanel/Stars",
                              "GetPujian": "ResultPanel/Praise", "BackBTN": "ResultPanel/BackButton"}]}
    # The crosshair starts low over the counter, where its ray meets the floor in front of the
    # glass: nothing flies or lands there, so a player who does nothing breaks nothing.
    crosshair = image("Crosshair", (W / 2, 200), (CROSSHAIR, CROSSHAIR), picture="crosshair", anchor=CENTRE,
                      components=[{"type": "TouchMove", "xMin": W / 2 - REACH_X, "xMax": W / 2 + REACH_X,
                                   "yMin": 150, "yMax": top - 36 - CROSSHAIR / 2,
                                   "Croshair": "Crosshair", "CanShoot": True, "FlashPanel": "FlashPanel"}])
    slow_at = (W - 66, 74)
    slow = button("TimeSlow", slow_at, (104, 104), "Crosshair", "TouchMove", "OnSlomo",
                  picture="button_round", anchor=("right", "bottom"),
                  children=[image("Icon", (0, 4), (60, 60), picture="icon_slowmo"),
                            label("Caption", (0, -40), "SLOW", size=18, box=(100, 24))])
    # While the button is away the gauge stands in its place: the dimmed button, a bar that fills
    # as it recharges and the seconds until it is back.
    gauge = group("SlowGauge", slow_at, (104, 104), ("right", "bottom"), [
        image("Dial", (0, 0), (104, 104), picture="button_round", color=[0.45, 0.5, 0.65, 0.8], active=False,
              children=[image("Icon", (0, 10), (52, 52), picture="icon_slowmo", color=[1, 1, 1, 0.45]),
                        label("Seconds", (0, 10), "", size=30, box=(60, 40)),
                        {"name": "Fill", "position": [0, -30, 0],
                         "ui": {"size": [64, 12], "image": {"picture": "panel", "color": [0.15, 0.18, 0.3, 1]},
                                "bar": {"fill": 0, "fill_color": [0.45, 0.8, 1.0, 1]}}}])],
        components=[{"type": "SlowMotionGauge", "Driver": "Crosshair", "Dial": "SlowGauge/Dial",
                     "Fill": "SlowGauge/Dial/Fill", "SecondsLeft": "SlowGauge/Dial/Seconds"}])
    return {
        "name": "HUD",
        "children": [
            image("FlashPanel", (W / 2, H / 2), (W, H), picture="flash", color=[1, 1, 1, 0.35], active=False,
                  anchor=STRETCH),
            image("SlomoFx", (W / 2, H / 2), (W, H), picture="vignette", color=[0.35, 0.6, 1.0, 0.85],
                  anchor=STRETCH),
            {"name": "EndSlomoSound", "audio": {"clip": "slomo_end", "play_on_show": True}},
            image("TopBar", (W / 2, top), (W, 72), picture="panel_dark", color=[1, 1, 1, 0.9],
                  anchor=("stretch", "top")),
            # The clock's digits go when the level ends; the icon and a 0 stay, so the bar keeps
            # its shape.
            group("Timer", (70, top), (120, 56), ("left", "top"), [
                image("Icon", (-30, 0), (40, 40), picture="icon_timer"),
                label("Zero", (18, 0), "0", size=34, color=[1, 1, 1, 0.6], box=(70, 44), align="left"),
                group("Clock", (18, 0), (70, 44), None, [
                    image("Back", (0, 0), (70, 44), picture="panel_dark"),
                    label("Seconds", (0, 0), "30", size=34, box=(70, 44), align="left")])]),
            group("Hits", (210, top), (160, 56), ("centre", "top"), [
                image("Icon", (-70, 0), (40, 40), picture="icon_frisbee"),
                label("Count", (-22, 0), "0", size=34, box=(50, 44), align="right"),
                label("Slash", (10, 0), "/", size=28, color=[1, 1, 1, 0.7], box=(20, 44)),
                label("Total", (43, 0), "10", size=28, color=[1, 1, 1, 0.8], box=(50, 44), align="left")]),
            label("Score", (350, top), "0", size=30, color=GOLD, box=(120, 44), align="right", anchor=("right", "top")),
            crosshair,
            # What each break was worth, rising from where it broke (screen pixels, no anchors).
            ] + [label("Points%d" % i, (W / 2, H / 2), "+10", size=30, color=GOLD, box=(90, 40), active=False)
                 for i in range(1, 5)] + [
            # Tough frisbees wear steel, crack once hit and shatter once half their health is gone.
            {"name": "ToughLook", "components": [{"type": "ToughLook", "Tough": "frisbee_tough",
                                                  "Cracked": "frisbee_tough_cracked",
                                                  "Shattered": "frisbee_tough_shattered"}]},
            {"name": "HitPoints", "components": [dict({"type": "HitPoints"},
                                                       **{"Label%d" % i: "Points%d" % i for i in range(1, 5)})]},
            slow,
            gauge,
            result,
            {"name": "Manager", "components": [{
                "type": "TimerManager", "TimerUI": "Timer/Clock/Seconds", "finPanel": "ResultPanel",
                "CounHitUI": "Hits/Count", "FinCounHitUI": "ResultPanel/FrisbeeRow/Count",
                "AllFresbeUI": "Hits/Total", "TimerOBJl": "Timer/Clock", "ScoreUI": "Score",
                "StarGET": "ResultPanel/Stars", "Star0": "star0", "Star1": "star1", "Star2": "star2",
                "Star3": "star3", "PujianUI": "ResultPanel/Praise", "GetCoinUI": "ResultPanel/CoinRow/Coins"}]},
        ],
    }


# The camera of the range and what it sees. The vertical field of view is fixed, so a metre at a
# given depth is as many pixels wide on either screen format; the wide screen only shows more at
# the sides.
CAMERA = (0.0, 3.6, 6.5)
CAMERA_PITCH = -12
FOV = 62
# How far from the middle of the screen the crosshair's centre may go, in pixels: a crosshair
# 96 px wide stays whole on the 420 px screen.
CROSSHAIR = 96
REACH_X = W / 2 - CROSSHAIR / 2
# Across the range at a depth d (metres ahead of the camera), what the crosshair reaches.
REACH_PER_METRE = REACH_X / (H / 2) * math.tan(math.radians(FOV / 2))
# The fences stand a little inside the crosshair's reach: a frisbee that comes to rest against one
# still lies where the crosshair can go, on both screen formats.
FENCE_PER_METRE = 0.93 * REACH_PER_METRE
FENCE_FRONT_Z = -0.6   # the glass in front of the booth: nothing comes closer
FENCE_BACK_Z = -30.0


def fence_x(z):
    """Half the width between the fences at z."""
    return round(FENCE_PER_METRE * (CAMERA[2] - z) + 0.15, 3)


# Time-of-day settings the levels pass through as the player climbs: sky, hall tints, light on
# the floor, and which dressing stands in the hall.
SETTINGS = {
    "morning": {"sky": [0.62, 0.80, 0.98, 1], "floor": [1.0, 1.0, 1.0, 1], "wall": [0.94, 0.97, 1.0, 1],
                "ceiling": [0.85, 0.88, 0.95, 1], "fence": [0.35, 0.65, 1.0, 1], "stripe": [1, 0.85, 0.3, 1],
                "dressing": ["Banners"]},
    "noon": {"sky": [0.98, 0.90, 0.70, 1], "floor": [1.0, 0.93, 0.80, 1], "wall": [1.0, 0.90, 0.72, 1],
             "ceiling": [0.95, 0.85, 0.70, 1], "fence": [0.95, 0.45, 0.20, 1], "stripe": [1, 1, 1, 1],
             "dressing": ["Crates"]},
    "dusk": {"sky": [0.95, 0.52, 0.42, 1], "floor": [0.86, 0.70, 0.72, 1], "wall": [0.78, 0.60, 0.78, 1],
             "ceiling": [0.55, 0.40, 0.60, 1], "fence": [1.0, 0.80, 0.30, 1], "stripe": [1, 0.55, 0.75, 1],
             "dressing": ["Lamps", "Banners"]},
    "night": {"sky": [0.05, 0.06, 0.16, 1], "floor": [0.55, 0.60, 0.80, 1], "wall": [0.34, 0.38, 0.60, 1],
              "ceiling": [0.20, 0.22, 0.38, 1], "fence": [0.30, 1.0, 0.75, 1], "stripe": [0.4, 1, 0.9, 1],
              "dressing": ["Lamps", "Crates"]},
}
SETTING_ORDER = ["morning", "noon", "dusk", "night"]


def setting_of(n):
    """Five levels to a setting: Lv1-5 morning, Lv6-10 noon, Lv11-15 dusk, Lv16-20 night."""
    return SETTING_ORDER[min((n - 1) // 5, len(SETTING_ORDER) - 1)]


def range_prefab():
    """The indoor range: camera, floor, walls and dressing in the colours of the morning; the
    levels tint it to their setting. Nothing here takes ray casts. Two fences along the edges of
    the crosshair's reach and the glass in front of the booth keep missed frisbees in reach."""
    def block(name, pos, scale, texture, color=WHITE, mesh="cube", solid=True, rotation=None, active=True):
        obj = {"name": name, "position": pos, "scale": scale,
               "mesh": {"mesh": mesh, "texture": texture, "color": color}}
        if rotation:
            obj["rotation"] = rotation
        if solid:
            obj["collider"] = {"shape": "box", "size": [1, 1, 1], "raycast": False}
        if not active:
            obj["active"] = False
        return obj

    def barrier(name, pos, scale, rotation=None):
        """A wall of glass: it stops frisbees and draws nothing."""
        obj = {"name": name, "position": pos, "scale": scale,
               "collider": {"shape": "box", "size": [1, 1, 1], "raycast": False}}
        if rotation:
            obj["rotation"] = rotation
        return obj

    def fence(side):
        front, back = FENCE_FRONT_Z, FENCE_BACK_Z
        x0, x1 = side * fence_x(front), side * fence_x(back)
        length = math.hypot(x1 - x0, back - front)
        yaw = round(math.degrees(math.atan2(x0 - x1, front - back)), 3)
        # Thick enough that a fast frisbee cannot pass it between two physics steps.
        thick = 1.2
        mid = [round((x0 + x1) / 2 + side * thick / 2, 3), None, round((front + back) / 2, 3)]
        name = "Left" if side < 0 else "Right"
        # The glass is pushed out by its half thickness so that its inner face is the fence line.
        # It reaches into the floor, so a frisbee pressed into the floor does not slip under it.
        glass = barrier(name + "Glass", [mid[0], 4, mid[2]], [thick, 12, length + 0.6], rotation=[0, yaw, 0])
        board = block(name + "Board", [round((x0 + x1) / 2 + side * 0.1, 3), 0.3, mid[2]], [0.2, 0.6, length],
                      "white", SETTINGS["morning"]["fence"], rotation=[0, yaw, 0], solid=False)
        return [glass, board]

    cam = {"name": "Main Camera", "tag": "MainCamera", "position": list(CAMERA), "rotation": [CAMERA_PITCH, 0, 0],
           "camera": {"fov": FOV, "near": 0.1, "far": 120, "clear_color": SETTINGS["morning"]["sky"]}}
    look = SETTINGS["morning"]
    dressing = []
    for i in range(4):
        z = -8 - 7 * i
        for side in (-1, 1):
            dressing.append(block("Banner%d%s" % (i, "LR"[side > 0]), [side * 8.7, 6.5, z], [0.1, 2.2, 1.4],
                                  "white", [[0.95, 0.35, 0.3, 1], [0.3, 0.6, 1, 1], [1, 0.8, 0.2, 1],
                                            [0.4, 0.85, 0.5, 1]][i], solid=False))
    crates = [block("Crate%d" % i, [side * 8.0, 0.6, z], [1.2, 1.2, 1.2], "wood", solid=False)
              for i, (side, z) in enumerate([(-1, -7), (1, -10), (-1, -18), (1, -23), (-1, -27)])]
    lamps = [block("Lamp%d" % i, [0, 9.4, -6 - 8 * i], [1.6, 0.15, 0.6], "white", [1, 0.97, 0.8, 1], solid=False)
             for i in range(4)]
    return {
        "name": "Range",
        "children": [
            cam,
            {"name": "Floor", "position": [0, -0.25, -12], "scale": [18, 0.5, 44],
             "mesh": {"mesh": "cube", "texture": "floor", "color": look["floor"]},
             "collider": {"shape": "box", "size": [1, 1, 1], "raycast": False}},
            block("BackWall", [0, 5, -34.5], [20, 10, 1.5], "wall", look["wall"]),
            block("LeftWall", [-9.5, 5, -12], [1.5, 10, 44], "wall", look["wall"]),
            block("RightWall", [9.5, 5, -12], [1.5, 10, 44], "wall", look["wall"]),
            block("Ceiling", [0, 10.75, -12], [21, 1.5, 44], "wall", look["ceiling"]),
            block("LaneStripe", [0, 0.01, -12], [0.25, 0.02, 44], "white", look["stripe"], solid=False),
            block("Counter", [0, 0.5, 4.6], [6, 1.0, 0.8], "wood"),
            barrier("FrontGlass", [0, 4, FENCE_FRONT_Z + 0.6], [18, 12, 1.2]),
            barrier("Underfloor", [0, -1.5, -12], [18, 2, 44]),
        ] + fence(-1) + fence(1)
          + [block("Pillar%d" % i, [side * 8.2, 5, -4 - 9 * i], [0.8, 10, 0.8], "metal", [0.8, 0.85, 0.95, 1])
             for i in range(3) for side in (-1, 1)]
          + [{"name": "Banners", "children": dressing},
             {"name": "Crates", "active": False, "children": crates},
             {"name": "Lamps", "active": False, "children": lamps}],
    }


def range_overrides(setting):
    """The range in the colours and dressing of a setting."""
    look = SETTINGS[setting]
    tint = lambda color: {"mesh": {"color": color}}
    out = {"Main Camera": {"camera": {"clear_color": look["sky"]}}, "Floor": tint(look["floor"]),
           "BackWall": tint(look["wall"]), "LeftWall": tint(look["wall"]), "RightWall": tint(look["wall"]),
           "Ceiling": tint(look["ceiling"]), "LaneStripe": tint(look["stripe"]),
           "LeftBoard": tint(look["fence"]), "RightBoard": tint(look["fence"])}
    for group_name in ("Banners", "Crates", "Lamps"):
        out[group_name] = {"active": group_name in look["dressing"]}
    return out


def frisbee(name, special=False, health=2, color=None, mesh="frisbee"):
    disc = {"name": "Disc", "scale": [1.7, 1.7, 1.7],
            "mesh": {"mesh": mesh, "texture": mesh, "color": color or WHITE},
            "components": [{"type": "AutoRotate", "speed": 900}]}
    return {
        "name": name, "tag": "Enemy",
        # The body is the disc as drawn (the mesh's rim, 1 m across, times the Disc's scale). Rays
        # aim at a volume of their own: as wide as the drawn disc, so a crosshair over any part of
        # it hits, and a little thicker, so a disc seen edge-on in flight is not a sliver. Thrown
        # frisbees start inside one another at their launcher and pass through one another.
        "collider": {"shape": "cylinder", "size": [0.85, 0.1275, 0], "center": [0, -0.0128, 0],
                     "aim": {"size": [0.85, 0.22, 0], "center": [0, 0, 0]}, "group": "frisbees"},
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
            frisbee("ToughFrisbee", health=tough_health(8), color=[0.75, 0.9, 1.0, 1]),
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

def tough_health(n):
    """A tough frisbee takes the crosshair 8 frames to break in the first level that has them,
    20 in the last: long enough to watch it crack and then shatter."""
    return 40 + 5 * (n - 8)


def level_plan(n):
    """Difficulty rises with n: more frisbees, more launchers, faster and more often, tougher
    and special frisbees later; the time grows less than the work does."""
    t = (n - 1) / 19.0
    frisbees = 10 + round(t * 20)                    # 10 .. 30
    seconds = 30 + 5 * ((n - 1) // 4)                # 30 .. 50
    launchers = 2 + (n - 1) // 4                     # 2 .. 6
    speed = round(80 + 40 * t)                       # launch force 80 .. 120
    tough = n >= 8
    special = n >= 5
    return frisbees, seconds, launchers, speed, tough, special


# Pacing. A launcher throws every `waitingTime` seconds (whole seconds, plus the frame on which
# the wait is over); its first throw may be held back by starting its timer below zero. The throws
# of all launchers together should come one after another from the third second to some seconds
# before the end, so that a quick player ends early and nobody waits long.
FRAME = 1.0 / 60
FIRST_THROW = 3.1       # at most this long (and a frame or two) before the first throw
END_MARGIN = (7.5, 10)  # the last throw this many seconds before the end


def throw_times(wait, hold, count):
    """When a launcher throws: its timer starts at -hold and it fires once it passes `wait`."""
    step = wait + FRAME
    return [hold + step * (k + 1) for k in range(count)]


def pacing(n, frisbees, seconds, launchers, special):
    """Waits and holds for every launcher (and the special launcher last) whose throws, merged,
    spread evenly over the level: searched over a seeded set of candidates, so it is the same
    every run."""
    import random
    rng = random.Random(1000 + n)
    last_low, last_high = seconds - END_MARGIN[1], seconds - END_MARGIN[0]
    # The other launchers share what the first (every two or three seconds) leaves of the rate.
    rate = (frisbees - 1) / (seconds - sum(END_MARGIN) / 2 - FIRST_THROW)
    best, best_score = None, None
    scale = 1.0  # nudged after every candidate whose last throw comes too early or too late
    for _ in range(12000):
        plan = [(rng.randint(2, 3), 0.0)]
        if special:
            # The golden frisbee flies once or twice, the first one in the first half of the level.
            special_wait = rng.randint(6, max(7, seconds // 3))
        rest = rate - 1.0 / plan[0][0] - (1.0 / special_wait if special else 0.0)
        typical = (launchers - 1) / rest if rest > 0 else 3 * seconds
        for i in range(1, launchers):
            wait = min(seconds // 3, max(2, round(scale * typical * rng.uniform(0.6, 1.4))))
            plan.append((wait, rng.randrange(0, 4 * min(wait, seconds // 4)) / 4.0))
        if special:
            room = seconds // 2 - special_wait
            plan.append((special_wait, rng.randrange(0, 4 * room + 1) / 4.0 if room > 0 else 0.0))
        throws = sorted((t, i) for i, (wait, hold) in enumerate(plan) for t in throw_times(wait, hold, frisbees))
        throws = throws[:frisbees]
        times = [t for t, _ in throws]
        if times[-1] < last_low or times[-1] > last_high:
            scale *= 1.01 if times[-1] < last_low else 0.99
            continue
        if times[0] > FIRST_THROW:
            continue
        if special and not any(i == launchers for _, i in throws):
            continue
        gaps = [b - a for a, b in zip(times, times[1:])]
        if min(gaps) < 0.3:  # two throws in one moment are one target too many at once
            continue
        if len({i for _, i in throws}) < len(plan):
            continue  # every launcher in the hall throws
        mean = sum(gaps) / len(gaps)
        score = max(gaps) + sum((g - mean) ** 2 for g in gaps) / len(gaps)
        if best_score is None or score < best_score:
            best, best_score = plan, score
    if best is None:
        raise SystemExit("no pacing found for level %d" % n)
    return best


def launch_sites(launchers, n):
    """Launchers stand along the fences, sides taking turns, from near to far; later levels reach
    further down the range."""
    far = -14 - 8 * min(1.0, (n - 1) / 12.0)  # the furthest site: -14 .. -22
    sites = []
    for i in range(launchers):
        side = -1 if i % 2 == 0 else 1
        z = -7 + (far + 7) * (i / max(1, launchers - 1))
        sites.append((round(side * (fence_x(z) - 1.0), 2), 0.6, round(z, 2)))
    return sites


def launcher(i, n, site, wait, hold, speed, tough, seconds):
    """A launcher on a turntable: it sweeps slowly across the range as the level goes on, so its
    frisbees fly and land each somewhere else rather than all on one spot."""
    x, y, z = site
    side = -1 if x < 0 else 1
    yaw = side * (58 + (i * 7 + n * 3) % 22)        # across the range and away from the camera
    pitch = 30 + (i * 5 + n) % 14
    sweep = 80.0                                     # degrees over the whole countdown
    projectile = "/Templates/ToughFrisbee" if tough and i % 2 == 1 else "/Templates/Frisbee"
    shoot = {"waitingTime": wait, "Speed": speed, "projectile": projectile}
    if hold:
        shoot["timer"] = -hold
    # Turning about its up axis, a turntable's yaw grows: start half a sweep before the aim.
    thrower = {"prefab": "launcher", "name": "Launcher", "rotation": [pitch, 0, 0],
               "overrides": {"": {"components": {"ShootOBJ": shoot}}, "Stand": upright_stand(pitch)}}
    return {"name": "Launcher%d" % (i + 1), "position": [x, y, z], "rotation": [0, round(yaw - sweep / 2, 2), 0],
            "components": [{"type": "AutoRotate", "speed": round(sweep / seconds, 3)}],
            "children": [thrower]}


def upright_stand(pitch):
    """The launcher aims by pitching as a whole; its stand turns back so it stays on the floor."""
    a = math.radians(pitch)
    return {"rotation": [-pitch, 0, 0], "position": [0, round(-0.55 * math.cos(a), 4), round(0.55 * math.sin(a), 4)]}


def special_launcher(wait, hold):
    """Launches the odd special frisbee down the middle; the golden disc on top shows one is ready."""
    shoot = {"waitingTime": wait, "Speed": 95, "projectile": "/Templates/SpecialFrisbee",
             "SpecialSpwn": True, "SpawnObj": "Ready"}
    if hold:
        shoot["timer"] = -hold
    return {"prefab": "launcher", "name": "SpecialLauncher", "position": [0, 0.6, -20],
            "rotation": [55, 0, 0],
            "overrides": {"": {"components": {"ShootOBJ": shoot}}, "Ready": {"active": True},
                          "Stand": upright_stand(55)},
            "comment": "The golden disc on top marks the first special frisbee; nothing shows it again"}


def level(n):
    frisbees, seconds, launchers, speed, tough, special = level_plan(n)
    plan = pacing(n, frisbees, seconds, launchers, special)
    setting = setting_of(n)
    objects = [
        {"prefab": "range", "overrides": range_overrides(setting)},
        {"prefab": "templates", "overrides": {"ToughFrisbee": {"components": {
            "EnemyScript": {"health": tough_health(max(8, n))}}}}},
    ]
    sites = launch_sites(launchers, n)
    objects += [launcher(i, n, sites[i], plan[i][0], plan[i][1], speed, tough, seconds) for i in range(launchers)]
    if special:
        objects.append(special_launcher(*plan[launchers]))
    objects.append({"prefab": "hud", "overrides": {"Manager": {"components": {"TimerManager": {
        "timerGAME": seconds, "SetALLfresbe": frisbees, "NamaStarLV": "StarLv%d" % n}}}}})
    doc = {"comment": "Generated by tools/make_scenes.py: level %d, %d frisbees in %d s, %s" % (
        n, frisbees, seconds, setting), "objects": objects}
    return doc


# ---------------------------------------------------------------- menu screens
#
# Scenes with build numbers 1 to 3 keep the top 60 px free: the banner advert shows there.

BANNER = 60
HEADER_Y = H - BANNER - 40
DARK = [0.05, 0.07, 0.18, 0.72]
PALE = [0.86, 0.91, 1.0, 1]
GUN_NAMES = ["ROOKIE", "PANEL", "CAMO", "STRIPE", "HEX", "TIGER", "CARBON", "JEWEL"]


def backdrop():
    return image("Backdrop", (W / 2, H / 2), (W, H), picture="menu_backdrop", anchor=STRETCH)


def camera(clear=(0.07, 0.09, 0.28, 1), **extra):
    obj = {"name": "Main Camera", "tag": "MainCamera", "camera": {"clear_color": list(clear)}}
    obj.update(extra)
    return obj


def scene_button(name, pos, size, scene, caption=None, picture="button", anchor=None, children=None, **extra):
    """A button that opens a scene with a click (LoadLvBTN)."""
    return button(name, pos, size, name if "/" not in name else name, "LoadLvBTN", "LoadLEVEL", caption=caption,
                  picture=picture, anchor=anchor, children=children,
                  components=[{"type": "LoadLvBTN", "NameLv": scene, "audioSource": name, "Klicksound": "click"}],
                  audio={"clip": "click"}, **extra)


def wire(obj, path):
    """Points a button's bindings and its LoadLvBTN sound player at the button's full path."""
    for binding in obj["ui"]["button"]["on_click"]:
        if binding["target"] == obj["name"]:
            binding["target"] = path
    for component in obj.get("components", []):
        if component.get("audioSource") == obj["name"]:
            component["audioSource"] = path
    return obj


def back_button(scene, parent="Header"):
    b = scene_button("Back", (-168, 0), (64, 64), scene, picture="button_round", anchor=("left", "centre"),
                     children=[image("Icon", (0, 2), (38, 38), picture="icon_back")])
    return wire(b, parent + "/Back")


def pill(name, pos, size, icon, icon_size, value_name, anchor, value_color=WHITE):
    return image(name, pos, size, picture="panel_dark", anchor=anchor, children=[
        image("Icon", (-size[0] / 2 + icon_size[0] / 2 + 8, 0), icon_size, picture=icon),
        label(value_name, (icon_size[0] / 2 + 6, 0), "0", size=24, color=value_color,
              box=(size[0] - icon_size[0] - 22, 40), align="left")])


def header(title=None, back_to=None, coins=None, stars=None):
    kids = []
    if back_to:
        kids.append(back_button(back_to))
    if title:
        kids.append(label("Title", (0, 0), title, size=30, color=GOLD, box=(240, 44), anchor=CENTRE))
    if stars:
        kids.append(pill("StarPill", stars, (112, 50), "menu_star", (36, 36), "Stars", CENTRE))
    if coins:
        kids.append(pill("CoinPill", coins, (150, 50), "icon_coin", (38, 38), "Coins", ("right", "centre"),
                         value_color=GOLD))
    return group("Header", (W / 2, HEADER_Y), (W, 70), ("stretch", "top"), kids)


def overlay(name, children, active=False, dim=0.72, **extra):
    """A full-screen layer over the scene: a dim that follows the screen and centred content."""
    kids = [image("Dim", (0, 0), (W, H), color=[0.02, 0.03, 0.1, dim], anchor=STRETCH)] + children
    obj = group(name, (W / 2, H / 2), (W, H), STRETCH, kids, active=active)
    obj.update(extra)
    return obj


def notices():
    """The trophy notices: toasts that stand for 4 seconds when a trophy was won since the last."""
    names = ["SILVER", "BRONZE", "GOLD"]
    pictures = ["trophy2", "trophy1", "trophy3"]
    toasts = []
    for i in range(3):
        toasts.append(image("NotivT%d" % (i + 1), (0, 180 - 96 * i), (330, 86), picture="panel_dark", anchor=CENTRE,
                            active=False, children=[
                                image("Glow", (-118, 4), (110, 110), picture="menu_rays"),
                                image("Trophy", (-118, 4), (74, 74), picture=pictures[i]),
                                label("Title", (40, 16), "TROPHY UNLOCKED!", size=20, color=GOLD, box=(220, 28)),
                                label("Name", (40, -14), names[i] + " TROPHY", size=26, box=(220, 34))]))
    return group("Notices", (W / 2, H / 2), (W, H), STRETCH, toasts)


def level_tiles():
    tiles = []
    for n in range(1, 21):
        row, col = (n - 1) // 4, (n - 1) % 4
        pos = (-135 + col * 90, 170 - row * 100)
        path = "Levels/Level%d" % n
        tile = button("Level%d" % n, pos, (80, 80), path, "LvBTN", "GO", picture="menu_tile",
                      children=[label("Caption", (0, 4), str(n), size=34, box=(80, 60)),
                                image("Stars", (0, -46), (76, 27), picture="star0")],
                      components=[{"type": "LvBTN", "NoLv": n}])
        # Below two stars the menu leaves the buttons as they are here: only level 1 is open.
        tile["ui"]["button"]["interactable"] = n == 1
        tiles.append(tile)
    return group("Levels", (W / 2, 400), (380, 520), ("centre", "top"), tiles)


def nav_bar():
    items = [("Shop", "SHOP", "icon_coin", "GunShop", (40, 40)), ("Guns", "GUNS", "gun_icon3", "GunSelect", (60, 30)),
             ("Trophies", "TROPHY", "trophy3", "Trophy", (42, 42)), ("Challenge", "TIMED", "icon_timer", "LevelSelect", (40, 40))]
    kids = [image("Bar", (0, 0), (W, 100), picture="panel_dark", anchor=STRETCH)]
    for i, (name, caption, icon, scene, icon_size) in enumerate(items):
        b = scene_button(name, (-150 + i * 100, 2), (92, 80), scene, anchor=CENTRE,
                         children=[image("Icon", (0, 10), icon_size, picture=icon),
                                   label("Caption", (0, -22), caption, size=17, box=(90, 22))])
        kids.append(wire(b, "Nav/" + name))
    return group("Nav", (W / 2, 52), (W, 100), ("stretch", "bottom"), kids)


def roulette():
    prizes = ["menu_prize100", "menu_prize200", "menu_prize300", "menu_prize500", "menu_prize1000"]
    content = [
        image("Rays", (0, 40), (400, 400), picture="menu_rays", anchor=CENTRE),
        label("Title", (0, 250), "BONUS SPIN!", size=44, color=GOLD, box=(360, 60), anchor=CENTRE),
        label("Subtitle", (0, 205), "an EXCELLENT level earns a spin", size=20, color=PALE, box=(360, 30),
              anchor=CENTRE),
        image("Coins", (0, 40), (250, 250), picture="menu_prize100", anchor=CENTRE),
        image("CoinsANIM", (0, 40), (250, 250), picture="menu_prize100", anchor=CENTRE, active=False),
        image("Kacing", (0, 40), (330, 330), picture="menu_coin_burst", anchor=CENTRE, active=False,
              audio={"clip": "coin", "play_on_show": True}),
        button("BtnStop", (0, -150), (210, 76), "BONUS", "BonusROll", "STOP", caption="STOP!", caption_size=32,
               anchor=CENTRE),
    ]
    return overlay("BONUS", content, components=[{
        "type": "BonusROll", "Coins": "BONUS/Coins", "CoinsANIM": "BONUS/CoinsANIM",
        "Coins1": prizes[0], "Coins2": prizes[1], "Coins3": prizes[2], "Coins4": prizes[3], "Coins5": prizes[4],
        "BtnStop": "BONUS/BtnStop", "BONUSpanel": "BONUS", "Kacing": "BONUS/Kacing"}])


def reward_panel():
    """The claim card of a watched video: shown while its reward waits (Rewards.RewardsON). The claim
    asks the menu for the coins, then closes the offer (TUTUPon)."""
    claim = button("Claim", (0, -105), (200, 70), "Manager", "MANAGER", "RewardsCoins", caption="CLAIM",
                   anchor=CENTRE, color=[0.6, 1.0, 0.6, 1])
    claim["ui"]["button"]["on_click"].append({"target": "Adverts", "component": "IklanTombolVideo", "action": "TUTUPon"})
    content = [
        image("Card", (0, 10), (360, 400), picture="menu_card", anchor=CENTRE),
        image("Glow", (0, 70), (210, 210), picture="menu_rays", anchor=CENTRE),
        image("Prize", (0, 70), (120, 120), picture="prize", anchor=CENTRE),
        label("Title", (0, 150), "REWARD", size=32, color=INK, box=(300, 44), anchor=CENTRE),
        label("Earned", (0, -8), "You earned 100 coins!", size=23, color=INK, box=(300, 34), anchor=CENTRE),
        label("RWtext1", (0, -42), "Thanks for watching", size=18, color=[0.35, 0.4, 0.55, 1], box=(300, 28),
              anchor=CENTRE),
        claim,
    ]
    return overlay("RewardPanel", content)


def reward_toast():
    """The menu's own reward panel (MANAGER.RewardsPanel): a small toast while the claimed coins
    are on their way."""
    return image("RewardToast", (W / 2, 560), (300, 76), picture="panel_dark", anchor=("centre", "top"),
                 active=False, children=[
                     image("Coin", (-106, 0), (48, 48), picture="icon_coin"),
                     label("RWtext2", (24, 0), "+100 COINS", size=30, color=GOLD, box=(200, 44), active=False)])


def video_offer():
    """The rewarded-video button, at the end of the title row: shown once a video is ready."""
    offer = button("VideoButton", (W - 40, 638), (64, 56), "Adverts", "IklanTombolVideo", "ShowRewardsVideo",
                   picture="button_round", anchor=("right", "top"), active=False, audio={"clip": "click"},
                   children=[image("Icon", (0, 8), (30, 30), picture="icon_coin"),
                             label("Caption", (0, -16), "+100", size=15, box=(60, 20))])
    return [offer, {"name": "Adverts", "components": [
        {"type": "IklanTombolVideo", "TombolIKLAN": "VideoButton"},
        {"type": "Rewards", "RewardsOBJ": "RewardPanel"}]}]


def menu():
    manager = {"type": "MANAGER", "CoinUI": "Header/CoinPill/Coins", "StarUI": "Header/StarPill/Stars",
               "str0": "star0", "str1": "star1", "str2": "star2", "str3": "star3",
               "UIGun": "Header/GunPill/Gun", "GUNlvUI": "Header/GunPill/Number",
               "RewardsPanel": "RewardToast", "RWtext1": "RewardPanel/RWtext1", "RWtext2": "RewardToast/RWtext2",
               "BONUS": "BONUS"}
    for n in range(1, 21):
        manager["STAR%d" % n] = "Levels/Level%d/Stars" % n
    for n in range(2, 21):
        manager["Btn%d" % n] = "Levels/Level%d" % n
    for n in range(1, 9):
        manager["GUN%d" % n] = "gun_icon%d" % n
    top = header(coins=(125, 0), stars=(-10, 0))
    top["children"].insert(0, image("GunPill", (-140, 0), (130, 50), picture="panel_dark", anchor=("left", "centre"),
                                    children=[image("Gun", (-22, 0), (76, 38), picture="gun_icon1"),
                                              label("Caption", (38, 9), "GUN", size=13, color=PALE, box=(40, 16)),
                                              label("Number", (38, -8), "0", size=22, box=(40, 26))]))
    return {"comment": "Generated by tools/make_scenes.py: the main menu (build 1: first music, banner on top)",
            "objects": [
                camera(),
                backdrop(),
                top,
                label("Choose", (W / 2, 638), "CHOOSE A LEVEL", size=26, color=PALE, box=(300, 36),
                      anchor=("centre", "top")),
                level_tiles(),
                nav_bar(),
                notices(),
                reward_toast(),
            ] + video_offer() + [
                reward_panel(),
                roulette(),
                {"name": "Manager", "components": [manager, {
                    "type": "tROPHYuNLOCK", "NotivT1": "Notices/NotivT1", "NotivT2": "Notices/NotivT2",
                    "NotivT3": "Notices/NotivT3"}]},
            ]}


def logo_scene():
    return {"comment": "Generated by tools/make_scenes.py: the first scene (build 0): no music, no banner; it makes the services",
            "objects": [
                camera(),
                backdrop(),
                image("Glow", (W / 2, 470), (420, 420), picture="menu_rays", color=[1, 1, 1, 0.55], anchor=CENTRE),
                image("Logo", (W / 2, 460), (400, 200), picture="logo", anchor=CENTRE),
                label("Tagline", (W / 2, 330), "drag, aim, break every disc", size=22, color=PALE, box=(360, 32),
                      anchor=CENTRE),
                {"prefab": "services", "comment": "music, connection check, banner and full-screen advert: made here, once a run, they serve every later scene"},
                {"name": "Opener", "components": [{"type": "LoadInTime", "NamaLevel": "Menu", "Time": 3}]},
            ]}


def loading():
    return {"comment": "Generated by tools/make_scenes.py: between menu and level (build 2: second music, banner)",
            "objects": [
                camera(),
                backdrop(),
                image("Glow", (W / 2, 470), (380, 380), picture="menu_rays", color=[1, 1, 1, 0.45], anchor=CENTRE),
                image("Logo", (W / 2, 470), (360, 180), picture="logo", anchor=CENTRE),
                label("Text", (W / 2, 330), "LOADING...", size=34, box=(300, 50), anchor=CENTRE),
                label("Tip", (W / 2, 160), "Tip: slow motion makes late discs easy", size=19, color=PALE, box=(380, 30),
                      anchor=("centre", "bottom")),
                {"name": "Loader", "components": [{"type": "Loading", "NameLv": "Menu"}]},
            ]}


def showroom(gun_path_name, model_active=True, gun_texture="gun1"):
    """The 3D stand the shop and the gun choice show their gun on, in the upper half of the screen."""
    gun = {"name": "Gun", "position": [0, 0.78, 0], "rotation": [0, 30, 0], "scale": [0.9, 0.9, 0.9],
           "mesh": {"mesh": "gun", "texture": gun_texture}, "components": [{"type": "AutoRotate", "speed": 45}]}
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.7, 3.4], "rotation": [-33, 0, 0],
         "camera": {"fov": 55, "near": 0.1, "far": 60, "clear_color": [0.07, 0.09, 0.28, 1]}},
        {"name": "Room", "position": [0, -0.2, 0], "mesh": {"mesh": "room", "texture": "wall", "color": [0.55, 0.62, 0.95, 1]}},
        {"name": "Pedestal", "position": [0, 0.25, 0], "scale": [0.8, 0.5, 0.8],
         "mesh": {"mesh": "cylinder", "texture": "metal", "color": [0.55, 0.62, 0.85, 1]}},
        {"name": "Top", "position": [0, 0.5, 0], "scale": [0.88, 0.04, 0.88],
         "mesh": {"mesh": "cylinder", "texture": "white", "color": [1.0, 0.8, 0.3, 1]}},
        {"name": gun_path_name, "active": model_active, "children": [gun]},
    ]


def gun_card(n, owned_marker):
    kids = [image("Icon", (0, 24), (92, 46), picture="gun_icon%d" % n),
            label("Name", (0, -14), GUN_NAMES[n - 1], size=16, color=INK, box=(96, 22))]
    if owned_marker:
        kids.append(image("Owned", (36, 52), (34, 34), picture="menu_badge_owned", active=False))
    return kids


def gun_shop():
    guns = []
    for i, n in enumerate(range(2, 9)):
        row, col = divmod(i, 4)
        x = -150 + col * 100 if row == 0 else -100 + col * 100
        kids = gun_card(n, True) + [
            image("Coin", (-26, -42), (22, 22), picture="icon_coin"),
            label("Price", (12, -42), str([2000, 2500, 5000, 6000, 10000, 15000, 20000][i]), size=16,
                  color=[0.6, 0.35, 0.0, 1], box=(60, 22), align="left")]
        guns.append(button("Gun%d" % n, (x, 80 - row * 150), (94, 136), "Shop", "gunSHOP", "SelectGUN%d" % n,
                           picture="menu_card", children=kids))
    shop = {"type": "gunSHOP", "BuyPanel": "BuyPanel", "PriceUI": "BuyPanel/Price", "SpeedUI": "BuyPanel/Speed",
            "FocusUI": "BuyPanel/Focus", "LvUI": "BuyPanel/Number", "GunCam": "GunCam", "BTNbuy": "BuyPanel/BuyButton",
            "COINUI": "Header/CoinPill/Coins", "StarUI": "Header/StarPill/Stars", "OWNEDBUY": "BuyPanel/Owned",
            "Gun": "GunCam/Gun", "BuyDONE": "BuyDone"}
    for n in range(2, 9):
        shop["OWNED%d" % n] = "Guns/Gun%d/Owned" % n
    for n in range(1, 9):
        shop["Gun%d" % n] = "gun%d" % n
    buy = [
        # Two layers: the list under the panel does not show through.
        image("Sheet", (0, 0), (W, 450), picture="panel_dark", anchor=STRETCH),
        image("Cover", (0, 0), (W, 450), picture="panel_dark", anchor=STRETCH),
        label("Caption", (-44, 180), "GUN", size=34, color=PALE, box=(120, 44), align="right", anchor=CENTRE),
        label("Number", (64, 180), "0", size=34, color=GOLD, box=(80, 44), align="left", anchor=CENTRE),
        image("CoinIcon", (-44, 128), (42, 42), picture="icon_coin", anchor=CENTRE),
        label("Price", (61, 128), "0", size=34, color=GOLD, box=(150, 44), align="left", anchor=CENTRE),
        label("SpeedText", (-120, 70), "SPEED", size=20, color=PALE, box=(110, 28), align="left", anchor=CENTRE),
        {"name": "Speed", "position": [50, 70, 0], "ui": {"size": [210, 26], "anchor": list(CENTRE),
                                                          "image": {"picture": "panel", "color": [0.3, 0.35, 0.55, 1]},
                                                          "bar": {"fill": 0, "fill_color": [1.0, 0.62, 0.15, 1]}}},
        label("FocusText", (-120, 28), "SLOW-MO", size=20, color=PALE, box=(110, 28), align="left", anchor=CENTRE),
        {"name": "Focus", "position": [50, 28, 0], "ui": {"size": [210, 26], "anchor": list(CENTRE),
                                                          "image": {"picture": "panel", "color": [0.3, 0.35, 0.55, 1]},
                                                          "bar": {"fill": 0, "fill_color": [0.35, 0.8, 1.0, 1]}}},
        button("BuyButton", (0, -55), (230, 80), "Shop", "gunSHOP", "BUY", caption="BUY", caption_size=34,
               anchor=CENTRE, color=[0.55, 1.0, 0.55, 1]),
        image("Owned", (0, -55), (240, 86), picture="panel", anchor=CENTRE, active=False, children=[
            image("Badge", (-60, 0), (48, 48), picture="menu_badge_owned"),
            label("Text", (20, 0), "OWNED", size=30, color=[0.1, 0.5, 0.2, 1], box=(140, 40))]),
        button("Close", (0, -150), (170, 60), "Shop", "gunSHOP", "CLOSEBUY", caption="CLOSE", caption_size=24,
               anchor=CENTRE),
    ]
    return {"comment": "Generated by tools/make_scenes.py: the gun shop (build 3: second music, banner)",
            "objects": showroom("GunCam", model_active=False, gun_texture="gun2") + [
                header(back_to="Menu", coins=(125, 0), stars=(-10, 0)),
                image("ListSheet", (W / 2, 225), (W, 450), picture="panel_dark", anchor=("stretch", "bottom")),
                label("ListTitle", (W / 2, 424), "GUN SHOP", size=30, color=GOLD, box=(300, 40),
                      anchor=("centre", "bottom")),
                label("Hint", (W / 2, 394), "tap a gun to see it", size=17, color=PALE, box=(300, 24),
                      anchor=("centre", "bottom")),
                group("Guns", (W / 2, 226), (400, 300), ("centre", "bottom"), guns),
                group("BuyPanel", (W / 2, 225), (W, 450), ("stretch", "bottom"), buy, active=False),
                image("BuyDone", (W / 2, 560), (300, 80), picture="panel", anchor=("centre", "bottom"), active=False,
                      children=[image("Badge", (-105, 0), (50, 50), picture="menu_badge_owned"),
                                label("Text", (20, 0), "PURCHASED!", size=30, color=[0.1, 0.5, 0.2, 1], box=(220, 40))]),
                {"name": "Shop", "components": [shop]},
            ]}


def gun_select():
    picks = []
    for n in range(1, 9):
        row, col = divmod(n - 1, 4)
        kids = gun_card(n, False)
        selector = {"type": "GunSelect", "NoGun": n, "GunNEW": "NewGun%d" % n}
        if n >= 2:
            kids.append(image("New", (30, 56), (58, 29), picture="menu_badge_new", active=False))
            selector["NewObj"] = "Picks/Pick%d/New" % n
        picks.append(button("Pick%d" % n, (-150 + col * 100, 70 - row * 140), (94, 126), "Picks/Pick%d" % n,
                            "GunSelect", "SelectON", picture="menu_card", children=kids, components=[selector]))
    manager = {"type": "GUNmanager", "GUNLvUI": "Info/Number", "UNSecUI": "Info/Seconds", "Gun": "Stand/Gun"}
    for n in range(1, 9):
        manager["Gun%d" % n] = "gun%d" % n
        manager["GunJipe%d" % n] = "Info/Name%d" % n
    for n in range(2, 9):
        manager["BtnGun%d" % n] = "Picks/Pick%d" % n
        manager["NEW%d" % n] = "Picks/Pick%d/New" % n
    names = [label("Name%d" % n, (0, 40), GUN_NAMES[n - 1], size=34, color=GOLD, box=(300, 44), active=n == 1)
             for n in range(1, 9)]
    info = group("Info", (W / 2, 405), (W, 110), ("centre", "bottom"), [
        image("Card", (0, 8), (360, 120), picture="panel_dark")] + names + [
        label("GunText", (-110, 0), "GUN", size=18, color=PALE, box=(80, 24)),
        label("Number", (-110, -26), "1", size=30, box=(80, 36)),
        label("SecText", (60, 0), "SLOW-MO SECONDS", size=18, color=PALE, box=(200, 24)),
        label("Seconds", (60, -26), "0.5", size=30, color=[0.55, 0.85, 1.0, 1], box=(120, 36))])
    return {"comment": "Generated by tools/make_scenes.py: the gun choice (build 4: second music, no banner)",
            "objects": [{"name": "Panel", "components": [manager]}] + showroom("Stand") + [
                header(title="YOUR GUN", back_to="Menu"),
                image("ListSheet", (W / 2, 170), (W, 340), picture="panel_dark", anchor=("stretch", "bottom")),
                info,
                group("Picks", (W / 2, 200), (400, 280), ("centre", "bottom"), picks),
            ]}


def trophy_scene():
    names = ["SILVER", "BRONZE", "GOLD"]
    pictures = ["trophy2", "trophy1", "trophy3"]
    stars = [24, 48, 60]
    buttons, displays = [], []
    for i in range(3):
        buttons.append(button("TrophyBTN%d" % (i + 1), (-120 + 120 * i, 0), (110, 140), "Manager", "Thropy",
                              "Trophy%dON" % (i + 1), picture="menu_card", children=[
                                  image("Icon", (0, 16), (80, 80), picture=pictures[i]),
                                  image("Star", (-18, -44), (24, 24), picture="menu_star"),
                                  label("Need", (12, -44), str(stars[i]), size=20, color=INK, box=(50, 26),
                                        align="left")]))
        displays.append(image("Trophy%d" % (i + 1), (0, 0), (250, 250), picture=pictures[i], active=False))
    thropy = {"type": "Thropy", "NamaTrophy": "Stage/Name"}
    for i in range(3):
        thropy["TrophyBTN%d" % (i + 1)] = "Shelf/TrophyBTN%d" % (i + 1)
        thropy["Trophy%d" % (i + 1)] = "Stage/Trophy%d" % (i + 1)
    return {"comment": "Generated by tools/make_scenes.py: the trophy screen (build 25: second music)",
            "objects": [
                camera(),
                backdrop(),
                header(title="TROPHIES", back_to="Menu"),
                group("Stage", (W / 2, 470), (W, 330), CENTRE, [
                    image("Rays", (0, 10), (380, 380), picture="menu_rays", color=[1, 1, 1, 0.8])] + displays + [
                    label("Name", (0, -150), "", size=40, color=GOLD, box=(300, 50))]),
                label("Hint", (W / 2, 275), "Win trophies with stars", size=19, color=PALE,
                      box=(380, 28), anchor=CENTRE),
                image("ShelfCard", (W / 2, 170), (W, 200), picture="panel_dark", anchor=("stretch", "bottom")),
                group("Shelf", (W / 2, 170), (380, 150), ("centre", "bottom"), buttons),
                notices(),
                {"name": "Manager", "components": [thropy, {
                    "type": "tROPHYuNLOCK", "NotivT1": "Notices/NotivT1", "NotivT2": "Notices/NotivT2",
                    "NotivT3": "Notices/NotivT3"}]},
            ]}


CLEARING_LEVELS = ["Level"] + ["Level%d" % n for n in range(2, 13)]

# The build order: a scene's place is its build number, which music and adverts go by.
BUILD = (["Logo", "Menu", "Loading", "GunShop", "GunSelect"] + ["Lv%d" % n for n in range(1, 21)]
         + ["Trophy", "LevelSelect"] + CLEARING_LEVELS)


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
    write("scenes/Logo.json", logo_scene())
    write("scenes/Menu.json", menu())
    write("scenes/Loading.json", loading())
    write("scenes/GunShop.json", gun_shop())
    write("scenes/GunSelect.json", gun_select())
    write("scenes/Trophy.json", trophy_scene())
    for n in range(1, 21):
        write("scenes/Lv%d.json" % n, level(n))
    # "LevelSelect" and the clearing levels are written by tools/make_clearing_scenes.py.
    write("build.json", {"scenes": BUILD})


if __name__ == "__main__":
    main()
