#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"
#include "town/making/ShopMakingTimeDisplayer.h"

namespace Korvane::Scripts::Scenes::Town {

// The balloon over a shop button: shown while the shop has a job, white while it runs, amber
// once it is ready to be collected.
class ShopButtonTimeBalloon : public CustomMonoBehaviour {
public:
    static constexpr engine::Color Running{1, 1, 1, 1};
    static constexpr engine::Color Ready = engine::Color::FromRgba32(255, 200, 0);

    ShopButtonTimeBalloon() = default;
    ShopButtonTimeBalloon(const ShopButtonTimeBalloon&) = default;

    // Scene wiring.
    void SetParts(int shopId, Store::ShopMakingTimeDisplayer* timeDisplayer, engine::Image* balloonImage,
                  engine::Image* tailImage);

    Store::ShopMakingTimeDisplayer* timeDisplayer() const { return _timeDisplayer.get(); }
    engine::Image* balloonImage() const { return _baloonImage.get(); }

protected:
    void Awake() override;

private:
    void Tint(engine::Color color);

    int _shopId = 0;
    engine::Ref<Store::ShopMakingTimeDisplayer> _timeDisplayer;
    engine::Ref<engine::Image> _baloonImage;
    engine::Ref<engine::Image> _tailImage;
};

} // namespace Korvane::Scripts::Scenes::Town
