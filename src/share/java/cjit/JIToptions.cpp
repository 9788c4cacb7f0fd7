// The options of JIT_ARGS: keywords, method lists and the matcher that selects methods by name.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "JIT.h"

MethodList JITCompileList;
MethodList JITExcludeList;
MethodList JITDumpList;
MethodList JITTier2List;
int JITDetailsFlag;
int JITNotifyFlag;
int JITStatsFlag;
int JITSummaryFlag;
int JITTraceFlag;
int JITTrailFlag;

namespace {

bool endsName(char c) { return c == ',' || c == ')' || c == ' ' || c == '\0'; }

const char* skipSpaces(const char* p) {
  while (*p == ' ') p++;
  return p;
}

// Counts the names between '(' and ')' and finds the ')'; -1 when the text ends before it.
int countNames(const char* p, const char** close) {
  int count = 0;
  for (p++;;) {
    p = skipSpaces(p);
    if (*p == '\0') return -1;
    if (*p == ')') {
      *close = p;
      return count;
    }
    count++;
    while (!endsName(*p)) p++;
    if (*p == ',') p++;
  }
}

// Copies one entry and splits it at its last '.' into the pair (class text, method text).
bool storeEntry(const char* start, size_t length, const char** pair) {
  char* copy = (char*)hostMalloc(length + 1);
  pair[0] = copy;
  if (!copy) return false;
  memcpy(copy, start, length);
  copy[length] = '\0';
  char* dot = strrchr(copy, '.');
  pair[1] = nullptr;
  if (dot) {
    *dot = '\0';
    pair[1] = dot + 1;
  }
  return true;
}

MethodList emptyList() {
  MethodList list = (MethodList)hostMalloc(sizeof(char*));
  if (list) list[0] = nullptr;
  return list;
}

// A list keyword: the list that follows it, or the error value that ends option parsing.
bool parseListInto(const char** cursor, MethodList* list) {
  *list = JITParseMethodList(cursor);
  if (*list != JITMethodListError) return true;
  *list = nullptr;
  return false;
}

// Matches keyword at p; on success advances p past it.
bool takeKeyword(const char** p, const char* keyword) {
  size_t n = strlen(keyword);
  if (strncmp(*p, keyword, n) != 0) return false;
  *p += n;
  return true;
}

struct FlagKeyword {
  const char* word;
  int* flag;
};

const FlagKeyword flagKeywords[] = {
    {"details", &JITDetailsFlag}, {"notify", &JITNotifyFlag}, {"stats", &JITStatsFlag},
    {"summary", &JITSummaryFlag}, {"trace", &JITTraceFlag},   {"trail", &JITTrailFlag},
};

struct ListKeyword {
  const char* word;
  MethodList* list;
};

const ListKeyword listKeywords[] = {
    {"compile", &JITCompileList}, {"dump", &JITDumpList}, {"exclude", &JITExcludeList},
    {"tier2", &JITTier2List}};

// One keyword at p; false ends parsing with the warning.
bool parseKeyword(const char** p) {
  for (const ListKeyword& k : listKeywords) {
    if (!takeKeyword(p, k.word)) continue;
    if (k.list == &JITDumpList) JITTrailFlag = JITTraceFlag = 1;
    return parseListInto(p, k.list);
  }
  for (const FlagKeyword& k : flagKeywords) {
    if (takeKeyword(p, k.word)) {
      *k.flag = 1;
      return true;
    }
  }
  return false;
}

}  // namespace

MethodList JITParseMethodList(const char** cursor) {
  const char* p = *cursor;
  if (*p == ' ' || *p == '\0') return emptyList();
  const char* close = nullptr;
  int count = *p == '(' ? countNames(p, &close) : -1;
  if (count < 0) return JITMethodListError;
  *cursor = close + 1;
  MethodList list = (MethodList)hostMalloc(8 * count + 4);
  if (!list) return nullptr;
  const char** pair = list;
  for (p++;;) {
    p = skipSpaces(p);
    if (*p == ')') break;
    const char* start = p;
    while (!endsName(*p)) p++;
    if (!storeEntry(start, p - start, pair)) break;  // a null class text ends the list here
    pair += 2;
    if (*p == ',') p++;
  }
  pair[0] = nullptr;
  return list;
}

void JITParseOptions() {
  const char* p = getenv("JIT_ARGS");
  if (!p) return;
  for (;;) {
    p = skipSpaces(p);
    if (*p == '\0') return;
    if (!parseKeyword(&p)) {
      fputs("Warning: Unrecognized JIT_ARGS options ignored\n", stderr);
      return;
    }
  }
}

int JITMethodListMatch(MethodList list, const char* className, const char* methodName) {
  if (!list) return 0;
  if (!list[0]) return 1;
  for (const char** pair = list; pair[0]; pair += 2) {
    if (strcmp(pair[0], className) != 0) continue;
    // An entry without '.' names the whole class, like one ending in '.'.
    if (!pair[1] || !pair[1][0] || strcmp(pair[1], methodName) == 0) return 1;
  }
  return 0;
}
