#pragma once
// A multi-line entry field as the window's two rows need it.
//
// - Text is right-aligned and wraps at the field's width, less room for the
//   caret (at a word boundary where there is one); the field never scrolls
//   sideways and never shows a scroll bar; it scrolls vertically only to
//   keep the caret in view.
// - A sunken edge two pixels thick, drawn as a Windows panel
//   (QFrame::WinPanel).
// - MaxLength limits what the user types, pastes or drops: the text may
//   grow to MaxLength characters and no further; a paste that does not fit
//   is cut to the room left. A character beyond 16 bits (an emoji) counts
//   once, and a cut never splits it: one that does not fit is left out
//   whole. Text the program sets with SetText is never cut.
// - Enter, with or without Shift or Alt, puts no line break into the text.
//   Ctrl+Enter does: it inserts one line break at the caret, within
//   MaxLength, as the field's own handling of that key (see keyDown for
//   when).
// - Tab moves the focus on instead of inserting a tab; with Ctrl or Alt
//   held it inserts nothing either.
// - A selection shows only while the field has the keyboard focus.
// - Its context menu is the editing menu of a plain edit field: undo, cut,
//   copy, paste, delete, select all (Qt's texts, in the language loaded),
//   each item's shortcut given as its shortcut, not inside its text.
//
// Hooks for the window's handlers:
// - keyDown(event) is emitted for every key press that reaches the field,
//   before the field's own handling of it. Handlers may run a whole
//   conversion (and open a modal box) from it; the field handles the key
//   afterwards as usual. The line break of Ctrl+Enter is waiting as a
//   posted event from before keyDown: a message box opened from keyDown
//   delivers it while it is open, before the handler goes on, and
//   otherwise the field inserts it as soon as keyDown returns. Either way
//   it is inserted once, and never over a text the handler rewrites after
//   its box has closed.
// - doubleClicked() is emitted after the field's own double-click handling,
//   which selects the word under the pointer.

#include <QString>
#include <QTextEdit>

class QAction;
class QKeyEvent;
class QMimeData;

class EntryField : public QTextEdit {
  Q_OBJECT

 public:
  explicit EntryField(QWidget* parent = nullptr);

  // 0 means no limit.
  int MaxLength() const { return limit_; }
  void SetMaxLength(int maxLength);

  void SetAlignment(Qt::Alignment alignment);

  QString Text() const { return toPlainText(); }
  void SetText(const QString& text) { setPlainText(text); }

 signals:
  void keyDown(QKeyEvent* event);
  void doubleClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  static void MoveShortcutOutOfText(QAction& item);
  void HideInactiveSelection();
  // How many more characters the user may add, replacing the selection.
  int Room() const;
  // Inserts what fits of `text` at the caret, replacing the selection.
  void InsertWithinLimit(const QString& text);
  // Ctrl+Enter's line break: posted before keyDown, inserted once.
  void PostLineBreak();
  void InsertPostedLineBreak();

  int limit_ = 0;
  bool lineBreakPosted_ = false;
};
