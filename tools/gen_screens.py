#!/usr/bin/env python3
"""Writes assets/scene/100-screens.json (the 109 screens and their menus) and
assets/scene/110-texts.json (the widgets UiTextManager writes) from src/ui/Screens.h.

Run from the repository root: python3 tools/gen_screens.py
"""
import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ROW = re.compile(r'\{ScreenId::(\w+), "(\w+)", "(\w+)", "(\w+)", "(\w+)", "(\w+)", "(\w+)", ScreenExit::(\w+)\},')

screens = [dict(zip(("id", "open", "close", "removal", "hideOnly", "panel", "container", "exit"), m))
           for m in ROW.findall((ROOT / "src/ui/Screens.h").read_text())]
assert len(screens) == 109, len(screens)
by_id = {s["id"]: s for s in screens}

# Stacking, bottom to top: a screen draws over every screen of a lower layer. Menus and category
# lists (upward exits) at the bottom, then full screens, dialogs, pop-ups, and warnings and
# confirmations on top of everything they can be opened from.
FULL, DIALOG, POPUP, WARNING = 1, 2, 3, 4
LAYERS = {
    FULL: ["RewardScreen", "CreateGangScreen", "GangProfileScreen", "UpgradeGangRankScreen", "DoCrimeScreen",
           "SettingsScreen", "GameServicesScreen", "ProfileScreen", "DeparturesScreen", "MyLocationScreen",
           "DrivingTestScreen", "AircraftTestScreen", "LottoScreen", "JobScreen", "MyJobScreen", "DoctorsScreen",
           "CourtScreen", "DailyRewardsScreen", "TitleScreen", "CreatePlayerScreen"],
    DIALOG: ["BuyMarketplaceScreen", "SellMarketplaceScreen", "BuyCompanyScreen", "SellCompanyScreen",
             "BuyLabScreen", "SellLabScreen", "BuyResidentialScreen", "SellResidentialScreen",
             "BuyJewleryScreen", "SellJewleryScreen", "BuyCarScreen", "SellCarScreen", "BuyGunScreen",
             "SellGunScreen", "BuyAmmoScreen", "BuyPlaneScreen", "SellPlaneScreen", "BribeCopsScreen"],
    # The collect screen opens over the owned-lab screen, which stays open beneath it.
    POPUP: ["GangRankUpgradeCompleteScreen", "DrugRumourScreen", "DrugLabPopUpScreen", "CollectDrugScreen",
            "RankUpScreen",
            "RandomEventScreen", "RandomEncounterScreen", "ChanceEncounterScreen", "LawyerInfoPopUpScreen",
            "LawyersPopUpScreen", "JailNewsScreen", "InventoryIncreaseScreen", "IncomeIncreaseScreen",
            "LabBoughtInfoScreen", "WeaponBoughtInfoScreen", "VehicleBoughtInfoScreen", "AircraftBoughtInfoScreen",
            "JewleryBoughtInfoScreen", "CompanyUpgradeScreen", "DrugLabUpgradeScreen",
            "DrugLabUpgradeCompleteScreen", "DrugLabUpgradedScreen", "ThankYouScreen"],
    WARNING: ["DrivingLicenceWarningScreen", "AircraftLicenceWarningScreen", "RankNeededScreen",
              "LogInFailedWarningScreen", "DailyRewardsLogInFailedWarningScreen", "ConfirmNewGameScreen",
              "WarningScreen"],
}
layer_of = {sid: layer for layer, ids in LAYERS.items() for sid in ids}
for s in screens:
    if s["exit"] == "Up":
        assert s["id"] not in layer_of, s["id"]
        layer_of[s["id"]] = 0
missing = [s["id"] for s in screens if s["id"] not in layer_of]
assert not missing, missing
order = sorted(screens, key=lambda s: (layer_of[s["id"]], screens.index(s)))

# Showing as the game starts: the title over the home screen (the game menu).
VISIBLE_AT_START = {"TitleScreen", "GameMenuScreen"}

TITLES = {
    "GameMenuScreen": "Kolvrane", "TitleScreen": "Kolvrane", "MicksMotorsScreen": "Mick's Motors",
    "JewleryMenuScreen": "Jules Jewels", "MyJewleryMenuScreen": "My Jewellery", "BuyJewleryScreen": "Buy Jewellery",
    "SellJewleryScreen": "My Jewellery", "JewleryBoughtInfoScreen": "Jewellery Bought",
    "ResidentialMenuScreen": "Safe Houses", "MyResidentialMenuScreen": "My Safe Houses",
    "BuyResidentialScreen": "Buy Safe House", "SellResidentialScreen": "My Safe House",
    "SubmachinegunWeaponsScreen": "Submachineguns", "MachinegunWeaponsScreen": "Machineguns",
    "DeparturesScreen": "Departures", "ThankYouScreen": "Rate Kolvrane", "NewJailScreen": "Jail",
    "DrugLabUpgradedScreen": "Lab Upgraded", "BuyMarketplaceScreen": "Buy", "SellMarketplaceScreen": "Sell",
}


def title_of(sid):
    if sid in TITLES:
        return TITLES[sid]
    words = re.findall(r"[A-Z][a-z0-9]*", sid)
    if words[-1] == "Screen":
        words = words[:-1]
    if len(words) > 1 and words[-1] == "Menu":
        words = words[:-1]
    return " ".join(words)


def stem(sid):
    return sid[:-len("Screen")] if sid.endswith("Screen") else sid


def act(op):
    return "UiAnimationManager." + op


def button(name, label, actions, cls=None):
    o = {"name": name, "text": label, "button": {"actions": actions}}
    if cls:
        o["ui"] = {"class": cls}
    return o


# Menu entries: panel -> (label, screen opened). Store items come with their stores.
MENUS = {
    "GameMenuScreen": [("Shopping", "ShoppingMenuScreen"), ("Businesses", "BusinessMenuScreen"),
                       ("Drug Labs", "LabMenuScreen"), ("Airport", "AirportScreen"), ("Crime", "CrimeScreen"),
                       ("Gang", "GangMenuScreen"), ("Jobs", "LegalJobsScreen"), ("Lawyers", "LawyersScreen"),
                       ("Profile", "ProfileScreen"), ("More", "MoreMenuScreen")],
    "ShoppingMenuScreen": [("Gun Store", "GunStoreScreen"), ("Mick's Motors", "MicksMotorsScreen"),
                           ("Aircraft", "AircraftScreen"), ("Jules Jewels", "JewleryMenuScreen"),
                           ("Safe Houses", "ResidentialMenuScreen"), ("Warehouses", "WarehouseMenuScreen"),
                           ("Doctor", "DoctorsScreen"), ("Lotto", "LottoScreen")],
    "MoreMenuScreen": [("Settings", "SettingsScreen"), ("Game Services", "GameServicesScreen"),
                       ("Daily Rewards", "DailyRewardsScreen"), ("Rewards", "RewardScreen"),
                       ("Tutorial", "TutorialMenuScreen")],
    "BusinessMenuScreen": [("My Businesses", "MyBusinessMenuScreen")],
    "LabMenuScreen": [("My Labs", "MyLabMenuScreen")],
    "WarehouseMenuScreen": [("My Warehouses", "MyWarehouseMenuScreen")],
    "ResidentialMenuScreen": [("My Safe Houses", "MyResidentialMenuScreen")],
    "JewleryMenuScreen": [("My Jewellery", "MyJewleryMenuScreen")],
    "MicksMotorsScreen": [("Standard Cars", "StandardCarMenuScreen"), ("Luxury Cars", "MidRangeCarMenuScreen"),
                          ("Elite Cars", "EliteCarMenuScreen"), ("Other Transport", "AlternativeTransportMenuScreen"),
                          ("My Cars", "MyCarsScreen"), ("Driving Test", "DrivingTestScreen")],
    "GunStoreScreen": [("Melee", "MeleeWeaponsScreen"), ("Handguns", "HandgunWeaponsScreen"),
                       ("Shotguns", "ShotgunWeaponsScreen"), ("Submachineguns", "SubmachinegunWeaponsScreen"),
                       ("Machineguns", "MachinegunWeaponsScreen"), ("Sniper Rifles", "SniperRifleWeaponsScreen"),
                       ("My Guns", "MyGunsScreen"), ("Ammo", "BuyAmmoScreen")],
    "AircraftScreen": [("Helicopters", "HelicopterScreen"), ("Small Planes", "SmallPlaneScreen"),
                       ("Jet Planes", "JetPlaneScreen"), ("My Aircraft", "MyAircraftScreen"),
                       ("Pilot Test", "AircraftTestScreen")],
    "CrimeScreen": [("Do Crime", "DoCrimeScreen")],
    "GangMenuScreen": [("Create Gang", "CreateGangScreen"), ("Gang Profile", "GangProfileScreen"),
                       ("Upgrade Gang Rank", "UpgradeGangRankScreen")],
    "LegalJobsScreen": [("Job Offers", "JobScreen"), ("My Job", "MyJobScreen")],
    "SettingsScreen": [("New Game", "ConfirmNewGameScreen")],
}
# Sections behind an empire rank go through the rank's gate, which opens them or says what is needed.
GATES = {
    "HandgunWeaponsScreen": "HandgunRankCheck", "ShotgunWeaponsScreen": "ShotgunRankCheck",
    "SubmachinegunWeaponsScreen": "SubmachinegunRankCheck", "MachinegunWeaponsScreen": "MachinegunRankCheck",
    "SniperRifleWeaponsScreen": "SniperRifleRankCheck", "StandardCarMenuScreen": "StandardCarRankCheck",
    "MidRangeCarMenuScreen": "MidRangeCarRankCheck", "EliteCarMenuScreen": "EliteCarRankCheck",
    "HelicopterScreen": "HelicoptersRankCheck", "SmallPlaneScreen": "SmallPlaneRankCheck",
    "JetPlaneScreen": "JetPlaneRankCheck", "JewleryMenuScreen": "JulesJewelsRankCheck",
}


# The day-night cycle behind these menus runs while they are open and halts as they close.
DAY_NIGHT = {"ShoppingMenuScreen": "PlayShoppingScreenAnimation", "MoreMenuScreen": "PlayMoreScreenAnimation",
             "AirportScreen": "PlayAirportScreenAnimation"}


# Work a screen needs done each time it is opened from a menu.
ON_OPEN = {"AirportScreen": ["Airport.CanAffordTravelChecker"]}


# Entries that open their screen through a feature of their own.
OPENERS = {"ConfirmNewGameScreen": "SaveData.OpenConfirmNewGame"}


def entry_actions(target):
    if target in GATES:
        actions = ["RankSystem." + GATES[target]]
    else:
        actions = [OPENERS.get(target, act(by_id[target]["open"]))]
    actions += ON_OPEN.get(target, [])
    if target in DAY_NIGHT:
        actions.append("DayNightController." + DAY_NIGHT[target])
    return actions


for panel, entries in MENUS.items():
    for _, target in entries:
        assert target in by_id, target

# Closes that do more than close their own screen.
CLOSE_OVERRIDES = {
    # The stored game's menu, or a new character when nothing is stored.
    "TitleScreen": ("Play", ["SaveData.LoadGameOrStartNewGame"]),
    "CreatePlayerScreen": ("Start", [act("CloseCreatePlayerScreen"), act("OpenGameMenuScreen")]),
    # The boards are filled by showing without hiding, so leaving one empties it.
    "DeparturesScreen": ("Close", ["Airport.ClearDeparturesText", act("CloseDeparturesScreen")]),
    "MyLocationScreen": ("Close", ["Airport.ClearMyLocationText", act("CloseMyLocationScreen")]),
    "DrugRumourScreen": ("Ok", ["DrugRumours.AdvanceRumour", act("CloseDrugRumourScreen")]),
    # Leaving the fight ends it, which starts the next encounter's cool-down.
    "FightScreen": ("Close", [act("CloseFightScreen"), "Battle.ResetFight"]),
}


def screen_object(s):
    sid = s["id"]
    visible = sid in VISIBLE_AT_START
    x, y = (0, 0) if visible else ((0, 1500) if s["exit"] == "Up" else (700, 0))
    children = [{"name": s["panel"] + "Title", "text": title_of(sid), "ui": {"class": "title"}}]
    if sid in MENUS:
        children.append({
            "name": s["panel"] + "Menu", "ui": {"layout": "grid", "class": "menu"},
            "children": [button("Open" + stem(t) + "Button", label, entry_actions(t))
                         for label, t in MENUS[sid]],
        })
    if sid == "ConfirmNewGameScreen":
        children.append({"name": "confirmNewGameText", "text": "Start a new game? Your current game will be lost."})
        children.append(button("ConfirmNewGameButton", "New Game",
                                ["SaveData.NewGame", act("ScreenCloseNewGame")], "primary"))
    label, actions = CLOSE_OVERRIDES.get(sid, ("Close", [act(s["close"])]))
    if sid in DAY_NIGHT:
        actions = actions + ["DayNightController.StopAnimations"]
    children.append(button("Close" + stem(sid) + "Button", label, actions, "close"))
    panel = {"name": s["panel"], "x": x, "y": y, "ui": {"class": "panel", "layout": "column"}, "children": children}
    container = {"name": s["container"], "parent": "Canvas", "ui": {"class": "screen"},
                 "children": [panel]}
    if not visible:
        container["active"] = False
    return container


screen_objects = [
    # Under every screen: the way back to the home screen once it has been closed.
    {"name": "homeLauncher", "parent": "Canvas", "ui": {"class": "launcher"},
     "children": [button("OpenGameMenuButton", "Menu", [act("OpenGameMenuScreen")])]},
]
screen_objects += [screen_object(s) for s in order]
# The sound sources hang from here, so switching sound off is one deactivation.
screen_objects.append({"name": "Sounds", "parent": "Canvas", "ui": {"class": "sounds"},
                       "children": [{"name": "popUpAlertSound", "audio": {"clip": "pop-up-alert"}}]})


# ---- The texts UiTextManager writes, placed in the screens that show them. ----

def text(name, value="", cls=None):
    o = {"name": name, "text": value}
    if cls:
        o["ui"] = {"class": cls}
    return o


def image(name, sprite, active=True):
    o = {"name": name, "image": sprite}
    if not active:
        o["active"] = False
    return o


CASH_DISPLAYS = {  # display -> the panel that shows it
    "profileCashDisplay": "profileScreen", "companyCashDisplay": "businessMenuScreen",
    "residentialCashDisplay": "residentialMenuScreen", "mainDrugLabCashDisplay": "labMenuScreen",
    "buyDrugLabCashDisplay": "buyLabScreen", "gunstoreCashDisplay": "gunStoreScreen",
    "micksMotorsCashDisplay": "micksMotorsScreen", "aircraftCashDisplay": "aircraftScreen",
    "crimeScreenCashDisplay": "crimeScreen", "jewlerryStoreCashDisplay": "jewleryMenuScreen",
    "buyGunCashDisplay": "buyGunScreen", "sellGunCashDisplay": "sellGunScreen", "buyAmmoCashDisplay": "buyAmmoScreen",
    "buyCarCashDisplay": "buyCarScreen", "sellCarCashDisplay": "sellCarScreen",
    "buyAircraftCashDisplay": "buyPlaneScreen", "sellAircraftCashDisplay": "sellPlaneScreen",
    "buyCompanyCashDisplay": "buyCompanyScreen", "sellCompanyCashDisplay": "sellCompanyScreen",
    "buyResidentialCashDisplay": "buyResidentialScreen", "sellResidentialCashDisplay": "sellResidentialScreen",
    "buyJewleryCashDisplay": "buyJewleryScreen", "sellJewleryCashDisplay": "sellJewleryScreen",
    "airportCashDisplay": "airportScreen", "visitDoctorsCashDisplay": "doctorsScreen",
    "takeDrivingTestCashDisplay": "drivingTestScreen", "takeAircraftTestCashDisplay": "aircraftTestScreen",
    "playLottoCashDisplay": "lottoScreen", "bribeCopsCashDisplay": "bribeCopsScreen",
    "myJobsCashDisplay": "myJobScreen", "availableJobsCashDisplay": "legalJobsScreen",
    "departuresCashDisplay": "departuresScreen",
}
SCROLL_LISTS = {  # list content -> the panel that scrolls it; the marketplace lists are built below
    "shoppingListPositionReset": "shoppingMenuScreen", "businessListPositionReset": "businessMenuScreen",
    "myBusinessListPositionReset": "myBusinessMenuScreen", "residentialListPositionReset": "residentialMenuScreen",
    "myResidentialListPositionReset": "myResidentialMenuScreen", "gunstoreListPositionReset": "gunStoreScreen",
    "myWeaponsListPositionReset": "myGunsScreen", "meleeListPositionReset": "meleeWeaponsScreen",
    "handgunListPositionReset": "handgunWeaponsScreen", "shotgunListPositionReset": "shotgunWeaponsScreen",
    "assualtRifleListPositionReset": "machinegunWeaponsScreen",
    "submachineGunListPositionReset": "submachinegunWeaponsScreen",
    "sniperRifleListPositionReset": "sniperRifleWeaponsScreen", "micksMotorsListPositionReset": "micksMotorsScreen",
    "standardCarsListPositionReset": "standardCarMenuScreen", "midRangeCarsListPositionReset": "midRangeCarMenuScreen",
    "eliteCarsListPositionReset": "eliteCarMenuScreen", "myCarsListPositionReset": "myCarsScreen",
    "aircraftsListPositionReset": "aircraftScreen", "helicoptersListPositionReset": "helicopterScreen",
    "smallPlanesListPositionReset": "smallPlaneScreen", "jetPlaneListPositionReset": "jetPlaneScreen",
    "myAircraftsListPositionReset": "myAircraftScreen", "jewleryListPositionReset": "jewleryMenuScreen",
    "myJewleryListPositionReset": "myJewleryMenuScreen", "fightScreenListPositonReset": "fightScreen",
    "airportListPositionReset": "airportScreen", "jobsListPositionReset": "legalJobsScreen",
    "crimeListPositionReset": "crimeScreen",
}
DRUGS = ["Crack", "Cocaine", "Ecstasy", "Hashish", "Heroin", "Ice", "Ketamine", "Lean", "Lsd", "Mushrooms",
         "Morphine", "Speed", "Weed", "Xanax"]
LABS = ["Weed", "Ecstasy", "Ice", "Cocaine"]
UPGRADE_ICONS = ["Nightclub", "Casino", "EstateAgency", "Restaurant", "Bar", "Warehouse", "TaxiOffice", "Factory",
                 "Laundrette", "NewspaperStand", "Hotel", "IceCreamVan", "CarWash", "BarberShop", "TravelAgency",
                 "SnookerClub", "GolfClub", "Spa", "CoffeeShop", "BurgerVan", "ConstructionCompany", "SportsBar",
                 "ClothingStore", "Doughnut", "CornerStore", "RumFactory", "SoftDrinkCompany", "HairSalon", "PetShop",
                 "Pharmacy", "TattooStudio", "LiquorStore", "Arcade", "CigaretteCompany", "Airline", "OilCompany",
                 "MotorCarCompany", "Courier", "LawFirm", "Zoo", "ArtMuseum", "FightClub"]
AMMO_INPUTS = ["handgunAmmoInputField", "shotgunAmmoInputField", "assaultRifleAmmoInputField",
               "submachinegunAmmoInputField", "sniperRifleAmmoInputField"]


def market_row(side, drug):
    lower = drug
    if side == "buy":
        cells = [image(f"buy{lower}MainMarketIcon", "drug-" + drug.lower()),
                 image(f"buyWeed{lower}MainMarketIcon", "drug-weed", active=False),
                 text(f"buy{lower}DrugNameDisplay", drug, "name"), text(f"buy{lower}PriceDisplay", "$0", "price"),
                 text(f"buy{lower}QtyDisplay", "0", "qty")]
    else:
        price = "sellCrackAveragePriceDisplay" if drug == "Crack" else f"sell{drug}PriceDisplay"
        cells = [image(f"sell{lower}MainMarketIcon", "drug-" + drug.lower()),
                 image(f"sellWeed{lower}MainMarketIcon", "drug-weed", active=False),
                 text(f"sell{lower}DrugNameDisplay", drug, "name"), text(price, "$0", "price"),
                 text(f"sell{lower}QtyDisplay", "0", "qty")]
    return {"name": f"{side}{drug}MarketRow", "ui": {"layout": "row", "class": "market-row"}, "children": cells}


def market_list(side):
    return {"name": f"{side}DrugMarketplaceList", "ui": {"layout": "column", "class": "list"},
            "children": [
                text(f"{side}DrugMarketplaceListTitle", "Buy" if side == "buy" else "Sell", "list-title"),
                {"name": f"{side}DrugMarketplacePositionReset", "ui": {"layout": "column", "class": "list-content"},
                 "children": [market_row(side, d) for d in DRUGS]}]}


texts = [
    {"parent": "gameMenuScreen", "name": "homeStatusBar", "ui": {"layout": "row", "class": "status"},
     "children": [text("cashHomeDisplay", "$0", "cash"), text("netWorthDisplay", "Networth: $0"),
                  text("monthlyIncomeDisplay", "Monthly Income: $0"), text("ageDisplay", "Age:20"),
                  text("dateDisplay", " Year 1 Month 1"), text("inventorySpaceText", "Inventory Space: 0/10")]},
    {"parent": "gameMenuScreen", "name": "homeMarketplace", "ui": {"layout": "row", "class": "marketplace"},
     "children": [market_list("buy"), market_list("sell")]},
    {"parent": "gameMenuScreen", "name": "mainMenuBottomBar", "ui": {"layout": "row", "class": "bottom-bar"},
     "children": [text("mainMenuBottomBarGameNameTextDisplay", "Kolvrane")]},
]
for name, panel in CASH_DISPLAYS.items():
    texts.append({"parent": panel, **text(name, "$0", "cash")})
for name, panel in SCROLL_LISTS.items():
    texts.append({"parent": panel, "name": name, "ui": {"layout": "column", "class": "list-content"}})
for side in ("buy", "sell"):
    panel = f"{side}MarketplaceScreen"
    texts.append({"parent": panel, "name": f"{side}DrugIcons", "ui": {"layout": "row", "class": "icons"},
                  "children": [image(f"{side}{d}Icon", "drug-" + d.lower(), active=False) for d in DRUGS]})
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
                          [{"name": n, "active": False, "input": {"content": "integer", "limit": 9}}
                           for n in AMMO_INPUTS]})
texts.append({"parent": "labMenuScreen", "name": "labNames", "ui": {"layout": "column", "class": "list"},
              "children": [text(f"{lab.lower()}LabNameDisplay", f"{lab} Lab") for lab in LABS]})
texts.append({"parent": "myLabMenuScreen", "name": "myLabNames", "ui": {"layout": "column", "class": "list"},
              "children": [text(f"myLabs{lab}Display", f"My {lab} Lab") for lab in LABS]})
texts.append({"parent": "buyLabScreen", **text("buyLabNameDisplay", "", "name")})
texts.append({"parent": "sellLabScreen", **text("sellLabNameDisplay", "", "name")})
texts.append({"parent": "collectDrugScreen", "name": "collectLabDetails", "ui": {"layout": "column"},
              "children": [image(f"collectLab{lab}Icon", "drug-" + lab.lower(), active=False) for lab in LABS] +
                          [text("collectLabNameDisplay", "", "name")]})
texts.append({"parent": "companyUpgradeScreen", "name": "upgradeCompleteIcons", "ui": {"layout": "row"},
              "children": [image(f"upgradeCompleteScreen{b}Icon", "business-" + b.lower(), active=False)
                           for b in UPGRADE_ICONS]})

def dump(o, indent=0):
    """Objects with children open up; leaves stay on one line."""
    pad = "  " * indent
    if "children" not in o or not o["children"]:
        return pad + json.dumps(o)
    head = {k: v for k, v in o.items() if k != "children"}
    inner = ",\n".join(dump(c, indent + 2) for c in o["children"])
    return pad + json.dumps(head)[:-1] + ', "children": [\n' + inner + "\n" + pad + "]}"


def document(objects):
    return '{"objects": [\n' + ",\n".join(dump(o, 1) for o in objects) + "\n]}\n"


HEADER = "// Generated by tools/gen_screens.py from src/ui/Screens.h; edit the generator, not this file.\n"
(ROOT / "assets/scene/100-screens.json").write_text(
    HEADER + "// Every screen of the game in stacking order (later draws on top), with its menu buttons.\n" +
    document(screen_objects))
(ROOT / "assets/scene/110-texts.json").write_text(
    HEADER + "// The money, stat and marketplace texts, in the screens that show them.\n" +
    document(texts))
print(len(screen_objects), "screen objects,", len(texts), "text groups")
