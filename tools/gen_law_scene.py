#!/usr/bin/env python3
"""Writes assets/scene/780-law.json: the bribe screen's offer and its opener in the crime screen,
the court's case and verdict controls, the jail's sentence, month, appeal and escape controls,
and the lawyers' list with its detail and information pop-ups. Everything is placed into the
screens of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_law_scene.py --catalogue FILE
"""
from scenegen import button, image, run, scene_text, screen_actions, text

def bribe(screen_act):
    return [
        {"parent": "bribeCopsScreen", "name": "bribeOffer", "ui": {"layout": "column"}, "children": [
            image("bribeCopsIcon", "police"),
            text("bribeTextDisplay", "", "message"),
            button("bribeButton", "Bribe", "BribeCops.Bribe", "primary", interactable=False),
        ]},
        # Where the wanted player is: beside the crimes that made them wanted.
        {"parent": "crimeScreen", "name": "bribeCopsEntry", "ui": {"layout": "column"}, "children": [
            button("OpenBribeCopsButton", "Bribe Cops",
                   [screen_act["OpenBribeCopsScreen"], "BribeCops.OpenBribeScreen"], "entry"),
        ]},
    ]


def court():
    # Each opening is prepared as a case, so the text below is never what a case shows.
    return [{"parent": "courtScreen", "name": "courtCase", "ui": {"layout": "column"}, "children": [
        image("courtIcon", "court"),
        text("courtTextDisplay", "The court is in session.", "message"),
        button("courtOutcomeButton", "Hear The Verdict", "Court.CourtOutcome", "primary"),
        button("goToJailButton", "Go To Jail", ["Court.GoToJail", "SoundManager.PlayJailDoorSound"], "primary",
               active=False),
        button("releaseButton", "Leave Court", "Court.Release", "confirm", active=False),
    ]}]


def jail():
    return [
        {"parent": "newJailScreen", "name": "jailSentence", "ui": {"layout": "column"}, "children": [
            text("remainingJailTimeDisplay", "Remaining Jail Time: 0 Years 0 Months", "name"),
            button("serveMonthButton", "Serve Month", "Jail.ReduceJailTime", "primary"),
            button("appealSentenceButton", "Appeal Sentence", "Jail.AppealJailSentence", "entry"),
            button("attemptEscapeButton", "Attempt Escape", "Jail.EscapeJail", "entry"),
        ]},
        {"parent": "newJailScreen", "name": "jailResult", "ui": {"layout": "column"}, "children": [
            {"name": "jailResultIcons", "ui": {"layout": "row"}, "children": [
                image("appealSentenceIcon", "court", False), image("attemptEscapeIcon", "jail", False)]},
            text("jailTextDisplay", "", "message"),
            button("jailOkButton", "Ok", "Jail.DismissResult", "confirm", active=False),
            button("releaseJailButton", "Release", "Jail.CloseJailScreen", "primary", active=False),
        ]},
    ]


def lawyers(rows, screen_act):
    hire = [text("lawyersHireListTitle", "Hire A Lawyer", "list-title")]
    mine = [text("myLawyerListTitle", "My Lawyer", "list-title")]
    for l in rows:
        w, act = l["widgets"], l["actions"]
        hire.append(button(w["mainBtn"], "", [act["setPopUp"], screen_act["OpenLawyersPopUpScreen"]], "entry",
                           children=[text(w["name"], l["name"], "name"),
                                     text(w["successRate"], "", "stat"),
                                     text(w["monthlyCost"], "", "price")]))
        mine.append(button(w["myMainBtn"], "", [act["setMyPopUp"], screen_act["OpenLawyersPopUpScreen"]], "entry",
                           active=False, children=[text(w["myName"], l["name"], "name")]))
    detail = [image(l["widgets"]["icon"], l["portrait"], False) for l in rows]
    detail += [image(l["widgets"]["myIcon"], l["portrait"], False) for l in rows]
    detail += [text("lawyerNamePopUpScreen", "", "name"), text("lawyerSuccessRatePopUpScreen", "", "stat"),
               text("lawyerMonthlyCostDisplayPopUpScreen", "", "price")]
    detail += [button(l["widgets"]["hireButton"], "Hire", l["actions"]["hire"], "confirm", active=False)
               for l in rows]
    detail.append(button("lawyerFireButton", "Fire", "Lawyers.FireLawyerButton", "confirm", active=False))
    return [
        {"parent": "lawyersScreen", "name": "myLawyerList", "ui": {"layout": "column", "class": "list"},
         "children": mine},
        {"parent": "lawyersScreen", "name": "lawyersHireList", "ui": {"layout": "column", "class": "list"},
         "children": hire},
        {"parent": "lawyersPopUpScreen", "name": "lawyerDetail", "ui": {"layout": "column"}, "children": detail},
        {"parent": "lawyerInfoPopUpScreen", "name": "lawyerInfo", "ui": {"layout": "column"}, "children": [
            text("lawyerInfoText", "", "message")]},
    ]


def build(cat):
    screen_act = screen_actions(cat)
    objects = bribe(screen_act) + court() + jail() + lawyers(cat["lawyers"], screen_act)
    return {"780-law.json": scene_text(
        "gen_law_scene.py",
        "The bribe screen, the court, the jail and the lawyers' screens and pop-ups.", objects)}


if __name__ == "__main__":
    run(build)
