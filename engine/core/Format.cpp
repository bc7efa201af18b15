/*
 * Builds text from a format string with numbered placeholders and a list of typed values.
 * FormatArgs copies the literal text, parses each placeholder, asks the argument's ToString for
 * its text and pads the result. Integers and floating-point values mostly become a Number, a digit
 * string with a decimal scale; ParseSpecifier then decides between NumberToString for a letter
 * format and NumberToStringFormat for a custom pattern. Rounding is done on the digit string by
 * RoundNumber before layout, so the layout helpers only place digits. Malformed placeholders and
 * unsupported format letters throw FormatException, and no partial text is returned.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/core/TimeFormat.h"

// The number model and the formatting rules follow .NET's own: a value becomes a string of
// significant digits with a decimal scale, standard formats ("N0", "D2", "X8", ...) and custom
// formats ("#,0", "0.0", "+#;-#;") are laid out from those digits, under the invariant culture.
// Floating-point values first become their decimal form of 15 significant digits (7 for a float),
// as classic .NET does, so no binary noise reaches a text: 0.1 + 0.2 shows "0.3", 2.5 "F0" "3".
namespace engine {

namespace {

[[noreturn]] void BadFormatSpecifier() { throw FormatException("Format specifier was invalid."); }
[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

constexpr int DoublePrecision = 15;
constexpr int SinglePrecision = 7;
// Digits taken for "E" and "G" precisions beyond the default ones.
constexpr int DoubleRoundTripPrecision = 17;
constexpr int SingleRoundTripPrecision = 9;

// For example, 1234.5 is digits "12345" with scale 4, and 0.0012 is digits "12" with scale -2.
// Multiplying by a power of ten only changes the scale.
struct Number {
    // Value = 0.digits x 10^scale; digits has no leading or trailing zeros ("" for zero).
    std::string digits;
    int scale = 0;
    bool negative = false;

    // Past the end this gives '\0', which tests false, while a stored '0' character tests true.
    // The layout code relies on that to tell a real zero from missing digits it has to pad.
    char Digit(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

void TrimTrailingZeros(Number& n) {
    size_t end = n.digits.size();
    while (end > 0 && n.digits[end - 1] == '0') --end;
    // The scale stays as it is, since digits are counted from the point: "1200" with scale 4 and
    // "12" with scale 4 are both 1200. Only an empty string, meaning zero, resets it.
    n.digits.resize(end);
    if (n.digits.empty()) n.scale = 0;
}

Number FromUnsigned(uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative;
    char buf[24];
    // The largest 64-bit value has 20 digits, so the buffer is big enough. to_chars writes no
    // terminator, hence the copy by range below.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude);
    (void)ec;
    if (magnitude != 0) {
        n.digits.assign(buf, end);
        n.scale = static_cast<int>(n.digits.size());
    }
    TrimTrailingZeros(n);
    return n;
}

// Digits of a "d.ddde[+-]x" scientific rendering.
Number FromScientific(const char* text, bool negative) {
    Number n;
    n.negative = negative;
    const char* p = text;
    if (*p == '-') ++p;
    while (*p && *p != 'e' && *p != 'E') {
        // Anything that isn't a digit is skipped, so the decimal separator is dropped whichever
        // character the C locale made snprintf print.
        if (*p >= '0' && *p <= '9') n.digits.push_back(*p);
        ++p;
    }
    int exponent = 0;
    if (*p) exponent = std::atoi(p + 1);
    // The text has one digit before the point but Number has none, so the exponent goes up by one:
    // "1.25e+02" becomes digits "125" with scale 3.
    n.scale = exponent + 1;
    // A zero value renders as "0e+00"; strip leading zeros defensively.
    size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    if (lead == n.digits.size()) {
        n.digits.clear();
        n.scale = 0;
        return n;
    }
    n.digits.erase(0, lead);
    n.scale -= static_cast<int>(lead);
    TrimTrailingZeros(n);
    return n;
}

Number ShortestDigits(double v, bool single) {
    char buf[64];
    // A float must be narrowed back first. Its shortest digits as a float are "0.1", but the same
    // value treated as a double would need many more. One byte of the buffer is kept for the
    // terminator that FromScientific needs.
    std::to_chars_result r = single ? std::to_chars(buf, buf + sizeof buf - 1, static_cast<float>(v), std::chars_format::scientific)
                                    : std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific);
    *r.ptr = '\0';
    return FromScientific(buf, std::signbit(v));
}

// Correctly rounded to `count` (at most 17) significant digits.
Number SignificantDigits(double v, int count) {
    char buf[64];
    // "%e" prints one digit before the point, so asking for count - 1 decimals gives count
    // significant digits in total.
    std::snprintf(buf, sizeof buf, "%.*e", std::clamp(count, 1, DoubleRoundTripPrecision) - 1, v);
    return FromScientific(buf, std::signbit(v));
}

// Rounds half away from zero on the digit string, to `pos` digits. A value that rounds to zero
// loses its sign: neither -0 nor -0.001 "F2" shows a minus.
void RoundNumber(Number& n, int pos) {
    int i = 0;
    const int count = static_cast<int>(n.digits.size());
    while (i < pos && i < count) ++i;
    // Rounding up drops trailing nines and raises the digit before them: 129.96 kept to 4 digits
    // goes from "12996" to "13" with scale 3, which is 130. A negative pos never matches i, so the
    // value falls through to zero.
    if (i == pos && i < count && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++n.digits[i - 1];
        } else {
            // Every kept digit was a nine, or none was kept: 9.96 to 2 digits becomes "1" with
            // scale 2, which is 10, and 0.6 to 0 digits becomes 1.
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') --i;
    }
    if (i <= 0) {
        i = 0;
        n.negative = false;
        n.scale = 0;
    }
    n.digits.resize(static_cast<size_t>(i));
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out.push_back(expChar);
    if (value < 0) {
        out.push_back('-');
        value = -value;
    } else if (positiveSign) {
        out.push_back('+');
    }
    std::string d = std::to_string(value);
    // minDigits is a minimum, not a limit: 5 with three digits gives "005", while a longer
    // exponent is written whole.
    if (static_cast<int>(d.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - d.size(), '0');
    out += d;
}

void FormatFixed(std::string& out, const Number& n, int decimals, bool group) {
    // Expects a number already rounded to the wanted decimals; digits left over here would simply
    // be cut off.
    int digPos = n.scale;
    size_t cur = 0;
    if (digPos > 0) {
        std::string whole;
        // Fills up with zeros when the digits run out before the point: "12" with scale 4 is
        // written as 1200.
        for (int k = 0; k < digPos; ++k) whole.push_back(n.Digit(cur) ? n.digits[cur++] : '0');
        if (group) {
            // The leading group takes what is left after groups of three, or a full three when the
            // length divides evenly: 1234567 starts with "1" and gives "1,234,567".
            const size_t first = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
            out.append(whole, 0, first);
            for (size_t k = first; k < whole.size(); k += 3) {
                out.push_back(',');
                out.append(whole, k, 3);
            }
        } else {
            out += whole;
        }
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        // A negative scale means zeros between the point and the first digit: 0.0012 with four
        // decimals writes two zeros and then "12". The count is capped so it can't exceed the
        // requested decimals.
        if (digPos < 0) {
            const int zeroes = std::min(-digPos, decimals);
            out.append(static_cast<size_t>(zeroes), '0');
            decimals -= zeroes;
        }
        for (; decimals > 0; --decimals) out.push_back(n.Digit(cur) ? n.digits[cur++] : '0');
    }
}

void FormatGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // Chooses scientific form outside the range -3 to maxDigits: 0.0001 has scale -3 and stays as
    // it is, while 0.00001 has scale -4 and becomes "1E-05".
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t cur = 0;
    if (digPos > 0) {
        do {
            out.push_back(n.Digit(cur) ? n.digits[cur++] : '0');
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    // The point appears only if a fraction remains, so whole numbers end without one.
    if (n.Digit(cur) || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos) out.push_back('0');
        while (n.Digit(cur)) out.push_back(n.digits[cur++]);
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// A standard format applied to the number (fmt is the format letter, precision -1 when absent).
std::string NumberToString(Number n, char fmt, int precision) {
    std::string out;
    switch (fmt) {
    case 'C':
    case 'c': {
        if (precision < 0) precision = 2;
        // The scale is the number of digits before the point, so scale + precision is how many to
        // keep: 1234.567 with two decimals keeps 4 + 2 and becomes 1234.57. The sign is tested
        // only afterwards because rounding to zero clears it.
        RoundNumber(n, n.scale + precision);
        if (n.negative) out.push_back('(');
        out += "\xC2\xA4"; // the invariant culture's generic currency sign
        FormatFixed(out, n, precision, true);
        if (n.negative) out.push_back(')');
        return out;
    }
    case 'F':
    case 'f':
        if (precision < 0) precision = 2;
        RoundNumber(n, n.scale + precision);
        if (n.negative) out.push_back('-');
        FormatFixed(out, n, precision, false);
        return out;
    case 'N':
    case 'n':
        if (precision < 0) precision = 2;
        RoundNumber(n, n.scale + precision);
        if (n.negative) out.push_back('-');
        FormatFixed(out, n, precision, true);
        return out;
    case 'E':
    case 'e': {
        if (precision < 0) precision = 6;
        // Precision counts decimals here, while RoundNumber counts all digits, so the one before
        // the point is added.
        ++precision;
        RoundNumber(n, precision);
        if (n.negative) out.push_back('-');
        size_t cur = 0;
        out.push_back(n.Digit(cur) ? n.digits[cur++] : '0');
        if (precision != 1) out.push_back('.');
        for (int k = 1; k < precision; ++k) out.push_back(n.Digit(cur) ? n.digits[cur++] : '0');
        // Zero has scale 0 and would otherwise show an exponent of -1.
        AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, fmt, 3, true);
        return out;
    }
    case 'G':
    case 'g':
        if (precision < 1) precision = static_cast<int>(n.digits.size());
        RoundNumber(n, precision);
        if (n.negative) out.push_back('-');
        FormatGeneral(out, n, precision, fmt == 'G' ? 'E' : 'e');
        return out;
    case 'P':
    case 'p':
        if (precision < 0) precision = 2;
        // Raising the scale by two multiplies by 100, so 0.256 shows as "25.60 %". Zero must keep
        // scale 0, or FormatFixed would write "00".
        if (!n.digits.empty()) n.scale += 2;
        RoundNumber(n, n.scale + precision);
        if (n.negative) out.push_back('-');
        FormatFixed(out, n, precision, true);
        out += " %";
        return out;
    default:
        BadFormatSpecifier();
    }
}

// Start of the section for a positive (0), negative (1) or zero (2) value; an absent or
// empty section falls back to the first one.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < f.size()) {
        const char ch = f[src++];
        switch (ch) {
        case '\'':
        case '"':
            while (src < f.size() && f[src++] != ch) {
            }
            break;
        case '\\':
            if (src < f.size()) ++src;
            break;
        case ';':
            // Semicolons inside quotes or after a backslash were consumed above and don't count as
            // separators. Asking for the zero section of "+#;-#" runs out of separators and gives
            // 0, the first section.
            if (--section != 0) break;
            if (src < f.size() && f[src] != ';') return src;
            return 0;
        default:
            break;
        }
    }
    return 0;
}

// A custom format ("#,##0.00", "00", "+#;-#;0", "0.0E+00", quoted literals) applied to the number.
std::string NumberToStringFormat(Number n, std::string_view f) {
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
    bool scientific, thousandSeps;
    size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    size_t src;

    // First pass: measures the chosen section without writing anything. It runs again only when
    // rounding leaves zero and a different section applies to zero.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        while (src < f.size()) {
            const char ch = f[src++];
            if (ch == ';') break;
            switch (ch) {
            case '#':
                ++digitCount;
                break;
            case '0':
                // firstDigit is the index of the first '0' placeholder and lastDigit is one past
                // the last; between them digits are mandatory, outside them optional.
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma counts only after a digit placeholder and before the point. Between
                // placeholders it turns on grouping; directly before the point, or at the end of
                // the digits, each one divides by 1000. Under "0,," the value 1234567 loses 6 from
                // its scale and shows "1".
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < f.size() && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size()) ++src;
                break;
            case 'E':
            case 'e':
                // An exponent needs a '0' right after the letter or after its sign; otherwise the
                // letter is plain text.
                if ((src < f.size() && f[src] == '0') ||
                    (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                    while (++src < f.size() && f[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default:
                break;
            }
        }
        // Without a point, all placeholders belong to the integer part.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // Scientific patterns keep one significant digit per placeholder. Others keep the
            // integer digits plus the placeholders after the point: 12.345 under "0.00" keeps 2 +
            // 3 - 1 = 4 digits.
            const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.digits.empty()) {
                // Rounded to zero: the zero section takes over when there is one.
                const size_t zeroSection = FindSection(f, 2);
                // Under "0.0;-0.0;-" the value 0.01 rounds to zero and switches to the third
                // section. The digits are empty by then, so the next scan skips rounding and the
                // loop ends.
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here both are positions relative to the point, positive to the left. "#,##0.00" gives
    // firstDigit 1 and lastDigit -2: at least one integer digit and always two decimals.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the position of the next digit to write. adjust compares the number's integer
        // digits with the integer placeholders: 1234 under "0" gives 3 extra digits to write
        // early, and 5 under "000" gives -2, two placeholders to fill before the real digit.
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }
    src = section;

    // Positions (counted in digits left of the point) after which a group separator goes.
    std::vector<int> separators;
    if (thousandSeps) {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        // Mandatory zeros are grouped like real digits, so 5 under "0,000" gives "0,005".
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int g = 3; numDigits > g; g += 3) separators.push_back(g);
    }
    int sepIndex = static_cast<int>(separators.size()) - 1;

    std::string out;
    // A separate negative section supplies its own sign, so the minus is added only for the first
    // section. With scale 0 it waits until the end, where empty output gets none.
    if (n.negative && section == 0 && n.scale != 0) out.push_back('-');
    bool decimalWritten = false;
    size_t cur = 0;
    auto emitDigit = [&](char c) {
        out.push_back(c);
        // Separators are used from the largest down: for 1234567 they are 3 and 6, so commas
        // follow the digits at positions 7 and 4.
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == separators[static_cast<size_t>(sepIndex)] + 1) {
            out.push_back(',');
            --sepIndex;
        }
    };

    while (src < f.size()) {
        char ch = f[src++];
        if (ch == ';') break;
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // Integer digits beyond what the format shows are written out in front.
            while (adjust > 0) {
                emitDigit(n.Digit(cur) ? n.digits[cur++] : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            if (adjust < 0) {
                ++adjust;
                // No real digit falls here: positions from the first '0' placeholder on show a
                // zero, and '#' placeholders to its left show nothing.
                ch = digPos <= firstDigit ? '0' : '\0';
            } else {
                // Once the digits run out, zeros continue only up to the last '0' placeholder: 1.5
                // under "0.0#" stays "1.5".
                ch = n.Digit(cur) ? n.digits[cur++] : (digPos > lastDigit ? '0' : '\0');
            }
            if (ch != '\0') emitDigit(ch);
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            // The point is left out when no decimal would follow it, so 3 under "0.##" gives "3".
            if (lastDigit < 0 || (decimalPos < digitCount && n.Digit(cur))) {
                out.push_back('.');
                decimalWritten = true;
            }
            break;
        case '%':
            out.push_back('%');
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (src < f.size() && f[src] != ch) out.push_back(f[src++]);
            if (src < f.size()) ++src;
            break;
        case '\\':
            if (src < f.size()) out.push_back(f[src++]);
            break;
        case 'E':
        case 'e': {
            bool positiveSign = false;
            int minDigits = 0;
            if (scientific) {
                if (src < f.size() && f[src] == '0') {
                    ++minDigits;
                } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
                    positiveSign = true;
                } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
                } else {
                    out.push_back(ch);
                    break;
                }
                while (++src < f.size() && f[src] == '0') ++minDigits;
                minDigits = std::min(minDigits, 10);
                // The integer placeholders take that many digits, and the exponent covers the
                // rest: 1234 under "0.0E+0" has scale 4 and one integer placeholder, giving
                // "1.2E+3".
                const int exp = n.digits.empty() ? 0 : n.scale - decimalPos;
                AppendExponent(out, exp, ch, minDigits, positiveSign);
                // Only the first exponent is filled in; a later one is copied as text.
                scientific = false;
            } else {
                out.push_back(ch);
                if (src < f.size()) {
                    if (f[src] == '+' || f[src] == '-') out.push_back(f[src++]);
                    while (src < f.size() && f[src] == '0') out.push_back(f[src++]);
                }
            }
            break;
        }
        default:
            out.push_back(ch);
            break;
        }
    }
    if (n.negative && section == 0 && n.scale == 0 && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

struct Specifier {
    char letter; // '\0' for a custom format
    int precision;
};

Specifier ParseSpecifier(std::string_view f) {
    // An empty format means general. "N2" gives letter 'N' with precision 2 and "D" gives -1 for
    // an absent precision, but a letter followed by anything other than digits is a custom
    // pattern.
    if (f.empty()) return {'G', -1};
    const char c = f[0];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        size_t i = 1;
        int n = 0;
        bool any = false;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
            // Checked before multiplying, so the value stays below 1,000,000,000 and can't
            // overflow an int.
            if (n >= 100'000'000) BadFormatSpecifier();
            n = n * 10 + (f[i++] - '0');
            any = true;
        }
        if (i == f.size()) return {c, any ? n : -1};
    }
    return {'\0', -1};
}

std::string FormatInteger(bool negative, uint64_t magnitude, uint64_t bits, int bytes, std::string_view format) {
    const Specifier spec = ParseSpecifier(format);
    // Clearing this bit folds ASCII letters to upper case and leaves '\0' unchanged.
    const char upper = static_cast<char>(spec.letter & 0xDF);
    if (spec.letter != '\0' && (upper == 'G' ? spec.precision < 1 : upper == 'D')) {
        std::string digits = std::to_string(magnitude);
        // The sign isn't counted in the width, so -5 with "D3" gives "-005".
        if (static_cast<int>(digits.size()) < spec.precision)
            digits.insert(0, static_cast<size_t>(spec.precision) - digits.size(), '0');
        return negative ? "-" + digits : digits;
    }
    if (upper == 'R') BadFormatSpecifier(); // round-trip is for floating point only
    if (spec.letter != '\0' && upper == 'X') {
        // Hex shows the type's own bits, so -1 in one byte is "FF" rather than sixteen digits.
        // Eight bytes are handled apart because shifting a 64-bit value by 64 is undefined.
        const uint64_t mask = bytes >= 8 ? ~uint64_t{0} : ((uint64_t{1} << (bytes * 8)) - 1);
        const char* alphabet = spec.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        uint64_t v = bits & mask;
        std::string hex;
        // Digits come out lowest first, so padding is appended and the whole string reversed at
        // the end. The body runs at least once, which gives "0" for zero.
        do {
            hex.push_back(alphabet[v & 0xF]);
            v >>= 4;
        } while (v != 0);
        while (static_cast<int>(hex.size()) < spec.precision) hex.push_back('0');
        std::reverse(hex.begin(), hex.end());
        return hex;
    }
    const Number n = FromUnsigned(magnitude, negative);
    if (spec.letter != '\0') return NumberToString(n, spec.letter, spec.precision);
    return NumberToStringFormat(n, format);
}

std::string FormatFloating(double v, bool single, std::string_view format) {
    // Returned before the format is parsed, so these values ignore it, even an invalid one.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    const Specifier spec = ParseSpecifier(format);
    const char upper = static_cast<char>(spec.letter & 0xDF);
    const int displayPrecision = single ? SinglePrecision : DoublePrecision;
    auto digitsOf = [&](auto generate) {
        Number n;
        if (v != 0) n = generate();
        n.negative = std::signbit(v);
        return n;
    };
    if (upper == 'R') {
        // Shortest round-trip digits, shown like the type's default precision.
        const Number n = digitsOf([&] { return ShortestDigits(v, single); });
        // The precision is never less than the digit count, so no round-trip digit gets rounded
        // away.
        return NumberToString(n, spec.letter == 'r' ? 'g' : 'G',
                              std::max(static_cast<int>(n.digits.size()), displayPrecision));
    }
    // Every other format starts from the value's decimal form; only "E" and "G" precisions past
    // the default look further.
    int significant = displayPrecision;
    // "E" writes one digit more than its precision, so E15 already needs 16 digits and takes the
    // longer form, while G15 still fits in 15.
    if ((upper == 'E' && spec.precision >= displayPrecision) || (upper == 'G' && spec.precision > displayPrecision))
        significant = single ? SingleRoundTripPrecision : DoubleRoundTripPrecision;
    const Number n = digitsOf([&] { return SignificantDigits(v, significant); });
    if (spec.letter == '\0') return NumberToStringFormat(n, format);
    if (upper == 'G' && spec.precision < 1) return NumberToString(n, spec.letter, displayPrecision);
    return NumberToString(n, spec.letter, spec.precision);
}

// Length as C# counts it (UTF-16 code units) for alignment padding.
size_t Utf16Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) {
        // Continuation bytes are skipped, so each character counts once by its lead byte: a
        // two-byte letter adds 1 and a four-byte emoji adds 2.
        if ((c & 0xC0) != 0x80) ++n;
        if (c >= 0xF0) ++n; // a four-byte sequence is a surrogate pair
    }
    return n;
}

} // namespace

std::string FormatArg::ToString(std::string_view format) const {
    switch (_kind) {
    case Kind::Signed: {
        const bool negative = _i < 0;
        // Negating as unsigned also works for the smallest signed value, whose magnitude doesn't
        // fit in int64_t.
        const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(_i) : static_cast<uint64_t>(_i);
        return FormatInteger(negative, magnitude, static_cast<uint64_t>(_i), _bytes, format);
    }
    case Kind::Unsigned:
        return FormatInteger(false, _u, _u, _bytes, format);
    case Kind::Double:
        return FormatFloating(_d, false, format);
    case Kind::Float:
        return FormatFloating(_d, true, format);
    case Kind::Bool:
        // Booleans and strings ignore the format text.
        return _u ? "True" : "False";
    case Kind::String:
        return _s;
    case Kind::TimeSpan:
        return FormatTimeSpan(TimeSpan::FromTicks(_i), format);
    case Kind::DateTime:
        return FormatDateTime(DateTime::FromTicks(_i), format);
    }
    return _s;
}

std::string FormatArgs(std::string_view format, const FormatArg* args, std::size_t count) {
    constexpr int Limit = 1'000'000;
    std::string out;
    out.reserve(format.size() + 16 * count);
    const size_t len = format.size();
    size_t pos = 0;
    while (true) {
        // Copies literal text up to the next placeholder. A doubled brace is written once, and a
        // lone '}' is an error.
        while (pos < len) {
            const char ch = format[pos++];
            if (ch == '}') {
                if (pos < len && format[pos] == '}')
                    ++pos;
                else
                    BadFormat();
            } else if (ch == '{') {
                if (pos < len && format[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back so that pos points at the '{'. That way pos == len after the loop
                    // can only mean the format has ended.
                    --pos;
                    break;
                }
            }
            out.push_back(ch);
        }
        if (pos == len) break;

        ++pos; // past '{'
        if (pos == len || format[pos] < '0' || format[pos] > '9') BadFormat();
        int index = 0;
        while (pos < len && format[pos] >= '0' && format[pos] <= '9') {
            // Caps the number before it is multiplied, so neither a long index nor a long width
            // can overflow.
            if (index >= Limit) BadFormat();
            index = index * 10 + (format[pos++] - '0');
        }
        if (pos == len) BadFormat();
        while (pos < len && format[pos] == ' ') ++pos;

        bool leftJustify = false;
        int width = 0;
        if (pos < len && format[pos] == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos < len && format[pos] == '-') {
                leftJustify = true;
                ++pos;
            }
            if (pos == len || format[pos] < '0' || format[pos] > '9') BadFormat();
            while (pos < len && format[pos] >= '0' && format[pos] <= '9') {
                if (width >= Limit) BadFormat();
                width = width * 10 + (format[pos++] - '0');
            }
            while (pos < len && format[pos] == ' ') ++pos;
        }
        // The format must not end inside a placeholder; the reads of format[pos] below depend on
        // this.
        if (pos == len) BadFormat();

        std::string_view itemFormat;
        if (format[pos] == ':') {
            const size_t start = ++pos;
            while (true) {
                if (pos == len) BadFormat();
                const char ch = format[pos];
                if (ch == '}') break;
                // Braces can't appear inside an item format, not even doubled ones.
                if (ch == '{') BadFormat();
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        } else if (format[pos] != '}') {
            BadFormat();
        }
        ++pos; // past '}'

        // Checked after the whole placeholder is parsed, so a syntax error is reported before a
        // bad index.
        if (static_cast<size_t>(index) >= count)
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        const std::string text = args[index].ToString(itemFormat);
        const size_t length = Utf16Length(text);
        // The width is a minimum: longer text is never cut. Comparing first also stops the
        // unsigned subtraction from wrapping.
        const size_t pad = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
        if (!leftJustify) out.append(pad, ' ');
        out += text;
        if (leftJustify) out.append(pad, ' ');
    }
    return out;
}

} // namespace engine
