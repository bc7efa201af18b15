#pragma once

#include "data/master/MD.h"
#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"

namespace collecting_testing {

// The game's own tables, a seeded Common stream.
class CollectingFixture : public records_testing::RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        Seed(11);
    }
    static void Seed(int seed) {
        using Korvane::Scripts::Scenes::Common::Random;
        Random::ResetCategoryState(Random::Category::Common, seed);
    }
    // Rewrites a sheet and forgets the loaded tables; call before the first record read.
    void Replace(std::string_view address, std::string_view text) {
        Write(address, text);
        Korvane::Scripts::MasterData::MD::Reset();
    }
};

} // namespace collecting_testing
