#include "win32/FormAccessibility.h"

#include "form/AccessibleControls.h"
#include "win32/AccessibleControl.h"
#include "win32/LayoutValues.h"
#include "win32/Unit1.h"

namespace {

using AccessibleControls::Kind;

// Every control states its role itself. Windows' standard objects give
// fields, buttons and labels the right roles, but Wine's objects report
// buttons and labels as mere clients; and a picture, an owner-drawn STATIC,
// is a graphic, which its standard object cannot know.
LONG RoleOf(Kind kind) {
  switch (kind) {
    case Kind::EntryField:
      return ROLE_SYSTEM_TEXT;
    case Kind::Button:
      return ROLE_SYSTEM_PUSHBUTTON;
    case Kind::Picture:
      return ROLE_SYSTEM_GRAPHIC;
    case Kind::Result:
    case Kind::UnitText:
    case Kind::PlainText:
      return ROLE_SYSTEM_STATICTEXT;
    case Kind::Menu:
      return ROLE_SYSTEM_MENUPOPUP;
    case Kind::MenuItem:
      return ROLE_SYSTEM_MENUITEM;
  }
  return ROLE_SYSTEM_CLIENT;
}

// An empty name leaves the control named by its text (the "=" signs); a
// result's text is its value.
AccessibleFacts FactsOf(const AccessibleControls::Control& control) {
  return {WideFromLayoutText(control.name != nullptr ? control.name : ""),
          WideFromLayoutText(control.description != nullptr ? control.description : ""),
          RoleOf(control.kind), control.kind == Kind::Result};
}

}  // namespace

// The menu and its item are Windows' own and have no control here.
void NameFormControls(const TForm1& form) {
  for (const AccessibleControls::Control& control : AccessibleControls::Controls) {
    const HWND window = form.Control(control.id);
    if (window != nullptr) MakeAccessible(window, FactsOf(control));
  }
}
