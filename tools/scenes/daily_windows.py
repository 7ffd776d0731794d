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
from game_scene import W, descriptor, full, image, open_button, rect, text  # noqa: E402

INK = "#5A3A1EFF"
D = "Sprite/UI/daily/"
CELL_W, CELL_H = 150, 130
COLUMNS = [-240, -80, 80, 240]
ROWS = [60, -74]
IDLE = "SpintAnimaton/daily/sign_in_idle"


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
    w.comp("DailyRewardView", waitTime="3.5", isLoopSk="1")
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
    # The idle flourish's timing; today's cell swells with it, the skeleton itself stays unseen.
    w.open("loopSk")
    rect(w, "160,140", "0,0")
    w.comp("SkeletonAnimation", dataPath=IDLE, color="1,1,1,0")
    w.close()
    w.close()
    counters(w, [("moneyBg", "Sprite/UI/Common/money", -220), ("chipBg",
                 "Sprite/UI/Common/icon_chip", 0), ("itemBg", "Sprite/UI/lobby/boosters", 220)])
    w.open("flyPos")
    rect(w, "10,10", "0,-120")
    w.close()
    w.close()
    w.write("Prefabs/UI_DailyReward.xml")
    descriptor(IDLE, [("2", 0.6)])


def bar(w, name, box, pos, fill_name):
    """A pill track with its horizontal fill, left open for labels."""
    w.open(name)
    rect(w, box, pos)
    w.comp("Image", sprite="Sprite/UI/Common/bar_bg", raycastTarget="0")
    w.open(fill_name)
    full(w)
    w.comp("Image", sprite="Sprite/UI/Common/bar_fill", type="Filled", fillMethod="Horizontal",
           fillAmount="0", raycastTarget="0")
    w.close()


def list_view(w, path, box, pos, vertical_scroll=True):
    """A masked list whose rows the window places under "Viewport/Content" from the top; path
    is the list's own path from the template's root."""
    w.open(path.rsplit("/", 1)[-1])
    rect(w, box, pos)
    if vertical_scroll:
        w.comp("ScrollRect", content=path + "/Viewport/Content", viewport=path + "/Viewport",
               horizontal="0", vertical="1", movementType="Clamped")
    w.open("Viewport")
    full(w)
    w.comp("Image", color="0,0,0,0.01")
    w.comp("Mask")
    w.open("Content")
    w.comp("RectTransform", anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,1",
           sizeDelta="%s,0" % box.split(",")[0], anchoredPosition="0,0")
    w.close()
    w.close()
    w.close()


def task_row():
    w = W("Template")
    w.head("One task of the tasks window: what to do, the progress, the rewards and the claim "
           "or go button. Written by tools/scenes/daily_windows.py.")
    w.open("ui_taskbg")
    rect(w, "740,66")
    w.comp("Image", sprite=D + "task_row", raycastTarget="0")
    text(w, "taskDescribe", "", 18, "330,28", pos="-185,12", color=INK, align="MiddleLeft",
         outline=False, font="")
    bar(w, "taskProgressBG", "300,20", "-195,-14", "taskProgress")
    text(w, "Text", "0/1", 14, "200,20", pos="0,0")
    w.close()
    w.open("Reward1")
    rect(w, "100,50", "90,0")
    image(w, "rewardimg", "Sprite/Item/item_11", "40,40", pos="-26,0")
    text(w, "rewordNum_Text", "", 18, "64,28", pos="22,0", color=INK, align="MiddleLeft",
         outline=False)
    w.close()
    w.open("Reward2")
    rect(w, "90,50", "185,0")
    image(w, "icon", D + "star_badge", "32,32", pos="-24,0")
    text(w, "rewordNum_Text", "", 18, "56,28", pos="18,0", color=INK, align="MiddleLeft",
         outline=False)
    w.close()
    w.open("Right")
    rect(w, "120,56", "300,0")
    button(w, "btn_Collect", "Sprite/UI/Common/btn_green", "", "110,48", "0,2")
    button(w, "btn_go", D + "btn_go", "GO", "110,48", "0,2", size=22)
    image(w, "ReceivedImg", D + "check", "44,44", pos="0,0")
    text(w, "Text", "CLAIM", 22, "100,36", pos="0,5")
    w.close()
    w.close()
    w.write("Prefabs/uiPrefab/ui_taskbg.xml")


def tasks():
    w = W("Template")
    w.head("The tasks window: the day's four tasks with the four-task gift and the weekly "
           "chests, the achievements and the gift-code page. Written by "
           "tools/scenes/daily_windows.py.")
    w.open("UI_Daily")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="20")
    w.comp("UI_DailyTask")
    dim(w, "0.6")
    w.open("bg")
    rect(w, "820,500", "0,-12")
    w.comp("Image", sprite=D + "daily_bg", raycastTarget="1")
    w.comp("CanvasGroup")
    for i, (name, label) in enumerate([("btn_DailyTasks", "DAILY TASKS"),
                                       ("btn_Achievements", "ACHIEVEMENTS"),
                                       ("btn_eventCode", "GIFT CODE")]):
        open_button(w, name, D + "tab_off", "210,50", "%d,212" % (-230 + 230 * i),
                    handler="UI_DailyTask.keyTab(%d)" % i)
        text(w, "Text", label, 20, "190,36", pos="0,2", outline=False)
        if name == "btn_Achievements":
            w.open("reddot", active="0")
            rect(w, "30,30", "98,18")
            w.comp("Image", sprite="Sprite/UI/lobby/badge", raycastTarget="0")
            text(w, "num", "0", 16, "30,30")
            w.close()
        w.close()
    button(w, "btn_close", "Sprite/UI/Common/btn_close", "", "60,60", "392,232",
           "UI_DailyTask.keyClose")
    w.open("bg1")
    full(w)
    w.open("DailyTasks")
    full(w)
    w.open("cumulativeRewards")
    rect(w, "760,56", "0,150")
    text(w, "label", "Finish all 4 tasks", 20, "230,30", pos="-255,0", align="MiddleLeft")
    w.open("taskProgress")
    full(w)
    bar(w, "barBG", "240,24", "20,0", "barProgress")
    text(w, "taskCompletePregress", "0/4", 16, "100,22", pos="0,0")
    w.close()
    image(w, "gift", "Sprite/UI/Common/icon_gift", "48,48", pos="180,2")
    button(w, "btn_Collect", "Sprite/UI/Common/btn_green", "CLAIM", "130,48", "290,2", size=22)
    image(w, "ReceivedImg", D + "check", "44,44", pos="290,2", active=False)
    w.close()
    w.close()
    list_view(w, "bg/bg1/DailyTasks/DailyTask", "760,290", "0,-8", vertical_scroll=False)
    w.open("weekly")
    rect(w, "760,80", "0,-200")
    image(w, "icon", D + "star_badge", "40,40", pos="-355,4")
    text(w, "label", "Weekly", 18, "90,24", pos="-285,16", align="MiddleLeft")
    w.open("weeklyProgress")
    full(w)
    bar(w, "barBG", "460,22", "60,4", "barProgress")
    text(w, "allProgress0", "0/2800", 16, "110,22", pos="-285,-14", align="MiddleLeft")
    for i, x in enumerate((0, 230)):
        image(w, "shanguang%d" % (i + 1), "Sprite/UI/Common/glow", "110,110",
              pos="%d,4" % x, active=False)
        open_button(w, "btn_gift%d" % i, D + "chest_%d" % i, "64,64", "%d,8" % x)
        image(w, "check", D + "check", "30,30", pos="20,-18", active=False)
        w.close()
        text(w, "allProgress%d" % (i + 1), "0/0", 14, "110,20", pos="%d,-30" % x)
    w.close()
    w.close()
    w.close()
    w.close()
    w.open("Achievements", active="0")
    full(w)
    list_view(w, "bg/bg1/Achievements/ScrollRect", "760,400", "0,-30")
    w.close()
    w.open("gift", active="0")
    full(w)
    w.instance("Prefabs/uiPrefab/GiftCodePanel", name="GiftCodePanel")
    w.close()
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/UI_Daily.xml")


def hub_card(w, name, x, title):
    w.open(name)
    rect(w, "210,260", "%d,-18" % x)
    w.comp("Image", sprite=D + "hub_card", raycastTarget="0")
    text(w, "title", title, 20, "190,30", pos="0,100")


def video_button(w, name, label, y):
    open_button(w, name, "Sprite/UI/AdsTip/btn_watch", "180,56", "0,%d" % y)
    image(w, "free", D + "video", "30,24", pos="-70,3")
    text(w, "Text", label, 15, "124,30", pos="18,3")
    text(w, "time", "", 22, "120,30", pos="18,3")
    w.close()


def hub():
    w = W("Template")
    w.head("The lobby's free bonus hub: the sign-in calendar, the two free videos with their "
           "cool-downs and the play-time chain. Written by tools/scenes/daily_windows.py.")
    w.open("ui_dailyfreebonus")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="20")
    w.comp("ui_dailyfreebonus")
    w.open("content")
    full(w)
    w.comp("CanvasGroup")
    dim(w, "0.6")
    w.open("bg")
    rect(w, "740,350", "0,-10")
    w.comp("Image", sprite=D + "daily_bg", raycastTarget="1")
    image(w, "ribbon", "Sprite/UI/reward/title_ribbon", "420,72", pos="0,162")
    text(w, "title", "FREE BONUS", 34, "360,50", pos="0,166")
    hub_card(w, "7day", -235, "Daily Bonus")
    image(w, "icon", D + "calendar", "96,96", pos="0,20")
    button(w, "check", "Sprite/UI/Common/btn_green", "OPEN", "160,52", "0,-82", size=22)
    w.close()
    hub_card(w, "free", 0, "Watch & Win")
    text(w, "note", "A reward for every video", 14, "190,22", pos="0,66", outline=False,
         font="")
    video_button(w, "checkChip", "FREE COINS", 10)
    video_button(w, "checkItem", "FREE BOOSTER", -70)
    w.close()
    hub_card(w, "time", 235, "Play Time")
    image(w, "icon", D + "clock", "88,88", pos="0,20")
    open_button(w, "check", "Sprite/UI/Common/btn_green", "160,52", "0,-82")
    text(w, "Text", "CLAIM", 22, "140,36", pos="0,3")
    text(w, "time", "", 22, "140,36", pos="0,3")
    w.close()
    w.close()
    button(w, "btn_close", "Sprite/UI/Common/btn_close", "", "60,60", "356,152")
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/uiPrefab/ui_dailyfreebonus.xml")


def starter():
    w = W("Template")
    w.head("The starter gift at the end of the first tutorial: coins, chips and power-ups under "
           "a shower of tokens. Written by tools/scenes/daily_windows.py.")
    w.open("ui_freeReward")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    w.comp("ui_freeReward")
    w.open("Panel")
    full(w)
    w.comp("Image", color="0,0,0,0.7058824", raycastTarget="1")
    w.open("bg")
    rect(w, "600,380", "0,-10")
    w.comp("Image", sprite=D + "daily_bg", raycastTarget="1")
    image(w, "ribbon", "Sprite/UI/reward/title_ribbon", "440,72", pos="0,176")
    text(w, "title", "WELCOME GIFT", 32, "380,48", pos="0,180")
    text(w, "subtitle", "A little something to start your journey!", 18, "520,26",
         pos="0,124", outline=False, font="")
    for i, (icon, label, x) in enumerate([("Sprite/Item/item_11", "1000", -190),
                                          ("Sprite/Item/item_12", "200", -64),
                                          ("Sprite/Item/item_0", "x10", 64),
                                          ("Sprite/Item/item_4", "x8", 190)]):
        w.open("item%d" % i)
        rect(w, "110,130", "%d,20" % x)
        w.comp("Image", sprite=D + "daliy_bg_1", raycastTarget="0")
        image(w, "icon", icon, "64,64", pos="0,10")
        text(w, "Text", label, 22, "100,30", pos="0,-40")
        w.close()
    text(w, "note", "Every power-up: 10 or 8 of each", 16, "520,24", pos="0,-72",
         outline=False, font="")
    button(w, "Button", "Sprite/UI/Common/btn_green", "CLAIM", "220,64", "0,-130")
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/uiPrefab/ui_freeReward.xml")


def main():
    calendar()
    starter()
    hub()
    task_row()
    tasks()


if __name__ == "__main__":
    main()
