/*
 * Builds one JSON snapshot of the window from two sources: the form's own fields and labels, and
 * the application-wide focus, popup and modal widgets of Qt. ShownState joins the parts the
 * helpers read. Nothing is stored or changed, so a snapshot holds only for the moment of the call.
 */
#include "tests/qt/ShownState.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>

#include "qt/MessageBoxes.h"
#include "qt/Unit1.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"
#include "tests/qt/FormControls.h"

namespace {

// Code points before `position` (a QTextDocument position) in `text`.
int CodePoints(const QString& text, int position) {
  // Positions count UTF-16 units, so a character outside the basic plane takes two: after "a" and
  // one emoji, position 3 gives 2.
  return static_cast<int>(text.left(position).toUcs4().size());
}

QJsonObject EntryState(const EntryField& field) {
  const QString text = field.Text();
  const QTextCursor cursor = field.textCursor();
  // The start never exceeds the end, whichever way the selection was made; with none, both are the
  // caret.
  return {{"text", text},
          {"selection", QJsonArray{CodePoints(text, cursor.selectionStart()),
                                   CodePoints(text, cursor.selectionEnd())}}};
}

bool IsInside(const QWidget* widget, const QWidget* ancestor) {
  for (; widget != nullptr; widget = widget->parentWidget())
    if (widget == ancestor) return true;
  return false;
}

QJsonValue Focus(const TForm1& form) {
  // Comes first, since a field can remain the focus widget while its menu is open.
  if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)
    return {};
  const QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return {};
  for (const char* name : {"Memo1", "Memo2", "Button1", "Button2"})
    if (ControlNamed(form, QLatin1String(name)) == focused) return QLatin1String(name);
  return QString::fromLatin1(focused->metaObject()->className());
}

QJsonValue Box() {
  const QWidget* box = QApplication::activeModalWidget();
  if (box == nullptr) return {};
  const QString name = box->objectName();
  // An unknown box keeps its object name as its kind, so it still shows up in a comparison.
  const QString kind = name == QLatin1String(PlainMessageBoxName)   ? QStringLiteral("plain")
                       : name == QLatin1String(ErrorMessageBoxName) ? QStringLiteral("error")
                                                                    : name;
  const auto* text = box->findChild<QLabel*>(MessageTextName);
  return QJsonObject{{"kind", kind}, {"text", text != nullptr ? text->text() : QString()}};
}

QJsonValue Menu(const TForm1& form) {
  const QWidget* popup = QApplication::activePopupWidget();
  if (popup == nullptr) return {};
  if (popup == form.PopupMenu1) return QStringLiteral("Aide");
  // An editing menu is known only by its chain of parents, which must lead to the field.
  if (IsInside(popup, form.Memo1) || IsInside(popup, form.Memo2)) return QStringLiteral("edit");
  return QString::fromLatin1(popup->metaObject()->className());
}

}  // namespace

QJsonObject ShownState(const TForm1& form, int helpRequests,
                       const std::optional<QString>& announced) {
  // With no announcement the value is null, distinct from an empty text.
  return {{"Memo1", EntryState(*form.Memo1)},
          {"Memo2", EntryState(*form.Memo2)},
          {"Label5", form.Label5->Caption()},
          {"Label6", form.Label6->Caption()},
          {"focus", Focus(form)},
          {"box", Box()},
          {"menu", Menu(form)},
          {"help", helpRequests},
          {"announced", announced ? QJsonValue(*announced) : QJsonValue()}};
}
