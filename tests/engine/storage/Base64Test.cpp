#include "engine/storage/Base64.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Base64, KnownVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
}

TEST(Base64, RoundTripsAnyBytes) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);

    std::mt19937 rng(7);
    for (int n = 0; n < 200; ++n) {
        std::string bytes(rng() % 100, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
}

TEST(Base64, RejectsAnythingButTheCanonicalForm) {
    const char* bad[] = {
        "Zg",         // no padding
        "Zg=",        // length not a multiple of four
        "Zh==",       // bits under the padding
        "Zm9=",       // bits under the padding
        "Z===",       // three pad characters
        "====",
        "=Zm9",       // padding first
        "Zm=v",       // padding inside
        "Zg==Zg==",   // padding inside
        "Zm8 ",       // white space
        "Zm9v\n",
        " Zm9v",
        "Zm\t9v",
        "-_==",       // the URL-safe alphabet
        "Zm9\xc3\xa9",
    };
    for (const char* text : bad) EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    EXPECT_EQ(Base64::Decode(std::string("Zm\0v", 4)), std::nullopt);
}

} // namespace
} // namespace engine
