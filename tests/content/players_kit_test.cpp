/*
 * Draws flags on a paper-coloured ground and reads the rendered pixels back to check that their
 * outline is dark. The fixture sets up a small screen and a canvas; the test then reuses one flag
 * for several countries, steps a frame after each change and scans a ring just inside the flag's
 * world bounds.
 */
#include "content/common/players.h"
#include "content/loadable_assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "game/ui/common/country_flag.h"
#include "support/engine_test.h"

namespace {

class FlagKitTest : public EngineTest {
protected:
    FlagKitTest() {
        InstallLoadableAssets();
        Screen::Resize({240, 200});
        m_root.Add<Canvas>();
    }

    Object& m_root = Object::Create("Canvas");
    Renderer m_renderer;
};

// White and pale fields are common; on the profile's paper such a flag must not lose its edge.
TEST_F(FlagKitTest, EveryFlagKeepsADarkEdgeOnPaper) {
    Object& paper = Kit::Stretch(Kit::Picture(m_root, "Paper", nullptr, Palette::Paper));
    CountryFlag& flag = Kit::Flag(paper, "Flag", 90);
    Kit::Place(flag.Owner(), Kit::At::Center, {120, 90});
    for (const char* code : {"fi", "jp", "gr", "de"}) {
        flag.Prepare(code);
        Step();
        const Bitmap shown = m_renderer.Screenshot();
        const Rect bounds = flag.Owner().GetRect().WorldBounds();
        const auto lightest = [&](int x, int y) {
            // World y grows upwards while bitmap rows count from the top, so y 0 is read from row
            // Height - 1.
            const Pixel& pixel = shown.At(x, shown.Height - 1 - y);
            // The brightest channel decides, so a strong red counts as light just as white does.
            return std::max({pixel.R, pixel.G, pixel.B});
        };
        int paleEdge = 0;
        // The ring lies one pixel inside the bounds: for a flag from 60 to 180, whose last column
        // is 179, it runs from 61 to 178.
        const int left = static_cast<int>(bounds.Min.x) + 1, right = static_cast<int>(bounds.Max.x) - 2;
        const int bottom = static_cast<int>(bounds.Min.y) + 1, top = static_cast<int>(bounds.Max.y) - 2;
        for (int x = left; x <= right; ++x) {
            // Corners are counted here and again in the loop over y, which does no harm as the sum
            // has to be 0.
            paleEdge += (lightest(x, bottom) > 128) + (lightest(x, top) > 128);
        }
        for (int y = bottom; y <= top; ++y) {
            paleEdge += (lightest(left, y) > 128) + (lightest(right, y) > 128);
        }
        EXPECT_EQ(paleEdge, 0) << code;
    }
}

} // namespace
