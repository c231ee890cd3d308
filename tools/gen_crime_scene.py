#!/usr/bin/env python3
"""Writes assets/scene/760-crime.json: the crime list (the job categories' entries and the
one-step crimes), the one-step crimes' panels, and the crime-job screen's stage and outcome
controls, placed into the screens of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_crime_scene.py --catalogue FILE
"""
from scenegen import button, image, run, scene_text, screen_actions, text

LIST = "crimeListPositionReset"  # the crime screen's scrolling list, from the texts generator


def job_entry(c, screen_act):
    """A job category's button: its screen's opener, or its rank gate, then the job's start."""
    start, gate = c["actions"]["start"], c["actions"]["gate"]
    if gate:
        return button(c["button"], c["label"], [gate, start], "entry", children=[
            image(c["lockIcon"], "lock", ui={"class": "lock-icon"}), image(c["riskBox"], "risk-box", False)])
    return button(c["button"], c["label"], [screen_act["OpenDoCrimeScreen"], start], "entry")


def simple_crime_panels(crimes):
    """The four panels of the one-step crimes, one shown at a time, under the crime's title."""
    start = {"name": "startJobBox", "active": False, "ui": {"layout": "column"}, "children": [
        text("startCrimeTextBox", "", "message")] + [
        button(c["doButton"], "Start", c["actions"]["carryOut"], "confirm", active=False) for c in crimes]}
    win = {"name": "winJobBox", "active": False, "ui": {"layout": "column"}, "children": [
        text("winCrimeTextBox", "", "message"),
        button("collectEarningsButton", "Collect", "Crime.CollectEarnings", "confirm")]}
    lose = {"name": "loseJobBox", "active": False, "ui": {"layout": "column"}, "children": [
        text("loseCrimeTextBox", "", "message"),
        button("failedPunishmentButton", "Continue", "Crime.FailedPunishmentButton", "confirm")]}
    limit = {"name": "limitReachedBox", "active": False, "ui": {"layout": "column"}, "children": [
        text("limitReachedCrimeTextBox", "", "message")]}
    return {"parent": LIST, "name": "simpleCrimePanels", "ui": {"layout": "column"},
            "children": [text("crimeNameText", "", "name"), start, win, lose, limit]}


def build(cat):
    screen_act = screen_actions(cat)
    objects = [
        # The quick crimes first, their panels just below them, then the jobs.
        {"parent": LIST, "name": "simpleCrimeEntries", "ui": {"layout": "column", "class": "list"}, "children": [
            text("simpleCrimeEntriesTitle", "Quick Crimes", "list-title")] + [
            button(c["entryButton"], c["title"], c["actions"]["openPanel"], "entry")
            for c in cat["simpleCrimes"]]},
        simple_crime_panels(cat["simpleCrimes"]),
        {"parent": LIST, "name": "crimeJobEntries", "ui": {"layout": "column", "class": "list"}, "children": [
            text("crimeJobEntriesTitle", "Crime Jobs", "list-title")] +
            [job_entry(c, screen_act) for c in cat["crimeEntries"]]},
        # The crime-job screen: the stage or outcome text and the controls the jobs switch.
        {"parent": "doCrimeScreen", "name": "crimeJobStage", "ui": {"layout": "column"}, "children": [
            {"name": "crimeJobReward", "ui": {"layout": "row"}, "children": [
                image("rewardBox", "cash"), text("rewardText", "Reward", "name")]},
            text("crimeText", "", "message"),
            button("optionAButton", "", "CrimeManager.ChooseOptionA", "entry", active=False),
            button("optionBButton", "", "CrimeManager.ChooseOptionB", "entry", active=False),
            button("rewardButton", "Claim Reward", "CrimeManager.SuccessJob", "primary", active=False),
            button("failureButton", "Continue", "CrimeManager.FailJob", "confirm", active=False),
            # Never shown: every way onto this screen starts a job, which hides it.
            button("startJobButton", "Back to Crimes", screen_act["CloseDoCrimeScreen"], active=False),
        ]},
    ]
    return {"760-crime.json": scene_text(
        "gen_crime_scene.py",
        "The crime list, the one-step crimes' panels and the crime-job screen's controls.", objects)}


if __name__ == "__main__":
    run(build)
