#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/DateTime.h"
#include "engine/core/FormatException.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// One argument of a composite format, captured by value with the C# type it stands for.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Double, Float, Bool, String, TimeSpan, DateTime };

    template <class T>
        requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char>)
    FormatArg(T v) : _kind(Kind::Signed), _bytes(sizeof(T)), _i(v) {}
    template <class T>
        requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T v) : _kind(Kind::Unsigned), _bytes(sizeof(T)), _u(v) {}
    FormatArg(bool v) : _kind(Kind::Bool), _u(v ? 1 : 0) {}
    FormatArg(char v) : _kind(Kind::String), _s(1, v) {}
    FormatArg(double v) : _kind(Kind::Double), _d(v) {}
    FormatArg(float v) : _kind(Kind::Float), _d(v) {}
    FormatArg(const char* v) : _kind(Kind::String), _s(v ? v : "") {}
    FormatArg(std::string_view v) : _kind(Kind::String), _s(v) {}
    FormatArg(const std::string& v) : _kind(Kind::String), _s(v) {}
    // Durations and dates keep their own formats ("{0:mm\\:ss}", "{0:yyyy/MM/dd}").
    FormatArg(engine::TimeSpan v) : _kind(Kind::TimeSpan), _i(v.Ticks()) {}
    FormatArg(engine::DateTime v) : _kind(Kind::DateTime), _i(v.Ticks()) {}
    template <class T>
        requires requires(const T& t) {
            { t.ToString() } -> std::convertible_to<std::string>;
        }
    FormatArg(const T& v) : _kind(Kind::String), _s(v.ToString()) {}

    Kind kind() const { return _kind; }
    // Formats this value alone, as C#'s value.ToString(format, InvariantCulture) does.
    // Throws FormatException for a format the value's type does not take.
    std::string ToString(std::string_view format = {}) const;

private:
    Kind _kind;
    int _bytes = 8;
    int64_t _i = 0;
    uint64_t _u = 0;
    double _d = 0;
    std::string _s;
};

// C#'s string.Format over already captured arguments. Throws FormatException for an index beyond
// the arguments, an unbalanced brace or an unknown format.
std::string FormatArgs(std::string_view format, const FormatArg* args, std::size_t count);

// C#-style composite formatting, invariant culture: "{0}", "{1,-5}", "{0:N0}", "{{", ...
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, nullptr, 0);
    } else {
        const FormatArg captured[] = {FormatArg(args)...};
        return FormatArgs(format, captured, sizeof...(Args));
    }
}

// value.ToString(format) under the invariant culture.
template <class T>
std::string ToStringInvariant(const T& value, std::string_view format = {}) {
    return FormatArg(value).ToString(format);
}

} // namespace engine
