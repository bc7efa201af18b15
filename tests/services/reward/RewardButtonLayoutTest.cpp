/*
 * Loads three scenes in two languages and compares rectangles in world coordinates to see that the
 * reward button's caption lies within its plate and clear of the icons. The button is looked up in
 * the active scene, switched on by force and laid out, and only then are boxes measured, since the
 * corners depend on a finished layout. The fixture is rebuilt for each pair of scene and language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ILanguageSettings.h"
#include "foundation/LocalizedString.h"
#include "foundation/shell/ShellFixture.h"
#include "services/reward/RewardButton.h"
#include "story/TutorialPlayer.h"

namespace {

using Korvane::Marquet::Reward::RewardButton;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::System::Language;

// An upright rectangle. Overlaps is strict, so boxes that only share an edge do not overlap: with
// one ending at 10 and the next starting there, 10 < 10 is false. Inside accepts shared edges.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Inside(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
};

// Corners 0 and 2 are opposite ones, bottom left and top right, which describe the box fully as
// long as it is not rotated. The cast is unchecked, so the transform must be a RectTransform.
Box BoxOf(const engine::Transform* t) {
    const auto corners = static_cast<const engine::RectTransform*>(t)->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The caption's own width, centred in its box.
Box TextBoxOf(const engine::Label* label) {
    const Box box = BoxOf(label->transform());
    // World units per local unit. A rect 200 wide that spans 2 in the world gives 0.01, so a
    // preferred width of 120 becomes 1.2, or 0.6 either side of the middle.
    const float scale = (box.right - box.left) / static_cast<const engine::RectTransform*>(label->transform())->rect().width;
    const float half = label->preferredWidth() * scale / 2;
    const float middle = (box.left + box.right) / 2;
    return {middle - half, box.bottom, middle + half, box.top};
}

class RewardButtonLayoutTest : public shell_test::ShellFixture {
protected:
    RewardButton* Button() {
        for (engine::GameObject* root : engine().scenes().GetActiveScene()->GetRootGameObjects())
            if (auto* button = root->GetComponentInChildren<RewardButton>(true)) return button;
        return nullptr;
    }
};

// Each scene's reward button in each language: the caption fits its plate and no icon on the
// button covers it.
TEST_F(RewardButtonLayoutTest, TheCaptionFitsItsPlateAndNoIconCoversIt) {
    for (const char* scene : {"StoreScene", "TownScene", "CollectingScene"}) {
        for (Language language : {Language::Japanese, Language::English}) {
            SCOPED_TRACE(std::string(scene) + (language == Language::Japanese ? " ja" : " en"));
            // Starts each pair from a fresh engine and save; the framework's own TearDown closes
            // the last one.
            TearDown();
            SetUp();
            Korvane::Scripts::Scenes::Common::TutorialPlayer::DisableTutorials();
            Save::Log().SetNotificationRequested(true);
            Start(scene);
            ASSERT_TRUE(StepUntilShown(scene));
            // As the settings window switches it.
            engine().Service<Korvane::Marquet::ILanguageSettings>().SetLanguage(language);
            Step(2);
            RewardButton* reward = Button();
            ASSERT_NE(reward, nullptr);
            engine::GameObject* shown = reward->rewardButton()->gameObject();
            // The button may be hidden for want of an offer, and the layout has to hold
            // regardless.
            shown->SetActive(true);
            engine::Canvas::ForceUpdateCanvases();
            auto* caption = shown->GetComponentInChildren<engine::Label>();
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text(), language == Language::Japanese ? "ボーナス" : "Bonus");
            const Box plate = BoxOf(shown->transform());
            const Box text = TextBoxOf(caption);
            EXPECT_LE(caption->preferredWidth(),
                      static_cast<const engine::RectTransform*>(caption->transform())->rect().width + 0.01f)
                << "the caption is cut";
            EXPECT_TRUE(text.Inside(plate));
            for (engine::Image* image : shown->GetComponentsInChildren<engine::Image>(true)) {
                // The plate's own image lies behind the whole caption and would count as covering
                // it.
                if (image->gameObject() == shown) continue;  // the plate
                EXPECT_FALSE(BoxOf(image->transform()).Overlaps(text)) << image->gameObject()->name() << " covers the caption";
            }
        }
    }
}

} // namespace
