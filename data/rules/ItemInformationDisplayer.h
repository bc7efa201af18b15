/*
 * Declares a panel component whose owner assigns widgets through the setters and then calls
 * Display with an item row. Display runs one private step per shown value, and the steps share
 * only the widget references and one colour flag. The setters just store what they are given, so a
 * newly assigned widget stays unfilled until the next Display. The item is not remembered either:
 * after a record changes, the caller has to pass the row again.
 */
#pragma once

#include "data/master/ItemData.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// Fills an item panel from one item row: icon, number, name, stock, prices, texts, bonus and
// bonus progress. A template assigns the parts it has; a part left empty is skipped. Every call
// rewrites what it shows from the current records.
class ItemInformationDisplayer : public CustomMonoBehaviour {
public:
    ItemInformationDisplayer() = default;
    // Declaring the copy constructor suppresses the implicit move constructor, so moving a
    // displayer copies it.
    ItemInformationDisplayer(const ItemInformationDisplayer&) = default;

    void Display(const MasterData::ItemData& item);

    void SetIcon(engine::Image* icon) { _icon = icon; }
    void SetNoLabel(engine::Label* label) { _noLabel = label; }
    void SetNameLabel(engine::Label* label) { _nameLabel = label; }
    void SetStockLabel(engine::Label* label) { _stockLabel = label; }
    void SetMakingCostLabel(engine::Label* label) { _makingCostLabel = label; }
    void SetPriceLabel(engine::Label* label) { _priceLabel = label; }
    void SetPopularityLabel(engine::Label* label) { _popularityLabel = label; }
    void SetHowToGetLabel(engine::Label* label) { _howToGetLabel = label; }
    void SetDescriptionLabel(engine::Label* label) { _descriptionLabel = label; }
    void SetBonusLabel(engine::Label* label) { _bonusLabel = label; }
    void SetBonusProgressLabel(engine::Label* label) { _bonusProgressLabel = label; }
    // The slider's fill image takes the upgrade colour.
    void SetBonusProgressGauge(engine::Slider* gauge) { _bonusProgressGauge = gauge; }
    void SetChangeStockLabelColorIfZero(bool change) { _changeStockLabelColorIfZero = change; }

private:
    void DisplayIcon(const MasterData::ItemData& item);
    void DisplayNo(const MasterData::ItemData& item);
    void DisplayName(const MasterData::ItemData& item);
    void DisplayStock(const MasterData::ItemData& item);
    void DisplayMakingCost(const MasterData::ItemData& item);
    void DisplayPrice(const MasterData::ItemData& item);
    void DisplayPopularity(const MasterData::ItemData& item);
    void DisplayHowToGet(const MasterData::ItemData& item);
    void DisplayDescription(const MasterData::ItemData& item);
    void DisplayBonus(const MasterData::ItemData& item);
    void DisplayBonusProgress(const MasterData::ItemData& item);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _noLabel;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::Label> _stockLabel;
    engine::Ref<engine::Label> _makingCostLabel;
    engine::Ref<engine::Label> _priceLabel;
    engine::Ref<engine::Label> _popularityLabel;
    engine::Ref<engine::Label> _howToGetLabel;
    engine::Ref<engine::Label> _descriptionLabel;
    engine::Ref<engine::Label> _bonusLabel;
    // Needed together with the gauge below; with only one of them assigned, bonus progress is not
    // shown.
    engine::Ref<engine::Label> _bonusProgressLabel;
    engine::Ref<engine::Slider> _bonusProgressGauge;
    // On by default, so a stock of 0 takes the no-stock colour unless the owner turns this off.
    bool _changeStockLabelColorIfZero = true;
};

} // namespace Korvane::Scripts::Scenes::Common
