// The support routines against a fake host: what each passes to the host, returns, and raises.
// Each routine is called from a hand-assembled compiled method whose handler catches anything,
// so that a raised exception is seen as it arrives in compiled code.
#include "unwind_fixture.h"

using namespace unwind_test;

namespace {

// ---- the fake host's allocation and type services
struct Allocation {
  // Names the service that ran: "object", "array" or "multi".
  std::string what;
  // The integer arguments in call order: the zero passed for an object, type then length for an
  // array, the d sizes for a multi-dimensional array.
  std::vector<int32_t> values;
};
std::vector<Allocation> allocations;
// While set, the three allocation fakes still record the call but return null, so a test can tell
// a request the host refused from one that never reached it.
bool allocationFails;
bool leavePending;          // a host service leaves an exception pending
std::set<std::pair<Handle, Handle>> instances;  // (object, class) pairs the instance test accepts
// Counts the calls of fakeIsInstanceOf, which is how TypeTests sees whether a routine answered by
// itself or asked the host.
int instanceTests;
// Owns the storage behind the raw pointers that newHandle gives out. Growth of the vector moves
// the unique_ptrs but not the blocks, so earlier handles stay valid until the fixture's destructor
// clears both lists.
std::vector<std::unique_ptr<uint32_t[]>> bodies;
std::vector<std::unique_ptr<ObjectHandle>> handles;

// Makes an object or array of bodyWords words. The methods word is taken as given: a method
// table's address for an object, or length and type packed together for an array.
Handle newHandle(uint32_t bodyWords, uintptr_t methods) {
  bodies.push_back(std::make_unique<uint32_t[]>(bodyWords));
  // The fill makes a word that nobody has written read as 0xABABABAB, so a test can see exactly
  // how far a routine cleared.
  memset(bodies.back().get(), 0xAB, 4 * bodyWords);
  handles.push_back(std::make_unique<ObjectHandle>());
  handles.back()->body = bodies.back().get();
  handles.back()->methods = methods;
  return handles.back().get();
}

// Signals the error and then returns as usual. The fakes that call it go on to give their ordinary
// result, so a routine can learn of the failure only from the pending exception, not from the
// returned value.
void pendIfAsked() {
  if (leavePending) signalErrorWithObject(fakeCurrentEnv(), "java/lang/IllegalMonitorStateException", nullptr);
}

Handle fakeNewObject(Handle cls, int zero) {
  allocations.push_back({"object", {zero}});
  // Sixteen words are far more than the 8 bytes of fields in p/C, which leaves filled words behind
  // the instance for a test to inspect.
  return allocationFails ? nullptr : newHandle(16, (uintptr_t)JITClassOf(cls)->methodTable);
}
Handle fakeNewArray(int type, int length) {
  // Recorded before the failure check, so an empty list proves that the routine turned the request
  // down itself.
  allocations.push_back({"array", {type, length}});
  if (allocationFails) return nullptr;
  // One word more than the length, because JITSupport_anewarray stores the element class behind
  // the last element; an array of length 0 still gets that word. The methods word holds the length
  // above the type bits.
  return newHandle(length + 1, (uintptr_t)length << ArrayLengthShift | (uintptr_t)type);
}
Handle fakeNewMultiArray(int d, Handle, int32_t* sizes) {
  // Copies d words starting at sizes, so the recorded order is the order in memory that the
  // routine passed on.
  allocations.push_back({"multi", std::vector<int32_t>(sizes, sizes + d)});
  pendIfAsked();
  return allocationFails ? nullptr : newHandle(1, ArrayOfRefs);
}
int fakeIsInstanceOf(Handle obj, Handle cls, ThreadEnv*) {
  instanceTests++;
  pendIfAsked();
  // The answer comes from the set alone and is given even when an exception was just left pending:
  // an accepted pair then still yields 1.
  return instances.count({obj, cls}) ? 1 : 0;
}
void monitorThatMayFail(uint32_t key) {
  rec.events.push_back("monitor " + hex(key));
  pendIfAsked();
}

// Set by the handler in the assembled caller through its absolute address, so it has to be a
// variable whose address is fixed while the code runs.
uint32_t handlerRan;

class Support : public CompiledCodeTest {
 protected:
  // Classes: p/C (8 bytes of fields, implements p/I and p/J) and the root class.
  FakeClass c{"p/C"}, root{"java/lang/Object"}, iface{"p/I"}, other{"p/J"};
  // The alignment keeps the low 5 bits of the table's address clear; with one of them set, the
  // methods word of an instance would be taken for that of an array.
  alignas(32) MethodTable cTable{};
  alignas(32) MethodTable rootTable{};
  MethodBlock* implementations[4] = {};
  // hostRootClass points to a variable that holds the class, not to the class itself, hence this
  // extra level.
  Handle rootHandle = &root.handle;
  // Maps a method's tableIndex within p/I to a slot of the class's method table. Index 1 gives
  // slot 1 here and slot 2 through jOffsets, so picking the wrong interface yields a different
  // implementation.
  int32_t iOffsets[3] = {3, 1, 0};
  int32_t jOffsets[3] = {2, 2, 2};
  // A count followed by pairs of class and offsets: 1 + 2 * 2 = 5 words for two interfaces.
  uint32_t interfaceTable[5] = {};

  void SetUp() override {
    CompiledCodeTest::SetUp();
    allocations.clear();
    allocationFails = leavePending = false;
    instances.clear();
    instanceTests = 0;
    hostNewObject = fakeNewObject;
    hostNewArray = fakeNewArray;
    hostNewMultiArray = fakeNewMultiArray;
    hostIsInstanceOf = fakeIsInstanceOf;
    // These two are cjvm's own services rather than fakes, so the class names and messages
    // compared below come from the real conversion and formatting.
    hostClassNameToText = cjvm::hostClassNameToText;
    hostFormat = cjvm::hostFormat;
    hostRootClass = &rootHandle;
    c.block.instanceSize = 8;
    c.block.methodTable = &cTable;
    cTable.classHandle = &c.handle;
    root.block.methodTable = &rootTable;
    rootTable.classHandle = &root.handle;
    for (int i = 0; i < 4; i++) implementations[i] = c.add("impl", "()V", 0, 1);
    // p/J comes first and p/I last, so a search from the end meets p/I at once.
    interfaceTable[0] = 2;
    interfaceTable[1] = (uint32_t)(uintptr_t)&other.handle;
    interfaceTable[2] = (uint32_t)(uintptr_t)jOffsets;
    interfaceTable[3] = (uint32_t)(uintptr_t)&iface.handle;
    interfaceTable[4] = (uint32_t)(uintptr_t)iOffsets;
    c.block.interfaceTable = interfaceTable;
  }
  // The lists are globals and would otherwise carry their blocks over into the next test; handles
  // from newHandle are dead after this.
  ~Support() override {
    bodies.clear();
    handles.clear();
  }

  // Calls routine with the argument words from compiled code. Returns eax, or the exception when
  // one arrived at the handler (raised then says so).
  uint32_t call(const void* routine, std::vector<uint32_t> args, bool* raised) {
    const MethodShape s{"caller", AccStatic, 0, 2, 1};
    Code code;
    code.prologue(s.frameSize()).label("try");
    // Pushed last to first, so that args[0] ends up on top of the stack, where a C routine expects
    // its first argument.
    for (size_t i = args.size(); i-- > 0;) code.push(args[i]);
    code.call(routine).label("end").popArgs((uint8_t)args.size()).epilogue();
    // The normal path has already returned through the epilogue above, so the flag is set only
    // when an exception arrived. The handler then returns the exception from the frame's first
    // stack entry.
    code.label("handler").op({0xC7, 0x05}).imm32((uint32_t)(uintptr_t)&handlerRan).imm32(1);
    code.loadEbp(s.stackEntry0()).epilogue();
    uint32_t result[2];
    handlerRan = 0;
    // The range around the call has catch type 0, which takes every exception, so run is expected
    // to succeed whether or not the routine raised.
    EXPECT_TRUE(run(install(s, code, {{"try", "end", "handler", 0}}), result));
    // Drops the caller just installed, so that tests which call many routines don't pile up
    // methods in the class.
    cls.methods.clear();
    *raised = handlerRan != 0;
    return result[0];
  }
  uint32_t env() { return (uint32_t)(uintptr_t)&thread.env; }
  static uint32_t word(const void* p) { return (uint32_t)(uintptr_t)p; }
  // The class name of the exception a call raised, with its message as the fake host recorded it.
  std::string raisedBy(const void* routine, std::vector<uint32_t> args) {
    bool raised;
    // Without this, the last event could stem from an earlier call and be mistaken for this one's
    // error.
    rec.events.clear();
    uint32_t exc = call(routine, args, &raised);
    if (!raised) return "nothing";
    // Events read "error " plus class and perhaps a message. Skipping those 6 characters and
    // taking as many as the arrived class name has, 30 for java/lang/NullPointerException, checks
    // that the object caught is of the class that was signalled.
    EXPECT_EQ(rec.events.empty() ? "" : rec.events.back().substr(6, std::string(classNameOf(exc)).size()),
              classNameOf(exc));
    return rec.events.empty() ? "no error signalled" : rec.events.back();
  }
};

TEST_F(Support, NewClearsTheInstanceFieldsOrRaisesOutOfMemory) {
  bool raised;
  Handle obj = (Handle)(uintptr_t)call((const void*)JITSupport_new, {word(&c.handle)}, &raised);
  ASSERT_FALSE(raised);
  EXPECT_EQ(obj->methods, (uintptr_t)&cTable);
  // The instance size of 8 covers words 0 and 1; word 2 must still hold newHandle's fill.
  const uint32_t* body = (const uint32_t*)obj->body;
  EXPECT_EQ(body[0], 0u);
  EXPECT_EQ(body[1], 0u);
  EXPECT_EQ(body[2], 0xABABABABu) << "only the instance size is cleared";
  allocationFails = true;
  EXPECT_EQ(raisedBy((const void*)JITSupport_new, {word(&c.handle)}), "error java/lang/OutOfMemoryError Java heap space");
}

TEST_F(Support, ArraysCheckTheirLengthBeforeAllocating) {
  bool raised;
  Handle empty = (Handle)(uintptr_t)call((const void*)JITSupport_newarray, {ArrayOfInt, 0}, &raised);
  ASSERT_FALSE(raised);
  // With length 0 the length bits vanish and the methods word equals the bare type.
  EXPECT_EQ(empty->methods, (uintptr_t)ArrayOfInt);
  Handle refs = (Handle)(uintptr_t)call((const void*)JITSupport_anewarray, {word(&c.handle), 3}, &raised);
  ASSERT_FALSE(raised);
  EXPECT_EQ(refs->methods, (3u << ArrayLengthShift) | ArrayOfRefs);
  EXPECT_EQ(((Handle*)refs->body)[3], &c.handle) << "the element class follows the last element";
  // Forgets the two successful requests, so that the emptiness check after the loop speaks for the
  // negative lengths alone.
  allocations.clear();
  // Both routines get the same words. For JITSupport_anewarray the type number stands where the
  // class belongs, so the length has to be refused before the class is read.
  for (const void* routine : {(const void*)JITSupport_newarray, (const void*)JITSupport_anewarray}) {
    EXPECT_EQ(raisedBy(routine, {ArrayOfInt, (uint32_t)-1}), "error java/lang/NegativeArraySizeException -1");
    EXPECT_EQ(raisedBy(routine, {ArrayOfInt, 0x80000000u}),
              "error java/lang/NegativeArraySizeException -2147483648");
  }
  EXPECT_TRUE(allocations.empty());
  allocationFails = true;
  EXPECT_EQ(raisedBy((const void*)JITSupport_newarray, {ArrayOfByte, 5}),
            "error java/lang/OutOfMemoryError Java heap space");
  EXPECT_EQ(raisedBy((const void*)JITSupport_anewarray, {word(&c.handle), 5}),
            "error java/lang/OutOfMemoryError Java heap space");
  // A length the handle's 27 length bits cannot hold.
  EXPECT_EQ(raisedBy((const void*)JITSupport_newarray, {ArrayOfByte, 1u << 27}),
            "error java/lang/OutOfMemoryError Requested array size exceeds VM limit");
  // 2^27 - 1 is the largest length that fits, so this request passes the limit check and fails in
  // the host instead, as the other message shows. The fake must be failing here: otherwise it
  // would set aside 2^27 words, 512 MB.
  EXPECT_EQ(raisedBy((const void*)JITSupport_newarray, {ArrayOfByte, (1u << 27) - 1}),
            "error java/lang/OutOfMemoryError Java heap space");
}

TEST_F(Support, MultiArraysTakeTheSizesOutermostFirst) {
  bool raised;
  // The words are class, environment, number of dimensions and then the sizes. The final 0 is a
  // legal size and must not raise.
  call((const void*)JITSupport_multianewarray, {word(&c.handle), env(), 3, 2, 3, 0}, &raised);
  EXPECT_FALSE(raised);
  ASSERT_EQ(allocations.size(), 1u);
  EXPECT_EQ(allocations[0].values, (std::vector<int32_t>{2, 3, 0}));
  allocations.clear();
  EXPECT_EQ(raisedBy((const void*)JITSupport_multianewarray, {word(&c.handle), env(), 2, 3, (uint32_t)-1}),
            "error java/lang/NegativeArraySizeException -1");
  // With two negative sizes the outermost is reported: 1 passes, -5 raises, -7 is not mentioned.
  EXPECT_EQ(raisedBy((const void*)JITSupport_multianewarray, {word(&c.handle), env(), 3, 1, (uint32_t)-5, (uint32_t)-7}),
            "error java/lang/NegativeArraySizeException -5");
  EXPECT_TRUE(allocations.empty()) << "sizes are checked before anything is allocated";
  allocationFails = true;
  EXPECT_EQ(raisedBy((const void*)JITSupport_multianewarray, {word(&c.handle), env(), 1, 4}),
            "error java/lang/OutOfMemoryError Java heap space");
  allocationFails = false;
  // The host now returns an array and yet leaves an exception pending; the routine must raise that
  // exception rather than hand back the array.
  leavePending = true;
  EXPECT_EQ(raisedBy((const void*)JITSupport_multianewarray, {word(&c.handle), env(), 1, 4}),
            "error java/lang/IllegalMonitorStateException");
}

TEST_F(Support, TypeTests) {
  Handle obj = newHandle(2, (uintptr_t)&cTable);
  Handle array = newHandle(2, ArrayOfInt);
  // Only this pair is accepted. p/J is refused although the interface table of p/C lists it, so
  // the outcomes below follow the host's answer and not the table.
  instances.insert({obj, &iface.handle});
  bool raised;
  struct Case {
    const void* routine;
    Handle object;
    uint32_t answer;
  };
  const Case answers[] = {
      {(const void*)JITSupport_checkcast, obj, word(obj)},
      {(const void*)JITSupport_checkcast, nullptr, 0},
      {(const void*)JITSupport_instanceof, obj, 1},
      {(const void*)JITSupport_instanceof, nullptr, 0},
      {(const void*)JITSupport_checkarraystore, nullptr, 0},
  };
  for (const Case& k : answers) {
    instanceTests = 0;
    uint32_t got = call(k.routine, {word(&iface.handle), word(k.object), env()}, &raised);
    EXPECT_FALSE(raised);
    // A store check has no result to compare; for it the test asks only that nothing is raised.
    if (k.routine != (const void*)JITSupport_checkarraystore) {
      EXPECT_EQ(got, k.answer);
    }
    EXPECT_EQ(instanceTests, k.object ? 1 : 0) << "a null reference is answered without the host";
  }
  // A refused instanceof is an answer of 0, not an exception, unlike the two checks below.
  EXPECT_EQ(call((const void*)JITSupport_instanceof, {word(&other.handle), word(obj), env()}, &raised), 0u);
  // The messages name the object's class as Class.getName does, arrays included, and the
  // modules of both classes.
  Handle refs = newHandle(3, 2u << ArrayLengthShift | ArrayOfRefs);
  ((Handle*)refs->body)[2] = &c.handle;
  // An array of [[J elements is named [[[J, the element's name with one bracket in front, while
  // elements of the plain class p/C give [Lp.C;.
  FakeClass matrix{"[[J"}, loaded{"q/L"};
  // A loader other than null is what moves q/L out of java.base; the expected text then describes
  // the two modules separately.
  loaded.block.classLoader = &loaded;
  Handle nested = newHandle(2, 1u << ArrayLengthShift | ArrayOfRefs);
  ((Handle*)nested->body)[1] = &matrix.handle;
  const char* const sameModule = "java.base of loader 'bootstrap')";
  // One refused pair with both expected messages: the cast names the two classes and their
  // modules, the store just the class of the object.
  struct Failure {
    Handle object;
    Handle cls;
    std::string cast;
    std::string store;
  };
  const Failure failures[] = {
      {obj, &other.handle, "class p.C cannot be cast to class p.J (p.C and p.J are in module " + std::string(sameModule),
       "p.C"},
      {array, &other.handle,
       "class [I cannot be cast to class p.J ([I and p.J are in module " + std::string(sameModule), "[I"},
      {refs, &other.handle,
       "class [Lp.C; cannot be cast to class p.J ([Lp.C; and p.J are in module " + std::string(sameModule), "[Lp.C;"},
      {nested, &loaded.handle,
       "class [[[J cannot be cast to class q.L ([[[J is in module java.base of loader 'bootstrap'; q.L is in unnamed "
       "module of loader 'app')",
       "[[[J"},
  };
  for (const Failure& f : failures) {
    EXPECT_EQ(raisedBy((const void*)JITSupport_checkcast, {word(f.cls), word(f.object), env()}),
              "error java/lang/ClassCastException " + f.cast);
    EXPECT_EQ(raisedBy((const void*)JITSupport_checkarraystore, {word(f.cls), word(f.object), env()}),
              "error java/lang/ArrayStoreException " + f.store);
  }
  // The pair is one the host accepts, so the fake returns 1; the pending exception has to win over
  // that answer.
  leavePending = true;
  EXPECT_EQ(raisedBy((const void*)JITSupport_instanceof, {word(&iface.handle), word(obj), env()}),
            "error java/lang/IllegalMonitorStateException");
}

TEST_F(Support, InterfaceLookupSearchesTheInterfaceTableFromTheEnd) {
  Handle obj = newHandle(2, (uintptr_t)&cTable);
  // An object's method-table word has its low 5 bits clear (set bits mark an array), so the table
  // is 32-byte aligned; calloc's blocks need not be.
  MethodTable* table = (MethodTable*)aligned_alloc(32, 64);
  // aligned_alloc leaves the block's contents undefined, and just the class and four slots are
  // filled in below.
  memset(table, 0, 64);
  static_assert(sizeof(MethodTable) + 4 * sizeof(MethodBlock*) <= 64, "the table fits its block");
  table->classHandle = &c.handle;
  for (int i = 0; i < 4; i++) table->slot[i] = implementations[i];
  obj->methods = (uintptr_t)table;
  MethodBlock* im = iface.add("run", "()V", 0, 1);
  im->tableIndex = 1;
  bool raised;
  // Index 1 of p/I maps to slot 1 through iOffsets, so implementations[1] is expected; going
  // through p/J would give implementations[2].
  EXPECT_EQ(call((const void*)JITSupport_lookupMethod, {word(obj), word(im), env()}, &raised),
            word(implementations[iOffsets[1]]));
  EXPECT_FALSE(raised);
  // The first pair now joins p/I with jOffsets, so a search from the front would return
  // implementations[2] instead.
  interfaceTable[1] = word(&iface.handle);  // p/I twice: the later pair wins
  EXPECT_EQ(call((const void*)JITSupport_lookupMethod, {word(obj), word(im), env()}, &raised),
            word(implementations[iOffsets[1]]));
  MethodBlock* unrelated = c.add("x", "()V", 0, 1);
  FakeClass k{"p/K"};
  // The lookup goes by the class recorded in the method block. Pointing it at p/K asks for an
  // interface that the table of p/C doesn't hold.
  unrelated->classHandle = &k.handle;
  EXPECT_EQ(raisedBy((const void*)JITSupport_lookupMethod, {word(obj), word(unrelated), env()}),
            "error java/lang/IncompatibleClassChangeError Class p.C does not implement the requested interface p.K");
  // An array's methods word is a length and type, not a table address; the error names the root
  // class in its place.
  Handle array = newHandle(2, ArrayOfInt);
  EXPECT_EQ(raisedBy((const void*)JITSupport_lookupMethod, {word(array), word(im), env()}),
            "error java/lang/IncompatibleClassChangeError Class java.lang.Object does not implement the requested "
            "interface p.I");
  free(table);
}

TEST_F(Support, ThrowsAndMonitors) {
  Handle thrown = faults.instance("java/lang/IllegalStateException");
  bool raised;
  rec.events.clear();
  EXPECT_EQ(call((const void*)JITSupport_athrow, {word(thrown), env()}, &raised), word(thrown));
  EXPECT_TRUE(raised);
  EXPECT_TRUE(rec.events.empty()) << "the object itself is thrown";
  EXPECT_EQ(raisedBy((const void*)JITSupport_athrow, {0, env()}), "error java/lang/NullPointerException");

  // Enter and exit share one fake, so the events show the key and the number of calls. The fake
  // just prints the key 0x1230 and doesn't follow it as a pointer.
  hostMonitorEnter = hostMonitorExit = monitorThatMayFail;
  rec.events.clear();
  call((const void*)JITSupport_monitorenter, {0x1230, env()}, &raised);
  call((const void*)JITSupport_monitorexit, {0x1230, env()}, &raised);
  EXPECT_FALSE(raised);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"monitor 1230", "monitor 1230"}));
  for (const void* routine : {(const void*)JITSupport_monitorenter, (const void*)JITSupport_monitorexit}) {
    EXPECT_EQ(raisedBy(routine, {0, env()}), "error java/lang/NullPointerException");
    leavePending = true;
    EXPECT_EQ(raisedBy(routine, {0x1230, env()}), "error java/lang/IllegalMonitorStateException");
    // Cleared again so that the next routine's null case starts with a host that succeeds.
    leavePending = false;
  }
}

TEST_F(Support, InternalExceptionsByNumber) {
  // Each call passes the number, then 7 and 3, which show up only in the message for number 2.
  // Numbers 0 and 9 give the plain java/lang/Exception.
  const std::pair<int, const char*> numbers[] = {
      {1, "error java/lang/NullPointerException"},
      {2, "error java/lang/ArrayIndexOutOfBoundsException Index 7 out of bounds for length 3"},
      {3, "error java/lang/ArrayStoreException"},
      {4, "error java/lang/ArithmeticException / by zero"},
      {0, "error java/lang/Exception"},
      {9, "error java/lang/Exception"},
  };
  for (auto& [number, raised] : numbers) {
    EXPECT_EQ(raisedBy((const void*)JITThrowInternalException, {(uint32_t)number, 7, 3}), raised) << number;
  }
}

// The abstract method's own invoker raises the error, given the receiver the call dispatched on.
TEST_F(Support, AnAbstractMethodRaisesWhatItsInvokerRaises) {
  MethodBlock* abstract = c.add("area", "()D", AccAbstract, 1);
  // The plus sign turns the lambda, which captures nothing, into a plain function pointer, as only
  // that can be cast to void*.
  abstract->invoker = (void*)+[](Handle receiver, MethodBlock* mb, int words, ThreadEnv* env) {
    std::string text = std::string(mb->name) + " of " + std::to_string((uintptr_t)receiver) + ", " +
                       std::to_string(words) + " word";
    hostSignalError(env, "java/lang/AbstractMethodError", text.c_str());
    // The returned value carries no meaning here; the error signalled above is what must reach the
    // handler.
    return 0;
  };
  // The receiver 0x4B0 is printed in decimal as 1200, and its single argument word as 1, which
  // proves that both came through to the invoker unchanged.
  EXPECT_EQ(raisedBy((const void*)JITSupport_abstract, {word(abstract), env(), 0x4B0}),
            "error java/lang/AbstractMethodError area of 1200, 1 word");
}

}  // namespace
