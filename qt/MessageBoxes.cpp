#include "qt/MessageBoxes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "qt/AmountTextCodec.h"
#include "qt/EmptyWindowTitle.h"
#include "qt/controls/AccessibleFactory.h"

namespace {

enum class BoxIcon { None, Critical };

// A box announces itself to assistive tools as it shows, with the alert a
// message box sends, and shows to them as a message box does: an alert
// named by its title, whose text is read from the label it holds. (A
// dialog described by its text as well is read twice by Orca: once as the
// dialog's description, once as the label.)
class MessageDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
};

class AccessibleMessageDialog : public QAccessibleWidget {
 public:
  explicit AccessibleMessageDialog(MessageDialog* dialog)
      : QAccessibleWidget(dialog, QAccessible::AlertMessage) {}
};

// The screen of the program's active window, where the box appears and whose
// width bounds its text; the primary screen while no window is active.
QScreen* ScreenForBox() {
  if (const QWidget* active = QApplication::activeWindow()) {
    if (QScreen* screen = active->screen()) {
      return screen;
    }
  }
  return QGuiApplication::primaryScreen();
}

// Word-wraps `text` in the label within `maxWidth` pixels and gives the label
// exactly the size the wrapped text takes. QLabel's own size hint for wrapped
// text guesses a narrower width than it is given, which would leave the box
// taller than its text.
void FitTextLabel(QLabel& label, int maxWidth) {
  const QFontMetrics metrics(label.font());
  const int flags = Qt::AlignLeft | Qt::TextWordWrap | Qt::TextExpandTabs;
  const QRect wrapped =
      metrics.boundingRect(QRect(0, 0, maxWidth, QWIDGETSIZE_MAX), flags, label.text());
  label.setFixedSize(qMin(wrapped.width(), maxWidth), qMax(wrapped.height(), metrics.height()));
}

QLabel* MakeIconLabel(QDialog& dialog) {
  auto* iconLabel = new QLabel(&dialog);
  iconLabel->setObjectName(MessageIconName);
  const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
  iconLabel->setPixmap(dialog.style()
                           ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &dialog)
                           .pixmap(size, size));
  iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  return iconLabel;
}

QLabel* MakeTextLabel(QDialog& dialog, const QString& text, int maxWidth) {
  auto* textLabel = new QLabel(&dialog);
  textLabel->setObjectName(MessageTextName);
  textLabel->setFont(QApplication::font("QMessageBoxLabel"));
  textLabel->setTextFormat(Qt::PlainText);
  textLabel->setWordWrap(true);
  textLabel->setText(text);
  FitTextLabel(*textLabel, maxWidth);
  return textLabel;
}

// The only button; default (Enter) and, through QDialog's own Esc and close
// handling, cancel as well. Every way of closing the box ends it the same.
QPushButton* MakeOkButton(QDialog& dialog) {
  auto* okButton = new QPushButton(QStringLiteral("OK"), &dialog);
  okButton->setObjectName(MessageOkButtonName);
  okButton->setDefault(true);
  okButton->setAutoDefault(true);
  QObject::connect(okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
  return okButton;
}

void BuildContents(QDialog& dialog, BoxIcon icon, const QString& text, int maxTextWidth) {
  auto* rows = new QVBoxLayout(&dialog);
  rows->setSizeConstraint(QLayout::SetFixedSize);  // sized to its text; not resizable
  auto* message = new QHBoxLayout;
  if (icon == BoxIcon::Critical) {
    message->addWidget(MakeIconLabel(dialog), 0, Qt::AlignTop);
  }
  message->addWidget(MakeTextLabel(dialog, text, maxTextWidth), 0, Qt::AlignTop);
  rows->addLayout(message);
  QPushButton* okButton = MakeOkButton(dialog);
  rows->addWidget(okButton, 0, Qt::AlignHCenter);
  okButton->setFocus();  // so Space presses it from the first moment
}

QPoint CentredOn(const QRect& area, const QSize& size) {
  return {area.x() + (area.width() - size.width()) / 2,
          area.y() + (area.height() - size.height()) / 2};
}

// The frame the window manager will draw around the box. Centring must
// count it, since a user sees the framed box. Some platforms know a window's
// frame as soon as it exists; an X11 window manager tells it only after
// mapping, and then the active window's frame, drawn by the same window
// manager, is the best estimate.
QMargins ExpectedFrame(QDialog& dialog, const QWidget* activeWindow) {
  dialog.winId();  // creates the platform window, so its frame can be asked for
  const QMargins own = dialog.windowHandle()->frameMargins();
  if (own.isNull() && activeWindow != nullptr && activeWindow->windowHandle() != nullptr) {
    return activeWindow->windowHandle()->frameMargins();
  }
  return own;
}

// Places the framed box in the middle of `area`. The position is given for
// the inside of the frame (setGeometry, not move): X11 window managers
// differ in how they read a frame position asked for before mapping, while
// every platform honours an inner one.
void CentreOn(QDialog& dialog, const QRect& area, const QWidget* activeWindow) {
  const QMargins frame = ExpectedFrame(dialog, activeWindow);
  const QPoint frameTopLeft = CentredOn(area, dialog.size().grownBy(frame));
  dialog.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), dialog.size()));
}

// Gives the window that was active its activation back and the focus to the
// widget that had it; either may have gone while the box was open.
void RestoreFocus(const QPointer<QWidget>& activeWindow, const QPointer<QWidget>& focusWidget) {
  if (activeWindow) {
    activeWindow->activateWindow();
  }
  if (focusWidget) {
    focusWidget->setFocus(Qt::ActiveWindowFocusReason);
  }
}

QString& Caption() {
  static QString caption;
  return caption;
}

void RunMessageBox(const char* objectName, BoxIcon icon, const QString& text) {
  const QPointer<QWidget> activeWindow = QApplication::activeWindow();
  const QPointer<QWidget> focusWidget = QApplication::focusWidget();
  QScreen* screen = ScreenForBox();
  // Without any screen there is no display to show a box on; the fallback
  // only keeps the arithmetic sound.
  const QRect screenArea = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);

  // Parented to the active window so that the window manager keeps the box
  // above it; the QPointer covers that window going away during the box.
  const Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  InstallAccessibleInterface<MessageDialog, AccessibleMessageDialog>();
  QPointer<QDialog> dialog = new MessageDialog(activeWindow, flags);
  dialog->setObjectName(objectName);
  dialog->setWindowTitle(Caption());
  dialog->setWindowModality(Qt::ApplicationModal);
  BuildContents(*dialog, icon, text, screenArea.width() / 2);
  dialog->ensurePolished();  // the style's fonts and margins, before measuring
  dialog->adjustSize();
  CentreOn(*dialog, screenArea, activeWindow);  // creates the platform window
  if (dialog->windowTitle().isEmpty()) {
    ShowEmptyTitle(*dialog->windowHandle());
  }

  dialog->exec();
  delete dialog;
  RestoreFocus(activeWindow, focusWidget);
}

}  // namespace

void SetMessageBoxCaption(const QString& caption) { Caption() = caption; }

void ShowPlainMessage(const std::string& text) {
  RunMessageBox(PlainMessageBoxName, BoxIcon::None, FromAmountTextLines(text));
}

void ShowErrorMessage(std::string_view message) {
  RunMessageBox(ErrorMessageBoxName, BoxIcon::Critical, FromAmountTextLines(ErrorBoxText(message)));
}

#include "MessageBoxes.moc"
