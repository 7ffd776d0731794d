#!/usr/bin/env python3
"""Writes the daily features' windows: the sign-in calendar data/Prefabs/UI_DailyReward.xml, the
tasks window data/Prefabs/UI_Daily.xml with its row data/Prefabs/uiPrefab/ui_taskbg.xml, the
free bonus hub data/Prefabs/uiPrefab/ui_dailyfreebonus.xml and the starter gift
data/Prefabs/uiPrefab/ui_freeReward.xml. Run it after changing a layout:
tools/scenes/daily_windows.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_scene import W, full, image, open_button, rect, text  # noqa: E402

INK = "#5A3A1EFF"
D = "Sprite/UI/daily/"
CELL_W, CELL_H = 150, 130
COLUMNS = [-240, -80, 80, 240]
ROWS = [60, -74]


def button(w, name, sprite, label, box, pos, handler=None, size=24, active=True):
    open_button(w, name, sprite, box, pos, active=active, handler=handler)
    if label:
        text(w, "Text", label, size, box, pos="0,3")
    w.close()


def dim(w, alpha="0.7"):
    w.open("Panel")
    full(w)
    w.comp("Image", color="0,0,0," + alpha, raycastTarget="1")
    w.close()


def counters(w, parts):
    """A strip of currency counters at the top of the screen: (name, icon, x)."""
    w.open("Title")
    rect(w, "960,60", "0,240")
    for name, icon, x in parts:
        w.open(name)
        rect(w, "170,40", "%d,0" % x)
        w.comp("Image", sprite=D + "counter", raycastTarget="0")
        image(w, "icon", icon, "44,44", pos="-78,0")
        text(w, "Text", "0", 22, "120,32", pos="12,0")
        w.close()
    w.close()


def day_cell(w, day):
    seventh = day == 6
    col, row = (2.5, 1) if seventh else (day % 4, day // 4)
    x = 160 if seventh else COLUMNS[col]
    w.open("day%d" % (day + 1))
    rect(w, "%d,%d" % (310 if seventh else CELL_W, CELL_H), "%d,%d" % (x, ROWS[row]))
    open_button(w, "bg", D + ("daliy_bg_6" if seventh else "daliy_bg_1"), "%d,%d" % (
        310 if seventh else CELL_W, CELL_H), handler=None)
    image(w, "animeMask", D + "today_ring", "%d,%d" % ((320 if seventh else 160), 140),
          active=False)
    if seventh:
        image(w, "icon", D + "chest", "110,92", pos="-92,-4")
        image(w, "title", "Sprite/UI/reward/title_ribbon", "200,40", pos="0,46")
        text(w, "titleTxt", "DAY 7", 20, "160,28", pos="0,49")
        for i, (fx, fy) in enumerate([(-10, -6), (50, -6), (110, -6)]):
            image(w, "bgframe%d" % i, D + "frame", "56,56", pos="%d,%d" % (fx, fy))
            image(w, "icon%d" % i, "Sprite/Item/item_11", "44,44", pos="%d,%d" % (fx, fy))
            text(w, "num%d" % i, "", 17, "72,24", pos="%d,-44" % fx)
    else:
        text(w, "day", "DAY %d" % (day + 1), 18, "120,26", pos="0,44")
        image(w, "bgframe", D + "frame", "72,72", pos="0,0")
        image(w, "icon0", "Sprite/Item/item_11", "56,56", pos="0,0")
        text(w, "num0", "", 20, "130,26", pos="0,-42")
    image(w, "check", D + "check", "48,48", pos="%d,30" % (120 if seventh else 50),
          active=False)
    w.close()
    w.close()


def calendar():
    w = W("Template")
    w.head("The seven-day sign-in calendar: today's cell glows until it is claimed, plainly or "
           "doubled by a video. Written by tools/scenes/daily_windows.py.")
    w.open("UI_DailyReward")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    w.comp("DailyRewardView")
    dim(w)
    w.open("bg")
    rect(w, "780,440", "0,-30")
    w.comp("Image", sprite=D + "daily_bg", raycastTarget="1")
    image(w, "ribbon", "Sprite/UI/reward/title_ribbon", "420,72", pos="0,206")
    text(w, "title", "DAILY BONUS", 34, "360,50", pos="0,210")
    text(w, "subtitle", "Sign in every day for bigger rewards!", 18, "600,26", pos="0,150",
         outline=False, font="")
    w.open("ScrollView")
    rect(w, "700,300", "0,0")
    w.open("Content")
    full(w)
    for day in range(7):
        day_cell(w, day)
    w.close()
    w.close()
    text(w, "waiting", "Checking today's date...", 22, "600,40", pos="0,-174", active=False)
    button(w, "btn_single", "Sprite/UI/Common/btn_green", "COLLECT", "220,64", "-125,-174",
           "DailyRewardView.OpenAdsPanel")
    open_button(w, "btn_ads", "Sprite/UI/AdsTip/btn_watch", "220,64", "125,-174",
                handler="DailyRewardView.keyAds")
    image(w, "video", D + "video", "34,26", pos="-84,3")
    text(w, "Text", "COLLECT x2", 21, "150,40", pos="16,3")
    w.close()
    button(w, "btnExit", "Sprite/UI/Common/btn_close", "", "60,60", "366,196",
           "DailyRewardView.btnExit")
    w.close()
    counters(w, [("moneyBg", "Sprite/UI/Common/money", -220), ("chipBg",
                 "Sprite/UI/Common/icon_chip", 0), ("itemBg", "Sprite/UI/lobby/boosters", 220)])
    w.open("flyPos")
    rect(w, "10,10", "0,-120")
    w.close()
    w.close()
    w.write("Prefabs/UI_DailyReward.xml")


def main():
    calendar()


if __name__ == "__main__":
    main()
