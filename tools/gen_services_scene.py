#!/usr/bin/env python3
"""Writes assets/scene/910-services.json: the rate request's message and answers on the thank-you
screen, the social links with their reward hint on the game services screen, the social reward's
collect control on the reward screen, and the outside links of the settings screen. Everything is
placed into the panels of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_services_scene.py --catalogue FILE
"""
from scenegen import button, obj, run, scene_text, screen_actions, text


def build(cat):
    screen_act = screen_actions(cat)
    objects = []

    # ---- Thank-you screen: the request or the thanks, and whichever answers fit it. ----
    objects.append(obj("rateAnswer", parent="thankYouScreen", ui={"layout": "column"}, children=[
        text("rateAnnouncementText", "", "message"),
        button("rateButton", "Rate Us!", "RateAppManager.RateApp", "primary", active=False),
        button("noThanksButton", "No Thanks", "RateAppManager.NoThanks", active=False),
        button("rateCollectButton", "Collect Reward", "RateAppManager.CollectReward", "confirm", active=False),
        button("rateOkButton", "OK", ["RateAppManager.ResetAllButtonUI", screen_act["CloseThankYouScreen"]],
               active=False),
    ]))

    # ---- Game services: one button per social page, and the hint that a reward waits. ----
    links = [button(s["widgets"]["button"], s["label"], s["actions"]["open"], "entry")
             for s in cat["socialLinks"]]
    objects.append(obj("socialLinks", parent="gameServicesScreen", ui={"layout": "column"}, children=[
        text("socialMediaRewardText", "Follow us for a one-time $10,000 reward!", "message"),
        obj("socialLinkButtons", ui={"layout": "row"}, children=links),
    ]))

    # ---- Reward screen: the social reward, collected once. ----
    objects.append(obj("socialReward", parent="rewardScreen", ui={"layout": "column"}, children=[
        text("socialRewardMessageText", "", "message"),
        button("socialRewardCollectButton", "Collect", "SocialMediaManager.Reward", "confirm", active=False),
    ]))

    # ---- Settings: the outside pages. ----
    objects.append(obj("outsideLinks", parent="settingsScreen", ui={"layout": "row"}, children=[
        button("openPrivacyPolicyButton", "Privacy Policy", "SocialMediaManager.OpenPrivacyPolicy"),
        button("openEULAPolicyButton", "Terms of Use", "SocialMediaManager.OpenEULAPolicy"),
        button("reportBugButton", "Report a Bug", "ReportBug.OpenURL"),
        button("sequelStoreButton", "Play the Sequel", "SequelStoreLink.OpenSequelStorePage"),
    ]))

    return {"910-services.json": scene_text(
        "gen_services_scene.py", "The rate request, the social links and their reward, and the outside links.",
        objects)}


if __name__ == "__main__":
    run(build)
