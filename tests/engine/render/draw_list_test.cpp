/*
 * Checks drawing by its pixels: a test fills the list after Begin, and Rasterize turns the
 * finished picture into a bitmap of 64 by 64 whose colours are sampled or counted. The list keeps
 * its atlas from one Begin to the next, so tests can follow how pictures gather on its pages over
 * several frames. Others use an Atlas alone with blank bitmaps, calling BeginFrame before they add
 * anything. Where a test calls Refill, it starts a new frame before it looks at the emptied pages.
 */
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "platform/rasterizer.h"
#include "support/engine_test.h"

#include <random>

namespace {

constexpr Pixel Black = {0, 0, 0, 255};
constexpr Pixel White = {255, 255, 255, 255};
constexpr Pixel Red = {255, 0, 0, 255};
constexpr Pixel Blue = {0, 0, 255, 255};

const Sprite& Make(std::string_view attributes, std::string_view body) {
    return *Sprite::FromSvg("test", fmt::format("<svg {}>{}</svg>", attributes, body));
}

const Sprite& WhiteSquare() {
    return Make(R"(width="10" height="10")", R"(<rect width="10" height="10" fill="#fff"/>)");
}

// The shape's own zero point lands on `origin`, so a rect that is centred on zero turns about its
// middle.
Affine Turned(float degrees, Vec2 origin) {
    Affine placement = Affine::From(glm::mat4_cast(Math::RotationZ(degrees)));
    placement.Origin = origin;
    return placement;
}

class DrawListTest : public EngineTest {
protected:
    static constexpr int Side = 64;

    void Begin(Color background = Color::Black(), DrawList::Sizes sizes = DrawList::Sizes::AlwaysExact) {
        m_list.Begin(Side, Side, background, sizes);
    }
    void Rasterize() { m_shot = Rasterizer::Draw(m_list.Finish()); }
    // Drawing has y pointing up, while the bitmap's first row is the top one: y = 0 reads row 63.
    Pixel At(int x, int y) const { return m_shot.At(x, Side - 1 - y); }
    int Count(Pixel pixel) const { return static_cast<int>(std::ranges::count(m_shot.Pixels, pixel)); }

    DrawList m_list;
    Bitmap m_shot;
};

TEST_F(DrawListTest, SpritesTakeTheirPlacementFromTheRootElement) {
    const Ptr<const Sprite> sprite = Sprite::FromSvg("test", R"(<?xml version="1.0"?><!-- <svg width="1"> -->
        <svg stroke-width="3" width="100%" viewBox="0,0,80,40" data-border='1 2 3 4' data-pivot="0.5 0" data-units="40"/>)");
    // The tag inside the comment is passed over, stroke-width is not taken for width, and a width
    // in percent gives no size, which leaves the 80 by 40 of the viewBox. At 40 units each that is
    // 2 by 1 in the world.
    EXPECT_EQ(sprite->Size(), Vec2(80, 40));
    EXPECT_EQ(sprite->WorldSize(), Vec2(2, 1));
    EXPECT_EQ(sprite->Pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(sprite->Border(), (SpriteBorder{1, 2, 3, 4}));

    for (const char* damaged :
         {"", "<svg", "<svg/>", R"(<svg width="0" height="5"/>)", R"(<svg width="8" height="8" data-border="5"/>)"}) {
        EXPECT_THROW(Sprite::FromSvg("test", damaged), std::invalid_argument) << damaged;
    }
}

TEST_F(DrawListTest, SpritesAreFoundByNameWithinTheirFolders) {
    EXPECT_TRUE(Sprite::Load("ui/circle"));
    EXPECT_EQ(Sprite::Load("ui/circle"), Sprite::Find("ui/circle"));
    EXPECT_TRUE(Sprite::Load("flags/de"));
    // Find turns down a path that climbs out of its folder, and does so silently: the one error
    // below comes from Load.
    EXPECT_FALSE(Sprite::Find("flags/../country-squared/de"));
    EXPECT_FALSE(Sprite::Load("ui/absent"));
    EXPECT_THAT(m_log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("ui/absent")));
}

TEST_F(DrawListTest, GradientsTakePlainFractions) {
    Begin();
    // The raw string needs its delimiter x, because the )" after url(#g would end a plain one. The
    // gradient runs from white at the top to black at the bottom, so 48 of 64 pixels up gives
    // about 0.75 * 255 = 191.
    m_list.AddSprite(Make(R"(viewBox="0 0 100 100")", R"x(<linearGradient id="g" x2="0" y2="1">
        <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#000"/></linearGradient>
        <rect width="100" height="100" fill="url(#g)"/>)x"),
                     {{0, 0}, {64, 64}}, {});
    Rasterize();
    EXPECT_NEAR(At(5, 48).R, 192, 6);
    EXPECT_NEAR(At(60, 16).R, 64, 6);
}

TEST_F(DrawListTest, TranslucentNeighboursCoverEveryPixelOnce) {
    Begin();
    m_list.SetPixelSnapping(false);
    // Seven cells of 9.5 reach 66.5 and cover the whole side, with many seams in the middle of a
    // pixel. One layer of half white over black gives 128; a pixel drawn twice would come near
    // 191, and a gap would be darker.
    for (int i = 0; i < 49; ++i) {
        const Vec2 cell(i % 7, i / 7);
        m_list.AddSprite(WhiteSquare(), {cell * 9.5f, (cell + 1.0f) * 9.5f}, {},
                         {.color = Color::White().WithAlpha(0.5f)});
    }
    Rasterize();
    EXPECT_EQ(Count({128, 128, 128, 255}), Side * Side);
    EXPECT_EQ(m_list.BatchCount(), 1);
}

TEST_F(DrawListTest, TurnedShapesHaveSmoothEdgesAndKeepTheirArea) {
    const Rect rect = Rect::Around({0, 0}, {30, 30});
    for (const bool sprite : {false, true}) {
        Begin();
        sprite ? m_list.AddSprite(WhiteSquare(), rect, Turned(20, {32, 32}))
               : m_list.AddRect(rect, Turned(20, {32, 32}), {});
        Rasterize();
        // Summed brightness measures the covered area, as an edge pixel counts by its share: 30 *
        // 30 = 900. The pixels that are neither black nor white are those blended edges.
        float area = 0;
        for (const Pixel pixel : m_shot.Pixels) {
            area += pixel.R / 255.0f;
        }
        EXPECT_NEAR(area, 900, 5);
        EXPECT_GT(Side * Side - Count(Black) - Count(White), 50);
    }
}

TEST_F(DrawListTest, FilteringLeavesNoDarkFringe) {
    // White on white must vanish. An edge filtered with dark transparent neighbours would leave
    // grey pixels and lower the count.
    Begin(Color::White());
    m_list.AddSprite(Make(R"(width="10" height="10")", R"(<circle cx="5" cy="5" r="4" fill="#fff"/>)"),
                     Rect::Around({0, 0}, {41.3f, 41.3f}), Turned(33, {32.4f, 31.7f}));
    Rasterize();
    EXPECT_EQ(Count(White), Side * Side);
}

TEST_F(DrawListTest, SlicedBordersStaySharpAndKeepTheirWidth) {
    const Sprite& frame =
        Make(R"(width="40" height="40" data-border="8 4 8 12")",
             R"(<rect width="40" height="40" fill="#f00"/><rect x="8" y="4" width="24" height="24" fill="#00f"/>)");
    Begin();
    m_list.AddSlicedSprite(frame, {{0, 0}, {120, 100}}, {{0.5f, 0}, {0, 0.5f}, {1.3f, 2.2f}});
    Rasterize();
    // The placement halves everything, so the frame covers 60 by 50 pixels. The blue middle is
    // (120 - 8 - 8) / 2 = 52 wide and (100 - 4 - 12) / 2 = 42 high. From below, the origin 2.2
    // snaps to 2 and the border adds 12 / 2 = 6, so blue starts at row 8.
    EXPECT_EQ(Count(Blue), 52 * 42);
    EXPECT_EQ(Count(Red), 60 * 50 - 52 * 42);
    EXPECT_EQ(At(30, 7), Red);
    EXPECT_EQ(At(30, 8), Blue);
}

TEST_F(DrawListTest, ClipsNestAndAdditiveColoursAdd) {
    const Rect all = {{0, 0}, {Side, Side}};
    Begin(Color::Hex(0x0000ff));
    m_list.PushClip({{10, 10}, {30, 30}});
    // Together with the first clip this leaves x from 20 to 30 and y from 10 to 15, where yellow
    // added to blue gives white. The third clip leaves nothing, so the rect inside it must not
    // show. The black corner drawn after the pops proves that the clips are gone.
    m_list.PushClip({{20, 0}, {60, 15}});
    m_list.AddRect(all, {}, {.color = Color::Hex(0xffff00), .blend = BlendMode::Additive});
    m_list.PushClip({{0, 40}, {64, 64}});
    m_list.AddRect(all, {}, {});
    m_list.PopClip();
    m_list.PopClip();
    m_list.PopClip();
    m_list.AddRect({{0, 60}, {4, 64}}, {}, {.color = Color::Black()});
    Rasterize();
    EXPECT_EQ(Count(White), 10 * 5);
    EXPECT_EQ(At(20, 10), White);
    EXPECT_EQ(Count(Black), 16);
}

TEST_F(DrawListTest, PlacementsThatAreNotNumbersDrawNothing) {
    Begin();
    for (const float bad : {0.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        m_list.AddSprite(WhiteSquare(), {{0, 0}, {9, 9}}, {{bad, 0}, {0, 1}, {5, 5}});
        m_list.AddQuad(m_list.CoarseRegion(&WhiteSquare(), Vec2(bad)), {{bad, 0}, {0, 9}, {5, 5}}, White);
    }
    Rasterize();
    EXPECT_EQ(Count(Black), Side * Side);
}

TEST_F(DrawListTest, AGrowingSpriteIsRasterisedAtFewSizesAndThenExactly) {
    const auto show = [this](float size) {
        Begin(Color::Black(), DrawList::Sizes::WhenSteady);
        m_list.AddSprite(WhiteSquare(), {{0, 0}, {size, size}}, {});
    };
    // One frame for each of 150 sizes, which have to share at most eight regions. Holding the last
    // size, 199, then adds a single region of the exact size.
    for (int size = 50; size < 200; ++size) {
        show(size);
    }
    const size_t coarse = m_list.GetAtlas().RegionCount();
    EXPECT_LE(coarse, 8u);
    for (int frame = 0; frame < 30; ++frame) {
        show(199);
    }
    EXPECT_EQ(m_list.GetAtlas().RegionCount(), coarse + 1);
}

TEST_F(DrawListTest, TheAtlasStaysWithinItsBudgetWithoutThrashing) {
    const auto add = [this](float size) { m_list.AddSprite(WhiteSquare(), {{0, 0}, {size, size}}, {}); };
    for (int frame = 0; frame < 40; ++frame) {
        Begin();
        add(1500 + frame);
        EXPECT_LE(m_list.GetAtlas().PageCount(), Atlas::PageBudget + 1);
    }

    const uint32_t generation = m_list.GetAtlas().Generation();
    for (int frame = 0; frame < 10; ++frame) {
        Begin();
        // One frame needs more large pictures than the budget has pages. Emptying the pages in
        // each frame would raise the generation ten times, so a rise of at most two shows that
        // they are kept.
        for (int i = 0; i < Atlas::PageBudget + 2; ++i) {
            add(1600 + i);
        }
    }
    EXPECT_LE(m_list.GetAtlas().Generation(), generation + 2);
}

// The size and `source` form the key under which Find looks a picture up. Pictures of equal size
// need different sources to get regions of their own.
AtlasRegion& AddBlank(Atlas& atlas, uint32_t source, int width, int height) {
    return atlas.Add({.Width = static_cast<uint16_t>(width), .Height = static_cast<uint16_t>(height), .Source = source},
                     width, height, AtlasEdge::Hard, [=] { return Bitmap(width, height); });
}

TEST_F(DrawListTest, PicturesOfMixedSizesFillMostOfOnePageWithoutOverlapping) {
    // Glyphs, icons, panels and a few large pictures, as a screen has, coming in any order.
    std::mt19937 random(7);
    const auto range = [&](int low, int high) { return std::uniform_int_distribution(low, high - 1)(random); };
    std::vector<std::pair<int, int>> sizes;
    int64_t area = 0;
    // Adds sizes until they would cover three fifths of the first page. The 2 added to each side
    // length is the margin of one pixel all around.
    while (area < int64_t{Atlas::PageSize} * Atlas::FirstPageHeight * 3 / 5) {
        const int kind = range(0, 10);
        const int width = kind < 6 ? range(8, 40) : kind < 9 ? range(40, 200) : range(200, 600);
        const int height = kind < 6 ? range(12, 48) : kind < 9 ? range(30, 200) : range(100, 500);
        sizes.emplace_back(width, height);
        area += int64_t{width + 2} * (height + 2);
    }
    Atlas atlas;
    atlas.BeginFrame();
    std::vector<PixelRect> placed;
    for (const auto& [width, height] : sizes) {
        const AtlasRegion& region = AddBlank(atlas, static_cast<uint32_t>(placed.size()), width, height);
        ASSERT_EQ(region.Page, 0) << placed.size() << " of " << sizes.size();
        // U0 and V0 are fractions of the page and point at the picture itself, so stepping back by
        // 1 gives the corner of its margin. Margins may touch but not overlap.
        const PixelRect rect = {static_cast<int>(std::lround(region.U0 * Atlas::PageSize)) - 1,
                                static_cast<int>(std::lround(region.V0 * Atlas::FirstPageHeight)) - 1, width + 2,
                                height + 2};
        ASSERT_GE(rect.X, 0);
        ASSERT_GE(rect.Y, 0);
        ASSERT_LE(rect.X + rect.Width, Atlas::PageSize);
        ASSERT_LE(rect.Y + rect.Height, Atlas::FirstPageHeight);
        for (const PixelRect& other : placed) {
            const bool apart = rect.X + rect.Width <= other.X || other.X + other.Width <= rect.X ||
                               rect.Y + rect.Height <= other.Y || other.Y + other.Height <= rect.Y;
            ASSERT_TRUE(apart) << placed.size();
        }
        placed.push_back(rect);
    }
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.Textures()[0].Image.Height, Atlas::FirstPageHeight);

    // What no longer fits opens another page, which is emptied with the rest in the next frame.
    EXPECT_EQ(AddBlank(atlas, 100000, 1500, 600).Page, 1);
    EXPECT_EQ(atlas.Textures().size(), 2u);
    const uint32_t generation = atlas.Generation();
    atlas.BeginFrame();
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_EQ(atlas.PageCount(), 0);
    EXPECT_FALSE(atlas.Find({.Width = 1500, .Height = 600, .Source = 100000}));
    EXPECT_LE(atlas.Textures().size(), 1u);
}

TEST_F(DrawListTest, PagesGrowToFullHeightForAFrameOrAPictureThatNeedsIt) {
    {
        Atlas atlas;
        atlas.BeginFrame();
        for (uint32_t source = 0; source < 3; ++source) {
            AddBlank(atlas, source, 1000, 700);
        }
        EXPECT_EQ(atlas.PageCount(), 2);
        EXPECT_TRUE(atlas.HasOverflowed());

        // Built again, the frame fits one page of the full height.
        atlas.Refill();
        atlas.BeginFrame();
        EXPECT_EQ(atlas.PageHeight(), Atlas::PageSize);
        for (uint32_t source = 0; source < 3; ++source) {
            EXPECT_EQ(AddBlank(atlas, source, 1000, 700).Page, 0);
        }
        EXPECT_EQ(atlas.Textures()[0].Image.Height, Atlas::PageSize);
        EXPECT_FALSE(atlas.HasOverflowed());
    }
    Atlas atlas;
    atlas.BeginFrame();
    AddBlank(atlas, 1, 100, 100);
    // A region this tall does not fit a page of the first height, so it opens one of full height
    // even though the first page is nearly empty. V1 ends one pixel before the page does, which is
    // the margin.
    const AtlasRegion& tall = AddBlank(atlas, 2, 100, Atlas::LargestRegion);
    EXPECT_EQ(tall.Page, 1);
    EXPECT_EQ(tall.V1, 1 - 1.0f / Atlas::PageSize);
    EXPECT_EQ(atlas.PageHeight(), Atlas::PageSize);
    EXPECT_TRUE(atlas.HasOverflowed());
    atlas.Refill();
    atlas.BeginFrame();
    EXPECT_EQ(AddBlank(atlas, 1, 100, 100).Page, 0);
    EXPECT_EQ(AddBlank(atlas, 2, 100, Atlas::LargestRegion).Page, 0);
}

TEST_F(DrawListTest, TallerPagesDrawTheSame) {
    const auto draw = [this] {
        Begin();
        m_list.AddSprite(Make(R"(viewBox="0 0 10 10")", R"(<rect width="5" height="10" fill="#f00"/>)"),
                         {{8, 8}, {40, 56}}, {});
        Rasterize();
        return m_shot;
    };
    const Bitmap low = draw();
    Atlas& atlas = m_list.GetAtlas();
    ASSERT_EQ(atlas.Textures()[0].Image.Height, Atlas::FirstPageHeight);
    Begin();
    // The tall blank makes the pages grow, and Refill has the sprite placed anew on such a page.
    // Its place as a fraction of the height is then another, yet the pixels must match.
    AddBlank(atlas, 1, 10, Atlas::LargestRegion);
    atlas.Refill();
    const Bitmap tall = draw();
    ASSERT_EQ(atlas.Textures()[0].Image.Height, Atlas::PageSize);
    EXPECT_TRUE(tall.Pixels == low.Pixels);
}

// What a window whose graphics card keeps the pages does after each frame: copies the changes and forgets them.
void CopyToCard(Atlas& atlas) {
    // Nothing is really copied. An empty Changed list is what tells the atlas that it may drop its
    // pixels.
    for (Texture& texture : atlas.Textures()) {
        texture.Changed.clear();
    }
}

TEST_F(DrawListTest, PagesCopiedToTheCardAreGivenBackAndPaintedAgainWhenNeeded) {
    const auto draw = [this](float x) {
        Begin();
        m_list.AddSprite(WhiteSquare(), {{x, 10}, {x + 20, 30}}, {});
        m_list.AddRect({{40, 40}, {60, 60}}, {}, {Color{1, 0, 0, 1}});
        Rasterize();
    };
    draw(10);
    const Bitmap original = m_shot;
    Atlas& atlas = m_list.GetAtlas();

    // What the card has not copied yet is kept.
    atlas.DiscardPixels();
    EXPECT_TRUE(atlas.HasAllPixels());
    CopyToCard(atlas);
    atlas.DiscardPixels();
    EXPECT_FALSE(atlas.HasAllPixels());
    const auto isClear = [](const Pixel& pixel) { return pixel == Pixel(); };
    EXPECT_TRUE(std::ranges::all_of(atlas.Textures()[0].Image.Pixels, isClear));

    // A picture placed later is held until it is copied in turn.
    Begin();
    // A size of 33 has not been used yet, so a new picture is painted onto the cleared page.
    m_list.AddSprite(WhiteSquare(), {{0, 0}, {33, 33}}, {});
    EXPECT_EQ(atlas.Textures()[0].Changed.size(), 1u);
    EXPECT_FALSE(std::ranges::all_of(atlas.Textures()[0].Image.Pixels, isClear));

    // The picture of the first draw is still placed but its pixels were dropped, and Rasterize
    // reads the pages. Refill has it painted again.
    atlas.Refill();
    draw(10);
    EXPECT_TRUE(atlas.HasAllPixels());
    EXPECT_TRUE(m_shot.Pixels == original.Pixels);
}

TEST_F(DrawListTest, PicturesPaintedStraightOntoTheCardDrawTheSame) {
    const Sprite& frame =
        Make(R"(width="40" height="40" data-border="8 4 8 12")",
             R"(<rect width="40" height="40" fill="#f00"/><rect x="8" y="4" width="24" height="24" fill="#00f"/>)");
    const Sprite& dot = Make(R"(width="10" height="10")", R"(<circle cx="5" cy="5" r="4" fill="#fff"/>)");
    const auto draw = [&] {
        Begin(Color::White());
        m_list.AddSlicedSprite(frame, {{0, 0}, {40, 30}}, {{1, 0}, {0, 1}, {2.3f, 3.1f}});
        m_list.AddSprite(dot, Rect::Around({0, 0}, {21.3f, 21.3f}), Turned(33, {40.4f, 41.7f}));
        m_list.AddSprite(WhiteSquare(), Rect::Around({0, 0}, {17, 17}), Turned(12, {16, 48}),
                         {.color = Color{0, 0.5f, 1, 0.8f}});
    };
    draw();
    Rasterize();
    const Bitmap painted = m_shot;

    // A card whose pages hold nothing but what is copied to them: marked, so that a picture that reads outside its
    // area shows.
    m_list.GetAtlas().Refill();
    draw();
    std::vector<Texture> card;
    m_list.GetAtlas().PaintInto([&](int page, int pageHeight, const PixelRect& area, const Bitmap& pixels) {
        // Pages may first appear at any index, and one whose height changes is replaced whole by a
        // marked image.
        card.resize(std::max<size_t>(card.size(), page + 1));
        Bitmap& image = card[page].Image;
        if (image.Height != pageHeight) {
            image = Bitmap(Atlas::PageSize, pageHeight, {255, 0, 255, 255});
        }
        // A failed ASSERT leaves just this lambda, not the test, but that is enough to keep the
        // copy below from running with sizes that differ.
        ASSERT_EQ(pixels.Width, area.Width);
        ASSERT_EQ(pixels.Height, area.Height);
        for (int y = 0; y < area.Height; ++y) {
            std::copy_n(&pixels.At(0, y), area.Width, &image.At(area.X, area.Y + y));
        }
    });
    EXPECT_FALSE(m_list.GetAtlas().HasAllPixels());
    Picture picture = m_list.Finish();
    ASSERT_EQ(picture.Textures.size(), card.size());
    // The atlas holds no pixels for these pages, so a change still listed would have a window copy
    // emptiness over what the card was given.
    EXPECT_TRUE(std::ranges::all_of(picture.Textures, [](const Texture& page) { return page.Changed.empty(); }));
    picture.Textures = card;
    EXPECT_TRUE(Rasterizer::Draw(picture).Pixels == painted.Pixels);
}

TEST_F(DrawListTest, AFrameThatOverflowsWithPicturesOfEarlierOnesCanBeBuiltAgainOnOnePage) {
    Atlas atlas;
    const auto add = [&](uint32_t source) { return AddBlank(atlas, source, 1000, 500); };
    // Four frames, each showing another picture that takes a quarter of a page.
    for (uint32_t source = 1; source <= 4; ++source) {
        atlas.BeginFrame();
        EXPECT_FALSE(atlas.HasOverflowed());
        add(source);
    }
    atlas.BeginFrame();
    // Four quarters from earlier frames fill the page, so the fifth opens another although its own
    // frame needs little. After Refill it stands alone, and the page keeps its first height.
    add(5);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_TRUE(atlas.HasOverflowed());

    atlas.Refill();
    atlas.BeginFrame();
    EXPECT_EQ(add(5).Page, 0);
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.PageHeight(), Atlas::FirstPageHeight);
    EXPECT_FALSE(atlas.Find({.Width = 1000, .Height = 500, .Source = 1}));

    // What one frame needs by itself is no overflow, once the pages are as tall as they may be.
    atlas.Refill();
    atlas.BeginFrame();
    for (uint32_t source = 1; source <= 9; ++source) {
        add(source);
    }
    EXPECT_TRUE(atlas.HasOverflowed());
    atlas.Refill();
    atlas.BeginFrame();
    for (uint32_t source = 1; source <= 9; ++source) {
        add(source);
    }
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_FALSE(atlas.HasOverflowed());
    // Two pages were this frame's real need and count as no overflow, so the next frame keeps them
    // instead of starting over.
    atlas.BeginFrame();
    EXPECT_EQ(atlas.PageCount(), 2);
}

} // namespace
