#!/usr/bin/env python3
"""Writes assets/scene/770-fight.json: the fight screen's enemy card with its health and wanted
stars, the escape buttons, the vehicles to escape in and the controls that play and end a fight.
Everything is placed into the fight screen's panel of 100-screens.json and the escape row and
vehicle lists of 500-travel.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_fight_scene.py --catalogue FILE
"""
from scenegen import button, image, obj, run, scene_text, text


def vehicles(on_foot, rows, label):
    """A vehicle list's entries: on foot, then every vehicle; the game shows those owned and marks
    the one in use."""
    foot = on_foot["escape"]
    entries = [text(foot["entry"], on_foot["name"], "entry", children=[text(foot["inUse"], "In Use", "in-use")])]
    entries += [text(r["escape"]["entry"], label(r), "entry", active=False,
                     children=[text(r["escape"]["inUse"], "In Use", "in-use", active=False)])
                for r in rows]
    return entries


def build(cat):
    kinds = cat["enemyKinds"]
    # The star objects show cumulatively: the first for one star and up, and so on.
    stars = [text(cat["wantedStars"][0], "Not Wanted", "name")]
    stars += [image(name, "star", False) for name in cat["wantedStars"][1:]]
    objects = [
        {"parent": "fightScreen", "name": "fightEnemyCard", "ui": {"layout": "column", "class": "character"},
         "children": [
             {"name": "fightEnemyIcons", "ui": {"layout": "row"},
              "children": [image(k["icon"], k["sprite"], False) for k in kinds]},
             text("enemyNameDisplay", "", "name"),
             {"name": "fightEnemyHealth", "ui": {"layout": "row", "class": "health"}, "children": [
                 image("enemyHeartIcon", "heart"),
                 text("enemyFightHealthLabel", "Health", "field-label"),
                 image("enemyFightHealthBarForeground", {"sprite": "health-bar", "fill": 1}),
                 text("enemyFightHealthDisplay", "100%"),
             ]},
             {"name": "fightWantedLevel", "ui": {"layout": "row"},
              "children": stars + [text("fightScreenWantedLevelDisplay", "0")]},
         ]},
        # Fight and surrender while the fight runs; exactly one of the others once it has ended.
        {"parent": "fightScreen", "name": "fightControls", "ui": {"layout": "column"}, "children": [
            button("fightButton", "Fight", "Battle.Fight", "primary"),
            button("surrenderButton", "Surrender", "Battle.Surrender", "entry"),
            button("winButton", "Collect Reward", "Battle.WinButton", "primary", active=False),
            button("fightOkButton", "Ok", "Battle.OkButton", "confirm", active=False),
            button("courtButton", "Go To Court", "Battle.CourtButton", "primary", active=False),
            button("gameOverButton", "Game Over", "Battle.GameOverButton", "primary", active=False),
        ]},
        {"parent": "fightEscape", "name": "fightRunButtons", "ui": {"layout": "row"}, "children": [
            button("runButton", "Run", "Battle.Run", "entry", active=False),
            button("aircraftRunButton", "Fly Away", "Battle.AircraftRun", "entry", active=False),
        ]},
        {"parent": "selectedCarList", "name": "fightCars", "ui": {"layout": "column", "class": "list"},
         "children": vehicles(cat["carOnFoot"], cat["cars"], lambda c: c["sellName"])},
        {"parent": "selectedAircraftList", "name": "fightAircraft", "ui": {"layout": "column", "class": "list"},
         "children": vehicles(cat["aircraftOnFoot"], cat["aircraft"], lambda a: a["name"])},
    ]
    return {"770-fight.json": scene_text(
        "gen_fight_scene.py",
        "The fight screen: the enemy, its health and the wanted stars, the escapes and the fight's controls.",
        objects)}


if __name__ == "__main__":
    run(build)
