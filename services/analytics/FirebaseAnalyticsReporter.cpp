#include "services/analytics/FirebaseAnalyticsReporter.h"

#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"

namespace Korvane::Marquet::Analytics {

namespace {

struct App : engine::EngineService {
    bool available = false;
};

App& AppOfRun() { return engine::Engine::Current().Service<App>(); }

void Send(const std::string& name, std::vector<engine::AnalyticsParameter> parameters = {}) {
    engine::Analytics().LogEvent(name, parameters);
}

engine::AnalyticsParameter Flag(const char* name, bool value) { return {name, std::int64_t{value ? 1 : 0}}; }

} // namespace

engine::Task<> FirebaseAnalyticsReporter::InitializeAsync() {
    AppOfRun().available = false;
    const engine::AnalyticsStatus status = co_await engine::Analytics().CheckDependenciesAsync();
    AppOfRun().available = status == engine::AnalyticsStatus::Available;
}

bool FirebaseAnalyticsReporter::IsAvailable() { return AppOfRun().available; }

void FirebaseAnalyticsReporter::ReportScreenVisit(const std::string& name) { Send(ScreenViewEvent, {{"スクリーン名", name}}); }
void FirebaseAnalyticsReporter::ReportPlayEvent(const std::string& name, bool isFirst) {
    Send("ストーリー再生", {{"ストーリー名", name}, Flag("初回再生", isFirst)});
}
void FirebaseAnalyticsReporter::ReportSkipEvent(const std::string& name, bool isFirst) {
    Send("ストーリースキップ", {{"ストーリー名", name}, Flag("初回再生", isFirst)});
}
void FirebaseAnalyticsReporter::ReportGameStart(const std::map<std::string, std::string>&) { Send("ゲーム開始"); }
void FirebaseAnalyticsReporter::ReportGameClear(int clearCount) { Send("ゲームクリア", {{"回数", std::int64_t{clearCount}}}); }
void FirebaseAnalyticsReporter::ReportTutorialStart() { Send(TutorialBeginEvent); }
void FirebaseAnalyticsReporter::ReportTutorialStep(int stepIndex) { Send("チュートリアル進行", {{"ステップ", std::int64_t{stepIndex}}}); }
void FirebaseAnalyticsReporter::ReportTutorialComplete() { Send(TutorialCompleteEvent); }
void FirebaseAnalyticsReporter::ReportTutorialSkip() { Send("チュートリアルスキップ"); }
void FirebaseAnalyticsReporter::ReportAchievementUnlocked(const std::string& name) {
    Send(UnlockAchievementEvent, {{"メダル名", name}});
}
void FirebaseAnalyticsReporter::ReportNotificationSetting(bool enabled) { Send("通知設定", {Flag("オン", enabled)}); }
void FirebaseAnalyticsReporter::ReportCustom(const std::string& eventName) { Send(eventName); }
void FirebaseAnalyticsReporter::ReportCustom(const std::string& eventName, const std::string& parameterName, const std::string& value) {
    Send(eventName, {{parameterName, value}});
}
void FirebaseAnalyticsReporter::ReportCustom(const std::string& eventName, const std::string& parameterName, std::int64_t value) {
    Send(eventName, {{parameterName, value}});
}
void FirebaseAnalyticsReporter::ReportCustom(const std::string& eventName, const std::string& parameterName, double value) {
    Send(eventName, {{parameterName, value}});
}

} // namespace Korvane::Marquet::Analytics
