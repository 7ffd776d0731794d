#!/usr/bin/env python3
"""Keeps the source folders in their layers, by their #include lines.

  engine                      the platform layer: includes nothing of the game
  core                        includes only the engine
  player                      includes the engine and core
  round lobby rewards shop    the game's screens: the layers below, and another screen's header
  events                      only where it opens that screen's window or scene (ALLOWED below)
  app                         the executable: may include everything

A shared helper two screens need goes down into core, not into one of them.
Run from anywhere; exits 1 and names every include that breaks a rule.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SRC = ROOT / "src"

SCREENS = {"round", "lobby", "rewards", "shop", "events"}
BELOW = {
    "engine": set(),
    "core": {"engine"},
    "player": {"engine", "core"},
}
GAME = {"core", "player"} | SCREENS | {"app"}

# Headers of one screen folder that another may include, each with why. Only windows, scenes and
# the few services a screen offers to others belong here.
ALLOWED = {
    "events/ActiveEventManager.h": "asks the events which seasonal event runs",
    "events/UI_BlackFridayGift.h": "the lobby opens the event's window",
    "events/UI_Easter2023Gift.h": "the lobby opens the event's window",
    "events/UI_IndependenceGift.h": "the lobby opens the event's window",
    "events/UI_WeekendGift.h": "the lobby opens the weekend gift",
    "events/UI_PassBundle.h": "the lobby opens the event's window",
    "events/UI_LimitHoliday.h": "the lobby opens the beer festival",
    "events/PassTrack.h": "the lobby's pass badge counts the rewards waiting on the pass",
    "events/UI_activeEventPopUp.h": "the lobby opens the event's window",
    "events/UI_tradePanel.h": "the lobby opens the event's window",
    "events/AlbumWindow.h": "the lobby closes either album the same way",
    "events/ui_collection.h": "the lobby opens the event's window",
    "events/ui_collectionPet.h": "the lobby opens the event's window",
    "events/UI_christmas2022Gift.h": "the lobby opens the event's window",
    "lobby/UI_ChooseCard.h": "the tasks window's go buttons close the card chooser",
    "lobby/ContactLinks.h": "the gift-code page links to the chat group",
    "lobby/MissionView.h": "the starter gift refreshes the lobby's title bar",
    "lobby/MianCamera.h": "the lobby scene's reward dialog and coin bursts after a grant",
    "rewards/DailyRewardView.h": "the lobby opens the daily reward window",
    "rewards/ItemIndex.h": "the reward ids and kinds that rewards are named by",
    "rewards/UI_DailyTask.h": "the lobby opens the tasks window",
    "rewards/ui_dailyfreebonus.h": "the lobby opens the free bonus hub",
    "rewards/ui_freeReward.h": "the tutorial's end shows the starter gift",
    "rewards/RewardGrant.h": "pays a reward and opens its window",
    "rewards/UI_GeneralRewardWindow.h": "the reward window, opened after a grant",
    "rewards/UI_GeneralRewardWnd2.h": "the reward window of the trade board and the albums",
    "rewards/UI_LevelUpWnd.h": "the lobby opens the level-up window",
    "rewards/UI_SpinBonus.h": "the lobby opens the bonus wheel",
    "rewards/ui_settleMent.h": "the round opens the results",
    "shop/OfferWindow.h": "event and daily offers are windows of the shop's offer kind",
    "shop/HolidayOffers.h": "the lobby asks which holiday pack is due",
    "shop/OfferPurchase.h": "a window sells one of the shop's offers through the store",
    "shop/ShopUtils.h": "a window takes one of the shop's offers",
    "shop/UI_CommonGiftWnd.h": "opens the shop's gift window",
    "shop/UI_GiftPanel.h": "the round's end opens the gift panel",
    "shop/UI_JackPotVip.h": "the lobby's gift button offers the VIP card",
    "shop/UI_MonthBonus.h": "the lobby opens the shop's window",
    "shop/UI_StpatricksdayGift.h": "the St Patrick's board opens its gift",
    "shop/UI_labordaygift.h": "the labour board opens its gift",
    "shop/UI_MonthFund.h": "the lobby opens the shop's window",
    "shop/UI_summer2023.h": "the lobby opens the shop's window",
    "shop/shopView.h": "opens the shop",
    "shop/ui_giftDialog.h": "the lobby opens the holiday picture offer",
    "shop/ui_laborDay.h": "the lobby opens the holiday pack",
    "shop/ui_luckscale.h": "the lobby opens the shop's window",
    "shop/ui_shopAllItem.h": "the lobby opens the shop",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def problems(src=SRC, allowed=ALLOWED):
    """Every include of src/ that breaks a rule, as 'file: include (why)'."""
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(src)
        folder = rel.parts[0]
        if len(rel.parts) < 2:
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            top = target.split("/", 1)[0]
            if "/" not in target or top == folder or (top not in GAME and top != "engine"):
                continue
            if folder in BELOW:
                if top not in BELOW[folder]:
                    found.append(f"{rel}: {target} (the {folder} layer sits below {top})")
            elif folder in SCREENS and top in SCREENS and target not in allowed:
                found.append(
                    f"{rel}: {target} (another screen's header: move a shared helper to core,"
                    " or list a window it opens in tools/checks/layers.py)")
            elif folder in SCREENS and top == "app":
                found.append(f"{rel}: {target} (the screens sit below the app)")
    return found


def main():
    found = problems()
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"{len(found)} include(s) break the source layers", file=sys.stderr)
        return 1
    print("source layers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
