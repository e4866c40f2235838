/*
 * Puts a window procedure in front of a control's own and keeps what it needs, the earlier
 * procedure and the facts, in a record held by a window property. A WM_GETOBJECT for the client
 * object leads to a standard object, a wrapper around it and an LRESULT made from the wrapper.
 * Where a step fails the answer is 0, and the message goes to the earlier procedure like the
 * others. The record lasts until WM_NCDESTROY.
 */
#include "win32/AccessibleControl.h"

#include <utility>

#include "win32/SystemFunction.h"

namespace {

constexpr wchar_t PropertyName[] = L"Valcorin.AccessibleControl";

using CreateStdAccessibleObjectFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);

struct AccessibleControl {
  WNDPROC previousProcedure;
  AccessibleFacts facts;
};

AccessibleControl* ControlOf(HWND control) {
  return static_cast<AccessibleControl*>(GetPropW(control, PropertyName));
}

// The wrapped standard object as WM_GETOBJECT's answer, or nothing (0: the
// request goes on to the control's own handling) where oleacc is missing.
LRESULT AnswerObjectRequest(HWND control, const AccessibleFacts& facts, WPARAM flags) {
  static const auto createStandard =
      SystemFunction<CreateStdAccessibleObjectFunction>(L"oleacc.dll", "CreateStdAccessibleObject");
  static const auto answer =
      SystemFunction<LresultFromObjectFunction>(L"oleacc.dll", "LresultFromObject");
  if (createStandard == nullptr || answer == nullptr) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(createStandard(control, OBJID_CLIENT, AccessibleInterfaceId,
                            reinterpret_cast<void**>(&standard))))
    return 0;
  IAccessible* wrapper = WrapStandardObject(standard, control, facts);
  // The wrapper holds its own reference by now, so this one is given back whether or not a wrapper
  // was made.
  standard->Release();
  if (wrapper == nullptr) return 0;
  const LRESULT result = answer(AccessibleInterfaceId, flags, wrapper);
  wrapper->Release();
  // LresultFromObject reports failure as a negative HRESULT; turned into 0, it sends the request
  // on to the earlier procedure.
  return result < 0 ? 0 : result;
}

LRESULT CALLBACK AccessibleControlProcedure(HWND control, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  AccessibleControl* accessible = ControlOf(control);
  // Copied out of the record, because WM_NCDESTROY deletes the record and the call at the end
  // still needs the procedure.
  const WNDPROC previous = accessible->previousProcedure;
  switch (message) {
    case WM_GETOBJECT:
      // The object id arrives as a 32-bit value, whatever the width of
      // LPARAM.
      if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        const LRESULT answer = AnswerObjectRequest(control, accessible->facts, wParam);
        if (answer != 0) return answer;
      }
      break;
    case WM_NCDESTROY:
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
      RemovePropW(control, PropertyName);
      delete accessible;
      break;
    default:
      break;
  }
  return CallWindowProcW(previous, control, message, wParam, lParam);
}

}  // namespace

void MakeAccessible(HWND control, AccessibleFacts facts) {
  auto* accessible = new AccessibleControl{nullptr, std::move(facts)};
  // Attached before the procedures are swapped: the new procedure reads the record through this
  // property at every message, without a test for null.
  SetPropW(control, PropertyName, accessible);
  accessible->previousProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AccessibleControlProcedure)));
}
