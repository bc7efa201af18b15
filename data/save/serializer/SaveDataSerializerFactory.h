/*
 * Hands out a serializer behind its interface, owned by the caller, without exposing the concrete
 * class.
 */
#pragma once

#include <memory>

#include "data/save/serializer/ISaveDataSerializer.h"

namespace Korvane::Scripts::SaveData::Serializer {

class SaveDataSerializerFactory {
public:
    static std::unique_ptr<ISaveDataSerializer> Create();
};

} // namespace Korvane::Scripts::SaveData::Serializer
