#!/usr/bin/env python3
"""Writes the templates of the bonus games under data/Prefabs/: the bonus wheel (UI_SpinBonus,
its cell spinBonusItem and milestone slot item/spinItem), the slot machine (UI_SlotMachine, its
reel cell slotItem and the coin flyer animation/flyAnimation) and the gift-code panel
(uiPrefab/GiftCodePanel), with the animation descriptors of their effects. Run it after
changing a layout: tools/scenes/bonus_windows.py
"""
import os

from xmlwriter import Writer, full, rect, written_by

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFABS = os.path.join(ROOT, "data", "Prefabs")
ANIMATIONS = os.path.join(ROOT, "data", "SpintAnimaton")
OUTLINE = {"outline": "1", "outlineColor": "#241060FF", "font": "display"}
INK = "#5A3A1EFF"
GOLD = "#FFE98AFF"


def text(w, name, value, size, box, pos="0,0", colour="#FFFFFFFF", align="MiddleCenter",
         active=True, display=True):
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos)
    w.comp("Text", text=value, fontSize=size, alignment=align, color=colour, raycastTarget="0",
           **(OUTLINE if display else {}))
    w.close()


def image(w, name, sprite, box, pos="0,0", active=True, raycast=False, **img):
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos)
    if not raycast:
        img["raycastTarget"] = "0"
    w.comp("Image", sprite=sprite, **img)


def button(w, name, sprite, box, pos="0,0", active=True, handler=None, **img):
    """Opens a node whose picture takes touches; the caller closes it after its children."""
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos)
    w.comp("Image", sprite=sprite, **img)
    w.comp("Button", **({"onClick": handler} if handler else {}))


def skeleton(w, data, animation=""):
    w.comp("SkeletonAnimation", dataPath=data, animationName=animation, color="1,1,1,0")


def write(path, text_):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text_)


def descriptor(name, animations):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!-- %s -->" % written_by(), "<Skeleton>"]
    lines += ['  <Animation name="%s" duration="%s"/>' % a for a in animations]
    lines.append("</Skeleton>")
    write(os.path.join(ANIMATIONS, name + ".xml"), "\n".join(lines) + "\n")


# --- the bonus wheel ---------------------------------------------------------------------------

WHEEL = "-175,-20"


def counter(w, name, icon, pos):
    image(w, name, "Sprite/UI/lobby/counter_bg", "170,40", pos)
    image(w, "icon", icon, "44,44", "-72,0", preserveAspect="1")
    w.close()
    text(w, "Text", "0", 20, "120,34", "14,0")


def wheel_title(w):
    w.open("Title", active="0")
    rect(w, "930,56", "0,240")
    image(w, "bar", "Sprite/UI/Spin/title_bar", "930,56")
    w.close()
    for name, icon, x in (("moneyBg", "Sprite/Item/item_11", -330),
                          ("chipBg", "Sprite/Item/item_12", -140),
                          ("ticketBg", "Sprite/Item/item_17", 50),
                          ("itemBg", "Sprite/Item/itemIcon", 240)):
        counter(w, name, icon, "%d,0" % x)
        if name == "itemBg":
            w.open("itemCount", active="0")
            rect(w, "10,10")
            for k in range(10):
                w.open(str(k))
                rect(w, "10,10")
                text(w, "Text", "x 0", 14, "60,20")
                w.close()
            w.close()
        w.close()
    button(w, "btnExit", "Sprite/UI/Common/btn_close", "52,52", "432,0")
    w.close()
    w.close()


def wheel(w):
    w.open("spinTableBg", active="0")
    rect(w, "400,400", WHEEL)
    w.comp("Image", sprite="Sprite/UI/Spin/wheel_frame", raycastTarget="0")
    image(w, "spinTable", "Sprite/UI/Spin/wheel_disc", "330,330")
    w.close()
    image(w, "hub", "Sprite/UI/Spin/wheel_hub", "84,84")
    w.close()
    image(w, "eff_enter", "Sprite/UI/Common/glow", "460,460", active=False)
    w.close()
    w.close()
    image(w, "sipne_light", "Sprite/UI/Spin/wheel_lights", "400,400", WHEEL, active=False)
    w.close()
    image(w, "pointer", "Sprite/UI/Spin/pointer", "54,70", "-175,178")
    w.close()
    w.open("eff_pointer", active="0")
    rect(w, "54,70", "-175,178")
    skeleton(w, "SpintAnimaton/spin_wheel")
    w.close()
    image(w, "eff_get", "Sprite/UI/Common/glow", "180,180", "-175,120", active=False)
    skeleton(w, "SpintAnimaton/spin_wheel")
    w.close()


def jackpot(w):
    image(w, "img_Jackpot", "Sprite/UI/Spin/jackpot_plate", "370,66", "265,160")
    for k, x in enumerate((10, 110)):
        image(w, str(k), "Sprite/Item/item_11", "40,40", "%d,2" % x, preserveAspect="1")
        text(w, "num", "x0", 20, "80,30", "52,0", align="MiddleLeft")
        w.close()
    text(w, "label", "JACKPOT", 22, "140,34", "-108,2", colour=GOLD)
    w.close()


def score_track(w):
    w.open("panel_score")
    rect(w, "360,150", "265,50")
    text(w, "title", "SPIN POINTS", 16, "200,26", "-70,-60", align="MiddleLeft")
    image(w, "barBg", "Sprite/UI/Common/bar_bg", "310,20", "0,-32")
    w.close()
    for k in range(1, 6):
        x = -148 + 58 * k
        image(w, "off_%d" % k, "Sprite/UI/Spin/mark_off", "28,28", "%d,-32" % x)
        w.close()
        image(w, "img_val_%d" % k, "Sprite/UI/Spin/mark_on", "30,30", "%d,-32" % x, active=False)
        w.close()
    w.open("group_reward")
    rect(w, "340,90", "0,28")
    for child in range(5):
        # child 4 - j holds milestone j, so milestone j sits over its mark
        x = -148 + 58 * (5 - child)
        image(w, str(child), "Sprite/UI/Spin/milestone_slot", "58,78", "%d,0" % x)
        w.comp("VerticalLayoutGroup", childAlignment="MiddleCenter", spacing="0")
        w.close()
    w.close()
    text(w, "Text", "0/100", 18, "120,26", "110,-60", align="MiddleRight")
    w.close()


def bet(w):
    w.open("AddRatio")
    rect(w, "300,70", "265,-55")
    text(w, "label", "BET", 18, "80,24", "0,38")
    button(w, "Reduce", "Sprite/UI/Spin/btn_round_blue", "52,58", "-100,0")
    image(w, "Image", "Sprite/UI/Spin/glyph_minus", "24,24", "0,3")
    w.close()
    w.close()
    image(w, "RatioNum", "Sprite/UI/Spin/bet_plate", "110,52")
    text(w, "Text", "1", 28, "100,44", "0,2", colour=GOLD)
    w.close()
    button(w, "Add", "Sprite/UI/Spin/btn_round_green", "52,58", "100,0")
    image(w, "Image", "Sprite/UI/Spin/glyph_plus", "24,24", "0,3")
    w.close()
    w.close()
    w.close()


def spin_button(w):
    button(w, "btn_rotate", "Sprite/UI/Spin/btn_spin", "240,84", "265,-138")
    text(w, "free", "FREE SPIN", 28, "220,50", "0,3")
    w.open("ticket", active="0")
    rect(w, "220,60")
    text(w, "label", "SPIN", 28, "100,44", "-48,3")
    image(w, "icon", "Sprite/Item/item_17", "40,40", "26,3", preserveAspect="1")
    w.close()
    text(w, "num", "x1", 24, "60,36", "74,3", align="MiddleLeft")
    w.close()
    w.open("cost", active="0")
    rect(w, "220,60")
    text(w, "label", "SPIN", 28, "100,44", "-50,3")
    text(w, "num", "$0.99", 24, "100,36", "52,3")
    w.close()
    w.close()


def ads_button(w):
    button(w, "btn_ads", "Sprite/UI/Spin/btn_ads", "210,56", "265,-218", active=False)
    image(w, "icon", "Sprite/UI/Spin/icon_video", "36,36", "-70,3")
    w.close()
    text(w, "Text", "Free x3", 22, "130,40", "18,3")
    w.close()


def gift_group(w):
    w.open("group_gift", active="0")
    rect(w, "100,340", "-428,20")
    for k, y in enumerate((110, 0, -110)):
        button(w, str(k), "Sprite/UI/Spin/spin_pack_%d" % (k + 1), "86,86", "0,%d" % y,
               active=(k == 0))
        if k:
            image(w, "timeBg", "Sprite/UI/lobby/counter_bg", "96,26", "0,-44")
            w.close()
            text(w, "Text", "12h:00m:00s", 13, "92,24", "0,-44")
        w.close()
    w.close()


def spin_window():
    w = Writer()
    w.begin("Template", "Bonus wheel: the wheel of twelve cells with its pointer and effects, the "
            "score track, the bet, the spin and ad buttons and the spin packs under \"MainPanel\"; "
            "the counters of \"Title\" with the exit.")
    w.open("UI_SpinBonus")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    w.comp("UI_SpinBonus")
    w.comp("AudioSource")
    image(w, "bg", "Sprite/UI/Spin/bg", "960,540", raycast=True)
    w.close()
    w.open("MainPanel")
    full(w)
    image(w, "side", "Sprite/UI/Spin/side_panel", "390,460", "265,-25")
    w.close()
    wheel(w)
    jackpot(w)
    score_track(w)
    bet(w)
    spin_button(w)
    ads_button(w)
    gift_group(w)
    w.close()
    wheel_title(w)
    w.close()
    write(os.path.join(PREFABS, "UI_SpinBonus.xml"), w.finish())


def spin_cell():
    w = Writer()
    w.begin("Template", "One cell of the bonus wheel: its reward's icon and count, or the gift "
            "icon of a cell of several rewards.")
    w.open("spinBonusItem")
    rect(w, "80,84")
    image(w, "icon", "Sprite/Item/item_11", "46,46", "0,6", preserveAspect="1")
    w.close()
    text(w, "Text", "0", 18, "90,24", "0,-28")
    image(w, "giftIcon", "Sprite/UI/Spin/spin_gift", "64,64", "0,0", active=False)
    w.close()
    w.close()
    write(os.path.join(PREFABS, "spinBonusItem.xml"), w.finish())


def milestone_item():
    w = Writer()
    w.begin("Template", "One reward of a wheel milestone: its icon and count.")
    w.open("spinItem")
    rect(w, "56,24")
    image(w, "icon", "Sprite/Item/item_11_s", "22,22", "-14,0", preserveAspect="1")
    text(w, "num", "x0", 12, "40,20", "30,0", align="MiddleLeft")
    w.close()
    w.close()
    write(os.path.join(PREFABS, "item", "spinItem.xml"), w.finish())


# --- the slot machine --------------------------------------------------------------------------

REEL_X = [-232 + 116 * k for k in range(5)]
SYMBOL_GRID = [(-210 + 210 * (i % 3), 100 - 100 * (i // 3)) for i in range(9)]
RULES = ("Each spin costs your bet once. The three lines win on their own: the same symbol on "
         "the reels from the left pays your bet times its multiplier, and the wins of the lines "
         "add up. The rainbow star stands in for any symbol inside a run.")


def bet_row(w):
    w.open("totleBet")
    rect(w, "250,60", "0,-230")
    button(w, "sub", "Sprite/UI/Spin/btn_round_blue", "52,58", "-100,0")
    image(w, "Image", "Sprite/UI/Spin/glyph_minus", "24,24", "0,3")
    w.close()
    w.close()
    image(w, "plate", "Sprite/UI/Spin/bet_plate", "130,52")
    w.close()
    text(w, "Text", "500", 26, "120,44", "0,2", colour=GOLD)
    button(w, "add", "Sprite/UI/Spin/btn_round_green", "52,58", "100,0")
    image(w, "Image", "Sprite/UI/Spin/glyph_plus", "24,24", "0,3")
    w.close()
    w.close()
    text(w, "label", "BET", 16, "80,22", "0,38")
    w.close()
    for name, sprite, label, x in (("minBet", "btn_blue", "MIN BET", -250),
                                   ("maxBet", "btn_green", "MAX BET", 250)):
        button(w, name, "Sprite/UI/Common/" + sprite, "150,54", "%d,-230" % x)
        text(w, "Text", label, 20, "140,40", "0,3")
        w.close()


def reels(w):
    w.open("slotMachine")
    rect(w, "760,400", "0,2")
    w.comp("Image", sprite="Sprite/UI/Slot/machine", raycastTarget="0")
    image(w, "board", "Sprite/UI/Slot/reels_window", "580,330", "-55,0")
    for k, x in enumerate(REEL_X):
        image(w, str(k), "Sprite/UI/Slot/reel_bg", "106,315", "%d,0" % x)
        w.comp("RectMask2D")
        w.open("Content")
        w.comp("RectTransform", anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,1",
               sizeDelta="106,315", anchoredPosition="0,0")
        w.close()
        w.close()
    w.close()
    button(w, "Go", "Sprite/UI/Slot/btn_go", "130,130", "300,-6")
    text(w, "Text", "GO", 40, "110,60", "0,6")
    w.close()
    w.open("animeMask")
    rect(w, "10,10")
    skeleton(w, "SpintAnimaton/slot_machine", "1")
    w.close()
    image(w, "settleAnime", "Sprite/UI/Common/glow", "700,360", active=False)
    skeleton(w, "SpintAnimaton/slot_machine")
    w.close()
    w.close()


def settle_banner(w):
    w.open("settle", active="0")
    rect(w, "460,200", "-55,0")
    image(w, "bg", "Sprite/UI/Slot/settle_bg", "460,200")
    image(w, "icon", "Sprite/Item/item_11", "64,64", "-130,-4", preserveAspect="1")
    w.close()
    text(w, "Text", "0", 44, "240,60", "40,-4", colour=GOLD)
    text(w, "label", "YOU WIN!", 26, "220,36", "0,70")
    w.close()
    w.close()


def odds_table(w):
    w.open("Panel2", active="0")
    full(w)
    w.comp("Image", color="#0C0628B8")
    w.close()
    w.open("slotTable", active="0")
    full(w)
    image(w, "bg", "Sprite/UI/reward/reward_bg", "720,440", "0,-10")
    image(w, "title", "Sprite/UI/Slot/title_odds", "320,64", "0,196")
    text(w, "Text", "ODDS", 28, "200,44", "0,4")
    w.close()
    button(w, "toggle", "Sprite/UI/xk/xk_16", "96,44", "-270,150",
           handler="SlotMachineView.keyChange")
    w.close()
    button(w, "close", "Sprite/UI/Common/btn_close", "52,52", "330,190",
           handler="SlotMachineView.keyCloseTable")
    w.close()
    w.open("bg2")
    rect(w, "660,320", "0,-30")
    w.comp("RectMask2D")
    w.open("table")
    rect(w, "660,320")
    for i, (x, y) in enumerate(SYMBOL_GRID):
        w.open("sym_%d" % (i + 1))
        rect(w, "200,96", "%d,%d" % (x, y))
        image(w, "icon", "Sprite/UI/Slot/food_%d" % (i + 1), "64,64", "-62,0")
        w.close()
        text(w, "Text", "", 13, "124,90", "38,0", align="MiddleLeft", display=False)
        w.close()
    w.close()
    w.open("rule")
    rect(w, "660,320", "760,0")
    image(w, "wild", "Sprite/UI/Slot/food_10", "80,80", "0,90")
    w.close()
    text(w, "Text", RULES, 20, "560,150", "0,-40", display=False)
    w.close()
    w.close()
    w.close()
    w.close()


def slot_window():
    w = Writer()
    w.begin("Template", "Slot machine: the coins with the shop button, the bet row, the machine "
            "with its five reels, the win banner \"settle\" and the odds table under \"bg\".")
    w.open("UI_SlotMachine")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    w.comp("SlotMachineView")
    w.comp("AudioSource")
    w.open("bg")
    full(w)
    w.comp("Image", sprite="Sprite/UI/Slot/bg")
    image(w, "playerMoney", "Sprite/UI/lobby/counter_bg", "230,44", "-300,236")
    image(w, "icon", "Sprite/Item/item_11", "44,44", "-96,0", preserveAspect="1")
    w.close()
    text(w, "money", "0", 22, "150,36", "2,0")
    button(w, "add", "Sprite/UI/Spin/btn_round_green", "40,44", "100,2")
    image(w, "Image", "Sprite/UI/Spin/glyph_plus", "18,18", "0,3")
    w.close()
    w.close()
    w.close()
    button(w, "infoButton", "Sprite/UI/Slot/btn_info", "48,54", "366,236")
    w.close()
    button(w, "btnExit", "Sprite/UI/Common/btn_close", "52,52", "432,236")
    w.close()
    reels(w)
    settle_banner(w)
    bet_row(w)
    w.close()
    odds_table(w)
    w.close()
    write(os.path.join(PREFABS, "UI_SlotMachine.xml"), w.finish())


def slot_cell():
    w = Writer()
    w.begin("Template", "One cell of a slot machine reel, 105 high: its symbol.")
    w.open("slotItem")
    w.comp("RectTransform", anchorMin="0.5,1", anchorMax="0.5,1", sizeDelta="100,105")
    image(w, "icon", "Sprite/UI/Slot/food_1", "88,88")
    w.close()
    w.close()
    write(os.path.join(PREFABS, "slotItem.xml"), w.finish())


def fly_coin():
    w = Writer()
    w.begin("Template", "A coin flying from the slot machine's win to the coin counter.")
    w.open("flyAnimation")
    rect(w, "44,44")
    w.comp("Image", sprite="Sprite/Item/item_11", raycastTarget="0", preserveAspect="1")
    skeleton(w, "SpintAnimaton/fly_coin", "2")
    w.close()
    write(os.path.join(PREFABS, "animation", "flyAnimation.xml"), w.finish())


# --- the gift-code panel -----------------------------------------------------------------------

def gift_code_panel():
    w = Writer()
    w.begin("Template", "The gift-code page of the tasks window: the code input, its confirm "
            "button and the links to the social page and the chat group.")
    w.open("GiftCodePanel")
    full(w)
    w.comp("GiftCodePanel")
    image(w, "icon", "Sprite/UI/Gift/code_icon", "110,90", "0,118")
    w.close()
    text(w, "title", "Have a gift code? Type it here!", 22, "600,34", "0,52", display=False)
    w.open("InputField")
    rect(w, "440,64", "0,-12")
    w.comp("Image", sprite="Sprite/UI/Gift/input_bg")
    w.comp("InputField", textComponent="InputField/Text", placeholder="InputField/Placeholder")
    text(w, "Placeholder", "Enter your code", 22, "400,48", "0,2", colour="#5A3A1E80",
         display=False)
    text(w, "Text", "", 22, "400,48", "0,2", colour=INK, display=False)
    w.close()
    # Shown while the service is asked.
    w.open("progress", active="0")
    rect(w, "160,44", "310,-12")
    image(w, "ring", "Sprite/UI/Common/ring", "40,40", "-58,0")
    w.close()
    text(w, "Text", "Connecting...", 16, "110,30", "22,0", display=False)
    w.close()
    button(w, "btn_ok", "Sprite/UI/Common/btn_green", "200,60", "0,-96")
    text(w, "Text", "REDEEM", 26, "180,44", "0,3")
    w.close()
    for name, sprite, icon, label, x in (
            ("btn_fb", "btn_blue", "Sprite/UI/facebook/icon_fb", "FAN PAGE", -140),
            ("btn_discord", "btn_purple", "Sprite/UI/Gift/icon_chat", "CHAT GROUP", 140)):
        button(w, name, "Sprite/UI/Common/" + sprite, "240,54", "%d,-172" % x)
        image(w, "icon", icon, "34,34", "-88,3", preserveAspect="1")
        w.close()
        text(w, "Text", label, 20, "170,40", "18,3")
        w.close()
    w.close()
    write(os.path.join(PREFABS, "uiPrefab", "GiftCodePanel.xml"), w.finish())


def main():
    spin_window()
    spin_cell()
    milestone_item()
    descriptor("spin_wheel", [("1", "0.6")])
    slot_window()
    slot_cell()
    fly_coin()
    descriptor("slot_machine", [("1", "1.0"), ("2", "0.5"), ("3", "0.83"), ("5", "1.5"),
                                ("6", "1.5"), ("7", "1.5")])
    descriptor("fly_coin", [("2", "0.4")])
    gift_code_panel()


if __name__ == "__main__":
    main()
