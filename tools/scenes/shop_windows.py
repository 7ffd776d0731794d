#!/usr/bin/env python3
"""Writes the two shops' templates under data/Prefabs/: the lobby shop (UI_Shop, one strip of
cells with its power-up panel and info panel), a line of its power-up panel (itemInfos), the
tabbed shop (UI_ShopView) and a line of its power-up panel (itemInfo). Run it after changing a
layout: tools/scenes/shop_windows.py
"""
import os

from xmlwriter import Writer, full, rect

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFABS = os.path.join(ROOT, "data", "Prefabs")
OUTLINE = {"outline": "1", "outlineColor": "#241060FF", "font": "display"}
GOLD = "#FFE98AFF"
MINT = "#B8FFB0FF"
SHOP = "Sprite/UI/Shop/"


def text(w, name, value, size, box, pos="0,0", colour="#FFFFFFFF", align="MiddleCenter",
         active=True, display=True):
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos)
    w.comp("Text", text=value, fontSize=size, alignment=align, color=colour, raycastTarget="0",
           **(OUTLINE if display else {}))
    w.close()


def image(w, name, sprite, box, pos="0,0", active=True, close=True, **img):
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos)
    img.setdefault("raycastTarget", "0")
    w.comp("Image", sprite=sprite, **img)
    if close:
        w.close()


def button(w, name, sprite, box, pos="0,0", handler=None, active=True):
    """Opens a node whose picture takes touches; the caller closes it after its children."""
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos)
    w.comp("Image", sprite=sprite)
    w.comp("Button", **({"onClick": handler} if handler else {}))


def badge(w, pos, size=64, active=False):
    """The corner badge: a burst picture with its words over it."""
    image(w, "offIcon", SHOP + "off_50", "%d,%d" % (size, size), pos, active=active, close=False)
    text(w, "Text", "", 13 if size < 60 else 14, "%d,40" % size, pos="0,1")
    w.close()


def price_button(w, pos, box="140,48", coin=False):
    button(w, "buy", SHOP + "btn_buy", box, pos)
    if coin:
        image(w, "coin", "Sprite/UI/Common/money", "30,30", "-40,3", active=False)
    text(w, "Text", "", 24, "130,40", pos="0,3")
    w.close()


def tab_row(w, labels, y):
    """The row of four tabs under a shop's strip."""
    w.open("buttonBg")
    rect(w, "760,52", "0,%d" % y)
    for i, label in enumerate(labels):
        button(w, "Button%d" % i, SHOP + "tab_off", "176,50", "%d,0" % (-282 + 188 * i))
        text(w, "Text", label, 20, "170,40", pos="0,3")
        w.close()
    w.close()


def write(w, path):
    with open(os.path.join(PREFABS, path), "w", encoding="utf-8") as f:
        f.write(w.finish())


# --- the lobby shop -----------------------------------------------------------------------------

def caption(w, name, pos="0,128", box="160,40"):
    image(w, name, SHOP + "caption", box, pos, close=False)
    text(w, "Text", "", 15, "150,32", pos="0,2")
    w.close()


def count_line(w, name, icon, pos):
    w.open(name, active="0")
    rect(w, "150,30", pos)
    image(w, "icon", icon, "30,30", "-40,0")
    text(w, "num", "", 20, "100,30", pos="22,0", align="MiddleLeft")
    w.close()


def gift_cell(w):
    image(w, "Gift", SHOP + "cell_gift", "170,320", active=False, close=False)
    w.open("spine", active="0")
    rect(w, "10,10")
    w.close()
    caption(w, "supperoffer")
    image(w, "icon", "", "130,108", "0,58", preserveAspect="1")
    count_line(w, "chips", "Sprite/UI/Common/icon_chip", "0,-14")
    count_line(w, "boost", "Sprite/Item/item_16", "0,-44")
    count_line(w, "gold", "Sprite/UI/Common/money", "0,-74")
    badge(w, "54,86", size=56)
    price_button(w, "0,-124")
    w.close()


def daub_cell(w):
    image(w, "Daub", SHOP + "cell_gift", "170,320", active=False, close=False)
    caption(w, "title")
    image(w, "icon", SHOP + "shop_27", "130,108", "0,52", preserveAspect="1")
    text(w, "des", "", 20, "150,60", pos="0,-40")
    badge(w, "54,86", size=56)
    price_button(w, "0,-124")
    w.close()


def special_cell(w, name, picture):
    image(w, name, SHOP + "cell_special", "170,320", active=False, close=False)
    caption(w, "title")
    image(w, "icon", picture, "130,108", "0,52", preserveAspect="1")
    text(w, "des", "", 16, "150,70", pos="0,-44", display=False)
    badge(w, "54,86", size=56)
    price_button(w, "0,-124")
    w.close()


def priced_half(w, name, pos, cell_text):
    image(w, name, SHOP + "half", "160,150", pos, active=False, close=False)
    image(w, "icon", "", "84,70", "0,26", preserveAspect="1")
    text(w, "numsText", "", 22, "150,28", pos="0,-20", colour=GOLD)
    price_button(w, "0,-52", box="130,42")
    badge(w, "56,52", size=52)
    w.close()


def free_half(w, pos):
    image(w, "shopViewCellSMFree", SHOP + "half", "160,150", pos, active=False, close=False)
    text(w, "title", "FREE COINS", 16, "150,20", pos="0,60")
    image(w, "icon", SHOP + "shop_1", "72,62", "0,20", preserveAspect="1")
    text(w, "Text", "3/3", 20, "150,26", pos="0,-22", colour=GOLD)
    button(w, "Button", SHOP + "btn_free", "130,42", "0,-52", handler="ui_shopAllItem.keyAds")
    text(w, "Label", "FREE", 22, "120,36", pos="0,3")
    w.close()
    w.close()


def daily_half(w, pos):
    image(w, "shopViewCellSMDaily", SHOP + "half", "160,150", pos, active=False, close=False)
    text(w, "title", "DAILY GIFT", 16, "150,20", pos="0,60")
    image(w, "img_randomIcon", SHOP + "img_random", "72,62", "0,20", preserveAspect="1")
    image(w, "icon", "", "72,62", "0,20", active=False, preserveAspect="1")
    image(w, "textbg", SHOP + "counter", "110,26", "0,-22", active=False)
    text(w, "numsText", "", 20, "110,26", pos="0,-22", colour=GOLD, active=False)
    image(w, "img_get", SHOP + "img_get", "44,44", "0,-52", active=False)
    button(w, "buy", SHOP + "btn_free", "130,42", "0,-52")
    text(w, "Text", "Free", 22, "120,36", pos="0,3")
    image(w, "img_red", SHOP + "red_dot", "20,20", "58,16")
    w.close()
    w.close()


def gold_cell(w, name, sprite, cell_text, free):
    image(w, name, SHOP + sprite, "170,320", active=False, close=False)
    if free:
        free_half(w, "0,78")
    priced_half(w, "shopViewCellSM0", "0,78", cell_text)
    priced_half(w, "shopViewCellSM1", "0,-80", cell_text)
    if free:
        daily_half(w, "0,-80")
    w.close()


def pack_cell(w):
    image(w, "Pack", SHOP + "cell_pack", "170,320", active=False, close=False)
    caption(w, "titlebg")
    image(w, "icon", "", "130,108", "0,58", preserveAspect="1")
    for name, icon, y in (("epic", 13, -12), ("rare", 14, -42), ("comme", 15, -72)):
        w.open(name)
        rect(w, "150,30", "0,%d" % y)
        image(w, "icon", "Sprite/Item/item_%d" % icon, "30,30", "-40,0")
        text(w, "Text", "", 20, "100,30", pos="22,0", align="MiddleLeft")
        w.close()
    badge(w, "54,86", size=56)
    price_button(w, "0,-124", coin=True)
    w.close()


def shop_cell(w):
    w.open("shopViewCell", active="0")
    rect(w, "170,320", anchor="0,0.5", pivot="0,0.5")
    gift_cell(w)
    daub_cell(w)
    gold_cell(w, "Gold", "cell_gold", "COINS", True)
    gold_cell(w, "Chips", "cell_chip", "CHIPS", False)
    pack_cell(w)
    special_cell(w, "Lucky", SHOP + "shop_34")
    special_cell(w, "NewVip", SHOP + "shop_45")
    special_cell(w, "BingoPass", SHOP + "shop_32")
    w.close()


def item_panel(w, name, anchor=None, pos=None, active=False):
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, "400,320", pos, anchor=anchor, pivot=anchor)
    w.comp("Image", sprite=SHOP + "panel_bg", raycastTarget="0")
    text(w, "title", "MY POWER-UPS", 20, "300,28", pos="0,136", colour=GOLD)
    for grade, label, x in (("epic", "EPIC", -128), ("rare", "RARE", 0),
                            ("common", "COMMON", 128)):
        w.open(grade + "Bg")
        rect(w, "124,270", "%d,-16" % x)
        w.open("titleBg")
        rect(w, "120,36", "0,112")
        w.comp("Image", sprite=SHOP + "grade_" + grade, raycastTarget="0")
        image(w, "icon", "Sprite/Item/item_%d" % {"epic": 13, "rare": 14, "common": 15}[grade],
              "26,26", "-44,3")
        text(w, "Text", label, 14, "92,28", pos="12,3")
        image(w, "anime", SHOP + "grade_flash", "140,48", "0,0", active=False)
        w.close()
        w.open("content")
        rect(w, "120,230", "0,-12")
        w.close()
        w.close()
    w.close()


def counters(w):
    w.open("Title")
    rect(w, "760,40", "-40,250")
    for name, icon, x in (("moneyBg", "Sprite/UI/Common/money", -290),
                          ("chipBg", "Sprite/UI/Common/icon_chip", -100),
                          ("ticketBg", "Sprite/UI/Common/icon_ticket", 90),
                          ("itemBg", "Sprite/Item/item_16", 280)):
        image(w, name, SHOP + "counter", "170,36", "%d,0" % x, close=False)
        image(w, "icon", icon, "36,36", "-70,0")
        text(w, "Text", "0", 20, "120,30", pos="12,0")
        if name == "itemBg":
            w.open("itemCount", active="0")
            rect(w, "10,10")
            for i in range(10):
                text(w, str(i), "", 12, "40,16")
            w.close()
        w.close()
    w.close()
    # where the coin and chip bursts fly to while the shop is open
    w.open("pos1")
    rect(w, "10,10", "-370,250")
    w.close()
    w.open("pos2")
    rect(w, "10,10", "-180,250")
    w.close()


def info_panel(w):
    w.open("InfoPanel", active="0")
    full(w)
    w.comp("Image", color="0,0,0,0")
    w.open("bg")
    rect(w, "640,400", "0,-600")
    w.comp("Image", sprite=SHOP + "window")
    text(w, "title", "POWER-UPS", 30, "400,44", pos="0,166", colour=GOLD)
    w.open("ScrollView")
    rect(w, "600,300", "0,-26")
    w.open("Viewport")
    full(w)
    w.open("Content")
    full(w)
    pages = (("page01", (4, 5, 8, 9, 3)), ("page02", (0, 2, 1, 10, 16)))
    for p, (page, ids) in enumerate(pages):
        w.open(page)
        rect(w, "290,300", "%d,0" % (-150 + 300 * p))
        w.open("bg")
        full(w)
        for i, rid in enumerate(ids):
            w.open(str(rid))
            rect(w, "290,56", "0,%d" % (116 - 58 * i))
            image(w, "icon", "Sprite/Item/item_%d" % rid, "48,48", "-116,0")
            text(w, "Text", "", 15, "220,54", pos="30,0", align="MiddleLeft", display=False)
            w.close()
        w.close()
        w.close()
    w.close()
    w.close()
    w.close()
    button(w, "btnClose", "Sprite/UI/Common/btn_close", "56,56", "300,178",
           handler="ui_shopAllItem.keyCloseInfo")
    w.close()
    w.close()
    w.close()


def lobby_shop():
    w = Writer()
    w.begin("Template", "The lobby shop: one strip of offer cells in table order with the "
            "power-up panel, four tabs that scroll it, the counters and the info panel.")
    w.open("UI_Shop")
    full(w)
    w.comp("ui_shopAllItem")
    w.open("Panel")
    full(w)
    w.comp("Image", color="0,0,0,0")
    w.close()
    w.open("bg")
    rect(w, "940,496", "0,-20")
    w.comp("Image", sprite=SHOP + "window")
    text(w, "title", "SHOP", 36, "300,50", pos="0,212", colour=GOLD)
    w.open("ScrollView")
    rect(w, "900,336", "0,0")
    w.comp("Image", sprite=SHOP + "strip_bg")
    w.comp("Mask")
    w.comp("ScrollRect", content="bg/ScrollView/Content", viewport="bg/ScrollView", vertical="0",
           movementType="Clamped")
    w.open("Content")
    rect(w, "900,336", anchor="0,0.5", pivot="0,0.5")
    shop_cell(w)
    item_panel(w, "shopViewItemPanel", anchor="0,0.5")
    w.close()
    w.close()
    tab_row(w, ("OFFERS", "COINS", "CHIPS", "POWER-UPS"), -210)
    button(w, "btnExit", "Sprite/UI/Common/btn_close", "60,60", "452,224",
           handler="ui_shopAllItem.exit")
    w.close()
    w.close()
    counters(w)
    button(w, "openInfoBtn", SHOP + "btn_info", "40,40", "434,250")
    w.close()
    info_panel(w)
    w.open("mask", active="0")
    full(w)
    w.comp("Image", color="0,0,0,0")
    w.close()
    w.close()
    write(w, "UI_Shop.xml")


def power_up_line(name, comment, box, icon, label, gain):
    """A line of a shop's power-up panel: icon, name, stock and the floating gain. The two
    shops draw it at two sizes: `label` is (font size, box, position), `gain` (font size,
    width, height, position of its counter)."""
    w = Writer()
    w.begin("Template", comment)
    w.open(name)
    rect(w, "%d,%d" % box)
    w.comp("Image", sprite=SHOP + "line_bg", raycastTarget="0")
    image(w, "icon", "", "%d,%d" % (icon[0], icon[0]), icon[1], preserveAspect="1")
    text(w, "Text", "", label[0], label[1], pos=label[2], display=False)
    w.open("numBg")
    rect(w, "%d,%d" % (gain[1] - 10, gain[2]), gain[3])
    text(w, "Text", "0", gain[0], "%d,%d" % (gain[1] - 10, gain[2]))
    w.close()
    text(w, "fadeText", "", gain[0], "%d,%d" % (gain[1], gain[2]), pos="0,-4.5",
         colour="#7CFF6A00")
    w.close()
    write(w, name + ".xml")


# --- the tabbed shop ----------------------------------------------------------------------------

NEW = "Sprite/UI/ShopNew/"


def tab_button(w, name, pos, box, label_size=22):
    """A buy button: the grey picture shows when it cannot be pressed, "anime" (the green one)
    over it when it can."""
    button(w, name, SHOP + "btn_off", box, pos)
    image(w, "anime", SHOP + "btn_buy", box, active=False)
    image(w, "icon", "Sprite/UI/Common/money", "28,28", "-%d,3" % (int(box.split(",")[0]) // 3))
    text(w, "Text", "", label_size, "%d,36" % (int(box.split(",")[0]) - 50), pos="12,3")
    w.close()


def small_cell(w, name, pos, video):
    image(w, name, SHOP + "half", "164,156", pos, close=False)
    image(w, "icon", "", "72,60", "0,36", close=False, preserveAspect="1")
    if video:
        text(w, "Text", "", 30, "70,40", colour=GOLD)
    w.close()
    text(w, "numsText", "", 20, "156,26", pos="0,-6", colour=GOLD)
    text(w, "numsName", "", 13, "156,18", pos="0,-25", display=False)
    tab_button(w, "Button", "0,-54", "134,42", 20)
    w.close()


def tab_cell(w):
    w.open("shopViewCell", active="0")
    rect(w, "172,330", anchor="0,0.5", pivot="0,0.5")
    w.comp("Image", sprite=NEW + "shop_bg_01", raycastTarget="0")
    image(w, "icon", "", "124,100", "0,64", preserveAspect="1")
    text(w, "numsText", "", 26, "160,34", pos="0,-2", colour=GOLD)
    text(w, "numsName", "", 16, "160,22", pos="0,-30", display=False)
    text(w, "des", "", 14, "156,86", pos="0,-40", display=False)
    image(w, "vips", NEW + "vips", "150,150", "0,62", active=False, close=False)
    text(w, "Text", "VIP CARD", 20, "150,28", pos="0,-88", colour=GOLD)
    text(w, "des", "", 13, "160,40", pos="0,-118", display=False)
    w.close()
    w.open("smallCells", active="0")
    rect(w, "172,330", "0,0")
    small_cell(w, "shopViewCellSM0", "0,80", True)
    small_cell(w, "shopViewCellSM1", "0,-82", False)
    w.close()
    w.open("duab", active="0")
    rect(w, "172,330", "0,0")
    image(w, "icon", "", "110,90", "0,60", preserveAspect="1")
    text(w, "numsText", "", 24, "160,30", pos="0,-2", colour=GOLD)
    text(w, "numsName", "", 16, "160,22", pos="0,-28")
    text(w, "des", "", 13, "156,56", pos="0,-70", display=False)
    w.close()
    image(w, "saleBg", NEW + "shop_saletitle_01", "156,40", "0,138", active=False, close=False)
    image(w, "saleIcon", NEW + "shop_saletitle_01", "156,40")
    text(w, "Text", "", 15, "140,30", pos="0,2")
    w.close()
    tab_button(w, "Button", "0,-128", "152,50")
    badge(w, "56,104", size=64)
    w.close()


def tab_panel(w):
    w.open("shopViewItemPanel", active="0")
    rect(w, "280,340", "-310,6")
    w.comp("Image", sprite=SHOP + "panel_bg", raycastTarget="0")
    w.open("daubBg")
    rect(w, "250,54", "0,134")
    w.comp("Image", sprite=SHOP + "counter", raycastTarget="0")
    image(w, "icon", "Sprite/Item/item_10", "44,44", "-96,0")
    w.open("titleBg")
    rect(w, "190,40", "18,0")
    text(w, "title", "", 20, "190,36", colour=GOLD)
    w.close()
    w.close()
    for grade, label, x in (("epic", "EPIC", -90), ("rare", "RARE", 0), ("common", "COMMON", 90)):
        w.open(grade + "Bg")
        rect(w, "88,260", "%d,-26" % x)
        w.open("titleBg")
        rect(w, "88,30", "0,112")
        w.comp("Image", sprite=SHOP + "grade_" + grade, raycastTarget="0")
        image(w, "icon", "Sprite/Item/item_%d" % {"epic": 13, "rare": 14, "common": 15}[grade],
              "1,1", "0,0", active=False)
        text(w, "Text", label, 12, "84,24", pos="0,2")
        image(w, "anime", SHOP + "grade_flash", "100,40", "0,0", active=False)
        w.close()
        w.open("content")
        rect(w, "86,220", "0,-10")
        w.close()
        w.close()
    w.close()


def tabbed_shop():
    w = Writer()
    w.begin("Template", "The tabbed shop of the slot machine and the round: coins, chips, "
            "power-ups and packs, each a strip of at most 11 cells, with the power-up panel on "
            "the power-ups tab.")
    w.open("UI_ShopView")
    full(w)
    w.comp("shopView", mCell="bg/shopViewCell", mContent="bg/ScrollView/Content")
    w.open("Panel")
    full(w)
    w.comp("Image", color="0,0,0,0")
    w.close()
    w.open("bg")
    rect(w, "940,500", "0,-10")
    w.comp("Image", sprite=SHOP + "window")
    text(w, "title", "SHOP", 36, "300,50", pos="0,214", colour=GOLD)
    image(w, "tip", SHOP + "caption", "230,40", "300,214", active=False, close=False)
    text(w, "Text", "Packs from $0.99!", 16, "210,30", pos="0,2")
    w.close()
    w.open("ScrollView")
    rect(w, "900,340", "-450,6", pivot="0,0.5")
    w.comp("Image", sprite=SHOP + "strip_bg")
    w.comp("Mask")
    w.comp("ScrollRect", content="bg/ScrollView/Content", viewport="bg/ScrollView", vertical="0",
           movementType="Clamped")
    w.open("Content")
    rect(w, "900,340", anchor="0,0.5", pivot="0,0.5")
    w.close()
    w.close()
    tab_panel(w)
    tab_cell(w)
    tab_row(w, ("COINS", "CHIPS", "POWER-UPS", "PACKS"), -214)
    button(w, "btnExit", "Sprite/UI/Common/btn_close", "60,60", "452,226",
           handler="shopView.keyExit")
    w.close()
    w.close()
    w.close()
    write(w, "UI_ShopView.xml")


if __name__ == "__main__":
    lobby_shop()
    power_up_line("itemInfos", "A line of the lobby shop's power-up panel: icon, name, stock "
                  "and the floating gain.", (116, 74), (44, "-30,8"), (12, "110,16", "0,-26"),
                  (22, 60, 30, "28,8"))
    tabbed_shop()
    power_up_line("itemInfo", "A line of the tabbed shop's power-up panel: icon, name, stock "
                  "and the floating gain.", (86, 62), (36, "-20,8"), (10, "82,14", "0,-21"),
                  (18, 50, 26, "22,8"))
