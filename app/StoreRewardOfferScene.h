#pragma once

namespace app {

// "StoreRewardOffer": the store from the data folder's save, its reward button tapped by pointer
// at a fixed frame, so the bonus-chance window stands open over the store.
class StoreRewardOfferScene {
 public:
  static constexpr const char* Name = "StoreRewardOffer";
  // The button is up from 0.2 s; the frames before this one show it untouched.
  static constexpr int TapFrame = 120;
  // The window's open animation is over.
  static constexpr int WindowFrame = 160;
  static void Register();
};

}  // namespace app
