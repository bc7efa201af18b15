#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/task/Task.h"

namespace Korvane::Marquet::Analytics {

// The game's one door to its analytics sink, and the names of its events.
class FirebaseAnalyticsReporter {
public:
    FirebaseAnalyticsReporter() = delete;

    // The sink's own standard events, under this game's names.
    static constexpr const char* ScreenViewEvent = "screen_visit";
    static constexpr const char* TutorialBeginEvent = "tutorial_start";
    static constexpr const char* TutorialCompleteEvent = "tutorial_finish";
    static constexpr const char* UnlockAchievementEvent = "achievement_unlock";

    static engine::Task<> InitializeAsync();
    // Whether the sink said it is available at the last initialisation.
    static bool IsAvailable();

    static void ReportScreenVisit(const std::string& name);
    static void ReportPlayEvent(const std::string& name, bool isFirst);
    static void ReportSkipEvent(const std::string& name, bool isFirst);
    static void ReportGameStart(const std::map<std::string, std::string>& eventData);
    static void ReportGameClear(int clearCount);
    static void ReportTutorialStart();
    static void ReportTutorialStep(int stepIndex);
    static void ReportTutorialComplete();
    static void ReportTutorialSkip();
    static void ReportAchievementUnlocked(const std::string& name);
    static void ReportNotificationSetting(bool enabled);
    static void ReportCustom(const std::string& eventName);
    static void ReportCustom(const std::string& eventName, const std::string& parameterName, const std::string& value);
    static void ReportCustom(const std::string& eventName, const std::string& parameterName, std::int64_t value);
    static void ReportCustom(const std::string& eventName, const std::string& parameterName, double value);
};

} // namespace Korvane::Marquet::Analytics
