#!/usr/bin/env python3
"""Writes assets/scene/600-labs.json: the drug labs' and their upgrades' widgets, placed into the
screens of 100-screens.json and the lab entries of 200-core.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_labs_scene.py --catalogue FILE
"""
from scenegen import button, image, mark, run, scene_text, screen_actions, text


def build(cat):
    screen_act = screen_actions(cat)
    words = cat["starWords"]

    def stars(names):
        """Pictures of none to five stars; the game shows exactly one."""
        return [text(name, "★" * n + "☆" * (len(words) - 1 - n), "stars", active=n == 0)
                for n, name in enumerate(names)]

    # In the game's lab order, with their widget and action names as the labs' components have them.
    labs = cat["labs"]

    def sprite(lab):
        return "lab-" + lab["stem"].lower()

    objects = []

    # ---- The labs menu: title, the owned marks on the entries, and the my-assets section. ----
    objects.append({"parent": "labMenuScreen", "name": "drugLabMainMenuDisplay", "text": "Drug Labs",
                    "ui": {"class": "heading"}})
    for lab in labs:
        w = lab["widgets"]
        objects.append(dict(mark(w["ownedIcon"], "tick", "Owned", "owned-icon"), parent=w["mainButton"]))
    objects.append({"parent": "labMenuScreen", "name": "myAssetsSection", "active": False,
                    "ui": {"layout": "row", "class": "assets"}, "children": [
                        text("myAssetsSectionTitle", "My Assets"),
                        button("myAssetsMyLabsButton", "My Labs", [screen_act["OpenMyLabMenuScreen"]])]})

    # ---- The my-labs menu: one entry per owned lab, with its stars and storage. ----
    objects.append({"parent": "myLabMenuScreen", "name": "labCashDisplayPanel", "text": "$0", "ui": {"class": "cash"}})
    objects.append({"parent": "myLabMenuScreen", "name": "ownedLabEntries", "ui": {"layout": "column", "class": "list"},
                    "children": [button(lab["widgets"]["ownedButton"], lab["name"],
                                        [screen_act["OpenSellLabScreen"], lab["actions"]["openSell"]],
                                        "entry", active=False, children=[
                                            {"name": f"my{lab['stem']}LabStars", "ui": {"layout": "row"},
                                             "children": stars(lab["upgradeWidgets"]["myStars"])},
                                            text(lab["widgets"]["storageDisplay"], "Storage: 0/0")])
                                 for lab in labs]})

    # ---- The buy screen. ----
    buy = [image(lab["widgets"]["icon"], sprite(lab), False) for lab in labs]
    buy.append(text("labCostDisplay", "", "price"))
    for lab in labs:
        w, act = lab["widgets"], lab["actions"]
        buy.append(button(w["buyButton"], "Buy", [act["buy"]], "confirm", interactable=False, active=False))
        buy.append(button(w["closeButton"], "Close",
                          [screen_act["CloseBuyLabScreen"], act["closeBuy"], act["closeBuyTextClear"]], "close",
                          active=False))
    objects.append({"parent": "buyLabScreen", "name": "buyLabControls", "ui": {"layout": "column"}, "children": buy})

    # ---- The owned-lab screen: output, storage, stars, the upgrade area and the way to collecting. ----
    owned = [image(lab["widgets"]["sellIcon"], sprite(lab), False) for lab in labs]
    owned += [text("sellLabProducedDrugsDisplay", "", "stat"), text("sellLabStorageDisplay", "", "stat"),
              text("sellDrugLabCashDisplay", "$0", "cash"), text("sellDrugLabInventoryDisplay", "", "space")]
    for lab in labs:
        w, u, act = lab["widgets"], lab["upgradeWidgets"], lab["actions"]
        owned.append({"name": w["upgradeStars"], "active": False, "ui": {"layout": "row"},
                      "children": stars(u["screenStars"])})
        see_upgrade = [act["setUpgrade"]]
        owned.append({"name": w["upgradeBtnActive"], "active": False, "ui": {"layout": "column"},
                      "children": [
                          text(u["timeDisplay"], ""),
                          {"name": u["button"], "button": {"actions": see_upgrade, "interactable": False},
                           "ui": {"class": "confirm"},
                           "children": [text(u["buttonDisplay"], "Upgrade")]},
                          button(w["upgradeMainButton"], "See Upgrade", see_upgrade, interactable=False)]})
        owned.append({"name": w["sellButton"], "active": False, "children": [
            button(f"openCollect{lab['stem']}Button", "Collect",
                   [screen_act["OpenCollectDrugScreen"], act["openCollect"]], "confirm")]})
        owned.append(button(w["closeSellButton"], "Close",
                            [screen_act["CloseSellLabScreen"], act["closeSell"]], "close", active=False))
    objects.append({"parent": "sellLabScreen", "name": "sellLabControls", "ui": {"layout": "column"},
                    "children": owned})

    # ---- The collect screen. ----
    collect = [text("collectDrugLabCashDisplay", "$0", "cash"), text("collectDrugLabInventoryDisplay", "", "space"),
               text("maxUnitsCanCollectDisplay", "", "total")]
    for lab in labs:
        w, act = lab["widgets"], lab["actions"]
        collect.append({"name": w["activateCollectInputField"], "active": False, "children": [
            {"name": w["collectInputField"], "input": {"content": "integer", "limit": 10},
             "ui": {"class": "quantity"}}]})
        collect.append(button(w["collectButton"], "Collect", [act["collect"]], "confirm", interactable=False,
                              active=False))
        collect.append(button(w["closeCollectButton"], "Close",
                              [screen_act["CloseCollectDrugScreen"], act["closeCollect"]], "close",
                              active=False))
    objects.append({"parent": "collectDrugScreen", "name": "collectLabControls", "ui": {"layout": "column"},
                    "children": collect})

    # ---- The pop-ups. ----
    objects.append({"parent": "labBoughtInfoScreen", "name": "labBoughtInfoDisplay",
                    "text": "Lab bought! It produces once a year; collect its output from My Labs."})
    objects.append({"parent": "drugLabPopUpScreen", "name": "drugLabPopUpDisplay",
                    "text": "Your lab has produced a new batch! Collect it from My Labs."})
    upgrade = [text("upgradeDrugLabNameDisplay", "", "name"), text("drugLabUpgradeCostDisplay", "", "price"),
               text("drugLabUpgradeLabProducedUnits", "", "stat"), text("drugLabIncreaseStorageDisplay", "", "stat"),
               text("drugLabUpgradeScreenCashDisplay", "", "cash")]
    for lab in labs:
        w = lab["widgets"]
        # The wait the upgrade starts counts from the next month turn on.
        upgrade.append(button(w["upgradeButton"], "Upgrade",
                              [lab["actions"]["upgrade"], "DrugLabUpgrades.StartUpgradeTime"], "confirm",
                              active=False))
        upgrade.append(button(w["upgradeButtonClose"], "Close", ["DrugLabUpgrades.ClearUpgradeScreen"],
                              "close", active=False))
    objects.append({"parent": "drugLabUpgradeScreen", "name": "drugLabUpgradeControls", "ui": {"layout": "column"},
                    "children": upgrade})
    objects.append({"parent": "drugLabUpgradeCompleteScreen", "name": "drugLabUpgradeCompleteTexts",
                    "ui": {"layout": "column"}, "children": [
                        text("upgradeCompleteScreenDrugLabNameDisplay", "", "name"),
                        text("upgradeCompleteScreenTextBoxDisplay", "")]})

    return {"600-labs.json": scene_text(
        "gen_labs_scene.py",
        "The drug labs: their menus, buy, owned-lab, collect and upgrade screens, and their pop-ups.", objects)}


if __name__ == "__main__":
    run(build)
