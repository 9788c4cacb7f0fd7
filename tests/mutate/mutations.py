"""The edits of the mutation campaign: each takes a class file and a random source and damages
one thing, as a hand or a faulty tool might: an opcode, an operand, a constant-pool index, a
branch offset, a local number, a byte of a stack map, a method's limits, access flags, a
constant's reference, or any byte at all. mutate() picks one by weight and says what it did."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "malformed"))
from classlayout import ClassLayout  # noqa: E402

# Instruction lengths by opcode (0 for the variable ones: the switches and wide).
LENGTHS = ([1] * 16 + [2, 3, 2, 3, 3] + [2] * 5 + [1] * 28 + [2] * 5 + [1] * 41 + [1] * 32 + [3] + [1] * 20
           + [3] * 16 + [2, 0, 0] + [1] * 6 + [3] * 7 + [5, 5, 3, 2, 3, 1, 1, 3, 3, 1, 1, 0, 4, 3, 3, 5, 5])
assert len(LENGTHS) == 202 and LENGTHS[0x84] == 3 and LENGTHS[0xa9] == 2 and LENGTHS[0xc5] == 4
CONSTANT_OPERANDS = {0x13, 0x14, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xbb, 0xbd, 0xc0, 0xc1, 0xc5}
BRANCHES = set(range(0x99, 0xa9)) | {0xc6, 0xc7}
LOCALS = set(range(0x15, 0x1a)) | set(range(0x36, 0x3b)) | {0x84, 0xa9}


def instructions(data, code, length):
    """(offset, opcode, length) of each instruction of the code at file offset code."""
    pc = 0
    while pc < length:
        op = data[code + pc]
        n = LENGTHS[op] if op < len(LENGTHS) else 1
        if op in (0xaa, 0xab):
            a = (pc + 4) & ~3
            if op == 0xaa:
                low, high = struct.unpack_from(">ii", data, code + a + 4)
                n = a - pc + 12 + 4 * (high - low + 1)
            else:
                n = a - pc + 8 + 8 * struct.unpack_from(">i", data, code + a + 4)[0]
        elif op == 0xc4:
            n = 6 if data[code + pc + 1] == 0x84 else 4
        yield pc, op, max(n, 1)
        pc += max(n, 1)


def methods_with_code(layout):
    seen = {}
    for name, m in layout.methods.items():
        if "code" in m and m["code"] not in seen:
            seen[m["code"]] = (name, m)
    return sorted(seen.values(), key=lambda e: e[1]["code"])


def pick_instruction(data, layout, rng, wanted=lambda op, n: True):
    """(method name, file offset, opcode, length) of a random instruction that wanted accepts."""
    candidates = []
    for name, m in methods_with_code(layout):
        for pc, op, n in instructions(data, m["code"], m["length"]):
            if wanted(op, n):
                candidates.append((name, m["code"] + pc, op, n))
    return rng.choice(candidates) if candidates else None


def edit_opcode(data, layout, rng):
    found = pick_instruction(data, layout, rng, lambda op, n: op < len(LENGTHS) and LENGTHS[op] > 0)
    if not found:
        return None
    name, at, op, n = found
    same = [o for o in range(len(LENGTHS)) if LENGTHS[o] == n and o != op]
    if not same:   # multianewarray is the only instruction of four bytes
        return None
    data[at] = rng.choice(same)
    return "%s: opcode %02x -> %02x" % (name, op, data[at])


def edit_operand(data, layout, rng):
    found = pick_instruction(data, layout, rng, lambda op, n: n > 1)
    if not found:
        return None
    name, at, op, n = found
    k = rng.randrange(1, n)
    data[at + k] = rng.randrange(256)
    return "%s: operand byte %d of %02x -> %02x" % (name, k, op, data[at + k])


def edit_constant_operand(data, layout, rng):
    found = pick_instruction(data, layout, rng, lambda op, n: op in CONSTANT_OPERANDS)
    if not found:
        return None
    name, at, op, _ = found
    index = rng.randrange(1, max(layout.constants) + 1)
    struct.pack_into(">H", data, at + 1, index)
    return "%s: constant of %02x -> #%d" % (name, op, index)


def edit_branch(data, layout, rng):
    found = pick_instruction(data, layout, rng, lambda op, n: op in BRANCHES)
    if not found:
        return None
    name, at, op, _ = found
    offset = struct.unpack_from(">h", data, at + 1)[0] + rng.choice([-3, -2, -1, 1, 2, 3, 5, 8])
    struct.pack_into(">h", data, at + 1, max(-32768, min(32767, offset)))
    return "%s: branch %02x offset -> %d" % (name, op, offset)


def edit_local(data, layout, rng):
    found = pick_instruction(data, layout, rng, lambda op, n: op in LOCALS)
    if not found:
        return None
    name, at, op, _ = found
    data[at + 1] = rng.randrange(8)
    return "%s: local of %02x -> %d" % (name, op, data[at + 1])


def edit_stack_map(data, layout, rng):
    maps = [(name, m["stack_map"]) for name, m in methods_with_code(layout) if "stack_map" in m]
    if not maps:
        return None
    name, at = rng.choice(maps)
    length = struct.unpack_from(">I", data, at - 4)[0]
    k = at + rng.randrange(length)
    data[k] = rng.randrange(256)
    return "%s: stack map byte %d -> %02x" % (name, k - at, data[k])


def edit_limits(data, layout, rng):
    methods = methods_with_code(layout)
    if not methods:
        return None
    name, m = rng.choice(methods)
    at = m["max_stack"] + rng.choice([0, 2])   # max_stack, max_locals
    value = max(0, struct.unpack_from(">H", data, at)[0] + rng.choice([-2, -1, 1]))
    struct.pack_into(">H", data, at, value)
    return "%s: %s -> %d" % (name, "max_stack" if at == m["max_stack"] else "max_locals", value)


def edit_access(data, layout, rng):
    members = [("class", layout.access)] + [(n, m["access"]) for n, m in list(layout.methods.items()) + list(layout.fields.items())]
    name, at = rng.choice(members)
    bit = 1 << rng.choice([0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14])
    struct.pack_into(">H", data, at, struct.unpack_from(">H", data, at)[0] ^ bit)
    return "%s: access flag %#x flipped" % (name, bit)


def edit_constant(data, layout, rng):
    """A reference inside the constant pool: a class's name, a member's class or name and type."""
    refs = [(i, off) for i, (off, tag) in layout.constants.items() if tag in (7, 9, 10, 11, 12)]
    if not refs:
        return None
    index, at = rng.choice(refs)
    k = at + 1 + 2 * rng.randrange(2 if data[at] != 7 else 1)
    target = rng.randrange(1, max(layout.constants) + 1)
    struct.pack_into(">H", data, k, target)
    return "constant #%d: reference -> #%d" % (index, target)


def edit_byte(data, layout, rng):
    k = rng.randrange(len(data))
    data[k] = rng.randrange(256)
    return "byte %d -> %02x" % (k, data[k])


EDITS = [
    (edit_opcode, 25), (edit_operand, 10), (edit_constant_operand, 12), (edit_branch, 8), (edit_local, 8),
    (edit_stack_map, 8), (edit_limits, 5), (edit_access, 6), (edit_constant, 8), (edit_byte, 10),
]


def mutate(original, rng):
    """A damaged copy of the class file and what was done to it."""
    layout = ClassLayout(original)
    while True:
        data = bytearray(original)
        edit = rng.choices([e for e, _ in EDITS], [w for _, w in EDITS])[0]
        what = edit(data, layout, rng)
        if what and bytes(data) != original:
            return bytes(data), what
