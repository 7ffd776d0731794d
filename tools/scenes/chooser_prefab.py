#!/usr/bin/env python3
"""Writes the card chooser data/Prefabs/UI_ChooseCard.xml: the mode choice, the card panel with
the collection strip, the three card buttons, the bet row and Play, the rules page, the bulb
booster and the floating video button.

The template is regular data; this script keeps its repeated parts (cards, bet boxes,
collectibles, stars) consistent. Run it after changing the layout:  tools/scenes/chooser_prefab.py
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Prefabs", "UI_ChooseCard.xml")
S = "Sprite/UI/ChooseCard/"
OUTLINE = 'outline="1" outlineColor="#241060FF" outlineDistance="2,-2"'

lines = []


def w(depth, text):
    lines.append("  " * depth + text)


def text(d, name, value, size, pos="0,0", box="200,40", colour="#FFFFFFFF", font="display",
         outline=True, align="MiddleCenter", active=True):
    act = '' if active else ' active="0"'
    w(d, f'<Node name="{name}" position="{pos}"{act}>')
    w(d + 1, f'<RectTransform sizeDelta="{box}"/>')
    out = (" " + OUTLINE) if outline else ""
    f = f' font="{font}"' if font else ""
    w(d + 1, f'<Text text="{value}"{f} fontSize="{size}" alignment="{align}" color="{colour}"'
             f'{out} raycastTarget="0"/>')
    w(d, "</Node>")


def image(d, name, sprite, pos, box, extra="", active=True, children=None, attrs=""):
    act = '' if active else ' active="0"'
    w(d, f'<Node name="{name}" position="{pos}"{act}>')
    w(d + 1, f'<RectTransform sizeDelta="{box}"{attrs}/>')
    w(d + 1, f'<Image sprite="{sprite}"{extra}/>')
    if children:
        children(d + 1)
    w(d, "</Node>")


def hidden_spine(d, name, data, scale=1.0, pos="0,0"):
    # The skeleton keeps the timing; what the player sees is drawn by the pictures around it.
    w(d, f'<Node name="{name}" scale="{scale}" position="{pos}">')
    w(d + 1, '<RectTransform sizeDelta="100,100"/>')
    w(d + 1, '<CanvasGroup alpha="0" blocksRaycasts="0"/>')
    w(d + 1, f'<SkeletonAnimation dataPath="SpintAnimaton/chooser/{data}"/>')
    w(d, "</Node>")


def button(d, name, sprite, pos, box, handler, children=None, active=True):
    act = '' if active else ' active="0"'
    w(d, f'<Node name="{name}" position="{pos}"{act}>')
    w(d + 1, f'<RectTransform sizeDelta="{box}"/>')
    w(d + 1, f'<Image sprite="{sprite}"/>')
    w(d + 1, f'<Button onClick="{handler}"/>' if handler else '<Button/>')
    if children:
        children(d + 1)
    w(d, "</Node>")


def mode_choice(d):
    w(d, '<Node name="choose_mode" position="0,-35">')
    w(d + 1, '<RectTransform sizeDelta="700,430"/>')
    text(d + 1, "Title", "CHOOSE A MODE", 30, "0,128", "500,44")
    for name, pic, label, sub, x, handler in (
            ("btn_normal", "mode_normal", "CLASSIC", "Complete lines for bingos", -150,
             "keyNormalMode"),
            ("btn_treasure", "mode_treasure", "TREASURE", "Hunt the hidden treasures", 150,
             "keyTreasureMode")):
        def inner(dd, label=label, sub=sub):
            text(dd, "Label", label, 28, "0,-70", "220,40")
            text(dd, "Sub", sub, 15, "0,-102", "220,26", colour="#FFF3D0FF", font="",
                 outline=False)
        button(d + 1, name, S + pic, f"{x},-20", "250,250",
               f"UI_ChooseCard.{handler}", inner)
    w(d, "</Node>")


def collection(d):
    w(d, '<Node name="Collection" position="0,112">')
    w(d + 1, '<RectTransform sizeDelta="640,92"/>')
    w(d + 1, f'<Image sprite="{S}strip" raycastTarget="0"/>')

    def stars(dd):
        w(dd, '<Node name="star" position="0,-34">')
        w(dd + 1, '<RectTransform sizeDelta="90,26"/>')
        for i, x in enumerate((-26, 0, 26)):
            image(dd + 1, f"star{i + 1}", "Sprite/UI/Common/star_on", f"{x},0", "24,24",
                  ' raycastTarget="0"', active=False)
        w(dd, "</Node>")
    image(d + 1, "Island", "", "-262,6", "104,76", ' preserveAspect="1" raycastTarget="0"',
          children=stars)
    image(d + 1, "Title", "", "-100,20", "190,40", ' raycastTarget="0"',
          children=lambda dd: text(dd, "name", "", 20, "0,2", "180,34"))
    text(d + 1, "Label", "Stars cut the card price", 14, "-100,-18", "210,22",
         colour="#FFF3D0FF", font="", outline=False)
    w(d + 1, '<Node name="content" position="150,14">')
    w(d + 2, '<RectTransform sizeDelta="330,50"/>')
    for k in range(6):
        def mask(dd):
            w(dd, '<Node name="mask">')
            w(dd + 1, '<RectTransform sizeDelta="46,46"/>')
            w(dd + 1, '<Image preserveAspect="1" color="0,0,0,0.55" raycastTarget="0"/>')
            w(dd, "</Node>")
        image(d + 2, f"item{k + 1}", "", f"{-140 + 56 * k},0", "46,46",
              ' preserveAspect="1" raycastTarget="0"', children=mask)
    w(d + 1, "</Node>")
    image(d + 1, "Bar1", "Sprite/UI/Common/bar_bg", "150,-26", "320,18", ' raycastTarget="0"',
          children=lambda dd: image(dd, "Bar2", "Sprite/UI/Common/bar_fill", "0,0", "314,12",
                                    ' type="Filled" fillMethod="Horizontal" fillAmount="0"'
                                    ' raycastTarget="0"'))
    w(d, "</Node>")


def cards(d):
    for name, count, word, x, anim in (("OneCards", 1, "CARD", -215, "1_2"),
                                       ("TwoCards", 2, "CARDS", 0, "2_2"),
                                       ("FourCards", 4, "CARDS", 215, "3_1")):
        def inner(dd, count=count, word=word):
            hidden_spine(dd, "spine", "cards")
            text(dd, "Text1", str(count), 40, "-34,-44", "60,50")
            text(dd, "Text2", word, 22, "22,-46", "110,34")
            image(dd, "check", S + "check", "80,52", "44,44", ' raycastTarget="0"',
                  active=False)
        button(d, name, S + f"card_{count}", f"{x},-14", "200,140",
               f"UI_ChooseCard.KeyChooseCard({count})", inner)


def bet_row(d):
    w(d, '<Node name="ChooseBet" position="-90,-152">')
    w(d + 1, '<RectTransform sizeDelta="460,70"/>')
    w(d + 1, '<Node name="bgBtn" position="-125,0">')
    w(d + 2, '<RectTransform sizeDelta="200,58"/>')
    w(d + 2, f'<Image sprite="{S}bet_bg" raycastTarget="0"/>')
    button(d + 2, "SubButton", S + "btn_minus", "-72,0", "52,52", "")
    button(d + 2, "AddButton", S + "btn_plus", "72,0", "52,52", "")
    text(d + 2, "Text", "X1", 30, "0,2", "90,44")
    text(d + 2, "Label", "BET", 14, "0,-38", "90,20", colour="#FFF3D0FF")
    w(d + 1, "</Node>")
    w(d + 1, '<Node name="content" position="110,0">')
    w(d + 2, '<RectTransform sizeDelta="240,60"/>')
    for i in range(1, 5):
        def inner(dd, i=i):
            hidden_spine(dd, "ratioSpine", "ratio", 0.3)
            text(dd, "Text", f"x{i}", 16, "0,-20", "50,22")
        button(d + 2, f"RATIO{i}", S + f"bet_box", f"{-90 + 60 * (i - 1)},0", "54,54",
               f"UI_ChooseCard.keyRatio({i})", inner)
    w(d + 1, "</Node>")
    w(d, "</Node>")


def play(d):
    def inner(dd):
        text(dd, "Label", "PLAY", 30, "0,4", "180,44")
        w(dd, '<Node name="spend" position="0,50">')
        w(dd + 1, '<RectTransform sizeDelta="150,34"/>')
        w(dd + 1, f'<Image sprite="{S}cost_bg" raycastTarget="0"/>')
        image(dd + 1, "chip", "Sprite/UI/Common/icon_chip", "-52,0", "30,30",
              ' raycastTarget="0"')
        text(dd + 1, "Text", "0", 22, "14,1", "100,30")
        w(dd, "</Node>")
    button(d, "Play", "Sprite/btn_play", "225,-160", "200,68", "UI_ChooseCard.GameStart", inner)


def rules(d):
    w(d, '<Node name="Tips" position="690,-20">')
    w(d + 1, '<RectTransform sizeDelta="640,330"/>')
    for name, pic, body, active in (
            ("normal", "rules_normal",
             "Daub the numbers as they are called. Complete a line, a column or a diagonal, then "
             "tap BINGO before the other players take all the room's bingos!",
             True),
            ("spine1", "rules_treasure1",
             "Treasures lie hidden under some numbers of each card. Daub every cell over a "
             "treasure to dig it up: each treasure you uncover is a bingo.", False),
            ("spine2", "rules_treasure2",
             "A chest waits on every card. Daub a path of touching cells from the free centre to "
             "the chest to open it and win a bingo.", False)):
        act = '' if active else ' active="0"'
        w(d + 1, f'<Node name="{name}"{act}>')
        w(d + 2, '<RectTransform sizeDelta="640,330"/>')
        image(d + 2, "picture", S + pic, "-170,0", "260,260", ' raycastTarget="0"')
        w(d + 2, '<Node name="card" position="150,0">')
        w(d + 3, '<RectTransform sizeDelta="320,260"/>')
        w(d + 3, '<Image sprite="Sprite/UI/Common/msg_textbg" raycastTarget="0"/>')
        text(d + 3, "Text", body, 19, "0,0", "290,230", colour="#5A3A1EFF", font="",
             outline=False)
        w(d + 2, "</Node>")
        w(d + 1, "</Node>")
    w(d, "</Node>")


def main():
    w(0, '<?xml version="1.0" encoding="utf-8"?>')
    w(0, "<!-- Written by tools/scenes/chooser_prefab.py. The card chooser: \"choose_mode\" "
         "(normal or treasure),")
    w(0, "     the card panel \"mask/choosecard\" (collection strip, card buttons, bet row, "
         "Play, rules page at")
    w(0, "     its right), the bulb booster, the rules and back buttons, close and the floating "
         "video button. -->")
    w(0, "<Template>")
    w(1, '<Node name="UI_ChooseCard">')
    w(2, '<RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0" '
         'anchoredPosition="0,780"/>')
    w(2, "<UI_ChooseCard/>")
    w(2, '<Node name="fade">')
    w(3, '<RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>')
    w(3, '<Image color="0,0,0,0.6" raycastTarget="0"/>')
    w(2, "</Node>")
    w(2, '<Node name="mask" position="0,-35">')
    w(3, '<RectTransform sizeDelta="720,440"/>')
    w(3, f'<Image sprite="{S}panel"/>')
    w(3, '<RectMask2D/>')
    w(3, '<Node name="title" position="0,192">')
    w(4, '<RectTransform sizeDelta="360,60"/>')
    w(4, f'<Image sprite="{S}ribbon" raycastTarget="0"/>')
    text(4, "icon", "PLAY BINGO", 28, "0,4", "320,44")
    text(4, "tips", "MODE RULES", 28, "0,4", "320,44", active=False)
    w(3, "</Node>")
    w(3, '<Node name="choosecard">')
    w(4, '<RectTransform sizeDelta="720,440"/>')
    collection(4)
    cards(4)
    bet_row(4)
    play(4)
    rules(4)
    w(3, "</Node>")
    w(2, "</Node>")
    mode_choice(2)

    def bulb(d):
        # the pivot is the right edge: the children sit round the button's centre
        image(d, "on", S + "bulb_glow", "-42,4", "100,100", ' raycastTarget="0"', active=False)
        hidden_spine(d, "Spin", "bulb", pos="-42,0")
        text(d, "Text", "x0", 20, "-22,-26", "44,28")
        text(d, "Label", "ALERT", 14, "-42,-50", "80,20")
        w(d, '<Node name="tipPos" position="-42,60">')
        w(d + 1, '<RectTransform sizeDelta="10,10"/>')
        w(d, "</Node>")
    w(2, '<Node name="Btn_changeTipState">')
    w(3, '<RectTransform anchorMin="1,0.5" anchorMax="1,0.5" pivot="1,0.5" sizeDelta="84,84" '
         'anchoredPosition="680,-150"/>')
    w(3, f'<Image sprite="{S}bulb_btn"/>')
    w(3, '<Button onClick="UI_ChooseCard.keyTipState"/>')
    bulb(3)
    w(2, "</Node>")
    button(2, "InfoBtn", S + "btn_info", "-318,130", "54,54", "UI_ChooseCard.keyInfo")
    button(2, "BackBtn", S + "btn_back", "-318,130", "54,54", "UI_ChooseCard.keyBack",
           active=False)
    button(2, "CloseBtn", "Sprite/UI/Common/btn_close", "340,160", "60,60",
           "UI_ChooseCard.keyClose")
    button(2, "btn_ads", S + "btn_ads", "-580,0", "92,92", "UI_ChooseCard.keyAdsBtn",
           lambda d: text(d, "Text", "FREE", 16, "0,-40", "90,24"), active=False)
    w(1, "</Node>")
    w(0, "</Template>")
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
