/*
 * Checks that localized texts resolve their language at the moment they are read, falling back to
 * Japanese, and that singletons belong to the running engine runtime and can be recreated.
 */
#include <gtest/gtest.h>

#include "foundation/LocalizedString.h"
#include "foundation/SingletonBase.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Language;
using Korvane::Scripts::LocalizedString;

// The language provider is global. Resetting it in a destructor also covers a test that ends
// early, so no provider leaks into the next one.
class LanguageGuard {
public:
    ~LanguageGuard() { LocalizedString::SetLanguageProvider(nullptr); }
};

TEST(LocalizedStringTest, FollowsTheCurrentLanguageWithoutBeingRebuilt) {
    LanguageGuard guard;
    int language = 1;
    // Captured by reference, so changing the variable switches the language under the existing
    // text.
    LocalizedString::SetLanguageProvider([&language] { return language; });
    const LocalizedString text({"りんご", "apple"});
    EXPECT_EQ(text.Get(), "apple");
    EXPECT_EQ(text.ToString(), "apple");
    language = 0;
    EXPECT_EQ(text.Get(), "りんご");
    EXPECT_EQ(text.Get(Language::English), "apple");
}

TEST(LocalizedStringTest, DefaultsToJapaneseAndFallsBackToItForMissingLanguages) {
    LanguageGuard guard;
    const LocalizedString text({"りんご", "apple"});
    EXPECT_EQ(LocalizedString::CurrentLanguage(), Language::Japanese);
    EXPECT_EQ(text.Get(), "りんご");
    EXPECT_EQ(text.Get(Language::Chinese), "りんご");
    // Numbers outside the known languages, above or below, must fall back and not index past the
    // texts.
    LocalizedString::SetLanguageProvider([] { return 7; });
    EXPECT_EQ(text.Get(), "りんご");
    LocalizedString::SetLanguageProvider([] { return -1; });
    EXPECT_EQ(text.Get(), "りんご");
    EXPECT_EQ(LocalizedString().Get(Language::English), "");
}

struct Counter : Korvane::SingletonBase<Counter> {
    int value = 0;
};

class SingletonBaseTest : public engine::testing::EngineFixture {};

TEST_F(SingletonBaseTest, OneInstancePerRunAndRecreatable) {
    Counter::Instance().value = 5;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::Instance().value, 5);
    Counter::RecreateInstance();
    EXPECT_EQ(Counter::Instance().value, 0);
    Counter::Instance().value = 3;
    Counter::ResetInstance();
    EXPECT_EQ(Counter::Instance().value, 0);
    Counter::Instance().value = 9;
    {
        // A nested runtime starts with its own instance, and the outer one returns when it ends.
        engine::testing::TestRuntime other;
        EXPECT_EQ(Counter::Instance().value, 0);
    }
    EXPECT_EQ(Counter::Instance().value, 9);
}

} // namespace
