#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/DotMessageBalloon.h"
#include "foundation/ui/MessageWindow.h"

namespace Korvane::Scripts::Demo {

// What the kit gallery does once it starts: a two-button dialog over the dim, a short notice and
// a balloon line. It keeps the dialog's answer for whoever looks.
class KitGallery : public CustomMonoBehaviour {
public:
    KitGallery() = default;
    KitGallery(const KitGallery&) = default;

    UI::MessageWindow* dialog() const { return _dialog.get(); }
    std::optional<UI::MessageWindow::Result> lastResult() const { return _lastResult; }

    void SetBalloon(Scenes::Common::DotMessageBalloon* balloon) { _balloon = balloon; }
    // A label that shows a term, looked up once the language is set.
    void AddTerm(engine::Label* label, std::string key) { _terms.emplace_back(label, std::move(key)); }

protected:
    void Start() override;

private:
    static engine::Task<> AskAsync(engine::Ref<KitGallery> self, engine::CancellationToken token);

    engine::Ref<UI::MessageWindow> _dialog;
    engine::Ref<Scenes::Common::DotMessageBalloon> _balloon;
    std::optional<UI::MessageWindow::Result> _lastResult;
    std::vector<std::pair<engine::Ref<engine::Label>, std::string>> _terms;
};

} // namespace Korvane::Scripts::Demo
