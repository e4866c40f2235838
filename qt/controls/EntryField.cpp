#include "qt/controls/EntryField.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMetaObject>
#include <QMimeData>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <limits>

#include "qt/controls/KeyboardMenu.h"

namespace {

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsTab(const QKeyEvent* event) {
  return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

// The length of the first character of `text` at `at`, in UTF-16 units: 2
// for a surrogate pair, a character beyond 16 bits (an emoji, say), else 1.
qsizetype CharacterLength(QStringView text, qsizetype at) {
  const bool pair =
      text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

// The characters of a text as the user counts them.
int CharacterCount(QStringView text) {
  int count = 0;
  for (qsizetype at = 0; at < text.size(); at += CharacterLength(text, at)) ++count;
  return count;
}

// The first `count` characters of `text`, never half of a surrogate pair.
QString FirstCharacters(const QString& text, int count) {
  qsizetype end = 0;
  for (int taken = 0; taken < count && end < text.size(); ++taken)
    end += CharacterLength(text, end);
  return text.left(end);
}

// Whether the field's own handling would insert the key's text: printable
// text typed without Ctrl (Ctrl with Alt is AltGr on some systems and types).
// Printability is that of the whole first character, surrogate pair or not.
bool TypesText(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty() || !QChar::isPrint(text.toUcs4().front())) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  return !(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier);
}

// Room right of the text for the caret.
constexpr int CaretRoom = 2;

}  // namespace

EntryField::EntryField(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Lines wrap two pixels short of the field's inside, so that the caret
  // after a right-aligned text stays in view (see resizeEvent).
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTabChangesFocus(true);
  // One line of a 21-pixel font fills the 24 pixels inside the edge. With
  // its leading a line is 25 pixels: a text edit scrolls by pixels and so
  // still brings the caret's line into view, where a plain text edit,
  // scrolling by whole lines, would stay on the first one.
  document()->setDocumentMargin(0);
  HideInactiveSelection();
}

// Unfocused, a selection is drawn with the inactive group's colours: making
// them those of plain text hides the selection until the field has the
// focus again. They follow the field's own text colours whenever those
// change, so a hidden selection never shows in another colour either.
void EntryField::HideInactiveSelection() {
  QPalette colours = palette();
  const QColor base = colours.color(QPalette::Inactive, QPalette::Base);
  const QColor text = colours.color(QPalette::Inactive, QPalette::Text);
  if (colours.color(QPalette::Inactive, QPalette::Highlight) == base &&
      colours.color(QPalette::Inactive, QPalette::HighlightedText) == text)
    return;
  colours.setColor(QPalette::Inactive, QPalette::Highlight, base);
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
  setPalette(colours);
}

void EntryField::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) HideInactiveSelection();
}

void EntryField::SetMaxLength(int maxLength) { limit_ = std::max(0, maxLength); }

void EntryField::SetAlignment(Qt::Alignment alignment) {
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(alignment);
  document()->setDefaultTextOption(option);
}

int EntryField::Room() const {
  if (limit_ == 0) return std::numeric_limits<int>::max();
  const int length = CharacterCount(toPlainText());
  const int selected = CharacterCount(textCursor().selectedText());
  return std::max(0, limit_ - (length - selected));
}

void EntryField::InsertWithinLimit(const QString& text) {
  const QString fitting = FirstCharacters(text, Room());
  if (!fitting.isEmpty() || textCursor().hasSelection()) insertPlainText(fitting);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event) && (event->modifiers() & Qt::ControlModifier)) PostLineBreak();
  emit keyDown(event);
  if (IsEnter(event)) {
    InsertPostedLineBreak();
    event->accept();
    return;
  }
  if (IsTab(event)) {
    event->accept();
    return;
  }
  if (TypesText(event) && CharacterCount(event->text()) > Room()) {
    InsertWithinLimit(event->text());
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

// A handler that opens a message box from keyDown runs a nested event loop
// while the box is open; the posted line break arrives there, as a typed
// character that was already on its way would. Without a box it is
// inserted right after keyDown, and the posted call finds nothing to do.
void EntryField::PostLineBreak() {
  lineBreakPosted_ = true;
  QMetaObject::invokeMethod(this, &EntryField::InsertPostedLineBreak, Qt::QueuedConnection);
}

void EntryField::InsertPostedLineBreak() {
  if (!lineBreakPosted_) return;
  lineBreakPosted_ = false;
  if (Room() > 0) insertPlainText(QStringLiteral("\n"));
}

void EntryField::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  setLineWrapColumnOrWidth(std::max(1, viewport()->width() - CaretRoom));
}

void EntryField::mouseDoubleClickEvent(QMouseEvent* event) {
  QTextEdit::mouseDoubleClickEvent(event);
  emit doubleClicked();
}

// Qt's menu also offers redo, which a plain edit field's menu does not.
// Qt writes an editing item's shortcut into its text after a tab
// ("Couper\tCtrl+X"), which a screen reader reads as part of the item's
// name. Given as the item's shortcut instead, it draws the same, right of
// the caption, and reaches assistive tools as the item's shortcut. It is
// bound to the menu alone, which is deleted as it closes, so the field's
// own keys stay what they were.
void EntryField::MoveShortcutOutOfText(QAction& item) {
  const QString text = item.text();
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  if (tab < 0) return;
  item.setText(text.left(tab));
  item.setShortcut(QKeySequence(text.mid(tab + 1), QKeySequence::NativeText));
  item.setShortcutContext(Qt::WidgetShortcut);
  item.setShortcutVisibleInContextMenu(true);
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu(event->pos());
  if (menu == nullptr) return;
  const auto items = menu->actions();
  for (QAction* item : items) {
    if (item->objectName() == QLatin1String("edit-redo"))
      menu->removeAction(item);
    else
      MoveShortcutOutOfText(*item);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (event->reason() == QContextMenuEvent::Keyboard) ChooseFirstItemOnceShown(*menu);
  menu->popup(event->globalPos());
}

void EntryField::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return;
  InsertWithinLimit(source->text());
}

void EntryField::inputMethodEvent(QInputMethodEvent* event) {
  const int room = Room();
  if (CharacterCount(event->commitString()) > room) {
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(FirstCharacters(event->commitString(), room), event->replacementStart(),
                        event->replacementLength());
    QTextEdit::inputMethodEvent(&cut);
    return;
  }
  QTextEdit::inputMethodEvent(event);
}
