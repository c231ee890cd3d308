#!/usr/bin/env python3
"""Writes assets/scene/710-shops.json: the gun store with its ammunition panel and the player's
weapon lists, the jewellery store and the safe houses, placed into the screens of 100-screens.json
and the safe-house entries of 200-core.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_shops_scene.py --catalogue FILE
"""
from scenegen import button, image, lower, mark, row_look, run, scene_text, text

CLASS_WORDS = ["melee", "handgun", "shotgun", "rifle", "smg", "sniper"]
LEVELS = range(1, 11)


def bars(prefix):
    """Ready-made bars filled to each level; a panel shows one of them."""
    return {"name": f"{prefix}Bars", "ui": {"layout": "row"}, "children": [
        image(f"{prefix}{n}", {"sprite": "bar", "fill": n / 10}, False) for n in LEVELS]}


def hidden_list(name, parent, children):
    return {"parent": parent, "name": name, "ui": {"layout": "column", "class": "list"}, "children": children}


def gun_store(cat):
    classes = cat["weaponClasses"]
    weapons = cat["weapons"]
    sold = [w for w in weapons if w["sold"]]
    objects = []

    def picture(w):
        return f"{CLASS_WORDS[w['weaponClass']]}-{w['stem'].lower()}"

    def ammo_label(w):
        return classes[w["weaponClass"]]["ammo"] is not None

    # ---- The class lists: each weapon's entry opens its offer. ----
    for c, row in enumerate(classes):
        entries = [button(f"{w['lowerStem']}ForSale", w["name"],
                          ["UiAnimationManager.OpenBuyGunScreen", "GunStore." + w["operations"]["openBuy"]], "entry",
                          children=row_look(w["lowerStem"], picture(w), w["cost"]) +
                          [mark(f"{w['lowerStem']}OwnedIcon", "tick", "Owned", "owned-icon")])
                   for w in sold if w["weaponClass"] == c]
        objects.append(hidden_list(f"{row['panel']}Entries", row["panel"], entries))

    # ---- The buy panel, shared: one weapon's picture and controls at a time. ----
    buy = [image(f"buy{w['stem']}Icon", picture(w), False) for w in sold]
    buy += [text("buyGunNameDisplay", "", "name"), text("buyGunPriceDisplay", "", "price"),
            text("buyGunDamageDisplay", "", "stat"), bars("buyDamageBar"),
            text("buyGunAccuracyDisplay", "", "stat"), bars("buyAccuracyBar")]
    for w in sold:
        buy.append(button(f"buy{w['stem']}Button", "Buy", "GunStore." + w["operations"]["buy"], "confirm",
                          interactable=False, active=False))
        buy.append(button(f"closeBuy{w['stem']}Button", "Close",
                          ["UiAnimationManager.CloseBuyGunScreen", "GunStore." + w["operations"]["closeBuy"]], "close",
                          active=False))
    objects.append({"parent": "buyGunScreen", "name": "buyGunControls", "ui": {"layout": "column"}, "children": buy})

    # ---- The owned-weapon panel: stats, the class's ammunition and the equip control. ----
    owned = [image(f"sell{w['stem']}Icon", picture(w), False) for w in weapons]
    owned += [text("sellGunNameDisplay", "", "name"), text("sellGunDamageDisplay", "", "stat"), bars("sellDamageBar"),
              text("sellGunAccuracyDisplay", "", "stat"), bars("sellAccuracyBar"),
              text("gunSellScreenAmmoDisplay", "", "stat")]
    for w in weapons:
        owned.append(button(f"selected{w['stem']}", "Equip", "Weapons." + w["operations"]["select"], "confirm",
                            active=False))
        owned.append(button(f"closeSell{w['stem']}Button", "Close",
                            ["UiAnimationManager.CloseSellGunScreen", "GunStore." + w["operations"]["closeSell"]],
                            "close", active=False))
    objects.append({"parent": "sellGunScreen", "name": "sellGunControls", "ui": {"layout": "column"},
                    "children": owned})

    # ---- The player's own weapons: each opens its owned-weapon panel, the one in use marked. ----
    mine = []
    for w in weapons:
        opens = ["UiAnimationManager.OpenSellGunScreen", "GunStore." + w["operations"]["openSell"]]
        g = w["ammoLabelStem"]
        plain = [text(f"myWeapons{g}AmmoDisplay", "Ammo: 0", "qty")] if ammo_label(w) else []
        in_use = [text(f"mySelectedWeapons{g}AmmoDisplay", "Ammo: 0", "qty")] if ammo_label(w) else []
        mine.append(button(f"my{w['stem']}", w["name"], opens, "entry", active=False, children=plain))
        mine.append(button(f"equipted{w['stem']}Button", w["name"] + " (in use)", opens, "entry", active=False,
                           children=in_use))
    objects.append(hidden_list("myGunsEntries", "myGunsScreen", mine))

    # ---- The fight screen: its message line and the weapons to fight with. ----
    objects.append(text("battleDisplay", "Fight...", "message", parent="fightScreen"))
    fight = []
    for w in weapons:
        fight.append(button(w["lowerStem"], w["name"], "Weapons." + w["operations"]["select"], "entry", active=False))
        fight.append(text(f"{w['lowerStem']}Selected", w["name"] + " (in use)", "entry", active=False))
    objects.append(hidden_list("fightWeaponList", "fightScreen", fight))

    # ---- The ammunition panel: a class's tab fills it with that class's controls. ----
    ammo = [{"name": "buyAmmoClasses", "ui": {"layout": "row", "class": "menu"}, "children": [
        button(f"open{a['stem']}AmmoButton", a["name"], f"GunStore.OpenBuy{a['stem']}AmmoScreen")
        for a in cat["ammoClasses"]]},
        text("gunBuyScreenAmmoDisplay", "", "stat"), text("ammoTotalCostText", "Total Cost: $0", "total")]
    for a in cat["ammoClasses"]:
        s = a["stem"]
        ammo.append({"name": f"activate{s}AmmoBuyButton", "active": False, "children": [
            button(f"{lower(s)}AmmoBuyButton", "Buy", f"GunStore.Buy{s}Ammo", "confirm", interactable=False)]})
        ammo.append({"name": f"activateClose{s}AmmoButton", "active": False, "children": [
            button(f"close{s}AmmoButton", "Close", f"GunStore.CloseBuy{s}AmmoScreen", "close")]})
    objects.append({"parent": "buyAmmoScreen", "name": "buyAmmoControls", "ui": {"layout": "column"},
                    "children": ammo})

    objects.append(text("weaponBoughtInfoDisplay", "Weapon bought! It is equipped and ready for your next fight.",
                        parent="weaponBoughtInfoScreen"))
    return objects


def item_store(items, owner, menu, my_menu, buy_screen, sell_screen, picture, buy_texts, sell_texts, owned_icon):
    """A store of items bought once and shown when owned: its list, its buy and owned-item panels and
    the list of what is owned."""
    objects = []
    menu_entries = []
    for i in items:
        s, o = i["stem"], i["operations"]
        owned = mark(owned_icon(s), "tick", "Owned", "owned-icon")
        if menu:
            menu_entries.append(button(f"main{s}Button", i["name"],
                                       [f"UiAnimationManager.Open{buy_screen}", f"{owner}.{o['openBuy']}"], "entry",
                                       children=row_look(lower(s), picture(i), i["cost"]) + [owned]))
        else:  # the entries are the rank gates' (200-core.json): the mark goes on each
            objects.append(dict(owned, parent=f"main{s}Button"))
    if menu:
        objects.append(hidden_list(f"{lower(owner)}Entries", menu, menu_entries))

    buy = [image(f"{lower(i['stem'])}Icon", picture(i), False) for i in items] + buy_texts
    for i in items:
        s, o = i["stem"], i["operations"]
        buy.append(button(f"{lower(s)}BuyButton", "Buy", f"{owner}.{o['buy']}", "confirm", interactable=False,
                          active=False))
        buy.append(button(f"close{s}Button", "Close",
                          [f"UiAnimationManager.Close{buy_screen}", f"{owner}.{o['closeBuy']}"], "close", active=False))
    objects.append({"parent": lower(buy_screen), "name": f"{lower(owner)}BuyControls", "ui": {"layout": "column"},
                    "children": buy})

    sell = [image(f"{lower(i['stem'])}SellIcon", picture(i), False) for i in items] + sell_texts
    for i in items:
        s, o = i["stem"], i["operations"]
        sell.append(button(f"closeSell{s}Button", "Close",
                           [f"UiAnimationManager.Close{sell_screen}", f"{owner}.{o['closeSell']}"], "close",
                           active=False))
    objects.append({"parent": lower(sell_screen), "name": f"{lower(owner)}OwnedControls", "ui": {"layout": "column"},
                    "children": sell})

    objects.append(hidden_list(f"{lower(owner)}OwnedEntries", my_menu, [
        button(f"owned{i['stem']}Button", i["name"],
               [f"UiAnimationManager.Open{sell_screen}", f"{owner}.{i['operations']['openSell']}"], "entry",
               active=False) for i in items]))
    return objects


def build(cat):
    objects = gun_store(cat)

    objects += item_store(
        cat["jewels"], "JewleryStore", "jewleryMenuScreen", "myJewleryMenuScreen", "BuyJewleryScreen",
        "SellJewleryScreen", lambda j: f"{j['kind']}-{j['stem'].lower()}",
        [text("jewleryNameDisplay", "", "name"), text("jewleryCostDisplay", "", "price"),
         text("jewleryLifestyleDisplay", "", "stat")],
        [text("ownedJewleryNameDisplay", "", "name"), text("ownedJewleryLifestyleDisplay", "", "stat")],
        lambda s: f"owned{s}Icon")
    objects.append(text("jewleryBoughtInfoDisplay", "Jewellery bought! Your lifestyle and net worth have gone up.",
                        parent="jewleryBoughtInfoScreen"))

    objects += item_store(
        cat["safeHouses"], "Residential", None, "myResidentialMenuScreen", "BuyResidentialScreen",
        "SellResidentialScreen", lambda h: f"house-{h['stem'].lower()}",
        [text("residentialNameDisplay", "", "name"), text("residentialCostDisplay", "", "price"),
         text("residentialInventoryDisplay", "", "stat"), text("residentialLifestyleDisplay", "", "stat")],
        [text("ownedResidentialNameDisplay", "", "name"), text("ownedResidentalInventory", "", "space"),
         text("ownedResidentialSpaceToAdd", "", "stat"), text("ownedResidentialLifestyleDisplay", "", "stat")],
        lambda s: f"{lower(s)}OwnedIcon")
    objects.append(text("inventoryIncreaseDisplay", "Safe house bought! Your carrying space has gone up.",
                        parent="inventoryIncreaseScreen"))

    return {"710-shops.json": scene_text(
        "gen_shops_scene.py",
        "The gun store with ammunition and weapon lists, the jewellery store and the safe houses.", objects)}


if __name__ == "__main__":
    run(build)
