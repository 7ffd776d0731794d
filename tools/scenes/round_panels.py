#!/usr/bin/env python3
"""Writes the round's panels: the pause panel data/Prefabs/UI_GameOption.xml and the lesson
pointer data/Prefabs/TeachPanel.xml. They share the helpers of game_scene.py; run this script
after changing one:
tools/scenes/round_panels.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_scene import (W, button, descriptor, full, image, open_button, rect,  # noqa: E402
                        text)


def pause_panel():
    w = W("Template")
    w.head("The round's pause panel: continue or leave the round (the lobby's option panel has "
           "its own template). Written by tools/scenes/round_panels.py.")
    w.open("UI_GameOption")
    full(w)
    w.open("Panel")
    full(w)
    w.comp("Image", color="0,0,0,0.6", raycastTarget="1")
    w.close()
    w.open("bg")
    rect(w, "440,320")
    w.comp("Image", sprite="Sprite/Game/pause_panel")
    w.open("titleBg")
    rect(w, "260,60", pos="0,160")
    w.comp("Image", sprite="Sprite/Game/pause_title", raycastTarget="0")
    text(w, "Text", "PAUSED", 30, "200,44", pos="0,4")
    w.close()
    button(w, "buttonContinue", "Sprite/Game/btn_continue", "CONTINUE", "240,64", "0,40",
           size=26)
    button(w, "buttonQuit", "Sprite/Game/btn_quit", "LEAVE ROUND", "240,64", "0,-44", size=24)
    text(w, "note", "Leaving ends the round without rewards.", 16, "380,24", pos="0,-104",
         outline=False, font="")
    button(w, "btnHelp", "Sprite/Game/btn_help", "?", "56,56", "172,106", size=28)
    # parts of the lobby's option panel that a round never shows
    button(w, "btnExit", "Sprite/Game/btn_close", "", "40,40", "196,136", active=False)
    button(w, "btn_rate", "Sprite/Game/btn_small", "RATE", "96,34", "-120,-140", active=False,
           size=14)
    button(w, "btn_facebook", "Sprite/Game/btn_small", "SHARE", "96,34", "120,-140",
           active=False, size=14)
    image(w, "face", "Sprite/UI/Person/head_1", "50,50", pos="-172,106", active=False)
    w.close()
    w.close()
    w.write("Prefabs/UI_GameOption.xml")


def pointer_panel():
    w = W("Template")
    w.head("A lesson's pointer: a frame over one button and a hand pointing at it; a touch on "
           "the frame presses the button. Written by tools/scenes/round_panels.py.")
    w.open("TeachPanel")
    full(w)
    w.comp("teachView", mPoint="point", mHand="hand")
    open_button(w, "point", "Sprite/UI/teach/teach_frame", "110,22")
    w.close()
    w.open("hand")
    rect(w, "10,10")
    image(w, "img", "Sprite/UI/teach/teach_hand", "90,100", pos="40,-60")
    w.close()
    w.close()
    w.write("Prefabs/TeachPanel.xml")


def main():
    descriptor("SpintAnimaton/round/guide", [("1", 1.2), ("2", 1.0)])
    pause_panel()
    pointer_panel()


if __name__ == "__main__":
    main()
