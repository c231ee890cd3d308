#!/usr/bin/env python3
"""Writes assets/scene/900-rewards.json: the game services' controls, the page's own achievements
and leaderboard panels and the daily rewards, placed into the screens of 100-screens.json.

Usually run through tools/gen_scene.py; alone: python3 tools/gen_rewards_scene.py --catalogue FILE
"""
from scenegen import button, run, scene_text, text


def day_panel(n, day):
    """One day of the streak: done, today or still to come, and its amount."""
    w = day["widgets"]
    return {"name": f"dailyRewardDay{n}", "ui": {"layout": "column", "class": "entry"}, "children": [
        text(f"dailyRewardDay{n}Title", f"Day {n}", "name"),
        text(w["claimed"], "Claimed", "owned", active=False),
        text(w["current"], "Today", "stat", active=n == 1),
        text(w["unclaimed"], "Locked", "space", active=n != 1),
        text(w["rewardText"], "$0", "price")]}


def build(cat):
    services = "AchievementsAndLeaderboards."
    objects = [
        {"parent": "gameServicesScreen", "name": "gameServicesControls", "ui": {"layout": "row"}, "children": [
            button("ShowAchievementsButton", "Achievements", services + "ShowAchievements", "entry"),
            button("ShowLeaderboardsButton", "Leaderboard", services + "ShowLeaderboards", "entry"),
            button("SubmitScoreButton", "Submit Score", services + "SubmitScore", "entry")]},
        # Shown by the services when asked for: every achievement, locked or unlocked.
        {"parent": "gameServicesScreen", "name": "achievementsPanel", "active": False,
         "ui": {"layout": "column", "class": "list"}, "children": [
             text("achievementsPanelTitle", "Achievements", "list-title"),
             text("achievementsUnlockedCount", "", "stat")] + [
             text(a["widgets"]["status"], a["title"] + ": Locked", "entry")
             for a in cat["achievements"]]},
        {"parent": "gameServicesScreen", "name": "leaderboardPanel", "active": False,
         "ui": {"layout": "column", "class": "list"}, "children": [
             text("leaderboardPanelTitle", "Leaderboard", "list-title"),
             text("leaderboardBestScore", "No score submitted yet", "stat")]},
        # The daily rewards: the rank's lines, a strip of days with their three marks, the claim.
        {"parent": "dailyRewardsScreen", "name": "dailyRewardsRank", "ui": {"layout": "column"}, "children": [
            text("currentRankText", "Current Rank: ", "stat"),
            text("currentRewardText", "Daily Reward: $0", "stat"),
            text("nextRankText", "Next Rank: ", "stat"),
            text("nextDailyRewardText", "Next Rank's Daily Reward: $0", "stat")]},
        {"parent": "dailyRewardsScreen", "name": "dailyRewardDays", "ui": {"layout": "row", "class": "list"},
         "children": [day_panel(n, day) for n, day in enumerate(cat["dailyRewardDays"], 1)]},
        button("ClaimRewardButton", "Checking the time...", "ClaimButton.OnClaimButtonClicked", "primary",
               interactable=False, parent="dailyRewardsScreen"),
        {"parent": "dailyRewardsScreen", "name": "rewardPopupPanel", "active": False,
         "ui": {"layout": "column", "class": "popup"}, "children": [
             text("rewardPopupText", "", "message"),
             button("CloseRewardPopUpButton", "Collect", "DailyRewards.CloseRewardPopUp", "confirm")]},
        text("dailyRewardsLogInFailedWarningText",
             "The daily rewards need a connection. Please reconnect to the internet and restart the game.",
             "message", parent="dailyRewardsLogInFailedWarningScreen"),
        text("logInFailedWarningText", "Could not sign in to the game services. Please try again later.", "message",
             parent="logInFailedWarningScreen"),
    ]
    return {"900-rewards.json": scene_text(
        "gen_rewards_scene.py", "The game services' controls, the achievements, the leaderboard and the daily rewards.", objects)}


if __name__ == "__main__":
    run(build)
