/*
 * Packs save files into a JSON text and takes such a text apart again. Make encodes the bytes as
 * Base64, while ParseMembers returns the strings still encoded and leaves the decoding to its
 * caller. Parsing goes through event callbacks instead of a built document, so that a repeated
 * member name is seen and refused rather than silently merged.
 */
#include "data/save/TransferPayload.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Base64.h"

namespace Korvane::Scripts::SaveData {

namespace {

// Takes exactly one flat object of string members; anything else stops the parse.
class FlatStringObject : public nlohmann::json_sax<nlohmann::json> {
public:
    std::map<std::string, std::string> members;

    bool Complete() const { return _state == State::Done; }

    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t) override { return false; }
    bool number_unsigned(number_unsigned_t) override { return false; }
    bool number_float(number_float_t, const string_t&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }

    // For {"a":"b"} the state goes Start, Key, Value, Key, Done. A nested object arrives in state
    // Value and is refused here, which keeps the object flat.
    bool start_object(std::size_t) override {
        if (_state != State::Start) return false;
        _state = State::Key;
        return true;
    }
    bool key(string_t& name) override {
        if (_state != State::Key || members.contains(name)) return false;
        _key = name;
        _state = State::Value;
        return true;
    }
    bool string(string_t& value) override {
        // A bare top-level string arrives in state Start and is refused.
        if (_state != State::Value) return false;
        members.emplace(std::move(_key), value);
        _state = State::Key;
        return true;
    }
    bool end_object() override {
        // An empty object passes too: Start, Key, Done, with no members.
        if (_state != State::Key) return false;
        _state = State::Done;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    enum class State { Start, Key, Value, Done };
    State _state = State::Start;
    std::string _key;
};

} // namespace

std::string TransferPayload::Make(const Files& files) {
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    // The three bytes abc under bundle.dat give {"bundle.dat":"YWJj"}; no files at all give {}.
    for (const auto& [name, bytes] : files) payload[name] = engine::Base64::Encode(bytes);
    return payload.dump();
}

std::optional<std::map<std::string, std::string>> TransferPayload::ParseMembers(std::string_view json) {
    // The parser takes a NUL byte for the end of the text, so whatever follows one would be ignored
    // instead of refused; JSON has no place for a raw NUL.
    if (json.find('\0') != std::string_view::npos) return std::nullopt;
    FlatStringObject handler;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(json.begin(), json.end(), &handler);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Complete() confirms that the closing brace of the object was reached.
    if (!parsed || !handler.Complete()) return std::nullopt;
    return std::move(handler.members);
}

} // namespace Korvane::Scripts::SaveData
