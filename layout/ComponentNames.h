#pragma once
// Each component's name, as the layout gives it: the page's element ids and
// the names by which the window tests pick a control. A switch, so that the
// compiler finds an id left without a name.
//   NameOf(ComponentId::Memo1)  -> "Memo1"
//   ComponentNamed("Memo1")     -> ComponentId::Memo1
//   ComponentNamed("Memo3")     -> none

#include <optional>
#include <string_view>

#include "layout/FormLayout.h"

namespace FormLayout {

constexpr const char* NameOf(ComponentId id) {
  switch (id) {
    case Label2:
      return "Label2";
    case Label3:
      return "Label3";
    case Label4:
      return "Label4";
    case Label5:
      return "Label5";
    case Label6:
      return "Label6";
    case Label7:
      return "Label7";
    case Image1:
      return "Image1";
    case Image2:
      return "Image2";
    case Memo1:
      return "Memo1";
    case Memo2:
      return "Memo2";
    case Button1:
      return "Button1";
    case Button2:
      return "Button2";
    case PopupMenu1:
      return "PopupMenu1";
    case Aide1:
      return "Aide1";
  }
  return "";
}

constexpr std::optional<ComponentId> ComponentNamed(std::string_view name) {
  for (const ComponentRow& row : Components)
    if (name == NameOf(row.id)) return row.id;
  return std::nullopt;
}

}  // namespace FormLayout
