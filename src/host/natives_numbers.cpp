// The natives of java/lang/Float and java/lang/Double that turn numbers into text and back, over
// the plain C functions of numbers.h.
#include <string>

#include "host.h"
#include "numbers.h"

namespace cjvm {

namespace {

Handle text(const char* chars) { return newString(currentEnv(), chars); }

// The JDK's messages: "empty String" for blank text, else the text quoted.
void badNumber(const std::string& s) {
  // The search also finds nothing in an empty string, so "" and "  " both count as blank, while
  // "1x" gives For input string: "1x".
  bool blank = s.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
  std::string message = blank ? "empty String" : "For input string: \"" + s + "\"";
  signalError(currentEnv(), "java/lang/NumberFormatException", message.c_str());
}

// On null this leaves out untouched and an exception pending, so callers must test the result
// before they use the text.
bool readText(Handle s, std::string* out) {
  if (!s) {
    signalError(currentEnv(), "java/lang/NullPointerException", nullptr);
    return false;
  }
  *out = stringToUtf8(s);
  return true;
}

Handle Double_toString0(Handle, double d) {
  // The formatter is given no size, so the buffer must hold the longest text:
  // -2.2250738585072014E-308 takes 24 characters plus the terminator.
  char buffer[32];
  hostFormatDouble(d, buffer);
  return text(buffer);
}

Handle Float_toString0(Handle, float f) {
  char buffer[32];
  hostFormatFloat(f, buffer);
  return text(buffer);
}

double Double_parseDouble0(Handle, Handle s) {
  std::string chars;
  double d = 0;
  // The && stops after a null string, so badNumber does not raise a second exception over the
  // pending NullPointerException.
  if (readText(s, &chars) && !hostParseDouble(chars.c_str(), &d)) badNumber(chars);
  return d;
}

float Float_parseFloat0(Handle, Handle s) {
  std::string chars;
  float f = 0;
  if (readText(s, &chars) && !hostParseFloat(chars.c_str(), &f)) badNumber(chars);
  return f;
}

}  // namespace

// The casts drop the function types, so each descriptor must match its function by hand: (D) means
// a double after the leading Handle. The row of nulls ends the table.
const NativeEntry numberNatives[] = {
    {"java/lang/Double", "toString0", "(D)Ljava/lang/String;", reinterpret_cast<void*>(Double_toString0), false},
    {"java/lang/Float", "toString0", "(F)Ljava/lang/String;", reinterpret_cast<void*>(Float_toString0), false},
    {"java/lang/Double", "parseDouble0", "(Ljava/lang/String;)D", reinterpret_cast<void*>(Double_parseDouble0), false},
    {"java/lang/Float", "parseFloat0", "(Ljava/lang/String;)F", reinterpret_cast<void*>(Float_parseFloat0), false},
    {nullptr, nullptr, nullptr, nullptr, false},
};

}  // namespace cjvm
