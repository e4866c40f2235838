// The text edge between Qt and the core: Windows-1252 both ways, and the
// line breaks and no-break spaces of an entry field.

#include <QTest>

#include <iconv.h>

#include <optional>
#include <string>

#include "core/Windows1252.h"
#include "qt/AmountTextCodec.h"
#include "qt/WidgetConversionRow.h"
#include "qt/controls/AutoSizeLabel.h"
#include "qt/controls/EntryField.h"

namespace {

// The C library's own Windows-1252 decoder, an independent source for the
// code page: nothing when it holds the byte undefined.
std::optional<char16_t> LibraryDecode(unsigned char byte) {
  // The target encoding comes first, then the source. Naming the byte order keeps iconv from
  // writing a byte-order mark and fixes the low byte first, which the last line of this function
  // relies on.
  const iconv_t converter = iconv_open("UTF-16LE", "WINDOWS-1252");
  // iconv_open reports failure as -1, not null. A missing converter then looks like an undefined
  // byte, and the caller's list of five fails at byte 0.
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return std::nullopt;
  }
  char input[1] = {static_cast<char>(byte)};
  unsigned char output[4] = {};
  // iconv moves these pointers and lowers the counts as it converts, so the result is read from
  // the array and not through out.
  char* in = input;
  char* out = reinterpret_cast<char*>(output);
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof output;
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  // Closed before the result is looked at, so that both returns below leave no converter open.
  iconv_close(converter);
  // One UTF-16 unit takes 2 of the 4 output bytes, so any other remainder means the byte did not
  // give exactly one unit.
  if (result == static_cast<std::size_t>(-1) || outLeft != 2) {
    return std::nullopt;
  }
  // Low byte first: 0x80 gives the bytes AC 20, and 0xAC | 0x2000 is 0x20AC, the euro sign.
  // Unsigned bytes keep AC from being sign-extended.
  return static_cast<char16_t>(output[0] | (output[1] << 8));
}

// Holds each byte at the index equal to its value, NUL at 0 included. The counter is an int
// because an unsigned char would wrap to 0 and never reach 256.
std::string EveryByte() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) {
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name without that ending, which then runs once a
// row.
class AmountTextCodecTest : public QObject {
  Q_OBJECT

 private slots:
  void decodesEveryByteAsTheCodePageSays();
  void everyByteSurvivesTheRoundTrip();
  void encodes_data();
  void encodes();
  void entryTextCarriesCrLf_data();
  void entryTextCarriesCrLf();
  void amountTextLinesBackToQt_data();
  void amountTextLinesBackToQt();
  void readsAnEntryFieldWithItsNoBreakSpacesAndLineBreaks();
  void utf8ReadsAsWhenPastedIntoTheWindow_data();
  void utf8ReadsAsWhenPastedIntoTheWindow();
};

void AmountTextCodecTest::decodesEveryByteAsTheCodePageSays() {
  const QString decoded = FromAmountText(EveryByte());
  // One character a byte is what lets the loop use the byte's value as an index into the decoded
  // text.
  QCOMPARE(decoded.size(), 256);
  for (int byte = 0; byte < 256; ++byte) {
    const std::optional<char16_t> expected = LibraryDecode(static_cast<unsigned char>(byte));
    // The five bytes the code page leaves undefined decode as Windows does:
    // to the control character of the same value.
    const char16_t want = expected.value_or(static_cast<char16_t>(byte));
    // Keeps the fallback above from hiding a library that fails on other bytes: only these five
    // may be missing from its table.
    if (!expected) {
      QVERIFY2(byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D,
               qPrintable(QStringLiteral("byte 0x%1 undefined").arg(byte, 2, 16)));
    }
    QVERIFY2(decoded.at(byte).unicode() == want,
             qPrintable(QStringLiteral("byte 0x%1").arg(byte, 2, 16)));
  }
}

void AmountTextCodecTest::everyByteSurvivesTheRoundTrip() {
  const std::string bytes = EveryByte();
  QCOMPARE(QByteArray::fromStdString(ToAmountText(FromAmountText(bytes))),
           QByteArray::fromStdString(bytes));
  // The line variants turn CR LF into one LF and back. Only CR LF can survive this unchanged,
  // since a lone CR or LF comes back as CR LF.
  QCOMPARE(QByteArray::fromStdString(ToAmountTextLines(FromAmountTextLines("a\r\nb\x80\xA0"))),
           QByteArray("a\r\nb\x80\xA0"));
}

void AmountTextCodecTest::encodes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");

  // clang-format off
  QTest::newRow("digits and separators")  << QStringLiteral("-1,234.5E+3")  << QByteArray("-1,234.5E+3");
  // The literal is split because a \x escape takes in all the hex digits after it: unsplit, "234"
  // would join A0.
  QTest::newRow("no-break space 160")     << QStringLiteral("1\u00A0234")   << QByteArray("1\xA0" "234");
  QTest::newRow("e acute")                << QStringLiteral("\u00E9")       << QByteArray("\xE9");
  QTest::newRow("euro sign to 0x80")      << QStringLiteral("5 \u20AC")     << QByteArray("5 \x80");
  QTest::newRow("oe ligature to 0x9C")    << QStringLiteral("\u0153")       << QByteArray("\x9C");
  QTest::newRow("undefined byte's char")  << QStringLiteral("\u0081")       << QByteArray("\x81");
  // Byte 0x80 is the euro sign, so writing U+0080 as 0x80 would read back as another character.
  // U+0081 in the row above has its byte to itself.
  QTest::newRow("C1 control not in page") << QStringLiteral("\u0080")       << QByteArray("?");
  QTest::newRow("Greek letter")           << QStringLiteral("\u03B1")       << QByteArray("?");
  QTest::newRow("full-width digit")       << QStringLiteral("\uFF11")       << QByteArray("?");
  QTest::newRow("Arabic-Indic digits")    << QStringLiteral("\u0661\u0662") << QByteArray("??");
  QTest::newRow("narrow no-break space")  << QStringLiteral("1\u202F000")   << QByteArray("1?000");
  // The emoji is two UTF-16 units in a QString, yet must give one "?", so a surrogate pair is
  // replaced as a whole.
  QTest::newRow("emoji is one character") << QStringLiteral("1\U0001F4B6")  << QByteArray("1?");
  QTest::newRow("lone high surrogate")    << QString(QChar(0xD83D)) + u'5'  << QByteArray("?5");
  QTest::newRow("lone low surrogate")     << QString(QChar(0xDCB6)) + u'5'  << QByteArray("?5");
  // The length 2 is needed because QByteArray would otherwise stop at the NUL, and the split keeps
  // \0 from reading 5 as another octal digit.
  QTest::newRow("NUL kept")               << QString(QChar(0)) + u'5'       << QByteArray("\0" "5", 2);
  QTest::newRow("paragraph separator")    << QStringLiteral("1\u20292")     << QByteArray("1?2");
  // clang-format on
}

void AmountTextCodecTest::encodes() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);
  QCOMPARE(QByteArray::fromStdString(ToAmountText(text)), bytes);
}

void AmountTextCodecTest::entryTextCarriesCrLf_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");

  // clang-format off
  QTest::newRow("no line break")           << QStringLiteral("100")            << QByteArray("100");
  QTest::newRow("LF of toPlainText")       << QStringLiteral("100.00\n")       << QByteArray("100.00\r\n");
  QTest::newRow("U+2029 of toRawText")     << QStringLiteral("1\u20292")       << QByteArray("1\r\n2");
  QTest::newRow("U+2028 soft break")       << QStringLiteral("1\u20282")       << QByteArray("1\r\n2");
  // CR and LF must be taken as a pair: treated one by one they would give two breaks,
  // "1\r\n\r\n2".
  QTest::newRow("CR LF stays one break")   << QStringLiteral("1\r\n2")         << QByteArray("1\r\n2");
  QTest::newRow("lone CR")                 << QStringLiteral("1\r2")           << QByteArray("1\r\n2");
  QTest::newRow("two breaks")              << QStringLiteral("\n\n")           << QByteArray("\r\n\r\n");
  QTest::newRow("rest still Windows-1252") << QStringLiteral("\u20AC\n\u03B1") << QByteArray("\x80\r\n?");
  // clang-format on
}

void AmountTextCodecTest::entryTextCarriesCrLf() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);
  QCOMPARE(QByteArray::fromStdString(ToAmountTextLines(text)), bytes);
}

void AmountTextCodecTest::amountTextLinesBackToQt_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");

  // clang-format off
  QTest::newRow("CR LF")        << QByteArray("100.00\r\n")   << QStringLiteral("100.00\n");
  QTest::newRow("lone CR")      << QByteArray("a\rb")         << QStringLiteral("a\nb");
  QTest::newRow("lone LF")      << QByteArray("a\nb")         << QStringLiteral("a\nb");
  // Only CR followed by LF is a pair, so in the reverse order each stands for a break of its own.
  QTest::newRow("LF CR is two") << QByteArray("a\n\rb")       << QStringLiteral("a\n\nb");
  QTest::newRow("high bytes")   << QByteArray("\x80\r\n\xE9") << QStringLiteral("\u20AC\n\u00E9");
  // clang-format on
}

void AmountTextCodecTest::amountTextLinesBackToQt() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QCOMPARE(FromAmountTextLines(bytes.toStdString()), text);
}

// What a conversion reads from the window's entry field, through its row.
void AmountTextCodecTest::readsAnEntryFieldWithItsNoBreakSpacesAndLineBreaks() {
  EntryField field;
  AutoSizeLabel result;
  field.SetText(
      FromAmountTextLines("1\xA0"
                          "000\r\n5"));

  // The row reads the field only; the label is there because the row is built from both.
  QCOMPARE(QByteArray::fromStdString(WidgetConversionRow(field, result).EntryText()),
           QByteArray("1\xA0"
                      "000\r\n5"));
  // Why the raw text: the plain text has already lost the no-break space.
  QCOMPARE(QByteArray::fromStdString(ToAmountTextLines(field.Text())), QByteArray("1 000\r\n5"));
}

// Text pasted into an entry field arrives as UTF-8 and is decoded by Qt; the
// core's own Qt-free reading of UTF-8 must give the same bytes for the same
// input, malformed sequences included.
void AmountTextCodecTest::utf8ReadsAsWhenPastedIntoTheWindow_data() {
  // No column for an expected value: Qt's own decoding of the same bytes supplies it in the test.
  QTest::addColumn<QByteArray>("utf8");

  // clang-format off
  QTest::newRow("amount with euro sign")    << QByteArray("1\xC2\xA0" "234,50 \xE2\x82\xAC");
  QTest::newRow("undefined byte's control") << QByteArray("\xC2\x81\xC2\x80");
  QTest::newRow("emoji and noncharacter")   << QByteArray("1\xF0\x9F\x92\xB6\xEF\xBF\xBE");
  QTest::newRow("stray continuation byte")  << QByteArray("a\x80" "b");
  QTest::newRow("lead byte at the end")     << QByteArray("a\xC3");
  // Sequences cut after two, three and one bytes. The last is followed by a complete C3 A9, which
  // must not be swallowed with the broken lead byte.
  QTest::newRow("sequences cut short")      << QByteArray("a\xE2\x82" "b\xF0\x9F\x92" "c\xE2\xC3\xA9");
  QTest::newRow("ASCII inside a sequence")  << QByteArray("a\xE2\x28\xA1" "b");
  QTest::newRow("overlong forms")           << QByteArray("\xC0\xAF\xE0\x80\x80\xF0\x80\x80\x80");
  // ED A0 80 would be U+D800, the first surrogate, which UTF-8 forbids; ED 9F BF is U+D7FF, the
  // last character before them.
  QTest::newRow("surrogate half")           << QByteArray("\xED\xA0\x80\xED\x9F\xBF");
  // F4 90 80 80 would be 0x110000, one past the end of Unicode; F4 8F BF BF is U+10FFFF, the last
  // value allowed.
  QTest::newRow("beyond U+10FFFF")          << QByteArray("\xF4\x90\x80\x80\xF4\x8F\xBF\xBF");
  QTest::newRow("five-byte form, FF FE")    << QByteArray("\xF8\x88\x80\x80\x80\xFF\xFE");
  QTest::newRow("mark inside the text")     << QByteArray("1\xEF\xBB\xBF" "2");
  // clang-format on
}

void AmountTextCodecTest::utf8ReadsAsWhenPastedIntoTheWindow() {
  QFETCH(QByteArray, utf8);
  // Both sides end as Windows-1252 bytes, so the two decoders must also agree on how many "?" a
  // malformed sequence leaves.
  QCOMPARE(QByteArray::fromStdString(Utf8ToWindows1252(utf8.toStdString())),
           QByteArray::fromStdString(ToAmountText(QString::fromUtf8(utf8))));
}

QTEST_MAIN(AmountTextCodecTest)
#include "AmountTextCodecTest.moc"
