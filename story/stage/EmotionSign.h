#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common::Event {

// A small mark that pops up beside a character for a moment and hides itself.
class EmotionSign : public CustomMonoBehaviour {
public:
    enum class Kind : int { None = 0, Angry = 1, Laugh = 2, Shock = 3, Sweat = 4 };

    EmotionSign() = default;
    EmotionSign(const EmotionSign& other) : CustomMonoBehaviour(other), _image(other._image) {}

    // None only hides. A kind outside 0 to 4 throws std::out_of_range naming "sign".
    void Show(Kind sign);
    void Hide();
    static std::shared_ptr<const engine::Sprite> GetSprite(Kind sign);
    static std::string GetImageName(Kind sign);

    void SetImage(engine::Image* image) { _image = image; }
    engine::Image* image() const { return _image.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Sequence _tween;
    engine::Vector3 _imageDefaultPosition{};
};

} // namespace Korvane::Scripts::Scenes::Common::Event
