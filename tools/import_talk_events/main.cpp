// Imports the talk-event sheets into the game's assets, or checks that the assets match them.
//
//   import_talk_events SHEETS_DIR ASSETS_DIR [--check]
//
// Without --check the script and character assets and labels.txt are rewritten (stray ones are
// removed); with it nothing is written and the exit code tells whether a fresh import differs.
// Either way the script rules are checked and broken ones fail the run.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "story/script/TalkEventSheets.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: import_talk_events SHEETS_DIR ASSETS_DIR [--check]\n";
        return 2;
    }
    const std::filesystem::path sheets = argv[1];
    const std::filesystem::path assets = argv[2];
    const bool check = argc > 3 && std::string(argv[3]) == "--check";
    using Korvane::Vellicor::TalkEventSheets;
    try {
        engine::Engine engine;
        const auto content = TalkEventSheets::ImportFolder(sheets);
        const auto errors = TalkEventSheets::Check(content);
        for (const auto& error : errors) std::cerr << error << "\n";
        const auto differences = TalkEventSheets::Differences(content, assets);
        if (check) {
            for (const auto& [address, text] : differences) std::cerr << "differs from a fresh import: " << address << "\n";
            return errors.empty() && differences.empty() ? 0 : 1;
        }
        for (const auto& [address, text] : differences) {
            const auto path = assets / address;
            if (text.empty()) {
                std::filesystem::remove(path);
                continue;
            }
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << text;
        }
        std::cout << differences.size() << " asset(s) written\n";
        return errors.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
