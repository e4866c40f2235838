/*
 * Creates one ApplicationWindow in the test's own process and reads back through Win32 what it set
 * up. MenuCommands flattens the system menu into a list of command ids, so one comparison covers
 * both contents and order. The test first makes sure the handle exists, since the later reads all
 * go through it.
 */
#include "win32/ApplicationWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "win32/ApplicationTitle.h"

namespace {

std::vector<UINT> MenuCommands(HMENU menu) {
  std::vector<UINT> commands;
  for (int index = 0; index < GetMenuItemCount(menu); ++index)
    commands.push_back(GetMenuItemID(menu, index));
  return commands;
}

// What the taskbar button offers and shows, read in the window's own
// process: Wine lends no other process a window's menu or icon.
TEST(ApplicationWindowTest, IsATitledWindowOfNoSizeWhoseMenuRestoresMinimisesAndCloses) {
  ApplicationWindow application(GetModuleHandleW(nullptr));
  const HWND window = application.Handle();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ApplicationWindowHandle(), window);

  // A separator reads as 0.
  const std::vector<UINT> offered{SC_RESTORE, SC_MINIMIZE, 0, SC_CLOSE};
  // FALSE asks for the window's current menu; TRUE would put back Windows' default one first.
  EXPECT_EQ(MenuCommands(GetSystemMenu(window, FALSE)), offered);

  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  EXPECT_EQ(std::wstring(title), ApplicationTitle());
  RECT bounds{};
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 0);
  EXPECT_EQ(bounds.bottom - bounds.top, 0);
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
  // LoadIconW hands out one shared handle per resource, so comparing handles is enough.
  const HICON programIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  ASSERT_NE(programIcon, nullptr);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)), programIcon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)), programIcon);
  EXPECT_FALSE(IsWindowVisible(window)) << "shown only when the program starts";
}

}  // namespace
