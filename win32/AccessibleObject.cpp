/*
 * Wraps a standard IAccessible so that name, description, role and value can come from
 * AccessibleFacts, while the remaining questions pass straight through to the wrapped object. Each
 * of those four getters makes the same choice: it answers itself when the question is about the
 * control as a whole and the facts hold something for it, and otherwise forwards the call with its
 * arguments untouched. Strings go out through one helper, as BSTRs that the client frees. The
 * wrapper's reference count governs its life, and with it the reference it holds on the standard
 * object.
 */
#include "win32/AccessibleObject.h"

#include <atomic>

#include "win32/AutoSizeLabel.h"
#include "win32/SystemFunction.h"

namespace {

using SysAllocStringFunction = BSTR(WINAPI*)(const OLECHAR*);

// The program speaks for the control itself (CHILDID_SELF) only: a question
// about one of its children (no control of the window has any) goes to the
// standard object unchanged.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Plain COM: the object lives while a reference to it does, and hands out
// IAccessible (with its IDispatch and IUnknown) and IOleWindow, by which
// clients find the control's window. COM's interfaces have no virtual
// destructor: an object is only ever destroyed by its own Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class AccessibleObject final : public IAccessible, public IOleWindow {
 public:
  // Takes its own reference on the standard object, so the caller may release its own as soon as
  // the wrapper exists. The destructor gives this one back.
  AccessibleObject(IAccessible* standard, HWND control, const AccessibleFacts& facts,
                   SysAllocStringFunction allocateString)
      : standard_(standard), control_(control), facts_(facts), allocateString_(allocateString) {
    standard_->AddRef();
  }
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    // The class inherits IUnknown twice, through IAccessible and through IOleWindow. COM requires
    // that asking one object for IUnknown yields the same pointer each time, so that request is
    // tied to the IAccessible side whichever interface it came through.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == AccessibleInterfaceId) {
      *object = static_cast<IAccessible*>(this);
    } else if (id == __uuidof(IOleWindow)) {
      *object = static_cast<IOleWindow*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    // The pointer handed out counts as a reference, which the client must release. The refused
    // case above returns before this and leaves the count alone.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The new count is kept in a local because the member no longer exists after the delete.
    // Reading the member again could also pick up another thread's change, and then two callers
    // might see 0 or none might.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IOleWindow
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (window == nullptr) return E_POINTER;
    *window = control_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IDispatch: the standard object's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                             argumentError);
  }

  // IAccessible: what the program says itself.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // An empty name means the program has none to give, so the standard object's name is used.
    if (!IsSelf(child) || facts_.name.empty()) return standard_->get_accName(child, name);
    return Text(facts_.name, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsSelf(child) || facts_.description.empty())
      return standard_->get_accDescription(child, description);
    return Text(facts_.description, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!IsSelf(child) || facts_.role == 0) return standard_->get_accRole(child, role);
    // Tested only where the wrapper writes the result itself; on the forwarding path the pointer
    // is passed on as it came.
    if (role == nullptr) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = facts_.role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!IsSelf(child) || !facts_.textIsValue) return standard_->get_accValue(child, value);
    // Read from the window at each request and not stored, so the value follows the caption: once
    // a label has changed from "1" to "2", the next call gives "2".
    return Text(LabelCaption(control_), value);
  }

  // IAccessible: the standard object's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  // Setting a name goes to the standard object and leaves facts_ as it is, so a control with a
  // name in its facts goes on reporting that one.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so that outside code can neither delete the object nor put one on the stack; it goes
  // when Release brings the count to 0.
  ~AccessibleObject() { standard_->Release(); }

  // Makes a new BSTR for the client, which then owns it and frees it with SysFreeString.
  HRESULT Text(const std::wstring& text, BSTR* out) const {
    if (out == nullptr) return E_INVALIDARG;
    *out = allocateString_(text.c_str());
    // An empty text still gives a non-null BSTR of length 0, so null here means that the
    // allocation failed.
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  // Clients may call from another thread through COM's proxies.
  std::atomic<ULONG> references_{1};
  IAccessible* standard_;
  HWND control_;
  // A copy, because a client may hold the wrapper after the control is destroyed, when the record
  // that the facts came from has been deleted.
  AccessibleFacts facts_;
  SysAllocStringFunction allocateString_;
};
#pragma GCC diagnostic pop

}  // namespace

IAccessible* WrapStandardObject(IAccessible* standard, HWND control, const AccessibleFacts& facts) {
  // Looked up at the first call and kept for the later ones, a failed lookup included.
  static const auto allocateString =
      SystemFunction<SysAllocStringFunction>(L"oleaut32.dll", "SysAllocString");
  if (allocateString == nullptr) return nullptr;
  // The count starts at 1, and that reference is the caller's to release.
  return new AccessibleObject(standard, control, facts, allocateString);
}
