/*
 * Decodes the game's music and effect clips and measures them against limits for length, loudness,
 * a late start and a clean loop, then compares them with each other. The suite loads the clips
 * once into a shared list, and both tests just read it. A clip that does not decode stays in the
 * list with no samples, so that the first test can name it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/audio/SdlClipDecoder.h"
#include "foundation/audio/BgmExtension.h"
#include "foundation/audio/SeExtension.h"

namespace {

namespace fs = std::filesystem;
using Korvane::Scripts::Scenes::Common::Audio::Bgm;
using Korvane::Scripts::Scenes::Common::Audio::BgmExtension;
using Korvane::Scripts::Scenes::Common::Audio::Se;
using Korvane::Scripts::Scenes::Common::Audio::SeExtension;

// Only Loop changes a check, the one that joins a clip's end to its start. The loudness limits go
// by folder, so a jingle is measured as music.
enum class Kind { Loop, Jingle, Effect };

struct Expect {
    Kind kind;
    double minSeconds;
    double maxSeconds;
};

struct Clip {
    std::string folder;
    std::string name;
    Expect expect{};
    bool opensAsMusic = false;
    int frequency = 0;
    std::vector<float> samples;  // the first channel, -1..1
};

// An id not named here counts as a loop of 20 to 60 seconds, so a new short piece needs a case of
// its own.
Expect ExpectFor(Bgm bgm) {
    switch (bgm) {
    case Bgm::JingleBattleStart: return {Kind::Jingle, 0.5, 2.0};
    case Bgm::JingleBattleWin:
    case Bgm::JingleBattleLose: return {Kind::Jingle, 2.0, 4.0};
    default: return {Kind::Loop, 20.0, 60.0};
    }
}

Expect ExpectFor(Se se) {
    switch (se) {
    case Se::Ok:
    case Se::Cancel:
    case Se::Select:
    case Se::Tab:
    case Se::Error:
    case Se::Text: return {Kind::Effect, 0.05, 0.3};
    case Se::RankUp: return {Kind::Effect, 0.5, 2.5};
    default: return {Kind::Effect, 0.05, 1.5};
    }
}

// The floor of 1e-9 makes silence -180 dB instead of minus infinity. Half of full scale gives
// about -6 dB.
double Db(double v) { return 20.0 * std::log10(std::max(v, 1e-9)); }

double Peak(const std::vector<float>& x) {
    double p = 0;
    for (float v : x) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

double Rms(const std::vector<float>& x) {
    double s = 0;
    for (float v : x) s += static_cast<double>(v) * v;
    return x.empty() ? 0 : std::sqrt(s / static_cast<double>(x.size()));
}

// Where the sound first rises above -50 dBFS.
std::size_t LeadingSilence(const std::vector<float>& x) {
    // As an amplitude this is about 0.0032 of full scale.
    const float threshold = static_cast<float>(std::pow(10.0, -50.0 / 20.0));
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::fabs(x[i]) > threshold) return i;
    }
    // A clip that never gets louder counts as silent over its whole length.
    return x.size();
}

double LargestStep(const std::vector<float>& x) {
    double step = 0;
    for (std::size_t i = 1; i < x.size(); ++i) step = std::max(step, static_cast<double>(std::fabs(x[i] - x[i - 1])));
    return step;
}

// A clip's outline: loudness and brightness (zero crossings) over sixteen equal slices.
std::vector<double> Outline(const Clip& c) {
    constexpr std::size_t Slices = 16;
    std::vector<double> out;
    // The division drops up to 15 samples at the end: 100 samples give slices of 6 and leave 4
    // out. Below 16 samples n is 0 and the outline is all zeros.
    const std::size_t n = c.samples.size() / Slices;
    for (std::size_t s = 0; s < Slices; ++s) {
        double energy = 0;
        int crossings = 0;
        for (std::size_t i = s * n; i < (s + 1) * n; ++i) {
            energy += static_cast<double>(c.samples[i]) * c.samples[i];
            // The first sample of a slice is not compared with the one before it, which for slice
            // 0 would lie outside the clip.
            if (i > s * n && (c.samples[i] >= 0) != (c.samples[i - 1] >= 0)) ++crossings;
        }
        out.push_back(n ? std::sqrt(energy / static_cast<double>(n)) : 0);
        out.push_back(n ? static_cast<double>(crossings) / static_cast<double>(n) : 0);
    }
    return out;
}

// Alike: lengths within 2 % and outlines within 5 % of each other.
bool Alike(const Clip& a, const Clip& b) {
    const double la = static_cast<double>(a.samples.size()), lb = static_cast<double>(b.samples.size());
    // Measured against the longer clip, in samples: 1000 and 985 pass on to the outlines, 1000 and
    // 970 do not.
    if (std::fabs(la - lb) > 0.02 * std::max(la, lb)) return false;
    const auto oa = Outline(a), ob = Outline(b);
    double diff = 0, size = 0;
    for (std::size_t i = 0; i < oa.size(); ++i) {
        diff += std::fabs(oa[i] - ob[i]);
        size += std::fabs(oa[i]) + std::fabs(ob[i]);
    }
    // The difference is set against the sum of both outlines, so 0.10 against 0.11 throughout
    // gives 0.01 / 0.21, about 0.048, and counts as alike. Two silent outlines have a size of 0
    // and are alike without a division.
    return size == 0 || diff / size < 0.05;
}

class ClipListeningTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Set before the decoder is made, so that SDL picks its dummy driver and needs no sound
        // device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        decoder = new engine::sdl::SdlClipDecoder();
        clips = new std::vector<Clip>();
        const fs::path root = fs::path(MARQUET_SOURCE_ASSETS) / "Audios";
        auto load = [&](const std::string& folder, std::string_view name, Expect expect) {
            Clip c;
            c.folder = folder;
            c.name = std::string(name);
            c.expect = expect;
            const fs::path path = root / folder / c.name;
            if (auto decoded = decoder->DecodeEffect(path)) {
                c.frequency = decoded->frequency;
                // The channels are interleaved, so stepping by their number keeps the first one.
                for (std::size_t i = 0; i < decoded->samples.size(); i += static_cast<std::size_t>(decoded->channels)) {
                    c.samples.push_back(static_cast<float>(decoded->samples[i]) / 32768.0f);
                }
            }
            c.opensAsMusic = decoder->OpenAsMusic(path).has_value();
            clips->push_back(std::move(c));
        };
        // The ids run from 1 and the ends are fixed here: a clip added after 14 or 35 is not
        // tested until its bound is raised.
        for (int id = 1; id <= 14; ++id) load("Bgm", BgmExtension::GetName(static_cast<Bgm>(id)), ExpectFor(static_cast<Bgm>(id)));
        for (int id = 1; id <= 35; ++id) load("Se", SeExtension::GetName(static_cast<Se>(id)), ExpectFor(static_cast<Se>(id)));
    }
    static void TearDownTestSuite() {
        delete clips;
        delete decoder;
    }

    static engine::sdl::SdlClipDecoder* decoder;
    static std::vector<Clip>* clips;
};

engine::sdl::SdlClipDecoder* ClipListeningTest::decoder = nullptr;
std::vector<Clip>* ClipListeningTest::clips = nullptr;

TEST_F(ClipListeningTest, EveryClipDecodesAndMeasuresInBounds) {
    ASSERT_TRUE(decoder->isOpen());
    std::printf("%-30s %8s %8s %8s\n", "file", "seconds", "peak dB", "RMS dB");
    for (const Clip& c : *clips) {
        SCOPED_TRACE(c.folder + "/" + c.name);
        // Ends the test at the first clip without samples. The division by the frequency and the
        // calls to front and back below rely on it.
        ASSERT_FALSE(c.samples.empty()) << "does not decode as an effect";
        const double seconds = static_cast<double>(c.samples.size()) / c.frequency;
        const double peak = Db(Peak(c.samples)), rms = Db(Rms(c.samples));
        std::printf("%-30s %8.3f %8.2f %8.2f\n", c.name.c_str(), seconds, peak, rms);

        EXPECT_GE(seconds, c.expect.minSeconds);
        EXPECT_LE(seconds, c.expect.maxSeconds);
        EXPECT_LE(peak, -1.0);
        if (c.folder == "Bgm") {
            EXPECT_TRUE(c.opensAsMusic) << "does not open as music";
            EXPECT_GE(rms, -24.0);
            EXPECT_LE(rms, -14.0);
        } else {
            EXPECT_GE(rms, -20.0);
            EXPECT_LE(rms, -8.0);
            EXPECT_LE(static_cast<double>(LeadingSilence(c.samples)) / c.frequency, 0.020) << "starts late";
        }
        if (c.expect.kind == Kind::Loop) {
            // The jump at the loop point may be as large as the largest jump inside the clip, but
            // no larger.
            const double join = std::fabs(c.samples.front() - c.samples.back());
            EXPECT_LE(join, LargestStep(c.samples)) << "the loop's end does not join its start";
        }
    }
}

TEST_F(ClipListeningTest, NoTwoClipsAlike) {
    for (std::size_t i = 0; i < clips->size(); ++i) {
        for (std::size_t j = i + 1; j < clips->size(); ++j) {
            const Clip& a = (*clips)[i];
            const Clip& b = (*clips)[j];
            // Two clips without samples would count as alike, and the test above already reports
            // them.
            if (a.samples.empty() || b.samples.empty()) continue;
            EXPECT_FALSE(Alike(a, b)) << a.name << " and " << b.name << " sound alike";
        }
    }
}

}  // namespace
