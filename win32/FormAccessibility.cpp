#include "win32/FormAccessibility.h"

#include "form/AccessibleNames.h"
#include "win32/AccessibleControl.h"
#include "win32/LayoutValues.h"
#include "win32/Unit1.h"

namespace {

using FormLayout::ComponentId;

// Every control states its role itself. Windows' standard objects give
// fields, buttons and labels the right roles, but Wine's report buttons and
// labels as mere clients; and a picture, an owner-drawn STATIC, is a
// graphic, which its standard object cannot know.
AccessibleFacts Facts(const char* name, LONG role, const char* description = "") {
  return {WideFromLayoutText(name), WideFromLayoutText(description), role, false};
}

AccessibleFacts Result(const char* name) {
  AccessibleFacts facts = Facts(name, ROLE_SYSTEM_STATICTEXT);
  facts.textIsValue = true;
  return facts;
}

}  // namespace

void NameFormControls(const TForm1& form) {
  using namespace AccessibleNames;
  const auto name = [&form](ComponentId id, AccessibleFacts facts) {
    MakeAccessible(form.Control(id), std::move(facts));
  };
  name(ComponentId::Memo1, Facts(EurosField, ROLE_SYSTEM_TEXT, EurosFieldDescription));
  name(ComponentId::Memo2, Facts(FrancsField, ROLE_SYSTEM_TEXT, FrancsFieldDescription));
  name(ComponentId::Button1, Facts(EurosButton, ROLE_SYSTEM_PUSHBUTTON, EurosButtonDescription));
  name(ComponentId::Button2, Facts(FrancsButton, ROLE_SYSTEM_PUSHBUTTON, FrancsButtonDescription));
  name(ComponentId::Label5, Result(EurosRowResult));
  name(ComponentId::Label6, Result(FrancsRowResult));
  // Label7 is the "F" after the euros row's result, Label4 the one before
  // the francs row's "=".
  name(ComponentId::Label7, Facts(FrancSign, ROLE_SYSTEM_STATICTEXT));
  name(ComponentId::Label4, Facts(FrancSign, ROLE_SYSTEM_STATICTEXT));
  name(ComponentId::Image1, Facts(EuroSign, ROLE_SYSTEM_GRAPHIC));
  name(ComponentId::Image2, Facts(EuroSign, ROLE_SYSTEM_GRAPHIC));
  // The "=" signs keep their text as their name.
  name(ComponentId::Label2, Facts("", ROLE_SYSTEM_STATICTEXT));
  name(ComponentId::Label3, Facts("", ROLE_SYSTEM_STATICTEXT));
}
