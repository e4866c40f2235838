/*
 * Tests MemberWindowProcedure with a real window whose messages end up in a RecordingWindow. The
 * constructor names the handle member and Dispatch as template arguments and passes the object's
 * address to CreateWindowExW; nothing here fills in `window`, so the tests can tell that the
 * procedure does. Dispatch logs the messages in order and notes the handle at creation and at the
 * last message, and the tests compare these with what CreateWindowExW returned.
 */
#include "win32/MemberWindowProcedure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr wchar_t ClassName[] = L"MemberWindowProcedureTest";
// A message of the test's own, answered with its wParam plus this.
constexpr UINT EchoMessage = WM_APP + 1;
// Makes the answer differ from the wParam and from the 0 that DefWindowProcW would give.
constexpr LRESULT EchoOffset = 1000;

// A window object that records what reaches its Dispatch.
struct RecordingWindow {
  RecordingWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &MemberWindowProcedure<RecordingWindow, &RecordingWindow::window,
                                                     &RecordingWindow::Dispatch>;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);
    created = CreateWindowExW(0, ClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance,
                              this);
  }
  ~RecordingWindow() {
    // A null handle means the window is already gone. A class can be unregistered only once it has
    // no windows left, hence this order.
    if (window != nullptr) DestroyWindow(window);
    UnregisterClassW(ClassName, GetModuleHandleW(nullptr));
  }
  RecordingWindow(const RecordingWindow&) = delete;
  RecordingWindow& operator=(const RecordingWindow&) = delete;

  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    messages.push_back(message);
    if (message == WM_CREATE) handleAtCreate = window;
    if (message == WM_NCDESTROY) handleAtLastMessage = window;
    if (message == EchoMessage) return static_cast<LRESULT>(wParam) + EchoOffset;
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND window = nullptr;
  // CreateWindowExW's own answer, kept apart from `window` as the value to compare it with.
  HWND created = nullptr;
  HWND handleAtCreate = nullptr;
  HWND handleAtLastMessage = nullptr;
  std::vector<UINT> messages;
};

TEST(MemberWindowProcedureTest, TheObjectHoldsItsHandleFromCreationToTheLastMessage) {
  RecordingWindow object;
  ASSERT_NE(object.created, nullptr);
  EXPECT_EQ(object.window, object.created);
  // Known while the window is being created, before CreateWindowExW returns.
  EXPECT_EQ(object.handleAtCreate, object.created);
  ASSERT_FALSE(object.messages.empty());
  EXPECT_EQ(object.messages.front(), static_cast<UINT>(WM_NCCREATE));

  // The destruction messages are sent before DestroyWindow returns, so the record is complete on
  // the next line.
  DestroyWindow(object.window);
  EXPECT_EQ(object.handleAtLastMessage, object.created);
  ASSERT_FALSE(object.messages.empty());
  EXPECT_EQ(object.messages.back(), static_cast<UINT>(WM_NCDESTROY));
  // The object outlives its window and must not destroy it a second time.
  EXPECT_EQ(object.window, nullptr);
}

TEST(MemberWindowProcedureTest, EveryMessageReachesDispatchAndItsAnswerComesBack) {
  RecordingWindow object;
  ASSERT_NE(object.window, nullptr);
  EXPECT_EQ(SendMessageW(object.window, EchoMessage, 5, 0), 5 + EchoOffset);
  EXPECT_EQ(object.messages.back(), EchoMessage);
}

}  // namespace
