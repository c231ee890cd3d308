#!/usr/bin/env python3
"""Writes assets/scene/500-travel.json: the airport's city list, the departure and my-location
boards, the home location label, the random-event and drug-rumour screens' widgets, and what an
encounter sets up on the fight screen. Everything is placed into the panels of 100-screens.json.

Run from the repository root: python3 tools/gen_travel_scene.py
"""
from scenegen import button, image, lower, obj, text, write_scene

# In the game's city order: stem of the names, name in texts. New York is where a game starts.
CITIES = [("NewYork", "New York"), ("LasVagas", "Las Vegas"), ("Miami", "Miami"), ("LosAngeles", "Los Angeles"),
          ("Chicago", "Chicago"), ("Houston", "Houston"), ("Philadelphia", "Philadelphia"),
          ("SanDiego", "San Diego"), ("London", "London"), ("Manchester", "Manchester"),
          ("Liverpool", "Liverpool"), ("Leeds", "Leeds"), ("Glasgow", "Glasgow"), ("Edinburgh", "Edinburgh"),
          ("Birmingham", "Birmingham"), ("Sydney", "Sydney"), ("Amsterdam", "Amsterdam"), ("Moscow", "Moscow"),
          ("Istanbul", "Istanbul"), ("RioDeJaneiro", "Rio De Janeiro"), ("MexicoCity", "Mexico City")]
START = "NewYork"


def sprite(name):
    return "city-" + name.lower().replace(" ", "-")


def ui(layout=None, cls=None):
    u = {}
    if layout:
        u["layout"] = layout
    if cls:
        u["class"] = cls
    return u


objects = []

# ---- Home: where the player is. ----
objects.append(text("locationDisplay", "New York, USA", "location", parent="homeStatusBar"))

# ---- Airport: the tip-off line, then one row per city. The current city shows its is-at entry,
# which opens the my-location board; every other city shows its travel entry, which opens its
# departure board. ----
objects.append(obj("rumourAirportContainer", False, parent="airportScreen", ui=ui("row", "tip-off"),
                   children=[text("rumourAirportDisplay")]))
rows = []
for stem, name in CITIES:
    here = stem == START
    rows.append(obj(f"airport{stem}Row", ui=ui("row", "city"), children=[
        button(f"isAt{stem}Button", f"{name} (You Are Here)",
               ["Airport.ClearMyLocationText", f"Airport.Set{stem}MyLocationScreen",
                "UiAnimationManager.OpenMyLocationScreen"], "here", active=here),
        obj(f"travelTo{stem}Button", not here, ui=ui("row"), children=[
            button(f"open{stem}DeparturesButton", name,
                   [f"Airport.Set{stem}DeparturesScreen", "UiAnimationManager.OpenDepartuesScreen"], "destination"),
            text(f"{lower(stem)}ButtonTravelDisplay", "($0)", "fare"),
        ]),
    ]))
objects.append(obj("airportCityList", parent="airportListPositionReset", ui=ui("column"), children=rows))

# ---- Departure board: one destination at a time. Its fly control is the button whose
# interactivity the airport's affordability check sets. ----
objects.append(obj("departuresDetails", parent="departuresScreen", ui=ui("column"), children=
                   [image(f"departures{stem}Icon", sprite(name), False) for stem, name in CITIES] +
                   [text("departuresLocationDisplay", "", "name"), text("departuresTravelCostDisplay", "", "price"),
                    text("departuresFavoredDrugsDisplay")]))
objects.append(obj("departuresFlyControls", parent="departuresScreen", ui=ui("column"), children=[
    obj(f"departuresTravel{stem}Button", False, children=[
        button(f"travelTo{stem}DisableButton", f"Fly To {name}", [f"Airport.TravelTo{stem}"], "primary")])
    for stem, name in CITIES]))

# ---- My-location board. ----
objects.append(obj("myLocationDetails", parent="myLocationScreen", ui=ui("column"), children=
                   [image(f"myLocation{stem}Icon", sprite(name), False) for stem, name in CITIES] +
                   [text("myLocationDisplay", "", "name"), text("myLocationPopulationDisplay"),
                    text("myLocationFavoredDrugsDisplay")]))

# ---- Random event: who stops the player, and the way on to the fight. The screen's close
# button is the encounter's ok button, which an armed monthly draw hides. ----
portraits = [image("eventCopsIcon", "police", False), image("eventFbiIcon", "fbi", False),
             image("eventCiaIcon", "cia", False), image("eventDeaIcon", "dea", False),
             image("eventBorderControlIcon", "border", False)]
portraits += [image(f"eventGangMemberIcon{n}", f"gang-member-{n}", False) for n in range(1, 6)]
objects.append(obj("randomEventDetails", parent="randomEventScreen", ui=ui("column"), children=[
    obj("randomEventKind", ui=ui("row"), children=[image("copsSirenIcon", "siren", False),
                                                     image("gangSignIcon", "gang", False),
                                                     text("eventEnemyTypeDisplay", "", "heading")]),
    obj("randomEventPortraits", ui=ui("row"), children=portraits),
    text("eventEnemyNameDisplay", "", "name"),
    text("eventDisplay"),
    button("startFightButton", "Start Fight", ["EventManager.StartFightButton"], "primary"),
]))

# ---- Drug rumour. ----
objects.append(text("rumourDisplay", parent="drugRumourScreen"))

# ---- Fight screen: the escape an encounter offers, by car or by air. The fight's own feature
# makes the run buttons act. ----
objects.append(obj("fightEscape", parent="fightScreen", ui=ui("row"), children=[
    text("runButton", "Run", active=False), text("aircraftRunButton", "Fly Away", active=False),
    obj("selectedCarList", False, ui=ui("row")), obj("selectedAircraftList", False, ui=ui("row")),
]))


write_scene("500-travel.json", "gen_travel_scene.py",
            "Air travel, the city boards, random encounters and price rumours, in their screens.", objects)
print(len(objects), "travel objects")
