/*
 * Keeps a part of the store in step with the saved choice for its category. Awake subscribes to
 * the record, each number that arrives goes to Show, and Show resolves it to a row and hands that
 * to the subclass's Change, which picks the sprites, usually through Raw.
 */
#include "store/interiors/StoreInteriorLook.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "foundation/SpriteManager.h"
#include "store/interiors/StoreInteriorChoice.h"

namespace Korvane::Scripts::Scenes::Store {

using MasterData::Types::InteriorCategory;
using SaveData::Save;

namespace {

engine::Observable<int32_t> ChoiceOf(InteriorCategory category) {
    const auto& interiors = Save::StoreInteriors();
    switch (category) {
        case InteriorCategory::WallPaper: return interiors.WallPaperObservable();
        case InteriorCategory::Floor: return interiors.FloorObservable();
        case InteriorCategory::Mat: return interiors.MatObservable();
        default: return interiors.FurnitureObservable();
    }
}

} // namespace

std::shared_ptr<const engine::Sprite> StoreInteriorLook::Raw(const char* pattern, int no) {
    return Utility::SpriteManager::GetSprite(engine::Format(pattern, no));
}

// A subclass that overrides Awake has to call this one, or it never follows the choice. AddTo ties
// the subscription to this component, whose pointer the lambda holds.
void StoreInteriorLook::Awake() {
    ChoiceOf(Category()).Subscribe([this](int32_t no) { Show(no); }).AddTo(this);
}

void StoreInteriorLook::Show(int no) {
    bool found = false;
    const MasterData::InteriorData* row = StoreInteriorChoice::RowOrFirst(Category(), no, &found);
    // The flag belongs to the component, so a second unknown number, even a different one, is not
    // reported again.
    if (!found && !_reported) {
        _reported = true;
        engine::ReportError(std::make_exception_ptr(std::runtime_error(
                                "the store's interior number " + std::to_string(no) + " of category " +
                                std::to_string(static_cast<int>(Category())) +
                                " has no row; the category's first interior is shown")),
                            "StoreInteriorLook");
    }
    // A category without rows gives null, and the sprites stay as they were.
    if (row) Change(*row);
}

} // namespace Korvane::Scripts::Scenes::Store
