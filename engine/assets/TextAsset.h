#pragma once
#include <string>
#include <utility>

namespace engine {

// A text file loaded whole, for loads by label or through the typed Load<T>.
class TextAsset {
 public:
  TextAsset(std::string name, std::string address, std::string text)
      : _name(std::move(name)), _address(std::move(address)), _text(std::move(text)) {}

  // The file name without its extension.
  const std::string& name() const { return _name; }
  const std::string& address() const { return _address; }
  const std::string& text() const { return _text; }

 private:
  std::string _name;
  std::string _address;
  std::string _text;
};

}  // namespace engine
