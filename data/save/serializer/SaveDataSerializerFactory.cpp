/*
 * Decides which serializer the game uses; each call builds a new one with its own cache, so two
 * serializers share no in-memory copies.
 */
#include "data/save/serializer/SaveDataSerializerFactory.h"

#include "data/save/serializer/ES3SaveDataSerializer.h"

namespace Korvane::Scripts::SaveData::Serializer {

std::unique_ptr<ISaveDataSerializer> SaveDataSerializerFactory::Create() {
    return std::make_unique<ES3SaveDataSerializer>();
}

} // namespace Korvane::Scripts::SaveData::Serializer
