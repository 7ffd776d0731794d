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


def main():
    spin_window()
    spin_cell()
    milestone_item()
    descriptor("spin_wheel", [("1", "0.6")])


if __name__ == "__main__":
    main()
