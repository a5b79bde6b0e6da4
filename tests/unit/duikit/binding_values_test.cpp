// The binding without an engine: colour conversion, texts and arrays as the program passes them,
// kit objects made and destroyed without calling anything, the popup menu, and operations that
// quietly do nothing until an engine is there.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

#include "platform/duikit/duikit.h"
#include "platform/duikit/kit_objects.h"
#include "platform/common/gbk.h"
#include "platform/duikit/text_bridge.h"

namespace {

// The input keeps red in its lowest byte and blue in its third: 0x80FF has red FF, green 80 and
// blue 00, so it becomes 0xFFFF8000. Without an alpha the top byte is FF, and a given alpha
// replaces whatever high byte the input had.
TEST(RgbToArgb, SwapsRedAndBlueAndSetsTheAlpha) {
  struct Case {
    uint32_t rgb;
    DuiOpt alpha;
    uint32_t want;
  } cases[] = {
      {0x80FF, {}, 0xFFFF8000},    // the first label: orange
      {0xFF, {}, 0xFFFF0000},      // the second label: red
      {0xFF8800, {}, 0xFF0088FF},  // the button captions: blue
      {0xFFFFFF, {}, 0xFFFFFFFF},   {0x123456, DuiGiven(0x80), 0x80563412},
      {0xFF123456, {}, 0xFF563412},  // a stray high byte is not kept
  };
  for (const auto& c : cases) EXPECT_EQ(DuiRgbToArgb(c.rgb, c.alpha), c.want) << std::hex << c.rgb;
}

// A text arrives as the address of a variable that holds a char pointer. A null pointer in that
// variable, and a null address, both read as an empty wide string.
TEST(TextBridge, ReadsGbkTextsByReference) {
  RtText title = const_cast<char*>("来自一位喜欢你的小哥哥");
  EXPECT_EQ(duikit::TextAt(reinterpret_cast<intptr_t>(&title)), L"来自一位喜欢你的小哥哥");
  RtText empty = nullptr;
  EXPECT_EQ(duikit::TextAt(reinterpret_cast<intptr_t>(&empty)), L"");
  EXPECT_EQ(duikit::TextAt(intptr_t(0)), L"");
  EXPECT_EQ(gbk::FromWide(L"确认"), std::string("确认"));
}

TEST(TextBridge, ReadsByteSetsByReference) {
  // A length of 4 at offset 4 gives 4 bytes from offset 8. A zero length yields null data, and a
  // null set yields size 0.
  alignas(4) uint8_t block[12] = {1, 0, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c', 'd'};
  RtByteSet set = block;
  duikit::Bytes b = duikit::BytesOf(&set);
  EXPECT_EQ(b.size, 4u);
  EXPECT_EQ(b.data, block + 8);
  alignas(4) uint8_t none[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  RtByteSet empty = none;
  EXPECT_EQ(duikit::BytesOf(&empty).data, nullptr);
  RtByteSet null = nullptr;
  EXPECT_EQ(duikit::BytesOf(&null).size, 0u);
}

TEST(TextBridge, ReadsTheElementsOfAnArray) {
  // The block holds the header ints 2, 1, 2 and then the two pointer-sized elements from offset
  // 12, which is why it is sized 8 + 2 * sizeof(intptr_t) + 4.
  std::vector<uint8_t> block(8 + 2 * sizeof(intptr_t) + 4);
  int32_t header[3] = {2, 1, 2};
  std::memcpy(block.data(), header, 12);
  intptr_t elements[2] = {11, 22};
  std::memcpy(block.data() + 12, elements, sizeof(elements));
  void* variable = block.data();
  EXPECT_EQ(duikit::ArrayElementsAt(reinterpret_cast<intptr_t>(&variable)), (std::vector<intptr_t>{11, 22}));
  // A header of 1 and then 0 gives no elements, and so does a null variable.
  int32_t empty[2] = {1, 0};
  variable = empty;
  EXPECT_TRUE(duikit::ArrayElementsAt(reinterpret_cast<intptr_t>(&variable)).empty());
  variable = nullptr;
  EXPECT_TRUE(duikit::ArrayElementsAt(reinterpret_cast<intptr_t>(&variable)).empty());
}

TEST(KitObjects, AreBuiltAndDestroyedInPlaceWithoutAnEngine) {
  // Placement new and an explicit destructor call show that a window is built and torn down with
  // no engine loaded; its state exists, with a null handle and a zero caption element.
  alignas(DuiWindow) unsigned char storage[sizeof(DuiWindow)];
  auto* window = new (storage) DuiWindow;
  ASSERT_NE(window->state, nullptr);
  EXPECT_EQ(window->state->hwnd, nullptr);
  EXPECT_EQ(window->state->captionLabel.state->element, 0);
  window->~DuiWindow();
  Label label;
  ImageBox box;
  Button button;
  EXPECT_EQ(label.state->element, 0);
  EXPECT_EQ(box.state->element, 0);
  EXPECT_EQ(button.state->element, 0);
  DuiObject* asBase = new Button;
  delete asBase;  // through the table of operations
}

TEST(EngineInit, FillsThePopupMenuEvenWithoutAnEngine) {
  DuiPopupMenu menu;
  // The menu is registered only around this one init call, so nothing else fills it. The fourth
  // item is the separator, with an empty text and id 0.
  DuiSetPopupMenu(&menu);
  RtByteSet none = nullptr;
  DuiEngineInit(0, DuiGiven(1), &none, {}, &none, {}, {}, {}, {}, {}, {}, {});
  DuiSetPopupMenu(nullptr);
  const auto& items = menu.state->items;
  ASSERT_EQ(items.size(), 5u);
  const char* texts[] = {"剪切(&T)", "复制(&C)", "粘贴(&P)", "", "全部选择(&A)"};
  const int32_t ids[] = {'X', 'C', 'V', 0, 'A'};
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].text, texts[i]);
    EXPECT_EQ(items[i].id, ids[i]);
    EXPECT_EQ(items[i].separator, i == 3);
  }
}

TEST(WithoutAnEngine, OperationsDoNothingAndTheBoxCountsAsClosed) {
  DuiWindow window;
  HWND desktop = GetDesktopWindow();
  RECT zero{};
  // With no engine, each call returns its fallback: binding fails, alpha gives -1, creating a
  // button and reading its top give 0, its caption is null, and the message box answers 1.
  EXPECT_FALSE(
      DuiWindowBindHandle(&window, {}, desktop, nullptr, {}, nullptr, {}, {}, {}, {}, &zero, {}, nullptr, {}, {}));
  EXPECT_EQ(DuiWindowAlpha(&window, DuiGiven(255)), -1);
  Button button;
  const DuiOpt none8[8] = {};
  EXPECT_EQ(DuiButtonCreate(&button, desktop, 0, 0, 10, 10, none8), 0);
  EXPECT_EQ(DuiButtonTop(&button, {}), 0);
  EXPECT_EQ(DuiButtonCaption(&button, {}), nullptr);
  RtText message = const_cast<char*>("x");
  EXPECT_EQ(DuiMessageBox({}, &message, {}, {}, {}, {}, {}, {}, {}, {}, {}), 1);
}

}  // namespace
