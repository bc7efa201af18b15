#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A sound file (WAV, OGG or MP3) by reference; the back end decodes it when it first plays it.
class AudioClip {
 public:
  AudioClip(std::string name, std::string address, std::filesystem::path path,
            std::optional<double> duration = std::nullopt)
      : _name(std::move(name)), _address(std::move(address)), _path(std::move(path)), _duration(duration) {}

  // The file name without its extension.
  const std::string& name() const { return _name; }
  const std::string& address() const { return _address; }
  const std::filesystem::path& path() const { return _path; }
  // Seconds, when the file header tells it cheaply (WAV); nothing otherwise.
  std::optional<double> duration() const { return _duration; }

  // Duration of a PCM WAV from its "fmt " and "data" chunks, or nothing for any other file.
  static std::optional<double> WavDuration(std::string_view header);
  static std::optional<double> ReadDuration(const std::filesystem::path& path);

 private:
  std::string _name;
  std::string _address;
  std::filesystem::path _path;
  std::optional<double> _duration;
};

}  // namespace engine
