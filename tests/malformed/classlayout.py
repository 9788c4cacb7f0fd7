"""Where things sit in a class file: the file offsets of the constant pool entries, the access
flags, each field and method (its flags, code, exception table and StackMapTable) and the class
attributes, for the tests that edit class files byte by byte."""
import struct


class ClassLayout:
    def __init__(self, data):
        self.data = data
        self.constants = {}  # index -> (offset of the tag byte, tag)
        pos = 10
        count = struct.unpack_from(">H", data, 8)[0]
        index = 1
        while index < count:
            tag = data[pos]
            self.constants[index] = (pos, tag)
            if tag == 1:
                pos += 3 + struct.unpack_from(">H", data, pos + 1)[0]
            elif tag in (5, 6):
                pos += 9
                index += 1
            elif tag in (7, 8, 16, 19, 20):
                pos += 3
            elif tag == 15:
                pos += 4
            else:
                pos += 5
            index += 1
        self.access = pos  # the class's access flags
        pos += 6  # access, this, super
        pos += 2 + 2 * struct.unpack_from(">H", data, pos)[0]
        self.fields = {}
        pos = self._members(pos, self.fields)
        self.methods = {}
        pos = self._members(pos, self.methods)
        self.attributes = {}
        self._attributes(pos, self.attributes)

    def utf8(self, index):
        offset, _ = self.constants[index]
        length = struct.unpack_from(">H", self.data, offset + 1)[0]
        return self.data[offset + 3:offset + 3 + length].decode()

    def first_constant(self, tag):
        return min(i for i, (_, t) in self.constants.items() if t == tag)

    def class_entry(self, name):
        """The index of the Class constant that names the class."""
        for index, (offset, tag) in self.constants.items():
            if tag == 7 and self.utf8(struct.unpack_from(">H", self.data, offset + 1)[0]) == name:
                return index
        raise KeyError(name)

    def member_ref(self, name):
        """The index of the first member reference to a member of that name."""
        for index, (offset, tag) in sorted(self.constants.items()):
            if tag in (9, 10, 11):
                nat = struct.unpack_from(">H", self.data, offset + 3)[0]
                if self.utf8(struct.unpack_from(">H", self.data, self.constants[nat][0] + 1)[0]) == name:
                    return index
        raise KeyError(name)

    def _attributes(self, pos, table):
        count = struct.unpack_from(">H", self.data, pos)[0]
        pos += 2
        for _ in range(count):
            attribute, length = struct.unpack_from(">HI", self.data, pos)
            table[self.utf8(attribute)] = pos + 6
            pos += 6 + length
        return pos

    def _members(self, pos, table):
        count = struct.unpack_from(">H", self.data, pos)[0]
        pos += 2
        for _ in range(count):
            name = self.utf8(struct.unpack_from(">H", self.data, pos + 2)[0])
            descriptor = self.utf8(struct.unpack_from(">H", self.data, pos + 4)[0])
            member = {"access": pos}
            attributes = struct.unpack_from(">H", self.data, pos + 6)[0]
            pos += 8
            for _ in range(attributes):
                attribute, length = struct.unpack_from(">HI", self.data, pos)
                if self.utf8(attribute) == "Code":
                    code_length = struct.unpack_from(">I", self.data, pos + 10)[0]
                    member["max_stack"] = pos + 6
                    member["code"] = pos + 14
                    member["length"] = code_length
                    handlers = pos + 14 + code_length
                    member["handlers"] = handlers + 2
                    member.update(self._code_attributes(handlers + 2 + 8 * struct.unpack_from(">H", self.data, handlers)[0]))
                pos += 6 + length
            table.setdefault(name, member)
            table[name + descriptor] = member
        return pos

    def _code_attributes(self, pos):
        found = {}
        self._attributes(pos, found)
        return {"stack_map": found["StackMapTable"]} if "StackMapTable" in found else {}

    def code(self, method):
        """File offset of the method's first bytecode."""
        return self.methods[method]["code"]

    def handlers(self, method):
        """File offset of the method's first exception-table entry."""
        return self.methods[method]["handlers"]
