#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "data/master/types/RewardBonusCategory.h"
#include "engine/core/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace Korvane::Marquet::Reward {

// Which reward offer a scene may make now, by the save's grant times on the UTC clock; the offer
// itself: the player's confirmation, then the grant.
class RewardAdProcessor {
public:
    RewardAdProcessor() = delete;

    using Category = Scripts::MasterData::Types::RewardBonusCategory;
    // The scene's part of a granted bonus, paid in the frame of the grant.
    using PayOut = std::function<void(Category)>;
    // The bonus-chance window: shows the offer under `parent` and answers whether it was accepted.
    using ConfirmWindow = std::function<engine::Task<bool>(Category, engine::Transform*, engine::CancellationToken)>;

    static bool CanShowReward(Category category);
    static bool CanShowStore();
    static bool CanShowQuest();
    static bool CanShowTown();

    // The scene's offer: the first category of its list that may be offered, and whether it was
    // granted; (the list's first, false) when none may.
    static engine::Task<std::pair<Category, bool>> ProcessStore(engine::Transform* parent, engine::CancellationToken token,
                                                                PayOut payOut = {});
    static engine::Task<std::pair<Category, bool>> ProcessQuest(engine::Transform* parent, engine::CancellationToken token,
                                                                PayOut payOut = {});
    static engine::Task<std::pair<Category, bool>> ProcessTown(engine::Transform* parent, engine::CancellationToken token,
                                                               PayOut payOut = {});
    // False when the category may not be offered now or the player declined; a decline records
    // nothing.
    static engine::Task<bool> Process(Category category, engine::Transform* parent, engine::CancellationToken token,
                                      PayOut payOut = {});
    static engine::Task<bool> ConfirmRewardAsync(Category category, engine::Transform* parent,
                                                 engine::CancellationToken token);
    // Records the grant and pays `payOut` at once, then shows the success message.
    static engine::Task<bool> ShowRewardAsync(Category category, engine::CancellationToken token, PayOut payOut = {});

    // The window the confirmation opens; the menu's bonus-chance window sets itself here. Without
    // one, an offer is reported as an error and declined.
    static void SetConfirmWindow(ConfirmWindow window);
    static bool HasConfirmWindow();

private:
    static bool CheckTimeSpan(Category category);
    static engine::Task<std::pair<Category, bool>> ProcessFirst(std::vector<Category> categories,
                                                                engine::Transform* parent, engine::CancellationToken token,
                                                                PayOut payOut);
};

} // namespace Korvane::Marquet::Reward
