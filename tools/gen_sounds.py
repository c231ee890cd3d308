"""Binds the sound effects to the buttons of every generated scene file, by rules on the actions a
button runs, so that screens added later sound like the rest without a word in their generator.

A button gets at most one effect, appended after its own actions: the first rule below that any of
its actions matches. A button that already names a SoundManager operation keeps what it has, and a
button whose own work plays a sound from code (a shot, a verdict, an alert pop-up) gets none, so
one tap never sounds twice.
"""
import json
import re

from scenegen import dump, ordered

SOUND = "SoundManager."

# Work that sounds from code every time: the fight's shots, the jail's verdicts.
SILENT = re.compile(r"^(Battle\.Fight|Jail\.AppealJailSentence|Jail\.EscapeJail)$")

# Screens that sound the alert themselves as the switcher opens them.
ALERT_SCREENS = {"DrugRumourScreen", "DrugLabPopUpScreen", "CollectDrugScreen", "RankUpScreen"}

# What a tap does, most telling first: (the effect's operation, the actions that earn it).
ACTION_RULES = [
    ("AdvanceSound", r"^(GameManager\.AdvanceButton|Jail\.ReduceJailTime)$"),
    ("PlaneSound", r"^(Airport\.TravelTo\w+|Battle\.AircraftRun|Aircraft\.\w+Selected)$"),
    ("CarRunSound", r"^Battle\.Run$"),
    ("PlayJailDoorSound", r"^(Battle\.CourtButton|Court\.GoToJail|Jail\.CloseJailScreen)$"),
    ("HealSound", r"^Doctor\.Heal$"),
    ("DiceRollSound", r"^(PlayerPicker\.Random\w*|Lotto\.(PlayLotto|ChooseNumbers))$"),
    ("PlayRaygunSound", r"^PlayerPicker\.SelectSpecialCharacters$"),
    ("ChangeWeaponSound", r"^Weapons\.Select\w+$"),
    ("CarSelectSound", r"^MotorCars\.\w+Selected$"),
    ("BuySound", r"^(\w+\.(Buy|Sell|Upgrade|StartUpgrade|Pay)[A-Z0-9]\w*|\w+\.Bribe)$"),
    # A store's own opener of its buy or sell dialog.
    ("PopUpSound", r"^\w+\.Open(Buy|Sell)\w+$"),
]

# Opening or closing a screen, by its layer: menus and full screens move, the rest pop up.
OPEN_BY_LAYER = {"Menu": "MenuTransitionSound", "Full": "MenuTransitionSound", "Dialog": "PopUpSound",
                 "PopUp": "PopUpSound", "Warning": "PlayPopUpAlertSound"}
CLOSE_BY_LAYER = {"Menu": "MenuTransitionSound", "Full": "MenuTransitionSound", "Dialog": "ButtonClickSound",
                  "PopUp": "ButtonClickSound", "Warning": "ButtonClickSound"}
FALLBACK = "ButtonClickSound"

def screen_actions(catalogue):
    """Every action that opens or closes a screen, with what it does: {action: (open?, screen row)}."""
    screens = {s["id"]: s for s in catalogue["screens"]}
    acts = {}
    for s in screens.values():
        acts[s["actions"]["open"]] = (True, s)
        acts[s["actions"]["close"]] = (False, s)
    # Gated entries open their screen once the gate lets them through.
    for g in catalogue["gates"]:
        acts.setdefault(g["action"], (True, screens[g["screen"]]))
    for e in catalogue["menuEntries"]:
        if e.get("opener"):
            acts.setdefault(e["opener"], (True, screens[e["target"]]))
    return acts


def effect_for(actions, screens):
    """The operation a button's actions earn, or None."""
    if any(a.startswith(SOUND) for a in actions):
        return None
    for a in actions:
        if SILENT.match(a):
            return None
        known = screens.get(a)
        if known and known[0] and known[1]["id"] in ALERT_SCREENS:
            return None
    for operation, pattern in ACTION_RULES:
        if any(re.match(pattern, a) for a in actions):
            return operation
    for opening in (True, False):
        for a in actions:
            known = screens.get(a)
            if known and known[0] == opening:
                return (OPEN_BY_LAYER if opening else CLOSE_BY_LAYER)[known[1]["layer"]]
    return FALLBACK


def bind(o, screens):
    button = o.get("button")
    if button is not None:
        operation = effect_for(button.get("actions", []), screens)
        if operation:
            button["actions"] = button.get("actions", []) + [SOUND + operation]
    for child in o.get("children", []):
        bind(child, screens)


def apply(files, catalogue):
    """The generated files with their buttons' sounds bound, every other byte as it was."""
    screens = screen_actions(catalogue)
    out = {}
    for name, content in files.items():
        lines = content.split("\n")
        header = [line for line in lines if line.startswith("//")]
        body = json.loads("\n".join(line for line in lines if not line.startswith("//")))
        for o in body["objects"]:
            bind(o, screens)
        text = ",\n".join(dump(ordered(o), 2) for o in body["objects"])
        out[name] = "\n".join(header) + "\n" + '{"objects": [\n' + text + "\n]}\n"
    return out
