// Number text of the class library: the digits of doubles and floats generated and laid out
// exactly as the JDK 17 library prints them (mostly the shortest digits that read back, with
// its known longer texts), and a checker for the JDK's floating-point literal grammar in front
// of the C library's correctly rounded strtod/strtof.
#include "numbers.h"

#include <cmath>
#include <cstdint>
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

// An unsigned integer of up to 3200 bits, little-endian 32-bit limbs; just what the digit
// generator needs.
struct Big {
    static const int kLimbs = 100;
    uint32_t limb[kLimbs];
    int used;
};

void bigSet(Big* a, uint64_t v) {
    a->limb[0] = (uint32_t)v;
    a->limb[1] = (uint32_t)(v >> 32);
    a->used = a->limb[1] ? 2 : (a->limb[0] ? 1 : 0);
}

void bigMulSmall(Big* a, uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < a->used; i++) {
        uint64_t p = (uint64_t)a->limb[i] * factor + carry;
        a->limb[i] = (uint32_t)p;
        carry = p >> 32;
    }
    if (carry) a->limb[a->used++] = (uint32_t)carry;
}

void bigShiftLeft(Big* a, int bits) {
    int words = bits / 32;
    int rest = bits % 32;
    if (a->used == 0) return;
    a->limb[a->used] = 0;
    for (int i = a->used; i >= 0; i--) {
        uint32_t high = a->limb[i] << rest;
        uint32_t low = (rest && i > 0) ? a->limb[i - 1] >> (32 - rest) : 0;
        a->limb[i + words] = high | low;
    }
    for (int i = 0; i < words; i++) a->limb[i] = 0;
    a->used += words + 1;
    while (a->used > 0 && a->limb[a->used - 1] == 0) a->used--;
}

// value * 5^five * 2^two
void bigMulPow52(Big* a, int five, int two) {
    for (; five >= 13; five -= 13) bigMulSmall(a, 1220703125u);  // 5^13
    uint32_t rest = 1;
    for (; five > 0; five--) rest *= 5;
    bigMulSmall(a, rest);
    bigShiftLeft(a, two);
}

int bigCompare(const Big& a, const Big& b) {
    if (a.used != b.used) return a.used < b.used ? -1 : 1;
    for (int i = a.used - 1; i >= 0; i--) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    }
    return 0;
}

void bigAdd(const Big& a, const Big& b, Big* sum) {
    int n = a.used > b.used ? a.used : b.used;
    uint64_t carry = 0;
    for (int i = 0; i < n; i++) {
        uint64_t x = (i < a.used ? a.limb[i] : 0) + (uint64_t)(i < b.used ? b.limb[i] : 0) + carry;
        sum->limb[i] = (uint32_t)x;
        carry = x >> 32;
    }
    sum->used = n;
    if (carry) sum->limb[sum->used++] = (uint32_t)carry;
}

void bigSubtract(Big* a, const Big& b) {
    int64_t borrow = 0;
    for (int i = 0; i < a->used; i++) {
        int64_t x = (int64_t)a->limb[i] - (i < b.used ? b.limb[i] : 0) - borrow;
        borrow = x < 0;
        a->limb[i] = (uint32_t)(x + (borrow << 32));
    }
    while (a->used > 0 && a->limb[a->used - 1] == 0) a->used--;
}

// The scaled value b, the divisor s (ten times it, tens) and the tolerance m of the digit loop.
// Three arithmetics, as in the JDK: 32-bit and 64-bit words while the numbers fit (with their
// wrap-around and a strict upper test) and big integers otherwise (with a non-strict one).
struct DigitState {
    int kind;  // 0: int32, 1: int64, 2: big
    int64_t b, s, m, tens;
    Big bb, bs, bm, btens;
};

// One step: the next digit of b / s; b becomes ten times the remainder and m ten times m.
// Sets low (the digit so far is within m below) and high (one more is within m above).
int digitStep(DigitState* st, bool checkOverflow, bool* low, bool* high) {
    int q = 0;
    if (st->kind == 2) {
        while (bigCompare(st->bb, st->bs) >= 0) {
            bigSubtract(&st->bb, st->bs);
            q++;
        }
        bigMulSmall(&st->bb, 10);
        bigMulSmall(&st->bm, 10);
        Big sum;
        bigAdd(st->bb, st->bm, &sum);
        *low = bigCompare(st->bb, st->bm) < 0;
        *high = bigCompare(sum, st->btens) >= 0;
        return q;
    }
    if (st->kind == 0) {
        int32_t b = (int32_t)st->b, s = (int32_t)st->s, m = (int32_t)st->m;
        q = b / s;
        b = (int32_t)((uint32_t)(b % s) * 10u);
        m = (int32_t)((uint32_t)m * 10u);
        st->b = b;
        st->m = m;
        if (checkOverflow && m <= 0) {
            *low = *high = true;
        } else {
            *low = b < m;
            *high = (int32_t)((uint32_t)b + (uint32_t)m) > (int32_t)st->tens;
        }
        return q;
    }
    q = (int)(st->b / st->s);
    st->b = (int64_t)((uint64_t)(st->b % st->s) * 10u);
    st->m = (int64_t)((uint64_t)st->m * 10u);
    if (checkOverflow && st->m <= 0) {
        *low = *high = true;
    } else {
        *low = st->b < st->m;
        *high = (int64_t)((uint64_t)st->b + (uint64_t)st->m) > st->tens;
    }
    return q;
}

// Sign of 2b - tens: which way the last digit rounds when both neighbours are within reach.
int lowDigitDifference(const DigitState& st) {
    if (st.kind == 2) {
        Big twice = st.bb;
        bigShiftLeft(&twice, 1);
        return bigCompare(twice, st.btens);
    }
    if (st.kind == 0) {
        int32_t d = (int32_t)(((uint32_t)st.b << 1) - (uint32_t)st.tens);
        return (d > 0) - (d < 0);
    }
    int64_t d = (int64_t)(((uint64_t)st.b << 1) - (uint64_t)st.tens);
    return (d > 0) - (d < 0);
}

// Bits of 5^i for small i, the JDK's estimate of the sizes of the scaled numbers.
int fiveBits(int i) {
    static const int kBits[] = {0,  3,  5,  7,  10, 12, 14, 17, 19, 21, 24, 26, 28, 31,
                                33, 35, 38, 40, 42, 45, 47, 49, 52, 54, 56, 59, 61};
    return i < (int)(sizeof kBits / sizeof kBits[0]) ? kBits[i] : i * 3;
}

// floor(log10(value)) estimated from the significand and exponent, never too low.
int estimateDecimalExponent(uint64_t significand, int binExp) {
    uint64_t bits = 0x3FF0000000000000ULL | (significand & 0x000FFFFFFFFFFFFFULL);
    double d2;
    memcpy(&d2, &bits, sizeof d2);
    double d = (d2 - 1.5) * 0.289529654 + 0.176091259 + (double)binExp * 0.301029995663981;
    return (int)std::floor(d);
}

void roundUp(Digits* d) {
    int i = d->count - 1;
    while (i > 0 && d->text[i] == '9') d->text[i--] = '0';
    if (d->text[i] == '9') {
        d->text[0] = '1';
        d->pointPos++;
    } else {
        d->text[i]++;
    }
}

// Digits of the general case, generated as the JDK 17 library generates them: the tolerance is
// half a unit in the last place (a quarter on both sides for powers of two), the first digit may
// come out zero when the exponent estimate is one too high, numbers printed with an exponent get
// at least two digits, and the last digit is rounded by which bounds were reached.
Digits generalDigits(uint64_t significand, int binExp, int significantBits) {
    int tailZeros = __builtin_ctzll(significand);
    int fractBits = 53 - tailZeros;
    int tinyBits = fractBits - binExp - 1 > 0 ? fractBits - binExp - 1 : 0;
    int decExp = estimateDecimalExponent(significand, binExp);
    int b5 = decExp < 0 ? -decExp : 0;
    int b2 = b5 + tinyBits + binExp;
    int s5 = decExp > 0 ? decExp : 0;
    int s2 = s5 + tinyBits;
    int m5 = b5;
    int m2 = b2 - significantBits;
    uint64_t f = significand >> tailZeros;
    b2 -= fractBits - 1;
    int common = b2 < s2 ? b2 : s2;
    b2 -= common;
    s2 -= common;
    m2 -= common;
    if (fractBits == 1) m2 -= 1;
    if (m2 < 0) {
        b2 -= m2;
        s2 -= m2;
        m2 = 0;
    }
    int bBits = fractBits + b2 + fiveBits(b5);
    int tenSBits = s2 + 1 + fiveBits(s5 + 1);
    DigitState st;
    st.kind = (bBits < 32 && tenSBits < 32) ? 0 : (bBits < 64 && tenSBits < 64) ? 1 : 2;
    bigSet(&st.bb, f);
    bigMulPow52(&st.bb, b5, b2);
    bigSet(&st.bs, 1);
    bigMulPow52(&st.bs, s5, s2);
    bigSet(&st.bm, 1);
    bigMulPow52(&st.bm, m5, m2);
    st.btens = st.bs;
    bigMulSmall(&st.btens, 10);
    if (st.kind != 2) {
        auto low64 = [](const Big& x) {
            return (int64_t)((x.used > 0 ? x.limb[0] : 0) | ((uint64_t)(x.used > 1 ? x.limb[1] : 0) << 32));
        };
        st.b = low64(st.bb);
        st.s = low64(st.bs);
        st.m = low64(st.bm);
        st.tens = low64(st.btens);
    }
    Digits d{};
    bool low, high;
    int q = digitStep(&st, false, &low, &high);
    if (q == 0 && !high) {
        decExp--;
    } else {
        d.text[d.count++] = (char)('0' + q);
    }
    if (decExp < -3 || decExp >= 8) low = high = false;
    while (!low && !high) {
        q = digitStep(&st, true, &low, &high);
        d.text[d.count++] = (char)('0' + q);
    }
    d.pointPos = decExp + 1;
    if (high && (!low || lowDigitDifference(st) > 0 ||
                 (lowDigitDifference(st) == 0 && ((d.text[d.count - 1] - '0') & 1)))) {
        roundUp(&d);
    }
    d.text[d.count] = '\0';
    return d;
}

// The significand (with its leading one at bit 52), the binary exponent and the number of
// significant bits of a positive finite double or float; subnormals are normalised.
void decompose(uint64_t fraction, int biasedExp, int fractionBits, int bias, uint64_t* significand,
               int* binExp, int* significantBits) {
    if (biasedExp == 0) {
        int leadingZeros = __builtin_clzll(fraction);
        int shift = leadingZeros - (63 - fractionBits);
        fraction <<= shift;
        *binExp = 1 - shift - bias;
        *significantBits = 64 - leadingZeros;
    } else {
        fraction |= 1ULL << fractionBits;
        *binExp = biasedExp - bias;
        *significantBits = fractionBits + 1;
    }
    *significand = fraction << (52 - fractionBits);
}

// Whole numbers below 2^63 are printed as the JDK prints them: every digit of the integer value,
// except that as many low digits as half a unit in the last place spans
// (floor((exponent - significantBits - 1) * log10 2), when that is at least 2 bits) are rounded
// away, half up. The text can then be longer than the shortest one that reads back.
bool integerDigits(uint64_t significand, int binExp, int significantBits, Digits* d) {
    int fractBits = 53 - __builtin_ctzll(significand);
    if (binExp < 0 || binExp > 62 || fractBits - binExp - 1 > 0) return false;
    uint64_t whole = binExp >= 52 ? significand << (binExp - 52) : significand >> (52 - binExp);
    int spareBits = binExp - significantBits - 1;
    int insignificant = binExp > significantBits && spareBits > 1 ? spareBits * 30103 / 100000 : 0;
    if (insignificant > 0) {
        uint64_t pow10 = 1;
        for (int i = 0; i < insignificant; i++) pow10 *= 10;
        uint64_t residue = whole % pow10;
        whole = whole / pow10 + (residue >= pow10 / 2 ? 1 : 0);
    }
    char text[24];
    int n = snprintf(text, sizeof text, "%llu", (unsigned long long)whole);
    d->pointPos = insignificant + n;
    while (n > 1 && text[n - 1] == '0') n--;
    memcpy(d->text, text, (size_t)n);
    d->text[n] = '\0';
    d->count = n;
    return true;
}

Digits digitsOf(uint64_t fraction, int biasedExp, int fractionBits, int bias) {
    uint64_t significand;
    int binExp, significantBits;
    decompose(fraction, biasedExp, fractionBits, bias, &significand, &binExp, &significantBits);
    Digits d;
    if (!integerDigits(significand, binExp, significantBits, &d)) {
        d = generalDigits(significand, binExp, significantBits);
    }
    return d;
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
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    Digits digits = digitsOf(bits & 0x000FFFFFFFFFFFFFULL, (int)((bits >> 52) & 0x7FF), 52, 1023);
    return layOut(digits, d < 0, out);
}

int hostFormatFloat(float f, char out[32]) {
    if (const char* s = specialText(f)) return copySpecial(s, out);
    uint32_t bits;
    memcpy(&bits, &f, sizeof bits);
    Digits digits = digitsOf(bits & 0x007FFFFF, (int)((bits >> 23) & 0xFF), 23, 127);
    return layOut(digits, f < 0, out);
}

bool hostParseDouble(const char* text, double* out) {
    return parseLiteral(text, out, [](const char* s) { return strtod(s, nullptr); });
}

bool hostParseFloat(const char* text, float* out) {
    return parseLiteral(text, out, [](const char* s) { return strtof(s, nullptr); });
}

}  // namespace cjvm
