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
    text(w, "des1", "", 24, "236,40", pos="0,4")
    w.open("discount")
    rect(w, "120,40", "176,22")
    w.comp("Image", sprite=P + "was_price", raycastTarget="0")
    text(w, "des2", "", 18, "110,28", pos="0,3")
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


def main():
    bingo_pass()


if __name__ == "__main__":
    main()
