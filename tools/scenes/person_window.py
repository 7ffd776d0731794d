#!/usr/bin/env python3
"""Writes the profile window template data/Prefabs/UI_Person.xml: the statistics page, the
collection page with its city panel and collectible detail, the avatar choice and the
account-unlink confirmation. Run it after changing the layout: tools/scenes/person_window.py
"""
import os

from xmlwriter import Writer, full, open_button, rect

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Prefabs", "UI_Person.xml")
CITIES = ["Kyoto", "Stonehenge", "Shanghai", "Cairo", "Las Vegas", "Amazon", "Moscow", "Rio",
          "Sydney"]
STATS = [("bingoCountIcon", "Bingos", "icon_bingo"), ("cardCountIcon", "Cards played", "icon_card"),
         ("timeCountIcon", "Play time", "icon_time"), ("cityCountIcon", "Cities", "icon_city"),
         ("collecyCountIcon", "Collectibles", "icon_collect"),
         ("finishCountIcon", "Landmarks", "icon_finish")]
OUTLINE = {"outline": "1", "outlineColor": "#241060FF", "outlineDistance": "2,-2"}


def text(w, name, value, size, box, pos="0,0", display=True, colour="#FFFFFFFF",
         align="MiddleCenter"):
    w.open(name)
    rect(w, box, pos)
    attrs = {"text": value, "fontSize": size, "alignment": align, "color": colour,
             "raycastTarget": "0"}
    if display:
        attrs = dict(font="display", **attrs, **OUTLINE)
    w.comp("Text", **attrs)
    w.close()


def image(w, name, sprite, box, pos="0,0", colour=None, keep_open=False, raycast=False, **extra):
    w.open(name)
    rect(w, box, pos)
    attrs = {"sprite": sprite} if raycast else {"sprite": sprite, "raycastTarget": "0"}
    if colour:
        attrs["color"] = colour
    attrs.update(extra)
    w.comp("Image", **attrs)
    if not keep_open:
        w.close()


def button(w, name, sprite, box, pos, handler=None, label=None, keep_open=False, colour=None):
    open_button(w, name, sprite, box, pos, handler=handler,
                **({"color": colour} if colour else {}))
    if label:
        text(w, "Text", label, 22, box, "0,2")
    if not keep_open:
        w.close()


def sub_panel(w, name, size):
    """Opens a hidden panel over the window: a dimmer and its dialog "bg" (left open)."""
    w.open(name, active="0")
    full(w)
    w.open("dim")
    full(w)
    w.comp("Image", color="0,0,0,0.6")
    w.close()
    image(w, "bg", "Sprite/UI/Common/panel", size, keep_open=True)


def close_sub_panel(w, name, box, pos):
    """Ends a panel opened by sub_panel with the close button at the dialog's corner."""
    button(w, "btnExit", "Sprite/UI/Common/btn_close", box, pos,
           "PersonView.keyExitPanel(%s/bg/btnExit)" % name)
    w.close()
    w.close()


def statistics(w):
    w.open("person")
    full(w)
    button(w, "headBg", "Sprite/UI/Person/box_back00", "120,120", "-250,80",
           "PersonView.keyChangeIcon", keep_open=True)
    image(w, "headIcon", "Sprite/UI/Person/head_0", "104,104", keep_open=True)
    image(w, "headFrame", "Sprite/UI/Person/box_top01", "128,128")
    w.close()
    text(w, "hint", "Tap to change", 16, "160,24", "0,-76", display=False, colour="#FFE98AFF")
    w.close()
    # the level star stands just left of the bar, so its number never runs onto the bar
    image(w, "expBg", "Sprite/UI/Common/bar_bg", "200,28", "-222,-74", keep_open=True)
    image(w, "exp", "Sprite/UI/Common/bar_fill", "192,20", type="Filled",
          fillMethod="Horizontal", fillAmount="0")
    image(w, "expIcon", "Sprite/UI/lobby/level_star", "54,54", "-130,2", keep_open=True)
    text(w, "Text", "1", 22, "50,30", "0,0")
    text(w, "TextExp", "0", 18, "120,26", "130,-2")
    w.close()
    text(w, "label", "LEVEL", 18, "120,24", "0,28", colour="#FFE98AFF")
    w.close()
    for i, (name, label, icon) in enumerate(STATS):
        x, y = (20 if i % 2 == 0 else 230), 110 - (i // 2) * 92
        image(w, name, "Sprite/UI/Option/row_bg", "196,80", "%d,%d" % (x, y), keep_open=True)
        text(w, "label", label, 16, "130,22", "28,18", display=False, colour="#FFE98AFF",
             align="MiddleLeft")
        image(w, name, "Sprite/UI/Person/" + icon, "48,48", "-62,0", keep_open=True)
        text(w, "Text", "0", 24, "130,32", "90,-12", align="MiddleLeft")
        w.close()
        w.close()
    w.close()


def collection(w):
    w.open("collection", active="0")
    full(w)
    w.open("collect")
    full(w)
    for r, city in enumerate(CITIES):
        x, y = -240 + (r % 3) * 240, 120 - (r // 3) * 104
        button(w, "city%d" % r, "Sprite/UI/Option/row_bg", "224,94", "%d,%d" % (x, y),
               "PersonView.keyShowCollect(%d)" % r, keep_open=True)
        text(w, "name", city, 22, "200,30", "0,24")
        image(w, "progressBg", "Sprite/UI/Common/bar_bg", "180,22", "0,-6", keep_open=True)
        image(w, "progressBar", "Sprite/UI/Common/bar_fill", "172,14", type="Filled",
              fillMethod="Horizontal", fillAmount="0")
        w.close()
        text(w, "Text", "0/6", 18, "100,24", "0,-30")
        w.close()
    w.close()
    w.close()


def city_panel(w):
    sub_panel(w, "collectPanel", "640,400")
    for k in range(6):
        x, y = -200 + (k % 3) * 200, 80 - (k // 3) * 170
        button(w, "item%d" % k, "Sprite/UI/Collection/collectBg_1", "150,150", "%d,%d" % (x, y),
               keep_open=True)
        image(w, "Image", "Sprite/UI/Collection/scene_1_collection_%d" % (k + 1), "130,130")
        w.close()
    close_sub_panel(w, "collectPanel", "64,64", "300,180")


def detail(w):
    sub_panel(w, "collectDetail", "760,460")
    image(w, "iconbg", "Sprite/UI/Collection/collectBg_1", "300,300", "-190,0", keep_open=True)
    image(w, "icon", "Sprite/UI/Collection/scene_1_collection_1", "260,260")
    w.open("mask")
    rect(w, "270,270")
    for i in range(9):
        x, y = -90 + (i % 3) * 90, 90 - (i // 3) * 90
        image(w, "piece%d" % i, "Sprite/UI/Person/piece_cover", "88,88", "%d,%d" % (x, y))
    w.close()
    w.close()
    w.open("desBg")
    rect(w, "340,320", "170,0")
    text(w, "Name", "", 34, "340,50", "0,110")
    text(w, "des", "", 22, "330,150", "0,10", display=False)
    text(w, "getTime", "", 24, "330,40", "0,-110", colour="#FFE98AFF")
    w.close()
    close_sub_panel(w, "collectDetail", "80,80", "360,210")


def avatars(w):
    sub_panel(w, "headPanel", "560,360")
    text(w, "title", "CHOOSE YOUR AVATAR", 28, "440,44", "0,140")
    for i in range(6):
        x, y = -160 + (i % 3) * 160, 40 - (i // 3) * 130
        button(w, str(i), "Sprite/UI/Person/box_back0%d" % i, "100,100", "%d,%d" % (x, y),
               "PersonView.changeIcon(%d)" % i, keep_open=True, colour="#9C9C9CFF")
        image(w, "HeadIcon", "Sprite/UI/Person/head_%d" % i, "88,88", colour="#9C9C9CFF",
              keep_open=True)
        image(w, "HeadFrame", "Sprite/UI/Person/box_top0%d" % i, "108,108",
              colour="#9C9C9CFF")
        w.close()
        image(w, "lockSpine", "Sprite/UI/map/padlock", "40,48", "30,-30")
        w.close()
    close_sub_panel(w, "headPanel", "64,64", "260,160")


def unlink(w):
    sub_panel(w, "deleteAccountPanel", "540,320")
    text(w, "title", "UNLINK ACCOUNT?", 30, "440,44", "0,116")
    text(w, "desc", "This device will no longer be linked to your account.", 20, "460,60",
         "0,50", display=False)
    w.open("tog_confirm")
    rect(w, "300,44", "0,-20")
    w.comp("Toggle", isOn="0", graphic="deleteAccountPanel/bg/tog_confirm/box/check")
    image(w, "box", "Sprite/UI/Person/check_box", "40,40", "-120,0", keep_open=True)
    image(w, "check", "Sprite/UI/Person/check_mark", "34,34")
    w.close()
    text(w, "label", "I understand", 22, "220,36", "30,0", display=False)
    w.close()
    button(w, "btn_cancel", "Sprite/UI/Common/btn_blue", "200,62", "-110,-104", label="CANCEL")
    button(w, "btn_delete", "Sprite/UI/Common/btn_pink", "200,62", "110,-104", label="UNLINK")
    w.close()
    w.close()


def window():
    w = Writer()
    w.begin("Template", "Written by tools/scenes/person_window.py. The profile window: the pages"
            " \"bg/person\"\n     and \"bg/collection\", the panels \"collectPanel\","
            " \"collectDetail\", \"headPanel\" and\n     \"deleteAccountPanel\".")
    w.open("UI_Person")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    w.comp("PersonView", mPerson="bg/person", mCollect="bg/collection",
           mCollectPanel="collectPanel", mCollectDetail="collectDetail", mHeadPanel="headPanel")
    w.open("Panel")
    full(w)
    w.comp("Image", color="0,0,0,0")
    w.close()
    image(w, "bg", "Sprite/UI/popup/box_bg00", "780,440", keep_open=True, raycast=True)
    for name, x, icon, label, handler, tab, scale in (
            ("btnperson", -100, "tab_icon013", "PROFILE", "keyPerson", "tab_box01", "1"),
            ("btnCollect", 70, "tab_icon02", "ALBUM", "keyCollect", "tab_box02", "0.7")):
        button(w, name, "Sprite/UI/popup/" + tab, "160,56", "%d,242" % x,
               "PersonView." + handler, keep_open=True)
        w.open("icon", scale=scale)
        rect(w, "40,40", "-46,2")
        w.comp("Image", sprite="Sprite/UI/popup/" + icon, raycastTarget="0")
        w.close()
        text(w, "label", label, 20, "100,30", "16,2")
        w.close()
    statistics(w)
    collection(w)
    button(w, "btn_fb", "Sprite/UI/facebook/icon_fb", "60,60", "-330,-178")
    button(w, "btn_discord", "Sprite/UI/Rate/icon_chat", "60,60", "-260,-178")
    button(w, "btn_mail", "Sprite/UI/Rate/icon_mail", "60,60", "-190,-178", "PersonView.keyEMail")
    button(w, "btn_delete", "Sprite/UI/Common/btn_pink", "190,52", "270,-180", label="UNLINK")
    button(w, "btnExit", "Sprite/UI/Common/btn_close", "64,64", "376,206", "PersonView.keyExit")
    w.close()
    city_panel(w)
    detail(w)
    avatars(w)
    unlink(w)
    w.close()
    return w.finish()


if __name__ == "__main__":
    with open(OUT, "w") as f:
        f.write(window())
    print("wrote", os.path.relpath(OUT, ROOT))
