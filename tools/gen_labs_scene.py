#!/usr/bin/env python3
"""Writes assets/scene/600-labs.json: the drug labs' and their upgrades' widgets, placed into the
screens of 100-screens.json and the lab entries of 200-core.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_labs_scene.py --catalogue FILE
"""
from scenegen import button, image, lower, mark, run, scene_text, text


def build(cat):
    words = cat["starWords"]

    def stars(prefix):
        """Pictures of none to five stars; the game shows exactly one."""
        return [text(f"{prefix}{word}Star", "★" * n + "☆" * (len(words) - 1 - n), "stars", active=n == 0)
                for n, word in enumerate(words)]

    # In the game's lab order: stem, picture.
    labs = [(lab["stem"], "lab-" + lab["stem"].lower()) for lab in cat["labs"]]
    names = {lab["stem"]: lab["name"] for lab in cat["labs"]}
    objects = []

    # ---- The labs menu: title, the owned marks on the entries, and the my-assets section. ----
    objects.append({"parent": "labMenuScreen", "name": "drugLabMainMenuDisplay", "text": "Drug Labs",
                    "ui": {"class": "heading"}})
    for s, _ in labs:
        objects.append(dict(mark(f"{lower(s)}LabOwnedIcon", "tick", "Owned", "owned-icon"), parent=f"main{s}LabButton"))
    objects.append({"parent": "labMenuScreen", "name": "myAssetsSection", "active": False,
                    "ui": {"layout": "row", "class": "assets"}, "children": [
                        text("myAssetsSectionTitle", "My Assets"),
                        button("myAssetsMyLabsButton", "My Labs", ["UiAnimationManager.OpenMyLabMenuScreen"])]})

    # ---- The my-labs menu: one entry per owned lab, with its stars and storage. ----
    objects.append({"parent": "myLabMenuScreen", "name": "labCashDisplayPanel", "text": "$0", "ui": {"class": "cash"}})
    objects.append({"parent": "myLabMenuScreen", "name": "ownedLabEntries", "ui": {"layout": "column", "class": "list"},
                    "children": [button(f"owned{s}LabButton", names[s],
                                        ["UiAnimationManager.OpenSellLabScreen", f"DrugLabs.OpenSell{s}LabScreen"],
                                        "entry", active=False, children=[
                                            {"name": f"my{s}LabStars", "ui": {"layout": "row"},
                                             "children": stars(f"my{s}Lab")},
                                            text(f"{lower(s)}LabStorageDisplay", "Storage: 0/0")])
                                 for s, _ in labs]})

    # ---- The buy screen. ----
    buy = [image(f"{lower(s)}LabIcon", sprite, False) for s, sprite in labs]
    buy.append(text("labCostDisplay", "", "price"))
    for s, _ in labs:
        buy.append(button(f"{lower(s)}LabBuyButton", "Buy", [f"DrugLabs.Buy{s}Lab"], "confirm", interactable=False,
                          active=False))
        buy.append(button(f"close{s}LabButton", "Close",
                          ["UiAnimationManager.CloseBuyLabScreen", f"DrugLabs.CloseBuy{s}LabScreen",
                           f"UiTextManager.CloseBuy{s}LabScreenTextClear"], "close", active=False))
    objects.append({"parent": "buyLabScreen", "name": "buyLabControls", "ui": {"layout": "column"}, "children": buy})

    # ---- The owned-lab screen: output, storage, stars, the upgrade area and the way to collecting. ----
    owned = [image(f"sell{s}LabIcon", sprite, False) for s, sprite in labs]
    owned += [text("sellLabProducedDrugsDisplay", "", "stat"), text("sellLabStorageDisplay", "", "stat"),
              text("sellDrugLabCashDisplay", "$0", "cash"), text("sellDrugLabInventoryDisplay", "", "space")]
    for s, _ in labs:
        owned.append({"name": f"{lower(s)}LabUpgradeStars", "active": False, "ui": {"layout": "row"},
                      "children": stars(f"{lower(s)}LabScreen")})
        see_upgrade = [f"DrugLabUpgrades.Set{s}LabUpgrade"]
        owned.append({"name": f"{lower(s)}LabUpgradeBtnActive", "active": False, "ui": {"layout": "column"},
                      "children": [
                          text(f"{lower(s)}LabUpgradeTimeDisplay", ""),
                          {"name": f"upgrade{s}LabButton", "button": {"actions": see_upgrade, "interactable": False},
                           "ui": {"class": "confirm"},
                           "children": [text(f"{lower(s)}LabUpgradeButtonDisplay", "Upgrade")]},
                          button(f"upgrade{s}LabMainButton", "See Upgrade", see_upgrade, interactable=False)]})
        owned.append({"name": f"{lower(s)}LabSellButton", "active": False, "children": [
            button(f"openCollect{s}Button", "Collect",
                   ["UiAnimationManager.OpenCollectDrugScreen", f"DrugLabs.OpenCollect{s}LabScreen"], "confirm")]})
        owned.append(button(f"closeSell{s}LabButton", "Close",
                            ["UiAnimationManager.CloseSellLabScreen", f"DrugLabs.CloseSell{s}LabScreen"], "close",
                            active=False))
    objects.append({"parent": "sellLabScreen", "name": "sellLabControls", "ui": {"layout": "column"},
                    "children": owned})

    # ---- The collect screen. ----
    collect = [text("collectDrugLabCashDisplay", "$0", "cash"), text("collectDrugLabInventoryDisplay", "", "space"),
               text("maxUnitsCanCollectDisplay", "", "total")]
    for s, _ in labs:
        collect.append({"name": f"activateCollect{s}InputField", "active": False, "children": [
            {"name": f"{lower(s)}CollectInputField", "input": {"content": "integer", "limit": 10},
             "ui": {"class": "quantity"}}]})
        collect.append(button(f"collect{s}Button", "Collect", [f"DrugLabs.Collect{s}"], "confirm", interactable=False,
                              active=False))
        collect.append(button(f"closeCollect{s}Button", "Close",
                              ["UiAnimationManager.CloseCollectDrugScreen", f"DrugLabs.CloseCollect{s}LabScreen"],
                              "close", active=False))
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
    for s, _ in labs:
        # The wait the upgrade starts counts from the next month turn on.
        upgrade.append(button(f"{lower(s)}LabUpgradeButton", "Upgrade",
                              [f"DrugLabUpgrades.Upgrade{s}Lab", "DrugLabUpgrades.StartUpgradeTime"], "confirm",
                              active=False))
        upgrade.append(button(f"{lower(s)}LabUpgradeButtonClose", "Close", ["DrugLabUpgrades.ClearUpgradeScreen"],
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
