// Number text against the reference java: Double.toString and Float.toString of values whose
// expected texts were printed by the system java 17 (including its longer texts for some whole
// numbers and the subnormal minimum), and the parse grammar on good and bad literals.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "numbers.h"

using namespace cjvm;

namespace {

struct DoubleText {
    uint64_t bits;
    const char* text;
};

struct FloatText {
    uint32_t bits;
    const char* text;
};

struct ParseCase {
    const char* text;
    uint64_t doubleBits;
    uint32_t floatBits;
};

const DoubleText kDoubleTexts[] = {
    {0x0ULL, "0.0"},
    {0x8000000000000000ULL, "-0.0"},
    {0x3ff0000000000000ULL, "1.0"},
    {0xbff0000000000000ULL, "-1.0"},
    {0x3fb999999999999aULL, "0.1"},
    {0x3fc999999999999aULL, "0.2"},
    {0x3fd3333333333333ULL, "0.3"},
    {0x3fd3333333333334ULL, "0.30000000000000004"},
    {0x3fd5555555555555ULL, "0.3333333333333333"},
    {0x3fe5555555555555ULL, "0.6666666666666666"},
    {0x4059000000000000ULL, "100.0"},
    {0x405edd2f1a9fbe77ULL, "123.456"},
    {0x416312d000000000ULL, "1.0E7"},
    {0x416312cfe0000000ULL, "9999999.0"},
    {0x4202a05f20000000ULL, "1.0E10"},
    {0x3f50624dd2f1a9fcULL, "0.001"},
    {0x3f5437c5692b3cc5ULL, "0.001234"},
    {0x3f1a36e2eb1c432dULL, "1.0E-4"},
    {0x3ee4f8b588e368f1ULL, "1.0E-5"},
    {0x444b1ae4d6e2ef50ULL, "1.0E21"},
    {0x4480f0cf064dd592ULL, "1.0E22"},
    {0x44b52d02c7e14af6ULL, "9.999999999999999E22"},
    {0x44c52d02c7e14af6ULL, "1.9999999999999998E23"},
    {0x54b249ad2594c37dULL, "1.0E100"},
    {0x400921fb54442d18ULL, "3.141592653589793"},
    {0x4005bf0a8b145769ULL, "2.718281828459045"},
    {0x7fefffffffffffffULL, "1.7976931348623157E308"},
    {0x1ULL, "4.9E-324"},
    {0x10000000000000ULL, "2.2250738585072014E-308"},
    {0x2ULL, "1.0E-323"},
    {0x7ff8000000000000ULL, "NaN"},
    {0x7ff0000000000000ULL, "Infinity"},
    {0xfff0000000000000ULL, "-Infinity"},
    {0x4011666666666666ULL, "4.35"},
    {0x3e5ad7f29abcaf48ULL, "2.5E-8"},
    {0x4132d68700000000ULL, "1234567.0"},
    {0x41678c29c0000000ULL, "1.2345678E7"},
    {0x4340000000000000ULL, "9.007199254740992E15"},
    {0x43e0000000000000ULL, "9.223372036854776E18"},
    {0x43dcf9abe18f1210ULL, "8.3515555500770099E18"},
    {0x438f67ea69ed3795ULL, "2.82879384806159008E17"},
    {0x4341c37937e08000ULL, "1.0E16"},
    {0x437b69b4ba630f35ULL, "1.2345678901234568E17"},
    {0x43e0000000000000ULL, "9.223372036854776E18"},
    {0xfe41eb2d66005835ULL, "-1.5E300"},
    {0x3ULL, "1.5E-323"},
    {0x43746e2ddbdd6efcULL, "9.2010284408303552E16"},
    {0x43df9ea6b35dcd91ULL, "9.1137670031966382E18"},
    {0x3fe0000000000000ULL, "0.5"},
    {0x3fd0000000000000ULL, "0.25"},
    {0x1a56e1fc2f8f359ULL, "1.0E-300"},
};

const FloatText kFloatTexts[] = {
    {0x0U, "0.0"},
    {0x80000000U, "-0.0"},
    {0x3f800000U, "1.0"},
    {0xbf800000U, "-1.0"},
    {0x3dcccccdU, "0.1"},
    {0x3e4ccccdU, "0.2"},
    {0x3e99999aU, "0.3"},
    {0x3eaaaaabU, "0.33333334"},
    {0x42c80000U, "100.0"},
    {0x42f6e979U, "123.456"},
    {0x4b189680U, "1.0E7"},
    {0x501502f9U, "1.0E10"},
    {0x3a83126fU, "0.001"},
    {0x38d1b717U, "1.0E-4"},
    {0x3727c5acU, "1.0E-5"},
    {0x7f7fffffU, "3.4028235E38"},
    {0x1U, "1.4E-45"},
    {0x800000U, "1.17549435E-38"},
    {0x7fc00000U, "NaN"},
    {0x7f800000U, "Infinity"},
    {0xff800000U, "-Infinity"},
    {0x40490fdbU, "3.1415927"},
    {0x4b800000U, "1.6777216E7"},
    {0x4b800000U, "1.6777216E7"},
    {0x4df583faU, "5.14883392E8"},
    {0x5e7ebf2cU, "4.58910975E18"},
    {0x60ad78ecU, "1.0E20"},
    {0x40490fd0U, "3.14159"},
    {0x3eaaaaabU, "0.33333334"},
    {0x402df854U, "2.7182817"},
    {0x4996b438U, "1234567.0"},
    {0x4b3c614eU, "1.2345678E7"},
    {0x6a2355cdU, "4.9365022E25"},
    {0xea69f975U, "-7.0714435E25"},
    {0x2U, "2.8E-45"},
    {0x7fU, "1.78E-43"},
};

const ParseCase kParseCases[] = {
    {"1", 0x3ff0000000000000ULL, 0x3f800000U},
    {"1.5", 0x3ff8000000000000ULL, 0x3fc00000U},
    {"-1.5", 0xbff8000000000000ULL, 0xbfc00000U},
    {"+2", 0x4000000000000000ULL, 0x40000000U},
    {" 3.25 ", 0x400a000000000000ULL, 0x40500000U},
    {"\t4\n", 0x4010000000000000ULL, 0x40800000U},
    {"1e10", 0x4202a05f20000000ULL, 0x501502f9U},
    {"1E-5", 0x3ee4f8b588e368f1ULL, 0x3727c5acU},
    {"1.", 0x3ff0000000000000ULL, 0x3f800000U},
    {".5", 0x3fe0000000000000ULL, 0x3f000000U},
    {"1.5f", 0x3ff8000000000000ULL, 0x3fc00000U},
    {"1.5D", 0x3ff8000000000000ULL, 0x3fc00000U},
    {"0x1p3", 0x4020000000000000ULL, 0x41000000U},
    {"0x1.8p1", 0x4008000000000000ULL, 0x40400000U},
    {"-0x.8p0", 0xbfe0000000000000ULL, 0xbf000000U},
    {"0X1P-2d", 0x3fd0000000000000ULL, 0x3e800000U},
    {"NaN", 0x7ff8000000000000ULL, 0x7fc00000U},
    {"-Infinity", 0xfff0000000000000ULL, 0xff800000U},
    {"+Infinity", 0x7ff0000000000000ULL, 0x7f800000U},
    {"Infinity", 0x7ff0000000000000ULL, 0x7f800000U},
    {"1e400", 0x7ff0000000000000ULL, 0x7f800000U},
    {"1e-400", 0x0ULL, 0x0U},
    {"-0", 0x8000000000000000ULL, 0x80000000U},
    {"0.1", 0x3fb999999999999aULL, 0x3dcccccdU},
    {"4.9E-324", 0x1ULL, 0x0U},
    {"2.4703282292062328E-324", 0x1ULL, 0x0U},
    {"1.7976931348623157E308", 0x7fefffffffffffffULL, 0x7f800000U},
    {"123456789012345678901234567890", 0x45f8ee90ff6c373eULL, 0x6fc77488U},
    {"3.4028235E38", 0x47efffffe54daff8ULL, 0x7f7fffffU},
    {"1.17549435E-38", 0x380fffffff9fdba8ULL, 0x800000U},
    {"0.1f", 0x3fb999999999999aULL, 0x3dcccccdU},
    {"7.038531e-26", 0x3ab5c87fb0000000ULL, 0x15ae43fdU},
    {"1.00000017881393432617187499", 0x3ff0000030000000ULL, 0x3f800001U},
};

const char* const kBadLiterals[] = {
    "",
    " ",
    "abc",
    "1e",
    "1e+",
    ".",
    "e5",
    "0x1",
    "0x",
    "0x.p1",
    "1.5ff",
    "nan",
    "infinity",
    "Inf",
    "1,5",
    "--1",
    "1 2",
    "+",
    "1.5e3.2",
    "0x1.8",
    "NaNf",
    "1d5",
};

double doubleOf(uint64_t bits) {
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

float floatOf(uint32_t bits) {
    float f;
    memcpy(&f, &bits, sizeof f);
    return f;
}

uint64_t bitsOf(double d) {
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    return bits;
}

uint32_t bitsOf(float f) {
    uint32_t bits;
    memcpy(&bits, &f, sizeof bits);
    return bits;
}

TEST(Numbers, DoubleToStringMatchesJava) {
    for (const DoubleText& c : kDoubleTexts) {
        char out[32];
        int n = hostFormatDouble(doubleOf(c.bits), out);
        EXPECT_STREQ(c.text, out) << std::hex << c.bits;
        EXPECT_EQ((int)strlen(out), n);
    }
}

TEST(Numbers, FloatToStringMatchesJava) {
    for (const FloatText& c : kFloatTexts) {
        char out[32];
        int n = hostFormatFloat(floatOf(c.bits), out);
        EXPECT_STREQ(c.text, out) << std::hex << c.bits;
        EXPECT_EQ((int)strlen(out), n);
    }
}

TEST(Numbers, PrintedTextsReadBack) {
    for (const DoubleText& c : kDoubleTexts) {
        double d = 0;
        ASSERT_TRUE(hostParseDouble(c.text, &d)) << c.text;
        if (d == d) {
            EXPECT_EQ(c.bits, bitsOf(d)) << c.text;
        }
    }
    for (const FloatText& c : kFloatTexts) {
        float f = 0;
        ASSERT_TRUE(hostParseFloat(c.text, &f)) << c.text;
        if (f == f) {
            EXPECT_EQ(c.bits, bitsOf(f)) << c.text;
        }
    }
}

TEST(Numbers, ParseMatchesJava) {
    for (const ParseCase& c : kParseCases) {
        double d = 0;
        float f = 0;
        ASSERT_TRUE(hostParseDouble(c.text, &d)) << c.text;
        ASSERT_TRUE(hostParseFloat(c.text, &f)) << c.text;
        if (d == d) {
            EXPECT_EQ(c.doubleBits, bitsOf(d)) << c.text;
            EXPECT_EQ(c.floatBits, bitsOf(f)) << c.text;
        } else {
            EXPECT_NE(f, f) << c.text;
        }
    }
}

TEST(Numbers, BadLiteralsAreRejected) {
    for (const char* text : kBadLiterals) {
        double d;
        float f;
        EXPECT_FALSE(hostParseDouble(text, &d)) << '"' << text << '"';
        EXPECT_FALSE(hostParseFloat(text, &f)) << '"' << text << '"';
    }
}

}  // namespace
