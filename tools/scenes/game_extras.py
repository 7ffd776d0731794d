"""The round's power-up meter, daub-alert bulb, coin offer, doubling badges and effect templates,
written into the round scene by tools/scenes/game_scene.py, plus the templates and animation
descriptors of power-ups, buried items and the shop window the round opens."""

import game_scene as gs

ITEM_ANIMATIONS = [("1", 0.6), ("2", 0.6), ("3", 0.6), ("4", 0.6), ("5", 0.6), ("6", 0.6),
                   ("7", 0.6), ("8", 0.6), ("9", 0.6), ("11", 0.6)]


def meter(w):
    """The meter frame "itemProg" with its fill, button, ready glow, automatic-use switch and the
    two shop buttons that sell the power-ups the meter never draws."""
    w.open("itemProg")
    gs.rect(w, "170,66", pos="380,-228")
    w.comp("Image", sprite="Sprite/Game/meter_frame", raycastTarget="0")
    gs.image(w, "itembg", "", "170,66", color="1,1,1,0")
    w.open("progress")
    gs.rect(w, "96,16", pos="26,9")
    w.comp("Image", sprite="Sprite/Game/meter_fill", type="Filled", fillMethod="Horizontal",
           fillAmount="0", raycastTarget="0")
    gs.text(w, "Text", "", 11, "96,14", pos="0,0")
    w.close()
    w.open("full_effect", active="0")
    gs.rect(w, "66,66", pos="-52,0")
    gs.skeleton(w, "SpintAnimaton/round/meter_full")
    w.comp("Image", sprite="Sprite/Game/meter_glow", raycastTarget="0")
    w.close()
    w.open("iconBg")
    gs.rect(w, "52,52", pos="-52,0")
    w.comp("Image", sprite="Sprite/Game/meter_icon")
    w.comp("Button", interactable="0")
    gs.image(w, "icon", "Sprite/Item/itemIcon", "40,40", active=False)
    gs.image(w, "time", "Sprite/Item/itemIcon", "34,34")
    w.open("iconMask", active="0")
    gs.rect(w, "60,60")
    gs.skeleton(w, "SpintAnimaton/round/meter_use")
    w.comp("Image", sprite="Sprite/Game/use_burst", raycastTarget="0")
    w.close()
    w.close()
    gs.text(w, "autoLabel", "AUTO", 11, "40,14", pos="4,-16")
    gs.open_button(w, "btn_auto", "Sprite/Game/itembutton04", "44,22", pos="50,-16")
    gs.image(w, "switch_item", "Sprite/Game/switch_knob", "20,20", pos="-20,1")
    w.close()
    w.open("bruyEffect", active="0")
    gs.rect(w, "30,30")
    gs.skeleton(w, "SpintAnimaton/round/double_fly")
    w.comp("Image", sprite="Sprite/Game/trail_star", raycastTarget="0")
    w.close()
    w.close()
    for name, item, x in (("btn_shopFlash", 6, 338), ("btn_shopCool", 7, 394)):
        gs.open_button(w, name, "Sprite/Game/shop_slot", "50,44", pos="%d,-172" % x,
                       handler="Canvas#GameManager.keyShop(%d)" % item)
        gs.image(w, "icon", "Sprite/Item/item_%d" % item, "34,34", pos="-4,0")
        gs.image(w, "plus", "Sprite/Game/plus_badge", "18,18", pos="17,-12")
        w.close()


def bulb(w):
    """The daub-alert bulb with its stock and its speech bubble."""
    w.open("tip_falg", active="0")
    gs.rect(w, "52,52", pos="258,-228")
    w.comp("Image", sprite="Sprite/Game/bulb", raycastTarget="1")
    gs.skeleton(w, "SpintAnimaton/round/bulb")
    w.comp("ui_tipOnPress")
    gs.text(w, "numText", "X0", 13, "50,16", pos="16,-20")
    w.open("Image", active="0")
    gs.rect(w, "280,78", pos="-110,74")
    w.comp("Image", sprite="Sprite/Game/bulb_bubble", raycastTarget="0")
    gs.text(w, "Text", "", 14, "256,60", pos="0,4", color=gs.INK, outline=False, font="")
    w.close()
    w.close()


def buy_message(w):
    """The coin offer of a ready power-up the player has none of."""
    w.open("buyMessage", active="0")
    gs.rect(w, "230,150", pos="330,-96")
    w.open("bg")
    gs.rect(w, "230,150")
    w.comp("Image", sprite="Sprite/Game/offer_panel")
    gs.text(w, "title", "OUT OF STOCK", 16, "200,22", pos="0,52")
    w.open("bg_2")
    gs.rect(w, "56,56", pos="-62,-4")
    w.comp("Image", sprite="Sprite/Game/offer_slot", raycastTarget="0")
    gs.image(w, "icon", "Sprite/Item/item_0", "44,44")
    w.close()
    gs.text(w, "des", "Buy one now?", 13, "110,20", pos="34,18")
    gs.open_button(w, "Button", "Sprite/UI/Common/btn_green", "120,44", pos="34,-28")
    gs.image(w, "coin", "Sprite/UI/Common/money", "24,24", pos="-36,2")
    gs.text(w, "Text", "0", 18, "80,30", pos="12,2")
    w.close()
    gs.open_button(w, "btnExit", "Sprite/Game/btn_close", "36,36", pos="104,64")
    w.close()
    w.close()
    w.close()


def badges(w):
    """The doubling badges, shown once a doubling is in force, and the hidden effect templates."""
    gs.image(w, "doubleExp", "Sprite/Game/badge_double_exp", "48,48", pos="196,240", active=False)
    gs.image(w, "doubleMoney", "Sprite/Game/badge_double_coin", "48,48", pos="248,240",
             active=False)
    w.open("speedUp", active="0")
    gs.rect(w, "1.7,1.7")
    w.comp("Image", sprite="Sprite/Game/speed_up", raycastTarget="0")
    w.close()
    w.instance("Prefabs/effect/spine_gold", name="spine_gold", active="0")


def item_image(w):
    """The marker laid on a cell: a buried item or an event mark, with the amount it gave."""
    w.open("itemImage", active="0")
    gs.rect(w, "34,34", pos="0,0")
    w.comp("Image", sprite="", raycastTarget="0")
    gs.text(w, "Text", "", 13, "44,16", pos="0,-12", active=False)
    w.close()


def _effect(path, comment, size, sprite, animation):
    w = gs.W("Template")
    w.head(comment)
    w.open(path.rsplit("/", 1)[-1])
    gs.rect(w, size)
    w.comp("Image", sprite=sprite, raycastTarget="0")
    gs.skeleton(w, animation)
    w.close()
    w.write(path + ".xml")


def templates():
    w = gs.W("Template")
    w.head("A sparkle that flies between the meter and a cell.")
    w.open("tuowei")
    gs.rect(w, "26,26")
    w.comp("Image", sprite="Sprite/Game/trail_star", raycastTarget="0")
    w.close()
    w.write("Prefabs/tuowei.xml")
    _effect("Prefabs/animation/useItem", "A puff as a buried item lands on its cell.", "50,50",
            "Sprite/Game/use_puff", "SpintAnimaton/round/use_item")
    _effect("Prefabs/animation/activeGold", "Coins bursting from an uncovered coin bag.",
            "64,64", "Sprite/Game/burst_gold", "SpintAnimaton/round/active_gold")
    _effect("Prefabs/animation/activeBox", "An uncovered chest opening.", "64,64",
            "Sprite/Game/burst_box", "SpintAnimaton/round/active_box")
    _effect("Prefabs/animation/activeBomb", "A bomb fizzing, then its blast.", "96,96",
            "Sprite/Game/burst_bomb", "SpintAnimaton/round/active_bomb")


def descriptors():
    gs.descriptor("SpintAnimaton/round/meter_full", [("appear", 0.4), ("Standby", 1.0)])
    gs.descriptor("SpintAnimaton/round/meter_use", ITEM_ANIMATIONS)
    gs.descriptor("SpintAnimaton/round/double_fly", [("animation", 0.6), ("animation2", 0.6)])
    gs.descriptor("SpintAnimaton/round/bulb",
                  [("dengpao", 0.6), ("dengpao_on", 1.0), ("dengpao_off", 1.0)])
    gs.descriptor("SpintAnimaton/round/use_item",
                  [("item_1", 0.4), ("item_2", 0.4), ("item_3", 0.4), ("item_4", 0.4)])
    gs.descriptor("SpintAnimaton/round/active_gold", [("1", 0.6)])
    gs.descriptor("SpintAnimaton/round/active_box", [("1", 0.6)])
    gs.descriptor("SpintAnimaton/round/active_bomb", [("standby4", 0.6), ("bang", 0.5)])
