#pragma once
// The window's controls by the names the layout gives them, as the rows of
// the window tests' tables name them; "Surface" is the client area that
// holds them all.
//   ControlNamed(form, "Memo1")   -> form.Memo1
//   ControlNamed(form, "Memo3")   -> nullptr

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <utility>

#include "qt/Unit1.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"
#include "qt/controls/PictureBox.h"

inline QWidget* ControlNamed(const TForm1& form, const QString& name) {
  // clang-format off
  const std::pair<const char*, QWidget*> controls[] = {
      {"Label2",  form.Label2},
      {"Label3",  form.Label3},
      {"Label4",  form.Label4},
      {"Label5",  form.Label5},
      {"Label6",  form.Label6},
      {"Label7",  form.Label7},
      {"Image1",  form.Image1},
      {"Image2",  form.Image2},
      {"Memo1",   form.Memo1},
      {"Memo2",   form.Memo2},
      {"Button1", form.Button1},
      {"Button2", form.Button2},
      {"Surface", form.Client()},
  };
  // clang-format on
  for (const auto& [controlName, control] : controls) {
    if (name == QLatin1String(controlName)) {
      return control;
    }
  }
  return nullptr;
}
