#!/usr/bin/env python3
"""Writes the two reward-track windows: the bingo pass data/Prefabs/uiPrefab/UI_PassBundle.xml
and the beer festival data/Prefabs/uiPrefab/UI_LimitHoliday.xml with its track row
data/Prefabs/item/beerItem.xml and reward slot data/Prefabs/item/rewardItem.xml. Run it after
changing a layout: tools/scenes/track_windows.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_scene import W, full, image, open_button, rect, text  # noqa: E402

P = "Sprite/UI/pass/"
B = "Sprite/UI/beer/"
INK = "#5A3A1EFF"
GOLD = "#FFE066FF"

# The bingo pass: one cell per step, a step every PITCH units along the track.
CELL_W, CELL_H, GAP, PAD = 90, 100, 10, 5
KIND_ICONS = [("iconTicket", "Sprite/Item/item_17"), ("iconAlert", "Sprite/Item/item_10"),
              ("iconItem", "Sprite/Item/item_16"), ("iconChip", "Sprite/Item/item_12"),
              ("iconMoney", "Sprite/Item/item_11")]


def row_layout(w):
    """The step row's layout: cells side by side from the left, each centred on its step."""
    w.comp("HorizontalLayoutGroup", spacing=str(GAP), childAlignment="MiddleLeft",
           padding="%d,%d,0,0" % (PAD, PAD))


def pass_cell(w, name, sprite):
    open_button(w, name, sprite, "%d,%d" % (CELL_W, CELL_H), active=False)
    image(w, "glow", P + "cell_glow", "104,114", active=False)
    for icon, picture in KIND_ICONS:
        image(w, icon, picture, "58,58", pos="0,12", active=False)
    text(w, "num", "", 20, "86,28", pos="0,-30")
    image(w, "lock", P + "lock", "%d,%d" % (CELL_W, CELL_H))
    image(w, "receive", P + "receive", "%d,%d" % (CELL_W, CELL_H), active=False)
    w.close()


def pass_row(w, name, y, cells):
    w.open(name)
    w.comp("RectTransform", anchorMin="0,0.5", anchorMax="1,0.5", sizeDelta="0,%d" % CELL_H,
           anchoredPosition="0,%d" % y)
    w.open("Content")
    full(w)
    row_layout(w)
    cells(w)
    w.close()


def row_plate(w, name, sprite, label, y):
    w.open(name)
    rect(w, "96,100", "-328,%d" % y)
    w.comp("Image", sprite=sprite, raycastTarget="0")
    text(w, "Text", label, 20, "88,30", pos="0,-18" if name == "paidRow" else "0,0")
    w.close()


def dollar_text(w, name, size, box, pos):
    """A price text whose blanks the window fills with its "dollar" sign."""
    w.open(name)
    rect(w, box, pos)
    w.comp("Text", text="", fontSize=size, alignment="MiddleCenter", color="#FFFFFFFF",
           raycastTarget="0", outline="1", outlineColor="#241060FF", font="display")
    text(w, "dollar", "$", size, "%d,%d" % (size, size + 6))
    w.close()


def bingo_pass():
    w = W("Template")
    w.head("The bingo pass: a free and a paid reward on each step of all-time bingos, along a "
           "level bar; the paid row opens with the pass.")
    w.open("UI_PassBundle")
    w.comp("UI_PassBundle")
    w.open("Canvas")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    w.open("Panel")
    full(w)
    w.comp("Image", color="0,0,0,0.7")
    w.open("Bg")
    rect(w, "800,440")
    w.comp("Image", sprite=P + "pass_bg")
    image(w, "ribbon", "Sprite/UI/reward/title_ribbon", "420,72", pos="0,196")
    text(w, "title", "BINGO PASS", 34, "360,50", pos="0,199")
    row_plate(w, "freeRow", P + "row_free", "FREE", 74)
    w.open("bingos")
    rect(w, "96,60", "-328,0")
    w.comp("Image", sprite=P + "bingos", raycastTarget="0")
    text(w, "num", "0", 22, "80,26", pos="0,6", color=GOLD)
    text(w, "label", "BINGOS", 12, "80,16", pos="0,-12", outline=False, font="")
    w.close()
    row_plate(w, "paidRow", P + "row_paid", "PASS", -74)
    image(w, "trackBg", P + "scroll_bg", "648,268", pos="50,0")

    w.open("Scroll")
    rect(w, "640,264", "50,0")
    w.comp("Image", color="1,1,1,0.01")
    w.comp("Mask")
    w.comp("ScrollRect", content="Canvas/Panel/Bg/Scroll/Content",
           viewport="Canvas/Panel/Bg/Scroll", vertical="0", movementType="Clamped")
    w.open("Content")
    w.comp("RectTransform", anchorMin="0,0.5", anchorMax="0,0.5", pivot="0,0.5",
           sizeDelta="640,264", anchoredPosition="0,0")

    def free_cells(w):
        pass_cell(w, "ui_freeBundle", P + "cell_free")
        image(w, "ui_empty", P + "cell_empty", "%d,%d" % (CELL_W, CELL_H), active=False)

    pass_row(w, "freeList", 74, free_cells)
    w.close()

    w.open("levelList")
    w.comp("RectTransform", anchorMin="0,0.5", anchorMax="1,0.5", sizeDelta="0,50",
           anchoredPosition="0,0")
    w.open("barBg")
    w.comp("RectTransform", anchorMin="0,0.5", anchorMax="1,0.5",
           sizeDelta="-%d,22" % (2 * PAD), anchoredPosition="0,0")
    w.comp("Image", sprite=P + "bar_bg", raycastTarget="0")
    w.open("bar", scale="0")
    w.comp("RectTransform", anchorMin="0,0.5", anchorMax="0,0.5", pivot="0,0.5",
           sizeDelta="0,18", anchoredPosition="1,0")
    w.comp("Image", sprite=P + "bar_fill", raycastTarget="0")
    w.close()
    w.close()
    w.open("Content")
    full(w)
    row_layout(w)
    w.open("ui_levelIcon", active="0")
    rect(w, "%d,46" % CELL_W)
    image(w, "bg", P + "level_icon", "46,46")
    text(w, "num", "", 17, "44,24")
    w.close()
    w.close()
    w.close()

    pass_row(w, "payList", -74, lambda w: pass_cell(w, "ui_payBundle", P + "cell_paid"))
    w.close()
    w.close()
    w.close()

    open_button(w, "buyBtn", P + "btn_buy", "260,66", "0,-178", handler="UI_PassBundle.keyBuy")
    dollar_text(w, "des1", 24, "236,40", "0,4")
    w.open("discount")
    rect(w, "120,40", "176,22")
    w.comp("Image", sprite=P + "was_price", raycastTarget="0")
    dollar_text(w, "des2", 18, "110,28", "0,3")
    w.close()
    w.close()
    open_button(w, "btnExit", "Sprite/UI/Common/btn_close", "60,60", "372,196",
                handler="UI_PassBundle.closePanel")
    w.close()
    w.close()
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/uiPrefab/UI_PassBundle.xml")


# The beer festival: its track rows stand in two columns of ROW_W, ROW_GAP apart.
ROW_W, ROW_H, ROW_GAP = 196, 88, 8
INGREDIENTS = ["beer_item_%d" % k for k in range(5)]


def beer_row():
    w = W("Template")
    w.head("A row of the beer festival's track: the beers it needs, its rewards and its marks.")
    w.open("beerItem")
    rect(w, "%d,%d" % (ROW_W, ROW_H))
    w.comp("Image", sprite=B + "row_free", raycastTarget="0")
    image(w, "floor", B + "floor", "%d,10" % (ROW_W + 8), pos="0,-%d" % (ROW_H // 2 + 2))
    w.open("content")
    rect(w, "140,80", "30,0")
    w.comp("HorizontalLayoutGroup", spacing="2", childAlignment="MiddleCenter")
    w.close()
    w.open("condition")
    rect(w, "58,58", "-64,0")
    w.comp("Image", sprite=B + "condition", raycastTarget="0")
    image(w, "icon", B + "mug", "30,30", pos="0,6")
    text(w, "num", "", 17, "54,22", pos="0,-14")
    w.close()
    image(w, "mask", B + "row_mask", "%d,%d" % (ROW_W, ROW_H))
    image(w, "lock", B + "lock", "30,32", pos="%d,%d" % (ROW_W // 2 - 12, ROW_H // 2 - 10))
    image(w, "receive", B + "receive", "%d,%d" % (ROW_W, ROW_H), active=False)
    w.close()
    w.write("Prefabs/item/beerItem.xml")


def reward_slot():
    w = W("Template")
    w.head("A reward of a festival track row: its picture and count.")
    w.open("rewardItem")
    rect(w, "58,76")
    image(w, "icon", "Sprite/Item/item_11", "44,44", pos="0,10")
    text(w, "num", "", 15, "58,20", pos="0,-24")
    w.close()
    w.write("Prefabs/item/rewardItem.xml")


def beer_button(w, name, sprite, label, box, pos, label_name="txt", size=22):
    open_button(w, name, sprite, box, pos)
    text(w, label_name, label, size, box, pos="0,3")
    w.close()


def card_choice(w, name, count, x, animation_name):
    open_button(w, name, "Sprite/UI/ChooseCard/card_%d" % count, "120,96", "%d,0" % x)
    image(w, "pick", B + "card_pick", "130,110", active=False)
    w.open("spine")
    rect(w, "80,80")
    w.comp("CanvasGroup", alpha="0", blocksRaycasts="0")
    w.comp("SkeletonAnimation", dataPath="SpintAnimaton/chooser/cards",
           animationName=animation_name, loop="1")
    w.close()
    text(w, "Text", "%d CARD%s" % (count, "" if count == 1 else "S"), 16, "110,24", pos="0,-34")
    w.close()


def beer_festival():
    w = W("Template")
    w.head("The beer festival: its track of free and paid rewards by beers made on the left, "
           "the brewery and the festival round's entry on the right.")
    w.open("UI_LimitHoliday")
    w.comp("UI_LimitHoliday")
    w.open("Canvas")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    w.open("Panel")
    full(w)
    w.comp("Image", sprite="Sprite/UI/Common/bg_beerfestival", raycastTarget="1")
    w.open("Bg")
    full(w)

    w.open("left_panel")
    rect(w, "460,500", "-236,-14")
    w.comp("Image", sprite=B + "track_bg", raycastTarget="0")
    text(w, "title", "BEER FESTIVAL", 28, "320,40", pos="0,212", color=GOLD)
    w.open("count")
    rect(w, "150,48", "-122,164")
    w.comp("Image", sprite=B + "count_bg", raycastTarget="0")
    w.open("img_beer")
    rect(w, "54,54", "-52,2")
    w.comp("Image", sprite=B + "mug", raycastTarget="0")
    text(w, "num", "0", 22, "84,30", pos="74,-2")
    w.close()
    w.close()
    image(w, "clock", "Sprite/UI/event/clock", "34,34", pos="40,164")
    text(w, "time", "", 20, "150,30", pos="130,164", align="MiddleLeft")
    text(w, "head_free", "FREE", 18, "%d,24" % ROW_W, pos="-%d,126" % (ROW_W // 2 + ROW_GAP // 2))
    text(w, "head_pay", "FESTIVAL PASS", 18, "%d,24" % ROW_W,
         pos="%d,126" % (ROW_W // 2 + ROW_GAP // 2), color=GOLD)
    w.open("Scroll")
    rect(w, "420,300", "0,-36")
    w.comp("ScrollRect", content="Canvas/Panel/Bg/left_panel/Scroll/Viewport/Content",
           viewport="Canvas/Panel/Bg/left_panel/Scroll/Viewport", horizontal="0", vertical="1",
           movementType="Elastic", elasticity="0.1")
    w.open("Viewport")
    full(w)
    w.comp("Image", color="1,1,1,0.01")
    w.comp("Mask")
    w.open("Content")
    w.comp("RectTransform", anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,1",
           sizeDelta="%d,300" % (2 * ROW_W + ROW_GAP), anchoredPosition="0,0")
    for name, x in (("free_list", -(ROW_W + ROW_GAP) // 2), ("pay_list", (ROW_W + ROW_GAP) // 2)):
        w.open(name)
        w.comp("RectTransform", anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,1",
               sizeDelta="%d,300" % ROW_W, anchoredPosition="%d,-8" % x)
        w.comp("VerticalLayoutGroup", spacing=str(ROW_GAP), childAlignment="UpperCenter")
        w.close()
    w.close()
    w.close()
    w.close()
    w.open("group_btn")
    rect(w, "420,64", "0,-220")
    beer_button(w, "btn_getReward", B + "btn_claim", "CLAIM", "190,60", "-100,0")
    beer_button(w, "btn_buy", B + "btn_unlock", "UNLOCK", "190,60", "100,0")
    w.close()
    w.close()

    w.open("right_panel")
    rect(w, "460,500", "236,-14")
    w.comp("Image", sprite=B + "brewery_bg", raycastTarget="0")
    text(w, "title", "BREWERY", 28, "300,40", pos="0,212", color=GOLD)
    w.open("contentBg")
    rect(w, "420,196", "0,80")
    w.comp("Image", sprite=B + "shelf", raycastTarget="0")
    text(w, "hint", "Collect all five in festival rounds, then brew!", 15, "400,22",
         pos="0,80", outline=False, font="")
    w.open("materialContent")
    rect(w, "400,92", "0,18")
    w.comp("HorizontalLayoutGroup", spacing="6", childAlignment="MiddleCenter")
    for k, icon in enumerate(INGREDIENTS):
        w.open("material%d" % k)
        rect(w, "72,92")
        w.comp("Image", sprite=B + "slot", raycastTarget="0")
        image(w, "icon", "Sprite/Game/" + icon, "52,52", pos="0,10")
        text(w, "txt_beerState", "0", 18, "68,24", pos="0,-30")
        w.close()
    w.close()
    beer_button(w, "btn_play", B + "btn_make", "0/5", "200,58", "0,-60",
                label_name="txt_beerState")
    w.close()
    text(w, "cards_head", "CHOOSE YOUR CARDS", 18, "300,24", pos="0,-36")
    w.open("chooseCard")
    rect(w, "420,100", "0,-100")
    card_choice(w, "card_one", 1, -136, "1_2")
    card_choice(w, "card_two", 2, 0, "2_2")
    card_choice(w, "card_four", 4, 136, "3_1")
    w.close()
    open_button(w, "btn_play", B + "btn_play", "240,70", "0,-196")
    text(w, "label", "PLAY", 26, "110,36", pos="-46,4")
    w.open("price")
    rect(w, "110,36", "52,3")
    image(w, "icon", "Sprite/UI/Common/icon_chip", "30,30", pos="-40,0")
    text(w, "txt", "", 22, "80,30", pos="12,0", align="MiddleLeft")
    w.close()
    w.close()
    w.close()

    open_button(w, "btn_close", "Sprite/UI/Common/btn_close", "60,60", "444,236")
    w.close()
    open_button(w, "openInfoBtn", B + "btn_info", "52,52", "-448,236")
    w.close()
    image(w, "beerItem", B + "mug", "44,44", active=False)
    w.open("startPos")
    rect(w, "10,10", "236,20")
    w.close()

    w.open("InfoPanel", active="0")
    full(w)
    w.comp("Image", color="0,0,0,0.75", raycastTarget="1")
    w.open("bg")
    rect(w, "560,320", "0,0")
    w.comp("Image", sprite=B + "info_bg", raycastTarget="1")
    text(w, "title", "HOW TO PLAY", 28, "400,40", pos="0,116", color=GOLD)
    text(w, "body", "Play festival rounds to win the five ingredients. Brew a beer from "
         "every full set. Each beer brings you closer to the next reward, and the Festival "
         "Pass adds a second reward to every step.", 18, "480,150", pos="0,6",
         color=INK, outline=False, font="")
    open_button(w, "exitBtn", "Sprite/UI/Common/btn_close", "56,56", "262,140")
    w.close()
    w.close()
    w.close()

    w.open("getBeer_Panel", active="0")
    full(w)
    w.comp("Image", color="0,0,0,0.7", raycastTarget="1")
    w.comp("Button")
    w.open("bg")
    rect(w, "380,260", "0,0")
    w.comp("Image", sprite=B + "info_bg", raycastTarget="0")
    text(w, "title", "CHEERS!", 30, "300,40", pos="0,86", color=GOLD)
    w.open("rewards")
    rect(w, "200,120", "0,-4")
    w.open("beer")
    rect(w, "90,90", "0,4")
    w.comp("Image", sprite=B + "mug", raycastTarget="0")
    text(w, "Text", "", 26, "90,34", pos="0,-50")
    w.close()
    w.close()
    text(w, "tap", "Tap to continue", 16, "300,24", pos="0,-100", color=INK, outline=False,
         font="")
    w.close()
    w.close()

    w.close()
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/uiPrefab/UI_LimitHoliday.xml")


def main():
    bingo_pass()
    beer_row()
    reward_slot()
    beer_festival()


if __name__ == "__main__":
    main()
