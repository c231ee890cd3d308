#!/usr/bin/env python3
"""Writes assets/scene/700-dealers.json: the car dealer's and the aircraft dealer's widgets, the
driving test and the pilot licence, placed into the screens of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_dealers_scene.py --catalogue FILE
"""
from scenegen import button, image, lower, mark, money, row_look, run, scene_text, screen_actions, text

def bars(names):
    """The rating pictures of a panel: picture n rates n out of all of them; one shows at a time."""
    return [image(name, "bar", False, ui={"class": "rating"},
                  children=[text(f"{name}Label", "■" * n + "□" * (len(names) - n), "stars")])
            for n, name in enumerate(names, 1)]


def in_use(name):
    return text(name, "In Use", "in-use")


def buy_controls(rows, screen, name, picture, names, bar, lifestyle):
    """A dealer's shared buy screen (a row of the screens catalogue): one item's picture and buttons
    at a time."""
    buy = [image(r["widgets"]["buyIcon"], picture(r), False) for r in rows]
    buy += [text(name, "", cls) for name, cls in zip(names, ("name", "price", "stat"))]
    buy += bars(bar)
    buy.append(text(lifestyle, "", "stat"))
    for r in rows:
        w, act = r["widgets"], r["actions"]
        buy.append(button(w["buyButton"], "Buy", [act["buy"]], "confirm", interactable=False, active=False))
        buy.append(button(w["closeBuyButton"], "Close", [screen["actions"]["close"], act["closeBuy"]],
                          "close", active=False))
    return {"parent": screen["panel"], "name": name, "ui": {"layout": "column"}, "children": buy}


def cars(cat):
    rows, on_foot = cat["cars"], cat["carOnFoot"]
    screen_act, screens = screen_actions(cat), {s["id"]: s for s in cat["screens"]}
    objects = []

    # ---- The four menus: an entry per vehicle, with its owned and in-use marks. ----
    menus = {}
    for c in rows:
        w = c["widgets"]
        menus.setdefault(c["menu"], []).append(button(
            w["forSale"], c["name"], [screen_act["OpenBuyCarScreen"], c["actions"]["openBuy"]], "entry",
            children=row_look(lower(c["stem"]), "car-" + c["stem"].lower(), c["cost"]) + [
                mark(w["ownedIcon"], "tick", "Owned", "owned-icon"), {**in_use(w["selectedMark"]), "active": False}]))
    for panel, entries in menus.items():
        objects.append({"parent": panel, "name": f"{panel}Vehicles", "ui": {"layout": "column", "class": "list"},
                        "children": entries})

    # ---- My cars: on foot and every owned vehicle, in use or not; each leads to its sell screen. ----
    foot = on_foot["widgets"]
    open_foot = [screen_act["OpenSellCarScreen"], on_foot["actions"]["openSell"]]
    mine = [button(foot["my"], on_foot["name"], open_foot, "entry", active=False),
            button(foot["equiptedButton"], on_foot["name"], open_foot, "entry", children=[in_use(foot["selectedMark"])])]
    for c in rows:
        s, w = c["stem"], c["widgets"]
        opens = [screen_act["OpenSellCarScreen"], c["actions"]["openSell"]]
        mine.append(button(w["my"], c["sellName"], opens, "entry", active=False))
        mine.append(button(w["equiptedButton"], c["sellName"], opens, "entry", active=False,
                           children=[in_use(f"equipted{s}Mark")]))
    objects.append({"parent": "myCarsScreen", "name": "myCarsEntries", "ui": {"layout": "column", "class": "list"},
                    "children": mine})

    # ---- The buy screen, shared: one vehicle's picture and buttons at a time. ----
    objects.append(buy_controls(rows, screens["BuyCarScreen"], "buyCarControls", lambda c: "car-" + c["stem"].lower(),
                                ["buyCarNameDisplay", "buyCarPriceDisplay", "buyCarSpeedDisplay"],
                                cat["ratingBars"]["buySpeedBar"], "carLifestyleDisplay"))

    # ---- The sell screen: shows an owned vehicle or on foot, and puts it in use; sells nothing. ----
    sell = [image(c["widgets"]["sellIcon"], "car-" + c["stem"].lower(), False) for c in rows]
    sell.append(image(foot["sellIcon"], "walking", False))
    sell += [text("sellCarNameDisplay", "", "name"), text("sellCarSpeedDisplay", "", "stat")]
    sell += bars(cat["ratingBars"]["sellSpeedBar"])
    sell.append(text("ownedCarLifestyleDisplay", "", "stat"))
    for c in rows:
        w, act = c["widgets"], c["actions"]
        sell.append(button(w["selectedCar"], "Use", [act["selected"]], "confirm", active=False))
        sell.append(button(w["closeSellButton"], "Close",
                           [screen_act["CloseSellCarScreen"], act["closeSell"]], "close", active=False))
    sell.append(button(foot["selectedCar"], "Use", [on_foot["actions"]["selected"]], "confirm", active=False))
    sell.append(button(foot["closeSellButton"], "Close",
                       [screen_act["CloseSellCarScreen"], on_foot["actions"]["closeSell"]], "close", active=False))
    objects.append({"parent": "sellCarScreen", "name": "sellCarControls", "ui": {"layout": "column"},
                    "children": sell})

    objects.append({"parent": "vehicleBoughtInfoScreen", "name": "vehicleBoughtInfoDisplay",
                    "text": "Vehicle bought! It is now the one you use; switch in My Cars."})
    return objects


def driving_test(cat):
    cost = money(cat["drivingTestCost"])
    panels = [{"name": "startDrivingTestScreen", "ui": {"layout": "column"}, "children": [
        text("startDrivingTestText", f"Pay {cost} and answer one question right to earn your driving licence."),
        button("payButton", f"Pay {cost}", ["DrivingLicence.PayDrivingTest", "DrivingLicence.RandomDrivingTestPicker",
                                            "DrivingLicence.Questions"], "confirm", interactable=False)]}]
    for q in cat["drivingQuestions"]:
        p = q["panel"]
        answers = [button(f"{p}Answer{n + 1}", a,
                          ["DrivingLicence.CorrectAnswer" if n == q["right"] else "DrivingLicence.WrongAnswer"])
                   for n, a in enumerate(q["answers"])]
        panels.append({"name": p, "active": False, "ui": {"layout": "column"},
                       "children": [text(f"{p}Text", q["question"], "name")] + answers})
    panels.append(text("passedDrivingTest", "You passed! You hold a driving licence.", "success", active=False))
    panels.append(text("failedDrivingTest", "Wrong answer: no licence. The test opens again next month.", "failure",
                       active=False))
    return [{"parent": "drivingTestScreen", "name": "drivingTestPanels", "ui": {"layout": "column"},
             "children": panels},
            {"parent": "drivingLicenceWarningScreen", "name": "drivingLicenceWarningDisplay",
             "text": "You need a driving licence for this! Take the driving test at Mick's Motors."}]


def aircraft(cat):
    rows, on_foot = cat["aircraft"], cat["aircraftOnFoot"]
    screen_act, screens = screen_actions(cat), {s["id"]: s for s in cat["screens"]}
    objects = []

    def picture(a):
        kind = {"helicopterScreen": "helicopter", "smallPlaneScreen": "plane"}.get(a["section"], "jet")
        return f"{kind}-{a['stem'].lower()}"

    sections = {}
    for a in rows:
        w = a["widgets"]
        sections.setdefault(a["section"], []).append(button(
            w["forSale"], a["name"], [screen_act["OpenBuyPlaneScreen"], a["actions"]["openBuy"]], "entry",
            children=row_look(lower(a["stem"]), picture(a), a["cost"]) + [mark(w["ownedIcon"], "tick", "Owned", "owned-icon")]))
    for panel, entries in sections.items():
        objects.append({"parent": panel, "name": f"{panel}Aircraft", "ui": {"layout": "column", "class": "list"},
                        "children": entries})

    # The car dealer's on-foot widgets share these names; the aircraft dealer's carry its prefix.
    foot = on_foot["widgets"]
    open_foot = [screen_act["OpenSellPlaneScreen"], on_foot["actions"]["openSell"]]
    mine = [button(foot["my"], on_foot["name"], open_foot, "entry", active=False),
            button(foot["equiptedButton"], on_foot["name"], open_foot, "entry",
                   children=[in_use(foot["selectedMark"])])]
    for a in rows:
        w = a["widgets"]
        opens = [screen_act["OpenSellPlaneScreen"], a["actions"]["openSell"]]
        mine.append(button(w["my"], a["name"], opens, "entry", active=False))
        mine.append(button(w["equiptedButton"], a["name"], opens, "entry", active=False,
                           children=[{**in_use(w["selectedMark"]), "active": False}]))
    objects.append({"parent": "myAircraftScreen", "name": "myAircraftEntries",
                    "ui": {"layout": "column", "class": "list"}, "children": mine})

    objects.append(buy_controls(rows, screens["BuyPlaneScreen"], "buyPlaneControls", picture,
                                ["buyAircraftNameDisplay", "buyAircraftPriceDisplay", "buyAircraftAdvoidanceDisplay"],
                                cat["ratingBars"]["buyEscapeBar"], "aircraftLifestyleDisplay"))

    sell = [image(a["widgets"]["sellIcon"], picture(a), False) for a in rows]
    sell.append(image(foot["sellIcon"], "walking", False))
    sell += [text("sellAircraftNameDisplay", "", "name"), text("sellAircraftAdvoidanceisplay", "", "stat")]
    sell += bars(cat["ratingBars"]["sellEscapeBar"])
    sell.append(text("ownedAircraftLifestyleDisplay", "", "stat"))
    for a in rows:
        w, act = a["widgets"], a["actions"]
        sell.append({"name": w["sellButton"], "active": False, "children": [
            button(w["selectedCar"], "Use", [act["selected"]], "confirm", active=False)]})
        sell.append(button(w["closeSellButton"], "Close",
                           [screen_act["CloseSellPlaneScreen"], act["closeSell"]], "close", active=False))
    sell.append(button(foot["selectedCar"], "Use", [on_foot["actions"]["selected"]], "confirm", active=False))
    sell.append(button(foot["closeSellButton"], "Close",
                       [screen_act["CloseSellPlaneScreen"], on_foot["actions"]["closeSell"]], "close", active=False))
    objects.append({"parent": "sellPlaneScreen", "name": "sellPlaneControls", "ui": {"layout": "column"},
                    "children": sell})

    objects.append({"parent": "aircraftBoughtInfoScreen", "name": "aircraftBoughtInfoDisplay",
                    "text": "Aircraft bought! It is now your way out by air; switch in My Aircraft."})
    return objects


def pilot_licence(cat):
    screen_act = screen_actions(cat)
    cost = money(cat["pilotLicenceCost"])
    return [{"parent": "aircraftTestScreen", "name": "aircraftLicencePanels", "ui": {"layout": "column"}, "children": [
                {"name": "aircraftLicenceStartScreen", "ui": {"layout": "column"}, "children": [
                    text("aircraftLicenceStartText", f"A pilot licence costs {cost}. It opens the aircraft dealer."),
                    button("BuyAircraftLicenceButton", f"Buy for {cost}", ["AircraftLicence.BuyAircraftLicence"],
                           "confirm", interactable=False)]},
                text("aircraftLicencePassedScreen", "You hold a pilot licence.", "success", active=False)]},
            {"parent": "aircraftLicenceWarningScreen", "name": "aircraftLicenceWarningControls",
             "ui": {"layout": "column"}, "children": [
                 text("aircraftLicenceWarningDisplay", "You need a pilot licence to buy aircraft!"),
                 button("OpenPilotLicenceButton", "Get a Pilot Licence",
                        [screen_act["CloseAircraftLicenceWarningScreen"], screen_act["OpenAircraftTestScreen"],
                         "AircraftLicence.CheckAffordAircraftLicence"], "primary")]}]


def build(cat):
    objects = cars(cat) + driving_test(cat) + aircraft(cat) + pilot_licence(cat)
    return {"700-dealers.json": scene_text(
        "gen_dealers_scene.py",
        "The car and aircraft dealers: their lists, buy, sell and owned screens, the driving test and the pilot "
        "licence.", objects)}


if __name__ == "__main__":
    run(build)
