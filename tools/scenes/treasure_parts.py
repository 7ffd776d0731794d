"""The parts of the treasure cards: mode 1's collection bar, the flags of modes 2 and 3, and
mode 4's treasure tray with its points bar. tools/scenes/game_scene.py writes them into the card
templates; the names are the ones the round looks up."""

# The bar and the tray sit under the card (its bottom edge is at -123.5); mode 4's pieces drop
# onto y = -150 of the card, the middle of the tray.
UNDER_Y = -146
SLOTS = 5  # the most kinds a row has; the round hides the slots it does not use


def treasure1_parts(g, w):
    w.open("bottom_collect", active="0")
    # Narrow enough that a four-card round's power-up meter stays clear of the second bar.
    g.rect(w, "180,36", pos="0,%d" % UNDER_Y)
    w.comp("Image", sprite="", raycastTarget="0")
    w.comp("HorizontalLayoutGroup", spacing="4", childAlignment="MiddleCenter")
    for k in range(SLOTS):
        w.open("item%d" % k)
        g.rect(w, "30,30")
        w.comp("Image", sprite="Sprite/Game/collect_slot", raycastTarget="0")
        g.image(w, "icon", "", "26,26")
        w.close()
    w.close()


def flag2_parts(g, w):
    w.open("treasure_move", active="0")
    g.rect(w, "30,38", pivot="0.5,0.3")
    g.skeleton(w, "SpintAnimaton/round/treasure_flag", "animation1", loop=True)
    g.image(w, "picture", "Sprite/Game/t2_flag", "30,38")
    w.close()


def flag3_parts(g, w):
    w.open("treasure3_move", active="0", scale="0.4")
    g.rect(w, "80,95", pivot="0.5,0.3")
    g.skeleton(w, "SpintAnimaton/round/treasure3_flag", "standby", loop=True)
    w.comp("CanvasGroup")
    g.image(w, "picture", "Sprite/Game/t3_runner", "80,95")
    w.close()


def treasure4_parts(g, w):
    w.open("treasure4_pos", active="0")
    g.rect(w, "210,40", pos="0,%d" % UNDER_Y)
    w.comp("Image", sprite="Sprite/Game/t4_tray", raycastTarget="0")
    for i, x in enumerate((-52, 0, 52), start=1):
        w.open("eff_%d" % i)
        g.rect(w, "40,30", pos="%d,2" % x)
        g.skeleton(w, "SpintAnimaton/round/treasure4_open", "")
        w.comp("Image", sprite="Sprite/Game/t4_pile", raycastTarget="0")
        w.close()
    w.close()
    # The points bar runs between the letters and the card's rim; its count sits on the bar
    # itself, so neither touches the frame.
    g.slider(w, "treasure4_Slider", "150,14", "0,113", "treasure4_Slider/fill")
    g.text(w, "Text", "0/20", 11, "150,14")
    w.close()


DESCRIPTORS = [
    ("SpintAnimaton/round/treasure_flag", [("animation1", 1.0), ("animation2", 0.4)]),
    ("SpintAnimaton/round/treasure3_flag", [("standby", 1.0), ("run", 0.4)]),
    ("SpintAnimaton/round/treasure4_open", [("animation", 0.5)]),
]
