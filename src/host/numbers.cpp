// Number text of the class library: shortest round-trip digits laid out as the JDK prints
// doubles and floats, and a checker for the JDK's floating-point literal grammar in front of
// the C library's correctly rounded strtod/strtof.
#include "numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cjvm {
namespace {

// Decimal digits of a finite positive value: value = 0.digits * 10^pointPos.
struct Digits {
    char text[24];
    int count;
    int pointPos;
};

// The shortest digit string, correctly rounded, that reads back as the same value through
// readBack; maxDigits bounds the search (17 for double, 9 for float).
template <typename ReadBack>
Digits shortestDigits(double value, double target, int maxDigits, ReadBack readBack) {
    char buf[40];
    for (int precision = 1;; precision++) {
        snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
        if (precision == maxDigits || readBack(buf) == target) break;
    }
    Digits d{};
    const char* p = buf;
    for (; *p != 'e'; p++) {
        if (*p >= '0' && *p <= '9') d.text[d.count++] = *p;
    }
    d.pointPos = atoi(p + 1) + 1;
    while (d.count > 1 && d.text[d.count - 1] == '0') d.count--;
    d.text[d.count] = '\0';
    return d;
}

// Whole numbers below 2^63 are printed as the JDK prints them: every digit of the integer value,
// except that as many low digits as a unit in the last place of the significand spans
// (floor((exponent - significandBits - 1) * log10 2), when that is at least 2 bits) are
// rounded away, half up. The text can then be longer than the shortest that reads back.
bool integerDigits(double value, int significandBits, Digits* d) {
    int exponent;
    frexp(value, &exponent);
    exponent -= 1;  // value = 1.f * 2^exponent
    if (exponent < 0 || exponent > 62 || value != std::floor(value)) return false;
    unsigned long long whole = (unsigned long long)value;
    int spareBits = exponent - significandBits - 1;
    int insignificant = spareBits > 1 ? spareBits * 30103 / 100000 : 0;
    int pointPos = 0;
    if (insignificant > 0) {
        unsigned long long pow10 = 1;
        for (int i = 0; i < insignificant; i++) pow10 *= 10;
        unsigned long long residue = whole % pow10;
        whole = whole / pow10 + (residue >= pow10 / 2 ? 1 : 0);
        pointPos = insignificant;
    }
    char text[24];
    int n = snprintf(text, sizeof text, "%llu", whole);
    d->pointPos = pointPos + n;
    while (n > 1 && text[n - 1] == '0') n--;
    memcpy(d->text, text, (size_t)n);
    d->text[n] = '\0';
    d->count = n;
    return true;
}

int appendText(char* out, int at, const char* text) {
    size_t n = strlen(text);
    memcpy(out + at, text, n);
    return at + (int)n;
}

// Lays the digits out as the JDK does: plain notation for 10^-3 <= |v| < 10^7, otherwise one
// digit, a point, the rest (at least one digit) and "E" with the exponent.
int layOut(const Digits& d, bool negative, char* out) {
    int at = 0;
    if (negative) out[at++] = '-';
    if (d.pointPos >= -2 && d.pointPos <= 7) {
        if (d.pointPos <= 0) {
            at = appendText(out, at, "0.");
            for (int i = d.pointPos; i < 0; i++) out[at++] = '0';
            at = appendText(out, at, d.text);
        } else {
            for (int i = 0; i < d.pointPos; i++) out[at++] = i < d.count ? d.text[i] : '0';
            out[at++] = '.';
            if (d.pointPos < d.count) {
                at = appendText(out, at, d.text + d.pointPos);
            } else {
                out[at++] = '0';
            }
        }
    } else {
        out[at++] = d.text[0];
        out[at++] = '.';
        out[at++] = d.count > 1 ? d.text[1] : '0';
        at = appendText(out, at, d.count > 2 ? d.text + 2 : "");
        at += snprintf(out + at, 8, "E%d", d.pointPos - 1);
    }
    out[at] = '\0';
    return at;
}

// NaN, the infinities and the zeros, which have fixed texts; null for every other value.
const char* specialText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return std::signbit(v) ? "-0.0" : "0.0";
    return nullptr;
}

int copySpecial(const char* text, char* out) {
    strcpy(out, text);
    return (int)strlen(text);
}

bool isDigitIn(char c, bool hex) {
    if (c >= '0' && c <= '9') return true;
    return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Skips a run of digits; returns how many there were.
int skipDigits(const char*& p, bool hex) {
    const char* start = p;
    while (isDigitIn(*p, hex)) p++;
    return (int)(p - start);
}

// Checks the literal grammar on [p, end), the sign already skipped. Returns where the number
// ends (before an f/F/d/D suffix), or null for bad text; special becomes 'N' for NaN and 'I'
// for Infinity.
const char* numberEnd(const char* p, const char* end, char* special) {
    *special = 0;
    size_t left = (size_t)(end - p);
    if (left == 3 && strncmp(p, "NaN", 3) == 0) return *special = 'N', end;
    if (left == 8 && strncmp(p, "Infinity", 8) == 0) return *special = 'I', end;
    bool hex = left > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (hex) p += 2;
    int digits = skipDigits(p, hex);
    if (p < end && *p == '.') {
        p++;
        digits += skipDigits(p, hex);
    }
    if (digits == 0) return nullptr;
    bool hasExponent = p < end && (hex ? (*p == 'p' || *p == 'P') : (*p == 'e' || *p == 'E'));
    if (hex && !hasExponent) return nullptr;
    if (hasExponent) {
        p++;
        if (p < end && (*p == '+' || *p == '-')) p++;
        if (skipDigits(p, false) == 0) return nullptr;
    }
    const char* numberEnd = p;
    if (p < end && (*p == 'f' || *p == 'F' || *p == 'd' || *p == 'D')) p++;
    return p == end ? numberEnd : nullptr;
}

// Trims and checks text and copies the literal without its suffix into buf (size bytes).
bool prepareLiteral(const char* text, char* buf, size_t size, char* special, bool* negative) {
    const char* begin = text;
    const char* end = text + strlen(text);
    while (begin < end && (unsigned char)*begin <= ' ') begin++;
    while (end > begin && (unsigned char)end[-1] <= ' ') end--;
    const char* body = begin;
    *negative = body < end && *body == '-';
    if (body < end && (*body == '-' || *body == '+')) body++;
    const char* stop = numberEnd(body, end, special);
    if (!stop) return false;
    size_t n = (size_t)(stop - begin);
    if (n + 1 > size) return false;
    memcpy(buf, begin, n);
    buf[n] = '\0';
    return true;
}

template <typename T, typename Convert>
bool parseLiteral(const char* text, T* out, Convert convert) {
    char small[64];
    size_t size = strlen(text) + 1;
    char* buf = size <= sizeof small ? small : (char*)malloc(size);
    if (!buf) return false;
    char special;
    bool negative;
    bool ok = prepareLiteral(text, buf, size, &special, &negative);
    if (ok) {
        if (special == 'N') {
            *out = (T)NAN;
        } else if (special == 'I') {
            *out = negative ? -(T)INFINITY : (T)INFINITY;
        } else {
            *out = convert(buf);
        }
    }
    if (buf != small) free(buf);
    return ok;
}

}  // namespace

int hostFormatDouble(double d, char out[32]) {
    if (const char* s = specialText(d)) return copySpecial(s, out);
    double magnitude = std::fabs(d);
    Digits digits;
    if (!integerDigits(magnitude, 53, &digits)) {
        digits = shortestDigits(magnitude, magnitude, 17,
                                [](const char* s) { return strtod(s, nullptr); });
    }
    return layOut(digits, d < 0, out);
}

int hostFormatFloat(float f, char out[32]) {
    if (const char* s = specialText(f)) return copySpecial(s, out);
    float magnitude = std::fabs(f);
    Digits digits;
    if (!integerDigits(magnitude, 24, &digits)) {
        digits = shortestDigits(magnitude, magnitude, 9,
                                [](const char* s) { return (double)strtof(s, nullptr); });
    }
    return layOut(digits, f < 0, out);
}

bool hostParseDouble(const char* text, double* out) {
    return parseLiteral(text, out, [](const char* s) { return strtod(s, nullptr); });
}

bool hostParseFloat(const char* text, float* out) {
    return parseLiteral(text, out, [](const char* s) { return strtof(s, nullptr); });
}

}  // namespace cjvm
