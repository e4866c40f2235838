#pragma once
// Stands in for the user in front of a message box: when the code under test
// opens its box, the probe records what the box shows, then closes it the
// way the test says. A box that the action fails to close is shut by force
// and reported, so a broken box fails its test instead of hanging the run.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include "qt/MessageBoxes.h"

struct SeenBox {
  QString objectName;
  QString caption;
  QString text;
  Qt::TextFormat textFormat = Qt::AutoText;
  bool hasIcon = false;
  QStringList buttonTexts;
  bool okIsDefault = false;
  bool focusOnOk = false;
  Qt::WindowModality modality = Qt::NonModal;
  QRect frame;               // the box with its frame, in screen coordinates
  QSize textSize;            // the text label's size
  int textHeightNeeded = 0;  // what the label needs at its width to show all its text
  bool closedByAction = false;
};

class MessageBoxProbe {
 public:
  using Action = std::function<void(QDialog& box)>;

  // Arms the probe for the next box; `close` is what the user does to it.
  explicit MessageBoxProbe(Action close) : close_(std::move(close)) {
    // Tied to a member, so a probe destroyed unfired never fires late.
    QTimer::singleShot(0, &timerContext_, [this] { Inspect(); });
  }

  // Lets an armed probe that saw no box run now, so Box() is final.
  const std::optional<SeenBox>& Box() {
    QCoreApplication::processEvents();
    return seen_;
  }

  // Sends `events` to the widget that has the box's focus, as the keyboard would.
  static Action Keys(const QTestEventList& events) {
    return [events](QDialog& box) {
      QWidget* target = box.focusWidget() != nullptr ? box.focusWidget() : &box;
      QTestEventList(events).simulate(target);
    };
  }

 private:
  void Inspect() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      return;
    }
    SeenBox seen;
    seen.objectName = box->objectName();
    seen.caption = box->windowTitle();
    seen.hasIcon = box->findChild<QLabel*>(MessageIconName) != nullptr;
    if (const auto* text = box->findChild<QLabel*>(MessageTextName)) {
      seen.text = text->text();
      seen.textFormat = text->textFormat();
      seen.textSize = text->size();
      seen.textHeightNeeded = text->heightForWidth(text->width());
    }
    const auto buttons = box->findChildren<QPushButton*>();
    for (const QPushButton* button : buttons) {
      seen.buttonTexts << button->text();
    }
    if (const auto* ok = box->findChild<QPushButton*>(MessageOkButtonName)) {
      seen.okIsDefault = ok->isDefault();
      seen.focusOnOk = box->focusWidget() == ok;
    }
    seen.modality = box->windowModality();
    seen.frame = box->frameGeometry();
    close_(*box);
    seen.closedByAction = !box->isVisible();
    if (!seen.closedByAction) {
      box->reject();
    }
    seen_ = seen;
  }

  Action close_;
  std::optional<SeenBox> seen_;
  QObject timerContext_;
};
