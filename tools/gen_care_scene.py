#!/usr/bin/env python3
"""Writes assets/scene/790-care.json: the doctor's heal, the lottery's ticket, and the legal jobs'
list, offer and own-job controls, placed into the panels of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_care_scene.py --catalogue FILE
"""
from scenegen import button, image, obj, run, scene_text, screen_actions, text

LIST = "jobsListPositionReset"  # the legal jobs screen's scrolling list, from the texts generator


def job_entry(j):
    """A job's offer with its salary line, and the own-job button that takes its place once held."""
    return obj(j["stem"] + "JobEntry", ui={"layout": "row"}, children=[
        button(j["offerButton"], j["name"], j["actions"]["open"], "entry", children=[
            text(j["salaryDisplay"], "", "price")]),
        button(j["myJobButton"], "My Job: " + j["name"], j["actions"]["openMy"], "entry", active=False),
    ])


def build(cat):
    screen_act = screen_actions(cat)
    jobs = cat["legalJobs"]
    objects = [
        obj("doctorsOffice", parent="doctorsScreen", ui={"layout": "column"}, children=[
            text("healthTextDisplay", "", "message"),
            button("healButton", "Heal", "Doctor.Heal", "primary"),
        ]),
        # One button is both: shown while this month's ticket is to buy, interactable with the price.
        obj("lottoTicket", parent="lottoScreen", ui={"layout": "column"}, children=[
            text("lottoDisplay", "", "message"),
            button("playLottoButton", "Play", "Lotto.PlayLotto", "primary", active=False),
            # The next month's jackpot is drawn as the result is acknowledged.
            button("okButton", "OK", ["Lotto.ChooseNumbers", "Lotto.CloseLottoJackpotScreen",
                                      screen_act["CloseLottoScreen"]], "confirm", active=False),
        ]),
        obj("legalJobEntries", parent=LIST, ui={"layout": "column", "class": "list"}, children=[
            text("legalJobEntriesTitle", "Job Offers", "list-title"),
            button("myNoJobButton", "My Job: None", [], "entry", interactable=False)] + [
            job_entry(j) for j in jobs]),
        obj("jobOffer", parent="jobScreen", ui={"layout": "column"}, children=[
            image(j["icon"], "job-" + j["stem"].lower(), False) for j in jobs] + [
            text("jobNameDisplay", "", "name"), text("salaryDisplay", "", "message")] + [
            button(j["applyButton"], "Apply", j["actions"]["apply"], "primary", active=False) for j in jobs]),
        obj("myJobDetails", parent="myJobScreen", ui={"layout": "column"}, children=[
            image(j["myIcon"], "job-" + j["stem"].lower(), False) for j in jobs] + [
            text("myJobNameDisplay", "", "name"), text("mySalaryDisplay", "", "message"),
            button("resignJobButton", "Resign", "LegalJobs.ResignJob", "confirm")]),
    ]
    return {"790-care.json": scene_text(
        "gen_care_scene.py", "The doctor's heal, the lottery's ticket and the legal jobs' controls.", objects)}


if __name__ == "__main__":
    run(build)
