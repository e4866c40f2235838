#pragma once
// A shown, active window holding an entry field set up as the window's
// fields are (their font, right-aligned, eleven characters at most, at
// Memo1's place), which has the focus, and a button to take the focus
// away from it: the entry field's surroundings in the window, without the
// window's handlers.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "qt/controls/EntryField.h"
#include "qt/screen/DesignFonts.h"

struct FieldOnWindow {
  QWidget window;
  EntryField* field = new EntryField(&window);
  QPushButton* other = new QPushButton(&window);

  FieldOnWindow() {
    SubstituteDesignFonts();
    field->setFont(DesignFont(21, true));
    field->SetAlignment(Qt::AlignRight);
    field->SetMaxLength(11);
    field->setGeometry(14, 16, 118, 28);
    other->setGeometry(200, 16, 60, 25);
    window.resize(300, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
  }
};
