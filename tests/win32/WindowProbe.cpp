// Reads the running Windows window through the Win32 API from another
// process, for the tests that drive it under Wine:
//
//   WindowProbe layout       every control against the layout table at 96
//                            dpi; prints each mismatch, exit 1 if any
//   WindowProbe text ID      the text of the control with the layout id ID
//                            (Memo1, Label5...), as UTF-8
//   WindowProbe bounds ID    its bounds in the client area: LEFT TOP W H
//   WindowProbe scrollbars   which scroll bars show: "none", "horizontal",
//                            "vertical" or "both"
//   WindowProbe focus        the layout id of the control with the focus
//   WindowProbe box          the open message box: its caption, "icon" or
//                            "no icon", and its text, one a line
//   WindowProbe menu         the open popup menu's bounds on the screen:
//                            LEFT TOP W H
//   WindowProbe settings     broadcasts WM_SETTINGCHANGE ("intl") to every
//                            top-level window
//   WindowProbe accessible ID  what assistive tools read of the control
//                            through oleacc: its name, description, role and
//                            value, one a line ("-" for none)
//   WindowProbe announced    the name of the window's announcement, the last
//                            result announced, read through oleacc
//   WindowProbe listen N S   listens as a screen reader does: prints
//                            "listening", then the name of each object that
//                            signals a live-region change, until N have or S
//                            seconds have passed
//
// Exit status 0, 1 for a mismatch, 2 when the window or box is not there.

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "layout/FormLayout.h"
#include "win32/AccessibleObject.h"
#include "win32/ResultAnnouncer.h"

namespace {

using FormLayout::ComponentKind;
using FormLayout::Components;

constexpr wchar_t WindowClassName[] = L"TForm1";
constexpr wchar_t MessageBoxClassName[] = L"#32770";
constexpr wchar_t PopupMenuClassName[] = L"#32768";
constexpr int FirstControlId = 100;

// The names of the layout ids, in the table's order.
constexpr const char* Names[] = {"Label2",  "Label3",  "Label4",     "Label5", "Label6",
                                 "Label7",  "Image1",  "Image2",     "Memo1",  "Memo2",
                                 "Button1", "Button2", "PopupMenu1", "Aide1"};
static_assert(std::size(Names) == Components.size());

std::string Utf8(const std::wstring& text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length,
                      nullptr, nullptr);
  return bytes;
}

std::wstring TextOf(HWND window) {
  wchar_t buffer[1024] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer),
                      SMTO_ABORTIFHUNG, 2000, nullptr);
  return buffer;
}

HWND MainWindow() { return FindWindowW(WindowClassName, nullptr); }

int IndexOf(const char* name) {
  for (std::size_t index = 0; index < std::size(Names); ++index)
    if (std::strcmp(Names[index], name) == 0) return static_cast<int>(index);
  return -1;
}

RECT BoundsInClient(HWND window, HWND control) {
  RECT bounds{};
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

int CheckLayout(HWND window) {
  int mismatches = 0;
  const auto mismatch = [&mismatches](const char* name, const char* what, int expected,
                                      int actual) {
    if (expected == actual) return;
    std::printf("%s: %s %d, expected %d\n", name, what, actual, expected);
    ++mismatches;
  };
  RECT outer{};
  GetWindowRect(window, &outer);
  mismatch("window", "outer width", FormLayout::OuterSize.width, outer.right - outer.left);
  mismatch("window", "outer height", FormLayout::OuterSize.height, outer.bottom - outer.top);
  for (std::size_t index = 0; index < Components.size(); ++index) {
    const FormLayout::ComponentRow& row = Components[index];
    if (row.kind == ComponentKind::PopupMenu || row.kind == ComponentKind::MenuItem) continue;
    const char* name = Names[index];
    HWND control = GetDlgItem(window, FirstControlId + static_cast<int>(index));
    if (control == nullptr) {
      std::printf("%s: no control\n", name);
      ++mismatches;
      continue;
    }
    const RECT bounds = BoundsInClient(window, control);
    mismatch(name, "top", row.bounds.top, bounds.top);
    // A label sizes itself to its caption: only its left edge, or the
    // right edge of a right-aligned one, is the table's.
    if (row.kind == ComponentKind::Label && row.alignment == FormLayout::TextAlignment::Right) {
      mismatch(name, "right", row.bounds.Right(), bounds.right);
    } else {
      mismatch(name, "left", row.bounds.left, bounds.left);
    }
    if (row.kind != ComponentKind::Label) {
      mismatch(name, "width", row.bounds.width, bounds.right - bounds.left);
      mismatch(name, "height", row.bounds.height, bounds.bottom - bounds.top);
    }
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const bool tabStop = (style & WS_TABSTOP) != 0;
    mismatch(name, "tab stop", row.tabOrder != FormLayout::NoTabStop, tabStop);
    if (row.kind == ComponentKind::Memo) {
      const auto limit = static_cast<int>(SendMessageW(control, EM_GETLIMITTEXT, 0, 0));
      mismatch(name, "MaxLength", row.maxLength, limit);
      mismatch(name, "multi-line", 1, (style & ES_MULTILINE) != 0);
      mismatch(name, "right-aligned", 1, (style & ES_RIGHT) != 0);
      mismatch(name, "sideways scrolling", 0, (style & (ES_AUTOHSCROLL | WS_HSCROLL)) != 0);
    }
    if (row.caption != nullptr && row.kind != ComponentKind::Memo &&
        Utf8(TextOf(control)) != row.caption) {
      std::printf("%s: caption \"%s\", expected \"%s\"\n", name, Utf8(TextOf(control)).c_str(),
                  row.caption);
      ++mismatches;
    }
  }
  return mismatches == 0 ? 0 : 1;
}

HWND ControlNamed(HWND window, const char* name) {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : GetDlgItem(window, FirstControlId + index);
}

int PrintFocus(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return 2;
  const int id = info.hwndFocus != nullptr ? GetDlgCtrlID(info.hwndFocus) : 0;
  const int index = id - FirstControlId;
  std::printf("%s\n", index >= 0 && index < static_cast<int>(std::size(Names))
                          ? Names[index]
                          : (info.hwndFocus == window ? "Form1" : "none"));
  return 0;
}

struct WindowSearch {
  const wchar_t* className;
  HWND found;
};

BOOL CALLBACK FindVisible(HWND candidate, LPARAM search) {
  auto& wanted = *reinterpret_cast<WindowSearch*>(search);
  wchar_t name[16] = {};
  GetClassNameW(candidate, name, static_cast<int>(std::size(name)));
  if (std::wcscmp(name, wanted.className) != 0 || !IsWindowVisible(candidate)) return TRUE;
  wanted.found = candidate;
  return FALSE;
}

// The visible top-level window of a class, if there is one.
HWND VisibleWindowOf(const wchar_t* className) {
  WindowSearch search{className, nullptr};
  EnumWindows(&FindVisible, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct BoxContent {
  bool icon = false;
  std::wstring text;
};

// A box shows its icon in a visible static control of the icon kind, and
// its text in a static control of its own.
BOOL CALLBACK ReadBoxControl(HWND child, LPARAM content) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, static_cast<int>(std::size(name)));
  if (_wcsicmp(name, L"Static") != 0 || !IsWindowVisible(child)) return TRUE;
  auto& box = *reinterpret_cast<BoxContent*>(content);
  if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
    box.icon = box.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
  else
    box.text = TextOf(child);
  return TRUE;
}

int PrintBox() {
  HWND box = VisibleWindowOf(MessageBoxClassName);
  if (box == nullptr) return 2;
  BoxContent content;
  EnumChildWindows(box, &ReadBoxControl, reinterpret_cast<LPARAM>(&content));
  std::printf("%s\n%s\n%s\n", Utf8(TextOf(box)).c_str(), content.icon ? "icon" : "no icon",
              Utf8(content.text).c_str());
  return 0;
}

// A text property of an object through oleacc, "-" for none.
std::string AccessibleText(IAccessible* object,
                           HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR*)) {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (FAILED((object->*property)(self, &text)) || text == nullptr) return "-";
  const std::string utf8 = Utf8(text);
  SysFreeString(text);
  return utf8;
}

// MSAA's role constants by the words the tests use.
std::string RoleName(IAccessible* object) {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT role{};
  if (FAILED(object->get_accRole(self, &role)) || role.vt != VT_I4) return "-";
  // clang-format off
  const struct { LONG role; const char* name; } names[] = {
    {ROLE_SYSTEM_TEXT,       "text"},
    {ROLE_SYSTEM_STATICTEXT, "static text"},
    {ROLE_SYSTEM_PUSHBUTTON, "push button"},
    {ROLE_SYSTEM_GRAPHIC,    "graphic"},
    {ROLE_SYSTEM_CLIENT,     "client"},
  };
  // clang-format on
  for (const auto& known : names)
    if (known.role == role.lVal) return known.name;
  return std::to_string(role.lVal);
}

IAccessible* ClientObjectOf(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                        AccessibleInterfaceId, reinterpret_cast<void**>(&object))))
    return nullptr;
  return object;
}

int PrintAccessible(HWND control) {
  IAccessible* object = ClientObjectOf(control);
  if (object == nullptr) return 2;
  std::printf("%s\n%s\n%s\n%s\n", AccessibleText(object, &IAccessible::get_accName).c_str(),
              AccessibleText(object, &IAccessible::get_accDescription).c_str(),
              RoleName(object).c_str(), AccessibleText(object, &IAccessible::get_accValue).c_str());
  object->Release();
  return 0;
}

int PrintAnnounced(HWND window) {
  IAccessible* object = ClientObjectOf(GetDlgItem(window, AnnouncementControlId));
  if (object == nullptr) return 2;
  std::printf("%s\n", AccessibleText(object, &IAccessible::get_accName).c_str());
  object->Release();
  return 0;
}

int heardLeft = 0;

void CALLBACK HearLiveRegion(HWINEVENTHOOK, DWORD, HWND window, LONG objectId, LONG childId, DWORD,
                             DWORD) {
  IAccessible* object = nullptr;
  VARIANT child{};
  if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(objectId),
                                       static_cast<DWORD>(childId), &object, &child)))
    return;
  std::printf("%s\n", AccessibleText(object, &IAccessible::get_accName).c_str());
  std::fflush(stdout);
  object->Release();
  if (--heardLeft == 0) PostQuitMessage(0);
}

int Listen(int count, int seconds) {
  heardLeft = count;
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                      &HearLiveRegion, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  if (hook == nullptr) return 2;
  SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, nullptr);
  std::printf("listening\n");
  std::fflush(stdout);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER) break;
    DispatchMessageW(&message);
  }
  UnhookWinEvent(hook);
  return heardLeft == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s layout|text ID|bounds ID|scrollbars|focus|box|menu|settings|\n"
                 "accessible ID|announced|listen N S\n",
                 argv[0]);
    return 2;
  }
  const std::string command = argv[1];
  // oleacc hands objects of another process over through COM.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (command == "settings") {
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    return 0;
  }
  if (command == "box") return PrintBox();
  if (command == "listen" && argc == 4) return Listen(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "menu") {
    HWND menu = VisibleWindowOf(PopupMenuClassName);
    if (menu == nullptr) return 2;
    RECT bounds{};
    GetWindowRect(menu, &bounds);
    std::printf("%ld %ld %ld %ld\n", bounds.left, bounds.top, bounds.right - bounds.left,
                bounds.bottom - bounds.top);
    return 0;
  }
  HWND window = MainWindow();
  if (window == nullptr) {
    std::fprintf(stderr, "%s: no window of class TForm1\n", argv[0]);
    return 2;
  }
  if (command == "layout") return CheckLayout(window);
  if (command == "focus") return PrintFocus(window);
  if (command == "announced") return PrintAnnounced(window);
  if (command == "accessible" && argc == 3) {
    HWND control = ControlNamed(window, argv[2]);
    return control == nullptr ? 2 : PrintAccessible(control);
  }
  if (command == "scrollbars") {
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const bool horizontal = (style & WS_HSCROLL) != 0;
    const bool vertical = (style & WS_VSCROLL) != 0;
    std::printf("%s\n", horizontal && vertical ? "both"
                        : horizontal           ? "horizontal"
                        : vertical             ? "vertical"
                                               : "none");
    return 0;
  }
  if ((command == "text" || command == "bounds") && argc == 3) {
    HWND control = ControlNamed(window, argv[2]);
    if (control == nullptr) return 2;
    if (command == "text") {
      std::printf("%s\n", Utf8(TextOf(control)).c_str());
    } else {
      const RECT bounds = BoundsInClient(window, control);
      std::printf("%ld %ld %ld %ld\n", bounds.left, bounds.top, bounds.right - bounds.left,
                  bounds.bottom - bounds.top);
    }
    return 0;
  }
  std::fprintf(stderr, "%s: unknown command %s\n", argv[0], command.c_str());
  return 2;
}
