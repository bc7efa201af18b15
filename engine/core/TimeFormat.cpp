#include "engine/core/TimeFormat.h"

#include <cstdint>

#include "engine/core/FormatException.h"

// The layout rules are .NET's own for the invariant culture, so texts written for the game's
// original formats come out the same.
namespace engine {

namespace {

constexpr int MaxFractionDigits = 7;
constexpr int64_t Pow10[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

// Length of the run of `ch` starting at `pos`.
int RepeatCount(std::string_view f, size_t pos, char ch) {
    size_t end = pos;
    while (end < f.size() && f[end] == ch) ++end;
    return static_cast<int>(end - pos);
}

// `value` with at least `minDigits` digits.
void AppendDigits(std::string& out, int64_t value, int minDigits) {
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int k = n; k < minDigits; ++k) out.push_back('0');
    while (n > 0) out.push_back(buf[--n]);
}

// The first `count` digits of a seven-digit tick fraction; 'F' drops trailing zeros (all of them
// for a zero fraction). Returns whether anything was written.
bool AppendFraction(std::string& out, int64_t fraction, int count, bool trimZeros) {
    int64_t digits = fraction / Pow10[MaxFractionDigits - count];
    int shown = count;
    if (trimZeros) {
        while (shown > 0 && digits % 10 == 0) {
            digits /= 10;
            --shown;
        }
        if (shown == 0) return false;
    }
    AppendDigits(out, digits, shown);
    return true;
}

// A quoted literal starting at `pos` (the quote); a backslash inside takes the next character as
// it is. Returns the characters consumed, closing quote included.
size_t AppendQuoted(std::string& out, std::string_view f, size_t pos) {
    const char quote = f[pos];
    size_t i = pos + 1;
    while (i < f.size()) {
        const char ch = f[i++];
        if (ch == quote) return i - pos;
        if (ch == '\\') {
            if (i >= f.size()) BadFormat();
            out.push_back(f[i++]);
        } else {
            out.push_back(ch);
        }
    }
    BadFormat(); // no closing quote
}

// The character after a '%' or '\\' at `pos`; throws when there is none.
char NextChar(std::string_view f, size_t pos) {
    if (pos + 1 >= f.size()) BadFormat();
    return f[pos + 1];
}

// Walks a custom format. Quoted and escaped literals and '%' (one specifier on its own, "%h") work
// alike for durations and dates; `token(out, f, pos)` lays out anything else and returns the
// characters it used.
template <class Token>
void AppendCustom(std::string& out, std::string_view f, const Token& token) {
    size_t i = 0;
    while (i < f.size()) {
        const char ch = f[i];
        size_t used = 2;
        if (ch == '\'' || ch == '"') {
            used = AppendQuoted(out, f, i);
        } else if (ch == '\\') {
            out.push_back(NextChar(f, i));
        } else if (ch == '%') {
            if (NextChar(f, i) == '%') BadFormat();
            AppendCustom(out, f.substr(i + 1, 1), token);
        } else {
            used = token(out, f, i);
        }
        i += used;
    }
}

// ---- TimeSpan -------------------------------------------------------------------------------

struct SpanParts {
    bool negative;
    int64_t days;
    int64_t hours, minutes, seconds, fraction;
};

SpanParts Split(TimeSpan value) {
    const int64_t ticks = value.Ticks();
    // The magnitude as unsigned, so MinValue splits too.
    const uint64_t t = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t rest = t % TimeSpan::TicksPerDay;
    return {ticks < 0,
            static_cast<int64_t>(t / TimeSpan::TicksPerDay),
            static_cast<int64_t>(rest / TimeSpan::TicksPerHour),
            static_cast<int64_t>(rest / TimeSpan::TicksPerMinute % 60),
            static_cast<int64_t>(rest / TimeSpan::TicksPerSecond % 60),
            static_cast<int64_t>(rest % TimeSpan::TicksPerSecond)};
}

// One specifier of a custom duration format at `i`; returns the characters used.
size_t AppendSpanToken(std::string& out, const SpanParts& p, std::string_view f, size_t i) {
    const char ch = f[i];
    const int n = RepeatCount(f, i, ch);
    switch (ch) {
    case 'h':
    case 'm':
    case 's':
        if (n > 2) BadFormat();
        AppendDigits(out, ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds, n);
        break;
    case 'd':
        if (n > 8) BadFormat();
        AppendDigits(out, p.days, n);
        break;
    case 'f':
    case 'F':
        if (n > MaxFractionDigits) BadFormat();
        AppendFraction(out, p.fraction, n, ch == 'F');
        break;
    default:
        // Unlike dates, a duration's format takes no bare literal, not even ':' or '.'.
        BadFormat();
    }
    return static_cast<size_t>(n);
}

// "g": [-][d:]h:mm:ss[.FFFFFFF]; "G": [-]d:hh:mm:ss.fffffff.
std::string SpanGeneral(const SpanParts& p, bool full) {
    std::string out;
    if (p.negative) out.push_back('-');
    if (full || p.days != 0) {
        AppendDigits(out, p.days, 1);
        out.push_back(':');
    }
    AppendDigits(out, p.hours, full ? 2 : 1);
    out.push_back(':');
    AppendDigits(out, p.minutes, 2);
    out.push_back(':');
    AppendDigits(out, p.seconds, 2);
    if (full) {
        out.push_back('.');
        AppendFraction(out, p.fraction, MaxFractionDigits, false);
    } else if (p.fraction != 0) {
        out.push_back('.');
        AppendFraction(out, p.fraction, MaxFractionDigits, true);
    }
    return out;
}

// ---- DateTime -------------------------------------------------------------------------------

constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

struct DateParts {
    int32_t year, month, day, hour, minute, second;
    int64_t fraction;
    int dayOfWeek;
};

void AppendName(std::string& out, const char* name, int count) {
    out += count == 3 ? std::string_view(name, 3) : std::string_view(name);
}

// One specifier or literal of a custom date format at `i`; returns the characters used.
size_t AppendDateToken(std::string& out, const DateParts& p, std::string_view f, size_t i) {
    const char ch = f[i];
    const int n = RepeatCount(f, i, ch);
    switch (ch) {
    case 'h':
    case 'H':
    case 'm':
    case 's': {
        int value = ch == 'H' ? p.hour : ch == 'm' ? p.minute : p.second;
        if (ch == 'h') value = p.hour % 12 == 0 ? 12 : p.hour % 12;
        AppendDigits(out, value, n > 2 ? 2 : n); // longer runs still show two digits
        break;
    }
    case 'd':
        if (n <= 2) AppendDigits(out, p.day, n);
        else AppendName(out, DayNames[p.dayOfWeek], n);
        break;
    case 'M':
        if (n <= 2) AppendDigits(out, p.month, n);
        else AppendName(out, MonthNames[p.month - 1], n);
        break;
    case 'y':
        AppendDigits(out, n <= 2 ? p.year % 100 : p.year, n);
        break;
    case 'f':
    case 'F':
        if (n > MaxFractionDigits) BadFormat();
        // An 'F' run with nothing to show drops the decimal point before it.
        if (!AppendFraction(out, p.fraction, n, ch == 'F') && !out.empty() && out.back() == '.') out.pop_back();
        break;
    case 't': {
        const char* designator = p.hour < 12 ? "AM" : "PM";
        out += n == 1 ? std::string_view(designator, 1) : std::string_view(designator);
        break;
    }
    case 'g':
        out += "A.D.";
        break;
    case 'z':
        // The time is UTC, so its offset is zero.
        out += n == 1 ? "+0" : n == 2 ? "+00" : "+00:00";
        break;
    case 'K':
        out.push_back('Z');
        return 1;
    default:
        // ':' and '/' are the invariant separators themselves; anything else is literal.
        out.push_back(ch);
        return 1;
    }
    return static_cast<size_t>(n);
}

// The invariant culture's pattern for a one-letter format.
std::string_view StandardDatePattern(char letter) {
    switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: throw FormatException("Format specifier was invalid.");
    }
}

} // namespace

std::string FormatTimeSpan(TimeSpan value, std::string_view format) {
    const SpanParts parts = Split(value);
    if (format.size() <= 1) {
        const char letter = format.empty() ? 'c' : format[0];
        if (letter == 'c' || letter == 't' || letter == 'T') return value.ToString();
        if (letter == 'g' || letter == 'G') return SpanGeneral(parts, letter == 'G');
        BadFormat();
    }
    std::string out;
    AppendCustom(out, format, [&](std::string& o, std::string_view f, size_t i) { return AppendSpanToken(o, parts, f, i); });
    return out;
}

std::string FormatDateTime(DateTime value, std::string_view format) {
    const std::string_view pattern =
        format.empty() ? StandardDatePattern('G') : format.size() == 1 ? StandardDatePattern(format[0]) : format;
    const DateParts parts{value.Year(),   value.Month(),
                          value.Day(),    value.Hour(),
                          value.Minute(), value.Second(),
                          value.Ticks() % TimeSpan::TicksPerSecond, static_cast<int>(value.DayOfWeek())};
    std::string out;
    AppendCustom(out, pattern, [&](std::string& o, std::string_view f, size_t i) { return AppendDateToken(o, parts, f, i); });
    return out;
}

} // namespace engine
