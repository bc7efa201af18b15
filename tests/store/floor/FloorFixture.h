/*
 * Sets up a store floor that tests step frame by frame while visitors and sales are recorded.
 * SetUp clears the state of an earlier run, creates the camera and subscribes to the sales
 * messages; a test then prepares the save and calls BuildFloor, which makes the tables if needed
 * and the floor objects. Run steps the frames and has NoteVisitors write the time of each new
 * visitor into arrivals or bonusArrivals. Taps start from a world point, which the camera turns
 * into a screen point for the event system.
 */
#pragma once

#include <set>
#include <memory>
#include <string>
#include <vector>

#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/UiKitTemplates.h"
#include "store/ItemTable.h"
#include "store/ItemTableManager.h"
#include "store/SalesMessage.h"
#include "store/StoreFixture.h"
#include "store/floor/Customer.h"
#include "store/floor/FloorTemplates.h"
#include "story/TutorialPlayer.h"

namespace floor_testing {

namespace Store = Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::SaveData::Save;

// The store floor as a scene lays it out: six tables in a row, the street above y 200, the table
// rows and the coin floor below, the two gauges at the top; a camera showing the 720 x 1280
// frame one world unit a pixel. Every sale and every visitor is written down.
class FloorFixture : public store_testing::StoreFixture {
protected:
    static constexpr float TableY = -100;
    static constexpr float Dt = 1.0f / 60.0f;

    // Also called again by tests that loop over whole runs.
    void SetUp() override {
        // The base class goes first, since the objects below live in the runtime it provides. The
        // fields are cleared because a looping test reuses one fixture object, and pointers from
        // the run before would lead to objects that are gone.
        StoreFixture::SetUp();
        if (!ExtraItems().empty()) WriteItems(ExtraItems());
        floor = {};
        tables = nullptr;
        sales.clear();
        seen.clear();
        arrivals.clear();
        bonusArrivals.clear();
        Korvane::Scripts::UI::UiKitTemplates::Register();
        auto* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        camera = cameraGo->AddComponent<engine::Camera>();
        Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create();
        Save::Store().SetTableLevel(Korvane::Scripts::Scenes::Common::TableLevel(6));
        // Owns the subscription below: AddTo ends it together with this object, so the lambda with
        // its captured this does not stay on after the run.
        sink = engine::GameObject::Create("Sink");
        Korvane::Scripts::Scenes::Main::MessageSystem::Receive<Store::SalesMessage>()
            .Subscribe([this](const Store::SalesMessage& m) { sales.push_back(m); })
            .AddTo(sink);
    }

    // Item rows beyond the store fixture's, written before any record is read.
    virtual std::string ExtraItems() const { return ""; }

    void BuildTables() {
        auto* root = engine::GameObject::Create("Tables");
        // The root stays inactive until the tables have their ids and the manager is attached, so
        // that start-up code meets the complete row.
        root->SetActive(false);
        for (int id = 1; id <= 6; ++id) {
            auto* go = engine::GameObject::Create("Table" + std::to_string(id), root->transform());
            // Table 1 stands at x -250 and table 6 at 250, with 100 between neighbours.
            go->transform()->SetPosition({-250.0f + 100.0f * static_cast<float>(id - 1), TableY, 0});
            go->AddComponent<Store::ItemTable>()->SetTableId(id);
        }
        tables = root->AddComponent<Store::ItemTableManager>();
        root->SetActive(true);
    }

    static Store::FloorTemplates::Layout Layout() {
        Store::FloorTemplates::Layout layout;
        // The frame reaches from x -360 to 360, so both exits lie 60 units outside it and visitors
        // come and go out of sight.
        layout.rightExit = {420, 460, 0};
        layout.leftExit = {-420, 460, 0};
        layout.shopEnter = {-150, 260, 0};
        layout.shopExit = {150, 260, 0};
        layout.tableFront1 = {0, -150, 0};
        layout.tableFront2 = {0, -330, 0};
        layout.dropArea = {-280, -520, 560, 140};
        return layout;
    }

    // The whole floor, started now.
    void BuildFloor() {
        // A test may have called BuildTables itself; that row is then kept.
        if (!tables) BuildTables();
        auto* gauges = engine::GameObject::Create("Gauges");
        popularityGauge = engine::GameObject::Create("PopularityGauge", gauges->transform())->transform();
        popularityGauge->SetPosition({-200, 600, 0});
        energyGauge = engine::GameObject::Create("EnergyGauge", gauges->transform())->transform();
        energyGauge->SetPosition({200, 600, 0});
        floor = Store::FloorTemplates::BuildFloor(nullptr, tables, Layout(), popularityGauge, energyGauge);
    }

    // Notes every visitor the spawner has made so far (call once a frame).
    void NoteVisitors() {
        // Tests that removed the spawner still call Run, which ends up here each frame.
        if (!floor.customerSpawner) return;
        for (auto* c : floor.customerSpawner->gameObject()->GetComponentsInChildren<Store::Customer>(true)) {
            // insert reports true for a new handle, so each visitor is written down once. One that
            // came and went between two calls would be missed.
            if (seen.insert(c->Handle()).second) arrivals.push_back(engine::Time::time());
        }
        for (auto* c : floor.customerSpawner->gameObject()->GetComponentsInChildren<Store::BonusCustomer>(true)) {
            if (seen.insert(c->Handle()).second) bonusArrivals.push_back(engine::Time::time());
        }
    }
    // Steps `seconds` of frames, noting visitors.
    void Run(double seconds) {
        // Half a frame is added before the cut to int. Dt as a float is slightly more than 1/60,
        // so 0.5 / Dt is about 29.999998 and would give 29 frames instead of 30.
        const int frames = static_cast<int>(seconds / Dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            Step(1, Dt);
            NoteVisitors();
        }
    }

    std::vector<Store::Customer*> Customers() const {
        // Needs a built floor that still has its spawner.
        return floor.customerSpawner->gameObject()->GetComponentsInChildren<Store::Customer>(true);
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const auto s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(engine::Vector3 world, bool pressed) { engine::EventSystem::Current().InjectPointer(ScreenOf(world), pressed); }
    // Press and release get a frame each, so the event system sees both states. A walking customer
    // moves on meanwhile, while the point stays where it was.
    void TapWorld(engine::Vector3 world) {
        Press(world, true);
        Step(1, Dt);
        Press(world, false);
        Step(1, Dt);
    }

    // Throws std::bad_cast when the haptics device in use is not the recording one.
    static engine::RecordingHaptics& Haptics() { return dynamic_cast<engine::RecordingHaptics&>(engine::Haptics()); }
    static int StoreMoney() { return Save::Store().GetMoney().IntValue(); }
    static int PendingMoney() { return Save::SalesHolder().GetCollectableMoneyAmount().IntValue(); }

    // Errors the floor wrote to the log.
    std::vector<std::string> FloorErrors() const {
        std::vector<std::string> out;
        for (const auto& e : rt->errors())
            if (e.find("customer") != std::string::npos || e.find("balloon") != std::string::npos) out.push_back(e);
        return out;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* sink = nullptr;
    Store::ItemTableManager* tables = nullptr;
    engine::Transform* popularityGauge = nullptr;
    engine::Transform* energyGauge = nullptr;
    Store::FloorTemplates::Floor floor;
    std::vector<Store::SalesMessage> sales;
    // Holding the shared pointer keeps the handle alive, so its address, by which the set
    // compares, cannot pass to a later visitor and hide that one.
    std::set<std::shared_ptr<engine::ObjectHandle>> seen;
    // Engine time in seconds, in the order of discovery; visitors found in the same frame have
    // equal times.
    std::vector<double> arrivals;
    std::vector<double> bonusArrivals;
};

} // namespace floor_testing
