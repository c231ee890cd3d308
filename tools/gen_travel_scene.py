#!/usr/bin/env python3
"""Writes assets/scene/500-travel.json: the airport's city list, the departure and my-location
boards, the home location label, the random-event and drug-rumour screens' widgets, and what an
encounter sets up on the fight screen. Everything is placed into the panels of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_travel_scene.py --catalogue FILE
"""
from scenegen import button, image, obj, run, scene_text, screen_actions, text, ui


def sprite(name):
    return "city-" + name.lower().replace(" ", "-")


def build(cat):
    screen_act = screen_actions(cat)
    # In the game's city order; widget and action names as the airport has them.
    cities = cat["cities"]
    start, = (c for c in cities if c["start"])
    objects = []

    # ---- Home: where the player is. ----
    objects.append(text("locationDisplay", f"{start['name']}, {start['country']}", "location", parent="homeStatusBar"))

    # ---- Airport: the tip-off line, then one row per city. The current city shows its is-at entry,
    # which opens the my-location board; every other city shows its travel entry, which opens its
    # departure board. ----
    objects.append(obj("rumourAirportContainer", False, parent="airportScreen", ui=ui("row", "tip-off"),
                       children=[text("rumourAirportDisplay")]))
    rows = []
    for c in cities:
        w, act, name = c["widgets"], c["actions"], c["name"]
        here = c is start
        rows.append(obj(f"airport{c['stem']}Row", ui=ui("row", "city"), children=[
            button(w["isAtButton"], f"{name} (You Are Here)",
                   ["Airport.ClearMyLocationText", act["setMyLocation"], screen_act["OpenMyLocationScreen"]],
                   "here", active=here),
            obj(w["travelToButton"], not here, ui=ui("row"), children=[
                button(w["openDeparturesButton"], name,
                       [act["setDepartures"], screen_act["OpenDepartuesScreen"]], "destination"),
                text(w["buttonTravelDisplay"], "($0)", "fare"),
            ]),
        ]))
    objects.append(obj("airportCityList", parent="airportListPositionReset", ui=ui("column"), children=rows))

    # ---- Departure board: one destination at a time. Its fly control is the button whose
    # interactivity the airport's affordability check sets. ----
    objects.append(obj("departuresDetails", parent="departuresScreen", ui=ui("column"), children=
                       [image(c["widgets"]["departuresIcon"], sprite(c["name"]), False) for c in cities] +
                       [text("departuresLocationDisplay", "", "name"), text("departuresTravelCostDisplay", "", "price"),
                        text("departuresFavoredDrugsDisplay")]))
    objects.append(obj("departuresFlyControls", parent="departuresScreen", ui=ui("column"), children=[
        obj(c["widgets"]["departuresTravelButton"], False, children=[
            button(c["widgets"]["travelToDisableButton"], f"Fly To {c['name']}", [c["actions"]["travelTo"]],
                   "primary")])
        for c in cities]))

    # ---- My-location board. ----
    objects.append(obj("myLocationDetails", parent="myLocationScreen", ui=ui("column"), children=
                       [image(c["widgets"]["myLocationIcon"], sprite(c["name"]), False) for c in cities] +
                       [text("myLocationDisplay", "", "name"), text("myLocationPopulationDisplay"),
                        text("myLocationFavoredDrugsDisplay")]))

    # ---- Random event: who stops the player, and the one way on, to the fight. The screen has no
    # close; the ok mark that an armed monthly draw hides is no button. ----
    portraits = [image("eventCopsIcon", "police", False), image("eventFbiIcon", "fbi", False),
                 image("eventCiaIcon", "cia", False), image("eventDeaIcon", "dea", False),
                 image("eventBorderControlIcon", "border", False)]
    portraits += [image(name, f"gang-member-{n}", False) for n, name in enumerate(cat["gangPortraits"], 1)]
    objects.append(obj("randomEventDetails", parent="randomEventScreen", ui=ui("column"), children=[
        obj("randomEventKind", ui=ui("row"), children=[image("copsSirenIcon", "siren", False),
                                                         image("gangSignIcon", "gang", False),
                                                         text("eventEnemyTypeDisplay", "", "heading")]),
        obj("randomEventPortraits", ui=ui("row"), children=portraits),
        text("eventEnemyNameDisplay", "", "name"),
        text("eventDisplay"),
        button("startFightButton", "Start Fight", ["EventManager.StartFightButton"], "primary"),
        obj("eventOkButton", False),
    ]))

    # ---- Drug rumour. ----
    objects.append(text("rumourDisplay", parent="drugRumourScreen"))

    # ---- Fight screen: the escape an encounter offers, by car or by air. The fight's own feature
    # makes the run buttons act. ----
    objects.append(obj("fightEscape", parent="fightScreen", ui=ui("row"), children=[
        obj("selectedCarList", False, ui=ui("row")), obj("selectedAircraftList", False, ui=ui("row")),
    ]))

    return {"500-travel.json": scene_text(
        "gen_travel_scene.py",
        "Air travel, the city boards, random encounters and price rumours, in their screens.", objects)}


if __name__ == "__main__":
    run(build)
