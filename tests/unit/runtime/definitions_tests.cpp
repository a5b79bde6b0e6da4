/*
 * Checks that DefinitionsReadable refuses definition sets that cannot be used, and that lookups
 * answer from the set given to UseDefinitions until ReleaseDefinitions. The Definitions fixture
 * keeps a well-formed set in vectors. Each broken case edits either those vectors before Link
 * wires the pointers, or the linked set afterwards, and then expects refusal. The lookup test
 * checks that the found entries are the fixture's own elements.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/definitions.h"

using namespace rt;

namespace {
// These stubs do nothing. They only fill the callback slots, which the checks require to be
// non-null.
void Handler() {}
void NotifyNothing(RtHostCallback) {}
void* CreateNothing(uint32_t, HWND, const RtEventSource&, const RtControlDef&) { return nullptr; }
void DestroyNothing(void*) {}
bool WriteNothing(void*, int32_t, const RtValue&) { return false; }
RtValue CommandNothing(void*, int32_t, const RtValue*, int32_t) { return RtValue{}; }

// A library with every callback filled in; FindLibrary resolves kRtTypeButtonEx to it.
const RtLibrary kKit{2, NotifyNothing, CreateNothing, DestroyNothing, WriteNothing, CommandNothing};
const RtLabelProps kLabel{"标签", {L"微软雅黑", 32, 400, false, false, false}, 0, true, true, true};
const RtLibraryRecord kRecord{nullptr, 0};

// A readable set that each case copies and breaks in one place.
struct Definitions {
  // The one binding table is shared by window 0x10 and its control 0x100.
  std::vector<RtEventBinding> bindings{{0, Handler, nullptr}};
  std::vector<RtControlDef> first{
      {0x100, L"标签1", kRtTypeLabel, 1, 2, 3, 4, false, false, false, nullptr, 0, &kLabel},
      {0x101, L"标签EX2", kRtTypeLabelEx, 1, 2, 3, 4, false, false, false, nullptr, 0, &kRecord}};
  std::vector<RtControlDef> second{
      {0x200, L"标签2", kRtTypeLabel, 1, 2, 3, 4, false, false, false, nullptr, 0, &kLabel}};
  // Window ids and unit ids must be unique across the whole set. A control's unit id may not
  // repeat a window's unit id either.
  std::vector<RtWindowDef> windows{
      {0x52000001, 0x10, kRtTypeWindow, "甲", 50, 50, 300, 200, false, true, nullptr, 0, nullptr, 0},
      {0x52000002, 0x20, kRtTypeWindow, "乙", 50, 50, 300, 200, true, true, nullptr, 0, nullptr, 0}};
  std::vector<const RtLibrary*> libraries{&kKit};
  // Starts with no tables; Link fills them in.
  RtDefinitionSet set{kRtDefinitionMagic, kRtDefinitionVersion, nullptr, 0, nullptr, 0};

  // Points the tables at each other; call after every change.
  const RtDefinitionSet& Link() {
    // A case that pushes into a vector can move its storage, so every data() pointer is taken only
    // after the edits.
    first[0].bindings = bindings.data();
    first[0].bindingCount = static_cast<int32_t>(bindings.size());
    windows[0].controls = first.data();
    windows[0].controlCount = static_cast<int32_t>(first.size());
    windows[1].controls = second.data();
    windows[1].controlCount = static_cast<int32_t>(second.size());
    // Only window 0 gets bindings. Window 1 keeps a null table with a zero count, which is
    // accepted, while a null table with a nonzero count is refused.
    windows[0].bindings = bindings.data();
    windows[0].bindingCount = static_cast<int32_t>(bindings.size());
    set.windows = windows.data();
    set.windowCount = static_cast<int32_t>(windows.size());
    set.libraries = libraries.data();
    set.libraryCount = static_cast<int32_t>(libraries.size());
    return set;
  }
};

// breakIt edits the vectors before Link, and breakSet edits the linked set after it; either may be
// null.
struct BrokenCase {
  const char* what;
  std::function<void(Definitions&)> breakIt;
  std::function<void(RtDefinitionSet&)> breakSet;
};

TEST(Definitions, AWellFormedSetIsReadable) {
  Definitions d;
  EXPECT_TRUE(DefinitionsReadable(d.Link()));
  // Null tables are accepted when their counts are zero.
  const RtDefinitionSet none{kRtDefinitionMagic, kRtDefinitionVersion, nullptr, 0, nullptr, 0};
  EXPECT_TRUE(DefinitionsReadable(none));
}

TEST(Definitions, SetsThatCannotBeUsedAreRejected) {
  const BrokenCase cases[] = {
      {"wrong magic", nullptr, [](RtDefinitionSet& s) { s.magic ^= 1; }},
      {"wrong version", nullptr, [](RtDefinitionSet& s) { s.version = 2; }},
      {"missing window table", nullptr, [](RtDefinitionSet& s) { s.windows = nullptr; }},
      {"negative window count", nullptr, [](RtDefinitionSet& s) { s.windowCount = -1; }},
      {"missing library table", nullptr, [](RtDefinitionSet& s) { s.libraries = nullptr; }},
      {"null library", [](Definitions& d) { d.libraries.push_back(nullptr); }, nullptr},
      {"library without create",
       [](Definitions& d) {
         // The copy is static, so the pointer stored in the fixture outlives the lambda.
         static RtLibrary partial = kKit;
         partial.create = nullptr;
         d.libraries[0] = &partial;
       },
       nullptr},
      {"duplicate window id", [](Definitions& d) { d.windows[1].windowId = d.windows[0].windowId; }, nullptr},
      {"duplicate control unit", [](Definitions& d) { d.second[0].unitId = 0x100; }, nullptr},
      {"control unit equal to a window unit", [](Definitions& d) { d.second[0].unitId = 0x10; }, nullptr},
      {"window type not a window", [](Definitions& d) { d.windows[1].type = kRtTypeWindowEx; }, nullptr},
      {"binding without handler", [](Definitions& d) { d.bindings[0].noArgs = nullptr; }, nullptr},
      {"missing binding table", nullptr,
       [](RtDefinitionSet& s) { const_cast<RtWindowDef*>(s.windows)[0].bindings = nullptr; }},
      {"missing control table", nullptr,
       [](RtDefinitionSet& s) { const_cast<RtWindowDef*>(s.windows)[1].controls = nullptr; }},
      {"label without properties", [](Definitions& d) { d.second[0].properties = nullptr; }, nullptr},
      {"component of no library", [](Definitions& d) { d.first[1].type = 0x30001; }, nullptr},
      {"unknown run-time kind", [](Definitions& d) { d.first[1].type = 0x10099; }, nullptr},
  };
  for (const BrokenCase& c : cases) {
    Definitions d;
    // The order matters: vector edits, then Link, then set edits, or Link would overwrite a set
    // edit.
    if (c.breakIt) c.breakIt(d);
    d.Link();
    if (c.breakSet) c.breakSet(d.set);
    EXPECT_FALSE(DefinitionsReadable(d.set)) << c.what;
  }
}

TEST(Definitions, LookupsFollowTheSetInUseUntilReleased) {
  Definitions d;
  UseDefinitions(d.Link());
  const RtWindowDef* window = FindWindowDef(0x52000001);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->unitId, 0x10u);
  // The result points into d.first, so lookups use the set in place.
  EXPECT_EQ(FindControlDef(*window, 0x101), &d.first[1]);
  // Control lookup searches only the given window's controls.
  EXPECT_EQ(FindControlDef(*window, 0x200), nullptr);  // belongs to the other window
  EXPECT_EQ(FindBinding(0x52000001, 0x10, 0), &d.bindings[0]);
  // The control resolves to the same binding because its table is the one window 0 uses.
  EXPECT_EQ(FindBinding(0x52000001, 0x100, 0), &d.bindings[0]);
  EXPECT_EQ(FindBinding(0x52000001, 0x100, 4), nullptr);
  // Window 0x52000002 has no binding table.
  EXPECT_EQ(FindBinding(0x52000002, 0x20, 0), nullptr);
  EXPECT_EQ(FindLibrary(kRtTypeButtonEx), &kKit);
  // The plain label type maps to no library.
  EXPECT_EQ(FindLibrary(kRtTypeLabel), nullptr);
  ReleaseDefinitions();
  // After the release, every lookup gives null.
  EXPECT_EQ(FindWindowDef(0x52000001), nullptr);
  EXPECT_EQ(FindBinding(0x52000001, 0x10, 0), nullptr);
  EXPECT_EQ(FindLibrary(kRtTypeButtonEx), nullptr);
}
}  // namespace
