#pragma once

#include "collecting/battle/AutoBattleButton.h"
#include "collecting/battle/BattleField.h"
#include "collecting/battle/BattleProcessor.h"
#include "collecting/battle/GuardButton.h"
#include "engine/core/Transform.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// What a quest screen holds of the battle, as BattleScreenLayout builds it.
struct BattleScreenParts {
    BattleField* Field = nullptr;
    BattleProcessor* Processor = nullptr;
    // The guard button's own button; its GuardButton sits beside it.
    UI::CustomButton* GuardButtonObject = nullptr;
    Dungeon::AutoBattleButton* AutoBattle = nullptr;
};

// Lays the battle out on the 720 x 1280 frame: the field and the processor in the world (one
// world unit a design pixel, the camera at the origin), the guard and auto-battle buttons on a
// canvas. The field starts flattened (BattleField::Initialize) and both buttons inactive, as a
// quest screen keeps them between quests.
class BattleScreenLayout {
public:
    static constexpr engine::Vector3 FieldPosition{0, -40, 0};
    static constexpr engine::Vector3 ProcessorPosition{0, 0, 0};
    // In the field: the backdrop's horizon lies above the soldiers' back row, its ground carried
    // on below it under the drops and the player.
    static constexpr engine::Vector3 BackgroundPosition{0, 290, 0};
    static constexpr engine::Vector3 GroundPosition{0, -310, 0};
    static constexpr engine::Vector2 GuardButtonPosition{230, -500};
    static constexpr engine::Vector2 GuardButtonSize{200, 200};
    static constexpr engine::Vector2 AutoButtonPosition{228, 370};
    static constexpr engine::Vector2 AutoButtonSize{240, 88};

    // `world` may be null (the scene root); `canvas` is the screen's canvas.
    static BattleScreenParts Build(engine::Transform* world, engine::Transform* canvas);
};

} // namespace Korvane::Scripts::Scenes::Dungeon
