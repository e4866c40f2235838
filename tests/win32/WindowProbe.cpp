// Reads the running Windows window through the Win32 API from another
// process, for the tests that drive it under Wine:
//
//   WindowProbe layout       every control against the layout table at 96
//                            dpi; prints each mismatch, exit 1 if any
//   WindowProbe scaled-layout  the same against the table scaled by the
//                            scaling rule at the system's density (the
//                            height of "0" in the window font measured here)
//   WindowProbe dpi          the system's density and the height of "0" in
//                            the window font at it: "DPI H"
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
//   WindowProbe tree         the program's top-level windows, one a line:
//                            class, title, owner, shown or hidden, state,
//                            size, and whether Windows gives it a taskbar
//                            button (shown, unowned or WS_EX_APPWINDOW, no
//                            WS_EX_TOOLWINDOW)
//   WindowProbe syscommand TApplication|TForm1 minimize|restore|close
//                            posts the window command, as the taskbar
//                            button's menu or the minimise box sends it
//   WindowProbe enabled      "enabled" or "disabled": the main window
//   WindowProbe launch SHOW PROGRAM
//                            starts PROGRAM as a shortcut or `start` does,
//                            with the show command SHOW in its STARTUPINFO,
//                            waits for it to end and exits with its exit
//                            code
//   WindowProbe end-session  asks each of the program's top-level windows
//                            whether the session may end, as Windows does
//                            at a logoff, prints "agreed" if all did, then
//                            tells them it ends
//   WindowProbe box-owner    the class of the open box's owner
//   WindowProbe box-children the open box's controls, one a line: class,
//                            text or "icon", "default" for a default button
//   WindowProbe box-frame    the open box's frame: which of caption, sysmenu,
//                            minimizebox, maximizebox, sizing, modalframe,
//                            contexthelp it has
//   WindowProbe box-geometry the screen holding the box, the box, its client
//                            area, its text and its button, each
//                            "NAME LEFT TOP RIGHT BOTTOM" on the screen
//   WindowProbe box-close    posts SC_CLOSE to the box, as its close box does
//   WindowProbe state [LOG]  all a user sees of the window, once it has handled
//                            what was sent to it, as one JSON line: each entry
//                            field's text (line breaks as "\n") and selection
//                            (in code points of that text), both results, the
//                            focus (null while a box or a menu has it), the
//                            open box ("error" with its icon, "plain"
//                            without) and its text, the open popup menu
//                            ("Aide" for the window's own, "edit" for an
//                            entry field's), the help requests (the lines of
//                            the help viewer's LOG, 0 without one) and the
//                            last announcement (null for none)
//
// Exit status 0, 1 for a mismatch, 2 when the window or box is not there.

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "layout/ComponentNames.h"
#include "layout/FormLayout.h"
#include "layout/ScreenScaling.h"
#include "win32/AccessibleObject.h"
#include "win32/ResultAnnouncer.h"

namespace {

using FormLayout::ComponentKind;
using FormLayout::Components;

constexpr wchar_t WindowClassName[] = L"TForm1";
constexpr wchar_t ApplicationClassName[] = L"TApplication";
constexpr wchar_t MessageBoxClassName[] = L"#32770";
constexpr wchar_t PopupMenuClassName[] = L"#32768";
constexpr int FirstControlId = 100;

// The layout id of the control at `index` of the table.
const char* NameAt(std::size_t index) { return FormLayout::NameOf(Components[index].id); }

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
  for (std::size_t index = 0; index < Components.size(); ++index)
    if (std::strcmp(NameAt(index), name) == 0) return static_cast<int>(index);
  return -1;
}

RECT BoundsInClient(HWND window, HWND control) {
  RECT bounds{};
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

// Every control against the table scaled by `zeroHeight` ÷ 13, the rule by
// which the window scales to the screen (a height of 13 keeps the table).
int CheckLayout(HWND window, int zeroHeight) {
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
    const char* name = NameAt(index);
    const FormLayout::Rect expected = ScaleRect(row.bounds, zeroHeight);
    HWND control = GetDlgItem(window, FirstControlId + static_cast<int>(index));
    if (control == nullptr) {
      std::printf("%s: no control\n", name);
      ++mismatches;
      continue;
    }
    const RECT bounds = BoundsInClient(window, control);
    mismatch(name, "top", expected.top, bounds.top);
    // A label sizes itself to its caption: only its left edge, or the
    // right edge of a right-aligned one, is the table's.
    if (row.kind == ComponentKind::Label && row.alignment == FormLayout::TextAlignment::Right) {
      mismatch(name, "right", expected.Right(), bounds.right);
    } else {
      mismatch(name, "left", expected.left, bounds.left);
    }
    if (row.kind != ComponentKind::Label) {
      mismatch(name, "width", expected.width, bounds.right - bounds.left);
      mismatch(name, "height", expected.height, bounds.bottom - bounds.top);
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
  std::printf("%s\n", index >= 0 && index < static_cast<int>(Components.size())
                          ? NameAt(static_cast<std::size_t>(index))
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

// The density the system gives programs that know it (the probe declares
// itself aware of it), and the height of "0" in the window font made at it.
int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int ZeroHeightInWindowFont(int dpi) {
  const HFONT font = CreateFontW(-WindowFontPixelHeight(dpi), 0, 0, 0,
                                 FormLayout::WindowFont.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                 FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  HDC context = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(context, font);
  RECT extent{0, 0, 0, 0};
  DrawTextW(context, L"0", 1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(context, previous);
  ReleaseDC(nullptr, context);
  DeleteObject(font);
  return extent.bottom - extent.top;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

struct ProcessWindows {
  DWORD process;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectProcessWindow(HWND candidate, LPARAM search) {
  auto& wanted = *reinterpret_cast<ProcessWindows*>(search);
  DWORD process = 0;
  GetWindowThreadProcessId(candidate, &process);
  if (process == wanted.process) wanted.found.push_back(candidate);
  return TRUE;
}

// Every top-level window of the process that shows `window`, hidden ones
// included.
std::vector<HWND> TopLevelWindowsOfProcess(HWND window) {
  ProcessWindows search{0, {}};
  GetWindowThreadProcessId(window, &search.process);
  EnumWindows(&CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

const char* StateOf(HWND window) {
  if (IsIconic(window)) return "minimised";
  if (IsZoomed(window)) return "maximised";
  return "normal";
}

// Windows gives a taskbar button to a shown top-level window that no other
// window owns, or that asks for one, unless it is a tool window.
bool HasTaskbarButton(HWND window) {
  const LONG extended = GetWindowLongW(window, GWL_EXSTYLE);
  const bool unowned = GetWindow(window, GW_OWNER) == nullptr;
  return IsWindowVisible(window) && (unowned || (extended & WS_EX_APPWINDOW) != 0) &&
         (extended & WS_EX_TOOLWINDOW) == 0;
}

// The program's own windows, the application window first, then the main
// window and any box (the platform's hidden helper windows left out).
int PrintTree(HWND main) {
  std::vector<HWND> windows;
  for (const wchar_t* wanted : {ApplicationClassName, WindowClassName, MessageBoxClassName})
    for (HWND window : TopLevelWindowsOfProcess(main))
      if (ClassOf(window) == wanted) windows.push_back(window);
  for (HWND window : windows) {
    const HWND owner = GetWindow(window, GW_OWNER);
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const std::string size = IsIconic(window) ? std::string("-")
                                              : std::to_string(bounds.right - bounds.left) + "x" +
                                                    std::to_string(bounds.bottom - bounds.top);
    std::printf("%s \"%s\" owner=%s %s %s %s taskbar=%s\n", Utf8(ClassOf(window)).c_str(),
                Utf8(TextOf(window)).c_str(),
                owner != nullptr ? Utf8(ClassOf(owner)).c_str() : "none",
                IsWindowVisible(window) ? "shown" : "hidden", StateOf(window), size.c_str(),
                HasTaskbarButton(window) ? "yes" : "no");
  }
  return 0;
}

int PostWindowCommand(HWND main, const std::string& target, const std::string& command) {
  HWND window = main;
  if (target == "TApplication") window = GetWindow(main, GW_OWNER);
  const WPARAM code = command == "minimize"  ? SC_MINIMIZE
                      : command == "restore" ? SC_RESTORE
                      : command == "close"   ? SC_CLOSE
                                             : 0;
  if (window == nullptr || code == 0) return 2;
  PostMessageW(window, WM_SYSCOMMAND, code, 0);
  return 0;
}

// As Windows does at a logoff: WM_QUERYENDSESSION to every top-level
// window of the program, then WM_ENDSESSION with the outcome.
int EndSession(HWND main) {
  const std::vector<HWND> windows = TopLevelWindowsOfProcess(main);
  bool agreed = true;
  for (HWND window : windows) {
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                            5000, &answer) == 0 ||
        answer == FALSE)
      agreed = false;
  }
  std::printf("%s\n", agreed ? "agreed" : "refused");
  for (HWND window : windows)
    SendMessageTimeoutW(window, WM_ENDSESSION, agreed, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                        nullptr);
  return 0;
}

BOOL CALLBACK PrintBoxChild(HWND child, LPARAM) {
  const std::string name = Utf8(ClassOf(child));
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  if (_wcsicmp(ClassOf(child).c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
    std::printf("%s icon\n", name.c_str());
  } else {
    const bool isDefault = _wcsicmp(ClassOf(child).c_str(), L"Button") == 0 &&
                           (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    std::printf("%s \"%s\"%s\n", name.c_str(), Utf8(TextOf(child)).c_str(),
                isDefault ? " default" : "");
  }
  return TRUE;
}

int PrintBoxFrame(HWND box) {
  const LONG style = GetWindowLongW(box, GWL_STYLE);
  const LONG extended = GetWindowLongW(box, GWL_EXSTYLE);
  // clang-format off
  const struct { bool has; const char* name; } parts[] = {
      {(style & WS_CAPTION) == WS_CAPTION,        "caption"},
      {(style & WS_SYSMENU) != 0,                 "sysmenu"},
      {(style & WS_MINIMIZEBOX) != 0,             "minimizebox"},
      {(style & WS_MAXIMIZEBOX) != 0,             "maximizebox"},
      {(style & WS_THICKFRAME) != 0,              "sizing"},
      {(extended & WS_EX_DLGMODALFRAME) != 0,     "modalframe"},
      {(extended & WS_EX_CONTEXTHELP) != 0,       "contexthelp"},
  };
  // clang-format on
  std::string shown;
  for (const auto& part : parts)
    if (part.has) shown += (shown.empty() ? "" : " ") + std::string(part.name);
  std::printf("%s\n", shown.c_str());
  return 0;
}

void PrintRect(const char* name, const RECT& rect) {
  std::printf("%s %ld %ld %ld %ld\n", name, rect.left, rect.top, rect.right, rect.bottom);
}

RECT ScreenRectOf(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return bounds;
}

int PrintBoxGeometry(HWND box) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
  PrintRect("screen", monitor.rcMonitor);
  PrintRect("box", ScreenRectOf(box));
  RECT client{};
  GetClientRect(box, &client);
  MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&client), 2);
  PrintRect("client", client);
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT))
    PrintRect(_wcsicmp(ClassOf(child).c_str(), L"Button") == 0 ? "button" : "text",
              ScreenRectOf(child));
  return 0;
}

int Launch(int showCommand, const char* program) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, program, -1, nullptr, 0);
  std::wstring commandLine(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, program, -1, commandLine.data(), length);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showCommand);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return 2;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 2;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exitCode);
}

int BoxCommand(const std::string& command) {
  HWND box = VisibleWindowOf(MessageBoxClassName);
  if (box == nullptr) return 2;
  if (command == "box-owner") {
    const HWND owner = GetWindow(box, GW_OWNER);
    std::printf("%s\n", owner != nullptr ? Utf8(ClassOf(owner)).c_str() : "none");
    return 0;
  }
  if (command == "box-children") {
    EnumChildWindows(box, &PrintBoxChild, 0);
    return 0;
  }
  if (command == "box-frame") return PrintBoxFrame(box);
  if (command == "box-geometry") return PrintBoxGeometry(box);
  if (command == "box-close") {
    PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
  }
  return 2;
}

// The state command's parts.

// `text` as a JSON string.
std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += byte;
    } else if (byte == '\n') {
      quoted += "\\n";
    } else if (code < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
      quoted += escaped;
    } else {
      quoted += byte;
    }
  }
  return quoted + "\"";
}

std::string JsonStringOrNull(const std::string& text) {
  return text.empty() ? "null" : JsonString(text);
}

// `text` with each line break ("\r\n") as "\n".
std::wstring WithUnixLineBreaks(const std::wstring& text) {
  std::wstring shown;
  for (std::size_t index = 0; index < text.size(); ++index)
    if (!(text[index] == L'\r' && index + 1 < text.size() && text[index + 1] == L'\n'))
      shown += text[index];
  return shown;
}

// The code points of `text` before its UTF-16 offset `offset`, a line
// break ("\r\n") counting as one.
int CodePointsBefore(const std::wstring& text, std::size_t offset) {
  int count = 0;
  for (std::size_t index = 0; index < offset && index < text.size(); ++index) {
    const wchar_t unit = text[index];
    const bool breakStart = unit == L'\r' && index + 1 < text.size() && text[index + 1] == L'\n';
    const bool secondHalf = unit >= 0xDC00 && unit <= 0xDFFF;
    if (!breakStart && !secondHalf) ++count;
  }
  return count;
}

// An entry field as a user reads it: its text with each line break as one
// "\n", and its selection in code points of that text. EM_GETSEL's answer
// carries both ends, as the fields are far shorter than 65536.
std::string EntryFieldJson(HWND field) {
  const std::wstring text = TextOf(field);
  DWORD_PTR selection = 0;
  SendMessageTimeoutW(field, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &selection);
  return "{\"text\": " + JsonString(Utf8(WithUnixLineBreaks(text))) + ", \"selection\": [" +
         std::to_string(CodePointsBefore(text, LOWORD(selection))) + ", " +
         std::to_string(CodePointsBefore(text, HIWORD(selection))) + "]}";
}

struct ProcessWindowSearch {
  DWORD process;
  const wchar_t* className;
  HWND found;
};

BOOL CALLBACK FindVisibleOfProcess(HWND candidate, LPARAM search) {
  auto& wanted = *reinterpret_cast<ProcessWindowSearch*>(search);
  DWORD process = 0;
  GetWindowThreadProcessId(candidate, &process);
  if (process != wanted.process || ClassOf(candidate) != wanted.className ||
      !IsWindowVisible(candidate))
    return TRUE;
  wanted.found = candidate;
  return FALSE;
}

// The visible top-level window of a class that the program of `main` shows.
HWND VisibleWindowOfProgram(HWND main, const wchar_t* className) {
  ProcessWindowSearch search{0, className, nullptr};
  GetWindowThreadProcessId(main, &search.process);
  EnumWindows(&FindVisibleOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string BoxJson(HWND main) {
  HWND box = VisibleWindowOfProgram(main, MessageBoxClassName);
  if (box == nullptr) return "null";
  BoxContent content;
  EnumChildWindows(box, &ReadBoxControl, reinterpret_cast<LPARAM>(&content));
  return std::string("{\"kind\": ") + (content.icon ? "\"error\"" : "\"plain\"") +
         ", \"text\": " + JsonString(Utf8(WithUnixLineBreaks(content.text))) + "}";
}

// The open popup menu: "Aide" for the window's own menu, whose one item
// reads "&Aide" (its shortcut after a tab), "edit" for any other, which is
// an entry field's editing menu; empty while none is open. Wine keeps a
// menu's items in the process that made it, out of another's reach (and
// its accessible object has no items): there the menu is told by its rows,
// one for the window's own, eight for an editing menu.
std::string OpenMenu(HWND main) {
  constexpr UINT GetMenuHandle = 0x01E1;  // MN_GETHMENU
  HWND menuWindow = VisibleWindowOfProgram(main, PopupMenuClassName);
  if (menuWindow == nullptr) return "";
  DWORD_PTR menu = 0;
  SendMessageTimeoutW(menuWindow, GetMenuHandle, 0, 0, SMTO_ABORTIFHUNG, 2000, &menu);
  wchar_t item[64] = {};
  if (GetMenuStringW(reinterpret_cast<HMENU>(menu), 0, item, static_cast<int>(std::size(item)),
                     MF_BYPOSITION) > 0) {
    std::wstring caption = item;
    caption = caption.substr(0, caption.find(L'\t'));
    std::erase(caption, L'&');
    return caption == L"Aide" ? "Aide" : "edit";
  }
  RECT bounds{};
  GetWindowRect(menuWindow, &bounds);
  const bool oneRow = bounds.bottom - bounds.top < 2 * GetSystemMetrics(SM_CYMENU);
  return oneRow ? "Aide" : "edit";
}

// The layout id of the window's control with the focus, "Form1" for the
// window itself, empty while a box or a menu has it.
std::string FocusName(HWND main, bool menuOpen) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (menuOpen || !GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info) ||
      (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0)
    return "";
  if (info.hwndFocus == main) return "Form1";
  if (info.hwndFocus == nullptr || GetParent(info.hwndFocus) != main) return "";
  const int index = GetDlgCtrlID(info.hwndFocus) - FirstControlId;
  if (index < 0 || index >= static_cast<int>(Components.size())) return "";
  return NameAt(static_cast<std::size_t>(index));
}

// The lines of the help viewer's log, one a request.
int HelpRequests(const char* log) {
  if (log == nullptr) return 0;
  std::FILE* file = std::fopen(log, "r");
  if (file == nullptr) return 0;
  int lines = 0;
  for (int character = std::fgetc(file); character != EOF; character = std::fgetc(file))
    if (character == '\n') ++lines;
  std::fclose(file);
  return lines;
}

std::string AnnouncedText(HWND main) {
  IAccessible* object = ClientObjectOf(GetDlgItem(main, AnnouncementControlId));
  if (object == nullptr) return "";
  const std::string text = AccessibleText(object, &IAccessible::get_accName);
  object->Release();
  return text == "-" ? "" : text;
}

// The window answers a sent message only between the messages it handles:
// once it has, what was sent to it before is handled.
int PrintState(HWND main, const char* helpLog) {
  SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, 5000, nullptr);
  const std::string menu = OpenMenu(main);
  const std::string entries[] = {EntryFieldJson(ControlNamed(main, "Memo1")),
                                 EntryFieldJson(ControlNamed(main, "Memo2"))};
  std::printf(
      "{\"Memo1\": %s, \"Memo2\": %s, \"Label5\": %s, \"Label6\": %s, \"focus\": %s, "
      "\"box\": %s, \"menu\": %s, \"help\": %d, \"announced\": %s}\n",
      entries[0].c_str(), entries[1].c_str(),
      JsonString(Utf8(TextOf(ControlNamed(main, "Label5")))).c_str(),
      JsonString(Utf8(TextOf(ControlNamed(main, "Label6")))).c_str(),
      JsonStringOrNull(FocusName(main, !menu.empty())).c_str(), BoxJson(main).c_str(),
      JsonStringOrNull(menu).c_str(), HelpRequests(helpLog),
      JsonStringOrNull(AnnouncedText(main)).c_str());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(
        stderr,
        "usage: %s layout|scaled-layout|dpi|text ID|bounds ID|scrollbars|focus|box|menu|"
        "settings|tree|syscommand WINDOW COMMAND|enabled|launch SHOW PROGRAM|end-session|box-owner|"
        "box-children|box-frame|box-geometry|box-close|accessible ID|announced|listen N S|"
        "state [LOG]\n",
        argv[0]);
    return 2;
  }
  // The probe sees the system's density as a program that declares itself
  // aware of it does.
  SetProcessDPIAware();
  const std::string command = argv[1];
  // oleacc hands objects of another process over through COM.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (command == "settings") {
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    return 0;
  }
  if (command == "launch" && argc == 4) return Launch(std::atoi(argv[2]), argv[3]);
  if (command == "box") return PrintBox();
  if (command == "listen" && argc == 4) return Listen(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command.rfind("box-", 0) == 0) return BoxCommand(command);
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
  if (command == "layout") return CheckLayout(window, FormLayout::DesignTextHeight);
  if (command == "scaled-layout") return CheckLayout(window, ZeroHeightInWindowFont(SystemDpi()));
  if (command == "dpi") {
    const int dpi = SystemDpi();
    std::printf("%d %d\n", dpi, ZeroHeightInWindowFont(dpi));
    return 0;
  }
  if (command == "tree") return PrintTree(window);
  if (command == "syscommand" && argc == 4) return PostWindowCommand(window, argv[2], argv[3]);
  if (command == "enabled") {
    std::printf("%s\n", IsWindowEnabled(window) ? "enabled" : "disabled");
    return 0;
  }
  if (command == "end-session") return EndSession(window);
  if (command == "focus") return PrintFocus(window);
  if (command == "state") return PrintState(window, argc == 3 ? argv[2] : nullptr);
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
