/*
 * Text entry held to Limit characters. Typed keys, pasted or dropped text and input-method commits
 * arrive by separate routes, and each asks Room() what still fits before anything is inserted.
 * Keys and commits that fit go on to the base class, while longer text is cut to the room left.
 * Key presses and double clicks are also signalled to outside handlers.
 */
#include "ui/EntryField.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <limits>

namespace {

bool IsEnter(const QKeyEvent* event)
{
    // Key_Enter is the keypad's key, Key_Return the main one.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Whether the field's own handling would insert the key's text: printable
// text typed without Ctrl (Ctrl with Alt is AltGr on some systems and types).
bool TypesText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return !(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier);
}

}  // namespace

EntryField::EntryField(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    // One line of a 21-pixel font fills the 24 pixels inside the edge.
    document()->setDocumentMargin(0);
    // Unfocused, a selection is drawn with the inactive group's colours:
    // making them those of plain text hides the selection until the field
    // has the focus again.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Inactive, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Inactive, QPalette::Text));
    setPalette(colours);
}

void EntryField::SetMaxLength(int maxLength)
{
    // A negative length becomes 0, which Room() takes as no limit.
    Limit = std::max(0, maxLength);
}

void EntryField::SetAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

int EntryField::Room() const
{
    // The largest int lets the callers' comparisons pass without a special case.
    if (Limit == 0)
        return std::numeric_limits<int>::max();
    const QTextCursor cursor = textCursor();
    const int length = static_cast<int>(toPlainText().size());
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    // With Limit 10, 8 characters and 3 of them selected, 10 - (8 - 3) leaves room for 5. Text set
    // by the program may already exceed Limit, so the result is held at 0.
    return std::max(0, Limit - (length - selected));
}

void EntryField::InsertWithinLimit(const QString& text)
{
    const QString fitting = text.left(Room());
    // Inserting an empty string still removes the selection, which matters when the text is so far
    // over Limit that nothing fits.
    if (!fitting.isEmpty() || textCursor().hasSelection())
        insertPlainText(fitting);
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    // A directly connected handler may change the text or selection here, so Room() is asked only
    // afterwards.
    emit keyDown(event);
    if (IsEnter(event)) {
        if (event->modifiers() & Qt::ControlModifier) {
            if (Room() > 0)
                insertPlainText(QStringLiteral("\n"));
        }
        event->accept();
        return;
    }
    // Only text that would overflow is taken over here; navigation, deletion and shortcuts keep
    // the base handling. In a full field with no selection, a typed letter is cut to nothing and
    // swallowed.
    if (TypesText(event) && static_cast<int>(event->text().size()) > Room()) {
        InsertWithinLimit(event->text());
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void EntryField::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void EntryField::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->hasText())
        return;
    InsertWithinLimit(source->text());
}

void EntryField::inputMethodEvent(QInputMethodEvent* event)
{
    const int room = Room();
    if (event->commitString().size() > room) {
        // The copy keeps the preedit text, attributes and replacement range, so only the commit
        // shrinks: with room for 2, "abc" commits as "ab".
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(room), event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
