#pragma once
// The window's controls by the names the layout gives them
// (layout/ComponentNames.h), as the rows of the window tests' tables name
// them; "Surface" is the client area that holds them all.
//   ControlNamed(form, "Memo1")   -> form.Memo1
//   ControlNamed(form, "Memo3")   -> nullptr

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

#include "layout/ComponentNames.h"
#include "qt/Unit1.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"
#include "qt/controls/PictureBox.h"

inline QWidget* ControlNamed(const TForm1& form, const QString& name) {
  if (name == QLatin1String("Surface")) return form.Client();
  const std::optional<FormLayout::ComponentId> id = FormLayout::ComponentNamed(name.toStdString());
  if (!id) return nullptr;
  using enum FormLayout::ComponentId;
  // clang-format off
  const std::pair<FormLayout::ComponentId, QWidget*> controls[] = {
      {Label2,  form.Label2},
      {Label3,  form.Label3},
      {Label4,  form.Label4},
      {Label5,  form.Label5},
      {Label6,  form.Label6},
      {Label7,  form.Label7},
      {Image1,  form.Image1},
      {Image2,  form.Image2},
      {Memo1,   form.Memo1},
      {Memo2,   form.Memo2},
      {Button1, form.Button1},
      {Button2, form.Button2},
  };
  // clang-format on
  for (const auto& [controlId, control] : controls) {
    if (controlId == *id) {
      return control;
    }
  }
  return nullptr;
}
