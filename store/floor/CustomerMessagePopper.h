#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/master/CustomerData.h"
#include "data/master/types/CustomerMessageCategory.h"
#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/DotMessageBalloon.h"

namespace Korvane::Scripts::Scenes::Store {

// A character's speech balloons. At most three show at once over the whole store; a request
// beyond that is dropped, and a show gives its place back however it ends.
class CustomerMessagePopper : public CustomMonoBehaviour {
public:
    using Category = MasterData::Types::CustomerMessageCategory;
    static constexpr int MaxMessageCount = 3;

    CustomerMessagePopper() = default;
    CustomerMessagePopper(const CustomerMessagePopper& other)
        : CustomMonoBehaviour(other), _messageBalloon(other._messageBalloon) {}

    // Balloons showing now in the whole store.
    static int MessageCount() { return _messageCount; }

    void SetMessageBalloon(Common::DotMessageBalloon* balloon) { _messageBalloon = balloon; }
    Common::DotMessageBalloon* messageBalloon() const { return _messageBalloon.get(); }

    // Takes the character's lines in the language of this moment.
    void Initialize(const MasterData::CustomerData& customerData);
    // Starts a show when a place is free; a category without lines shows nothing and takes none.
    void Pop(Category category);
    engine::Task<> Pop(Category category, engine::CancellationToken cancellation);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One of the three places, held by a running show.
    struct Slot {
        bool held = true;
    };
    struct SlotGuard;
    static void Release(Slot& slot);
    static engine::Task<> Show(engine::Ref<Common::DotMessageBalloon> balloon, std::string line,
                               std::shared_ptr<Slot> slot, engine::CancellationToken cancellation);

    static inline int _messageCount = 0;
    // Every place held anywhere, so a new store can count the shows still running.
    static inline std::vector<std::weak_ptr<Slot>> _allSlots;

    engine::Ref<Common::DotMessageBalloon> _messageBalloon;
    std::map<Category, std::vector<std::string>> _messages;
    int _customerId = 0;
    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace Korvane::Scripts::Scenes::Store
