/*
 * Renders small scenes into an offscreen picture and checks the result by reading pixels back at
 * canvas points. The origin is the centre of the canvas, y points up, and at 960 x 540 one canvas
 * unit is one pixel, so expected positions follow from node centres and half sizes. The fixture's
 * at() and inkIn() render before they read, so a property written directly shows without a step of
 * the engine; skeletons and particles are stepped first. Two tests instead compare whole pictures
 * with those of a fresh renderer, to prove that kept glyphs and sprite copies do not go stale.
 */
#include "engine/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <functional>
#include <string>

#include "OffscreenFixture.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/PlaceholderColor.h"
#include "engine/template/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/ReplayCheck.h"

using namespace engine;

namespace {

// Three steps of an 8-bit channel, about 0.012, which absorbs rounding in blending and conversion.
constexpr float kTolerance = 3.f / 255;

// Compares red, green and blue one by one and leaves alpha out, so two colours that differ in
// alpha alone count as near.
bool near(Color a, Color b, float tol = kTolerance) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol &&
           std::fabs(a.b - b.b) <= tol;
}

std::string str(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// Pixels of the offscreen picture read back at world points.
class RendererTest : public offscreentest::OffscreenTest {
  protected:
    // Renders the scene and reads the pixel at a world point (canvas units).
    Color at(float x, float y) {
        target_.renderer().render();
        auto c = target_.renderer().pixel(px(x, y));
        // An EXPECT rather than an ASSERT, because GoogleTest's fatal assertions work only in
        // functions that return void. The fallback below keeps an empty result from being
        // dereferenced.
        EXPECT_TRUE(c.has_value());
        return c.value_or(Color::clear());
    }
    // Pixels within a world rectangle that differ from the background.
    int inkIn(Rect r) {
        // Renders once and then samples each pixel at its centre, hence the half unit added to x
        // and y. The rectangle's x and y are its lower left corner, and it has to lie inside the
        // picture because the pixels are dereferenced directly. The wide tolerance of 0.1 keeps
        // faint edge pixels from counting as ink.
        target_.renderer().render();
        int ink = 0;
        for (float y = r.y + 0.5f; y < r.y + r.h; y += 1)
            for (float x = r.x + 0.5f; x < r.x + r.w; x += 1)
                if (!near(*target_.renderer().pixel(px(x, y)), Renderer::kBackground, 0.1f)) ++ink;
        return ink;
    }
    // Sets no sprite, so the image is a flat rectangle of the given colour, which makes the
    // expected pixel value known exactly.
    Image* plain(std::string_view name, Node* parent, Vec2 size, Vec2 pos, Color c) {
        Image* img = image(name, parent, size, pos);
        img->color = c;
        return img;
    }
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    // After each change, kept state draws the picture a renderer that never drew the scene
    // makes of it.
    template <size_t N>
    void expectEachLooksAsDrawnAfresh(const Change (&changes)[N]) {
        // Draws the scene once before the first change, so that there is kept state for the
        // changes to put out of date. The changes add up: none is undone before the next, so their
        // order in the array is part of the test.
        target_.renderer().render();
        for (const Change& c : changes) {
            c.change();
            target_.renderer().render();
            // SDL may batch render commands, so the pending ones are pushed through before the
            // pixels are read.
            SDL_RenderFlush(target_.sdlRenderer());
            const std::vector<uint32_t> kept = replaytest::outputPixels(target_);
            // Made anew for each change, so it holds no glyphs or sprite copies from earlier
            // frames. It draws the same engine scene as target_, and any difference therefore
            // comes from what target_ kept.
            OffscreenTarget fresh(960, 540);
            ASSERT_TRUE(fresh.ok());
            fresh.renderer().render();
            SDL_RenderFlush(fresh.sdlRenderer());
            // An empty string stands for equal pictures; otherwise the text says what differs and
            // is printed with the name of the change.
            EXPECT_EQ(replaytest::difference(kept, replaytest::outputPixels(fresh), 960), "")
                << c.what;
        }
    }
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

}  // namespace

TEST_F(RendererTest, TemplateShowsPlaceholderAndTextOverTheBackground) {
    data_.put("Prefabs/UI_Test.xml", R"(<Template>
      <Node name="UI_Test">
        <RectTransform sizeDelta="960,540"/>
        <Canvas/>
        <Node name="Icon" position="-200,100">
          <RectTransform sizeDelta="160,80"/><Image sprite="Sprite/no_such_icon"/></Node>
        <Node name="Label" position="150,-100">
          <RectTransform sizeDelta="300,60"/>
          <Text text="HELLO" fontSize="40" alignment="MiddleCenter" color="#FFFFFF"/>
        </Node>
      </Node></Template>)");
    ASSERT_NE(Templates::instantiate("Prefabs/UI_Test"), nullptr);

    Color icon = at(-200, 100);
    EXPECT_TRUE(near(icon, placeholderColor("Sprite/no_such_icon"))) << str(icon);
    // The icon is 160 wide, so its right edge is at -200 + 80 = -120 and this point lies 5 units
    // inside it. The looser tolerance lets the rim be shaded differently from the middle.
    EXPECT_TRUE(near(at(-200 + 75, 100), placeholderColor("Sprite/no_such_icon"), 0.25f)) << "rim";
    EXPECT_TRUE(near(at(-300, 100), Renderer::kBackground)) << "outside the placeholder";
    EXPECT_TRUE(near(at(400, 250), Renderer::kBackground));
    // The label's own rectangle: centre (150, -100) and size 300 x 60 give x from 0 to 300 and y
    // from -130 to -70.
    int ink = inkIn({0, -130, 300, 60});
    EXPECT_GT(ink, 300) << "the text's glyphs are drawn inside its rectangle";
    // This strip runs from y = -60 to -20, between the label's top edge and the icon, so ink here
    // would be text outside its box.
    EXPECT_EQ(inkIn({0, -60, 300, 40}), 0) << "and nothing above it";
}

TEST_F(RendererTest, LaterSiblingsAndHigherSortingOrdersDrawOnTop) {
    // The front canvas is created first, so it ends up on top through its sorting order and not
    // through the order of creation.
    Node* front = canvas("Front", 2);
    Node* back = canvas("Back", 1);
    plain("Under", back, {100, 100}, {0, 0}, kBlue);
    plain("Over", back, {100, 100}, {200, 0}, kBlue);
    plain("OverTop", back, {100, 100}, {200, 0}, kGreen);
    plain("Top", front, {50, 50}, {0, 0}, kRed);
    EXPECT_TRUE(near(at(0, 0), kRed)) << "the canvas with the higher order covers the other";
    // Inside the blue square, which reaches 50 units from the centre, but outside the red one,
    // which reaches 25.
    EXPECT_TRUE(near(at(40, 40), kBlue));
    EXPECT_TRUE(near(at(200, 0), kGreen)) << "the later sibling covers the earlier";
}

TEST_F(RendererTest, MaskClipsItsChildren) {
    Node* root = canvas("Canvas");
    Image* maskImage = plain("Mask", root, {100, 100}, {0, 0}, kBlue);
    maskImage->node()->addComponent<Mask>()->showMaskGraphic = false;
    plain("Wide", maskImage->node(), {400, 60}, {0, 0}, kRed);
    EXPECT_TRUE(near(at(0, 0), kRed));
    // The mask spans 50 units each way and the child 30 up and down, so at y = 40 the mask's own
    // blue is all that could show.
    EXPECT_TRUE(near(at(0, 40), Renderer::kBackground)) << "the hidden mask graphic is not drawn";
    EXPECT_TRUE(near(at(45, 0), kRed));
    // The child reaches x = 200 and the mask x = 50, so 45 and 60 lie on the two sides of the clip
    // edge.
    EXPECT_TRUE(near(at(60, 0), Renderer::kBackground)) << "clipped at the mask's edge";
    EXPECT_TRUE(near(at(-150, 0), Renderer::kBackground));
}

TEST_F(RendererTest, ScrollViewClipsItsContentWithoutAMask) {
    Node* root = canvas("Canvas");
    Image* view = plain("View", root, {100, 100}, {0, 0}, kBlue);
    // There is no Mask component here; the ScrollRect alone has to clip the 400 wide row to the
    // view's 100.
    view->node()->addComponent<ScrollRect>();
    plain("Row", view->node(), {400, 60}, {0, 0}, kRed);
    EXPECT_TRUE(near(at(45, 0), kRed));
    EXPECT_TRUE(near(at(60, 0), Renderer::kBackground)) << "clipped at the viewport's edge";
}

TEST_F(RendererTest, CanvasGroupAlphaFadesTheSubtree) {
    Node* root = canvas("Canvas");
    Node* group = box("Group", root, {300, 300});
    group->addComponent<CanvasGroup>()->alpha = 0.5f;
    Node* inner = box("Inner", group, {300, 300});
    // Group alphas multiply down the tree: an image in the inner group gets 0.5 * 0.5 = 0.25, one
    // directly in the outer group gets 0.5.
    inner->addComponent<CanvasGroup>()->alpha = 0.5f;
    plain("Half", group, {100, 100}, {-100, 0}, Color::white());
    plain("Quarter", inner, {100, 100}, {100, 0}, Color::white());
    Color bg = Renderer::kBackground;
    EXPECT_TRUE(near(at(-100, 0), lerp(bg, Color::white(), 0.5f), 2.f / 255)) << str(at(-100, 0));
    EXPECT_TRUE(near(at(100, 0), lerp(bg, Color::white(), 0.25f), 2.f / 255)) << str(at(100, 0));
}

TEST_F(RendererTest, FilledAndRotatedImagesCoverTheirPart) {
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        float amount;
        float rotation;
        Vec2 inside, outside;  // offsets from the image's centre (a 200 x 200 square)
    };
    // Each pair of points straddles the edge of the filled part. Half from the left covers x from
    // -100 to 0. A quarter from the top covers y from 50 to 100. A quarter turn from the bottom
    // covers the lower left. Turned by 45 degrees, the square reaches 141 units up, so (0, 130) is
    // inside, while (90, 90) lies 127 units out along a direction where the side is only 100 away.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.5f, 0, {-50, 0}, {50, 0}},
        {"vertical from the top", FillMethod::Vertical, 1, 0.25f, 0, {0, 80}, {0, 20}},
        {"radial quarter from the bottom",
         FillMethod::Radial360,
         0,
         0.25f,
         0,
         {-50, -50},
         {50, -50}},
        {"whole square turned 45 degrees", FillMethod::Horizontal, 0, 1, 45, {0, 130}, {90, 90}},
    };
    for (const Case& c : cases) {
        // Drops the scene of the case before; without it the earlier image would still be drawn
        // and could cover the outside point.
        Engine::reset();
        Node* root = canvas("Canvas");
        Image* img = image("Fill", root, {200, 200});
        img->sprite = "Sprite/fill_test";
        img->type = ImageType::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        img->node()->setLocalRotationZ(c.rotation);
        Color want = placeholderColor("Sprite/fill_test");
        EXPECT_TRUE(near(at(c.inside.x, c.inside.y), want)) << c.what;
        EXPECT_TRUE(near(at(c.outside.x, c.outside.y), Renderer::kBackground)) << c.what;
    }
}

TEST_F(RendererTest, SpriteWithAPictureDrawsThePictureTinted) {
    putPng("Sprite/pic.png", 16, 16, {200, 100, 50, 255});
    Node* root = canvas("Canvas");
    Image* img = image("Pic", root, {120, 60});
    img->sprite = "Sprite/pic";
    EXPECT_TRUE(near(at(0, 0), Color::rgb8(200, 100, 50))) << str(at(0, 0));
    // The tint multiplies each channel of the picture, so green goes from 100 to 50 while red and
    // blue stay.
    img->color = {1, 0.5f, 1, 1};
    EXPECT_TRUE(near(at(0, 0), Color::rgb8(200, 50, 50), 2.f / 255)) << str(at(0, 0));
    img->grey = true;
    Color grey = at(0, 0);
    // Grey is judged by the three channels being equal, whatever the brightness.
    EXPECT_TRUE(std::fabs(grey.r - grey.g) < 0.01f && std::fabs(grey.g - grey.b) < 0.01f)
        << str(grey);
}

namespace {

// The CRC-32 that PNG chunks carry, worked out bit by bit from the lowest bit up. The register
// starts as all ones and is inverted at the end; a reader that checks the sum would reject the
// chunk if either step were left out.
uint32_t crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    // Read as unsigned char, because a negative char would be sign-extended and disturb the upper
    // 24 bits.
    for (unsigned char b : bytes) {
        c ^= b;
        // 0u - (c & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied exactly when a one is shifted out.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// PNG stores its integers with the most significant byte first, whatever the machine's own order:
// 0x01020304 becomes the bytes 1, 2, 3, 4.
std::string bigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// The PNG file with a text chunk "key\0value" right after its header, as the art tools write.
void addTextChunk(const std::filesystem::path& file, std::string_view key, std::string_view value) {
    auto bytes = Files::readAll(file);
    ASSERT_TRUE(bytes.has_value());
    std::string png(bytes->begin(), bytes->end());
    // The zero byte is built by count, since a literal holding just "\0" would be taken as an
    // empty C string and the separator would be lost.
    std::string body = "tEXt" + std::string(key) + std::string(1, '\0') + std::string(value);
    // A chunk is its length, type, data and checksum. The length counts the data alone, hence the
    // 4 type bytes taken off, while the checksum covers type and data. For "border" and
    // "10,10,10,10" the body has 4 + 6 + 1 + 11 = 22 bytes and the length written is 18.
    std::string chunk =
        bigEndian(static_cast<uint32_t>(body.size() - 4)) + body + bigEndian(crc32(body));
    // Offset 33 is the end of the header chunk: 8 bytes of signature, 8 of length and type, 13 of
    // header data and 4 of checksum. PNG requires that chunk to come first, so the offset holds
    // for any valid file.
    png.insert(8 + 8 + 13 + 4, chunk);
    ASSERT_TRUE(Files::writeAtomic(file, png));
}

}  // namespace

TEST_F(RendererTest, SpriteWithABorderKeepsItsEdgesWhenDrawnLarger) {
    // A 30 x 30 picture: a red frame 10 pixels wide round a green middle.
    std::filesystem::create_directories(data_.path() / "Sprite");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect middle{10, 10, 10, 10};
    SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    // The same picture is saved twice, so the border note added to one of the files is the only
    // difference between them.
    for (const char* name : {"framed", "stretched"})
        ASSERT_EQ(IMG_SavePNG(s, (data_.path() / "Sprite" / (std::string(name) + ".png")).c_str()),
                  0);
    SDL_FreeSurface(s);
    addTextChunk(data_.path() / "Sprite/framed.png", "border", "10,10,10,10");
    EXPECT_EQ(readSpriteBorder(data_.path() / "Sprite/framed.png"), (SpriteBorder{10, 10, 10, 10}));
    EXPECT_EQ(readSpriteBorder(data_.path() / "Sprite/stretched.png"), std::nullopt);

    Node* root = canvas("Canvas");
    image("Framed", root, {300, 90}, {0, 100})->sprite = "Sprite/framed";
    image("Stretched", root, {300, 90}, {0, -100})->sprite = "Sprite/stretched";
    // The image's left edge is at -150, so this point is 5 units in, inside the 10 unit border.
    EXPECT_TRUE(near(at(-150 + 5, 100), kRed));
    EXPECT_TRUE(near(at(-150 + 25, 100), kGreen)) << "the border stays 10 units wide";
    // The image is 90 high around y = 100, so its top edge is at 145 and this point is 5 units
    // below it.
    EXPECT_TRUE(near(at(0, 100 + 40), kRed)) << "top edge";
    EXPECT_TRUE(near(at(0, 100), kGreen));
    // Stretched from 30 to 300 wide, the red frame grows from 10 to 100 units, so 25 units in is
    // still red here although it is green in the framed image.
    EXPECT_TRUE(near(at(-150 + 25, -100), kRed)) << "without a border the frame stretches";
}

TEST_F(RendererTest, DamagedBorderNotesAreIgnored) {
    const char* values[] = {"10,10,10", "a,b,c,d", "", "1,2,3,4,5", "99999,1,1,1"};
    for (const char* v : values) {
        // The picture is written again on each pass, because addTextChunk edits the file in place
        // and the notes would otherwise pile up in it.
        putPng("Sprite/odd.png", 8, 8, {255, 255, 255, 255});
        addTextChunk(data_.path() / "Sprite/odd.png", "border", v);
        EXPECT_EQ(readSpriteBorder(data_.path() / "Sprite/odd.png"), std::nullopt) << v;
    }
    // A file that is no PNG, and one that does not exist, also give no border rather than an
    // error.
    data_.put("Sprite/not_png.png", "hello, world");
    EXPECT_EQ(readSpriteBorder(data_.path() / "Sprite/not_png.png"), std::nullopt);
    EXPECT_EQ(readSpriteBorder(data_.path() / "Sprite/missing.png"), std::nullopt);
}

TEST_F(RendererTest, ShippedSpritesDrawAsTheirPicturesAtTheirOwnSize) {
    // Replaces the fixture's own data folder, so the sprites below come from the game's data.
    Resources::setDataDir(BINGO_DATA_DIR);
    struct Case {
        const char* sprite;
        Vec2 size;
    };
    const Case cases[] = {{"Sprite/UI/Common/btn_ok", {200, 68}},
                          {"Sprite/UI/Common/msg_bg", {540, 320}},
                          {"Sprite/Item/item_11", {90, 90}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        Engine::reset();
        Node* root = canvas("Canvas");
        image("Pic", root, c.size)->sprite = c.sprite;
        std::string file = BINGO_DATA_DIR "/" + std::string(c.sprite) + ".png";
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr);
        // Converted so that a pixel can be read as one 32-bit value with alpha in the top byte,
        // then red, green and blue, whatever format the file was loaded in.
        SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        // The comparison is pixel for pixel, which holds only while the image is drawn at the
        // file's own width.
        ASSERT_EQ(png->w, static_cast<int>(c.size.x));
        // Opaque pixels along the middle row come out as the picture has them.
        int compared = 0;
        // Stays 4 pixels clear of both ends and takes every 7th pixel: 28 samples for a width of
        // 200, 12 for a width of 90.
        for (int x = 4; x < png->w - 4; x += 7) {
            // Indexes the middle row as h / 2 full rows of w pixels, which relies on the rows
            // being packed without padding.
            uint32_t p = static_cast<const uint32_t*>(png->pixels)[png->h / 2 * png->w + x];
            // A pixel that is not fully opaque is blended with the background, so its drawn colour
            // would not be the file's.
            if ((p >> 24) != 255) continue;
            Color want = Color::rgb8(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                     static_cast<uint8_t>(p));
            // Turns a pixel of the file into a canvas point at its centre. For a width of 200, x =
            // 4 gives 4.5 - 100 = -95.5. The line for y is reversed because rows run downwards and
            // canvas y upwards.
            float cx = static_cast<float>(x) + 0.5f - c.size.x / 2;
            float cy = c.size.y / 2 - (static_cast<float>(png->h / 2) + 0.5f);
            EXPECT_TRUE(near(at(cx, cy), want, 4.f / 255)) << x << ": " << str(at(cx, cy));
            ++compared;
        }
        SDL_FreeSurface(png);
        // Guards against a middle row with hardly any opaque pixels, where the loop would pass
        // without having compared much.
        EXPECT_GT(compared, 5);
    }
}

TEST_F(RendererTest, TextOutlineAndRichTextColoursShow) {
    Node* root = canvas("Canvas");
    Node* n = box("Label", root, {400, 80});
    auto* text = n->addComponent<Text>();
    text->text = "<color=#FF0000>MMMM</color>MMMM";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = kBlue;
    target_.renderer().render();
    // Reads the picture as it was last rendered and does not render itself, so a render() has to
    // come after each change and before the next count.
    auto count = [&](Color want, float x0, float x1) {
        int hits = 0;
        for (float x = x0; x < x1; x += 1)
            for (float y = -20; y < 20; y += 1)
                if (near(*target_.renderer().pixel(px(x, y)), want, 0.08f)) ++hits;
        return hits;
    };
    EXPECT_GT(count(kRed, -200, 0), 100) << "the tagged half is red";
    // Both halves hold the same four letters and the text is centred, so the colours meet at x =
    // 0. Counting from 5 leaves out the glyph edges near that line.
    EXPECT_EQ(count(kRed, 5, 200), 0);
    EXPECT_GT(count(kBlue, 5, 200), 100) << "the rest has the text's colour";
    // Shows that no green is there before the outline is switched on, so the green counted later
    // belongs to the outline.
    EXPECT_EQ(count(kGreen, -200, 200), 0);
    text->outline = true;
    text->outlineColor = kGreen;
    text->outlineDistance = {2, -2};
    target_.renderer().render();
    EXPECT_GT(count(kGreen, -200, 200), 50) << "the outline shows around the glyphs";
}

// A text drawn again is issued from the glyph draws kept from the frame before. After each
// change the picture is the one a renderer that never drew the scene makes of it.
TEST_F(RendererTest, TextsDrawnFromKeptGlyphsLookAsDrawnAfresh) {
    Node* root = canvas("Canvas");
    auto label = [&](const char* name, Vec2 pos, const char* s) {
        auto* t = box(name, root, {360, 70}, pos)->addComponent<Text>();
        t->text = s;
        t->fontSize = 32;
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    };
    Text* score = label("Score", {-250, 150}, "12 <color=#FF0000>BINGO</color>");
    Text* rim = label("Rim", {250, 150}, "WIN 75");
    rim->outline = true;
    rim->outlineColor = kGreen;
    Text* turned = label("Turned", {-250, -100}, "LUCKY");
    turned->node()->setLocalRotationZ(15);
    Node* group = box("Group", root, {400, 200}, {250, -100});
    auto* fade = group->addComponent<CanvasGroup>();
    fade->alpha = 0.6f;
    // This text sits on the same node as the CanvasGroup, so the fade has to reach the group's own
    // graphic and not just its children.
    auto* faded = group->addComponent<Text>();
    faded->text = "FADED";
    faded->fontSize = 28;

    // Each entry alters one thing that kept glyph draws could miss. "21" for "12" keeps the same
    // glyphs and length, so the content itself has to be compared. Clearing the glyph cache comes
    // last and drops the glyphs that earlier draws were made from.
    const Change cases[] = {
        {"nothing changed", [] {}},
        {"same shapes in another order", [&] { score->text = "21 <color=#FF0000>BINGO</color>"; }},
        {"another text", [&] { score->text = "1234567"; }},
        {"colour", [&] { rim->color = kBlue; }},
        {"outline colour", [&] { rim->outlineColor = kRed; }},
        {"outline distance",
         [&] {
             rim->outlineDistance = {3, -1};
         }},
        {"outline off", [&] { rim->outline = false; }},
        {"font size", [&] { turned->fontSize = 40; }},
        {"turn", [&] { turned->node()->setLocalRotationZ(0); }},
        {"moved",
         [&] {
             score->node()->setLocalPosition({-200, 180, 0});
         }},
        {"parent moved",
         [&] {
             // Leaves the labels' own transforms alone, so kept draws have to notice a change made
             // further up the tree.
             root->setLocalScale({0.8f, 0.8f, 1});
         }},
        {"fade", [&] { fade->alpha = 0.3f; }},
        {"grey", [&] { faded->grey = true; }},
        {"font", [&] { faded->font = "display"; }},
        {"glyphs dropped", [&] { target_.renderer().glyphs().clear(); }},
    };
    expectEachLooksAsDrawnAfresh(cases);
}

TEST_F(RendererTest, ImagesDrawnFromKeptPicturesLookAsDrawnAfresh) {
    putPng("Sprite/gold.png", 16, 16, {240, 190, 40, 255});
    putPng("Sprite/plum.png", 24, 12, {120, 40, 160, 255});
    Node* root = canvas("Canvas");
    Image* coin = image("Coin", root, {120, 80}, {-200, 100});
    coin->sprite = "Sprite/gold";
    Image* badge = image("Badge", root, {90, 90}, {150, 100});
    badge->sprite = "Sprite/plum";
    Image* turned = image("Turned", root, {100, 60}, {-150, -120});
    turned->sprite = "Sprite/gold";
    turned->node()->setLocalRotationZ(20);

    // Covers a sprite name changing, being rewritten with equal text, leading to no picture, and
    // coming back, then size, greyness and cleared caches. An image that held on to its earlier
    // picture would differ from the fresh renderer's.
    const Change cases[] = {
        {"nothing changed", [] {}},
        {"another picture", [&] { coin->sprite = "Sprite/plum"; }},
        {"the same name written again", [&] { coin->sprite = std::string("Sprite/plum"); }},
        {"a name without a picture", [&] { badge->sprite = "Sprite/none"; }},
        {"no sprite", [&] { badge->sprite.clear(); }},
        {"a picture again", [&] { badge->sprite = "Sprite/gold"; }},
        {"resized",
         [&] {
             coin->rectTransform()->sizeDelta = {200, 50};
         }},
        {"grey", [&] { coin->grey = true; }},
        {"grey off", [&] { coin->grey = false; }},
        {"a turned picture changed", [&] { turned->sprite = "Sprite/plum"; }},
        {"pictures dropped", [&] { target_.renderer().sprites().clear(); }},
        {"scaled copies started over",
         [&] {
             // Every size a new copy: the cache fills up and drops the copies drawn before.
             Vec2 kept = coin->rectTransform()->sizeDelta;
             // Runs kMaxScaled + 1 times, one size more than the cache has room for. Width counts
             // through 400 values and height goes up by one after each round, so no size repeats:
             // i = 401 gives 41 x 21.
             for (size_t i = 0; i <= SpriteCache::kMaxScaled; ++i) {
                 coin->rectTransform()->sizeDelta = {40 + static_cast<float>(i % 400),
                                                     20 + static_cast<float>(i / 400)};
                 target_.renderer().render();
             }
             // Back to the size used before the loop, whose scaled copy may be gone by now and
             // then has to be made again.
             coin->rectTransform()->sizeDelta = kept;
         }},
    };
    expectEachLooksAsDrawnAfresh(cases);
}

TEST_F(RendererTest, CopiesDroppedFromAFullCacheAreFreedOnceTheFrameIsDrawn) {
    putPng("Sprite/gold.png", 16, 16, {240, 190, 40, 255});
    Node* root = canvas("Canvas");
    Image* coin = image("Coin", root, {120, 80}, {0, 0});
    coin->sprite = "Sprite/gold";
    // Every frame a new size: the scaled copies fill up and start over more than once.
    for (size_t i = 0; i <= 2 * SpriteCache::kMaxScaled + 1; ++i) {
        coin->rectTransform()->sizeDelta = {40 + static_cast<float>(i % 400),
                                            20 + static_cast<float>(i / 400)};
        target_.renderer().render();
        // Dropped copies may still be in use by the frame being drawn, so they are set aside and
        // freed at its end. None may be left once render() returns; otherwise they would pile up
        // from frame to frame.
        ASSERT_EQ(target_.renderer().sprites().retiredCount(), 0u) << "after frame " << i;
    }
    // The last size drawn still shows the right picture after the cache has started over.
    EXPECT_TRUE(near(at(0, 0), Color::rgb8(240, 190, 40))) << str(at(0, 0));
}

TEST_F(RendererTest, SkeletonsDrawAGlowOfTheirColourAndABannerNamingTheirAnimation) {
    Node* root = canvas("Canvas");
    Node* sk = box("Skeleton", root, {100, 100}, {-200, 0});
    auto* anim = sk->addComponent<SkeletonAnimation>();
    anim->dataPath = "SpintAnimaton/none";
    steps(2);
    const Color own = placeholderColor("SpintAnimaton/none");
    auto distance = [](Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    Color glow = at(-200 + 30, 0);
    // The glow is blended with what lies below, so its exact colour is not known. It is enough
    // that it is closer to the skeleton's own colour than the bare background is.
    EXPECT_LT(distance(glow, own), distance(Renderer::kBackground, own)) << str(glow);
    // The box reaches 50 units from its centre, so 90 is well outside it.
    EXPECT_TRUE(near(at(-200 + 90, 0), Renderer::kBackground)) << "the glow stays near its box";

    const Color banner = Color::rgb8(0x4B, 0x26, 0xB4);
    // Counts banner coloured pixels in a band of 120 x 35 below the skeleton's centre at x = -200.
    // It renders first, so the animation set further down shows without another step.
    auto bannerPixels = [&] {
        target_.renderer().render();
        int hits = 0;
        for (float y = -40; y < -5; y += 1)
            for (float x = -260; x < -140; x += 1)
                if (near(*target_.renderer().pixel(px(x, y)), banner, 0.04f)) ++hits;
        return hits;
    };
    EXPECT_LT(bannerPixels(), 20) << "no banner without an animation";
    anim->setAnimation(0, "win", false);
    EXPECT_GT(bannerPixels(), 150) << "a banner below the centre names the animation";
}

TEST_F(RendererTest, SkeletonsTakeTheirPlaceInTheSceneAmongTheGraphics) {
    Node* root = canvas("Canvas");
    // Adds the skeleton as the parent's newest child, so the order of the calls below is the order
    // of the siblings.
    auto skeleton = [&](const char* name, Node* parent, Vec2 pos) {
        box(name, parent, {100, 100}, pos)->addComponent<SkeletonAnimation>()->dataPath =
            "SpintAnimaton/none";
    };
    // Each case: what lies at its x, and whether the skeleton's glow shows over it.
    plain("RedUnder", root, {160, 160}, {-360, 0}, kRed);
    skeleton("OverRed", root, {-360, 0});
    skeleton("UnderGreen", root, {-120, 0});
    plain("Green", root, {160, 160}, {-120, 0}, kGreen);
    Node* panel = plain("Panel", root, {160, 160}, {120, 0}, kBlue)->node();
    // Two levels below the panel and at its centre, so the skeleton has to be drawn after a
    // graphic that is not its direct parent.
    skeleton("InThePanel", box("Deep", panel, {10, 10}), {0, 0});
    plain("Cover", root, {160, 160}, {360, 0}, kRed);
    Node* later = canvas("Later", 2);
    // Gives the later canvas a graphic of its own, far from the skeleton. The canvas after it has
    // none, which tests a canvas where a skeleton is the only thing to draw.
    plain("Dot", later, {4, 4}, {0, -250}, kBlue);
    skeleton("OverTheCover", later, {360, 0});
    Node* empty = canvas("Empty", 3);
    skeleton("AloneInItsCanvas", empty, {-120, 180});
    steps(2);

    // The glow's exact colour depends on what lies beneath, so these checks ask only whether the
    // flat colour underneath has been altered.
    EXPECT_FALSE(near(at(-360, 0), kRed)) << "drawn after the graphic before it";
    EXPECT_TRUE(near(at(-120, 0), kGreen)) << "covered by the graphic after it";
    EXPECT_FALSE(near(at(120, 0), kBlue)) << "deep under a graphic's node, drawn after it";
    EXPECT_FALSE(near(at(360, 0), kRed)) << "a later canvas draws over the first";
    EXPECT_FALSE(near(at(-120, 180), Renderer::kBackground)) << "a canvas with no graphics";
}

TEST_F(RendererTest, ParticlesBurstWhilePlaying) {
    Node* root = canvas("Canvas");
    Node* fx = box("Fx", root, {10, 10}, {200, 0});
    auto* effect = fx->addComponent<ParticleEffect>();
    effect->duration = 1;
    effect->loop = true;
    steps(2);
    ASSERT_TRUE(effect->isPlaying());
    EXPECT_GT(inkIn({150, -50, 100, 100}), 10) << "a burst around the effect";
    effect->stop();
    // No step lies between the stop and this count, so stop() has to take away the particles in
    // flight as well as end the burst.
    EXPECT_EQ(inkIn({150, -50, 100, 100}), 0);
}

TEST_F(RendererTest, ScreenshotWritesThePicture) {
    Node* root = canvas("Canvas");
    // Covers the whole canvas, so any pixel of the saved file will do for the check below.
    plain("Red", root, {960, 540}, {0, 0}, kRed);
    target_.renderer().render();
    std::string file = (data_.path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(target_.renderer().savePng(file, &error)) << error;
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 960);
    EXPECT_EQ(s->h, 540);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    uint32_t p = static_cast<uint32_t*>(argb->pixels)[100];
    // The mask drops the alpha byte and leaves 0xRRGGBB to compare.
    EXPECT_EQ(p & 0xFFFFFFu, 0xFF0000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    // The folder does not exist, so saving has to report failure and fill in the message instead
    // of creating the folder.
    EXPECT_FALSE(target_.renderer().savePng((data_.path() / "no/such/dir/x.png").string(), &error));
    EXPECT_FALSE(error.empty());
}

TEST(PlaceholderColor, IsStablePerNameAndTellsNamesApart) {
    const char* names[] = {
        "Sprite/btn_play", "Sprite/btn_plax", "Sprite/img_toastbg", "Sprite/a", "Sprite/b",
        "Sprite/coin",     "Sprite/coin1",    "Sprite/coin2",       "",         "Sprite/ball_01"};
    for (const char* n : names) {
        Color c = placeholderColor(n);
        // The second call passes the same characters from another address, so the colour has to
        // depend on the text and not on the pointer.
        EXPECT_EQ(c, placeholderColor(std::string(n))) << n;
        EXPECT_EQ(c.a, 1.f);
        // The usual luma weights for red, green and blue; the bounds keep a placeholder from being
        // close to black or white.
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        EXPECT_GT(l, 0.2f) << n;
        EXPECT_LT(l, 0.95f) << n;
    }
    for (const char* a : names)
        for (const char* b : names)
            if (std::string(a) != b) {
                // near() is false as soon as one channel differs by more than 0.02, so each pair
                // of different names has to be that far apart in at least one. Names one letter
                // apart, such as btn_play and btn_plax, are the hard ones.
                EXPECT_FALSE(near(placeholderColor(a), placeholderColor(b), 0.02f))
                    << a << " / " << b;
            }
}

// A backdrop over the whole screen hides the background only where it really covers it.
TEST_F(RendererTest, ABackdropShowsTheBackgroundWhereverItDoesNotHideIt) {
    putPng("Sprite/solid.png", 8, 8, {200, 100, 50, 255});
    putPng("Sprite/glass.png", 8, 8, {200, 100, 50, 128});
    const Color picture = Color::rgb8(200, 100, 50);
    // The top colour drawn at opacity a over an opaque one: red 200 at 0.5 gives 100 plus half of
    // the background's red.
    auto blend = [](Color top, Color below, float a) {
        return Color{top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
                     top.b * a + below.b * (1 - a), 1};
    };
    struct Case {
        const char* what;
        const char* sprite;
        float alpha;
        Vec2 size, pos;
        Vec2 probe;
        Color expected;
    };
    // In each case but the first, some background has to show. The last backdrop is moved 20 to
    // the right, so its left edge is at -460 and the probe at -475 falls in the uncovered strip.
    const Case cases[] = {
        {"opaque, the whole screen", "Sprite/solid", 1, {960, 540}, {0, 0}, {0, 0}, picture},
        {"see-through picture",
         "Sprite/glass",
         1,
         {960, 540},
         {0, 0},
         {0, 0},
         blend(picture, Renderer::kBackground, 128.f / 255)},
        {"faded",
         "Sprite/solid",
         0.5f,
         {960, 540},
         {0, 0},
         {0, 0},
         blend(picture, Renderer::kBackground, 0.5f)},
        {"short of the left edge",
         "Sprite/solid",
         1,
         {960, 540},
         {20, 0},
         {-475, 0},
         Renderer::kBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the backdrop of the case before, which would otherwise show through or beside
        // this one.
        Engine::reset();
        Node* root = canvas("Canvas");
        Image* img = image("Backdrop", root, c.size, c.pos);
        img->sprite = c.sprite;
        img->color = {1, 1, 1, c.alpha};
        Color got = at(c.probe.x, c.probe.y);
        EXPECT_TRUE(near(got, c.expected)) << str(got) << " instead of " << str(c.expected);
    }
}
