#!/usr/bin/env python3
"""Writes assets/scene/750-character.json: the create-player screen's two portrait sets with their
arrows, dice and name fields, the chosen character on the screens that show it, and the game-over
screen's statistics. Everything is placed into the panels of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_character_scene.py --catalogue FILE
"""
from scenegen import button, image, obj, run, scene_text, text, ui


def control(c, label, cls=None):
    return button(c["button"], label, c["action"], cls)


def picker(s, n, shown):
    """One set's panel: its portrait between the arrows, its dice, and its name fields. Its tab
    shares its number, so the page marks the tab of the set on show."""
    stem = s["stem"]
    return obj(s["panel"], shown, ui=ui("column", f"picker picker-{n}"), children=[
        obj(f"{stem}PortraitRow", ui=ui("row", "portrait-row"), children=[
            control(s["previous"], "<", "arrow"),
            image(s["preview"], "player", ui={"class": "portrait"}),
            control(s["next"], ">", "arrow"),
        ]),
        obj(f"{stem}DiceRow", ui=ui("row", "dice-row"), children=[
            image(s["dice"], "dice", ui={"class": "dice"}),
            control(s["random"], "Roll"),
        ]),
        text(f"{stem}FirstNameLabel", "First Name", "field-label"),
        {"name": s["firstField"], "input": {"content": "standard"}, "ui": {"class": "name-field"}},
        text(f"{stem}LastNameLabel", "Last Name", "field-label"),
        {"name": s["lastField"], "input": {"content": "standard"}, "ui": {"class": "name-field"}},
    ])


def build(cat):
    sets = cat["characterSets"]
    objects = []

    # ---- Create player: a tab per set, the set's picker, new names, and what went wrong. The
    # screen's own close button is the confirm. ----
    objects.append(obj("characterSetTabs", parent="createPlayerScreen", ui=ui("row", "tabs"),
                       children=[control(s["select"], s["tab"], f"tab tab-{i + 1}") for i, s in enumerate(sets)]))
    objects += [dict(picker(s, i + 1, i == 0), parent="createPlayerScreen") for i, s in enumerate(sets)]
    objects.append(button("RandomNameButton", "Random Names", "NameGen.PickRandomFromList", parent="createPlayerScreen"))
    objects.append(text("createPlayerWarningDisplay", "", "message", parent="createPlayerScreen"))

    # ---- The chosen character where the game shows it. ----
    for c in cat["characterShownOn"]:
        objects.append(obj(c["portrait"] + "Card", parent=c["panel"], ui=ui("row", "character"), children=[
            image(c["portrait"], "player", ui={"class": "portrait-small"}),
            text(c["name"], "", "name"),
        ]))

    # ---- Game over: the lifetime statistics and the final value. ----
    objects.append(obj("gameOverStats", parent="gameOverScreen", ui=ui("column", "stats"), children=[
        text("drugsSoldDisplay", "<b>Drug Deals:</b> 0"),
        text("crimesCommittedDisplay", "<b>Crimes Committed:</b> 0"),
        text("enimiesDeafeatedDisplay", "<b>Enemies Defeated:</b> 0"),
        text("finalEmpireValueDisplay", "<b>Final Empire Value:</b> $0", "final-value"),
    ]))

    return {"750-character.json": scene_text(
        "gen_character_scene.py",
        "Character creation, the chosen character on the game's screens, and the game-over statistics.", objects)}


if __name__ == "__main__":
    run(build)
