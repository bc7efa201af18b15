/*
 * Checks that the exception can be caught as std::out_of_range and that what() returns the message
 * it was given, unchanged.
 */
#include "engine/core/KeyNotFoundException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(KeyNotFoundExceptionTest, IsCaughtAsOutOfRangeWithItsMessage) {
    try {
        throw KeyNotFoundException(std::string("item 42"));
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "item 42");
        return;
    }
    FAIL() << "not caught as std::out_of_range";
}

} // namespace
} // namespace engine
