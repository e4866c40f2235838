#include "qt/WidgetConversionRow.h"

#include <QTextCursor>
#include <QTextDocument>

#include "qt/AmountTextCodec.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"

WidgetConversionRow::WidgetConversionRow(EntryField& entry, AutoSizeLabel& result)
    : entry_(entry), result_(result) {}

std::string WidgetConversionRow::EntryText() const {
  // toPlainText() would turn a no-break space into a space.
  return ToAmountTextLines(entry_.document()->toRawText());
}

void WidgetConversionRow::SetEntryText(const std::string& text) {
  if (EntryText() == text) return;
  entry_.setPlainText(FromAmountTextLines(text));
  entry_.moveCursor(QTextCursor::End);
}

// Selected from its start to its end, so the caret stands at the end.
void WidgetConversionRow::SelectEntryText() {
  QTextCursor cursor = entry_.textCursor();
  cursor.movePosition(QTextCursor::Start);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  entry_.setTextCursor(cursor);
}

void WidgetConversionRow::SetResultCaption(const std::string& caption) {
  const QString text = FromAmountText(caption);
  if (result_.Caption() != text) result_.SetCaption(text);
}
