/*
 * Declares the quest opening banner, which works on a label and a background handed in through
 * SetParts. Play needs both of them and is awaited by its caller.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// The banner that sweeps across the screen as a quest begins.
class QuestStartEffect : public CustomMonoBehaviour {
public:
    // The label starts at x = 540, rests at 0 and leaves to -540.
    static constexpr float LabelOffset = 540;
    // Opacity of the dimmed background, 64 of 255 or about a quarter.
    static constexpr float DimAlpha = 64.0f / 255.0f;

    void SetParts(engine::Label* startLabel, engine::Image* background) {
        _startLabel = startLabel;
        _background = background;
    }
    engine::Task<> Play(engine::CancellationToken token);
    engine::Label* startLabel() const { return _startLabel.get(); }

private:
    engine::Ref<engine::Label> _startLabel;
    engine::Ref<engine::Image> _background;
};

} // namespace Korvane::Scripts::Scenes::Store
