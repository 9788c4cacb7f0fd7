// The lowerings of integer arithmetic: two-operand int operations, long operations word by word,
// int negation and shifts, the int-long and narrowing conversions, int division and remainder
// (folded for constants, shifts and masks for powers of two, idivl otherwise) and long division and
// remainder through support routines after an explicit zero test. Operands come from the top of the
// cgs and the result replaces them.
#include <climits>
#include <initializer_list>

#include "JITSupport.h"
#include "JITopcodes.h"
#include "codegen.h"
#include "lower.h"
#include "supportarith.h"

int j86Log2(uint32_t v) {
  if (v == 0 || (v & (v - 1))) return -1;
  int k = 0;
  while (v >>= 1) k++;
  return k;
}

static bool isConst(const Opnd* o) { return o->kind == OpndConst; }

static bool isReg(const Opnd* o) { return o->kind == OpndReg; }

static bool isCommutative(int32_t op) {
  return op == OpAddl || op == OpAndl || op == OpImull || op == OpOrl || op == OpXorl;
}

void j86IntBinop(CodeGenState* st, int32_t op, int32_t) {
  Opnd* d = cgsTop(st, 1);
  Opnd* s = cgsTop(st);
  // The operand already in a register (or the one that is no constant) becomes the destination.
  if (isCommutative(op) && !isReg(d) && (isReg(s) || isConst(d))) {
    Opnd t = *d;
    *d = *s;
    *s = t;
  }
  j86Evaluate(st, d);
  if (op == OpImull && isConst(s)) {
    int k = j86Log2((uint32_t)s->value);
    if (k < 0) {
      j86Emit(st, OpImull, s, d, nullptr);
    } else if (k > 0) {
      Opnd count = j86ConstOpnd(st, k);
      j86Emit(st, OpShll, &count, d, nullptr);
    }
  } else {
    j86Emit(st, op, s, d, nullptr);
  }
  cgsPop(st);
}

void j86LongBinop(CodeGenState* st, int32_t lowOp, int32_t highOp) {
  JIT_ASSERT(st->cgsDepth >= 4);
  Opnd* aLow = cgsTop(st, 3);
  Opnd* aHigh = cgsTop(st, 2);
  Opnd* bLow = cgsTop(st, 1);
  Opnd* bHigh = cgsTop(st);
  j86Evaluate(st, aHigh);
  j86PinForInstruction(st, aHigh->base);
  j86Evaluate(st, aLow);
  j86PinForInstruction(st, aLow->base);
  // Adjacent, so that the carry or borrow of the low words reaches the high words.
  j86Emit(st, lowOp, bLow, aLow, "1st half of a long");
  j86Emit(st, highOp, bHigh, aHigh, "2nd half of a long");
  cgsDrop(st, 2);
}

void j86IntShift(CodeGenState* st, int32_t op, int32_t) {
  Opnd* n = cgsTop(st);
  Opnd count = *n;
  if (!isConst(n)) {
    if (!(isReg(n) && n->base == RegEcx)) {
      RegMask ecx = j86GetRegFor(st, RegEcx, RegEcx, n);
      count = j86RegOpnd(ecx);
      j86Emit(st, OpMovl, n, &count, "shiftcount");
      *n = count;
    }
    j86PinForInstruction(st, RegEcx);
  }
  cgsPop(st);
  Opnd* v = cgsTop(st);
  j86Evaluate(st, v);
  // The processor takes the count modulo 32, as Java does.
  j86Emit(st, op, &count, v, nullptr);
}

void j86NarrowInt(CodeGenState* st, int32_t op, int32_t) {
  Opnd* v = cgsTop(st);
  if (isConst(v)) {
    int32_t x = v->value;
    v->value = op == OpMovsbl ? (int8_t)x : op == OpMovswl ? (int16_t)x : (int32_t)(uint16_t)x;
    return;
  }
  // Only eax, ecx, edx and ebx have byte forms.
  bool byteSource = op == OpMovsbl;
  if (isReg(v) && byteSource && !(v->base & RegByteForms)) {
    Opnd r = j86RegOpnd(j86GetRegFor(st, RegByteForms, RegByteForms, v));
    j86Emit(st, OpMovl, v, &r, "into x reg");
    *v = r;
  }
  Opnd r = isReg(v) ? *v : j86RegOpnd(j86GetRegFor(st, RegAny, 0, v));
  j86Emit(st, op, v, &r, "narrow int");
  *v = r;
}

static int32_t foldDivision(uint8_t bytecode, int32_t x, int32_t m) {
  if (x == INT32_MIN && m == -1) return bytecode == BcIdiv ? x : 0;
  return bytecode == BcIdiv ? x / m : x % m;
}

// x / m or x % m for m = +-2^k, k >= 1, x in register r: the quotient truncates towards zero and the
// remainder keeps the sign of the dividend.
static Opnd divideByPowerOfTwo(CodeGenState* st, uint8_t bytecode, Opnd* x, int32_t m, int k) {
  uint32_t a = m < 0 ? 0u - (uint32_t)m : (uint32_t)m;
  j86PinForInstruction(st, x->base);
  Opnd t = j86RegOpnd(j86GetReg(st, RegAny, 0));
  Opnd sign = j86ConstOpnd(st, 31), mask = j86ConstOpnd(st, (int32_t)(a - 1));
  j86Emit(st, OpMovl, x, &t, nullptr);
  j86Emit(st, OpSarl, &sign, x, nullptr);  // 0 or -1
  j86Emit(st, OpAndl, &mask, x, nullptr);  // the bias: a - 1 for a negative dividend, else 0
  j86Emit(st, OpAddl, x, &t, nullptr);
  if (bytecode == BcIdiv) {
    Opnd shift = j86ConstOpnd(st, k);
    j86Emit(st, OpSarl, &shift, &t, nullptr);
    if (m < 0) j86Emit(st, OpNegl, &t, nullptr, nullptr);
  } else {
    j86Emit(st, OpAndl, &mask, &t, nullptr);
    j86Emit(st, OpSubl, x, &t, nullptr);
  }
  return t;
}

// The dividend in eax, the sign extension in edx, the divisor in a register: the quotient is eax,
// the remainder edx. A zero divisor faults and becomes ArithmeticException; the most negative int
// divided by -1 faults too, and the fault handler completes it with the quotient the dividend and
// the remainder 0.
static Opnd divideByInstruction(CodeGenState* st, uint8_t bytecode, Opnd* x, Opnd* y) {
  RegMask eax = j86GetRegFor(st, RegEax, RegEax, x);
  j86PinForInstruction(st, eax);
  RegMask edx = j86GetReg(st, RegEdx, RegEdx);
  j86PinForInstruction(st, edx);
  j86Evaluate(st, y);
  Opnd eaxOpnd = j86RegOpnd(eax);
  if (!(isReg(x) && x->base == RegEax)) j86Emit(st, OpMovl, x, &eaxOpnd, "dividend");
  j86Emit(st, OpCltd, nullptr, nullptr, "sign-extend eax to edx");
  j86Emit(st, OpIdivl, y, nullptr, nullptr);
  return j86RegOpnd(bytecode == BcIrem ? edx : eax);
}

void j86IntDivide(CodeGenState* st, int32_t bytecode, int32_t) {
  Opnd* x = cgsTop(st, 1);
  Opnd* y = cgsTop(st);
  if (isConst(y) && y->value != 0) {
    int32_t m = y->value;
    if (isConst(x)) {
      int32_t folded = foldDivision(bytecode, x->value, m);
      cgsPop(st);
      cgsTop(st)->value = folded;
      return;
    }
    int k = j86Log2(m < 0 ? 0u - (uint32_t)m : (uint32_t)m);
    if (k >= 0) {
      cgsPop(st);
      x = cgsTop(st);
      j86Evaluate(st, x);
      if (k == 0) {
        if (bytecode == BcIrem) {
          Opnd zero = j86ConstOpnd(st, 0);
          j86Emit(st, OpMovl, &zero, x, nullptr);
        } else if (m < 0) {
          j86Emit(st, OpNegl, x, nullptr, nullptr);
        }
        return;
      }
      *x = divideByPowerOfTwo(st, bytecode, x, m, k);
      return;
    }
  }
  Opnd result = divideByInstruction(st, bytecode, x, y);
  cgsPop(st);
  *cgsTop(st) = result;
}

void j86LowerLongDivide(CodeGenState* st, int32_t bytecode, int32_t) {
  if (bytecode == BcLdiv) j86LongDivide(st, j86Ldiv, "j86Ldiv");
  else j86LongDivide(st, j86Lrem, "j86Lrem");
}

void j86LongDivide(CodeGenState* st, int64_t (*routine)(int64_t, int64_t), const char* comment) {
  CompileContext* cx = st->context;
  j86CallExitSetup(st, nullptr);
  JIT_ASSERT(st->cgsDepth >= 4);
  Opnd* xLow = cgsTop(st, 3);
  Opnd* xHigh = cgsTop(st, 2);
  Opnd* yLow = cgsTop(st, 1);
  Opnd* yHigh = cgsTop(st);
  {
    RegPin pin(st, 0);
    bool knownNonZero = isConst(yLow) && isConst(yHigh) && (yLow->value | yHigh->value) != 0;
    if (!knownNonZero) {
      j86Evaluate(st, yLow);
      pin.add(yLow->base);
      j86Evaluate(st, yHigh);
      pin.add(yHigh->base);
      Opnd nonZero = j86TagOpnd(j86NewTag(st));
      RegMask r = j86GetReg(st, RegAny, 0);
      Opnd test = j86RegOpnd(r);
      j86Emit(st, OpMovl, yLow, &test, "1st half of divisor");
      j86Emit(st, OpOrl, yHigh, &test, "2nd half of divisor");
      j86Emit(st, OpJne, &nonZero, nullptr, "if divisor nz");
      st->free |= r;
      j86ThrowInternal(cx, InternalDivideByZero, nullptr);
      j86Emit(st, OpTag, &nonZero, nullptr, "divisor not null");
    }
    for (Opnd* w : {xLow, xHigh})
      if (!isConst(w) && !isReg(w)) {
        j86Evaluate(st, w);
        pin.add(w->base);
      }
    j86Emit(st, OpPushl, yHigh, nullptr, "2nd half of divisor");
    j86Emit(st, OpPushl, yLow, nullptr, "1st half of divisor");
    j86Emit(st, OpPushl, xHigh, nullptr, "2nd half of dividend");
    j86Emit(st, OpPushl, xLow, nullptr, "1st half of dividend");
  }
  cgsDrop(st, 4);
  j86PushArgs(st, 0);
  j86CallSupport(st, (const void*)routine, comment);
  j86PopArgBytes(st, 16, "pop args");
  cgsPush(st, j86RegOpnd(RegEax));
  cgsPush(st, j86RegOpnd(RegEdx));
}

// ---- negation and the int-long conversions

void j86Ineg(CodeGenState* st, int32_t, int32_t) {
  Opnd* e = cgsTop(st);
  j86Evaluate(st, e);
  j86Emit(st, OpNegl, e, nullptr, nullptr);
}

void j86I2l(CodeGenState* st, int32_t, int32_t) {
  Opnd* low = cgsTop(st);
  j86Evaluate(st, low);
  j86PinForInstruction(st, low->base);
  Opnd high = j86RegOpnd(j86GetRegFor(st, RegAny, 0, low));
  Opnd sign = j86ConstOpnd(st, 31);
  j86Emit(st, OpMovl, low, &high, "soon-to-be most");
  j86Emit(st, OpSarl, &sign, &high, "most");
  cgsPush(st, high);
}

void j86L2i(CodeGenState* st, int32_t, int32_t) { cgsPop(st); }
