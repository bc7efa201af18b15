/*
 * Shows a random line of a character in its balloon and keeps a store-wide count of running shows.
 * Initialize fills the lines per category; Pop takes a Slot, counts it and hands it to Show, whose
 * SlotGuard releases it when the coroutine frame goes. The count and the weak slot list are shared
 * by all instances, while each instance also holds its own slots so that OnDestroy can free them
 * early.
 */
#include "store/floor/CustomerMessagePopper.h"

#include <algorithm>
#include <utility>

#include "data/master/MD.h"
#include "foundation/ListExtensions.h"
#include "foundation/MessageSystem.h"
#include "store/floor/CustomerSpawnerInitializedMessage.h"
#include "store/floor/FloorContentGaps.h"

namespace Korvane::Scripts::Scenes::Store {

// Gives the place back when the show's frame ends, whichever way it ends.
struct CustomerMessagePopper::SlotGuard {
    std::shared_ptr<Slot> slot;
    ~SlotGuard() { Release(*slot); }
};

void CustomerMessagePopper::Awake() {
    if (_messageBalloon) _messageBalloon->Deactivate();
    Main::MessageSystem::Receive<CustomerSpawnerInitializedMessage>()
        .Subscribe([](const CustomerSpawnerInitializedMessage&) {
            // A show that spans the store's entry keeps its place.
            std::erase_if(_allSlots, [](const std::weak_ptr<Slot>& s) {
                // A released slot may still be alive in some instance's _slots, so the held flag
                // is tested as well as the pointer.
                auto slot = s.lock();
                return !slot || !slot->held;
            });
            _messageCount = static_cast<int>(_allSlots.size());
        })
        .AddTo(this);
}

void CustomerMessagePopper::OnDestroy() {
    for (auto& slot : _slots) Release(*slot);
    _slots.clear();
}

void CustomerMessagePopper::Release(Slot& slot) {
    // A slot can be released twice, by OnDestroy and later by the guard of the same show. The flag
    // turns the second call into a no-op, so the count drops once per slot.
    if (!slot.held) return;
    slot.held = false;
    --_messageCount;
}

void CustomerMessagePopper::Initialize(const MasterData::CustomerData& customerData) {
    _messages.clear();
    _customerId = customerData.Id();
    for (Category category : {Category::Enter, Category::Buy, Category::Exit, Category::Called}) {
        std::vector<std::string> lines;
        for (const auto* row : MasterData::MD::CustomerMessage().GetDataByCategory(customerData.Id(), category))
            lines.push_back(row->Message().Get());
        _messages[category] = std::move(lines);
    }
}

void CustomerMessagePopper::Pop(Category category) {
    if (_messageCount >= MaxMessageCount) return;
    Pop(category, GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<> CustomerMessagePopper::Pop(Category category, engine::CancellationToken cancellation) {
    const auto found = _messages.find(category);
    if (found == _messages.end() || found->second.empty()) {
        FloorContentGaps::Report("balloon " + std::to_string(_customerId) + "/" + std::to_string(static_cast<int>(category)),
                                 "customer " + std::to_string(_customerId) + " has no balloon line of category " +
                                     std::to_string(static_cast<int>(category)) + "; none is shown");
        return engine::CompletedTask();
    }
    auto slot = std::make_shared<Slot>();
    // Counted before Show runs, so a Pop that follows at once already sees the place taken.
    ++_messageCount;
    std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return !s->held; });
    _slots.push_back(slot);
    _allSlots.push_back(slot);
    const std::string& line = ListExtensions::GetRandomly(found->second);
    return Show(_messageBalloon, line, std::move(slot), std::move(cancellation));
}

// Static, with balloon, line and slot taken by value, so the frame needs nothing of the popper if
// that is destroyed during the show.
engine::Task<> CustomerMessagePopper::Show(engine::Ref<Common::DotMessageBalloon> balloon, std::string line,
                                           std::shared_ptr<Slot> slot, engine::CancellationToken cancellation) {
    SlotGuard guard{slot};
    if (!balloon) co_return;
    co_await balloon->ShowAsync(std::move(line), std::move(cancellation));
}

} // namespace Korvane::Scripts::Scenes::Store
