/*
 * Checks how points are turned into a shop's products, and the window that shows products
 * received. The first test draws from a small product table written by the fixture and checks
 * rules that hold for any draw, not one fixed result. The second hands the window a list, reads
 * back its icons and closes it by its button.
 */
#include "town/ShopProductMaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "data/master/MD.h"
#include "engine/core/GameObject.h"
#include "town/TownFixture.h"
#include "town/TownScene.h"
#include "town/making/MakingItemReceiveWindow.h"

namespace {

using Korvane::Scripts::Scenes::Town::ShopProductMaker;
using Korvane::Scripts::Scenes::_03_Town::Shop::Making::MakingItemReceiveWindow;

class ShopProductMakerTest : public town_testing::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        // Shop 1: tart 3 points, stew 5, a free jam (never drawn); shop 3's bread 1.
        Write("MasterData/shop_products_list.asset",
              "id,shop_id,item_id,points\n1,1,5,3\n2,1,6,5\n3,1,8,0\n4,3,1,1\n");
    }
    // Mirrors the points in the table for items 5 and 6. Any other item would count as 5, so the
    // test asserts the item before calling this.
    static int Points(int item) { return item == 5 ? 3 : 5; }
};

// Draws go on while some product still fits the points left; what is left then is less than the
// cheapest; the products come highest id first; other shops' products never come.
TEST_F(ShopProductMakerTest, DrawsWhileThePointsLastAndSortsHighestFirst) {
    struct Case {
        int points;
        int minDraws, maxDraws;
    };
    // The bounds come from drawing only the dearest or only the cheapest: 40 / 5 = 8 draws at
    // least, 40 / 3 = 13 at most. With 8 points two draws result either way: 3 + 5 uses them up, 3
    // + 3 leaves 2.
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {2, 0, 0}, {3, 1, 1}, {5, 1, 1}, {8, 2, 2}, {40, 8, 13}}) {
        // Repeated because the draws may differ from call to call.
        for (int draw = 0; draw < 5; ++draw) {
            const std::vector<int> made = ShopProductMaker::Make(1, c.points);
            EXPECT_GE(static_cast<int>(made.size()), c.minDraws) << c.points;
            EXPECT_LE(static_cast<int>(made.size()), c.maxDraws) << c.points;
            int spent = 0;
            for (int item : made) {
                ASSERT_TRUE(item == 5 || item == 6) << item;
                spent += Points(item);
            }
            EXPECT_LE(spent, c.points);
            EXPECT_LT(c.points - spent, 3) << "the cheapest still fitted";
            EXPECT_TRUE(std::is_sorted(made.begin(), made.end(), std::greater<>()));
        }
    }
    // The table has no line for shop 4, so even 100 points give an empty list.
    EXPECT_TRUE(ShopProductMaker::Make(4, 100).empty()) << "a shop without products";
}

TEST_F(ShopProductMakerTest, TheReceiveWindowShowsEachProductAndClosesOnItsButton) {
    BuildScreen();
    Korvane::Scripts::Scenes::Town::TownScene::Register();
    auto* window = MakingItemReceiveWindow::Create(canvas->transform());
    // Item 5 is given twice and must get two icons, in the order given.
    window->Open({6, 5, 5});
    Step(12);
    std::vector<int> shown;
    for (auto* icon : window->icons()) shown.push_back(icon->itemId());
    EXPECT_EQ(shown, (std::vector<int>{6, 5, 5}));
    // The reference turns false once the window is destroyed, which the raw pointer could not
    // show.
    engine::Ref<MakingItemReceiveWindow> ref(window);
    TapAt(ScreenOf(window->closeButton()));
    Step(3);
    EXPECT_FALSE(ref);
}

} // namespace
