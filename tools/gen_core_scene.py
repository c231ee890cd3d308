#!/usr/bin/env python3
"""Writes assets/scene/200-core.json: the widgets of the month turn, the player's state, the drug
marketplace's buy and sell controls and the empire rank, placed into the screens of 100-screens.json.

Run from the repository root: python3 tools/gen_core_scene.py
"""
from scenegen import button, image, lower, text, write_scene

DRUGS = ["Crack", "Cocaine", "Ecstasy", "Hashish", "Heroin", "Ice", "Ketamine", "Lean", "Lsd", "Mushrooms",
         "Morphine", "Speed", "Weed", "Xanax"]


def lock(name):
    return image(name, "lock", ui={"class": "lock-icon"})


objects = []

# ---- The home screen: rank, health and the advance button. ----
objects.append({"parent": "gameMenuScreen", "name": "homeTurnBar", "ui": {"layout": "row", "class": "turn-bar"},
                "children": [
                    text("rankingDisplayText", "Empire Rank: Nobody", "rank"),
                    {"name": "rankProgress", "ui": {"layout": "row", "class": "rank-progress"}, "children":
                        [image(f"rank{n}Bar", "rank-bar", n == 1) for n in range(1, 7)] +
                        [image(f"fullStar{n}", "star", False) for n in range(1, 6)]},
                    {"name": "homeHealth", "ui": {"layout": "row", "class": "health"}, "children": [
                        image("healthBarForeground", {"sprite": "health-bar", "fill": 1}),
                        text("healthDisplay", "100%"),
                    ]},
                    button("AdvanceButton", "Next Month", "GameManager.AdvanceButton", "advance"),
                ]})

# ---- The marketplace lists: a buy entry per drug, and the held list's sell entry. ----
for s in DRUGS:
    objects.append(button(f"openBuy{s}ScreenButton", "Buy", f"DrugMarket.OpenBuy{s}Screen", "trade",
                          parent=f"buy{s}MarketRow"))
    objects.append(button(f"{lower(s)}InventoryButton", "Sell", f"DrugMarket.OpenSell{s}Screen", "trade",
                          parent=f"sell{s}MarketRow", active=False))


# ---- The shared buy and sell panels: each drug's quantity field, confirm and close. ----
def trade_controls(side, verb, total_name, total_text):
    children = [text(total_name, total_text, "total")]
    for s in DRUGS:
        children += [
            {"name": f"activate{side}{s}InputField", "active": False, "children": [
                {"name": f"{lower(side)}{s}InputField", "input": {"content": "integer", "limit": 10},
                 "ui": {"class": "quantity"}}]},
            {"name": f"activate{s}{side}Button", "active": False, "children": [
                button(f"{lower(s)}{side}Button", verb, f"DrugMarket.{side}{s}", "confirm", interactable=False)]},
            {"name": f"activateClose{s}{side}Button", "active": False, "children": [
                button(f"close{s}{side}Button", "Close", f"DrugMarket.Close{side}{s}Screen", "close")]},
        ]
    return {"parent": f"{lower(side)}MarketplaceScreen", "name": f"{lower(side)}DrugControls",
            "ui": {"layout": "column"}, "children": children}


objects.append(trade_controls("Buy", "Buy", "totalBuyValueText", "Total Cost: $0"))
objects.append(trade_controls("Sell", "Sell", "totalSellValueText", "Total Sell Value: $0"))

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
                    image("fightHealthBarForeground", {"sprite": "health-bar", "fill": 1}),
                    text("fightHealthDisplay", "100%"),
                ]})

# ---- What the ranks unlock: lock icons on the gated entries. ----
# Entries that exist already: their lock icon sits on them.
EXISTING_ENTRIES = [
    ("standardCarLockIcon", "OpenStandardCarMenuButton"), ("midRangeCarsLockIcon", "OpenMidRangeCarMenuButton"),
    ("eliteCarsLockIcon", "OpenEliteCarMenuButton"), ("helicoptersLockIcon", "OpenHelicopterButton"),
    ("smallPlanesLockIcon", "OpenSmallPlaneButton"), ("jetPlanesLockIcon", "OpenJetPlaneButton"),
    ("handgunsLockIcon", "OpenHandgunWeaponsButton"), ("shotgunsLockIcon", "OpenShotgunWeaponsButton"),
    ("smgLockIcon", "OpenSubmachinegunWeaponsButton"), ("assaultRifleLockIcon", "OpenMachinegunWeaponsButton"),
    ("sniperRifleLockIcon", "OpenSniperRifleWeaponsButton"), ("jewelsJewelsLockIcon", "OpenJewleryMenuButton"),
    ("gangLockIcon", "OpenGangMenuButton"),
]
for icon, entry in EXISTING_ENTRIES:
    objects.append(dict(lock(icon), parent=entry))

# The labs' and safe houses' entries, each through its rank gate.
LABS = [("Weed", "Weed Lab"), ("Ecstasy", "Ecstasy Lab"), ("Ice", "Ice Lab"), ("Cocaine", "Cocaine Lab")]
LAB_GATES = {"Weed": "WeedDrugLabRankCheck", "Ecstasy": "EcstasyDrugLabRankCheck", "Ice": "IceLabDrugLabRankCheck",
             "Cocaine": "CocaineLabDrugLabRankCheck"}
objects.append({"parent": "labMenuScreen", "name": "labEntries", "ui": {"layout": "column", "class": "list"},
                "children": [button(f"main{s}LabButton", label, f"RankSystem.{LAB_GATES[s]}", "entry",
                                    children=[lock(f"{lower(s)}LabLockIcon")]) for s, label in LABS]})
HOUSES = [("Shack", "Shack"), ("Motel", "Motel"), ("Caravan", "Caravan"), ("BoatHouse", "Boat House"),
          ("StudioApartment", "Studio Apartment"), ("Apartment", "Apartment"), ("Bungalow", "Bungalow"),
          ("Cottage", "Cottage"), ("House", "House"), ("LuxuryApartment", "Luxury Apartment"),
          ("Penthouse", "Penthouse"), ("Villa", "Villa"), ("Mansion", "Mansion"), ("Town", "Town"),
          ("Island", "Island")]
objects.append({"parent": "residentialMenuScreen", "name": "safeHouseEntries",
                "ui": {"layout": "column", "class": "list"},
                "children": [button(f"main{s}Button", label, f"RankSystem.{s}RankCheck", "entry",
                                    children=[lock(f"{lower(s)}LockIcon")]) for s, label in HOUSES]})

# The crime jobs a rank opens: a lock icon while closed, the risk box once open.
CRIMES = [("robLiquorStore", "Rob Liquor Store", "OnTheRise"), ("robHouse", "Rob House", "OnTheRise"),
          ("stealCar", "Steal Car", "OnTheRise"), ("extortion", "Extortion", "OnTheRise"),
          ("smuggling", "Smuggling", "OnTheRise"), ("kidknapping", "Kidnapping", "Boss"),
          ("robBank", "Rob Bank", "Boss"), ("blackMarketArmsDealing", "Black Market Arms Dealing", "Boss"),
          ("jewelryHeist", "Jewelry Heist", "Boss")]
objects.append({"parent": "crimeScreen", "name": "crimeJobEntries", "ui": {"layout": "column", "class": "list"},
                "children": [button(f"{stem}Button", label, f"RankSystem.{rank}RankCheck", "entry", children=[
                    lock(f"{stem}LockIcon"), image(f"{stem}RiskBox", "risk-box", False)])
                             for stem, label, rank in CRIMES]})


write_scene("200-core.json", "gen_core_scene.py",
            "The month turn, player state, marketplace trade and empire rank widgets, in their screens.", objects)
