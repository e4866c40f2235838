#include "win32/ResultAnnouncer.h"

#include <oleauto.h>

#include "win32/AccessibleControl.h"
#include "win32/SystemFunction.h"

namespace {

// UI Automation's notification event, declared here: the toolchain's
// headers predate it. The provider is passed as the IUnknown it derives from.
using HostProviderFunction = HRESULT(WINAPI*)(HWND, IUnknown**);
using NotificationFunction = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text,
                                              BSTR activity);
using AllocateStringFunction = BSTR(WINAPI*)(const OLECHAR*);
using FreeStringFunction = void(WINAPI*)(BSTR);

// NotificationKind_ActionCompleted: the conversion the user asked for is done.
constexpr int ActionCompleted = 2;
// NotificationProcessing_MostRecent: after what is being said (the rewritten
// entry), and a newer result replaces one not spoken yet.
constexpr int MostRecent = 3;
constexpr wchar_t ActivityId[] = L"Valcorin.Result";

// Nothing where the system has no notification event.
void RaiseNotification(HWND resultLabel, const std::wstring& text) {
  static const auto hostProvider =
      SystemFunction<HostProviderFunction>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
  static const auto notify =
      SystemFunction<NotificationFunction>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
  static const auto allocate =
      SystemFunction<AllocateStringFunction>(L"oleaut32.dll", "SysAllocString");
  static const auto release = SystemFunction<FreeStringFunction>(L"oleaut32.dll", "SysFreeString");
  if (hostProvider == nullptr || notify == nullptr || allocate == nullptr || release == nullptr)
    return;
  IUnknown* provider = nullptr;
  if (FAILED(hostProvider(resultLabel, &provider)) || provider == nullptr) return;
  const BSTR displayString = allocate(text.c_str());
  const BSTR activity = allocate(ActivityId);
  notify(provider, ActionCompleted, MostRecent, displayString, activity);
  release(activity);
  release(displayString);
  provider->Release();
}

// The announcement draws nothing: its pixel shows the window's background.
LRESULT CALLBACK AnnouncementProcedure(HWND announcement, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
  const auto staticProcedure =
      reinterpret_cast<WNDPROC>(GetWindowLongPtrW(announcement, GWLP_USERDATA));
  if (message == WM_PAINT) {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(announcement, &paint);
    const auto background = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(announcement), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
                     reinterpret_cast<LPARAM>(announcement)));
    FillRect(context, &paint.rcPaint, background);
    EndPaint(announcement, &paint);
    return 0;
  }
  if (message == WM_NCDESTROY)
    SetWindowLongPtrW(announcement, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(staticProcedure));
  return CallWindowProcW(staticProcedure, announcement, message, wParam, lParam);
}

HWND CreateAnnouncement(HWND window) {
  HWND announcement = CreateWindowExW(
      0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 1, 1, window,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(AnnouncementControlId)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
  SetWindowLongPtrW(announcement, GWLP_USERDATA, GetWindowLongPtrW(announcement, GWLP_WNDPROC));
  SetWindowLongPtrW(announcement, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnnouncementProcedure));
  // Static text, named by its text, last among the window's controls when a
  // screen reader walks them.
  MakeAccessible(announcement, {L"", L"", ROLE_SYSTEM_STATICTEXT, false});
  SetWindowPos(announcement, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return announcement;
}

}  // namespace

ResultAnnouncer::ResultAnnouncer(HWND window) : announcement_(CreateAnnouncement(window)) {}

void ResultAnnouncer::Announce(HWND resultLabel, const std::wstring& text) {
  RaiseNotification(resultLabel, text);
  // Setting the text tells assistive tools that the name changed.
  SetWindowTextW(announcement_, text.c_str());
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, announcement_, OBJID_CLIENT, CHILDID_SELF);
}
