#!/usr/bin/env python3
"""Writes assets/scene/800-business.json: the businesses' and their upgrades' widgets, placed into
the screens of 100-screens.json and the lists of 110-texts.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_business_scene.py --catalogue FILE
"""
from scenegen import button, image, lower, mark, row_look, run, scene_text, screen_actions, text

ICON_PREFIX, ICON_SUFFIX = "upgradeCompleteScreen", "Icon"


def picture(b):
    """The same picture as the business's upgrade-complete icon."""
    icon = b["upgradeCompleteIcon"]
    return "business-" + icon[len(ICON_PREFIX):-len(ICON_SUFFIX)].lower()


def build(cat):
    screen_act = screen_actions(cat)
    words = cat["starWords"]
    businesses = cat["businesses"]

    def stars(names):
        """Pictures of none to five stars; the game shows exactly one."""
        return [text(name, "★" * n + "☆" * (len(words) - 1 - n), "stars", active=n == 0)
                for n, name in enumerate(names)]

    objects = []

    # ---- The business list: one entry per business, its owned mark, and the my-assets section. ----
    objects.append({"parent": "businessListPositionReset", "name": "businessEntries",
                    "ui": {"layout": "column", "class": "list"}, "children": [
                        button(b["widgets"]["mainButton"], b["name"],
                               [screen_act["OpenBuyCompanyScreen"], b["actions"]["openBuy"]],
                               "entry", children=row_look(lower(b["stem"]), picture(b), b["cost"]) +
                               [mark(b["widgets"]["ownedIcon"], "tick", "Owned", "owned-icon")])
                        for b in businesses]})
    objects.append({"parent": "businessMenuScreen", "name": "myBusinessAssetsSection", "active": False,
                    "ui": {"layout": "row", "class": "assets"}, "children": [
                        text("myBusinessAssetsSectionTitle", "My Assets"),
                        button("myAssetsMyBusinessesButton", "My Businesses",
                               [screen_act["OpenMyBusinessMenuScreen"]])]})

    # ---- The my-businesses list: one entry per owned business, with its stars. ----
    objects.append({"parent": "myBusinessListPositionReset", "name": "ownedBusinessEntries",
                    "ui": {"layout": "column", "class": "list"}, "children": [
                        button(b["widgets"]["ownedButton"], b["ownedName"],
                               [screen_act["OpenSellCompanyScreen"], b["actions"]["openSell"]],
                               "entry", active=False, children=[
                                   {"name": f"my{b['stem']}Stars", "ui": {"layout": "row"},
                                    "children": stars(b["myStars"])}])
                        for b in businesses]})

    # ---- The buy screen: one business's picture and buttons at a time. ----
    buy = [image(b["widgets"]["icon"], picture(b), False) for b in businesses]
    buy += [text("companyNameDisplay", "", "name"), text("companyCostDisplay", "", "price"),
            text("companyIncomeDisplay", "", "stat")]
    for b in businesses:
        w, act = b["widgets"], b["actions"]
        buy.append(button(w["buyButton"], "Buy", [act["buy"]], "confirm", interactable=False,
                          active=False))
        buy.append(button(w["closeButton"], "Close",
                          [screen_act["CloseBuyCompanyScreen"], act["closeBuy"]], "close",
                          active=False))
    objects.append({"parent": "buyCompanyScreen", "name": "buyCompanyControls", "ui": {"layout": "column"},
                    "children": buy})

    # ---- The owned-business screen: its income, stars and upgrade. ----
    owned = [image(b["widgets"]["sellIcon"], picture(b), False) for b in businesses]
    owned += [text("ownedCompanyNameDisplay", "", "name"), text("ownedCompanyIncomeDisplay", "", "stat")]
    for b in businesses:
        w, act = b["widgets"], b["actions"]
        owned.append({"name": w["upgradeStars"], "active": False, "ui": {"layout": "row"},
                      "children": stars(b["screenStars"])})
        owned.append({"name": w["upgradeBtnActive"], "active": False, "ui": {"layout": "column"}, "children": [
            {"name": w["upgradeButton"], "button": {"actions": [act["upgrade"]],
                                                    "interactable": False},
             "ui": {"class": "confirm"}, "children": [text(w["upgradeButtonDisplay"], "Upgrade")]},
            text(w["upgradeTimeDisplay"], "")]})
        owned.append(button(w["closeSellButton"], "Close",
                            [screen_act["CloseSellCompanyScreen"], act["closeSell"]], "close",
                            active=False))
    objects.append({"parent": "sellCompanyScreen", "name": "sellCompanyControls", "ui": {"layout": "column"},
                    "children": owned})

    # ---- The pop-ups. ----
    objects.append({"parent": "incomeIncreaseScreen", "name": "incomeIncreaseDisplay",
                    "text": "Your monthly income has increased!"})
    objects.append({"parent": "companyUpgradeScreen", "name": "companyUpgradeCompleteTexts",
                    "ui": {"layout": "column"}, "children": [
                        text("upgradeCompleteScreenCompanyName", "", "name"),
                        text("upgradeCompleteScreenTextBox", "")]})

    return {"800-business.json": scene_text(
        "gen_business_scene.py",
        "The businesses: their list, buy and owned-business screens, the upgrades with their stars, and the "
        "pop-ups.", objects)}


if __name__ == "__main__":
    run(build)
