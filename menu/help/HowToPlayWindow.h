#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/CustomMonoBehaviour.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// The eight topics of How to play, localised when first asked for.
class HowToPlayList {
public:
    static constexpr int TopicCount = 8;

    int GetHowToPlayCount();
    // (subject, body); throws std::out_of_range outside the topics.
    std::pair<std::string, std::string> GetHowToPlay(int index);

private:
    void FillIfNeeded();

    std::vector<std::pair<std::string, std::string>> _records;
};

// One topic: its subject over its body.
class HowToPlayContent : public CustomMonoBehaviour {
public:
    HowToPlayContent() = default;
    HowToPlayContent(const HowToPlayContent&) = default;

    void Setup(const std::string& subject, const std::string& body);
    void SetParts(engine::Label* subject, engine::Label* body);
    engine::Label* subjectLabel() const { return _subjectLabel.get(); }
    engine::Label* bodyLabel() const { return _bodyLabel.get(); }

private:
    engine::Ref<engine::Label> _subjectLabel;
    engine::Ref<engine::Label> _bodyLabel;
};

// The How-to-play window: every topic in order in a scroll view, in the language of the moment
// it opens.
class HowToPlayWindow : public MenuWindow {
public:
    static constexpr std::string_view AssetPath = "Prefabs/HowToPlayWindow.prefab";

    HowToPlayWindow() = default;
    HowToPlayWindow(const HowToPlayWindow&) = default;

    static HowToPlayWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    void SetParts(engine::ScrollRect* scrollRect, engine::Transform* contentParent, HowToPlayContent* contentPrefab);
    engine::ScrollRect* scrollRect() const { return _scrollRect.get(); }
    engine::Transform* contentParent() const { return _contentParent.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Transform> _contentParent;
    engine::Ref<HowToPlayContent> _contentPrefab;
    HowToPlayList _recordList;
};

} // namespace Korvane::Scripts::Scenes::Menu
