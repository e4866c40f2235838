// The help text Valcorin.txt against the program: every conversion example
// written in it is run through the conversions and must show what the text
// says, result, rewritten entry, refusal or error box alike.
//
// An example is a line (or a line ending in the arrow and the next one) of
// the form
//   « TYPED » euros → RESULT francs, saisie réécrite « ENTRY »
//   « TYPED » francs → « MESSAGE »
// with the typed text and the messages in French quotes; the wording around
// them may change freely. A line that holds the arrow but cannot be read as
// an example fails, so an example cannot slip past the check unread.
//
// The text is French and spaced as French wants it: a no-break space (U+00A0)
// before ; : ! ? and inside « », so that a viewer re-wrapping the text never
// leaves a mark alone at the start of a line. The program's own texts keep
// their ordinary spaces, exactly as the program shows them.

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

#include "core/Conversion.h"
#include "qt/AmountTextCodec.h"
#include "qt/MessageBoxes.h"
#include "tests/SeparatorsGuard.h"
#include "tests/StandaloneRow.h"

namespace {

const QString Arrow = QStringLiteral("\u2192");

// \s matches the no-break spaces inside the quotes too.
constexpr auto Unicode = QRegularExpression::UseUnicodePropertiesOption;

// The examples are written with the separators the program uses when the
// user's settings give no thousands separator of one character.
constexpr char ExampleDecimalSeparator = '.';
constexpr char ExampleThousandSeparator = ',';

QByteArray HelpTextBytes() {
  QFile file(QStringLiteral(VALCORIN_HELP_TEXT));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString HelpText() { return QString::fromUtf8(HelpTextBytes()); }

struct Example {
  bool readable = false;
  bool euros = false;  // the euros row, else the francs row
  QString typed;
  QString result;     // the caption shown, empty when a box is shown
  QString rewritten;  // the entry afterwards, empty when the text says nothing
  QString message;    // the box's text, empty when a result is shown
};

bool IsEuros(const QString& unit) { return unit.startsWith(QStringLiteral("euro")); }

Example ReadExample(const QString& line) {
  static const QRegularExpression typedPart(
      QStringLiteral("\u00AB\\s*(?<typed>[^\u00BB]*?)\\s*\u00BB\\s*(?<unit>euros?|francs?)\\s*"
                     "\u2192\\s*(?<outcome>.*)$"),
      Unicode);
  static const QRegularExpression messageOutcome(
      QStringLiteral("^\u00AB\\s*(?<message>[^\u00BB]*?)\\s*\u00BB"), Unicode);
  static const QRegularExpression resultOutcome(
      QStringLiteral("^(?<result>[-0-9.,E]+)\\s+(?<unit>euros?|francs?)(?:[^\u00AB]*\u00AB\\s*(?<"
                     "rewritten>[^\u00BB]*?)\\s*\u00BB)?"),
      Unicode);
  Example example;
  const QRegularExpressionMatch typed = typedPart.match(line);
  if (!typed.hasMatch()) {
    return example;
  }
  example.euros = IsEuros(typed.captured(u"unit"));
  example.typed = typed.captured(u"typed");
  const QString outcome = typed.captured(u"outcome");
  if (const QRegularExpressionMatch message = messageOutcome.match(outcome); message.hasMatch()) {
    example.message = message.captured(u"message");
    example.readable = !example.message.isEmpty();
  } else if (const QRegularExpressionMatch result = resultOutcome.match(outcome);
             result.hasMatch()) {
    example.result = result.captured(u"result");
    example.rewritten = result.captured(u"rewritten");
    // The result is in the other row's currency.
    example.readable = IsEuros(result.captured(u"unit")) != example.euros;
  }
  return example;
}

// The help text's lines holding the arrow, each with its number; an arrow
// at the end of a line continues on the next one.
QList<std::pair<int, QString>> ArrowLines(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  QList<std::pair<int, QString>> found;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines[i].trimmed();
    if (!line.contains(Arrow)) {
      continue;
    }
    const int number = static_cast<int>(i + 1);
    if (line.endsWith(Arrow) && i + 1 < lines.size()) {
      line += QLatin1Char(' ') + lines[++i].trimmed();
    }
    found.append({number, line});
  }
  return found;
}

// What the program shows for `example`: the caption, the entry afterwards
// and the text of the box shown, if any.
struct Shown {
  QString caption;
  QString entry;
  QString box;
};

Shown Run(const Example& example) {
  const SeparatorsGuard separators(ExampleDecimalSeparator, ExampleThousandSeparator);
  StandaloneRow row(ToAmountText(example.typed));
  Shown shown;
  const PlainMessageSink sink = [&shown](const std::string& text) {
    shown.box = FromAmountText(text);
  };
  try {
    if (example.euros) {
      ConversionEurosFrancs(row, sink);
    } else {
      ConversionFrancsEuros(row, sink);
    }
  } catch (const std::exception& failure) {
    shown.box = FromAmountText(ErrorBoxText(failure.what()));
  }
  shown.caption = FromAmountText(row.caption);
  shown.entry = FromAmountText(row.entry);
  return shown;
}

}  // namespace

class HelpTextTest : public QObject {
  Q_OBJECT

 private slots:
  void isUtf8WithoutByteOrderMark();
  void examplesShowWhatTheProgramShows_data();
  void examplesShowWhatTheProgramShows();
  void examplesCoverBothRowsAndEveryOutcome();
  void keepsFrenchMarksOnTheirLine();
};

void HelpTextTest::isUtf8WithoutByteOrderMark() {
  const QByteArray bytes = HelpTextBytes();
  QVERIFY2(!bytes.isEmpty(), VALCORIN_HELP_TEXT " is missing or empty");
  QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "the help text starts with a byte order mark");
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder(bytes);
  QVERIFY2(!decoder.hasError(), "the help text is not valid UTF-8");
  QVERIFY2(!text.contains(QLatin1Char('\r')), "the help text has carriage returns");
}

void HelpTextTest::examplesShowWhatTheProgramShows_data() {
  QTest::addColumn<QString>("line");
  for (const auto& [number, line] : ArrowLines(HelpText())) {
    QTest::addRow("line %d", number) << line;
  }
}

void HelpTextTest::examplesShowWhatTheProgramShows() {
  QFETCH(QString, line);
  const Example example = ReadExample(line);
  QVERIFY2(example.readable,
           qPrintable(QStringLiteral("not an example the test can read: ") + line));

  const Shown shown = Run(example);

  if (example.message.isEmpty()) {
    QCOMPARE(shown.box, QString());
    QCOMPARE(shown.caption, example.result);
  } else {
    QCOMPARE(shown.box, example.message);
    QCOMPARE(shown.caption, QString::fromLatin1(UnknownResultCaption));
  }
  if (!example.rewritten.isEmpty()) {
    QCOMPARE(shown.entry, example.rewritten);
  }
}

// Guards the reading itself: a pattern that matched nothing would let every
// example go unchecked.
void HelpTextTest::examplesCoverBothRowsAndEveryOutcome() {
  bool eurosResult = false;
  bool francsResult = false;
  bool refusal = false;
  bool error = false;
  for (const auto& [number, line] : ArrowLines(HelpText())) {
    const Example example = ReadExample(line);
    eurosResult |= example.readable && example.euros && !example.result.isEmpty();
    francsResult |= example.readable && !example.euros && !example.result.isEmpty();
    refusal |= example.message == QString::fromLatin1(TooRichMessage);
    error |= example.readable && !example.message.isEmpty() &&
             example.message != QString::fromLatin1(TooRichMessage);
  }
  QVERIFY2(eurosResult, "no conversion example in the euros row");
  QVERIFY2(francsResult, "no conversion example in the francs row");
  QVERIFY2(refusal, "no refusal example");
  QVERIFY2(error, "no error example");
}

// An ordinary space before ; : ! ? or inside « », or a line that starts with
// one of these marks or ends with «, lets a re-wrapping viewer break the line
// there. Only the program's own text, quoted as it shows it, keeps its spaces.
void HelpTextTest::keepsFrenchMarksOnTheirLine() {
  static const QRegularExpression breakableMark(
      QStringLiteral(" [;:!?]|\u00AB | \u00BB|\u00AB$|^\\s*[;:!?\u00BB]"), Unicode);
  const QStringList lines = HelpText().split(QLatin1Char('\n'));
  QStringList faults;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line =
        QString(lines[i]).replace(QString::fromLatin1(TooRichMessage), QStringLiteral("TEXT"));
    if (line.contains(breakableMark)) {
      faults.append(QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i]));
    }
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(HelpTextTest)
#include "HelpTextTest.moc"
