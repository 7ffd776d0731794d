#!/usr/bin/env python3
"""Writes the card chooser data/Prefabs/UI_ChooseCard.xml: the mode choice, the card panel with
the collection strip, the three card buttons, the bet row and Play, the rules page, the bulb
booster and the floating video button.

The template is regular data; this script keeps its repeated parts (cards, bet boxes,
collectibles, stars) consistent. Run it after changing the layout:  tools/scenes/chooser_prefab.py
"""
import os

from xmlwriter import Writer, full

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Prefabs", "UI_ChooseCard.xml")
S = "Sprite/UI/ChooseCard/"
OUTLINE = {"outline": "1", "outlineColor": "#241060FF", "outlineDistance": "2,-2"}
NO_RAYCAST = {"raycastTarget": "0"}


def node(w, name, pos=None, active=True, **attrs):
    """Opens a node placed by its position, hidden unless active."""
    if pos:
        attrs["position"] = pos
    if not active:
        attrs["active"] = "0"
    w.open(name, **attrs)


def box_node(w, name, box, pos=None):
    node(w, name, pos)
    w.comp("RectTransform", sizeDelta=box)


def text(w, name, value, size, pos="0,0", box="200,40", colour="#FFFFFFFF", font="display",
         outline=True, align="MiddleCenter", active=True):
    node(w, name, pos, active)
    w.comp("RectTransform", sizeDelta=box)
    attrs = {"text": value}
    if font:
        attrs["font"] = font
    attrs.update(fontSize=size, alignment=align, color=colour)
    if outline:
        attrs.update(OUTLINE)
    w.comp("Text", **attrs, raycastTarget="0")
    w.close()


def image(w, name, sprite, pos, box, img=None, active=True, children=None):
    node(w, name, pos, active)
    w.comp("RectTransform", sizeDelta=box)
    w.comp("Image", sprite=sprite, **(img or {}))
    if children:
        children(w)
    w.close()


def hidden_spine(w, name, data, scale=1.0, pos="0,0"):
    # The skeleton keeps the timing; what the player sees is drawn by the pictures around it.
    node(w, name, scale=scale, position=pos)
    w.comp("RectTransform", sizeDelta="100,100")
    w.comp("CanvasGroup", alpha="0", blocksRaycasts="0")
    w.comp("SkeletonAnimation", dataPath="SpintAnimaton/chooser/" + data)
    w.close()


def button(w, name, sprite, pos, box, handler, children=None, active=True):
    node(w, name, pos, active)
    w.comp("RectTransform", sizeDelta=box)
    w.comp("Image", sprite=sprite)
    w.comp("Button", **({"onClick": handler} if handler else {}))
    if children:
        children(w)
    w.close()


def mode_choice(w):
    box_node(w, "choose_mode", "700,430", "0,-35")
    text(w, "Title", "CHOOSE A MODE", 30, "0,128", "500,44")
    for name, pic, label, sub, x, handler in (
            ("btn_normal", "mode_normal", "CLASSIC", "Complete lines for bingos", -150,
             "keyNormalMode"),
            ("btn_treasure", "mode_treasure", "TREASURE", "Hunt the hidden treasures", 150,
             "keyTreasureMode")):
        def inner(w, label=label, sub=sub):
            text(w, "Label", label, 28, "0,-70", "220,40")
            text(w, "Sub", sub, 15, "0,-102", "220,26", colour="#FFF3D0FF", font="",
                 outline=False)
        button(w, name, S + pic, f"{x},-20", "250,250", f"UI_ChooseCard.{handler}", inner)
    w.close()


def collection(w):
    box_node(w, "Collection", "640,92", "0,112")
    w.comp("Image", sprite=S + "strip", raycastTarget="0")

    def stars(w):
        box_node(w, "star", "90,26", "0,-34")
        for i, x in enumerate((-26, 0, 26)):
            image(w, f"star{i + 1}", "Sprite/UI/Common/star_on", f"{x},0", "24,24", NO_RAYCAST,
                  active=False)
        w.close()
    image(w, "Island", "", "-262,6", "104,76", {"preserveAspect": "1", "raycastTarget": "0"},
          children=stars)
    image(w, "Title", "", "-100,20", "190,40", NO_RAYCAST,
          children=lambda w: text(w, "name", "", 20, "0,2", "180,34"))
    text(w, "Label", "Stars cut the card price", 14, "-100,-18", "210,22",
         colour="#FFF3D0FF", font="", outline=False)
    box_node(w, "content", "330,50", "150,14")
    for k in range(6):
        def mask(w):
            box_node(w, "mask", "46,46")
            w.comp("Image", preserveAspect="1", color="0,0,0,0.55", raycastTarget="0")
            w.close()
        image(w, f"item{k + 1}", "", f"{-140 + 56 * k},0", "46,46",
              {"preserveAspect": "1", "raycastTarget": "0"}, children=mask)
    w.close()
    image(w, "Bar1", "Sprite/UI/Common/bar_bg", "150,-26", "320,18", NO_RAYCAST,
          children=lambda w: image(w, "Bar2", "Sprite/UI/Common/bar_fill", "0,0", "314,12",
                                   {"type": "Filled", "fillMethod": "Horizontal",
                                    "fillAmount": "0", "raycastTarget": "0"}))
    w.close()


def cards(w):
    for name, count, word, x, anim in (("OneCards", 1, "CARD", -215, "1_2"),
                                       ("TwoCards", 2, "CARDS", 0, "2_2"),
                                       ("FourCards", 4, "CARDS", 215, "3_1")):
        def inner(w, count=count, word=word):
            hidden_spine(w, "spine", "cards")
            text(w, "Text1", str(count), 40, "-34,-44", "60,50")
            text(w, "Text2", word, 22, "22,-46", "110,34")
            image(w, "check", S + "check", "80,52", "44,44", NO_RAYCAST, active=False)
        button(w, name, S + f"card_{count}", f"{x},-14", "200,140",
               f"UI_ChooseCard.KeyChooseCard({count})", inner)


def bet_row(w):
    box_node(w, "ChooseBet", "460,70", "-90,-152")
    box_node(w, "bgBtn", "200,58", "-125,0")
    w.comp("Image", sprite=S + "bet_bg", raycastTarget="0")
    button(w, "SubButton", S + "btn_minus", "-72,0", "52,52", "")
    button(w, "AddButton", S + "btn_plus", "72,0", "52,52", "")
    text(w, "Text", "X1", 30, "0,2", "90,44")
    text(w, "Label", "BET", 14, "0,-38", "90,20", colour="#FFF3D0FF")
    w.close()
    box_node(w, "content", "240,60", "110,0")
    for i in range(1, 5):
        def inner(w, i=i):
            hidden_spine(w, "ratioSpine", "ratio", 0.3)
            text(w, "Text", f"x{i}", 16, "0,-20", "50,22")
        button(w, f"RATIO{i}", S + "bet_box", f"{-90 + 60 * (i - 1)},0", "54,54",
               f"UI_ChooseCard.keyRatio({i})", inner)
    w.close()
    w.close()


def play(w):
    def inner(w):
        text(w, "Label", "PLAY", 30, "0,4", "180,44")
        box_node(w, "spend", "150,34", "0,50")
        w.comp("Image", sprite=S + "cost_bg", raycastTarget="0")
        image(w, "chip", "Sprite/UI/Common/icon_chip", "-52,0", "30,30", NO_RAYCAST)
        text(w, "Text", "0", 22, "14,1", "100,30")
        w.close()
    button(w, "Play", "Sprite/btn_play", "225,-160", "200,68", "UI_ChooseCard.GameStart", inner)


def rules(w):
    box_node(w, "Tips", "640,330", "690,-20")
    for name, pic, body, active in (
            ("normal", "rules_normal",
             "Daub the numbers as they are called. Each line, column or diagonal you complete is "
             "a bingo, claimed for you, as long as the other players leave the room some!",
             True),
            ("spine1", "rules_treasure1",
             "Treasures lie hidden under some numbers of each card. Daub every cell over a "
             "treasure to dig it up: each treasure you uncover is a bingo.", False),
            ("spine2", "rules_treasure2",
             "A chest waits on every card. Daub a path of touching cells from the free centre to "
             "the chest to open it and win a bingo.", False)):
        node(w, name, active=active)
        w.comp("RectTransform", sizeDelta="640,330")
        image(w, "picture", S + pic, "-170,0", "260,260", NO_RAYCAST)
        box_node(w, "card", "320,260", "150,0")
        w.comp("Image", sprite="Sprite/UI/Common/msg_textbg", raycastTarget="0")
        text(w, "Text", body, 19, "0,0", "290,230", colour="#5A3A1EFF", font="", outline=False)
        w.close()
        w.close()
    w.close()


def bulb(w):
    # the pivot is the right edge: the children sit round the button's centre
    image(w, "on", S + "bulb_glow", "-42,4", "100,100", NO_RAYCAST, active=False)
    hidden_spine(w, "Spin", "bulb", pos="-42,0")
    text(w, "Text", "x0", 20, "-22,-26", "44,28")
    text(w, "Label", "ALERT", 14, "-42,-50", "80,20")
    box_node(w, "tipPos", "10,10", "-42,60")
    w.close()


def template():
    w = Writer()
    w.begin("Template", "Written by tools/scenes/chooser_prefab.py. The card chooser:"
            " \"choose_mode\" (normal or treasure),\n     the card panel \"mask/choosecard\""
            " (collection strip, card buttons, bet row, Play, rules page at\n     its right), the"
            " bulb booster, the rules and back buttons, close and the floating video button.")
    w.open("UI_ChooseCard")
    w.comp("RectTransform", anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0",
           anchoredPosition="0,780")
    w.comp("UI_ChooseCard")
    w.open("fade")
    full(w)
    w.comp("Image", color="0,0,0,0.6", raycastTarget="0")
    w.close()
    box_node(w, "mask", "720,440", "0,-35")
    w.comp("Image", sprite=S + "panel")
    w.comp("RectMask2D")
    box_node(w, "title", "360,60", "0,192")
    w.comp("Image", sprite=S + "ribbon", raycastTarget="0")
    text(w, "icon", "PLAY BINGO", 28, "0,4", "320,44")
    text(w, "tips", "MODE RULES", 28, "0,4", "320,44", active=False)
    w.close()
    box_node(w, "choosecard", "720,440")
    collection(w)
    cards(w)
    bet_row(w)
    play(w)
    rules(w)
    w.close()
    w.close()
    mode_choice(w)
    w.open("Btn_changeTipState")
    w.comp("RectTransform", anchorMin="1,0.5", anchorMax="1,0.5", pivot="1,0.5", sizeDelta="84,84",
           anchoredPosition="680,-150")
    w.comp("Image", sprite=S + "bulb_btn")
    w.comp("Button", onClick="UI_ChooseCard.keyTipState")
    bulb(w)
    w.close()
    button(w, "InfoBtn", S + "btn_info", "-318,130", "54,54", "UI_ChooseCard.keyInfo")
    button(w, "BackBtn", S + "btn_back", "-318,130", "54,54", "UI_ChooseCard.keyBack",
           active=False)
    button(w, "CloseBtn", "Sprite/UI/Common/btn_close", "340,160", "60,60",
           "UI_ChooseCard.keyClose")
    button(w, "btn_ads", S + "btn_ads", "-580,0", "92,92", "UI_ChooseCard.keyAdsBtn",
           lambda w: text(w, "Text", "FREE", 16, "0,-40", "90,24"), active=False)
    w.close()
    return w.finish()


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(template())
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
