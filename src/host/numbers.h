// Number text: Double.toString and Float.toString (the shortest digits that read back, in the
// JDK's layout) and the Double.parseDouble / Float.parseFloat grammar. Plain C++, no VM types.
#pragma once

namespace cjvm {

// Writes the Double.toString text of d into out (NUL-terminated); returns its length.
int hostFormatDouble(double d, char out[32]);
// Writes the Float.toString text of f into out (NUL-terminated); returns its length.
int hostFormatFloat(float f, char out[32]);
// Parses text with Double.parseDouble's grammar: surrounding whitespace, a sign, decimal or
// hexadecimal digits, an exponent, an f/F/d/D suffix, "NaN", "Infinity". False for bad text.
bool hostParseDouble(const char* text, double* out);
// The same grammar, rounded once to float.
bool hostParseFloat(const char* text, float* out);

}  // namespace cjvm
