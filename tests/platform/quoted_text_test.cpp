// What a file or a person wrote, as a message quotes it: bounded, printable, never split inside a
// character, and at once whatever its length.
#include "platform/quoted_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace kv {
namespace {

TEST(QuotedPart, ABoundedPrintablePartOfTheText) {
    const std::string e = "\xC3\xA9";  // e acute, two bytes
    struct Case {
        const char* name;
        std::string text;
        std::size_t longest;
        std::string quoted;
    };
    const Case cases[] = {
        {"short, as written", " 12.5mph ", 40, " 12.5mph "},
        {"empty", "", 40, ""},
        {"exactly the longest", std::string(40, '7'), 40, std::string(40, '7')},
        {"one longer", std::string(41, '7'), 40, std::string(40, '7') + "..."},
        {"control characters", "a\tb\x1b[2Jc\x7f\x01", 40, "a?b?[2Jc??"},
        // The cut would fall between the two bytes of the fourth character: it falls before it.
        {"never inside a character", "abc" + e + "def", 4, "abc..."},
        {"a whole character kept", "ab" + e + "def", 4, "ab" + e + "..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuotedPart(c.text, c.longest), c.quoted) << c.name;
    }
}

// A field of 30 MB is quoted by its first characters, at once.
TEST(QuotedPart, AHugeTextIsQuotedAtOnce) {
    const std::string huge(30u << 20, '9');
    const auto start = std::chrono::steady_clock::now();
    const std::string quoted = QuotedPart(huge, kQuotedFieldLength);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(quoted, std::string(kQuotedFieldLength, '9') + "...");
    EXPECT_EQ(QuotedPart(huge, kQuotedNameLength).size(), kQuotedNameLength + 3);
}

}  // namespace
}  // namespace kv
