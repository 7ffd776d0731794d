#!/usr/bin/env python3
"""Writes the templates of the progress gift windows under data/Prefabs/uiPrefab/ (the event
gifts of the trade boards and the Christmas album, the seasonal gifts of the lobby and the
weekend gift), their reward item item/increaseGiftItem and the descriptor of the rows' sale glow.
Each window: a ribbon title, the bar of points with a mark per milestone, three rows of packs
with their rewards and buy buttons, and a close button. Run it after changing a layout:
tools/scenes/progress_gift_windows.py
"""
import os

from xmlwriter import Writer, rect, written_by

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFABS = os.path.join(ROOT, "data", "Prefabs")
ANIMATIONS = os.path.join(ROOT, "data", "SpintAnimaton")
OUTLINE = {"outline": "1", "outlineColor": "#241060FF", "font": "display"}
GOLD = "#FFE98AFF"
BAR_WIDTH = 600
BAR_X = 40


def text(w, name, value, size, box, pos="0,0", colour="#FFFFFFFF", align="MiddleCenter",
         active=True, **extra):
    w.open(name, **({} if active else {"active": "0"}))
    rect(w, box, pos)
    attrs = dict(OUTLINE)
    attrs.update(extra)
    w.comp("Text", text=value, fontSize=size, alignment=align, color=colour, raycastTarget="0",
           **attrs)
    w.close()


def image(w, name, sprite, box, pos="0,0", active=True, scale=None, **img):
    attrs = {} if active else {"active": "0"}
    if scale:
        attrs["scale"] = scale
    w.open(name, **attrs)
    rect(w, box, pos)
    img.setdefault("raycastTarget", "0")
    w.comp("Image", sprite=sprite, **img)


def write(rel, doc):
    path = os.path.join(ROOT, "data", rel)
    with open(path, "w", encoding="utf-8") as f:
        f.write(doc)


def bar_x(points, max_points):
    """Where a number of points lies along the bar, from its centre."""
    return round((min(points, max_points) / max_points - 0.5) * BAR_WIDTH)


# --- the reward item -----------------------------------------------------------------------------

def reward_item():
    w = Writer()
    w.begin("Template", "A reward of a progress gift's pack: its picture \"icon\" and the count "
                        "\"icon/value\"; the icon sits at (-22, -20) from the item's upper left "
                        "third.")
    w.open("increaseGiftItem")
    rect(w, "200,42")
    w.open("icon")
    w.comp("RectTransform", anchorMin="0.3,1", anchorMax="0.3,1", sizeDelta="36,36",
           anchoredPosition="-22,-20")
    w.comp("Image", sprite="Sprite/Item/item_11", preserveAspect="1", raycastTarget="0")
    text(w, "value", "", 20, "120,32", "78,0", align="MiddleLeft")
    w.close()
    w.close()
    write("Prefabs/item/increaseGiftItem.xml", w.finish())


# --- the window parts ----------------------------------------------------------------------------

def backdrop_and_panel(w, name, component, panel_path):
    """The window's root, its canvas and the dimmed backdrop; leaves the panel open."""
    w.open(name)
    w.comp("RectTransform", anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0")
    w.comp(component[0], **component[1])
    if panel_path == "Canvas/Panel/bg":
        w.open("Canvas")
        w.comp("RectTransform", anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0")
        w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    else:
        w.comp("Canvas", overrideSorting="1", sortingOrder="30")
    w.open("Panel")
    w.comp("RectTransform", anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0")
    w.comp("Image", color="0,0,0,0")
    w.open("bg")
    rect(w, "820,480")
    w.comp("Image", sprite="Sprite/UI/Offer/window")


def title(w, caption, width=440):
    image(w, "title", "Sprite/UI/reward/title_ribbon", "%d,72" % width, "0,222")
    text(w, "Text", caption, 26, "%d,44" % (width - 90), "0,4", outlineColor="#8A4A00FF")
    w.close()


def countdown(w, pos, active=True, shown=""):
    w.open("countTime", **({} if active else {"active": "0"}))
    rect(w, "170,32", pos)
    w.comp("Text", text=shown, fontSize=18, alignment="MiddleLeft", color=GOLD, raycastTarget="0",
           **OUTLINE)
    image(w, "clock", "Sprite/UI/progressGift/clock", "28,28", "-101,0")
    w.close()
    w.close()


def bar(w, root_path, pos, point_icon, steps_y=-32, badges=()):
    """The bar of points: its fill, the points plate with the gift's point item, the milestone
    mark that the window copies once per milestone, and tier badges above it."""
    w.open("img_progressBg")
    rect(w, "%d,26" % BAR_WIDTH, pos)
    w.comp("Image", sprite="Sprite/UI/Common/bar_bg", raycastTarget="0")
    w.comp("Slider", fillRect=root_path + "/img_progressBg/Fill")
    w.open("Fill")
    w.comp("RectTransform", anchorMin="0,0", anchorMax="0,1", pivot="0,0.5", sizeDelta="0,0",
           anchoredPosition="0,0")
    w.comp("Image", sprite="Sprite/UI/Common/bar_fill", raycastTarget="0")
    w.close()
    w.open("steps")
    w.comp("RectTransform", anchorMin="0,0", anchorMax="1,1", sizeDelta="0,0")
    w.close()
    w.open("stepMark", active="0")
    rect(w, "48,48")
    image(w, "icon", "Sprite/UI/progressGift/step_locked", "46,46")
    w.close()
    image(w, "check", "Sprite/UI/progressGift/check", "24,24", "15,-13", active=False)
    w.close()
    text(w, "num", "", 15, "70,22", "0,%d" % steps_y)
    w.close()
    for name, x, sprite in badges:
        w.open(name)
        rect(w, "48,48", "%d,40" % x)
        image(w, "icon", sprite, "48,48")
        w.close()
        w.close()
    image(w, "img_totalVal", "Sprite/UI/progressGift/points", "84,84", "-%d,0" % (BAR_WIDTH // 2 + 42))
    image(w, "icon", point_icon, "38,38", "0,10", preserveAspect="1")
    w.close()
    text(w, "txt_Value", "0", 18, "80,24", "0,-20")
    w.close()
    w.close()


def big_badge(w, pos, sprite, label, scale=None):
    w.open("img_bg", **({"scale": scale} if scale else {}))
    rect(w, "96,96", pos)
    image(w, "img_val", sprite, "96,96")
    w.close()
    text(w, "img_off", label, 24, "100,40", "0,0", outlineColor="#7A1240FF")
    w.close()


def row(w, index, glow):
    w.open("row%d" % index)
    rect(w, "236,270")
    w.comp("Image", sprite="Sprite/UI/Offer/step", raycastTarget="0")
    w.open("reward", position="0,30")
    rect(w, "210,180")
    w.comp("VerticalLayoutGroup", spacing="2", childAlignment="MiddleCenter")
    w.close()
    if glow:
        w.open("eff", position="0,-98")
        rect(w, "214,76")
        w.comp("Image", sprite="Sprite/UI/progressGift/sale_glow", raycastTarget="0")
        w.comp("SkeletonAnimation", dataPath="SpintAnimaton/progressGift/sale",
               animationName="sale", loop="1", color="1,1,1,0")
        w.close()
    w.open("btn_buy", position="0,-98")
    rect(w, "190,56")
    w.comp("Image", sprite="Sprite/UI/progressGift/btn_buy")
    w.comp("Button")
    text(w, "txt", "", 24, "170,40", "0,3", outlineColor="#6A3000FF")
    w.close()
    w.open("tag", active="0", position="70,116")
    rect(w, "88,36")
    w.comp("Image", sprite="Sprite/UI/progressGift/tag", raycastTarget="0")
    text(w, "txt", "", 18, "80,28", "0,1", outlineColor="#7A1240FF")
    w.close()
    w.close()


def rows(w, pos, glow, transparent=False):
    w.open("content", position=pos)
    rect(w, "760,270")
    if transparent:
        w.comp("CanvasGroup", alpha="0")
    w.comp("HorizontalLayoutGroup", spacing="14", childAlignment="MiddleCenter")
    for i in range(3):
        row(w, i, glow)
    w.close()


def close_button(w):
    w.open("btn_exit", position="384,212")
    rect(w, "64,64")
    w.comp("Image", sprite="Sprite/UI/Common/btn_close")
    w.comp("Button")
    w.close()


# --- the windows ---------------------------------------------------------------------------------

# component, template file, caption, points item, countdown, badges on the bar (points, sprite), big
# badge (sprite, label), countdown end of the template
GIFTS = [
    ("UI_ThanksGift", "UI_ThanksGift", "THANKSGIVING GIFTS", 104, True, None, None, ""),
    ("UI_SummerGift", "UI_SummerGift", "SUMMER GIFTS", 116, True, None, None, ""),
    ("UI_JourneyGift", "UI_JourneyGift", "JOURNEY GIFTS", 117, True, None, None, ""),
    ("ui_chrismasgift", "UI_christmasGift", "CHRISTMAS GIFTS", 107, True, None, None, ""),
    ("UI_BlackFridayGift", "UI_BlackFridayGift", "BLACK FRIDAY", 105, True,
     [("img_01", 500, "bf/gift_bf_20"), ("img_03", 1500, "bf/gift_bf_30"),
      ("img_05", 2500, "bf/gift_bf_50")], ("bf/gift_bf_50", "SALE"), "11/29/2021 0:00"),
    ("UI_IndependenceGift", "UI_IndependenceGift", "INDEPENDENCE DAY", 109, False,
     [("img_01", 500, "independe/gift_independence_20"),
      ("img_03", 1500, "independe/gift_independence_30"),
      ("img_05", 2500, "independe/gift_independence_50")],
     ("independe/gift_independence_20", ""), ""),
    ("UI_christmas2022Gift", "UI_christmas2022Gift", "CHRISTMAS STOCKINGS", 111, False, None,
     None, ""),
    ("UI_Easter2023Gift", "UI_easter2023Gift", "EASTER EGG HUNT", 113, False, None, None, ""),
]


def progress_gift(component, name, caption, point_item, counts, badges, badge, end):
    w = Writer()
    w.begin("Template", "%s: the panel \"Canvas/Panel/bg\" drops in over the dimmed "
                        "\"Canvas/Panel\"; three rows of packs under \"content\" and the bar "
                        "\"img_progressBg\" with a mark per milestone." % caption.title())
    attrs = {"mCountdownEnd": end} if end else {}
    backdrop_and_panel(w, name, (component, attrs), "Canvas/Panel/bg")
    title(w, caption)
    on_bar = [(n, bar_x(p, 2500), "Sprite/UI/" + s) for n, p, s in (badges or [])]
    bar(w, "Canvas/Panel/bg", "%d,112" % BAR_X, "Sprite/Item/item_%d" % point_item,
        badges=on_bar)
    rows(w, "0,-92", glow=bool(badges))
    if badge:
        big_badge(w, "-352,198", "Sprite/UI/" + badge[0], badge[1])
    # A sale past its end keeps the label's own words.
    countdown(w, "0,166", active=counts, shown="LAST CHANCE" if end else "")
    close_button(w)
    for _ in range(4):
        w.close()
    write("Prefabs/uiPrefab/%s.xml" % name, w.finish())


def weekend_gift():
    w = Writer()
    w.begin("Template", "Weekend Gift: the panel \"Panel/bg\" drops in over the dimmed \"Panel\"; "
                        "the gift \"anim_bg\" opens, then the rows (free pack first) fade in and "
                        "the bar with its two tier badges rises into place.")
    backdrop_and_panel(w, "UI_WeekendGift", ("UI_WeekendGift", {}), "Panel/bg")
    title(w, "WEEKEND GIFT", 340)
    w.open("anim_bg", position="-338,198")
    rect(w, "104,104")
    w.comp("Image", sprite="Sprite/UI/Offer/gift_box", preserveAspect="1", raycastTarget="0")
    w.comp("SkeletonAnimation", dataPath="SpintAnimaton/offer_gift", animationName="gift-standby",
           loop="1", color="1,1,1,0")
    w.close()
    badges = [("img_02", bar_x(500, 2500), "Sprite/UI/weekend/gift_weekend_20"),
              ("img_05", bar_x(1300, 2500), "Sprite/UI/weekend/gift_weekend_50")]
    bar(w, "Panel/bg", "%d,112" % BAR_X, "Sprite/Item/item_108", badges=badges)
    rows(w, "0,-92", glow=True, transparent=True)
    big_badge(w, "-228,192", "Sprite/UI/weekend/gift_weekend_20", "", scale="0.3,0.3,1")
    countdown(w, "270,164", active=False)
    close_button(w)
    for _ in range(3):
        w.close()
    write("Prefabs/uiPrefab/UI_WeekendGift.xml", w.finish())


def sale_glow():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The shine that runs over a discounted pack's buy button. %s -->" % written_by(),
             "<Skeleton>", '  <Animation name="sale" duration="1.6"/>', "</Skeleton>"]
    os.makedirs(os.path.join(ANIMATIONS, "progressGift"), exist_ok=True)
    write("SpintAnimaton/progressGift/sale.xml", "\n".join(lines) + "\n")


def main():
    reward_item()
    for gift in GIFTS:
        progress_gift(*gift)
    weekend_gift()
    sale_glow()


if __name__ == "__main__":
    main()
