#!/usr/bin/env python3
"""Writes assets/scene/710-shops.json: the gun store with its ammunition panel and the player's
weapon lists, the jewellery store and the safe houses, placed into the screens of 100-screens.json
and the safe-house entries of 200-core.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_shops_scene.py --catalogue FILE
"""
from scenegen import button, image, lower, mark, row_look, run, scene_text, screen_actions, text

CLASS_WORDS = ["melee", "handgun", "shotgun", "rifle", "smg", "sniper"]


def bars(prefix, cat):
    """Ready-made bars filled to each level; a panel shows one of them."""
    names = cat["ratingBars"][prefix]
    return {"name": f"{prefix}Bars", "ui": {"layout": "row"}, "children": [
        image(name, {"sprite": "bar", "fill": n / len(names)}, False) for n, name in enumerate(names, 1)]}


def hidden_list(name, parent, children):
    return {"parent": parent, "name": name, "ui": {"layout": "column", "class": "list"}, "children": children}


def gun_store(cat):
    screen_act = screen_actions(cat)
    classes = cat["weaponClasses"]
    weapons = cat["weapons"]
    sold = [w for w in weapons if w["sold"]]
    objects = []

    def picture(w):
        return f"{CLASS_WORDS[w['weaponClass']]}-{w['stem'].lower()}"

    # ---- The class lists: each weapon's entry opens its offer. ----
    for c, row in enumerate(classes):
        entries = [button(w["widgets"]["forSale"], w["name"],
                          [screen_act["OpenBuyGunScreen"], w["actions"]["openBuy"]], "entry",
                          children=row_look(w["lowerStem"], picture(w), w["cost"]) +
                          [mark(w["widgets"]["ownedIcon"], "tick", "Owned", "owned-icon")])
                   for w in sold if w["weaponClass"] == c]
        objects.append(hidden_list(f"{row['panel']}Entries", row["panel"], entries))

    # ---- The buy panel, shared: one weapon's picture and controls at a time. ----
    buy = [image(w["widgets"]["buyIcon"], picture(w), False) for w in sold]
    buy += [text("buyGunNameDisplay", "", "name"), text("buyGunPriceDisplay", "", "price"),
            text("buyGunDamageDisplay", "", "stat"), bars("buyDamageBar", cat),
            text("buyGunAccuracyDisplay", "", "stat"), bars("buyAccuracyBar", cat)]
    for w in sold:
        buy.append(button(w["widgets"]["buyButton"], "Buy", w["actions"]["buy"], "confirm",
                          interactable=False, active=False))
        buy.append(button(w["widgets"]["closeBuyButton"], "Close",
                          [screen_act["CloseBuyGunScreen"], w["actions"]["closeBuy"]], "close", active=False))
    objects.append({"parent": "buyGunScreen", "name": "buyGunControls", "ui": {"layout": "column"}, "children": buy})

    # ---- The owned-weapon panel: stats, the class's ammunition and the equip control. ----
    owned = [image(w["widgets"]["sellIcon"], picture(w), False) for w in weapons]
    owned += [text("sellGunNameDisplay", "", "name"),
              text("sellGunDamageDisplay", "", "stat"), bars("sellDamageBar", cat),
              text("sellGunAccuracyDisplay", "", "stat"), bars("sellAccuracyBar", cat),
              text("gunSellScreenAmmoDisplay", "", "stat")]
    for w in weapons:
        owned.append(button(w["widgets"]["selected"], "Equip", w["actions"]["select"], "confirm", active=False))
        owned.append(button(w["widgets"]["closeSellButton"], "Close",
                            [screen_act["CloseSellGunScreen"], w["actions"]["closeSell"]], "close",
                            active=False))
    objects.append({"parent": "sellGunScreen", "name": "sellGunControls", "ui": {"layout": "column"},
                    "children": owned})

    # ---- The player's own weapons: each opens its owned-weapon panel, the one in use marked. ----
    mine = []
    for w in weapons:
        x = w["widgets"]
        opens = [screen_act["OpenSellGunScreen"], w["actions"]["openSell"]]
        # A weapon that fires no ammunition has no ammunition lines.
        plain = [text(x["myAmmoDisplay"], "Ammo: 0", "qty")] if x["myAmmoDisplay"] else []
        in_use = [text(x["mySelectedAmmoDisplay"], "Ammo: 0", "qty")] if x["mySelectedAmmoDisplay"] else []
        mine.append(button(x["myEntry"], w["name"], opens, "entry", active=False, children=plain))
        mine.append(button(x["equiptedButton"], w["name"] + " (in use)", opens, "entry", active=False,
                           children=in_use))
    objects.append(hidden_list("myGunsEntries", "myGunsScreen", mine))

    # ---- The fight screen: its message line and the weapons to fight with. ----
    objects.append(text("battleDisplay", "Fight...", "message", parent="fightScreen"))
    fight = []
    for w in weapons:
        fight.append(button(w["widgets"]["fightEntry"], w["name"], w["actions"]["select"], "entry", active=False))
        fight.append(text(w["widgets"]["fightSelected"], w["name"] + " (in use)", "entry", active=False))
    objects.append(hidden_list("fightWeaponList", "fightScreen", fight))

    # ---- The ammunition panel: a class's tab fills it with that class's controls. ----
    ammo = [{"name": "buyAmmoClasses", "ui": {"layout": "row", "class": "menu"}, "children": [
        button(f"open{a['stem']}AmmoButton", a["name"], a["actions"]["openBuy"])
        for a in cat["ammoClasses"]]},
        text("gunBuyScreenAmmoDisplay", "", "stat"), text("ammoTotalCostText", "Total Cost: $0", "total")]
    for a in cat["ammoClasses"]:
        w, act = a["widgets"], a["actions"]
        ammo.append({"name": w["activateBuyButton"], "active": False, "children": [
            button(w["buyButton"], "Buy", act["buy"], "confirm", interactable=False)]})
        ammo.append({"name": w["activateCloseButton"], "active": False, "children": [
            button(f"close{a['stem']}AmmoButton", "Close", act["closeBuy"], "close")]})
    objects.append({"parent": "buyAmmoScreen", "name": "buyAmmoControls", "ui": {"layout": "column"},
                    "children": ammo})

    objects.append(text("weaponBoughtInfoDisplay", "Weapon bought! It is equipped and ready for your next fight.",
                        parent="weaponBoughtInfoScreen"))
    return objects


def item_store(items, owner, menu, my_menu, buy_screen, sell_screen, picture, buy_texts, sell_texts):
    """A store of items bought once and shown when owned: its list, its buy and owned-item panels and
    the list of what is owned, with the widget and action names the store has. The screens are rows
    of the screens catalogue."""
    objects = []
    menu_entries = []
    for i in items:
        w, act = i["widgets"], i["actions"]
        owned = mark(w["ownedIcon"], "tick", "Owned", "owned-icon")
        if menu:
            menu_entries.append(button(w["mainButton"], i["name"],
                                       [buy_screen["actions"]["open"], act["openBuy"]], "entry",
                                       children=row_look(lower(i["stem"]), picture(i), i["cost"]) + [owned]))
        else:  # the entries are the rank gates' (200-core.json): the mark goes on each
            objects.append(dict(owned, parent=w["mainButton"]))
    if menu:
        objects.append(hidden_list(f"{lower(owner)}Entries", menu, menu_entries))

    buy = [image(i["widgets"]["icon"], picture(i), False) for i in items] + buy_texts
    for i in items:
        w, act = i["widgets"], i["actions"]
        buy.append(button(w["buyButton"], "Buy", act["buy"], "confirm", interactable=False, active=False))
        buy.append(button(w["closeButton"], "Close", [buy_screen["actions"]["close"], act["closeBuy"]],
                          "close", active=False))
    objects.append({"parent": buy_screen["panel"], "name": f"{lower(owner)}BuyControls", "ui": {"layout": "column"},
                    "children": buy})

    sell = [image(i["widgets"]["sellIcon"], picture(i), False) for i in items] + sell_texts
    for i in items:
        sell.append(button(i["widgets"]["closeSellButton"], "Close",
                           [sell_screen["actions"]["close"], i["actions"]["closeSell"]], "close",
                           active=False))
    objects.append({"parent": sell_screen["panel"], "name": f"{lower(owner)}OwnedControls", "ui": {"layout": "column"},
                    "children": sell})

    objects.append(hidden_list(f"{lower(owner)}OwnedEntries", my_menu, [
        button(i["widgets"]["ownedButton"], i["name"],
               [sell_screen["actions"]["open"], i["actions"]["openSell"]], "entry", active=False)
        for i in items]))
    return objects


def build(cat):
    screens = {s["id"]: s for s in cat["screens"]}
    objects = gun_store(cat)

    objects += item_store(
        cat["jewels"], "JewleryStore", "jewleryMenuScreen", "myJewleryMenuScreen", screens["BuyJewleryScreen"],
        screens["SellJewleryScreen"], lambda j: f"{j['kind']}-{j['stem'].lower()}",
        [text("jewleryNameDisplay", "", "name"), text("jewleryCostDisplay", "", "price"),
         text("jewleryLifestyleDisplay", "", "stat")],
        [text("ownedJewleryNameDisplay", "", "name"), text("ownedJewleryLifestyleDisplay", "", "stat")])
    objects.append(text("jewleryBoughtInfoDisplay", "Jewellery bought! Your lifestyle and net worth have gone up.",
                        parent="jewleryBoughtInfoScreen"))

    objects += item_store(
        cat["safeHouses"], "Residential", None, "myResidentialMenuScreen", screens["BuyResidentialScreen"],
        screens["SellResidentialScreen"], lambda h: f"house-{h['stem'].lower()}",
        [text("residentialNameDisplay", "", "name"), text("residentialCostDisplay", "", "price"),
         text("residentialInventoryDisplay", "", "stat"), text("residentialLifestyleDisplay", "", "stat")],
        [text("ownedResidentialNameDisplay", "", "name"), text("ownedResidentalInventory", "", "space"),
         text("ownedResidentialSpaceToAdd", "", "stat"), text("ownedResidentialLifestyleDisplay", "", "stat")])
    objects.append(text("inventoryIncreaseDisplay", "Safe house bought! Your carrying space has gone up.",
                        parent="inventoryIncreaseScreen"))

    return {"710-shops.json": scene_text(
        "gen_shops_scene.py",
        "The gun store with ammunition and weapon lists, the jewellery store and the safe houses.", objects)}


if __name__ == "__main__":
    run(build)
