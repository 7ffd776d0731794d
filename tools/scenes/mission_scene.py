#!/usr/bin/env python3
"""Writes the lobby scene data/Scenes/Mission.xml: the scroll map of the nine cities with their
buildings, the title bar, the button columns and the option drop-down.

The scene is regular data; this script only keeps its many similar parts (cells, buildings,
stars, buttons) consistent. Run it after changing the layout:  tools/scenes/mission_scene.py
"""
import os
import sys

from xmlwriter import Writer, open_button, rect

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Scenes", "Mission.xml")

CITIES = ["kyoto", "stonehenge", "shanghai", "cairo", "lasvegas", "amazon", "moscow", "rio",
          "sydney"]
TITLES = ["Kyoto", "Stonehenge", "Shanghai", "Cairo", "Las Vegas", "Amazon", "Moscow", "Rio",
          "Sydney"]
MAP_H = 3150          # content height
# A cell is half the screen high and stands on its lower edge, so that the map's centring
# position of a cell (half its height less its height above the map's lower edge) puts the
# cell in the middle of the screen; the map at (0, 0) shows the first city.
CELL_W, CELL_H = 420, 270
FIRST_Y = 270         # centre of the first city above the content's bottom edge
STEP = 300            # between two cities
XS = [-150, 160, -170, 150, -160, 170, -150, 160, -140]
# Six building spots on each island (relative to the cell's centre), drawn back to front.
SPOTS = [(-110, 40), (-30, 62), (60, 48), (-70, -10), (20, 4), (110, -6)]


class W(Writer):
    def comp(self, kind, **attrs):
        if kind == "SkeletonAnimation":
            attrs.setdefault("color", "1,1,1,0")
        super().comp(kind, **attrs)


def full(w):
    # The anchored position is given: a node placed only by its position would take that as
    # the truth on its first layout, which is off in a parent whose pivot is not its centre.
    w.comp("RectTransform", anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0",
           anchoredPosition="0,0")


def text(w, name, value, size, box, pos="0,0", color="#FFFFFFFF", align="MiddleCenter",
         active=True, outline=True):
    attrs = {} if active else {"active": "0"}
    w.open(name, **attrs)
    rect(w, box, pos)
    extra = {"outline": "1", "font": "display"} if outline else {}
    w.comp("Text", text=value, fontSize=size, alignment=align, color=color, raycastTarget="0",
           **extra)
    w.close()


def image(w, name, sprite, box, pos="0,0", active=True, tag=None, raycast=False, **img):
    attrs = {}
    if not active:
        attrs["active"] = "0"
    if tag:
        attrs["tag"] = tag
    w.open(name, **attrs)
    rect(w, box, pos)
    if not raycast:
        img["raycastTarget"] = "0"
    w.comp("Image", sprite=sprite, **img)


def badge(w, name="redPoint", pos="30,30", active=False):
    image(w, name, "Sprite/UI/lobby/badge", "30,30", pos, active=active)
    text(w, "Text", "1", 16, "30,30")
    w.close()


def side_button(w, name, sprite, label, pos, handler=None, badge_name=None, spine=True,
                active=True, size="84,84"):
    open_button(w, name, sprite, size, pos, active=active, handler=handler)
    if spine:
        w.open("spine")
        rect(w, size)
        w.comp("SkeletonAnimation", dataPath="SpintAnimaton/lobby_icon", animationName="idle",
               loop="1")
        w.close()
    text(w, "label", label, 15, "110,24", "0,-48", color="#FFFFFFFF")
    if badge_name:
        badge(w, badge_name)
    return w


def city_cell(w, i):
    city = CITIES[i]
    y = FIRST_Y - CELL_H / 2 + i * STEP  # the cell's lower edge
    w.open("mission_" + city)
    w.comp("RectTransform", anchorMin="0.5,0", anchorMax="0.5,0", pivot="0.5,0",
           sizeDelta="%d,%d" % (CELL_W, CELL_H), anchoredPosition="%d,%d" % (XS[i], y))
    w.comp("Image", sprite="Sprite/UI/map/island_%d" % i, preserveAspect="1")
    w.comp("Button", onClick="Canvas#MissionView.keyChooseCard(%d)" % i)
    # Buildings, back to front; their names sort in collectible order.
    w.open("buildings")
    rect(w, "%d,%d" % (CELL_W, CELL_H), "0,0")
    for k, (bx, by) in enumerate(SPOTS):
        image(w, "build_%d" % (k + 1), "Sprite/UI/map/build_%d_%d" % (i, k), "76,76",
              "%d,%d" % (bx, by + 10), tag="BuildItem", active=True)
        w.close()
    w.close()
    # Name plate, lock and progress.
    w.open("city")
    rect(w, "%d,%d" % (CELL_W, CELL_H), "0,0")
    image(w, "plate", "Sprite/UI/map/name_plate", "190,44", "0,-104")
    text(w, "name", TITLES[i], 22, "180,36", "0,0", color="#FFF6D8FF")
    w.close()
    image(w, "lock", "Sprite/UI/map/lock_cover", "%d,%d" % (CELL_W - 40, CELL_H - 60), "0,10",
          active=False)
    image(w, "padlock", "Sprite/UI/map/padlock", "72,84", "0,18")
    w.close()
    text(w, "unlock", "Level %s" % [1, 3, 6, 10, 15, 21, 28, 36, 45][i], 20, "160,30", "0,-40",
         color="#FFE9A8FF")
    w.close()
    w.close()
    # Collection bar with its button to the island panel.
    w.open("collect")
    rect(w, "180,28", "0,-136")
    image(w, "bar", "Sprite/UI/Common/bar_bg", "170,22", "0,0")
    w.close()
    image(w, "fillImg", "Sprite/UI/Common/bar_fill", "170,22", "0,0", type="Filled",
          fillMethod="Horizontal", fillAmount="0")
    w.close()
    text(w, "Text", "0%", 16, "160,24", "0,0")
    w.open("ClickBtn")
    rect(w, "200,40", "0,0")
    w.comp("Image", sprite="", color="0,0,0,0")
    w.comp("Button")
    w.close()
    w.close()
    # Star area: three stars; a gift hint while a star reward waits.
    open_button(w, "CollectLevel", "Sprite/UI/map/star_glow", "150,44", "0,128")
    w.open("StarLevel")
    rect(w, "130,40", "0,0")
    for k in range(3):
        image(w, "star%d" % k, "Sprite/UI/daoyu/clear_star_2", "36,36", "%d,0" % ((k - 1) * 40),
              active=False)
        w.close()
    w.close()
    w.open("Img_RewardTip", active="0")
    rect(w, "58,58", "92,4")
    w.comp("Image", sprite="Sprite/UI/map/gift_tip")
    w.comp("SkeletonAnimation", dataPath="SpintAnimaton/reward_tip")
    w.close()
    w.close()
    w.open("BuildEff", active="0")
    rect(w, "300,200", "0,20")
    w.comp("SkeletonAnimation", dataPath="SpintAnimaton/build_eff")
    w.comp("Image", sprite="Sprite/UI/map/build_dust", color="1,1,1,0.85")
    w.close()
    w.close()


def top_cell(w):
    y = FIRST_Y - CELL_H / 2 + len(CITIES) * STEP
    w.open("mission_more")
    w.comp("RectTransform", anchorMin="0.5,0", anchorMax="0.5,0", pivot="0.5,0",
           sizeDelta="%d,%d" % (CELL_W, CELL_H), anchoredPosition="0,%d" % y)
    w.comp("Image", sprite="Sprite/UI/map/cloud_island", preserveAspect="1", raycastTarget="0")
    text(w, "Text", "More cities soon", 22, "300,36", "0,-150", color="#FFFFFFFF")
    w.close()


def map_view(w):
    w.open("scrollView")
    full(w)
    w.comp("ScrollRect", content="Canvas/UI_Choose/scrollView/content",
           viewport="Canvas/UI_Choose/scrollView", horizontal="0", movementType="Clamped")
    w.comp("Image", sprite="", color="#1E6FA8FF")
    w.comp("Mask", showMaskGraphic="1")
    w.open("content")
    # Anchored at the screen's lower edge; it starts at the top end of the map.
    w.comp("RectTransform", anchorMin="0.5,0", anchorMax="0.5,0", pivot="0.5,0",
           sizeDelta="960,%d" % MAP_H, anchoredPosition="0,%d" % (540 - MAP_H))
    w.comp("Image", sprite="Sprite/UI/map/sea", raycastTarget="1")
    w.open("Decorate")
    full(w)
    # Boats, whales and rocks in the open water beside the islands, clear of the button columns.
    for k, city in enumerate([0, 2, 3, 5, 7]):
        x = -230 if XS[city] > 0 else 230
        y = -MAP_H / 2 + FIRST_Y + city * STEP - 20
        image(w, "decorate%d" % k, "Sprite/UI/map/deco_%d" % (k % 3), "120,90", "%d,%d" % (x, y))
        w.close()
    image(w, "decorate4", "Sprite/UI/map/compass", "130,130", "370,-1330", active=False)
    w.close()
    w.close()
    # Fish in the water behind the islands; they swim in turn.
    w.open("effectBehind")
    full(w)
    for k, (x, y) in enumerate([(250, -1280), (-260, -640), (240, 120)]):
        w.open("fishSpine%d" % (k + 1))
        rect(w, "56,32", "%d,%d" % (x, y))
        w.comp("Image", sprite="Sprite/UI/map/fish", raycastTarget="0", color="1,1,1,0.75")
        w.comp("SkeletonAnimation", dataPath="SpintAnimaton/fish")
        w.close()
    w.close()
    w.open("mission")
    full(w)
    for i in range(len(CITIES)):
        city_cell(w, i)
    top_cell(w)
    w.close()
    w.open("ButtonRealm", active="0")
    rect(w, "220,70", "%d,%d" % (XS[0], FIRST_Y - 190), anchor="0.5,0")
    open_button(w, "btn_enter", "Sprite/UI/Common/btn_green", "200,64", active=False)
    text(w, "Text", "PLAY", 28, "180,50")
    w.close()
    w.close()
    w.open("plane", scale="0")
    rect(w, "120,90", "%d,%d" % (XS[0] - 230, 60), anchor="0.5,0")
    w.comp("Image", sprite="Sprite/UI/map/plane", raycastTarget="0")
    w.close()
    w.open("CoudAnim")
    full(w)
    for k, (x, y) in enumerate([(-300, -900), (280, -300), (-260, 400), (300, 1000)]):
        image(w, "cloud%d" % k, "Sprite/UI/map/cloud", "260,130", "%d,%d" % (x, y),
              color="1,1,1,0.8")
        w.close()
    w.close()
    w.open("effectFront")
    full(w)
    for k, (x, y) in enumerate([(-260, -1000), (240, -250), (-200, 650)]):
        w.open("birdSpine%d" % (k + 1))
        rect(w, "60,40", "%d,%d" % (x, y))
        w.comp("Image", sprite="Sprite/UI/map/bird", raycastTarget="0")
        w.comp("SkeletonAnimation", dataPath="SpintAnimaton/bird", animationName="fly", loop="1")
        w.close()
    w.close()
    w.close()
    w.close()


def title_bar(w):
    w.open("Title")
    w.comp("RectTransform", anchorMin="0,1", anchorMax="1,1", pivot="0.5,1", sizeDelta="0,64",
           anchoredPosition="0,0")
    w.comp("Image", sprite="Sprite/UI/lobby/title_bar")
    # Avatar, level and experience.
    w.open("exp")
    rect(w, "250,60", "-340,0", anchor="0.5,0.5")
    w.open("expBgFrame")
    rect(w, "180,26", "40,-4")
    w.comp("Image", sprite="Sprite/UI/lobby/exp_bg", raycastTarget="0")
    w.close()
    image(w, "lvBadge", "Sprite/UI/lobby/level_star", "46,46", "-38,-2")
    w.close()
    w.open("expBg")
    rect(w, "174,20", "40,-4")
    w.comp("Image", sprite="Sprite/UI/lobby/exp_fill", type="Filled", fillMethod="Horizontal",
           fillAmount="0", raycastTarget="0")
    text(w, "Text", "1", 18, "40,30", "-78,0", color="#FFFFFFFF")
    text(w, "expNum", "0%", 16, "120,24", "0,0", color="#FFFFFFFF")
    w.close()
    open_button(w, "headBg", "Sprite/UI/Person/box_back00", "58,58", "-95,0",
                handler="Canvas#MissionView.keyPerson")
    w.open("headIcon")
    rect(w, "50,50")
    w.comp("Image", sprite="Sprite/UI/Person/head_0", raycastTarget="0")
    w.open("headFrame")
    rect(w, "62,62")
    w.comp("Image", sprite="Sprite/UI/Person/box_top01", raycastTarget="0")
    w.close()
    w.close()
    w.close()
    w.close()

    def counter(name, icon, x, plus_handler=None):
        w.open(name)
        rect(w, "150,38", "%d,0" % x)
        w.comp("Image", sprite="Sprite/UI/lobby/counter_bg", raycastTarget="0")
        image(w, "icon", icon, "42,42", "-62,0")
        w.close()
        text(w, "Text", "0", 20, "96,30", "6,0", color="#FFFFFFFF")
        if plus_handler:
            open_button(w, "plus", "Sprite/UI/lobby/plus", "30,30", "62,0", handler=plus_handler)
            w.close()
        w.close()

    counter("moneyBg", "Sprite/UI/Common/money", -120, "Canvas#MissionView.keyShop(1)")
    counter("chipBg", "Sprite/UI/Common/icon_chip", 45, "Canvas#MissionView.keyShop(2)")
    counter("ticketBg", "Sprite/UI/Common/icon_ticket", 205)
    open_button(w, "itemBg", "Sprite/UI/lobby/counter_bg", "90,38", "325,0",
                handler="Canvas#MissionView.showItem")
    image(w, "icon", "Sprite/UI/lobby/boosters", "40,40", "-30,0")
    w.close()
    text(w, "Text", "0", 20, "50,30", "14,0")
    open_button(w, "itemCount", "Sprite/UI/lobby/strip_bg", "420,96", "-160,-80", active=False,
                handler="Canvas#MissionView.hideItem")
    for k in range(10):
        x = -176 + (k % 5) * 88
        y = 22 if k < 5 else -24
        image(w, "item%d" % k, "Sprite/Item/item_%d" % k, "36,36", "%d,%d" % (x - 16, y))
        text(w, "Text", "x 0", 15, "50,22", "36,0", align="MiddleLeft")
        w.close()
    w.close()
    w.close()
    w.open("tipIcon", active="0")
    rect(w, "90,30", "325,-46")
    w.comp("Image", sprite="Sprite/UI/Common/icon_alert")
    text(w, "Text", "0time", 14, "80,24")
    w.close()
    open_button(w, "btnOption", "Sprite/UI/lobby/btn_option", "48,48", "430,0")
    w.close()
    w.close()


def option_panel(w):
    w.open("optionPanel", active="0")
    full(w)
    w.comp("Image", sprite="", color="0,0,0,0.35")
    w.open("panel")
    w.comp("RectTransform", anchorMin="1,1", anchorMax="1,1", pivot="1,1", sizeDelta="220,300",
           anchoredPosition="-10,-70")
    w.open("closeBtn")
    full(w)
    w.comp("Image", sprite="", color="0,0,0,0")
    w.comp("Button")
    w.close()
    w.open("BG")
    w.comp("RectTransform", anchorMin="0.5,1", anchorMax="0.5,1", pivot="0.5,1",
           sizeDelta="220,300", anchoredPosition="0,0")
    w.comp("Image", sprite="Sprite/UI/lobby/dropdown_bg")
    w.open("Item")
    # Hangs from the drop-down's top edge: its anchored y of half the drop-down's height (set
    # when the entries change) is measured from the drop-down's centre.
    w.comp("RectTransform", anchorMin="0.5,0.5", anchorMax="0.5,0.5", pivot="0.5,1",
           sizeDelta="200,0", anchoredPosition="0,150")
    w.comp("GridLayoutGroup", cellSize="190,52", spacing="0,8", padding="0,0,10,0",
           childAlignment="UpperCenter")
    for name, label, active in [("setting", "Settings", True), ("fbGroup", "Fan Group", False),
                                ("fanpanel", "Fan Goal", True), ("connect", "Contact Us", True)]:
        attrs = {} if active else {"active": "0"}
        w.open(name, **attrs)
        rect(w, "190,52")
        w.comp("Image", sprite="Sprite/UI/lobby/dropdown_item")
        w.comp("Button")
        text(w, "Text", label, 20, "180,40")
        w.close()
    w.close()
    w.close()
    w.close()
    w.close()


def buttons(w):
    # Hangs under the title bar (drawn behind it), so that it slides out of view with it.
    open_button(w, "keyShop", "Sprite/UI/lobby/btn_shop", "120,60", "400,-80", anchor="0.5,1",
                handler="Canvas#MissionView.keyShop(0)")
    w.open("spine")
    rect(w, "110,56")
    w.comp("SkeletonAnimation", dataPath="SpintAnimaton/lobby_icon", animationName="idle",
           loop="1")
    w.close()
    text(w, "Text", "SHOP", 24, "100,40", "0,-6", color="#FFFFFFFF")
    badge(w, "img_red", "52,8", active=True)
    w.close()

    w.open("LeftPart")
    w.comp("RectTransform", anchorMin="0,0.5", anchorMax="0,0.5", sizeDelta="110,400",
           anchoredPosition="62,50")
    side_button(w, "activeEvent", "Sprite/UI/lobby/btn_event", "Event", "0,-195", spine=False,
                active=False)
    image(w, "icon", "Sprite/UI/event/halloween_entrance", "84,84", "0,0")  # the event's own
    w.close()
    text(w, "time", "", 14, "100,20", "0,-62")
    badge(w)
    w.close()
    side_button(w, "key_tasks", "Sprite/UI/lobby/btn_tasks", "Tasks", "0,105")
    badge(w, "Image")
    w.close()
    side_button(w, "keySpinBonus", "Sprite/UI/lobby/btn_wheel", "Wheel", "0,5",
                handler="Canvas#MissionView.keySpinBonus")
    badge(w)
    w.close()
    side_button(w, "key_free", "Sprite/UI/lobby/btn_free", "Free", "0,-95", spine=False)
    w.open("spine")
    rect(w, "84,84")
    w.comp("Image", sprite="Sprite/UI/lobby/free_glow", raycastTarget="0")
    w.close()
    image(w, "empty", "Sprite/UI/lobby/free_empty", "84,84", active=False)
    w.close()
    w.close()
    image(w, "blackFriday", "Sprite/UI/lobby/btn_event", "84,84", "0,-200", active=False)
    w.close()
    w.close()

    w.open("RightPart")
    w.comp("RectTransform", anchorMin="1,0.5", anchorMax="1,0.5", sizeDelta="110,400",
           anchoredPosition="-62,-40")
    side_button(w, "keyPassBundle", "Sprite/UI/lobby/btn_pass", "Pass", "0,120")
    badge(w)
    w.close()
    side_button(w, "keyGift", "Sprite/UI/lobby/btn_gift", "Gifts", "0,10",
                handler="Canvas#MissionView.keyDailyReward")
    w.close()
    side_button(w, "keySlot", "Sprite/UI/lobby/btn_slot", "Slots", "0,-100", spine=False,
                handler="Canvas#MissionView.keySlotMachine")
    w.close()
    side_button(w, "keyBeerFestival", "Sprite/UI/beer/btn_lobby", "Festival", "-105,120",
                spine=False, handler="Canvas#MissionView.keyBeerFestival")
    w.close()
    # The new-player sale with its countdown, while the sale runs.
    open_button(w, "keypobing", "Sprite/UI/lobby/btn_sale", "76,76", "-105,10", active=False)
    text(w, "time", "", 15, "100,22", "0,-46", color="#FFF3B0FF")
    w.close()
    w.close()

    for name in ("CLeftPart", "CRightPart"):
        w.open(name)
        left = name == "CLeftPart"
        w.comp("RectTransform", anchorMin="%d,0.5" % (0 if left else 1),
               anchorMax="%d,0.5" % (0 if left else 1), sizeDelta="110,400",
               anchoredPosition="%d,-20" % (-62 - 300 if left else 62 + 300))
        w.close()

    def small(name, sprite, label, pos, active=True, timer=False):
        side_button(w, name, sprite, label, pos, spine=False, active=active, size="70,70")
        if timer:
            text(w, "time", "", 14, "100,20", "0,-62", color="#FFF3B0FF")
        w.close()

    open_button(w, "key_faceBook", "Sprite/UI/lobby/btn_fans", "70,70", "160,150", anchor="0,0.5",
                active=False)
    text(w, "time", "", 14, "100,20", "0,-44", color="#FFF3B0FF")
    w.close()
    small("keyLabor", "Sprite/UI/lobby/btn_gift", "Gift", "0,0", active=False)
    open_button(w, "keyEaster2023", "Sprite/UI/lobby/btn_summer", "70,70", "0,95", anchor="0,0",
                pivot="0,0")
    text(w, "label", "Summer", 15, "110,24", "0,-44")
    w.close()
    open_button(w, "fbGroup", "Sprite/UI/lobby/btn_group", "70,70", "160,60", anchor="0,0.5",
                active=False)
    w.close()
    open_button(w, "key_week", "Sprite/UI/lobby/btn_weekend", "80,80", "-170,150", anchor="1,0.5",
                active=False)
    w.open("anim_icon")
    rect(w, "80,80")
    w.comp("SkeletonAnimation", dataPath="SpintAnimaton/lobby_icon", animationName="idle",
           loop="1")
    w.close()
    text(w, "time", "", 14, "100,20", "0,-48", color="#FFF3B0FF")
    w.close()
    open_button(w, "key_airShipAds", "Sprite/UI/lobby/airship", "140,80", "-300,120",
                anchor="0.5,0.5", active=False)
    w.close()
    open_button(w, "btn_newGame", "Sprite/UI/lobby/btn_mode", "96,96", "-170,-190", anchor="1,0.5")
    text(w, "label", "Treasure", 15, "110,24", "0,-54")
    w.close()


def scene():
    w = W()
    w.begin("Scene", "The lobby map. Written by tools/scenes/mission_scene.py; edit the script"
            " and run it again.")
    w.open("Main Camera")
    w.comp("MianCamera")
    w.comp("AudioSource")
    w.close()
    w.open("Canvas")
    w.comp("Canvas")
    full(w)
    w.comp("MissionView", mTitle="Canvas/UI_Choose/Title")
    w.open("UI_Choose")
    full(w)
    map_view(w)
    w.open("lockBuildItemEff", active="0")
    rect(w, "600,400", "0,0")
    w.comp("Image", sprite="Sprite/UI/map/fireworks", raycastTarget="0")
    w.comp("SkeletonAnimation", dataPath="SpintAnimaton/fireworks")
    w.close()
    buttons(w)
    title_bar(w)
    option_panel(w)
    w.open("ChooseCardMask", active="0")
    full(w)
    w.comp("Image", sprite="", color="0,0,0,0")
    w.close()
    w.open("flyPos")
    rect(w, "10,10", "0,-60")
    w.close()
    w.close()
    # Where flying chips and coins land: the title bar's counter icons.
    for name, x in (("moneyPos", -182), ("chipPos", -17)):
        w.open(name)
        rect(w, "10,10", "%d,238" % x)
        w.close()
    w.open("pos_taskcomplete")
    rect(w, "10,10", "0,320")
    w.close()
    w.open("mask", active="0")
    full(w)
    w.comp("Image", sprite="", color="0,0,0,0")
    w.close()
    w.open("spine_gold", active="0")
    rect(w, "40,40")
    w.comp("Image", sprite="Sprite/UI/Common/money", raycastTarget="0")
    w.comp("SkeletonAnimation", dataPath="SpintAnimaton/spine_gold")
    w.close()
    w.close()
    return w.finish()


if __name__ == "__main__":
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(scene())
    sys.stdout.write("wrote %s\n" % os.path.relpath(OUT, ROOT))
