#!/usr/bin/env python3
"""Writes the round scene data/Scenes/Game.xml, its card templates data/Prefabs/board/*.xml,
the small round templates (wrong-daub marker, hint hand) and the animation descriptors the round
times its effects by.

The files are regular data; this script only keeps their many similar parts (25 cells per card,
75 called-number slots, five card variants) consistent. Run it after changing the layout:
tools/scenes/game_scene.py
"""
import os
import sys
from xml.sax.saxutils import quoteattr

import treasure_parts
from xmlwriter import Writer, fmt, full, open_button, rect, written_by

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")

# A card is drawn at 221 x 247 canvas units (the size of a four-card round's card); the large
# pair is scaled up by BOARD_SCALE.
CARD_W, CARD_H = 221, 247
CELL_W, CELL_H, CELL_GAP = 40, 33, 2
GRID_Y = -8
BOARD_SCALE = 1.42
LETTERS = "BINGO"
TIP_MARKS = ["tip_b", "tip_i", "tip_n", "tip_g", "tip_o"]
WHITE = "#FFFFFFFF"
GOLD = "#FFC531FF"
INK = "#5A3A1EFF"
OUTLINE = "#241060FF"
INVISIBLE = "1,1,1,0"  # skeletons time the effects; pictures and texts show them


class W(Writer):
    def __init__(self, root_tag):
        super().__init__()
        self.root_tag = root_tag

    def head(self, comment):
        self.begin(self.root_tag, comment)

    def instance(self, template, **attrs):
        self.lines.append("  " * self.depth + "<Instance template=%s%s/>" % (quoteattr(template),
                                                                             fmt(attrs)))

    def write(self, path):
        out = os.path.join(DATA, path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            f.write(self.finish())


def text(w, name, value, size, box, pos="0,0", color=WHITE, align="MiddleCenter", active=True,
         outline=True, font="display"):
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos)
    extra = {"outline": "1", "outlineColor": OUTLINE} if outline else {}
    if font:
        extra["font"] = font
    w.comp("Text", text=value, fontSize=size, alignment=align, color=color, raycastTarget="0",
           **extra)
    w.close()


def image(w, name, sprite, box, pos="0,0", active=True, raycast=False, **img):
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos)
    w.comp("Image", sprite=sprite, raycastTarget="1" if raycast else "0", **img)
    w.close()


def skeleton(w, data, animation="", loop=False):
    attrs = {"dataPath": data, "color": INVISIBLE}
    if animation:
        attrs["animationName"] = animation
        attrs["loop"] = "1" if loop else "0"
    w.comp("SkeletonAnimation", **attrs)


def slider(w, name, box, pos, fill_path):
    """Opens a hidden progress bar whose slider grows its "fill" child; the bar is left open."""
    w.open(name, active="0")
    rect(w, box, pos=pos)
    w.comp("Slider", fillRect=fill_path)
    w.comp("Image", sprite="Sprite/Game/bar_bg", raycastTarget="0")
    w.open("fill")
    # An explicit anchored position: the fill grows from the bar's left edge as its anchors move.
    w.comp("RectTransform", anchorMin="0,0", anchorMax="0,1", sizeDelta="0,0",
           anchoredPosition="0,0")
    w.comp("Image", sprite="Sprite/Game/bar_fill", raycastTarget="0")
    w.close()


# --- card templates ---------------------------------------------------------------------------

def cell(w, i):
    col = i // 5
    open_button(w, "cell (%d)" % i, "Sprite/Game/cell", "%d,%d" % (CELL_W, CELL_H))
    image(w, TIP_MARKS[col], "Sprite/Game/tip_mark", "%d,%d" % (CELL_W, CELL_H), active=False)
    text(w, "Text", "", 20, "%d,%d" % (CELL_W, CELL_H), color=INK, outline=False)
    image(w, "point", "", "34,32", active=False)
    image(w, "check", "", "36,34", active=False)
    w.close()


def card(path, variant, extra=None):
    w = W("Template")
    w.head("A card of a round (%s). Written by tools/scenes/game_scene.py." % variant)
    w.open(os.path.basename(path))
    rect(w, "%d,%d" % (CARD_W, CARD_H))
    image(w, "Image", "", "%d,%d" % (CARD_W, CARD_H))
    w.open("decor_underLayer")
    full(w)
    w.close()
    for c, letter in enumerate(LETTERS):
        x = -84 + c * (CELL_W + CELL_GAP)
        text(w, "letter_" + letter, letter, 22, "36,24", pos="%d,97" % x, color=GOLD)
    image(w, "labelBg", "Sprite/Game/card_label", "22,18", pos="-92,-110")
    text(w, "Text", "1", 12, "22,18", pos="-92,-110", outline=False, color=INK)
    # The column highlight: its anchor is placed so that x = pitch * column - 140 centres it on
    # the column.
    left = (CARD_W - (5 * CELL_W + 4 * CELL_GAP)) / 2 + CELL_W / 2
    anchor_x = round((left + 140) / CARD_W, 4)
    w.open("spineeffect", active="0")
    w.comp("RectTransform", anchorMin="%s,0.5" % anchor_x, anchorMax="%s,0.5" % anchor_x,
           sizeDelta="%d,%d" % (CELL_W + 4, 5 * CELL_H + 4 * CELL_GAP + 6),
           anchoredPosition="-140,%d" % GRID_Y)
    skeleton(w, "SpintAnimaton/round/column_glow", "1", loop=True)
    image(w, "glow", "Sprite/Game/column_glow", "%d,%d" % (CELL_W + 4, 5 * CELL_H + 4 * CELL_GAP + 6))
    w.close()
    w.open("numBg")
    rect(w, "%d,%d" % (5 * CELL_W + 4 * CELL_GAP, 5 * CELL_H + 4 * CELL_GAP), pos="0,%d" % GRID_Y)
    w.comp("GridLayoutGroup", cellSize="%d,%d" % (CELL_W, CELL_H),
           spacing="%d,%d" % (CELL_GAP, CELL_GAP), startAxis="Vertical",
           constraint="FixedRowCount", constraintCount="5")
    for i in range(25):
        cell(w, i)
    w.close()
    open_button(w, "btnBingo", "", "110,22", pos="0,-110")
    text(w, "label", "BINGO", 16, "110,22")
    w.close()
    if extra:
        extra(w)
    w.open("ZheDang")
    full(w)
    w.comp("Image", color="1,1,1,0", raycastTarget="0")
    w.close()
    w.open("bingoMask", active="0")
    rect(w, "%d,%d" % (CARD_W, CARD_H))  # not stretched: its copies go outside the card
    w.comp("Image", sprite="Sprite/Game/bingo_cover", raycastTarget="1")
    w.open("Image")
    rect(w, "200,80")
    skeleton(w, "SpintAnimaton/bingo_0/skeleton_SkeletonData")
    # Wide enough for the longest title, "COMPLETE!", on one line.
    text(w, "title", "BINGO!", 40, "270,70", color=GOLD)
    w.close()
    w.close()
    w.open("bad_bingo", active="0")
    full(w)
    w.comp("Image", sprite="Sprite/Game/bad_bingo", raycastTarget="1")
    text(w, "caption", "Not yet!", 22, "200,30", pos="0,30")
    text(w, "timer", "10", 44, "120,60", pos="0,-20", color=GOLD)
    w.close()
    w.open("decor_topLayer")
    full(w)
    w.close()
    w.close()
    w.write(path + ".xml")


def decoration(path, comment, parts):
    w = W("Template")
    w.head(comment + " Written by tools/scenes/game_scene.py.")
    w.open(os.path.basename(path))
    full(w)
    parts(w)
    w.close()
    w.write(path + ".xml")


def bells(w):
    w.open("bell")
    rect(w, "40,40", pos="-96,120")
    w.comp("Image", sprite="Sprite/Game/decor_bell", raycastTarget="0")
    image(w, "right", "Sprite/Game/decor_bell", "40,40", pos="192,0")
    w.close()


def stones(w):
    image(w, "dec1", "Sprite/Game/decor_stone", "46,30", pos="98,118", active=False)
    image(w, "dec2", "Sprite/Game/decor_stone", "46,30", pos="-98,118", active=False)


# --- small templates ----------------------------------------------------------------------------

def wrong_click():
    w = W("Template")
    w.head("The wrong-daub marker; it lasts as long as the card's block (1.2 s).")
    w.open("WrongClick")
    rect(w, "44,44")
    w.comp("Image", sprite="Sprite/Game/wrong_click", raycastTarget="0")
    w.comp("WrongClick", holdTime="1.2")
    w.close()
    w.write("Prefabs/WrongClick.xml")


def tip_hand():
    w = W("Template")
    w.head("A pointing hand that shows the player what to touch.")
    w.open("tipHand")
    rect(w, "60,60")
    w.comp("Image", sprite="Sprite/Game/tip_hand", raycastTarget="0")
    w.close()
    w.write("Prefabs/tipHand.xml")


def descriptor(path, animations):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!-- %s -->" % written_by(), "<Skeleton>"]
    for name, seconds in animations:
        lines.append('  <Animation name="%s" duration="%s"/>' % (name, seconds))
    lines.append("</Skeleton>")
    full_path = os.path.join(DATA, path + ".xml")
    os.makedirs(os.path.dirname(full_path), exist_ok=True)
    with open(full_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


WIN = [("bingo", 1.6), ("double", 1.7), ("triple", 1.8), ("quad", 1.9), ("jackpot", 2.2),
       ("bingo_idle", 1.2)]
CITY_ANIMATIONS = ["bingo_japan", "bingo_uk", "bingo_shanghai", "bingo_Egypt", "bingo_Las_Vegas",
                   "bingo_rainforest", "bingo_russia", "bingo_Brazil", "bingo_sydney",
                   "bingo_escapegirl", "bingo_cookgirl"]


def descriptors():
    descriptor("SpintAnimaton/bingo_0/skeleton_SkeletonData", WIN)
    for city in CITY_ANIMATIONS:
        descriptor("SpintAnimaton/bingo_girl/%s/skeleton_SkeletonData" % city, WIN)
    descriptor("SpintAnimaton/round/readGo", [("1", 2.0)])
    descriptor("SpintAnimaton/round/end_anima", [("1", 3.1)])
    descriptor("SpintAnimaton/round/column_glow", [("1", 0.8)])
    descriptor("SpintAnimaton/round/ball_drop", [("Drop", 0.4), ("Standby", 1.0)])
    descriptor("SpintAnimaton/round/rank", [("2", 0.8)])
    descriptor("SpintAnimaton/round/right_click", [("1", 0.45)])
    descriptor("SpintAnimaton/round/special_click", [("move", 0.5)])
    for path, animations in treasure_parts.DESCRIPTORS:
        descriptor(path, animations)


# --- the round scene ----------------------------------------------------------------------------

def ball_template(w):
    w.open("ball", active="0")
    w.comp("RectTransform", anchorMin="0,0.5", anchorMax="0,0.5", sizeDelta="60,60")
    w.comp("Image", sprite="Sprite/Game/ball_0", raycastTarget="0")
    w.comp("CanvasGroup")
    text(w, "Text", "", 22, "56,40", pos="0,-1", color=INK, outline=False)
    w.close()


def rail(w):
    w.open("ballMask")
    rect(w, "96,470", pos="-424,-18")
    w.comp("Image", sprite="Sprite/Game/rail", raycastTarget="0")
    w.comp("Mask", showMaskGraphic="1")
    w.open("ballBg")
    rect(w, "76,440")
    w.close()
    w.open("drop_eft", active="0")
    rect(w, "80,40", pos="0,180")
    skeleton(w, "SpintAnimaton/round/ball_drop")
    w.close()
    w.close()


def count_badge(w):
    w.open("lasyBingoBg")
    rect(w, "220,64", pos="40,232")
    w.comp("Image", sprite="Sprite/Game/count_badge", raycastTarget="0")
    text(w, "title", "BINGOS LEFT", 14, "120,20", pos="-46,0")
    text(w, "lastBingo", "0", 34, "80,56", pos="60,0", color=GOLD)
    text(w, "endGame", "", 16, "200,20", pos="0,-40", active=False)
    w.close()


def ranking(w):
    w.open("RankingList")
    rect(w, "150,300", pos="400,-150")
    w.open("bg_rank", active="0")
    rect(w, "146,50")
    w.comp("Image", sprite="Sprite/Game/rank_bg", raycastTarget="0")
    w.comp("CanvasGroup")
    w.open("spine")
    rect(w, "40,40")
    skeleton(w, "SpintAnimaton/round/rank")
    w.close()
    image(w, "person", "Sprite/UI/Person/head_0", "40,40", pos="-46,0")
    w.open("rank")
    rect(w, "30,30", pos="52,0")
    w.comp("Image", sprite="Sprite/Game/ranking_01", raycastTarget="0")
    text(w, "rankText", "1", 14, "30,30")
    w.close()
    # the longest rival name ("Benjamin", "Isabella") on one line between the portrait and rank
    text(w, "name", "", 14, "72,24", pos="3,0", align="MiddleLeft", outline=False, font="")
    w.close()
    w.close()


def called_panel(w):
    w.open("bg_Allball", active="0")
    rect(w, "560,300", pos="40,-10")
    w.comp("Image", sprite="Sprite/Game/called_panel", raycastTarget="1")
    text(w, "title", "CALLED NUMBERS", 22, "300,30", pos="0,128")
    w.open("allBallsText")
    rect(w, "520,230", pos="0,-16")
    w.comp("GridLayoutGroup", cellSize="34,34", spacing="0,0", startAxis="Vertical",
           constraint="FixedRowCount", constraintCount="5", childAlignment="UpperCenter")
    for n in range(1, 76):
        w.open("num (%d)" % n, active="0")
        rect(w, "34,34")
        w.comp("Image", sprite="Sprite/Game/called_slot", raycastTarget="0")
        text(w, "Text", str(n), 16, "34,34", outline=False, color=INK)
        w.close()
    w.close()
    w.close()


def button(w, name, sprite, label, box, pos, handler=None, active=True, size=18):
    open_button(w, name, sprite, box, pos, active=active, handler=handler)
    if label:
        text(w, "label", label, size, box)
    w.close()


def end_panels(w):
    """The perfect-daub badge waiting above the screen, and the how-to-play message."""
    w.open("img_perefectdaub", active="0")
    w.comp("RectTransform", anchorMin="0.5,1", anchorMax="0.5,1", sizeDelta="300,96",
           anchoredPosition="0,80")
    w.comp("Image", sprite="Sprite/Game/perfect_badge", raycastTarget="0")
    text(w, "Text", "PERFECT DAUB!", 26, "240,40", pos="0,4")
    w.close()
    w.open("message", active="0")
    full(w)
    w.comp("Image", color="0,0,0,0.6", raycastTarget="1")
    w.open("bg")
    rect(w, "620,400")
    w.comp("Image", sprite="Sprite/Game/message_panel")
    text(w, "title", "HOW TO PLAY", 30, "400,44", pos="0,162")
    text(w, "Text", HOW_TO_PLAY, 18, "540,270", pos="0,-18", color=INK, outline=False,
         align="MiddleLeft", font="")
    button(w, "btnClose", "Sprite/Game/btn_close", "", "40,40", "286,176",
           handler="Canvas#GameManager.keyCloseMessage")
    w.close()
    w.close()


HOW_TO_PLAY = ("Balls are called one by one. Tap a called number on your cards to daub it.\n\n"
               "Five daubs in a row, a column or a diagonal, or the four corners, make a bingo. "
               "Every line counts, so keep daubing!\n\n"
               "Daubs fill the power-up meter: tap it when it shines.\n\n"
               "The round ends when the room's bingos are all taken.")


def scene():
    w = W("Scene")
    w.head("The bingo round. Written by tools/scenes/game_scene.py; edit the script and run it.")
    w.open("Main Camera")
    w.comp("MianCamera")
    w.comp("AudioSource")
    w.close()
    w.open("Canvas")
    w.comp("Canvas")
    full(w)
    sprites = "|".join("Sprite/Game/ball_%d" % c for c in range(5))
    w.comp("GameManager", mBallSprites=sprites, mCanvas="Canvas", mBall="Canvas/ball",
           mProgress="Canvas/itemProg/progress", mItemImage="Canvas/itemImage",
           mRightClick="Canvas/rightClick", doubleExpTrs="Canvas/doubleExp",
           doubleMoneyTrs="Canvas/doubleMoney", speedUp="Canvas/speedUp",
           mMessage="Canvas/message")
    image(w, "bg", "", "960,540")
    rail(w)
    count_badge(w)
    w.open("boardMask")
    rect(w, "700,420", pos="-6,-22")
    w.open("boards", scale=BOARD_SCALE)
    rect(w, "%d,%d" % (2 * CARD_W + 16, CARD_H), pos="0,0")
    w.comp("GridLayoutGroup", cellSize="%d,%d" % (CARD_W, CARD_H), spacing="16,0",
           childAlignment="MiddleCenter", constraint="FixedRowCount", constraintCount="1")
    w.close()
    w.close()
    ranking(w)
    w.open("bg_allballs", active="1")
    # The preview of the other pair, clear of the second card; its labels in the running-text
    # face, whose digits stay apart at this size.
    rect(w, "156,112", pos="398,160")
    w.comp("Image", sprite="Sprite/Game/mini_panel")
    w.comp("Button")
    w.open("content")
    rect(w, "146,80", pos="0,-8")
    w.close()
    text(w, "text_card1", "Card3", 13, "64,16", pos="-37,44", outline=False, font="")
    text(w, "text_card2", "Card4", 13, "64,16", pos="37,44", outline=False, font="")
    w.close()
    button(w, "btn_change", "Sprite/Game/btn_change", "SWAP", "90,34", "398,84", size=16)
    button(w, "openAllballs", "Sprite/Game/btn_small", "CALLED", "96,34", "-424,250", size=14)
    called_panel(w)
    button(w, "closeAllballs", "Sprite/Game/btn_close", "", "40,40", "300,130", active=False)
    button(w, "btnBack", "Sprite/Game/btn_back", "", "44,44", "446,246",
           handler="Canvas#GameManager.keyBack")
    button(w, "btnOption", "Sprite/Game/btn_pause", "", "44,44", "394,246",
           handler="Canvas#GameManager.keyOption")
    game_extras.meter(w)
    game_extras.bulb(w)
    game_extras.buy_message(w)
    game_extras.badges(w)
    slider(w, "overProgress", "420,20", "-6,-252", "Canvas/overProgress/fill")
    w.close()
    # The end's ribbon takes the place of the count of bingos left, above the cards, so a
    # card's last cover stays readable under it.
    w.open("end_anima", active="0")
    rect(w, "400,90", pos="-6,214")
    skeleton(w, "SpintAnimaton/round/end_anima")
    image(w, "ribbon", "Sprite/Game/end_ribbon", "400,90")
    text(w, "caption", "ROUND OVER", 40, "380,70", color=GOLD)
    w.close()
    w.open("readGo")
    rect(w, "400,120", pos="-6,0")
    skeleton(w, "SpintAnimaton/round/readGo")
    image(w, "ribbon", "Sprite/Game/ready_ribbon", "400,120")
    text(w, "caption", "READY... GO!", 48, "380,90", color=GOLD)
    w.close()
    end_panels(w)
    # hidden templates the round copies
    ball_template(w)
    game_extras.item_image(w)
    w.open("rightClick", active="0")
    rect(w, "60,60")
    skeleton(w, "SpintAnimaton/round/right_click", "1")
    image(w, "burst", "Sprite/Game/daub_burst", "60,60")
    w.close()
    w.open("clickEffect_sp_2", active="0")
    rect(w, "60,60")
    skeleton(w, "SpintAnimaton/round/special_click")
    w.close()
    w.close()
    w.write("Scenes/Game.xml")


def main():
    card("Prefabs/board/board_normal", "the line game")
    me = sys.modules[__name__]
    card("Prefabs/board/board_treasure1", "treasure mode 1",
         lambda w: treasure_parts.treasure1_parts(me, w))
    card("Prefabs/board/board_treasure2", "treasure mode 2",
         lambda w: treasure_parts.flag2_parts(me, w))
    card("Prefabs/board/board_treasure3", "treasure mode 3",
         lambda w: treasure_parts.flag3_parts(me, w))
    card("Prefabs/board/board_treasure4", "treasure mode 4",
         lambda w: treasure_parts.treasure4_parts(me, w))
    decoration("Prefabs/board/decor_top_0", "Bells over the Kyoto cards.", bells)
    decoration("Prefabs/board/decor_top_1", "Stones over the Stonehenge cards.", stones)
    decoration("Prefabs/board/decor_top_beer", "Festival garland over the cards.",
               lambda w: image(w, "garland", "Sprite/Game/decor_garland", "200,30", pos="0,120"))
    decoration("Prefabs/board/decor_under_treasure1", "Collection strip under the cards.",
               lambda w: image(w, "strip", "Sprite/Game/decor_strip", "221,20", pos="0,-126"))
    decoration("Prefabs/board/decor_under_treasure2", "Path strip under the cards.",
               lambda w: image(w, "strip", "Sprite/Game/decor_strip", "221,20", pos="0,-126"))
    wrong_click()
    tip_hand()
    descriptors()
    game_extras.templates()
    game_extras.descriptors()
    scene()


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import game_extras
    main()
