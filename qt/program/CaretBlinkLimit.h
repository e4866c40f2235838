#pragma once
// The caret stops blinking when the user leaves the program alone.
//
// A blinking caret wakes the program twice a second for as long as an entry
// field has the focus, which on an idle desktop is forever. As the GNOME and
// GTK desktops do, the caret blinks for ten seconds after the last input and
// then shows steadily; the next key press, click or change of focus starts
// it blinking again. After the time-out nothing in the program runs until
// input arrives.
//
// The blinking is Qt's, for every text field of the application: its flash
// time is set to 0 (no blinking, the caret steadily on) and later back to
// the desktop's own value.

#include <QObject>
#include <QTimer>

#include <chrono>

class CaretBlinkLimit : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds DefaultTimeout{10'000};

  // Watches the whole application, which must exist and outlive it; the
  // caller owns it (the program keeps it on main's stack). The caret blinks
  // from now on until `timeout` passes without input.
  explicit CaretBlinkLimit(std::chrono::milliseconds timeout = DefaultTimeout);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InputArrived();
  void StopBlinking();

  QTimer timeout_;
  int desktopFlashTime_;
  bool stopped_ = false;
};
