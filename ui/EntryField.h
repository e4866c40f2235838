#pragma once
// A multi-line entry field as the window's two rows need it.
//
// - Text is right-aligned and wraps at the field's width, less room for the
//   caret (at a word boundary where there is one); the field never scrolls
//   sideways and never shows a scroll bar; it scrolls vertically only to
//   keep the caret in view.
// - A sunken edge two pixels thick, as the layout's fields have.
// - MaxLength limits what the user types, pastes or drops: the text may
//   grow to MaxLength characters and no further; a paste that does not fit
//   is cut to the room left. Text the program sets with SetText is never cut.
// - Enter, with or without Shift or Alt, puts no line break into the text.
//   Ctrl+Enter does: it inserts one line break at the caret, within
//   MaxLength, as the field's own handling of that key.
// - Tab moves the focus on instead of inserting a tab.
// - A selection shows only while the field has the keyboard focus.
//
// Hooks for the window's handlers:
// - keyDown(event) is emitted for every key press that reaches the field,
//   before the field's own handling of it. Handlers may run a whole
//   conversion (and open a modal box) from it; the field handles the key
//   afterwards as usual.
// - doubleClicked() is emitted after the field's own double-click handling,
//   which selects the word under the pointer.

#include <QTextEdit>
#include <QString>

class QKeyEvent;
class QMimeData;

class EntryField : public QTextEdit {
    Q_OBJECT

public:
    explicit EntryField(QWidget* parent = nullptr);

    // 0 means no limit.
    int MaxLength() const { return Limit; }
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
    void resizeEvent(QResizeEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many more characters the user may add, replacing the selection.
    int Room() const;
    // Inserts what fits of `text` at the caret, replacing the selection.
    void InsertWithinLimit(const QString& text);

    int Limit = 0;
};
