// What the page calls: the two rows, the conversions, clearing a row, the
// first activation, the way each key press goes and the spoken results,
// each through the same rules as the desktop windows. Plain C functions
// exported from the module: the page passes UTF-8 and numbers, and reads
// UTF-8 back.
//
// The rows live here, as the conversions see them. Before a conversion the
// page hands over what its entry field holds; afterwards it shows the
// entry, the selection and the result caption the conversion left. Nothing
// else runs while a conversion does, so the page showing the final state is
// the page having shown every step.
//
// A browser's modal dialog does not wait: the refusal message and the
// error box's text are kept here and the page shows them once the
// conversion has returned, while the boxes' modality keeps the window's
// input away until they close. The refusal's box stands in the middle of
// its conversion, so until it closes the page is given the row as it stood
// when the box opened (the result "?", the amount not yet rewritten), as a
// desktop window shows it behind its box.

#include <emscripten/emscripten.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "core/Windows1252.h"
#include "form/AnnouncedConversion.h"
#include "form/DialogKeys.h"
#include "form/FirstActivation.h"
#include "form/FormRows.h"
#include "form/HandlerFailure.h"
#include "form/HelpFile.h"
#include "form/KeyRouting.h"
#include "form/ResultAnnouncementText.h"
#include "form/RowClearing.h"
#include "layout/ComponentNames.h"
#include "layout/FormLayout.h"
#include "web/BoxKind.h"

namespace {

// One row as the conversions see it; texts are Windows-1252 amount texts.
// Where the caret goes is the page's to carry out (core/ConversionRow.h):
// the row says whether the entry was rewritten (the caret to its end) and
// whether it was selected.
class PageRow final : public ConversionRow {
 public:
  std::string EntryText() const override { return entry_; }
  void SetEntryText(const std::string& text) override {
    if (text == entry_) return;
    entry_ = text;
    rewritten_ = true;
    selected_ = false;
  }
  void SelectEntryText() override { selected_ = true; }
  void SetResultCaption(const std::string& caption) override { caption_ = caption; }

  // What the page's entry field holds now; its caret and selection are the
  // page's own.
  void TakeEntryFromPage(const std::string& text) {
    entry_ = text;
    rewritten_ = false;
    selected_ = false;
  }
  const std::string& Caption() const { return caption_; }
  bool Rewritten() const { return rewritten_; }
  bool Selected() const { return selected_; }

 private:
  std::string entry_;
  std::string caption_ = UnknownResultCaption;
  bool rewritten_ = false;
  bool selected_ = false;
};

// The rows by their place in the row table (form/FormRows.h): the euros row
// is 0, the francs row 1.
std::array<PageRow, FormRows::Rows.size()> rows;
FirstActivation activation;
BoxKind boxKind = BoxKind::None;
std::string boxText;                    // UTF-8
std::string announcement;               // UTF-8
std::string textForPage;                // UTF-8, the last text handed back
KeyRoute keyRoute{KeyStep::ToControl};  // where the last key press went
// The refusal's box opens in the middle of its conversion, which goes on
// (the amount rewritten and selected) once the box has closed: until then
// the row is shown as it stood when the box opened.
std::optional<std::pair<std::size_t, PageRow>> rowAtBox;

// The controls that take the focus: the entry fields and the buttons.
constexpr std::size_t TabStopCount = [] {
  std::size_t count = 0;
  for (const FormLayout::ComponentRow& row : FormLayout::Components)
    if (row.tabOrder != FormLayout::NoTabStop) ++count;
  return count;
}();

// Any number the page gives names a row: 0 the first, any other the last.
std::size_t RowIndex(int row) { return row == 0 ? 0 : rows.size() - 1; }

PageRow& RowAt(int row) { return rows[RowIndex(row)]; }

// The row as the page is to show it now.
const PageRow& ShownRow(int row) {
  if (rowAtBox && rowAtBox->first == RowIndex(row)) return rowAtBox->second;
  return RowAt(row);
}

// A text area separates lines with LF; an amount text carries line breaks
// as CR LF, as the desktop entry fields give them.
std::string AmountTextFromPage(const char* utf8) {
  std::string lines;
  for (const char* at = utf8; *at != '\0'; ++at) {
    if (*at == '\n') lines += '\r';
    if (*at != '\r') lines += *at;
  }
  return Utf8ToWindows1252(lines);
}

const char* ForPage(const std::string& windows1252) {
  textForPage = Windows1252ToUtf8(windows1252);
  return textForPage.c_str();
}

// The result is read out in the row's result unit.
void Announce(int row) {
  const char* unit = FormRows::Rows[RowIndex(row)].resultUnit;
  announcement = ResultAnnouncementText(Windows1252ToUtf8(RowAt(row).Caption()), unit);
}

}  // namespace

extern "C" {

// At start: the separators from the browser's language, as a desktop window
// takes them from the user's locale.
EMSCRIPTEN_KEEPALIVE void ValcorinStart() { LoadSeparators(); }

// The window's activation: only the first one forces the decimal separator
// to '.'.
EMSCRIPTEN_KEEPALIVE void ValcorinFormActivate() {
  if (activation.IsFirst()) ForceFullStopDecimalSeparator();
}

// Runs the conversion of `row` on `entryUtf8`, what its field holds. Gives
// the box to show afterwards, a `BoxKind` (its text: ValcorinBoxText). A
// conversion that returns announces the row's result, unless the entry was empty
// (ValcorinAnnouncement).
EMSCRIPTEN_KEEPALIVE int ValcorinConvert(int row, const char* entryUtf8) {
  PageRow& page = RowAt(row);
  page.TakeEntryFromPage(AmountTextFromPage(entryUtf8));
  boxKind = BoxKind::None;
  announcement.clear();
  rowAtBox.reset();
  const PlainMessageSink showPlainMessage = [&page, row](const std::string& text) {
    boxKind = BoxKind::Plain;
    boxText = Windows1252ToUtf8(text);
    rowAtBox.emplace(RowIndex(row), page);
  };
  const RowConversion conversion = FormRows::Rows[RowIndex(row)].conversion;
  const std::optional<std::string> failure = FailureOf(
      [&] { ConvertAndAnnounce(page, conversion, showPlainMessage, [row] { Announce(row); }); });
  if (failure) {
    boxKind = BoxKind::Error;
    boxText = Windows1252ToUtf8(ErrorBoxText(*failure));
  }
  return static_cast<int>(boxKind);
}

// A double-click in the field of `row`: the row emptied, its result "?",
// announced as cleared.
EMSCRIPTEN_KEEPALIVE void ValcorinClearRow(int row) {
  ClearRow(RowAt(row));
  Announce(row);
}

// What the last conversion or clearing left in the row, or while the
// refusal's box is open, what the row held when it opened.
EMSCRIPTEN_KEEPALIVE const char* ValcorinEntryText(int row) {
  return ForPage(ShownRow(row).EntryText());
}
EMSCRIPTEN_KEEPALIVE const char* ValcorinResultCaption(int row) {
  return ForPage(ShownRow(row).Caption());
}
// Whether the entry was rewritten (the caret then stands at its end) and
// whether it was left wholly selected.
EMSCRIPTEN_KEEPALIVE int ValcorinEntryRewritten(int row) {
  return ShownRow(row).Rewritten() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int ValcorinEntrySelected(int row) { return ShownRow(row).Selected() ? 1 : 0; }

// The open box has closed: the conversion it interrupted has finished, and
// its row is shown as the conversion left it.
EMSCRIPTEN_KEEPALIVE void ValcorinBoxClosed() { rowAtBox.reset(); }

// The help text behind "Aide" and F1, served beside the page.
EMSCRIPTEN_KEEPALIVE const char* ValcorinHelpFileName() { return HelpFileName; }

EMSCRIPTEN_KEEPALIVE const char* ValcorinBoxText() { return boxText.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* ValcorinAnnouncement() { return announcement.c_str(); }

// Where a key press goes, by the window's key routing: `focused` is a
// `FocusedControl`, the answer a `KeyStep`, both as numbers. A key the page
// has no key code for comes as 0, which no step takes. What the step does:
// ValcorinRoutedMenuItem, ValcorinRoutedDialogKey.
EMSCRIPTEN_KEEPALIVE int ValcorinRouteKey(int keyCode, int shift, int ctrl, int alt, int focused) {
  const KeyPress key{keyCode, shift != 0, ctrl != 0, alt != 0};
  keyRoute = RouteKey(key, static_cast<FocusedControl>(focused));
  return static_cast<int>(keyRoute.step);
}

// The menu item the last key press chose, by its name, which is its
// element's id; empty when it chose none.
EMSCRIPTEN_KEEPALIVE const char* ValcorinRoutedMenuItem() {
  return keyRoute.menuItem ? FormLayout::NameOf(*keyRoute.menuItem) : "";
}

// What the navigation does with the last key press, a `DialogKeyAction`.
EMSCRIPTEN_KEEPALIVE int ValcorinRoutedDialogKey() { return static_cast<int>(keyRoute.dialogKey); }

// The control of the tab order that the focus moves to from `from` (-1:
// none), by its place in the tab order; every control takes the focus.
EMSCRIPTEN_KEEPALIVE int ValcorinNextInTabOrder(int from, int forward) {
  std::array<bool, TabStopCount> takesFocus{};
  takesFocus.fill(true);
  std::optional<std::size_t> start;
  if (from >= 0) start = static_cast<std::size_t>(from);
  const std::optional<std::size_t> next = NextInTabOrder(start, takesFocus, forward != 0);
  return next ? static_cast<int>(*next) : -1;
}

}  // extern "C"
