#include "foundation/StringExtensions.h"

#include <cstdint>

#include "engine/core/CsMath.h"

namespace Korvane {

namespace {

// A colour channel as a byte, the way a 32-bit colour is made from a float one.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(engine::CsMath::Round(engine::CsMath::Clamp01(channel) * 255.0f));
}

} // namespace

std::string StringExtensions::AddColorTag(std::string_view text, engine::Color color) {
    return engine::Format("<color=#{0:X2}{1:X2}{2:X2}{3:X2}>", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                          ToByte(color.a)) +
           std::string(text) + "</color>";
}

std::string StringExtensions::AddSizeTag(std::string_view text, int size) {
    return engine::Format("<size={0}>", size) + std::string(text) + "</size>";
}

std::string StringExtensions::AddRelativeSizeTag(std::string_view text, int size) {
    return engine::Format("<size={0:+#;-#;''}>", size) + std::string(text) + "</size>";
}

} // namespace Korvane
