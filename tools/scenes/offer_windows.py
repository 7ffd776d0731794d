#!/usr/bin/env python3
"""Writes the small single-offer panels: the daub-alert offer at the end of a round
data/Prefabs/uiPrefab/UI_GiftPanel.xml, the trade boards' event gifts
data/Prefabs/uiPrefab/UI_labordaygift.xml and UI_stpatricksdaygift.xml, and the VIP card
data/Prefabs/uiPrefab/UI_JackPotVip.xml, the holiday pack data/Prefabs/uiPrefab/ui_laborDay.xml and
the picture offer data/Prefabs/ui_giftDialog.xml. Run it after changing a
layout: tools/scenes/offer_windows.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_scene import W, full, image, open_button, rect, text  # noqa: E402

GOLD_LIGHT = "#FFE98AFF"
PINK_LIGHT = "#FFC8DAFF"
O = "Sprite/UI/Offer/"


def backdrop(w):
    """The dim over the opener's screen; it takes the touches meant for what lies below."""
    w.open("Panel")
    full(w)
    w.comp("Image", color="0,0,0,0", raycastTarget="1")


def goods(w, pos, slots=3, width=92):
    """The row's rewards, one slot each (icon and count), side by side."""
    w.open("goods")
    rect(w, "%d,112" % (slots * (width + 8)), pos)
    w.comp("HorizontalLayoutGroup", spacing="8", childAlignment="MiddleCenter")
    icon = min(60, width - 16)
    for i in range(slots):
        w.open("slot%d" % i)
        rect(w, "%d,112" % width)
        w.comp("Image", sprite=O + "slot", raycastTarget="0")
        image(w, "icon", "Sprite/Item/item_11", "%d,%d" % (icon, icon), pos="0,14")
        text(w, "num", "", 20 if width >= 90 else 17, "%d,28" % (width - 2), pos="0,-34")
        w.close()
    w.close()


def price_button(w, pos):
    """The buy button with the price, under the struck former price."""
    open_button(w, "buyBtn", "Sprite/UI/Common/btn_green", "300,84", pos=pos)
    text(w, "price", "", 26, "280,44", pos="0,2")
    w.open("discount")
    rect(w, "180,36", "0,64")
    w.comp("Image", sprite=O + "price_tag", raycastTarget="0")
    text(w, "des2", "", 22, "170,32", pos="-20,0", color=PINK_LIGHT)
    w.open("strike", rotation="-8")
    rect(w, "96,6", "-20,0")
    w.comp("Image", sprite=O + "strike", raycastTarget="0")
    w.close()
    w.close()
    w.close()


def sale_badge(w, pos):
    w.open("badge")
    rect(w, "104,104", pos)
    w.comp("Image", sprite=O + "badge", raycastTarget="0")
    text(w, "txt", "", 22, "80,60", pos="0,2")
    w.close()


def offer_panel(name, component, comment, frame, des, extra=None):
    """A panel "Panel/Bg" over a dimmed screen: the row's picture on the left, its goods, a line
    about them, the sale badge and the price on the right."""
    w = W("Template")
    w.head(comment)
    w.open(name)
    full(w)
    w.comp(component)
    backdrop(w)
    w.open("Bg")
    rect(w, "620,400")
    w.comp("Image", sprite=frame)
    text(w, "title", "", 34, "440,50", pos="0,162", color=GOLD_LIGHT)
    image(w, "rays", O + "rays", "250,250", pos="-150,20")
    image(w, "Image", "", "120,120", pos="-150,24")
    goods(w, "120,62")
    text(w, "des", des, 18, "330,48", pos="120,-16", outline=False, font="")
    sale_badge(w, "-262,120")
    price_button(w, "120,-128")
    if extra:
        extra(w)
    open_button(w, "btnExit", "Sprite/UI/Common/btn_close", "64,64", pos="290,178")
    w.close()
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/uiPrefab/%s.xml" % name)


def first_buy_ribbon(w):
    w.open("double", active="0")
    rect(w, "220,44", "-150,-112")
    w.comp("Image", sprite=O + "ribbon", raycastTarget="0")
    text(w, "txt", "FIRST BUY x2!", 22, "200,34", pos="0,3")
    w.close()


def vip_panel():
    """The VIP card: the card, what it grants at once and the daily bonus it unlocks."""
    w = W("Template")
    w.head("The VIP card offer: the card \"Image\", its goods, the daily bonus it unlocks "
           "\"daily\" and the price \"buyBtn/price\".")
    w.open("UI_JackPotVip")
    full(w)
    w.comp("UI_JackPotVip")
    backdrop(w)
    w.open("Bg")
    rect(w, "620,400")
    w.comp("Image", sprite=O + "window")
    text(w, "title", "", 34, "440,50", pos="0,162", color=GOLD_LIGHT)
    image(w, "rays", O + "rays", "250,250", pos="-150,40")
    image(w, "Image", O + "vip_card", "200,140", pos="-150,44")
    w.open("daily")
    rect(w, "250,86", "-150,-104")
    w.comp("Image", sprite=O + "slot", raycastTarget="0")
    text(w, "head", "EVERY DAY", 20, "230,28", pos="0,22", color=GOLD_LIGHT)
    text(w, "txt", "1000 coins, 3 power-ups and 3 tickets", 16, "236,40", pos="0,-14",
         outline=False, font="")
    w.close()
    goods(w, "120,62", slots=4, width=72)
    text(w, "des", "Yours at once, and a VIP bonus every day for good.", 18, "330,48",
         pos="120,-16", outline=False, font="")
    sale_badge(w, "-262,120")
    price_button(w, "120,-128")
    open_button(w, "btnExit", "Sprite/UI/Common/btn_close", "64,64", pos="290,178")
    w.close()
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/uiPrefab/UI_JackPotVip.xml")


def struck_price(w, pos):
    """A former price on its dark pill, struck through."""
    w.open("former")
    rect(w, "160,36", pos)
    w.comp("Image", sprite=O + "price_tag", raycastTarget="0")
    text(w, "txt", "", 22, "150,32", color=PINK_LIGHT)
    w.open("strike", rotation="-8")
    rect(w, "100,6")
    w.comp("Image", sprite=O + "strike", raycastTarget="0")
    w.close()
    w.close()


def screen_window(w, name, comment):
    """A window of its own over the whole screen: "Canvas" over the others, its dim "Panel"."""
    w.head(comment)
    w.open(name)
    full(w)
    w.comp(name)
    w.open("Canvas")
    full(w)
    w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    backdrop(w)


def labor_day():
    w = W("Template")
    screen_window(w, "ui_laborDay", "The holiday pack: its picture \"bg/Image\", goods, former "
                  "price and the buttons \"btn_buy\" and \"btn_exit\" of the dim "
                  "\"Canvas/Panel\", which come after a pause.")
    w.open("bg")
    rect(w, "640,420", "0,6")
    w.comp("Image", sprite="Sprite/UI/flagday/panel")
    text(w, "title", "", 34, "460,50", pos="0,172", color=GOLD_LIGHT)
    image(w, "rays", O + "rays", "270,270", pos="-160,6")
    image(w, "Image", "", "220,180", pos="-160,10")
    goods(w, "134,70")
    text(w, "des", "Stars, stripes and a treasure of coins and chips to celebrate!", 18,
         "330,48", pos="134,-14", outline=False, font="")
    struck_price(w, "134,-64")
    w.close()
    open_button(w, "btn_buy", "Sprite/UI/Common/btn_green", "260,76", pos="134,-126")
    text(w, "price", "", 30, "240,48", pos="0,2")
    w.close()
    open_button(w, "btn_exit", "Sprite/UI/Common/btn_close", "64,64", pos="304,192")
    w.close()
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/uiPrefab/ui_laborDay.xml")


def gift_dialog():
    w = W("Template")
    screen_window(w, "ui_giftDialog", "A picture offer: the row's large picture \"img_icon\", "
                  "what it holds, its former price and \"btn_buy/txt_num\", the price.")
    w.open("bg")
    rect(w, "560,420")
    w.comp("Image", sprite=O + "window")
    text(w, "title", "", 34, "440,50", pos="0,166", color=GOLD_LIGHT)
    image(w, "rays", O + "rays", "280,280", pos="0,50")
    image(w, "img_icon", "", "220,180", pos="0,54")
    text(w, "contents", "", 20, "500,30", pos="0,-56", outline=False, font="")
    struck_price(w, "0,-90")
    open_button(w, "btn_buy", "Sprite/UI/Common/btn_green", "260,76", pos="0,-150")
    text(w, "txt_num", "", 30, "240,48", pos="0,2")
    w.close()
    open_button(w, "btn_close", "Sprite/UI/Common/btn_close", "64,64", pos="264,188")
    w.close()
    w.close()
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/ui_giftDialog.xml")


def main():
    offer_panel("UI_GiftPanel", "UI_GiftPanel",
                "The daub-alert offer at the end of a round: the row's picture \"Image\", its goods, "
                "the price \"buyBtn/price\" under the struck former price \"buyBtn/discount/des2\", "
                "the sale badge and, while the first purchase pays twice, the ribbon \"double\".",
                O + "window", "Each alert lights up a number you missed. Never miss a BINGO!",
                first_buy_ribbon)
    offer_panel("UI_labordaygift", "UI_labordaygift",
                "The labour board's gift over its board: the row's picture \"Image\", its goods, "
                "the price \"buyBtn/price\" under the struck former price \"buyBtn/discount/des2\".",
                "Sprite/UI/labor/panel", "Event pieces for the board, and coins to spend.")
    offer_panel("UI_stpatricksdaygift", "UI_StpatricksdayGift",
                "The St Patrick's board's gift, sold once: the row's picture \"Image\", its goods, "
                "the price \"buyBtn/price\" under the struck former price \"buyBtn/discount/des2\".",
                "Sprite/UI/Patrick/panel", "Lucky clovers for the board, with coins and chips.")
    vip_panel()
    labor_day()
    gift_dialog()


if __name__ == "__main__":
    main()
