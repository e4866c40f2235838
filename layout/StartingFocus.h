#pragma once
// Which control has the focus when the window first shows, on every window:
// the first control of the tab order, the euros field Memo1, which is empty,
// so the caret stands at its start. The first activation that follows runs
// FormActivate (form/FirstActivation.h).
//   StartingFocus() -> ComponentId::Memo1

#include "layout/FormLayout.h"

namespace FormLayout {

constexpr ComponentId StartingFocus() {
  for (const ComponentRow& row : Components)
    if (row.tabOrder == 0) return row.id;
  return Components[0].id;  // unreachable: the table has a first tab stop
}

}  // namespace FormLayout
