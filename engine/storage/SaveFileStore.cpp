/*
 * Turns a tree of typed key-value entries into JSON text and back, and keeps that text in a file
 * with a backup beside it. Encode walks the tree recursively through AppendEntries and
 * AppendValue, while Decode feeds the bytes to the JSON library's event parser, whose callbacks
 * let Decoder build the tree on a stack of frames. ReadFile joins AtomicFile::Read and Decode for
 * Load, RestoreFromBackup and FileReads; Store runs Encode and then AtomicFile::Write. Load and
 * RestoreFromBackup replace the in-memory copy only after a whole file has decoded. The stamp in
 * _sound marks the file last known to decode, so FileReads can answer for an unchanged file
 * without reading it.
 */
#include "engine/storage/SaveFileStore.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// Counts containers only, the top-level object included; the tag objects around them do not count.
// {"a": {"container": {}}} has depth 2.
constexpr size_t kMaxDepth = 32;
// 2^24 = 16777216: up to this magnitude every integer has an exact float. 16777217 has none and
// would round to 16777216.
constexpr int64_t kMaxExactFloatInt = int64_t{1} << 24;

// These words are part of the file format: AppendValue and AppendFloat write them and Decoder::key
// matches them. Since an unknown tag is refused, changing one makes files already written
// unreadable.
constexpr std::string_view kFloatTag = "float";
constexpr std::string_view kInt64Tag = "int64";
constexpr std::string_view kDateTimeTag = "datetime";
constexpr std::string_view kContainerTag = "container";

// ---- writing ----

enum class BadUtf8 { Replace, Throw };

// Text without control characters, quotes, backslashes or non-ASCII bytes needs no escaping and is
// copied straight between quotes. Anything else goes through the JSON library, which escapes it
// and checks its UTF-8; valid non-ASCII characters stay as they are, because ensure_ascii is
// false.
void AppendString(std::string& out, std::string_view text, BadUtf8 bad = BadUtf8::Replace) {
    bool plain = true;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    }
    if (plain) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    if (bad == BadUtf8::Replace) {
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    try {
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    } catch (const nlohmann::json::type_error&) {
        // The message itself must not fail on the bad bytes, so here they are replaced and all
        // non-ASCII characters are escaped.
        throw std::invalid_argument("key is not valid UTF-8: \"" + nlohmann::json(std::string(text)).dump(
                                        -1, ' ', true, nlohmann::json::error_handler_t::replace) + "\"");
    }
}

// The body must already be JSON text, since it is neither quoted nor escaped here: tag int64 with
// body 7 gives {"int64": 7}.
void AppendTagged(std::string& out, std::string_view tag, std::string_view body) {
    out += "{\"";
    out += tag;
    out += "\": ";
    out += body;
    out += '}';
}

template <class Int>
void AppendInt(std::string& out, Int value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room and its error code needs no check.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

void AppendFloat(std::string& out, float value) {
    // JSON has no number for NaN or the infinities, so they are written as quoted words, the same
    // three that FloatValue accepts.
    if (std::isnan(value)) return AppendTagged(out, kFloatTag, "\"nan\"");
    if (std::isinf(value)) return AppendTagged(out, kFloatTag, value > 0 ? "\"inf\"" : "\"-inf\"");
    char buf[32];
    // Without a precision, to_chars gives the shortest text that reads back to the same float,
    // whatever the locale: 0.1f becomes 0.1, not 0.10000000149011612.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, res.ptr);
    // "-0" or "2" would read back as a JSON integer; the point keeps it a float (and keeps the sign of zero).
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    AppendTagged(out, kFloatTag, text);
}

void AppendIndent(std::string& out, size_t depth) { out.append(depth * 2, ' '); }

void AppendEntries(std::string& out, const StoreContainer& container, size_t depth);

// The case numbers are the positions of the alternatives in StoreValue. If that order changes,
// they must change with it, or std::get throws std::bad_variant_access.
void AppendValue(std::string& out, const StoreValue& value, size_t depth) {
    switch (value.index()) {
    case 0: out += std::get<bool>(value) ? "true" : "false"; break;
    case 1: AppendInt(out, std::get<int32_t>(value)); break;
    case 2: AppendFloat(out, std::get<float>(value)); break;
    case 3: AppendString(out, std::get<std::string>(value)); break;
    case 4: {
        // Ticks go out tagged, because a bare integer is read back as an int32 and refused outside
        // that range.
        std::string ticks;
        AppendInt(ticks, std::get<DateTime>(value).Ticks());
        AppendTagged(out, kDateTimeTag, ticks);
        break;
    }
    case 5: {
        std::string n;
        AppendInt(n, std::get<int64_t>(value));
        AppendTagged(out, kInt64Tag, n);
        break;
    }
    case 6:
        out += "{\"";
        out += kContainerTag;
        out += "\": ";
        // The depth is passed on unchanged: the tag object opens on the key's own line and adds no
        // indentation level of its own.
        AppendEntries(out, std::get<StoreContainer>(value), depth);
        out += '}';
        break;
    default: break; // valueless_by_exception: cannot happen for these alternatives
    }
}

// Writes the entries one level deeper than the closing brace, which lines up with the line that
// opened the container. One entry level = 12 at depth 0 gives an opening brace, a line indented by
// two spaces with "level": 12, and a closing brace in the first column. A bad key throws with part
// of the text already appended, so the caller must drop out in that case.
void AppendEntries(std::string& out, const StoreContainer& container, size_t depth) {
    if (container.Empty()) {
        out += "{}";
        return;
    }
    out += "{\n";
    bool first = true;
    for (const StoreContainer::Entry& entry : container) {
        if (!first) out += ",\n";
        first = false;
        AppendIndent(out, depth + 1);
        // Replaced bytes could make two keys one, and the file would no longer load.
        AppendString(out, entry.key, BadUtf8::Throw);
        out += ": ";
        AppendValue(out, entry.value, depth + 1);
    }
    out += '\n';
    AppendIndent(out, depth);
    out += '}';
}

// ---- reading ----

enum class Tag { None, Float, Int64, DateTime, Container };

// One JSON scalar as the parser reported it.
struct Scalar {
    enum class Type { Null, Bool, Int, UInt, Float, String };
    explicit Scalar(Type t) : type(t) {}
    Type type;
    bool b = false;
    int64_t i = 0;
    uint64_t u = 0;
    // A view into the parser's buffer, like the pointer below: both hold only for the duration of
    // the callback that filled them.
    std::string_view text; // the number's own text for Float
    std::string* str = nullptr;
};

// Builds the container straight from the parser's events, so every rule of the format (kinds,
// ranges, duplicates, depth) is checked on the way and the first breach stops the parse.
class Decoder {
public:
    using json = nlohmann::json;

    // Each callback returns true to go on and false to stop the parse. For {"gold": {"int64": 7}},
    // start_object pushes a Container frame, key keeps "gold", the second start_object pushes a
    // Tag frame, key sets its tag, and the number becomes tagValue. The first end_object pops the
    // Tag frame and adds 7 under "gold"; the second finishes the result.
    bool null() { return OnScalar(Scalar(Scalar::Type::Null)); }
    bool boolean(bool v) {
        Scalar s(Scalar::Type::Bool);
        s.b = v;
        return OnScalar(s);
    }
    bool number_integer(json::number_integer_t v) {
        Scalar s(Scalar::Type::Int);
        s.i = v;
        return OnScalar(s);
    }
    // The parser reports an integer without a minus sign here and one with a minus sign through
    // number_integer, so the range checks further down handle both types.
    bool number_unsigned(json::number_unsigned_t v) {
        Scalar s(Scalar::Type::UInt);
        s.u = v;
        return OnScalar(s);
    }
    bool number_float(json::number_float_t, const json::string_t& text) {
        Scalar s(Scalar::Type::Float);
        s.text = text;
        return OnScalar(s);
    }
    bool string(json::string_t& v) {
        Scalar s(Scalar::Type::String);
        s.str = &v;
        return OnScalar(s);
    }
    // JSON text has no binary values, but the library's event interface requires the method. The
    // same goes for end_array, as start_array has already stopped the parse.
    bool binary(json::binary_t&) { return Fail("binary values are not stored values"); }
    bool start_array(std::size_t) {
        return Fail(_frames.empty() ? "the file is not a JSON object" : "arrays are not stored values");
    }
    bool end_array() { return Fail("arrays are not stored values"); }

    // What an object means depends on where it stands: the outermost one is a container, one
    // standing as a member's value is a tag object, and one under the container tag is again a
    // container. Under any other tag it is refused.
    bool start_object(std::size_t) {
        if (_frames.empty()) return PushContainer();
        Frame& top = _frames.back();
        if (top.kind == Frame::Kind::Container) {
            // Growing the vector may move the frames, so top must not be used after this.
            _frames.emplace_back(Frame::Kind::Tag);
            return true;
        }
        if (top.tag == Tag::Container && !top.tagValue) return PushContainer();
        return Fail(std::string("the ") + TagName(top.tag) + " value is an object");
    }

    bool key(json::string_t& k) {
        Frame& top = _frames.back();
        if (top.kind == Frame::Kind::Container) {
            // Checked before the key is moved from. Refusing here matters because a later entry
            // would otherwise compete with the earlier one for the same key.
            if (top.container.Contains(k)) return Fail("duplicate key \"" + Clip(k) + "\"");
            top.pendingKey = std::move(k);
            top.hasKey = true;
            return true;
        }
        // A tag object holds exactly one member, so {"int64": 1, "float": 2} stops at its second
        // key.
        if (top.tag != Tag::None) return Fail("a tagged value has more than one member");
        if (k == kFloatTag) top.tag = Tag::Float;
        else if (k == kInt64Tag) top.tag = Tag::Int64;
        else if (k == kDateTimeTag) top.tag = Tag::DateTime;
        else if (k == kContainerTag) top.tag = Tag::Container;
        else return Fail("unknown value tag \"" + Clip(k) + "\"");
        return true;
    }

    bool end_object() {
        Frame& top = _frames.back();
        if (top.kind == Frame::Kind::Container) {
            // Moved out before the pop, which destroys the frame that top refers to.
            StoreContainer done = std::move(top.container);
            _frames.pop_back();
            --_depth;
            if (_frames.empty()) {
                _result = std::move(done);
                _complete = true;
                return true;
            }
            // The frame below is a Tag frame, because apart from the outermost object a container
            // is only pushed under the container tag. That frame's own end_object then delivers
            // the value to the enclosing container.
            _frames.back().tagValue = StoreValue(std::move(done));
            return true;
        }
        // Reached by an empty object in place of a value, as in {"a": {}}, which has neither tag
        // nor value.
        if (!top.tagValue) return Fail("a tagged value without its value");
        StoreValue value = std::move(*top.tagValue);
        _frames.pop_back();
        return Deliver(std::move(value));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        // The parser's own text already names line, column and what it expected.
        std::string what = ex.what();
        auto close = what.find("] ");
        _error = close == std::string::npos ? what : what.substr(close + 2);
        return false;
    }

    bool Complete() const { return _complete; }
    const std::string& Error() const { return _error; }
    StoreContainer& Result() { return _result; }

private:
    // One JSON object that is still open. Container and Tag frames alternate on the stack,
    // starting with a Container, and each uses only its own group of fields.
    struct Frame {
        enum class Kind { Container, Tag };
        explicit Frame(Kind k) : kind(k) {}
        Kind kind;
        // Container frame
        StoreContainer container{};
        std::string pendingKey{};
        // A separate flag, because an empty string is a valid key and so cannot stand for no key.
        bool hasKey = false;
        // Tag frame
        Tag tag = Tag::None;
        std::optional<StoreValue> tagValue{};
    };

    static const char* TagName(Tag tag) {
        switch (tag) {
        case Tag::Float: return "float";
        case Tag::Int64: return "int64";
        case Tag::DateTime: return "datetime";
        case Tag::Container: return "container";
        case Tag::None: break;
        }
        return "tagged";
    }

    // Keys come from the file: keep messages short whatever it holds.
    static std::string Clip(std::string_view text) {
        constexpr size_t kMax = 48;
        return text.size() <= kMax ? std::string(text) : std::string(text.substr(0, kMax)) + "...";
    }

    bool PushContainer() {
        // The outermost object makes the depth 1, so the 33rd nested container is the first one
        // refused.
        if (++_depth > kMaxDepth) return Fail("containers nested too deeply");
        _frames.emplace_back(Frame::Kind::Container);
        return true;
    }

    // Records the message with the path of keys being read and returns false, so a callback can
    // return it directly. A fault at "gold" inside "player.dat" reads: at "player.dat/gold": and
    // then the message. Tag frames add nothing to the path.
    bool Fail(std::string message) {
        std::string path;
        for (const Frame& frame : _frames) {
            if (frame.kind == Frame::Kind::Container && frame.hasKey) {
                if (!path.empty()) path += '/';
                path += Clip(frame.pendingKey);
            }
        }
        _error = path.empty() ? std::move(message) : "at \"" + path + "\": " + message;
        return false;
    }

    // Adds a finished value under the key that key() kept. Clearing hasKey keeps that key out of
    // the path of errors found later in the same container.
    bool Deliver(StoreValue value) {
        Frame& top = _frames.back(); // a Container frame: the parser gives a key before each member value
        top.container.Add(std::move(top.pendingKey), std::move(value));
        top.pendingKey.clear();
        top.hasKey = false;
        return true;
    }

    bool OnScalar(const Scalar& s) {
        if (_frames.empty()) return Fail("the file is not a JSON object");
        Frame& top = _frames.back();
        if (top.kind == Frame::Kind::Container) {
            std::optional<StoreValue> value = Bare(s);
            // When the value is refused, Bare has already recorded the reason through Fail.
            return value && Deliver(std::move(*value));
        }
        std::optional<StoreValue> value = Tagged(top.tag, s);
        if (!value) return false;
        top.tagValue = std::move(value);
        return true;
    }

    // Converts an untagged value, which can only be a bool, a string or an int32. 2147483647 is
    // accepted; 2147483648 falls through to the range error instead of silently becoming an int64.
    std::optional<StoreValue> Bare(const Scalar& s) {
        switch (s.type) {
        case Scalar::Type::Bool: return StoreValue(s.b);
        // Takes the text out of the parser's own buffer, which the parser hands over as
        // modifiable, and so saves a copy.
        case Scalar::Type::String: return StoreValue(std::move(*s.str));
        case Scalar::Type::Int:
            if (s.i >= std::numeric_limits<int32_t>::min() && s.i <= std::numeric_limits<int32_t>::max())
                return StoreValue(static_cast<int32_t>(s.i));
            break;
        case Scalar::Type::UInt:
            if (s.u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return StoreValue(static_cast<int32_t>(s.u));
            break;
        case Scalar::Type::Float:
            Fail("a bare number must be an int; floats are written as {\"float\": x}");
            return std::nullopt;
        case Scalar::Type::Null: Fail("null is not a stored value"); return std::nullopt;
        }
        Fail("int value outside the 32-bit range; an int64 is written as {\"int64\": n}");
        return std::nullopt;
    }

    std::optional<StoreValue> Tagged(Tag tag, const Scalar& s) {
        switch (tag) {
        case Tag::Float: return FloatValue(s);
        case Tag::Int64: {
            if (s.type == Scalar::Type::Int) return StoreValue(static_cast<int64_t>(s.i));
            // Compared as unsigned before the cast: 9223372036854775807 passes, while one more
            // would turn negative.
            if (s.type == Scalar::Type::UInt && s.u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return StoreValue(static_cast<int64_t>(s.u));
            Fail("the int64 value is not an integer in the 64-bit range");
            return std::nullopt;
        }
        // The bounds are checked before FromTicks, so a bad tick count ends as a decode error with
        // its path.
        case Tag::DateTime: {
            if (s.type == Scalar::Type::Int && s.i >= 0 && s.i <= DateTime::MaxTicks)
                return StoreValue(DateTime::FromTicks(s.i));
            if (s.type == Scalar::Type::UInt && s.u <= static_cast<uint64_t>(DateTime::MaxTicks))
                return StoreValue(DateTime::FromTicks(static_cast<int64_t>(s.u)));
            Fail("the datetime value is not a tick count between 0 and DateTime::MaxTicks");
            return std::nullopt;
        }
        case Tag::Container: Fail("the container value is not an object"); return std::nullopt;
        case Tag::None: break;
        }
        Fail("a tagged value without its tag");
        return std::nullopt;
    }

    std::optional<StoreValue> FloatValue(const Scalar& s) {
        switch (s.type) {
        case Scalar::Type::Float: {
            // From the number's text, not the parser's double: a double in between could round twice.
            float value = 0;
            const char* end = s.text.data() + s.text.size();
            auto res = std::from_chars(s.text.data(), end, value);
            // The whole text must be consumed and the result finite. 3.5e38 fits a double, so the
            // parser lets it through, but it exceeds the float range and is refused here.
            if (res.ec == std::errc() && res.ptr == end && std::isfinite(value)) return StoreValue(value);
            break;
        }
        // A float written without a point, such as {"float": 2}, is taken as long as the
        // conversion is exact.
        case Scalar::Type::Int:
            if (s.i >= -kMaxExactFloatInt && s.i <= kMaxExactFloatInt) return StoreValue(static_cast<float>(s.i));
            break;
        case Scalar::Type::UInt:
            if (s.u <= static_cast<uint64_t>(kMaxExactFloatInt)) return StoreValue(static_cast<float>(s.u));
            break;
        case Scalar::Type::String:
            if (*s.str == "nan") return StoreValue(std::numeric_limits<float>::quiet_NaN());
            if (*s.str == "inf") return StoreValue(std::numeric_limits<float>::infinity());
            if (*s.str == "-inf") return StoreValue(-std::numeric_limits<float>::infinity());
            break;
        case Scalar::Type::Bool:
        case Scalar::Type::Null: break;
        }
        Fail("the float value is not a number in the 32-bit float range");
        return std::nullopt;
    }

    std::vector<Frame> _frames;
    size_t _depth = 0;
    StoreContainer _result;
    bool _complete = false;
    std::string _error;
};

// ---- leftovers ----

// "." + target + ".tmp." + the six letters or digits mkstemp puts in: AtomicFile's temporary of target.
bool IsTemporaryOf(std::string_view name, std::string_view target) {
    // For the target save.json the name must have 1 + 9 + 5 + 6 = 21 characters, as
    // .save.json.tmp.a1B2c3 has. The length test comes first, so the index and the substr calls
    // after it stay in bounds.
    constexpr std::string_view kTemp = ".tmp.";
    constexpr size_t kRandom = 6;
    if (name.size() != 1 + target.size() + kTemp.size() + kRandom) return false;
    if (name[0] != '.' || name.substr(1, target.size()) != target || name.substr(1 + target.size(), kTemp.size()) != kTemp)
        return false;
    for (char c : name.substr(name.size() - kRandom)) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

} // namespace

SaveFileStore::SaveFileStore(std::filesystem::path file) : _file(std::move(file)) {
    _backup = _file;
    // Appends to the file name itself without a separator: save.json becomes save.json.bak in the
    // same folder.
    _backup += ".bak";
    SweepTemporaries(_file);
}

bool SaveFileStore::Exists() const {
    std::error_code ec;
    // With an error code nothing is thrown; a lookup that fails counts as no file.
    return std::filesystem::exists(_file, ec);
}

// Writes to out, bytesRead and stamp only on success, and its callers rely on that. Failures to
// get the bytes become NotFound, TooLarge or ReadError, whereas content that was read but does not
// decode comes back as Unreadable from Decode, with the path put in front of the message.
SaveFileStore::Result SaveFileStore::ReadFile(const std::filesystem::path& path, StoreContainer& out,
                                              std::string* bytesRead,
                                              std::optional<AtomicFile::Stamp>* stamp) const {
    std::string error;
    AtomicFile::ReadInfo info;
    std::optional<std::string> bytes = AtomicFile::Read(path, MaxFileBytes, &error, &info);
    if (!bytes) {
        switch (info.failure) {
        case AtomicFile::ReadFailure::NotFound: return {Status::NotFound, "no file at '" + path.string() + "'"};
        case AtomicFile::ReadFailure::TooLarge: return {Status::TooLarge, error};
        case AtomicFile::ReadFailure::Io:
        case AtomicFile::ReadFailure::None: break;
        }
        return {Status::ReadError, error};
    }
    Result result = Decode(*bytes, out);
    if (!result.Ok()) {
        result.message = "'" + path.string() + "': " + result.message;
        return result;
    }
    if (stamp) *stamp = info.stamp;
    // Moved only now, after Decode has finished with the bytes.
    if (bytesRead) *bytesRead = std::move(*bytes);
    return result;
}

SaveFileStore::Result SaveFileStore::Load() {
    std::optional<AtomicFile::Stamp> stamp;
    // Decoding straight into _cache is possible because ReadFile leaves it untouched on failure.
    Result result = ReadFile(_file, _cache, nullptr, &stamp);
    // After a failed load no stamp is kept, so the next FileReads has to look at the file again.
    _sound = result.Ok() ? stamp : std::nullopt;
    return result;
}

SaveFileStore::Result SaveFileStore::RestoreFromBackup() {
    // Held apart from _cache until the write has succeeded, so a failed write leaves the in-memory
    // copy as it was.
    StoreContainer content;
    std::string bytes;
    Result result = ReadFile(_backup, content, &bytes, nullptr);
    if (!result.Ok()) {
        if (result.status == Status::NotFound) result.message = "no backup at '" + _backup.string() + "'";
        return result;
    }
    std::string error;
    AtomicFile::Stamp written;
    // Writes the very bytes that were decoded instead of copying the backup again, so what lands
    // in the file is what was checked.
    if (!AtomicFile::Write(_file, bytes, true, &error, &written)) return {Status::WriteError, error};
    _cache = std::move(content);
    _sound = written;
    return result;
}

bool SaveFileStore::FileReads() {
    const std::optional<AtomicFile::Stamp> now = AtomicFile::StampOf(_file);
    if (!now) return false;
    // The same stamp as the last good one means the same file, and its content need not be read.
    if (_sound && *_sound == *now) return true;
    // Decoded only to see whether it reads; the result is dropped and _cache keeps any unsaved
    // changes.
    StoreContainer scratch;
    std::optional<AtomicFile::Stamp> stamp;
    if (!ReadFile(_file, scratch, nullptr, &stamp).Ok()) return false;
    // Keeps the stamp that came with the bytes just decoded, not the earlier one in now, as the
    // file may have been replaced between the two calls.
    _sound = stamp;
    return true;
}

bool SaveFileStore::Store() {
    _lastError.clear();
    std::string bytes;
    try {
        // Encoding finishes before the file is touched, so a bad key leaves the previous save in
        // place.
        bytes = Encode(_cache);
    } catch (const std::invalid_argument& ex) {
        _lastError = ex.what();
        return false;
    }
    AtomicFile::Stamp written;
    if (!AtomicFile::Write(_file, bytes, true, &_lastError, &written)) return false;
    _sound = written;
    return true;
}

bool SaveFileStore::CreateBackup() {
    _lastError.clear();
    if (!Exists()) {
        _lastError = "no file at '" + _file.string() + "' to back up";
        return false;
    }
    // The bytes are copied without being decoded; whether they form a readable save is a question
    // for FileReads.
    return AtomicFile::Copy(_file, _backup, true, &_lastError);
}

bool SaveFileStore::RestoreBackup() {
    _lastError.clear();
    std::error_code ec;
    if (!std::filesystem::exists(_backup, ec)) {
        _lastError = "no backup at '" + _backup.string() + "'";
        return false;
    }
    // The backup goes in unchecked, so the old stamp must not vouch for it. The in-memory copy
    // also stays as it was until Load is called.
    _sound.reset();
    return AtomicFile::Copy(_backup, _file, true, &_lastError);
}

std::optional<std::string> SaveFileStore::ReadBytes(std::string* error) const { return AtomicFile::Read(_file, error); }

bool SaveFileStore::WriteBytes(std::string_view bytes) {
    _lastError.clear();
    _sound.reset(); // unchecked bytes: FileReads looks at them when asked
    return AtomicFile::Write(_file, bytes, true, &_lastError);
}

int SaveFileStore::SweepTemporaries(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path, and opendir needs a name for the current folder.
    if (folder.empty()) folder = ".";
    const std::string name = file.filename().string();
    const std::string backupName = name + ".bak";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    // Looking up and deleting relative to this descriptor keeps both in the folder being listed,
    // even if its path changes meanwhile. The descriptor belongs to dir, and closedir releases it.
    const int dirFd = ::dirfd(dir);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName = entry->d_name;
        if (!IsTemporaryOf(entryName, name) && !IsTemporaryOf(entryName, backupName)) continue;
        // A folder or a link of that name is none of ours.
        struct stat st {};
        // AT_SYMLINK_NOFOLLOW examines a link itself and not its target, so a link fails the
        // regular-file test and is left alone.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        // Only a successful removal counts; a file that cannot be deleted is passed over and the
        // sweep goes on.
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

// An empty container gives {} and a newline. If a key throws, the partial text is dropped along
// with the local string.
std::string SaveFileStore::Encode(const StoreContainer& container) {
    std::string out;
    AppendEntries(out, container, 0);
    out += '\n';
    return out;
}

SaveFileStore::Result SaveFileStore::Decode(std::string_view bytes, StoreContainer& out) {
    if (bytes.size() > MaxFileBytes) {
        return {Status::TooLarge, std::to_string(bytes.size()) + " bytes, more than the " +
                                      std::to_string(MaxFileBytes) + " a save file may have"};
    }
    // The parser takes a NUL byte for the end of the text; JSON has no place for one, so anything
    // after it would be ignored instead of refused.
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos)
        return {Status::Unreadable, "NUL byte at offset " + std::to_string(nul)};
    Decoder decoder;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &decoder);
    } catch (const std::exception& ex) {
        // The parser reports through parse_error; anything else thrown (allocation) is still a bad file.
        return {Status::Unreadable, ex.what()};
    }
    // Both tests matter: for {} followed by stray text the decoder has completed its container,
    // yet sax_parse returns false because of what comes after.
    if (!parsed || !decoder.Complete())
        return {Status::Unreadable, decoder.Error().empty() ? "not a save file" : decoder.Error()};
    // The only write to out, made once everything has been accepted; a parse that stopped earlier
    // leaves its partial tree in the decoder.
    out = std::move(decoder.Result());
    return {Status::Success, {}};
}

} // namespace engine
