#pragma once
// The one crossing point for text between Qt and the conversion core.
//
// The core works on amount texts: Windows-1252 bytes in a std::string, where
// space is byte 32, the no-break space byte 160 and the euro sign byte 0x80.
// Qt holds text as UTF-16. Every text that goes from a widget to the core, or
// from the core (an amount, a caption, an exception's message) to the screen,
// goes through one of the functions below, so that the byte the core sees is
// always the byte Windows-1252 gives that character.

#include <QString>

#include <string>
#include <string_view>

// Encodes each character as its Windows-1252 byte. A character that
// Windows-1252 cannot hold (Greek, CJK, an emoji, a lone surrogate half)
// becomes one '?' per character as the user sees it (a surrogate pair is one
// '?'), so it can never read as a digit, a sign or a separator. No
// "best fit" is attempted: a full-width digit is not taken for a digit.
//   ToAmountText(u"1\u00A0234,50 \u20AC") -> "1\xA0" "234,50 \x80"
//   ToAmountText(u"\u0661\u0662")         -> "??"    (Arabic-Indic digits)
// Line breaks pass as they are; see ToAmountTextLines for an entry field.
std::string ToAmountText(const QString& text);

// Decodes each byte as its Windows-1252 character. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the
// control characters of the same value, as Windows decodes them, so every
// byte string survives a round trip through QString unchanged.
//   FromAmountText("D\xE9" "bordement")   -> u"D\u00E9bordement"
//   FromAmountText("\x80")                -> u"\u20AC"
QString FromAmountText(std::string_view text);

// The text of a multi-line field as the core reads it: every line break
// becomes CR LF, as amount texts carry line breaks (Windows-1252 text),
// and the rest is encoded as ToAmountText does. Qt's text edits (QTextEdit,
// QPlainTextEdit) separate lines with '\n' in toPlainText(), with U+2029
// (paragraph separator) in toRawText() and QTextCursor selections, and a
// soft break is U+2028;
// each of them, and CR LF or a lone CR from any other source, is one line
// break here.
//   ToAmountTextLines(u"100.00\n")        -> "100.00\r\n"
//   ToAmountTextLines(u"1\u20292")        -> "1\r\n2"
// Read an entry field with document()->toRawText(): toPlainText() turns a
// no-break space into a plain space, and the core tells the two apart.
std::string ToAmountTextLines(const QString& text);

// The way back for a text that may hold line breaks (an entry text the core
// rewrites, a message quoting one): CR LF, a lone CR and a lone LF each
// become one '\n', the line break Qt's text widgets and labels draw; the rest
// is decoded as FromAmountText does.
//   FromAmountTextLines("100.00\r\n")     -> u"100.00\n"
//   FromAmountTextLines("a\rb\nc")        -> u"a\nb\nc"
QString FromAmountTextLines(std::string_view text);
