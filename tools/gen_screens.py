#!/usr/bin/env python3
"""Writes assets/scene/100-screens.json (the 109 screens and their menus) and
assets/scene/110-texts.json (the widgets UiTextManager writes) from the exported catalogues.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_screens.py --catalogue FILE
"""
from scenegen import button, image, run, scene_text, screen_actions, text

LAYERS = ["Menu", "Full", "Dialog", "PopUp", "Warning"]
# Screens of these layers show as a card over the dimmed screen they open from; the rest fill it.
CARD_LAYERS = {"PopUp", "Warning"}

# What a screen with nothing of its own to show says instead of an empty panel.
NOTES = {
    "WarehouseMenuScreen": "No warehouses are for sale yet.",
    "MyWarehouseMenuScreen": "You own no warehouses yet.",
    "CreateGangScreen": "Nothing here yet.",
    "GangProfileScreen": "Nothing here yet.",
    "UpgradeGangRankScreen": "Nothing here yet.",
}
# What a list of the player's own things says while it is empty; the page hides it once the list
# shows an entry.
NONE_YET = {
    "MyGunsScreen": "You own no weapons yet.",
    "MyJewleryMenuScreen": "You own no jewellery yet.",
    "MyResidentialMenuScreen": "You own no safe houses yet.",
    "MyLabMenuScreen": "You own no labs yet.",
    "MyBusinessMenuScreen": "You own no businesses yet.",
}


def screens_scene(cat):
    screens = cat["screens"]
    by_id = {s["id"]: s for s in screens}
    screen_act = screen_actions(cat)
    entries = {}
    for e in cat["menuEntries"]:
        assert e["menu"] in by_id and e["target"] in by_id, e
        entries.setdefault(e["menu"], []).append(e)

    order = sorted(screens, key=lambda s: (LAYERS.index(s["layer"]), screens.index(s)))
    # Within a layer a menu draws below the screens its entries open: an entry's screen listed
    # before its menu moves to just after it (a loop of entries stops after one pass per screen).
    for _ in screens:
        ids = [s["id"] for s in order]
        late = next((e for e in cat["menuEntries"]
                     if by_id[e["menu"]]["layer"] == by_id[e["target"]]["layer"]
                     and ids.index(e["target"]) < ids.index(e["menu"])), None)
        if not late:
            break
        moved = order.pop(ids.index(late["target"]))
        order.insert([s["id"] for s in order].index(late["menu"]) + 1, moved)

    def entry_actions(e):
        target = by_id[e["target"]]
        if e["gate"]:
            actions = [e["gateAction"]]
        else:
            actions = [e["opener"] or target["actions"]["open"]]
        if e["alsoRuns"]:
            actions.append(e["alsoRuns"])
        if target["dayNight"]:
            actions.append(target["actions"]["dayNight"])
        return actions

    # Closes that do more than close their own screen.
    close_overrides = {
        # The stored game's menu, or a new character when nothing is stored; a reward that is due
        # is offered as the player reaches the menu, by either way in.
        "TitleScreen": ("Play", ["SaveData.LoadGameOrStartNewGame", "DailyRewards.ShowDailyRewardIfAvailable"]),
        # The character is made first: the confirm goes on to the game only with a name.
        "CreatePlayerScreen": ("Start", ["NameGen.ConfirmCharacter", "DailyRewards.ShowDailyRewardIfAvailable"]),
        # Closed, the home screen leaves the backdrop and the button that shows it again.
        "GameMenuScreen": ("Hide Menu", [screen_act["CloseGameMenuScreen"]]),
        # The boards are filled by showing without hiding, so leaving one empties it.
        "DeparturesScreen": ("Close", ["Airport.ClearDeparturesText", screen_act["CloseDeparturesScreen"]]),
        "MyLocationScreen": ("Close", ["Airport.ClearMyLocationText", screen_act["CloseMyLocationScreen"]]),
        "DrugRumourScreen": ("Ok", ["DrugRumours.AdvanceRumour", screen_act["CloseDrugRumourScreen"]]),
        # The offer's text goes with the screen.
        "BribeCopsScreen": ("Close", ["BribeCops.CloseBribeCopsScreen", screen_act["CloseBribeCopsScreen"]]),
        # Shown by the crime jobs only where no choice is pending.
        "DoCrimeScreen": ("Close", ["CrimeManager.CloseScreen"]),
        # Their texts are emptied as they go; the job screens close whichever job they show.
        "DoctorsScreen": ("Close", ["Doctor.CloseDoctorsScreen", screen_act["CloseDoctorsScreen"]]),
        "LottoScreen": ("Close", ["Lotto.CloseLottoJackpotScreen", screen_act["CloseLottoScreen"]]),
        "JobScreen": ("Close", ["LegalJobs.CloseJobScreen"]),
        "MyJobScreen": ("Close", ["LegalJobs.CloseMyJobScreen"]),
    }

    def screen_object(s):
        sid = s["id"]
        visible = s["shownAtStart"]
        x, y = (0, 0) if visible else ((0, 1500) if s["exit"] == "Up" else (700, 0))
        children = [{"name": s["panel"] + "Title", "text": s["title"], "ui": {"class": "title"}}]
        if sid in NOTES:
            children.append(text(s["panel"] + "Note", NOTES[sid], "note"))
        if sid in NONE_YET:
            children.append(text(s["panel"] + "NoneYet", NONE_YET[sid], "note none-yet"))
        if sid in entries:
            children.append({
                "name": s["panel"] + "Menu", "ui": {"layout": "grid", "class": "menu"},
                "children": [button(e["button"], e["label"], entry_actions(e), "entry") for e in entries[sid]],
            })
        if sid == "ConfirmNewGameScreen":
            children.append({"name": "confirmNewGameText", "text": "Start a new game? Your current game will be lost."})
            children.append(button("ConfirmNewGameButton", "New Game",
                                   ["SaveData.NewGame", "UiAnimationManager.ScreenCloseNewGame"], "primary"))
        # A screen whose own controls lead on gets no close to walk away by.
        if not s["oneWayOn"]:
            label, actions = close_overrides.get(sid, ("Close", [s["actions"]["close"]]))
            if s["dayNight"]:
                actions = actions + ["DayNightController.StopAnimations"]
            # The screen's own close yields on the page to a close its controls show.
            children.append(button(s["closeButton"], label, actions,
                                   "close screen-close" if label == "Close" else
                                   "close" if sid == "GameMenuScreen" else "way-on"))
        kind = ("card" if s["layer"] in CARD_LAYERS else "home" if sid == "GameMenuScreen" else
                "full fight" if sid == "FightScreen" else "full")
        panel = {"name": s["panel"], "x": x, "y": y, "ui": {"class": "panel " + kind, "layout": "column"},
                 "children": children}
        container = {"name": s["container"], "parent": "Canvas", "ui": {"class": "screen"}, "children": [panel]}
        if not visible:
            container["active"] = False
        return container

    objects = [
        # Under every screen: the way back to the home screen once it has been closed.
        {"name": "homeLauncher", "parent": "Canvas", "ui": {"class": "launcher"},
         "children": [button("OpenGameMenuButton", "Show Menu", [screen_act["OpenGameMenuScreen"]], "primary")]},
    ]
    objects += [screen_object(s) for s in order]
    # The sound sources hang from here, so switching sound off is one deactivation.
    objects.append({"name": "Sounds", "parent": "Canvas", "ui": {"class": "sounds"},
                    "children": [{"name": "popUpAlertSound", "audio": {"clip": "pop-up-alert"}}]})
    return objects


# ---- The texts UiTextManager writes, placed in the screens that show them. ----

def market_row(side, drug):
    s, w = drug["stem"], drug["market"][side]
    sprite = "drug-" + s.lower()
    cells = [image(w["mainMarketIcon"], sprite),
             image(w["weedMainMarketIcon"], "drug-weed", active=False),
             text(w["drugNameDisplay"], drug["name"], "name"), text(w["priceDisplay"], "$0", "price"),
             text(w["qtyDisplay"], "0", "qty")]
    return {"name": f"{side}{s}MarketRow", "ui": {"layout": "row", "class": "market-row"}, "children": cells}


# The columns each list's head names: the price a unit costs here and the dealer's stock, or the
# average paid and the units held.
MARKET_HEADS = {"buy": ("Buy", "Price", "Stock"), "sell": ("Sell", "Avg Paid", "Held")}


def market_list(side, drugs):
    title, price, qty = MARKET_HEADS[side]
    head = {"name": f"{side}MarketColumnHeads", "ui": {"layout": "row", "class": "market-row market-head"},
            "children": [text(f"{side}DrugMarketplaceListTitle", title, "name list-title"),
                         text(f"{side}MarketPriceHead", price, "price"), text(f"{side}MarketQtyHead", qty, "qty"),
                         {"name": f"{side}MarketTradeHead", "ui": {"class": "trade-slot"}}]}
    return {"name": f"{side}DrugMarketplaceList", "ui": {"layout": "column", "class": "list"},
            "children": [
                head,
                {"name": f"{side}DrugMarketplacePositionReset", "ui": {"layout": "column", "class": "list-content"},
                 "children": [market_row(side, d) for d in drugs]}]}


def texts_scene(cat):
    drugs, labs = cat["drugs"], cat["labs"]
    texts = [
        # The bar over the month loop: what a turn changes, always in view.
        {"parent": "gameMenuScreen", "name": "homeStatusBar", "ui": {"layout": "row", "class": "status"},
         "children": [text("cashHomeDisplay", "$0", "cash"), text("dateDisplay", " Year 1 Month 1", "date"),
                      text("ageDisplay", "Age:20"), text("inventorySpaceText", "Inventory Space: 0/10", "space")]},
        # The market scrolls between the bar and the month's controls.
        {"parent": "gameMenuScreen", "name": "homeMarketplace", "ui": {"layout": "row", "class": "marketplace"},
         "children": [{"name": "homeWorth", "ui": {"layout": "row", "class": "worth"},
                       "children": [text("netWorthDisplay", "Networth: $0"),
                                    text("monthlyIncomeDisplay", "Monthly Income: $0")]},
                      market_list("buy", drugs), market_list("sell", drugs)]},
        {"parent": "gameMenuScreen", "name": "mainMenuBottomBar", "ui": {"layout": "row", "class": "bottom-bar"},
         "children": [text("mainMenuBottomBarGameNameTextDisplay", "Kolvrane")]},
    ]
    placed = [d for d in cat["cashDisplays"] if d["panel"]]
    # The labelled display leads; the others follow the refresh order.
    for d in sorted(placed, key=lambda d: not d["labelled"]):
        texts.append({"parent": d["panel"], **text(d["name"], "$0", "cash")})
    for lst in cat["scrollLists"]:
        if lst["panel"]:
            texts.append({"parent": lst["panel"], "name": lst["name"],
                          "ui": {"layout": "column", "class": "list-content"}})
    for side in ("buy", "sell"):
        panel = f"{side}MarketplaceScreen"
        texts.append({"parent": panel, "name": f"{side}DrugIcons", "ui": {"layout": "row", "class": "icons"},
                      "children": [image(d["market"][side]["icon"], "drug-" + d["stem"].lower(), active=False)
                                   for d in drugs]})
        what = "Buy" if side == "buy" else "Sell"
        texts.append({"parent": panel, "name": f"{side}DrugDetails", "ui": {"layout": "column"},
                      "children": [text(f"{side}DrugNameDisplay", "", "name"),
                                   text(f"{side}DrugPriceDisplay", "$" if side == "buy" else "", "price"),
                                   text(f"MaxUnitsCan{what}Display"),
                                   text(f"inventorySpace{what}DrugScreenDisplay"),
                                   text(f"cash{what}MarketplaceDisplay", "", "cash")]})
    texts.append({"parent": "buyAmmoScreen", "name": "buyAmmoDetails", "ui": {"layout": "column"},
                  "children": [text("buyAmmoNameDisplay", "", "name"), text("buyAmmoPriceDisplay", "$", "price"),
                               text("currentAmmoDisplay"), text("MaxAmmoUnitsCanBuyDisplay")] +
                              [{"name": a["widgets"]["activateInputField"], "active": False, "children": [
                                  {"name": a["widgets"]["inputField"], "input": {"content": "integer", "limit": 9},
                                   "ui": {"class": "quantity"}}]}
                               for a in cat["ammoClasses"]]})
    texts.append({"parent": "labMenuScreen", "name": "labNames", "ui": {"layout": "column", "class": "list"},
                  "children": [text(lab["widgets"]["nameDisplay"], lab["name"]) for lab in labs]})
    texts.append({"parent": "myLabMenuScreen", "name": "myLabNames", "ui": {"layout": "column", "class": "list"},
                  "children": [text(lab["widgets"]["myLabsDisplay"], "My " + lab["name"]) for lab in labs]})
    texts.append({"parent": "buyLabScreen", **text("buyLabNameDisplay", "", "name")})
    texts.append({"parent": "sellLabScreen", **text("sellLabNameDisplay", "", "name")})
    texts.append({"parent": "collectDrugScreen", "name": "collectLabDetails", "ui": {"layout": "column"},
                  "children": [image(lab["widgets"]["collectIcon"], "drug-" + lab["drug"].lower(), active=False)
                               for lab in labs] + [text("collectLabNameDisplay", "", "name")]})
    # Each icon shows its business's picture, named as the icon is.
    icons = [b["upgradeCompleteIcon"] for b in cat["businesses"]]
    texts.append({"parent": "companyUpgradeScreen", "name": "upgradeCompleteIcons", "ui": {"layout": "row"},
                  "children": [image(icon, "business-" + icon[len("upgradeCompleteScreen"):-len("Icon")].lower(),
                                     active=False) for icon in icons]})
    return texts


def build(cat):
    return {
        "100-screens.json": scene_text(
            "gen_screens.py", "Every screen of the game in stacking order (later draws on top), with its menu buttons.",
            screens_scene(cat)),
        "110-texts.json": scene_text(
            "gen_screens.py", "The money, stat and marketplace texts, in the screens that show them.",
            texts_scene(cat)),
    }


if __name__ == "__main__":
    run(build)
