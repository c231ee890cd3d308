#!/usr/bin/env python3
"""Writes assets/scene/700-dealers.json: the car dealer's and the aircraft dealer's widgets, the
driving test and the pilot licence, placed into the screens of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_dealers_scene.py --catalogue FILE
"""
from scenegen import button, image, lower, mark, money, row_look, run, scene_text, text

BARS = 10


def ui(action):
    return "UiAnimationManager." + action


def bars(prefix):
    """The ten rating pictures of a panel: picture n rates n out of 10; one shows at a time."""
    return [image(f"{prefix}{n}", "bar", False, ui={"class": "rating"},
                  children=[text(f"{prefix}{n}Label", "■" * n + "□" * (BARS - n), "stars")])
            for n in range(1, BARS + 1)]


def in_use(name):
    return text(name, "In Use", "in-use")


def buy_controls(rows, who, screen, picture, names, bar, lifestyle):
    """A dealer's shared buy screen: one item's picture and buttons at a time."""
    buy = [image(f"buy{r['stem']}Icon", picture(r), False) for r in rows]
    buy += [text(name, "", cls) for name, cls in zip(names, ("name", "price", "stat"))]
    buy += bars(bar)
    buy.append(text(lifestyle, "", "stat"))
    for r in rows:
        s, ops = r["stem"], r["operations"]
        buy.append(button(f"buy{s}Button", "Buy", [f"{who}." + ops["buy"]], "confirm", interactable=False,
                          active=False))
        buy.append(button(f"closeBuy{s}Button", "Close", [ui(f"CloseBuy{screen}Screen"), f"{who}." + ops["closeBuy"]],
                          "close", active=False))
    return {"parent": f"buy{screen}Screen", "name": f"buy{screen}Controls", "ui": {"layout": "column"}, "children": buy}


def cars(cat):
    rows, on_foot = cat["cars"], cat["carOnFoot"]
    objects = []

    # ---- The four menus: an entry per vehicle, with its owned and in-use marks. ----
    menus = {}
    for c in rows:
        s, ops = c["stem"], c["operations"]
        x = lower(s)
        menus.setdefault(c["menu"], []).append(button(
            f"{x}ForSale", c["name"], [ui("OpenBuyCarScreen"), "MotorCars." + ops["openBuy"]], "entry",
            children=row_look(x, "car-" + s.lower(), c["cost"]) + [
                mark(f"{x}OwnedIcon", "tick", "Owned", "owned-icon"), {**in_use(f"{x}Selected"), "active": False}]))
    for panel, entries in menus.items():
        objects.append({"parent": panel, "name": f"{panel}Vehicles", "ui": {"layout": "column", "class": "list"},
                        "children": entries})

    # ---- My cars: on foot and every owned vehicle, in use or not; each leads to its sell screen. ----
    open_foot = [ui("OpenSellCarScreen"), "MotorCars.OpenSellOnFootScreen"]
    mine = [button("myOnFoot", on_foot["name"], open_foot, "entry", active=False),
            button("equiptedOnFootButton", on_foot["name"], open_foot, "entry", children=[in_use("onFootSelected")])]
    for c in rows:
        s, ops = c["stem"], c["operations"]
        opens = [ui("OpenSellCarScreen"), "MotorCars." + ops["openSell"]]
        mine.append(button(f"my{s}", c["sellName"], opens, "entry", active=False))
        mine.append(button(f"equipted{s}Button", c["sellName"], opens, "entry", active=False,
                           children=[in_use(f"equipted{s}Mark")]))
    objects.append({"parent": "myCarsScreen", "name": "myCarsEntries", "ui": {"layout": "column", "class": "list"},
                    "children": mine})

    # ---- The buy screen, shared: one vehicle's picture and buttons at a time. ----
    objects.append(buy_controls(rows, "MotorCars", "Car", lambda c: "car-" + c["stem"].lower(),
                                ["buyCarNameDisplay", "buyCarPriceDisplay", "buyCarSpeedDisplay"], "buySpeedBar",
                                "carLifestyleDisplay"))

    # ---- The sell screen: shows an owned vehicle or on foot, and puts it in use; sells nothing. ----
    sell = [image(f"sell{c['stem']}Icon", "car-" + c["stem"].lower(), False) for c in rows]
    sell.append(image("sellOnFootIcon", "walking", False))
    sell += [text("sellCarNameDisplay", "", "name"), text("sellCarSpeedDisplay", "", "stat")]
    sell += bars("sellSpeedBar")
    sell.append(text("ownedCarLifestyleDisplay", "", "stat"))
    for c in rows:
        s, ops = c["stem"], c["operations"]
        sell.append(button(f"selected{s}Car", "Use", ["MotorCars." + ops["selected"]], "confirm", active=False))
        sell.append(button(f"closeSell{s}Button", "Close",
                           [ui("CloseSellCarScreen"), "MotorCars." + ops["closeSell"]], "close", active=False))
    sell.append(button("selectedOnfootCar", "Use", ["MotorCars.OnFootSelected"], "confirm", active=False))
    sell.append(button("closeSellOnFootButton", "Close", [ui("CloseSellCarScreen"), "MotorCars.CloseSellOnFootScreen"],
                       "close", active=False))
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
    objects = []

    def picture(a):
        kind = {"helicopterScreen": "helicopter", "smallPlaneScreen": "plane"}.get(a["section"], "jet")
        return f"{kind}-{a['stem'].lower()}"

    sections = {}
    for a in rows:
        s, ops = a["stem"], a["operations"]
        sections.setdefault(a["section"], []).append(button(
            f"{lower(s)}ForSale", a["name"], [ui("OpenBuyPlaneScreen"), "Aircraft." + ops["openBuy"]], "entry",
            children=row_look(lower(s), picture(a), a["cost"]) + [mark(a["ownedIcon"], "tick", "Owned", "owned-icon")]))
    for panel, entries in sections.items():
        objects.append({"parent": panel, "name": f"{panel}Aircraft", "ui": {"layout": "column", "class": "list"},
                        "children": entries})

    # The car dealer's on-foot widgets share these names; the aircraft dealer's carry its prefix.
    open_foot = [ui("OpenSellPlaneScreen"), "Aircraft.OpenSellOnFootScreen"]
    mine = [button("aircraftMyOnFoot", on_foot["name"], open_foot, "entry", active=False),
            button("aircraftEquiptedOnFootButton", on_foot["name"], open_foot, "entry",
                   children=[in_use("aircraftOnFootIsSelected")])]
    for a in rows:
        s, ops = a["stem"], a["operations"]
        opens = [ui("OpenSellPlaneScreen"), "Aircraft." + ops["openSell"]]
        mine.append(button(f"my{s}", a["name"], opens, "entry", active=False))
        mine.append(button(f"equipted{s}Button", a["name"], opens, "entry", active=False,
                           children=[{**in_use(f"{lower(s)}IsSelected"), "active": False}]))
    objects.append({"parent": "myAircraftScreen", "name": "myAircraftEntries",
                    "ui": {"layout": "column", "class": "list"}, "children": mine})

    objects.append(buy_controls(rows, "Aircraft", "Plane", picture,
                                ["buyAircraftNameDisplay", "buyAircraftPriceDisplay", "buyAircraftAdvoidanceDisplay"],
                                "buyEscapeBar", "aircraftLifestyleDisplay"))

    sell = [image(f"sell{a['stem']}Icon", picture(a), False) for a in rows]
    sell.append(image("aircraftSellOnFootIcon", "walking", False))
    sell += [text("sellAircraftNameDisplay", "", "name"), text("sellAircraftAdvoidanceisplay", "", "stat")]
    sell += bars("sellEscapeBar")
    sell.append(text("ownedAircraftLifestyleDisplay", "", "stat"))
    for a in rows:
        s, ops = a["stem"], a["operations"]
        sell.append({"name": f"sell{s}Button", "active": False, "children": [
            button(f"selected{s}Car", "Use", ["Aircraft." + ops["selected"]], "confirm", active=False)]})
        sell.append(button(f"closeSell{s}Button", "Close",
                           [ui("CloseSellPlaneScreen"), "Aircraft." + ops["closeSell"]], "close", active=False))
    sell.append(button("aircraftSelectedOnfootCar", "Use", ["Aircraft.OnFootSelected"], "confirm", active=False))
    sell.append(button("aircraftCloseSellOnFootButton", "Close",
                       [ui("CloseSellPlaneScreen"), "Aircraft.CloseSellOnFootScreen"], "close", active=False))
    objects.append({"parent": "sellPlaneScreen", "name": "sellPlaneControls", "ui": {"layout": "column"},
                    "children": sell})

    objects.append({"parent": "aircraftBoughtInfoScreen", "name": "aircraftBoughtInfoDisplay",
                    "text": "Aircraft bought! It is now your way out by air; switch in My Aircraft."})
    return objects


def pilot_licence(cat):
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
                        [ui("CloseAircraftLicenceWarningScreen"), ui("OpenAircraftTestScreen"),
                         "AircraftLicence.CheckAffordAircraftLicence"], "primary")]}]


def build(cat):
    objects = cars(cat) + driving_test(cat) + aircraft(cat) + pilot_licence(cat)
    return {"700-dealers.json": scene_text(
        "gen_dealers_scene.py",
        "The car and aircraft dealers: their lists, buy, sell and owned screens, the driving test and the pilot "
        "licence.", objects)}


if __name__ == "__main__":
    run(build)
