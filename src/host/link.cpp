// Linking a loaded class: its superclass and interfaces, the final methods it may not override, the
// instance-field layout, static-field storage, the method table with its virtual slots, the
// interface table, and each method's invoker.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host.h"

namespace cjvm {

namespace {

bool linkSupers(ThreadEnv* env, HostClass* hc) {
  const ClassFile* cf = hc->file;
  if (cf->superName) {
    Handle s = findClass(env, cf->superName, hc->classLoader);
    if (!s) return false;
    HostClass* sc = classOf(s);
    if (isInterface(sc) || isArrayClass(sc) || sc->primitive) {
      signalErrorf(env, "java/lang/IncompatibleClassChangeError", "class %s has interface %s as super class",
                   javaClassName(hc).c_str(), javaClassName(sc).c_str());
      return false;
    }
    if (sc->access & ClassFinal) {
      signalErrorf(env, "java/lang/IncompatibleClassChangeError", "class %s cannot inherit from final class %s",
                   javaClassName(hc).c_str(), javaClassName(sc).c_str());
      return false;
    }
    if (!mayDeriveFrom(env, hc, sc)) return false;
    hc->superclass = s;
  }
  // The array before its count: a collection may read both meanwhile.
  hc->interfaces = new Handle[cf->interfaces.empty() ? 1 : cf->interfaces.size()]();
  __atomic_store_n(&hc->interfaceCount, uint16_t(cf->interfaces.size()), __ATOMIC_RELEASE);
  for (size_t i = 0; i < cf->interfaces.size(); i++) {
    Handle ih = findClass(env, cf->interfaces[i], hc->classLoader);
    if (!ih) return false;
    if (!isInterface(classOf(ih))) {
      signalErrorf(env, "java/lang/IncompatibleClassChangeError",
                   "class %s can not implement %s, because it is not an interface", javaClassName(hc).c_str(),
                   javaClassName(classOf(ih)).c_str());
      return false;
    }
    if (!mayDeriveFrom(env, hc, classOf(ih))) return false;
    hc->interfaces[i] = ih;
  }
  return true;
}

struct alignas(8) WideStaticStorage {
  uint32_t words[2];
};

// Every instance field takes a word (two for long and double) after those of the superclass. A
// volatile long or double lies on an 8-byte boundary of the body (bodies are 8-byte aligned), and
// a static long's or double's storage is 8-byte aligned: each is then read and written in one
// access.
bool layoutFields(ThreadEnv* env, HostClass* hc) {
  uint32_t size = hc->superclass ? classOf(hc->superclass)->instanceSize : 0;
  for (uint32_t i = 0; i < hc->fieldCount; i++) {
    FieldBlock* fb = &hc->fields[i];
    bool wide = fieldWords(fb->signature) == 2;
    if (fb->access & AccStatic) {
      fb->offsetOrValue = wide ? reinterpret_cast<uintptr_t>(new WideStaticStorage()) : 0;
    } else {
      if (wide && isVolatileField(fb)) size = (size + 7) & ~7u;
      fb->offsetOrValue = size;
      size += 4 * fieldWords(fb->signature);
    }
  }
  if (size > 0xfff8) {
    signalErrorf(env, "java/lang/ClassFormatError", "Too many instance fields in class %s", hc->name);
    return false;
  }
  hc->instanceSize = uint16_t(size);
  return true;
}

bool holdsReference(const FieldBlock* fb) {
  return !(fb->access & AccStatic) && (fb->signature[0] == 'L' || fb->signature[0] == '[');
}

// What the collector reads of an instance: where its references are, whether it is a reference
// object or a class loader. Subclasses inherit all three.
void describeForCollector(HostClass* hc) {
  static const struct { const char* name; ReferenceKind kind; } referenceClasses[] = {
      {"java/lang/ref/SoftReference", RefSoft},
      {"java/lang/ref/WeakReference", RefWeak},
      {"java/lang/ref/PhantomReference", RefPhantom},
  };
  HostClass* super = hc->superclass ? classOf(hc->superclass) : nullptr;
  uint16_t count = super ? super->referenceFieldCount : 0;
  for (uint32_t i = 0; i < hc->fieldCount; i++) count += holdsReference(&hc->fields[i]);
  hc->referenceFields = new uint16_t[count ? count : 1];
  uint16_t n = 0;
  for (; super && n < super->referenceFieldCount; n++) hc->referenceFields[n] = super->referenceFields[n];
  for (uint32_t i = 0; i < hc->fieldCount; i++)
    if (holdsReference(&hc->fields[i])) hc->referenceFields[n++] = uint16_t(hc->fields[i].offsetOrValue);
  hc->referenceFieldCount = count;
  hc->referenceKind = super ? super->referenceKind : RefNone;
  hc->isClassLoader = (super && super->isClassLoader) || strcmp(hc->name, "java/lang/ClassLoader") == 0;
  for (const auto& r : referenceClasses)
    if (strcmp(hc->name, r.name) == 0) hc->referenceKind = r.kind;
  if (strcmp(hc->name, "java/lang/ref/Reference") == 0) noteReferenceClass(hc);
}

bool isVirtual(const MethodBlock* mb) {
  return !(mb->access & (AccStatic | AccPrivate)) && mb->name[0] != '<';
}

int findSlot(const std::vector<MethodBlock*>& slots, const MethodBlock* mb) {
  for (size_t j = 0; j < slots.size(); j++)
    if (slots[j]->name == mb->name && slots[j]->signature == mb->signature) return int(j);
  return -1;
}

// Every interface the class implements, directly or through its superclass and superinterfaces.
std::vector<Handle> allInterfaces(HostClass* hc) {
  std::vector<Handle> all;
  auto add = [&all](Handle h) {
    for (Handle seen : all)
      if (seen == h) return;
    all.push_back(h);
  };
  auto addTable = [&add](const uint32_t* itable) {
    if (!itable) return;
    for (uint32_t i = 0; i < itable[0]; i++) add(reinterpret_cast<Handle>(itable[1 + 2 * i]));
  };
  if (hc->superclass) addTable(classOf(hc->superclass)->interfaceTable);
  for (uint32_t i = 0; i < hc->interfaceCount; i++) {
    add(hc->interfaces[i]);
    addTable(classOf(hc->interfaces[i])->interfaceTable);
  }
  return all;
}

MethodBlock* slotCopy(HostClass* hc, const MethodBlock* mb, uint32_t slot) {
  MethodBlock* copy = new MethodBlock(*mb);
  copy->tableIndex = slot;
  copy->copiedFor = hc;
  return copy;
}

// Maps every method of each interface to its virtual slot; an interface method the class does not
// define gets a slot of its own, running the default method or raising AbstractMethodError.
uint32_t* buildInterfaceTable(HostClass* hc, const std::vector<Handle>& interfaces,
                              std::vector<MethodBlock*>* slots) {
  uint32_t* itable = new uint32_t[1 + 2 * interfaces.size()]();
  itable[0] = uint32_t(interfaces.size());
  for (size_t i = 0; i < interfaces.size(); i++) {
    HostClass* ic = classOf(interfaces[i]);
    int32_t* index = nullptr;
    if (!isInterface(hc)) {
      index = new int32_t[ic->methodCount ? ic->methodCount : 1]();
      for (uint32_t k = 0; k < ic->methodCount; k++) {
        MethodBlock* im = &ic->methods[k];
        index[k] = -1;
        if (!isVirtual(im)) continue;
        int j = findSlot(*slots, im);
        if (j < 0) {
          j = int(slots->size());
          slots->push_back(slotCopy(hc, im, uint32_t(j)));
        } else {
          MethodBlock* current = (*slots)[j];
          bool currentAbstractFromInterface =
              (current->access & AccAbstract) && isInterface(classOf(current->classHandle));
          if (currentAbstractFromInterface && !(im->access & AccAbstract)) (*slots)[j] = slotCopy(hc, im, uint32_t(j));
        }
        index[k] = j;
      }
    }
    itable[1 + 2 * i] = reinterpret_cast<uintptr_t>(interfaces[i]);
    itable[2 + 2 * i] = reinterpret_cast<uintptr_t>(index);
  }
  return itable;
}

MethodTable* newMethodTable(Handle cls, const std::vector<MethodBlock*>& slots) {
  // The low 5 bits of an object's method-table word must be zero: that is how arrays differ.
  size_t bytes = ((4 * (1 + slots.size())) + 31) & ~size_t(31);
  MethodTable* mt = static_cast<MethodTable*>(aligned_alloc(32, bytes));
  mt->classHandle = cls;
  for (size_t j = 0; j < slots.size(); j++) mt->slot[j] = slots[j];
  return mt;
}

void buildMethodTables(HostClass* hc) {
  std::vector<MethodBlock*> slots;
  if (isInterface(hc)) {
    for (uint32_t i = 0; i < hc->methodCount; i++) hc->methods[i].tableIndex = i;
    hc->interfaceTable = buildInterfaceTable(hc, allInterfaces(hc), &slots);
    hc->methodTable = classOf(vm.classObject)->methodTable;
    return;
  }
  if (hc->superclass) {
    HostClass* sc = classOf(hc->superclass);
    slots.assign(sc->methodTable->slot, sc->methodTable->slot + sc->vtableLength);
  }
  for (uint32_t i = 0; i < hc->methodCount; i++) {
    MethodBlock* mb = &hc->methods[i];
    if (!isVirtual(mb)) continue;
    int j = findSlot(slots, mb);
    if (j < 0) {
      j = int(slots.size());
      slots.push_back(mb);
    }
    slots[j] = mb;
    mb->tableIndex = uint32_t(j);
  }
  hc->interfaceTable = buildInterfaceTable(hc, allInterfaces(hc), &slots);
  hc->vtableLength = uint32_t(slots.size());
  hc->methodTable = newMethodTable(hc->self, slots);
}

void setInvokers(HostClass* hc) {
  for (uint32_t i = 0; i < hc->methodCount; i++) {
    MethodBlock* mb = &hc->methods[i];
    HostInvokerFn invoker = invokeInterpreted;
    if (mb->access & AccNative) {
      if (bindNative(mb)) continue;   // sets the invoker of its linker
      invoker = invokeUnboundNative;
    } else if (mb->access & AccAbstract)
      invoker = invokeAbstract;
    else if (mb->access & AccSynchronized)
      invoker = invokeInterpretedSync;
    mb->invoker = reinterpret_cast<void*>(invoker);
  }
}

}  // namespace

void releaseLinkedRecords(HostClass* hc) {
  for (uint32_t i = 0; i < hc->fieldCount; i++) {
    FieldBlock* fb = &hc->fields[i];
    if ((fb->access & AccStatic) && fieldWords(fb->signature) == 2) delete reinterpret_cast<WideStaticStorage*>(fb->offsetOrValue);
  }
  delete[] hc->interfaces;
  delete[] hc->referenceFields;
  if (uint32_t* itable = hc->interfaceTable) {
    for (uint32_t i = 0; i < itable[0]; i++) delete[] reinterpret_cast<int32_t*>(itable[2 + 2 * i]);
    delete[] itable;
  }
  if (hc->methodTable && !isInterface(hc)) {
    for (uint32_t i = 0; i < hc->vtableLength; i++)
      if (hc->methodTable->slot[i]->copiedFor == hc) delete hc->methodTable->slot[i];
    free(hc->methodTable);
  }
}

bool linkClass(ThreadEnv* env, HostClass* hc) {
  if (!linkSupers(env, hc) || !checkFinalOverrides(env, hc) || !constrainOverrides(env, hc) || !layoutFields(env, hc))
    return false;
  describeForCollector(hc);
  setInvokers(hc);   // before the tables, which copy method records for interface slots
  buildMethodTables(hc);
  hc->initState = InitLinked;
  return true;
}

}  // namespace cjvm
