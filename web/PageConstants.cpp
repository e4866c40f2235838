#include "web/PageConstants.h"

#include <string>
#include <utility>

#include "form/DialogKeys.h"
#include "form/FormRows.h"
#include "form/KeyRouting.h"
#include "layout/ComponentNames.h"
#include "layout/FormLayout.h"
#include "web/BoxKind.h"

namespace {

// Each enum's names, by switches without a default, so that the compiler
// finds a value added without a name.

const char* NameOf(DialogKeyAction action) {
  switch (action) {
    case DialogKeyAction::NotUsed:
      return "NotUsed";
    case DialogKeyAction::FocusNext:
      return "FocusNext";
    case DialogKeyAction::FocusPrevious:
      return "FocusPrevious";
    case DialogKeyAction::PressButton:
      return "PressButton";
    case DialogKeyAction::Swallowed:
      return "Swallowed";
  }
  return nullptr;
}

const char* NameOf(KeyStep step) {
  switch (step) {
    case KeyStep::ToControl:
      return "ToControl";
    case KeyStep::MenuItem:
      return "MenuItem";
    case KeyStep::DialogKey:
      return "DialogKey";
    case KeyStep::ContextMenuRequest:
      return "ContextMenuRequest";
    case KeyStep::Swallowed:
      return "Swallowed";
  }
  return nullptr;
}

const char* NameOf(FocusedControl control) {
  switch (control) {
    case FocusedControl::None:
      return "None";
    case FocusedControl::EntryField:
      return "EntryField";
    case FocusedControl::Button:
      return "Button";
  }
  return nullptr;
}

const char* NameOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::None:
      return "None";
    case BoxKind::Plain:
      return "Plain";
    case BoxKind::Error:
      return "Error";
  }
  return nullptr;
}

// The key codes by the names a browser gives the keys (KeyboardEvent.key):
// every key that a step of the key routing takes.
// clang-format off
constexpr std::pair<const char*, int> KeyCodes[] = {
    {"Tab",         TabKeyCode},
    {"Enter",       EnterKeyCode},
    {"Escape",      EscKeyCode},
    {"ArrowLeft",   LeftKeyCode},
    {"ArrowUp",     UpKeyCode},
    {"ArrowRight",  RightKeyCode},
    {"ArrowDown",   DownKeyCode},
    {"ContextMenu", MenuKeyCode},
    {"F1",          FormLayout::F1KeyCode},
    {"F10",         F10KeyCode},
};
// clang-format on

constexpr bool HasKeyName(int keyCode) {
  for (const auto& [name, code] : KeyCodes)
    if (code == keyCode) return true;
  return false;
}

// A shortcut whose key the page cannot name would never reach its item.
constexpr bool NamesEveryShortCutKey() {
  for (const FormLayout::MenuItemShortCut& item : FormLayout::MenuShortCuts)
    if (!HasKeyName(item.shortCut.keyCode)) return false;
  return true;
}
static_assert(NamesEveryShortCutKey(), "every menu shortcut's key needs its name in KeyCodes");

// The enums here number their values from 0 up, far below this bound;
// every value below it that has a name is written.
constexpr int ValueBound = 256;

std::string Member(const char* name, int value) {
  return std::string(name) + ": " + std::to_string(value);
}

std::string FrozenObject(const std::string& members) {
  return "Object.freeze({ " + members + " })";
}

template <typename Enum>
std::string EnumObject() {
  std::string members;
  for (int value = 0; value < ValueBound; ++value) {
    const char* name = NameOf(static_cast<Enum>(value));
    if (name == nullptr) continue;
    if (!members.empty()) members += ", ";
    members += Member(name, value);
  }
  return FrozenObject(members);
}

std::string KeyCodeObject() {
  std::string members;
  for (const auto& [name, code] : KeyCodes) {
    if (!members.empty()) members += ", ";
    members += Member(name, code);
  }
  return FrozenObject(members);
}

// The rows by the number the module takes for them, each as the element ids
// of its entry field, result and button.
std::string RowsArray() {
  std::string rows;
  for (const FormRows::Row& row : FormRows::Rows) {
    if (!rows.empty()) rows += ", ";
    rows += FrozenObject(std::string("entry: \"") + FormLayout::NameOf(row.entry) +
                         "\", result: \"" + FormLayout::NameOf(row.result) + "\", button: \"" +
                         FormLayout::NameOf(row.button) + "\"");
  }
  return "Object.freeze([" + rows + "])";
}

}  // namespace

std::string PageConstantsScript() {
  const std::pair<const char*, std::string> objects[] = {
      {"KeyStep", EnumObject<KeyStep>()},
      {"DialogKeyAction", EnumObject<DialogKeyAction>()},
      {"FocusedControl", EnumObject<FocusedControl>()},
      {"BoxKind", EnumObject<BoxKind>()},
      {"KeyCodes", KeyCodeObject()},
      {"Rows", RowsArray()},
  };
  std::string script =
      "// Made at build time from the module's enums and key codes.\n"
      "\"use strict\";\n"
      "const ValcorinConstants = Object.freeze({\n";
  for (const auto& [name, object] : objects)
    script += "  " + std::string(name) + ": " + object + ",\n";
  return script + "});\n";
}
