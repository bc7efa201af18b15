#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "data/save/Save.h"
#include "engine/l10n/Localization.h"
#include "engine/sdl/SdlApp.h"

namespace offscreen_shot {

// The save's and the terms' language by its code, "ja" or "en".
inline void UseLanguage(const std::string& code) {
    const bool english = code == "en";
    Korvane::Scripts::SaveData::Save::Config().SetLanguage(english ? Korvane::Scripts::System::Language::English
                                                                   : Korvane::Scripts::System::Language::Japanese);
    engine::L10n().SetCurrentLanguage(english ? "English" : "Japanese");
}

// The desktop front end drawing `game`'s frames without a window, for the pictures.
inline std::unique_ptr<engine::sdl::SdlApp> OffscreenApp(engine::Engine& game) {
    engine::sdl::SdlApp::Options options;
    options.offscreen = true;
    return std::make_unique<engine::sdl::SdlApp>(game, options);
}

// Writes the frame into the test's working folder (for a person to look at) and checks it is a
// picture, not an empty or flat frame.
inline void Write(engine::sdl::SdlApp& app, const std::string& fileName) {
    const std::filesystem::path png = std::filesystem::current_path() / fileName;
    std::string error;
    ASSERT_TRUE(app.Screenshot(png, &error)) << error;
    SDL_Surface* surface = IMG_Load(png.string().c_str());
    ASSERT_NE(surface, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    std::set<uint32_t> colours;
    for (int y = 0; y < rgba->h; y += 4) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; x += 4) colours.insert(row[x]);
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(surface);
    EXPECT_GT(colours.size(), 64u) << fileName;
}

} // namespace offscreen_shot
