/*
 * Tables of format string, arguments and expected text fix what the formatter prints, and lists of
 * throwing calls fix what it rejects. The table tests send their rows through RunTable, which
 * hands the row's argument array to FormatArgs; the rejection tests and the last test use the
 * variadic Format instead, which builds the arguments from its own parameters. ToStringInvariant
 * is checked at the end as the shortcut for one value without braces. No test shares state with
 * another, so rows can be added or moved freely.
 */
#include "engine/core/Format.h"

#include "engine/core/FormatException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// One table row. The values convert to FormatArg inside the braces, so the C++ type of a literal
// is part of the case: 0.1f and 0.1 print with different precision, and -1 and int64_t{-1} give
// hex of different widths.
struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

// Runs each row inside its own try block, so a row that throws is reported with its format string
// and the rows after it still run.
void RunTable(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        try {
            // For a row without arguments the vector's data() may be null, so the count of 0 is
            // what tells the callee there is nothing to read.
            EXPECT_EQ(FormatArgs(c.format, c.args.data(), c.args.size()), c.expected) << "format: " << c.format;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "format: " << c.format << " threw " << e.what();
        }
    }
}

// An item is an index, then an optional width, then an optional format. The width is a minimum:
// positive pads on the left, negative on the right, and text that is already longer is kept whole,
// as "abcd" in a width of 3.
TEST(FormatTest, CompositeItemsAlignmentAndEscapes) {
    // The format is applied before the padding: 1234 becomes "1,234", five characters, and a width
    // of 6 adds one space. Doubled braces print one brace, so "{{{0}}}" reads as a literal brace,
    // an item and a literal brace. Spaces may follow the index and surround the width, but not
    // come before the index.
    RunTable({
        {"{0}", {42}, "42"},
        {"{0} {1}", {"a", 7}, "a 7"},
        {"{1}{0}{1}", {1, 2}, "212"},
        {"{0,5}", {42}, "   42"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0,3}", {"abcd"}, "abcd"},
        {"{0,5:N0}", {1234}, "1,234"},
        {"{0,6:N0}", {1234}, " 1,234"},
        {"{0 , -4 }|", {7}, "7   |"},
        {"{{{0}}}", {5}, "{5}"},
        {"{{}}", {}, "{}"},
        {"no items", {}, "no items"},
        // Alignment counts characters, not UTF-8 bytes.
        {"{0,4}", {"\xE3\x81\x82"}, "   \xE3\x81\x82"},
        {"[{0,-3}]", {"\xE3\x81\x82"}, "[\xE3\x81\x82  ]"},
    });
}

// Small integers print as numbers although int8_t and uint8_t are character types in C++; only a
// plain char prints as a character. A null C string prints as empty text. The minimum values are
// here because they have no positive counterpart in their own type, so negating them there would
// overflow.
TEST(FormatTest, ValuesOfEachKindWithoutAFormat) {
    const std::string s = "str";
    const std::string_view sv = "view";
    RunTable({
        {"{0}", {true}, "True"},
        {"{0}", {false}, "False"},
        {"{0}", {s}, "str"},
        {"{0}", {sv}, "view"},
        {"{0}", {'c'}, "c"},
        {"{0}", {static_cast<const char*>(nullptr)}, ""},
        {"{0}", {std::numeric_limits<int32_t>::min()}, "-2147483648"},
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<uint32_t>::max()}, "4294967295"},
        {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {static_cast<int8_t>(-5)}, "-5"},
        {"{0}", {static_cast<uint8_t>(200)}, "200"},
        // Formats do not apply to text and booleans.
        {"{0:N0}", {true}, "True"},
        {"{0:D5}", {"abc"}, "abc"},
    });
}

// A float shows up to seven significant digits and a double up to fifteen, with trailing zeros
// dropped. The exponent form starts where the integer part needs more digits than that, or below
// 0.0001.
TEST(FormatTest, FloatingPointDefaultShowsSevenOrFifteenSignificantDigits) {
    // 123456789012345.0 has fifteen digits and stays plain, while 1e15 has sixteen and turns into
    // "1E+15". In the same way 1e7f has eight digits, one too many for a float. A precision of 0
    // in "G0" means the default, and the case of "R" or "r" carries over to the exponent letter.
    // Negative zero prints without a sign, even with "R".
    RunTable({
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1.0f}, "1"},
        {"{0}", {3.14159f}, "3.14159"},
        {"{0}", {1.0f / 3.0f}, "0.3333333"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {16777216.0f}, "1.677722E+07"},
        {"{0}", {1.5e-7f}, "1.5E-07"},
        {"{0}", {std::numeric_limits<float>::max()}, "3.402823E+38"},
        {"{0}", {1e-5}, "1E-05"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.1 + 0.2}, "0.3"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},
        {"{0}", {100.0}, "100"},
        {"{0}", {-60.0}, "-60"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {std::numeric_limits<double>::max()}, "1.79769313486232E+308"},
        {"{0}", {0.0}, "0"},
        {"{0}", {-0.0}, "0"},
        {"{0}", {std::nan("")}, "NaN"},
        {"{0}", {std::numeric_limits<double>::infinity()}, "Infinity"},
        {"{0}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
        {"{0:G}", {2.5f}, "2.5"},
        {"{0:G0}", {0.1 + 0.2}, "0.3"},
        // Precisions past the default look at more digits.
        {"{0:G17}", {0.1}, "0.10000000000000001"},
        {"{0:G9}", {0.1f}, "0.100000001"},
        // "R" keeps the shortest digits that read back as the same value.
        {"{0:R}", {0.1}, "0.1"},
        {"{0:R}", {0.1 + 0.2}, "0.30000000000000004"},
        {"{0:R}", {1.0f / 3.0f}, "0.33333334"},
        {"{0:r}", {1e-5}, "1e-05"},
        {"{0:R}", {-0.0}, "0"},
    });
}

// A standard format is one letter with an optional precision. The precision means decimals for N,
// F, P and E, minimum digits for D and X, and significant digits for G. The letter's case decides
// the case of hex digits and of the exponent letter.
TEST(FormatTest, StandardNumericFormats) {
    // E writes at least three exponent digits and G at least two. G3 turns 12345 into "1.23E+04"
    // because five integer digits do not fit in three, while G10 leaves it plain and adds no
    // zeros. P1 takes 0.1234 to 12.34 and rounds to "12.3 %". F20 of 0.1 shows zeros after the
    // first digit, because the decimal form it rounds from has ended by then.
    RunTable({
        // N: grouped, default two decimals.
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {-1234567}, "-1,234,567"},
        {"{0:N0}", {std::numeric_limits<int32_t>::min()}, "-2,147,483,648"},
        {"{0:N0}", {std::numeric_limits<uint64_t>::max()}, "18,446,744,073,709,551,615"},
        {"{0:N0}", {0}, "0"},
        {"{0:N0}", {999}, "999"},
        {"{0:N}", {1234}, "1,234.00"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"{0:N0}", {1234.56}, "1,235"},
        {"{0:N1}", {-0.04}, "0.0"}, // a value shown as zero has no sign
        {"{0:n3}", {1e-4}, "0.000"},
        // D: minimum digits, sign in front of the padding.
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D5}", {123}, "00123"},
        {"{0:D2}", {123}, "123"},
        {"{0:D}", {-7}, "-7"},
        {"{0:d3}", {static_cast<uint32_t>(7)}, "007"},
        {"{0:D}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        // F: fixed decimals, rounded from the value's decimal form.
        {"{0:F0}", {2.4}, "2"},
        {"{0:F1}", {2.45}, "2.5"},
        {"{0:F1}", {0.35f}, "0.4"}, // stored as 0.3499999940..., read as 0.35
        {"{0:F2}", {1.0}, "1.00"},
        {"{0:F2}", {-0.001}, "0.00"},
        {"{0:F1}", {3}, "3.0"},
        {"{0:F}", {1.5}, "1.50"},
        {"{0:F0}", {-7}, "-7"},
        {"{0:F2}", {1e20}, "100000000000000000000.00"},
        {"{0:F20}", {0.1}, "0.10000000000000000000"},
        // Halves go away from zero.
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {3.5}, "4"},
        {"{0:F1}", {0.25}, "0.3"},
        {"{0:F0}", {-2.5}, "-3"},
        // X: two's complement of the argument's own width.
        {"{0:X2}", {255}, "FF"},
        {"{0:X2}", {10}, "0A"},
        {"{0:X2}", {4096}, "1000"},
        {"{0:x8}", {255}, "000000ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        {"{0:X}", {static_cast<int16_t>(-1)}, "FFFF"},
        {"{0:X2}", {static_cast<uint8_t>(5)}, "05"},
        {"{0:X2}{1:X2}{2:X2}", {0x12, 0xAB, 0}, "12AB00"},
        // P: times one hundred, invariant pattern with a space.
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:P1}", {0.1234}, "12.3 %"},
        {"{0:P0}", {-0.25}, "-25 %"},
        {"{0:P0}", {1}, "100 %"},
        {"{0:P}", {12.5f}, "1,250.00 %"},
        // E and G with a precision.
        {"{0:E2}", {12345.678}, "1.23E+004"},
        {"{0:e}", {0.0}, "0.000000e+000"},
        {"{0:E0}", {-5e-10}, "-5E-010"},
        {"{0:G3}", {12345}, "1.23E+04"},
        {"{0:G3}", {0.0001234}, "0.000123"},
        {"{0:g2}", {1234.0}, "1.2e+03"},
        {"{0:G10}", {12345}, "12345"},
    });
}

// In a custom pattern "0" prints a digit in its place even if it is zero, and "#" prints only a
// significant one, so "#" with 0 gives empty text. A comma between digit places groups by
// thousands, "%" multiplies by one hundred, and quoted or backslashed characters are printed as
// they are.
TEST(FormatTest, CustomNumericFormats) {
    // "#,0," takes 1234567 to 1234.567, rounds it to 1235 and groups it as "1,235". A negative
    // section receives the value without its sign, so "(#)" turns -7 into "(7)"; when that section
    // is empty, the first one is used and the minus sign comes back. For 0, "+#;-#;" falls back to
    // "+#", where "#" prints nothing and only the plus is left.
    RunTable({
        {"{0:#,0}", {0}, "0"},
        {"{0:#,0}", {1234567}, "1,234,567"},
        {"{0:#,0}", {-1234}, "-1,234"},
        {"{0:#,0}", {std::numeric_limits<int32_t>::min()}, "-2,147,483,648"},
        {"{0:#,0}", {1234.6}, "1,235"},
        {"{0:#,0}", {999999999}, "999,999,999"},
        {"{0:#,##0}", {999}, "999"},
        {"{0:#,##0}", {1000}, "1,000"},
        {"{0:#,##0}", {0}, "0"},
        {"{0:0.0}", {3}, "3.0"},
        {"{0:0.0}", {1.25}, "1.3"}, // custom formats round half away from zero
        {"{0:0.0}", {-1.25}, "-1.3"},
        {"{0:0.0}", {-0.04}, "0.0"},
        {"{0:0.0}", {-4}, "-4.0"},
        {"{0:00}", {5}, "05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0:00}", {7.6}, "08"},
        {"{0:00}", {0}, "00"},
        {"{0:#}", {0}, ""},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0.##}", {1.005}, "1.01"}, // rounded from 15 significant digits first
        {"{0:0%}", {0.25}, "25%"},
        {"{0:#,0,}", {1234567}, "1,235"}, // a trailing comma divides by a thousand
        {"{0:0.0E+00}", {12345}, "1.2E+04"},
        {"{0:0.0e0}", {0.00012}, "1.2e-4"},
        {"{0:'#'0}", {5}, "#5"},
        {"{0:\\#0}", {5}, "#5"},
        {"{0:0 pts}", {5}, "5 pts"},
        // Sections: positive;negative;zero. An empty zero section falls back to the first.
        {"{0:+#;-#;}", {5}, "+5"},
        {"{0:+#;-#;}", {-5}, "-5"},
        {"{0:+#;-#;}", {0}, "+"},
        {"{0:+#;-#;0}", {0}, "0"},
        {"{0:+#;-#;''}", {0}, ""}, // a quoted empty literal makes a real, empty zero section
        {"{0:+#;-#;zero}", {0}, "zero"},
        {"{0:+#;-#;zero}", {0.2}, "zero"}, // rounds to zero, so the zero section applies
        {"{0:#;(#)}", {-7}, "(7)"},
        {"{0:#;;zero}", {-7}, "-7"}, // empty negative section: the first one with a sign
    });
}

// One argument is supplied, so index 0 exists and a failure can only come from the syntax: an
// unclosed item, a lone closing brace, an index or width that is not a number, or a brace inside
// the format. "{{0}" is an escaped brace, the text 0 and then a lone closing brace.
TEST(FormatTest, MalformedFormatsThrow) {
    const char* bad[] = {"{", "}", "a}b", "{0", "{0:N0", "{a}", "{-1}", "{ 0}", "{0,}", "{0,-}", "{0,x}",
                         "{0:{}", "{0}}", "{{0}", "{0 x}"};
    for (const char* f : bad) EXPECT_THROW(Format(f, 1), FormatException) << f;
}

TEST(FormatTest, IndexBeyondTheArgumentsThrows) {
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("{0}"), FormatException);
    // This index does not fit in 32 bits. It has to be rejected and not wrap around to a small
    // index that might exist.
    EXPECT_THROW(Format("{12345678901}", 1), FormatException);
}

// D and X take integers only and R takes floating point only. A single unknown letter, with or
// without digits after it, is an error and is not printed as a custom pattern's literal text.
TEST(FormatTest, FormatsTheValueTypeDoesNotTakeThrow) {
    EXPECT_THROW(Format("{0:Q}", 5), FormatException);
    EXPECT_THROW(Format("{0:Z2}", 1.0), FormatException);
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
    EXPECT_THROW(Format("{0:X}", 1.5f), FormatException);
    // Round-trip is a floating-point format only.
    EXPECT_THROW(Format("{0:R}", 5), FormatException);
    EXPECT_THROW(Format("{0:r}", int64_t{-5}), FormatException);
    EXPECT_THROW(Format("{0:R2}", static_cast<uint8_t>(5)), FormatException);
    // Still the standard library's argument error for callers that catch that.
    EXPECT_THROW(Format("{0:Q}", 5), std::invalid_argument);
}

// A player reads these as percentages, multipliers and prices: no binary noise, no "-0".
TEST(FormatTest, FloatsShowTheirDecimalFormRoundedHalfAwayFromZero) {
    // Values are first cut to seven or fifteen significant digits and then rounded to the asked
    // decimals. 0.45f becomes 0.45 and then "0.5", though the stored value lies below the half.
    // F10 of a third as a float has seven real digits, followed by three zeros. The sign is
    // dropped only after rounding, so -0.004 gives "0.00" but -0.005 gives "-0.01".
    RunTable({
        {"{0}", {1.0f / 3.0f}, "0.3333333"},
        {"{0}", {0.1 + 0.2}, "0.3"},
        {"{0}", {0.1f + 0.2f}, "0.3"},
        {"{0}", {1.1f * 3.0f}, "3.3"},
        {"{0}", {static_cast<double>(0.1f)}, "0.100000001490116"}, // a double shows what the float held
        {"{0}", {-0.0}, "0"},
        {"{0}", {-0.0f}, "0"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {0.5f}, "1"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {0.125f}, "0.13"},
        {"{0:F2}", {1.005}, "1.01"}, // stored as 1.00499999999999989...
        {"{0:F1}", {0.15f}, "0.2"},  // stored as 0.1500000059604...; rounds up either way
        {"{0:F1}", {0.45f}, "0.5"},  // stored as 0.4499999880790...
        {"{0:F3}", {1.0f / 3.0f}, "0.333"},
        {"{0:F10}", {1.0f / 3.0f}, "0.3333333000"},
        {"{0:F2}", {-0.0}, "0.00"},
        {"{0:F2}", {-0.004}, "0.00"},
        {"{0:F2}", {-0.005}, "-0.01"},
        {"{0:N0}", {2.5}, "3"},
        {"{0:N0}", {1234.5}, "1,235"},
        {"{0:N1}", {1.25f}, "1.3"},
        {"{0:N2}", {-1234.565}, "-1,234.57"},
        {"{0:N2}", {-0.001f}, "0.00"},
        {"{0:P0}", {0.125f}, "13 %"},
        {"{0:0.0}", {-0.0}, "0.0"},
        {"{0:0.#}", {1.05f}, "1.1"},
        {"x{0}", {1.5f * 1.1f}, "x1.65"},
    });
}

// A type the formatter has no built-in knowledge of; its ToString is what lets it be passed as an
// argument.
struct Named {
    std::string ToString() const { return "named"; }
};

// The text from ToString is padded like any other text: "named" has five characters, so a width of
// 7 adds two spaces. Angle brackets have no meaning to the formatter, so markup around an item
// passes through. ToStringInvariant takes the bare format, "N0", without braces or index.
TEST(FormatTest, TypesWithToStringAndTheVariadicEntry) {
    EXPECT_EQ(Format("<{0,7}>", Named{}), "<  named>");
    EXPECT_EQ(Format("{0}/{1}/{2}", 1.5f, std::string("x"), int64_t{-3}), "1.5/x/-3");
    EXPECT_EQ(Format("<size={0:+#;-#;}>", 12), "<size=+12>");
    EXPECT_EQ(ToStringInvariant(1234567, "N0"), "1,234,567");
    EXPECT_EQ(ToStringInvariant(0.1f), "0.1");
    EXPECT_EQ(ToStringInvariant(Named{}), "named");
}

} // namespace
} // namespace engine
