/*
 * Checks the conversions from std::any to int, float, bool and text. The fallback serves only an
 * empty value; one that is present but does not parse gives zero or false.
 */
#include "game/foundation/ConvertUtil.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

TEST(ConvertUtilTest, AbsentValuesGiveTheFallback) {
    const std::any absent;
    EXPECT_EQ(ConvertUtil::ToInt32(absent, 5), 5);
    EXPECT_FLOAT_EQ(ConvertUtil::ToFloat(absent, 2.5f), 2.5f);
    EXPECT_TRUE(ConvertUtil::ToBool(absent, true));
    EXPECT_EQ(ConvertUtil::ToString(absent, "none"), "none");
}

TEST(ConvertUtilTest, IntegersThroughTheirText) {
    struct Case {
        std::any val;
        int expected;
    };
    // Values are turned into text and that text is parsed whole, so 3.7 gives 0 and not 3, and
    // "12abc" gives 0 and not 12. The fallback 5 is no expected result, so using it by mistake
    // would show.
    const std::vector<Case> cases = {
        {std::string("abc"), 0},      {std::string("42"), 42},   {std::string(" -7 "), -7},
        {std::string("+3"), 3},       {std::string("12abc"), 0}, {std::string(""), 0},
        {std::string("2147483648"), 0},  // out of range does not parse
        {17, 17},                     {3.7, 0},  // "3.7" is no integer text
        {true, 0},                    {"8", 8},
        {std::vector<int>{1}, 0},  // no text form
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertUtil::ToInt32(c.val, 5), c.expected);
}

TEST(ConvertUtilTest, FloatsAndBooleansThroughTheirText) {
    EXPECT_FLOAT_EQ(ConvertUtil::ToFloat(std::string("1.25"), 9), 1.25f);
    EXPECT_FLOAT_EQ(ConvertUtil::ToFloat(3, 9), 3.0f);
    EXPECT_FLOAT_EQ(ConvertUtil::ToFloat(0.1, 9), 0.1f);
    EXPECT_FLOAT_EQ(ConvertUtil::ToFloat(std::string("x1"), 9), 0.0f);

    // Each fallback is the opposite of the expected answer, so a conversion that merely returned
    // it would fail.
    EXPECT_TRUE(ConvertUtil::ToBool(true, false));
    EXPECT_TRUE(ConvertUtil::ToBool(std::string("True"), false));
    EXPECT_TRUE(ConvertUtil::ToBool(std::string("true"), false));
    EXPECT_FALSE(ConvertUtil::ToBool(std::string("yes"), true));
    EXPECT_FALSE(ConvertUtil::ToBool(1, true));  // "1" is no boolean text
}

TEST(ConvertUtilTest, TextForms) {
    EXPECT_EQ(ConvertUtil::ToString(12, ""), "12");
    // Booleans are written with a capital letter, while reading accepts "True" and "true" alike.
    EXPECT_EQ(ConvertUtil::ToString(false, ""), "False");
    EXPECT_EQ(ConvertUtil::ToString(0.5f, ""), "0.5");
    EXPECT_EQ(ConvertUtil::ToString(std::string("hi"), ""), "hi");
}

}  // namespace
