// The Qt window driven by tests/qt/BehaviourDriver.py for the behaviour
// table (tests/behaviour/): one JSON command a line on standard input, one
// JSON answer a line on standard output. Run on an X server with a window
// manager (QT_QPA_PLATFORM=xcb), as the program runs.
//
//   {"command": "start"}                 a fresh window            -> {"ok": true}
//   {"command": "press", "key": "F10", "modifiers": ["Shift"]}     -> {"ok": true}
//   {"command": "type", "text": "100"}                             -> {"ok": true}
//   {"command": "click", "control": "Memo1", "button": "right", "count": 1}
//                                                                  -> {"ok": true}
//   {"command": "state"}      -> {"state": {...}, "errors": [...]}
//   {"command": "stop"}       the window closed and gone           -> {"ok": true}
//   end of input              the program ends
//
// Input goes through the platform layer as the X server's would (Qt's
// window-system interface: shortcuts, the application's event filters,
// context-menu events from the right button), one key or button event at
// a time, each to the window that has the focus then; the Menu key comes
// with the context-menu request Qt's X platform sends ahead of it. Keys and clicks are
// answered at once and queued; the queue is worked through from the event
// loop, so that an event that opens a message box or a menu, whose nested
// event loop does not return until it closes, leaves the queue running
// inside that loop: the next keys reach the box, and the next "state" sees
// it open. A "state" waits for the window that should have the focus to
// have it and for the input before it to settle.

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <unistd.h>
#include <cstdio>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "qt/ResultAnnouncement.h"
#include "qt/Unit1.h"
#include "qt/program/ApplicationTitle.h"
#include "qt/program/FrenchTranslation.h"
#include "qt/program/ProgramApplication.h"
#include "tests/qt/FormControls.h"
#include "tests/qt/HostedWindow.h"
#include "tests/qt/ShownState.h"

namespace {

// How long a "state" waits after the last input event before it looks.
constexpr int SettleMilliseconds = 60;
// How long the queue waits for the window that should have the focus;
// after that it goes on, and the state shows where the focus is.
constexpr int FocusWaitMilliseconds = 3000;
// Beyond the double-click interval: clicks apart are never a double-click.
constexpr ulong ClicksApart = 5000;
// Where a click on the window's background lands, in the client area:
// left of the euros field, above the francs row.
constexpr QPoint BackgroundPoint(5, 60);

// One step of the queue: a key or button event, or a command that answers.
struct Step {
  enum Kind { Key, MenuRequest, Mouse, State, Start, Stop } kind;
  QEvent::Type type = QEvent::None;
  int key = 0;
  Qt::KeyboardModifiers modifiers{};
  QString text{};
  QString control{};
  Qt::MouseButton button = Qt::NoButton;
  Qt::MouseButtons buttonsAfter{};
  ulong timestamp = 0;
};

struct NamedKey {
  const char* name;
  Qt::Key key;
  const char* text;
};

// clang-format off
constexpr NamedKey NamedKeys[] = {
    {"Enter", Qt::Key_Return,  "\r"},
    {"Tab",   Qt::Key_Tab,     "\t"},
    {"Left",  Qt::Key_Left,    ""},
    {"Right", Qt::Key_Right,   ""},
    {"Up",    Qt::Key_Up,      ""},
    {"Down",  Qt::Key_Down,    ""},
    {"Esc",   Qt::Key_Escape,  "\x1b"},
    {"Space", Qt::Key_Space,   " "},
    {"F1",    Qt::Key_F1,      ""},
    {"F10",   Qt::Key_F10,     ""},
    {"Menu",  Qt::Key_Menu,    ""},
};
// clang-format on

struct HeldModifier {
  const char* name;
  Qt::KeyboardModifier modifier;
  Qt::Key key;
};

// In the order a keyboard user presses them.
// clang-format off
constexpr HeldModifier HeldModifiers[] = {
    {"Shift", Qt::ShiftModifier,   Qt::Key_Shift},
    {"Ctrl",  Qt::ControlModifier, Qt::Key_Control},
    {"Alt",   Qt::AltModifier,     Qt::Key_Alt},
};
// clang-format on

void Answer(const QJsonObject& answer) {
  const QByteArray line = QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n';
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
  std::fflush(stdout);
}

}  // namespace

class BehaviourHost : public QObject {
 public:
  BehaviourHost() : input_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&input_, &QSocketNotifier::activated, this, [this] { ReadInput(); });
    connect(&poll_, &QTimer::timeout, this, [this] { RunQueue(); });
    poll_.start(5);
    qApp->installEventFilter(this);
    sinceInput_.start();
  }

  ~BehaviourHost() override { window_.Close(); }

  // Keeps the last text announced to screen readers: an announcement is
  // the notification showing with its new name.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (const auto* announcement = qobject_cast<Announcement*>(watched))
        announced_ = announcement->accessibleName();
    }
    return false;
  }

 private:
  // ---- commands in ----

  void ReadInput() {
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
      input_.setEnabled(false);
      QCoreApplication::exit(0);
      return;
    }
    pending_.append(buffer, static_cast<qsizetype>(count));
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
      const QByteArray line = pending_.left(end);
      pending_.remove(0, end + 1);
      if (!line.trimmed().isEmpty()) Take(QJsonDocument::fromJson(line).object());
    }
  }

  void Take(const QJsonObject& command) {
    const QString name = command.value("command").toString();
    QString failure;
    if (name == QLatin1String("press")) {
      failure = QueueChord(command.value("key").toString(), command.value("modifiers").toArray());
    } else if (name == QLatin1String("type")) {
      for (const QChar character : command.value("text").toString()) QueueCharacter(character);
    } else if (name == QLatin1String("click")) {
      failure = QueueClick(command.value("control").toString(), command.value("button").toString(),
                           command.value("count").toInt(1));
    } else if (name == QLatin1String("state")) {
      queue_.push_back({Step::State});
      return;
    } else if (name == QLatin1String("start")) {
      queue_.push_back({Step::Start});
      return;
    } else if (name == QLatin1String("stop")) {
      queue_.push_back({Step::Stop});
      return;
    } else {
      failure = QStringLiteral("unknown command: ") + name;
    }
    Answer(failure.isEmpty() ? QJsonObject{{"ok", true}} : QJsonObject{{"error", failure}});
  }

  void QueueKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    Step step{Step::Key};
    step.type = type;
    step.key = key;
    step.modifiers = modifiers;
    step.text = text;
    queue_.push_back(step);
  }

  // The modifiers pressed one after the other, the key pressed and
  // released, the modifiers released in the reverse order.
  void QueueKeyClick(int key, const QStringList& held, const QString& text) {
    Qt::KeyboardModifiers modifiers;
    for (const HeldModifier& modifier : HeldModifiers) {
      if (!held.contains(QLatin1String(modifier.name))) continue;
      QueueKey(QEvent::KeyPress, modifier.key, modifiers, {});
      modifiers |= modifier.modifier;
    }
    // X's Menu key comes with a context-menu request ahead of it.
    if (key == Qt::Key_Menu) queue_.push_back({Step::MenuRequest});
    QueueKey(QEvent::KeyPress, key, modifiers, text);
    QueueKey(QEvent::KeyRelease, key, modifiers, text);
    for (auto it = std::rbegin(HeldModifiers); it != std::rend(HeldModifiers); ++it) {
      if (!modifiers.testFlag(it->modifier)) continue;
      QueueKey(QEvent::KeyRelease, it->key, modifiers, {});
      modifiers &= ~it->modifier;
    }
  }

  QString QueueChord(const QString& key, const QJsonArray& modifierNames) {
    QStringList held;
    for (const QJsonValue& name : modifierNames) held << name.toString();
    if (key.size() == 1) {
      QueueKeyClick(key.at(0).toUpper().unicode(), held, key);
      return {};
    }
    for (const NamedKey& named : NamedKeys) {
      if (key != QLatin1String(named.name)) continue;
      // X reports Tab with Shift held as Backtab.
      const bool backtab = named.key == Qt::Key_Tab && held.contains(QLatin1String("Shift"));
      QueueKeyClick(backtab ? Qt::Key_Backtab : named.key, held,
                    backtab ? QString() : QString::fromLatin1(named.text));
      return {};
    }
    return QStringLiteral("unknown key: ") + key;
  }

  void QueueCharacter(QChar character) {
    QueueKeyClick(character.toUpper().unicode(), {}, QString(character));
  }

  QString QueueClick(const QString& control, const QString& buttonName, int count) {
    const Qt::MouseButton button =
        buttonName == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton;
    for (int click = 0; click < count; ++click) {
      for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        Step step{Step::Mouse};
        step.type = type;
        step.control = control;
        step.button = button;
        step.buttonsAfter =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        step.timestamp = ++timestamp_;
        queue_.push_back(step);
      }
    }
    timestamp_ += ClicksApart;
    return {};
  }

  // ---- working through the queue ----

  // What had a box or a menu open as an input event began to be delivered.
  struct Delivery {
    QPointer<QWidget> modal;
    QPointer<QWidget> popup;
  };

  // The next step may run when no input event is being delivered, or when
  // the one being delivered has opened a box or a menu and waits in its
  // event loop.
  bool MayRun() const {
    if (delivering_.empty()) return true;
    const Delivery& last = delivering_.back();
    return last.modal != QApplication::activeModalWidget() ||
           last.popup != QApplication::activePopupWidget();
  }

  // The window that should have the focus has it: the open menu is shown,
  // or the open box, or else the window, has the focus.
  bool FocusSettled() const {
    if (QWidget* popup = QApplication::activePopupWidget())
      return popup->windowHandle() != nullptr && popup->windowHandle()->isExposed();
    QWidget* expected = QApplication::activeModalWidget();
    if (expected == nullptr) expected = window_.Form();
    return expected == nullptr || (expected->windowHandle() != nullptr &&
                                   QGuiApplication::focusWindow() == expected->windowHandle());
  }

  void RunQueue() {
    while (!queue_.empty() && !deliveryPosted_ && MayRun()) {
      if (!StepReady(queue_.front())) return;
      const Step step = queue_.front();
      queue_.pop_front();
      waitingSince_.reset();
      Run(step);
    }
  }

  bool StepReady(const Step& step) {
    if (step.kind == Step::Start) return true;
    if (step.kind == Step::Stop) return CloseWhatIsOpen();
    if (step.kind == Step::State && sinceInput_.elapsed() < SettleMilliseconds) return false;
    if (FocusSettled()) return true;
    if (!waitingSince_) waitingSince_.emplace().start();
    return waitingSince_->elapsed() > FocusWaitMilliseconds;
  }

  // Closes an open menu or box, as the end of a case leaves them; true once
  // nothing is open or being delivered.
  bool CloseWhatIsOpen() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      return false;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->close();
      return false;
    }
    return delivering_.empty();
  }

  void Run(const Step& step) {
    switch (step.kind) {
      case Step::Start:
        StartWindow();
        break;
      case Step::Stop:
        window_.Close();
        Answer({{"ok", true}});
        break;
      case Step::State:
        Answer({{"state", window_.Form() != nullptr
                              ? ShownState(*window_.Form(), window_.HelpRequests(), announced_)
                              : QJsonObject()},
                {"errors", QJsonArray::fromStringList(errors_)}});
        errors_.clear();
        break;
      case Step::Key:
      case Step::MenuRequest:
      case Step::Mouse:
        // Not from the poll's own timer: Qt fires no timer again while its
        // slot runs, and a box opened here would stop the queue.
        deliveryPosted_ = true;
        QMetaObject::invokeMethod(
            this, [this, step] { Deliver(step); }, Qt::QueuedConnection);
        break;
    }
  }

  void StartWindow() {
    window_.Close();
    errors_.clear();
    announced_.reset();
    const QString failure = window_.Open();
    Answer(failure.isEmpty() ? QJsonObject{{"ok", true}} : QJsonObject{{"error", failure}});
  }

  void Deliver(const Step& step) {
    deliveryPosted_ = false;
    delivering_.push_back({QApplication::activeModalWidget(), QApplication::activePopupWidget()});
    sinceInput_.restart();
    if (step.kind == Step::Mouse)
      DeliverMouse(step);
    else
      DeliverKey(step);
    delivering_.pop_back();
    sinceInput_.restart();
  }

  // To the window that has the focus, or the open menu, which takes the
  // keyboard while it shows.
  void DeliverKey(const Step& step) {
    QWindow* target = QGuiApplication::focusWindow();
    if (QWidget* popup = QApplication::activePopupWidget()) target = popup->windowHandle();
    if (target == nullptr && window_.Form() != nullptr) target = window_.Form()->windowHandle();
    if (target == nullptr) {
      errors_ << QStringLiteral("a key with no window to take it");
      return;
    }
    if (step.kind == Step::MenuRequest) {
      // What Qt's X platform sends for the Menu key: a context-menu request
      // from the keyboard to the window, which gives it to its focus.
      const QPoint at = target->mapFromGlobal(QCursor::pos());
      QContextMenuEvent request(QContextMenuEvent::Keyboard, at, QCursor::pos(), step.modifiers);
      QCoreApplication::sendEvent(target, &request);
      return;
    }
    qt_handleKeyEvent(target, step.type, step.key, step.modifiers, step.text);
  }

  void DeliverMouse(const Step& step) {
    QWindow* window = nullptr;
    QPoint at;
    if (!Locate(step.control, window, at)) {
      errors_ << QStringLiteral("nothing to click: ") + step.control;
      return;
    }
    const QPointF global = window->mapToGlobal(at);
    qt_handleMouseEvent(window, at, global, step.buttonsAfter, step.button, step.type,
                        Qt::NoModifier, static_cast<int>(step.timestamp));
  }

  // The window and the point in it where a click on `control` lands: its
  // middle, the background's point, or the open menu's item.
  bool Locate(const QString& control, QWindow*& window, QPoint& at) const {
    TForm1* form = window_.Form();
    if (form == nullptr) return false;
    if (control == QLatin1String("Aide1")) {
      QMenu* menu = form->PopupMenu1;
      if (!menu->isVisible() || menu->windowHandle() == nullptr) return false;
      window = menu->windowHandle();
      at = menu->actionGeometry(form->Aide1).center();
      return true;
    }
    window = form->windowHandle();
    if (control == QLatin1String("Form1")) {
      at = form->Client()->mapTo(form, BackgroundPoint);
      return true;
    }
    const QWidget* widget = ControlNamed(*form, control);
    if (widget == nullptr) return false;
    at = widget->mapTo(form, widget->rect().center());
    return true;
  }

  QSocketNotifier input_;
  QByteArray pending_;
  QTimer poll_;
  std::deque<Step> queue_;
  std::vector<Delivery> delivering_;
  bool deliveryPosted_ = false;
  QElapsedTimer sinceInput_;
  std::optional<QElapsedTimer> waitingSince_;
  ulong timestamp_ = ClicksApart;
  HostedWindow window_;
  std::optional<QString> announced_;
  QStringList errors_;
};

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> app = MakeProgramApplication(argc > 0 ? argv[0] : nullptr);
  InstallApplicationTitle();
  if (!InstallFrenchTranslation(*app)) {
    std::fputs("BehaviourHost: no French catalogue\n", stderr);
    return 2;
  }
  // One window after another: closing one does not end the host.
  QApplication::setQuitOnLastWindowClosed(false);
  int status = 0;
  {
    BehaviourHost host;
    status = QApplication::exec();
  }
  return status;
}
