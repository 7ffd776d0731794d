#!/usr/bin/env python3
"""Writes the single-offer panels the round and the events open: the daub-alert offer
data/Prefabs/uiPrefab/UI_GiftPanel.xml. Run it after changing a layout:
tools/scenes/offer_windows.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_scene import GOLD, W, full, image, open_button, rect, text  # noqa: E402


def gift_panel():
    w = W("Template")
    w.head("A single offer: one shop row with its price, bought through the store.")
    w.open("UI_GiftPanel")
    full(w)
    w.comp("Image", color="0,0,0,0.7")
    w.comp("UI_GiftPanel")
    w.open("bg")
    rect(w, "520,330")
    w.comp("Image", sprite="Sprite/UI/Common/panel")
    text(w, "title", "", 32, "440,44", pos="0,128", color=GOLD)
    image(w, "icon", "", "120,120", pos="0,36", preserveAspect="1")
    text(w, "des", "", 20, "440,30", pos="0,-48", font="")
    open_button(w, "buy", "Sprite/UI/Common/btn_green", "220,64", pos="0,-112",
                handler="UI_GiftPanel.keyBuy")
    text(w, "Text", "", 26, "200,50", pos="0,0")
    w.close()
    open_button(w, "btnExit", "Sprite/UI/Common/btn_close", "56,56", pos="236,140",
                handler="UI_GiftPanel.keyExit")
    w.close()
    w.close()
    w.close()
    w.write("Prefabs/uiPrefab/UI_GiftPanel.xml")


def main():
    gift_panel()


if __name__ == "__main__":
    main()
