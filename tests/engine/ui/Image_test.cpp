/*
 * Builds images under a test canvas, reads back their triangle meshes and compares area, bounds
 * and colour with values worked out by hand. Two helpers reduce a mesh to one area and one
 * rectangle, so those checks do not depend on how it is cut into triangles. Coordinates are local
 * to the image with y upwards: a centred 100 x 100 image spans -50 to 50. The sprite tests first
 * write small files into a data folder, then point an image at them by path.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <functional>

#include "UiTestSupport.h"
#include "engine/base/Resources.h"
#include "support/TestDataFolder.h"

using namespace engine;

namespace {

// Adds half the absolute cross product of two edges per triangle. The absolute value makes winding
// irrelevant, but overlapping triangles count twice. A mesh without indices gives 0.
float meshArea(const UiMesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
             c = m.vertices[m.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Starts from an inverted box that the first vertex replaces, so a mesh without vertices gives a
// negative width. It reads vertices, not indices: a vertex no triangle uses still widens the
// result.
Rect meshBounds(const UiMesh& m) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const UiVertex& v : m.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

class ImageTest : public uitest::UiTest {};

struct FillCase {
    const char* what;
    FillMethod method;
    // Its meaning depends on the method: 1 is the right edge for Horizontal but the top edge for
    // Vertical, while Radial360 starts at the bottom for 0 and at the top for 2.
    int origin;
    bool clockwise;
    float amount;
    float area;   // of the 100 x 100 square
    Rect bounds;  // of the drawn part (w = 0: not checked)
};

TEST_F(ImageTest, FillAmountCoversThatPartOfTheRectangle) {
    // A clockwise Radial360 sweep from the bottom goes left first: an eighth leaves the triangle
    // (0, 0), (0, -50), (-50, -50) with area 50 * 50 / 2 = 1250. A quarter completes the
    // lower-left 50 x 50 square, 2500; counter-clockwise it is the lower-right one.
    const FillCase cases[] = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.25f,
         2500,
         {-50, -50, 25, 100}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.25f,
         2500,
         {25, -50, 25, 100}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, 5000, {-50, 0, 100, 50}},
        {"vertical clamps above 1",
         FillMethod::Vertical,
         0,
         true,
         1.5f,
         10000,
         {-50, -50, 100, 100}},
        {"radial360 eighth", FillMethod::Radial360, 0, true, 0.125f, 1250, {-50, -50, 50, 50}},
        {"radial360 quarter clockwise from the bottom",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         2500,
         {-50, -50, 50, 50}},
        {"radial360 quarter counter-clockwise",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         2500,
         {0, -50, 50, 50}},
        {"radial360 half from the top",
         FillMethod::Radial360,
         2,
         true,
         0.5f,
         5000,
         {0, -50, 50, 100}},
        {"radial360 full", FillMethod::Radial360, 0, true, 1, 10000, {-50, -50, 100, 100}},
        {"radial180 half", FillMethod::Radial180, 0, true, 0.5f, 5000, {-50, -50, 50, 100}},
        {"radial90 half from the lower-left", FillMethod::Radial90, 0, true, 0.5f, 5000, {}},
        {"radial90 full", FillMethod::Radial90, 3, false, 1, 10000, {-50, -50, 100, 100}},
    };
    Node* root = canvas("Canvas");
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        Image* img = image("Fill", root, {100, 100});
        img->type = ImageType::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        const UiMesh& m = img->mesh();
        EXPECT_NEAR(meshArea(m), c.area, 1);
        if (c.bounds.w > 0) {
            Rect b = meshBounds(m);
            EXPECT_NEAR(b.x, c.bounds.x, 1e-2f);
            EXPECT_NEAR(b.y, c.bounds.y, 1e-2f);
            EXPECT_NEAR(b.w, c.bounds.w, 1e-2f);
            EXPECT_NEAR(b.h, c.bounds.h, 1e-2f);
        }
    }
}

TEST_F(ImageTest, EmptyFillDrawsNothingAndRadialFillIgnoresTheAspect) {
    Node* root = canvas("Canvas");
    Image* img = image("Fill", root, {200, 100});
    img->type = ImageType::Filled;
    img->fillAmount = 0;
    EXPECT_TRUE(img->mesh().empty());
    img->fillAmount = 0.25f;
    // A quarter of 200 x 100. The image has already built an empty mesh, so the new amount must
    // also cause a rebuild.
    EXPECT_NEAR(meshArea(img->mesh()), 5000, 1);
}

TEST_F(ImageTest, SimpleImageIsOneQuadInItsColour) {
    Node* root = canvas("Canvas");
    Image* img = image("Plain", root, {40, 20}, {5, 5});
    img->color = Color{1, 0, 0, 0.5f};
    const UiMesh& m = img->mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.indices.size(), 6u);
    EXPECT_EQ(m.vertices[0].color, img->color);
    // The offset {5, 5} moves the node, not the mesh: the bounds stay centred on the pivot.
    EXPECT_EQ(meshBounds(m), (Rect{-20, -10, 40, 20}));
}

// The mesh is kept while nothing it is built from changes, and a change to any of those fields,
// or to the parent's rectangle a stretched image fills, builds it again: the result is what a
// new image with the same fields builds.
TEST_F(ImageTest, AKeptMeshFollowsEveryFieldItIsBuiltFrom) {
    struct Case {
        const char* what;
        std::function<void(Image&, RectTransform& frame)> change;
    };
    const Case cases[] = {
        {"colour",
         [](Image& i, RectTransform&) {
             i.color = Color{0, 1, 0, 0.5f};
         }},
        {"own size",
         [](Image& i, RectTransform&) {
             i.rectTransform()->sizeDelta = {-30, -4};
         }},
        {"pivot",
         [](Image& i, RectTransform&) {
             i.rectTransform()->pivot = {0, 1};
         }},
        {"parent's size",
         [](Image&, RectTransform& frame) {
             frame.sizeDelta = {300, 80};
         }},
        {"type", [](Image& i, RectTransform&) { i.type = ImageType::Simple; }},
        {"fill amount", [](Image& i, RectTransform&) { i.fillAmount = 0.8f; }},
        {"fill method", [](Image& i, RectTransform&) { i.fillMethod = FillMethod::Vertical; }},
        {"fill origin", [](Image& i, RectTransform&) { i.fillOrigin = 2; }},
        {"fill direction", [](Image& i, RectTransform&) { i.fillClockwise = false; }},
    };
    // Anchors on the parent's corners make the size the parent's plus sizeDelta: 200 x 100 with
    // {-10, -10} gives 190 x 90. Both images come from here, so fields that no case changes agree
    // from the start.
    auto stretched = [](Node* frame, const char* name) {
        Image* img = image(name, frame, {-10, -10});
        img->rectTransform()->anchorMin = {0, 0};
        img->rectTransform()->anchorMax = {1, 1};
        img->type = ImageType::Filled;
        img->fillAmount = 0.3f;
        return img;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* frame = box("Frame", canvas("Canvas"), {200, 100});
        Image* img = stretched(frame, "Kept");
        // Taken as a copy: a reference could show the rebuilt mesh later, and the comparison with
        // the old one would mean nothing.
        const UiMesh before = img->mesh();
        const uint64_t version = img->meshVersion();
        img->mesh();
        EXPECT_EQ(img->meshVersion(), version);  // nothing changed: the same mesh
        c.change(*img, *RectTransform::of(frame));
        const UiMesh& after = img->mesh();
        EXPECT_NE(img->meshVersion(), version);
        EXPECT_FALSE(after == before);

        // It sits under the same frame, so the parent's new size reaches it without copying. A new
        // case that changes another field needs that field copied below, or the last comparison
        // fails.
        Image* fresh = stretched(frame, "Fresh");
        fresh->color = img->color;
        fresh->type = img->type;
        fresh->fillAmount = img->fillAmount;
        fresh->fillMethod = img->fillMethod;
        fresh->fillOrigin = img->fillOrigin;
        fresh->fillClockwise = img->fillClockwise;
        fresh->rectTransform()->sizeDelta = img->rectTransform()->sizeDelta;
        fresh->rectTransform()->pivot = img->rectTransform()->pivot;
        EXPECT_TRUE(fresh->mesh() == after);
    }
}

class SpriteSizeTest : public ImageTest {
  protected:
    // Writes the signature, the chunk length 13, the IHDR tag, then width and height with the high
    // byte first (64 becomes 00 00 00 40). No pixel data follows, so a size can come only from the
    // header. The explicit lengths 16 and 5 are needed because the literals contain zero bytes,
    // where a plain C string would end.
    static std::string pngHeader(uint32_t w, uint32_t h) {
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8)
                s += static_cast<char>((v >> shift) & 0xFF);
        return s + std::string("\x08\x06\0\0\0", 5);
    }
    testsupport::TestDataFolder data_;
};

TEST_F(SpriteSizeTest, NativeSizeComesFromThePngHeader) {
    data_.put("Sprite/ui/icon.png", pngHeader(64, 32));
    Node* root = canvas("Canvas");
    Image* img = image("Icon", root, {10, 10});
    img->sprite = "Sprite/ui/icon";
    EXPECT_TRUE(img->setNativeSize());
    EXPECT_EQ(img->rectTransform()->size(), (Vec2{64, 32}));
}

TEST_F(SpriteSizeTest, MissingOrDamagedSpriteKeepsTheSize) {
    data_.put("Sprite/broken.png", "not a picture at all, just text");
    Node* root = canvas("Canvas");
    Image* img = image("Icon", root, {10, 20});
    for (const char* path : {"Sprite/missing", "Sprite/broken", "", "../etc/passwd"}) {
        SCOPED_TRACE(path);
        img->sprite = path;
        EXPECT_FALSE(img->setNativeSize());
        EXPECT_EQ(img->rectTransform()->size(), (Vec2{10, 20}));
    }
}

TEST_F(SpriteSizeTest, PreserveAspectFitsTheSpriteInside) {
    data_.put("Sprite/wide.png", pngHeader(200, 100));
    Node* root = canvas("Canvas");
    Image* img = image("Wide", root, {100, 100});
    img->sprite = "Sprite/wide";
    img->preserveAspect = true;
    // The scale is the smaller of 100 / 200 and 100 / 100, so the sprite becomes 100 x 50 and is
    // centred, leaving 25 free above and below.
    EXPECT_EQ(meshBounds(img->mesh()), (Rect{-50, -25, 100, 50}));
}

}  // namespace
