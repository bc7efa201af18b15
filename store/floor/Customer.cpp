/*
 * Drives an ordinary customer through one visit. With a target table, Visit walks in, tries to buy
 * one unit and walks out. Without one, Through races the walk past the store against a tap, and a
 * tap turns the passer-by into a buyer at a randomly drawn table. _canTap closes after the first
 * tap and also holds back the entry balloon, while _targetTableId tells the later steps where to
 * go. Initialize must run before Visit, which uses the route finder and the mover without a check.
 */
#include "store/floor/Customer.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/rx/FirstAsync.h"
#include "foundation/DotweenExtensions.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/platform/PlatformUtility.h"
#include "engine/rx/Timers.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"
#include "store/SalesMessage.h"
#include "store/SellingTables.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::CharacterAnimatorState;
using Common::Random;
using Main::MessageSystem;
using SaveData::Save;
constexpr auto Common_ = Random::Category::Common;

// A side of a race that lost: its cancellation is no fault.
engine::Task<> Quietly(engine::Task<> task) {
    try {
        co_await std::move(task);
    } catch (const engine::OperationCanceledException&) {
    }
}

// Ends normally when cancelled too, so the caller can't tell a tap from a cancellation here;
// Through goes by the index from WhenAny instead.
engine::Task<> FirstTap(engine::Observable<engine::Unit> taps, engine::CancellationToken cancellation) {
    try {
        co_await engine::FirstAsync(std::move(taps), std::move(cancellation));
    } catch (const engine::OperationCanceledException&) {
    }
}

} // namespace

// Takes over only the parts. The customer row, target, route finder and tap stream are not copied,
// so a copy needs its own Initialize before Visit.
Customer::Customer(const Customer& other)
    : CustomMonoBehaviour(other),
      _spriteRenderer(other._spriteRenderer),
      _animator(other._animator),
      _mover(other._mover),
      _messagePopper(other._messagePopper),
      _button(other._button) {}

void Customer::SetParts(engine::SpriteRenderer* spriteRenderer, Common::SpriteCharacterAnimator* animator,
                        CustomerMover* mover, CustomerMessagePopper* messagePopper, UI::CustomButton* button) {
    _spriteRenderer = spriteRenderer;
    _animator = animator;
    _mover = mover;
    _messagePopper = messagePopper;
    _button = button;
}

void Customer::Initialize(const MasterData::CustomerData& customer, int targetTableId, bool isFever, float warmRate,
                          CustomerRouteFinder* routeFinder) {
    InitializeAnimator(customer);
    if (_messagePopper) _messagePopper->Initialize(customer);
    // Keeps the address and not a copy: BuyItem reads the row later, so it must stay alive until
    // the visit ends.
    _customerData = &customer;
    _routeFinder = routeFinder;
    _targetTableId = targetTableId;
    _isFever = isFever;
    if (_mover) {
        _mover->SetSpeedMultiplier(isFever ? 3.0f : 1.0f);
        _mover->SetPrewarmRate(warmRate);
    }
    BindObservables();
}

void Customer::InitializeAnimator(const MasterData::CustomerData& customer) {
    if (_animator) _animator->SetSpritesByCharacterId(customer.CharacterId());
}

void Customer::BindObservables() {
    if (_button) {
        // Taps count only above StreetY and while _canTap holds, so a customer who has come down
        // into the store can't be called again.
        _button->OnPointerDownAsObservable()
            .Where([this](const engine::Unit&) { return _canTap && transform()->position().y > StreetY; })
            .Subscribe([this](const engine::Unit&) { OnTap(); })
            .AddTo(this);
    }
    if (_mover) _mover->CurrentDirection().Subscribe([this](Direction d) { Play(d); }).AddTo(this);
    MessageSystem::Receive<OnPauseMessage>().Subscribe([this](const OnPauseMessage&) { _isPause = true; }).AddTo(this);
    MessageSystem::Receive<OnResumeMessage>().Subscribe([this](const OnResumeMessage&) { _isPause = false; }).AddTo(this);
}

void Customer::Play(Direction direction) {
    CharacterAnimatorState state;
    switch (direction) {
    case Direction::Up: state = CharacterAnimatorState::WalkUp; break;
    case Direction::Down: state = CharacterAnimatorState::WalkDown; break;
    case Direction::Left: state = CharacterAnimatorState::WalkLeft; break;
    case Direction::Right: state = CharacterAnimatorState::WalkRight; break;
    // Only a value outside the four directions gets here; throwing also keeps state from being
    // read unset.
    default: throw std::out_of_range("direction: " + std::to_string(static_cast<int>(direction)));
    }
    if (_animator) _animator->Play(state);
}

void Customer::Pop(CustomerMessagePopper::Category category) {
    if (_messagePopper) _messagePopper->Pop(category);
}

void Customer::OnTap() {
    if (_spriteRenderer)
        DotweenExtensions::DOExpand(_spriteRenderer->transform(), 1.15f, 0.15f).SetLink(gameObject());
    // Closed before _onTap fires, so whatever the tap sets off already finds the customer
    // untappable.
    _canTap = false;
    if (_button) _button->gameObject()->SetActive(false);
    Pop(CustomerMessagePopper::Category::Called);
    // Through waits for this signal, and it ends the walk past the store.
    _onTap.OnNext(engine::Unit{});
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(Common::Audio::Se::Ok, 1, 1);
    if (Save::Config().GetVibration())
        Utility::PlatformUtility::PlatformUtility::Vibrate(Utility::PlatformUtility::PlatformUtility::Vibration::Low);
}

engine::Task<> Customer::Visit(engine::CancellationToken cancellation) {
    if (_targetTableId > 0) {
        ReserveEnterShopMessage();
        co_await EnterShop(cancellation);
        co_await BuyItem(cancellation);
        co_await ExitShop(cancellation);
    } else {
        co_await Through(cancellation);
    }
}

void Customer::ReserveEnterShopMessage() {
    // With a chance of one half the entry balloon is left out for this visit.
    if (Random::Judge(0.5f, Common_)) return;
    engine::EveryUpdate()
        .Where([this](int64_t) { return transform()->position().y <= StreetY && _canTap; })
        .First()
        .Subscribe([this](int64_t) { Pop(CustomerMessagePopper::Category::Enter); })
        .AddTo(this);
}

engine::Task<> Customer::EnterShop(engine::CancellationToken cancellation) {
    const auto route = _routeFinder->FindEnterRoute(_targetTableId);
    transform()->SetPosition(route.front());
    co_await _mover->Move(route, cancellation);
    // From here on the customer is inside: taps are ignored, and an entry balloon that has not
    // popped yet stays away.
    _canTap = false;
    co_await _mover->Move(_routeFinder->FindTableRoute(_targetTableId), cancellation);
}

engine::Task<> Customer::EnterShopCalled(engine::CancellationToken cancellation) {
    // Starts from the customer's present height, since a called customer is already on the way;
    // unlike EnterShop it does not set the position first.
    co_await _mover->Move(_routeFinder->FindCalledEnterRoute(_targetTableId, transform()->position().y), cancellation);
    co_await _mover->Move(_routeFinder->FindTableRoute(_targetTableId), cancellation);
}

engine::Task<> Customer::BuyItem(engine::CancellationToken cancellation) {
    if (_animator) _animator->Play(CharacterAnimatorState::WalkDown);
    co_await engine::Delay(_isFever ? 0.5 : 1.0, cancellation);
    // Looked up after the wait, because item, stock and pause may have changed meanwhile. If any
    // of them rules out a sale, the customer leaves without a balloon.
    const MasterData::ItemData* item = SellingTables::ItemOf(_targetTableId);
    if (!item || Save::StoreTables().GetItem(_targetTableId).second <= 0 || _isPause) co_return;
    const Sales sales = StoreSaveUtility::AttemptToSellFromTable(*_customerData, _targetTableId, 1, _isFever, false);
    if (sales.Money.IntValue() > 0) {
        Pop(CustomerMessagePopper::Category::Buy);
        MessageSystem::Publish(SalesMessage::Create(sales, _targetTableId, SalesMessage::SituationKind::AtStore));
    } else if (Random::Judge(0.3f, Common_)) {
        Pop(CustomerMessagePopper::Category::Exit);
    }
}

engine::Task<> Customer::ExitShop(engine::CancellationToken cancellation) {
    co_await _mover->Move(_routeFinder->FindExitRoute(_targetTableId), cancellation);
}

engine::Task<> Customer::Through(engine::CancellationToken cancellation) {
    const auto route = _routeFinder->FindThroughRoute();
    transform()->SetPosition(route.front());
    engine::CancellationTokenSource race;
    // Passes an outer cancellation on to both sides of the race. The callback refers to the local
    // race source, so it is disposed before that source goes away.
    auto linked = cancellation.Register([&race] { race.Cancel(); });
    // The result is the index of the side that ended first: 0 for the finished walk, 1 for the
    // tap.
    const int first = co_await engine::WhenAny(Quietly(_mover->Move(route, race.Token())),
                                               FirstTap(_onTap.AsObservable(), race.Token()));
    if (first == 1) _mover->Stop();
    // Ends the losing side, whether that is the walk or the wait for a tap.
    race.Cancel();
    linked.Dispose();
    // Both sides swallow cancellation, so an outer cancel would look like a finished walk or a
    // tap; this check raises it again before the result is used.
    cancellation.ThrowIfCancellationRequested();
    if (first == 0) co_return;
    // The tables are drawn only now, so the choice reflects those on sale at the time of the tap.
    _targetTableId = SelectTable();
    if (_targetTableId > 0) co_await Called(cancellation);
}

int Customer::SelectTable() const {
    std::vector<int> ids;
    for (int i = 0, n = SellingTables::Count(); i < n; ++i) ids.push_back(SellingTables::At(i));
    // Tables listed as selling come first; only when there are none does the draw fall back to the
    // enabled ones.
    if (ids.empty()) ids = Save::StoreTables().GetEnabledTableIds();
    // No table at all: walks on.
    if (ids.empty()) return 0;
    // The upper bound is the last index: with 4 tables the draw is asked for 0 to 3.
    const int index = Random::MakeValueRange(0, static_cast<int32_t>(ids.size()) - 1, Common_);
    return ids.at(static_cast<size_t>(index));
}

// Same steps as a planned visit but with the called route in, and no entry balloon is reserved.
engine::Task<> Customer::Called(engine::CancellationToken cancellation) {
    Pop(CustomerMessagePopper::Category::Called);
    co_await EnterShopCalled(cancellation);
    co_await BuyItem(cancellation);
    co_await ExitShop(cancellation);
}

} // namespace Korvane::Scripts::Scenes::Store
