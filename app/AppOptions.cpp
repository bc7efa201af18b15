/*
 * Turns the command line into an AppOptions value in one pass from left to right, and holds the
 * help text. A value may be joined to its option by '=' or follow as the next argument; both forms
 * go through one lambda, so the branches need not know which was used. Bad input ends the parse
 * with an exception. Options not given keep the struct's defaults, and a repeated option takes its
 * last value.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace app {

const char* AppOptions::Usage() {
  return "usage: marquet [--scene <name>] [--data-dir <path>] [--assets <path>] [--service-settings <json>]\n"
         "               [--frames N [--screenshot out.png] [--fixed-dt] [--seed N]]\n"
         "  --scene <name>       the scene to start with (default SplashScene: start-up, then player select or the store)\n"
         "  --data-dir <path>    where the save file, preferences and logs live\n"
         "  --assets <path>      the content folder\n"
         "  --service-settings <json>  the backend and page addresses (default: Settings/services.json of the content)\n"
         "  --frames N           run N frames headless (offscreen), then stop\n"
         "  --screenshot <png>   write the last frame as a PNG\n"
         "  --fixed-dt           every frame lasts exactly 1 / target frame rate\n"
         "  --seed N             start every chance stream from N, so a run draws the same again\n";
}

AppOptions AppOptions::Parse(int argc, const char* const* argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    bool inlineValue = false;
    // Cuts at the first '=', so "--data-dir=a=b" gives the value "a=b". The value is taken before
    // arg is shortened, because eq counts from the start of the full argument.
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    // Call at most once per option: the separate form moves i on, so a second call would swallow
    // another argument. inlineValue tells "--scene=" (an empty value) from "--scene" with none. A
    // following argument is taken even with a leading dash, which lets "--seed -5" work.
    auto next = [&]() -> std::string_view {
      if (inlineValue) return value;
      if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--scene") {
      o.scene = std::string(next());
      if (o.scene.empty()) throw std::invalid_argument("--scene needs a name");
    } else if (arg == "--frames") {
      std::string_view v = next();
      int n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // from_chars stops at the first character it can't use, so "12x" parses as 12 with end on
      // the 'x'; comparing end rejects it. A number too large for int sets ec.
      if (ec != std::errc() || end != v.data() + v.size() || n < 1)
        throw std::invalid_argument("--frames needs a positive whole number, not \"" + std::string(v) + "\"");
      o.frames = n;
    } else if (arg == "--screenshot") {
      o.screenshot = std::filesystem::path(std::string(next()));
    } else if (arg == "--data-dir") {
      o.dataDir = std::filesystem::path(std::string(next()));
    } else if (arg == "--assets") {
      o.assets = std::filesystem::path(std::string(next()));
    } else if (arg == "--service-settings") {
      o.serviceSettings = std::filesystem::path(std::string(next()));
    } else if (arg == "--fixed-dt") {
      o.fixedDt = true;
    } else if (arg == "--seed") {
      std::string_view v = next();
      int32_t n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc() || end != v.data() + v.size())
        throw std::invalid_argument("--seed needs a whole number, not \"" + std::string(v) + "\"");
      o.seed = n;
    } else {
      // Quotes argv[i] rather than arg, which has lost its "=value" part by now.
      throw std::invalid_argument("unknown option " + std::string(argv[i]));
    }
  }
  return o;
}

}  // namespace app
