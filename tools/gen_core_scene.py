#!/usr/bin/env python3
"""Writes assets/scene/200-core.json: the widgets of the month turn, the player's state, the drug
marketplace's buy and sell controls and the empire rank, placed into the screens of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_core_scene.py --catalogue FILE
"""
from scenegen import button, image, lower, mark, row_look, run, scene_text, screen_actions, text


def lock(name, rank):
    """A locked entry's lock, with the rank that opens it."""
    return mark(name, "lock", rank, "lock-icon", active=True)


def trade_controls(drugs, side, verb, total_name, total_text):
    """The shared buy or sell panel: each drug's quantity field, confirm and close."""
    children = [text(total_name, total_text, "total")]
    x = lower(side)  # the side's own keys: "buyButton", "activateCloseBuyButton", "closeBuy" ...
    for d in drugs:
        w, act = d["widgets"], d["actions"]
        children += [
            {"name": w[f"activate{side}InputField"], "active": False, "children": [
                {"name": w[f"{x}InputField"], "input": {"content": "integer", "limit": 10},
                 "ui": {"class": "quantity"}}]},
            {"name": w[f"activate{side}Button"], "active": False, "children": [
                button(w[f"{x}Button"], verb, act[x], "confirm", interactable=False)]},
            {"name": w[f"activateClose{side}Button"], "active": False, "children": [
                button(f"close{d['stem']}{side}Button", "Close", act[f"close{side}"], "close")]},
        ]
    return {"parent": f"{lower(side)}MarketplaceScreen", "name": f"{lower(side)}DrugControls",
            "ui": {"layout": "column"}, "children": children}


def rank_locks(cat):
    screen_act = screen_actions(cat)
    """What the ranks unlock: lock icons on the gated entries, and the entries the scene has only
    here, each through its rank gate. The crime list's entries are the crime generator's."""
    objects, placed = [], []
    names = {r["stem"]: r["name"] for r in cat["ranks"]}
    rank_of = {lock_row["name"]: names[lock_row["rank"]] for lock_row in cat["locks"]}

    # Menu entries that exist already: their lock icon sits on them.
    for e in cat["menuEntries"]:
        if e["lockIcon"]:
            objects.append(dict(lock(e["lockIcon"], rank_of[e["lockIcon"]]), parent=e["button"]))
            placed.append(e["lockIcon"])

    labs = []
    for lab in cat["labs"]:
        icon = lab["widgets"]["lockIcon"]
        labs.append(button(lab["widgets"]["mainButton"], lab["name"], lab["actions"]["gate"], "entry",
                           children=row_look(f"{lower(lab['stem'])}Lab", "lab-" + lab["stem"].lower(), lab["cost"]) +
                           [lock(icon, rank_of[icon])]))
        placed.append(icon)
    objects.append({"parent": "labMenuScreen", "name": "labEntries", "ui": {"layout": "column", "class": "list"},
                    "children": labs})

    # The safe houses behind a gate, in the order the store declares them.
    def house(h):
        return f"house-{h['stem'].lower()}"

    houses = {h["stem"]: h for h in cat["safeHouses"]}
    entries = []
    for h in (houses[s] for s in cat["safeHouseStoredOrder"]):
        if h["gate"]:
            entries.append(button(h["widgets"]["mainButton"], h["name"], h["gate"]["action"],
                                  "entry", children=row_look(lower(h["stem"]), house(h), h["cost"]) +
                                  [lock(h["gate"]["lockIcon"], rank_of[h["gate"]["lockIcon"]])]))
            placed.append(h["gate"]["lockIcon"])
        else:  # open from the start: its entry fills and opens the buy screen itself
            entries.append(button(h["widgets"]["mainButton"], h["name"],
                                  [screen_act["OpenBuyResidentialScreen"], h["actions"]["openBuy"]], "entry",
                                  children=row_look(lower(h["stem"]), house(h), h["cost"])))
    objects.append({"parent": "residentialMenuScreen", "name": "safeHouseEntries",
                    "ui": {"layout": "column", "class": "list"}, "children": entries})

    # Every lock the rank system hides is in the scene once.
    locks = [lock_row["name"] for lock_row in cat["locks"]]
    assert sorted(placed) == sorted(locks), (sorted(set(placed) ^ set(locks)), placed)

    return objects


def build(cat):
    drugs = cat["drugs"]
    objects = []

    # ---- The home screen: rank, health and the advance button. ----
    objects.append({"parent": "gameMenuScreen", "name": "homeTurnBar", "ui": {"layout": "row", "class": "turn-bar"},
                    "children": [
                        text("rankingDisplayText", "Empire Rank: Nobody", "rank"),
                        {"name": "rankProgress", "ui": {"layout": "row", "class": "rank-progress"}, "children":
                            [image(r["widgets"]["bar"], "rank-bar", n == 0) for n, r in enumerate(cat["ranks"])] +
                            [image(r["widgets"]["star"], "star", False) for r in cat["ranks"][1:]]},
                        {"name": "homeHealth", "ui": {"layout": "row", "class": "health"}, "children": [
                            text("homeHealthLabel", "Health", "field-label"),
                            image("healthBarForeground", {"sprite": "health-bar", "fill": 1}),
                            text("healthDisplay", "100%"),
                        ]},
                        button("AdvanceButton", "Next Month", "GameManager.AdvanceButton", "advance"),
                    ]})

    # ---- The marketplace lists: a buy entry per drug, and the held list's sell entry. ----
    # Each in a slot of its own, so the columns stay aligned while a sell entry is hidden.
    for d in drugs:
        s = d["stem"]
        objects.append({"parent": f"buy{s}MarketRow", "name": f"buy{s}TradeSlot", "ui": {"class": "trade-slot"},
                        "children": [button(f"openBuy{s}ScreenButton", "Buy", d["actions"]["openBuy"], "trade")]})
        objects.append({"parent": f"sell{s}MarketRow", "name": f"sell{s}TradeSlot", "ui": {"class": "trade-slot"},
                        "children": [button(d["widgets"]["inventoryButton"], "Sell", d["actions"]["openSell"],
                                            "trade", active=False)]})

    objects.append(trade_controls(drugs, "Buy", "Buy", "totalBuyValueText", "Total Cost: $0"))
    objects.append(trade_controls(drugs, "Sell", "Sell", "totalSellValueText", "Total Sell Value: $0"))

    # ---- Warnings, game over, rank pop-ups. ----
    objects.append(text("warrningDisplayText", "", "message", parent="warningScreen"))
    objects.append({"parent": "gameOverScreen", "name": "gameOverRank", "ui": {"layout": "column"}, "children": [
        text("rankDisplay", "Empire Rank: Nobody", "rank"),
        button("InheritButton", "Inherit", "GameManager.InheritGame", "confirm"),
    ]})
    objects.append({"parent": "rankUpScreen", "name": "rankUpTexts", "ui": {"layout": "column"}, "children": [
        text("rankUpScreenRankDisplay", "Empire Rank: Nobody", "rank"),
        text("rankUpDisplayText", "", "message"),
        text("unlockedItemDisplayText", "", "unlocks"),
    ]})
    objects.append(text("rankWarningDisplay", "", "message", parent="rankNeededScreen"))

    # ---- Player stats beyond the home screen. ----
    objects.append({"parent": "profileScreen", "name": "profileStats", "ui": {"layout": "column"}, "children": [
        text("respectDisplay", "Respect: 0/100"),
        text("lifestyleDisplay", "Lifestyle: 0/1500"),
    ]})
    objects.append({"parent": "fightScreen", "name": "fightPlayerHealth", "ui": {"layout": "row", "class": "health"},
                    "children": [
                        image("heartIcon", "heart"),
                        text("fightHealthLabel", "Health", "field-label"),
                        image("fightHealthBarForeground", {"sprite": "health-bar", "fill": 1}),
                        text("fightHealthDisplay", "100%"),
                    ]})

    objects += rank_locks(cat)

    return {"200-core.json": scene_text(
        "gen_core_scene.py",
        "The month turn, player state, marketplace trade and empire rank widgets, in their screens.", objects)}


if __name__ == "__main__":
    run(build)
